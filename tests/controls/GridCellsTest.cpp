#include "controls/GridCells.h"
#include "controls/ctlGrid.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using controls::ctlGrid;

TEST(GridCells, IsDuplicateGridValueSkipsTheCurrentRowAndTrimsBlanks)
{
    ctlGrid grid;
    grid.SetCols(3);
    grid.SetRows(5);
    const QStringList items = {"AMOXICILLIN", "  PARACETAMOL ", "paracetamol", "AMOXICILLIN"};
    for (int r = 1; r <= 4; ++r)
        grid.SetText(r, 2, items[r - 1]);

    struct Case
    {
        int current;
        const char* text;
        int firstRow;
        bool duplicate;
    };
    const Case cases[] = {
        {1, "AMOXICILLIN", 1, true},     // row 4 holds it too
        {4, "AMOXICILLIN", 2, false},    // only row 4, the current one, from row 2 on
        {4, "AMOXICILLIN", 1, true},
        {1, "PARACETAMOL", 1, true},     // blanks around the cell
        {1, " PARACETAMOL  ", 1, true},  // and around the text
        {2, "PARACETAMOL", 1, false},    // its only holder is the current row; case counts
        {1, "PARACETAMOL", 3, false},
        {1, "AMOXICILLIN", 5, false},    // a first row beyond the last
        {1, "", 1, false},
    };
    for (const Case& c : cases) {
        grid.SetRow(c.current);
        EXPECT_EQ(controls::IsDuplicateGridValue(grid, 2, c.text, c.firstRow), c.duplicate)
            << "current " << c.current << " text '" << c.text << "' from " << c.firstRow;
    }
}

TEST(GridCells, HighlightGridCellColoursTheCurrentCell)
{
    QTableWidget empty(0, 3);
    controls::HighlightGridCell(&empty, true);  // nothing to colour, nothing fails

    QTableWidget list(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            list.setItem(r, c, new QTableWidgetItem("x"));
    list.setCurrentCell(1, 2);
    const QPalette& palette = list.palette();

    controls::HighlightGridCell(&list, true);
    EXPECT_EQ(list.item(1, 2)->background().color(), palette.color(QPalette::ToolTipBase));
    EXPECT_EQ(list.item(1, 2)->foreground().color(), palette.color(QPalette::Text));
    EXPECT_EQ(list.item(1, 1)->background().style(), Qt::NoBrush);

    controls::HighlightGridCell(&list, false);
    EXPECT_EQ(list.item(1, 2)->background().color(), palette.color(QPalette::Base));
}
