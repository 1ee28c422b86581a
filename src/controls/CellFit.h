#pragma once
// The cells of the program's grids and lists in a font and padding that fit
// the columns' widths.  The screens give their columns the widths the old
// platform's grids had (in twips, converted exactly), which were measured
// for that platform's grid font: eight points, six pixels a digit at 96 dots
// per inch, with a narrow padding.  The desktop's own font is wider, and its
// padding too, so a date ("03/11/2026") or a slip number that the platform
// showed whole came out cut.  So the cells take the desktop's font family at
// eight points, narrowed until a digit is no wider than the platform's, and
// a padding of two pixels on either side; the widths stay as they are.

class QAbstractItemView;

namespace controls {

// The padding, in pixels, on either side of a cell's text.
constexpr int CellPadding = 2;

// Gives the view's cells (and its headings) that font and padding.  Called
// before the view sizes its rows by its font.
void FitCells(QAbstractItemView* view);

} // namespace controls
