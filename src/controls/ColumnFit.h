#pragma once
// The rule for the columns of the program's grids and lists.  The screens
// give their columns the widths the old platform's grids had; at this
// desktop's font some of those widths cut a code short ("PH0…" makes PH0001
// and PH0003 look the same) or clip a heading.  So a column is never
// narrower than what it must show whole:
// - its heading;
// - every cell whose text is one word: a code, a number, an amount, a date.
//   These are what tell two rows apart.
// A text of several words (a description, a name) keeps the column's width
// and may end in "…"; resting the mouse on such a cut cell shows its whole
// text as a tool tip.  Columns are only ever widened, never narrowed, and a
// hidden column stays hidden.

class QAbstractItemView;

namespace controls {

// Puts the rule on a table or tree view: its columns are fitted once the
// current event is done whenever its rows, headings, columns or font change,
// and whenever it is shown.  Call it once per view; the view keeps it.
void FitColumns(QAbstractItemView* view);

// Fits the view's columns now (as FitColumns does after a change).
void FitColumnsNow(QAbstractItemView* view);

} // namespace controls
