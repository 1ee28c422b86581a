#pragma once
// Helpers for the grids of the credit-memo screens: colour the current cell
// of a list as focused or not, and refuse an item a grid already lists.
// They work on widgets only, so they live beside the grid control.

#include <QString>

class QAbstractItemView;

namespace controls {

class ctlGrid;

// Paints the current cell of the list in the tool-tip background when
// focused, else in the window background, with the window text colour.  A
// list without rows, or without a current cell, is left alone.
void HighlightGridCell(QAbstractItemView* grid, bool focused);

// Whether a row of the grid other than its current row, from `firstRow` on,
// holds `text` in column `column`; blanks around either text do not count,
// letter case does.
bool IsDuplicateGridValue(const ctlGrid& grid, int column, const QString& text, int firstRow);

} // namespace controls
