/*
 * Colours a view's current cell through its model, and compares a text with one column of a grid
 * after stripping the spaces around both.
 */
#include "controls/GridCells.h"

#include "controls/ctlGrid.h"

#include <QAbstractItemView>
#include <QBrush>

namespace controls {

namespace {

// Blanks (spaces) around the text removed; other characters count.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

void HighlightGridCell(QAbstractItemView* grid, bool focused)
{
    if (!grid || !grid->model() || grid->model()->rowCount() <= 0)
        return;
    const QModelIndex cell = grid->currentIndex();
    if (!cell.isValid())
        return;
    const QPalette& palette = grid->palette();
    auto* model = grid->model();
    // Only the current cell is written, so call this with false before the current cell moves on;
    // no earlier cell is reset here.
    model->setData(cell, QBrush(palette.color(focused ? QPalette::ToolTipBase : QPalette::Base)),
                   Qt::BackgroundRole);
    model->setData(cell, QBrush(palette.color(QPalette::Text)), Qt::ForegroundRole);
}

bool IsDuplicateGridValue(const ctlGrid& grid, int column, const QString& text, int firstRow)
{
    const int rows = grid.Rows();
    const QString wanted = TrimBlanks(text);
    // The current row is skipped so that an entry being edited does not match itself. An empty
    // text matches another row's blank cell.
    for (int row = firstRow; row < rows; ++row) {
        if (row == grid.Row())
            continue;
        if (TrimBlanks(grid.GetText(row, column)) == wanted)
            return true;
    }
    return false;
}

} // namespace controls
