// The columns' rule on a list grid and on a list with check boxes: widths
// too narrow for the platform's font are widened until every heading and
// every one-word cell (a code, an amount) shows whole; a description keeps
// its width and shows its whole text as a tool tip; a hidden column stays
// hidden; nothing is narrowed.
#include "controls/ColumnFit.h"
#include "controls/FlexGrid.h"
#include "controls/TextGrid.h"

#include "services/PrintQString.h"
#include "support/CellText.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace controls;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

} // namespace

TEST(ColumnFit, CodesAndHeadingsShowWholeDescriptionsShowTheirTextAsATip)
{
    TextGrid grid;
    grid.Clear(3, 5);
    // Widths the old platform gave, too narrow here for what they hold.
    grid.SetColumns({{"RefNum", 300}, {"Net Amount", 300}, {"Particulars", 1200}, {"Hidden", 0}, {"Wide", 3000}});
    const QStringList rows[] = {{"PH0001", "1,234,567.00", "FASTING BLOOD SUGAR AS000201", "XXXXXXXXXXXXXXXX", "A"},
                                {"PH0003", "5.00", "CBC", "", "B"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) grid.SetTextMatrix(r + 1, c, rows[r][c]);
    FlexGrid view(&grid);
    view.resize(900, 200);
    view.show();
    settle();

    for (int r = 0; r < 2; ++r)
        for (int c : {0, 1}) EXPECT_TRUE(testsupport::ShowsWhole(view, grid.index(r, c))) << r << "," << c;
    for (int c : {0, 1, 2, 4}) EXPECT_TRUE(testsupport::HeadingShowsWhole(view, c)) << c;
    // The description is cut, not widened, and tells what it cuts.
    const QModelIndex description = grid.index(0, 2);
    EXPECT_EQ(view.columnWidth(2), int(1200 * view.logicalDpiX() / 1440.0 + 0.5));
    ASSERT_FALSE(testsupport::ShowsWhole(view, description));
    EXPECT_EQ(testsupport::ToolTipOf(view, description), "FASTING BLOOD SUGAR AS000201");
    // A cell shown whole has no tip.
    EXPECT_EQ(testsupport::ToolTipOf(view, grid.index(1, 2)), "");
    EXPECT_TRUE(view.isColumnHidden(3));
    EXPECT_EQ(view.columnWidth(4), int(3000 * view.logicalDpiX() / 1440.0 + 0.5));

    // Widths given again (a new load) are fitted again.
    grid.SetColumns({{"RefNum", 300}, {"Net Amount", 300}, {"Particulars", 1200}, {"Hidden", 0}, {"Wide", 3000}});
    settle();
    EXPECT_TRUE(testsupport::ShowsWhole(view, grid.index(0, 0)));
    EXPECT_TRUE(testsupport::HeadingShowsWhole(view, 1));
}

TEST(ColumnFit, ACheckBoxColumnMakesRoomForItsBoxAndItsCode)
{
    QTreeWidget list;
    list.setRootIsDecorated(false);
    list.setHeaderLabels({"Adm #", "Revenue Code", "Description", "Amount"});
    FitColumns(&list);
    for (int i = 0; i < 4; ++i) list.setColumnWidth(i, 1000 / 15);
    for (const char* admission : {"260001", "2600012345"}) {
        auto* row = new QTreeWidgetItem(&list, {admission, "LB", "LABORATORY AND OTHER TESTS", "120.00"});
        row->setCheckState(0, Qt::Unchecked);
    }
    list.resize(600, 200);
    list.show();
    settle();
    EXPECT_TRUE(testsupport::ShowsWhole(list, list.model()->index(1, 0)));
    EXPECT_TRUE(testsupport::HeadingShowsWhole(list, 1));
    EXPECT_EQ(testsupport::ToolTipOf(list, list.model()->index(0, 2)), "LABORATORY AND OTHER TESTS");
}
