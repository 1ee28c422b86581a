#pragma once
// A read-only list grid over a TextGrid: the headings of its fixed row, its
// column widths in twips (0 hides a column), whole-row selection, the rows'
// colours and the cells' pictures (stretched to the cell).  The slip, item
// and temporary-receipt grids of the payment screens and the doctors' refund
// lists are these; typing happens in the screen's own boxes, never in the
// cells.  Its columns follow the rule of ColumnFit.h: the widths given are
// widened to show each heading and code whole.

#include <QTableView>

namespace controls {

class TextGrid;

class FlexGrid : public QTableView
{
    Q_OBJECT
public:
    explicit FlexGrid(TextGrid* grid, QWidget* parent = nullptr);

    TextGrid* Grid() const { return m_grid; }

private:
    void applyWidths();

    TextGrid* m_grid;
};

} // namespace controls
