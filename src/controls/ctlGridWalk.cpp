// ctlGrid's walk: where the current cell is and how it moves, by a click,
// by the focus coming into the grid and by Enter along the row.
#include "controls/ctlGridParts.h"

#include "platform/ui/LeaveCheck.h"

#include <QApplication>

namespace controls {

void ctlGrid::SetRow(int row)
{
    m_row = row;
    syncViewCurrent();
}

void ctlGrid::SetCol(int col)
{
    m_col = col;
    syncViewCurrent();
}

void ctlGrid::setCurrent(int row, int col)
{
    m_row = row;
    m_col = col;
    syncViewCurrent();
}

void ctlGrid::syncViewCurrent()
{
    if (m_row < fixedRows() || m_col < fixedCols() || m_row >= Rows() || m_col >= Cols())
        return;
    const QModelIndex index = m_model->index(m_row - fixedRows(), m_col - fixedCols());
    if (m_grid->currentIndex() != index)
        m_grid->setCurrentIndex(index);
}

void ctlGrid::SetNextColumn(int Index)
{
    m_nextColumn = Index;
}

void ctlGrid::gridFocusIn(Qt::FocusReason reason)
{
    if (m_internalFocus)
        return;
    if (!ui::CashierMovedFocus(reason))
        return;
    if (m_firstFocus) {
        m_firstFocus = false;
        gridClick();
    }
    if (m_pendingMove)
        gridClick();
}

void ctlGrid::gridFocusOut(Qt::FocusReason reason)
{
    if (m_internalFocus)
        return;
    if (!ui::CashierMovedFocus(reason))
        return;
    QWidget* now = QApplication::focusWidget();
    if (now && !insideControl(now) && !ui::LeaveCheck::of(m_entry)->changed())
        hideEntry();
}

void ctlGrid::gridClick()
{
    if (m_pendingMove) {
        m_pendingMove = false;
        MoveToNextColumn();
    }
    ShowEntry(QString());
}
void ctlGrid::MoveToNextColumn()
{
    const int cols = Cols();
    bool anyUnlocked = false;
    for (int c = fixedCols(); c < cols; ++c)
        anyUnlocked = anyUnlocked || !m_lock[size_t(c)];
    if (!anyUnlocked)
        return;  // nowhere to go; a read-only grid stays on its cell

    // A host that refuses every cell would send the move on forever; one
    // pass over every cell and a new row is as far as it goes.
    const int limit = cols * (Rows() + 2);
    for (int attempt = 0; attempt < limit; ++attempt) {
        int col = m_col;
        if (m_nextColumn >= 0) {
            col = m_nextColumn - 1;
            m_nextColumn = -1;
        }
        int row = m_row;
        do {
            if (col >= cols - 1) {
                if (row >= Rows() - 1)
                    SetRows(Rows() + 1);
                ++row;
                col = fixedCols();
            } else {
                ++col;
            }
        } while (m_lock[size_t(col)]);
        setCurrent(row, col);

        bool cancel = false;
        emit EnterCell(cancel);
        if (!cancel)
            return;
    }
}

} // namespace controls
