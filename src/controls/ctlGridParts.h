#pragma once
// The pieces ctlGrid is built of, shared by its files: the cells' model, the
// view that shows them, the editor that floats over the current cell.  Only
// ctlGrid's own files include this.

#include "controls/ctlGrid.h"

#include "platform/text/Convert.h"
#include "platform/ui/FocusEntry.h"

#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <vector>

namespace controls {

// ---------------------------------------------------------------------------
// The cells.  Row 0 and column 0 are the fixed heading row and column: the
// view shows them in its header views, the data cells from (1, 1) on in its
// body, so the headings stay in sight while the rows scroll.
class GridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rows() const { return int(m_cells.size()); }
    int cols() const { return m_cols; }

    QString text(int row, int col) const
    {
        if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
            return QString();
        return m_cells[size_t(row)][size_t(col)];
    }

    void setText(int row, int col, const QString& value)
    {
        if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
            return;
        QString& cell = m_cells[size_t(row)][size_t(col)];
        if (cell == value)
            return;
        cell = value;
        if (row == 0 && col == 0)
            emit headerDataChanged(Qt::Horizontal, 0, 0);  // the corner
        else if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        else if (col == 0)
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else
            emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
    }

    void setRows(int count)
    {
        count = std::max(count, 1);
        const int old = rows();
        if (count > old) {
            beginInsertRows(QModelIndex(), old - 1, count - 2);
            m_cells.resize(size_t(count), std::vector<QString>(size_t(m_cols)));
            endInsertRows();
        } else if (count < old) {
            beginRemoveRows(QModelIndex(), count - 1, old - 2);
            m_cells.resize(size_t(count));
            endRemoveRows();
        }
    }

    void setCols(int count)
    {
        count = std::max(count, 1);
        const int old = m_cols;
        if (count > old) {
            beginInsertColumns(QModelIndex(), old - 1, count - 2);
            m_cols = count;
            for (auto& row : m_cells)
                row.resize(size_t(count));
            endInsertColumns();
        } else if (count < old) {
            beginRemoveColumns(QModelIndex(), count - 1, old - 2);
            m_cols = count;
            for (auto& row : m_cells)
                row.resize(size_t(count));
            endRemoveColumns();
        }
    }

    void removeRowAt(int row)
    {
        if (row < 1 || row >= rows())
            return;
        beginRemoveRows(QModelIndex(), row - 1, row - 1);
        m_cells.erase(m_cells.begin() + row);
        endRemoveRows();
    }

    std::vector<Qt::Alignment> align;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows() - 1;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_cols - 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        const QString value = text(index.row() + 1, index.column() + 1);
        if (role == Qt::DisplayRole)
            return value;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(index.column() + 1, value));
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const int row = orientation == Qt::Horizontal ? 0 : section + 1;
        const int col = orientation == Qt::Horizontal ? section + 1 : 0;
        if (role == Qt::DisplayRole)
            return text(row, col);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(col, QString()) | Qt::AlignVCenter);
        return QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    // A column without an alignment of its own shows text on the left and
    // numbers on the right.
    Qt::Alignment alignment(int col, const QString& value) const
    {
        Qt::Alignment horizontal = col < int(align.size()) ? align[size_t(col)] : Qt::Alignment();
        if (!horizontal)
            horizontal = !value.isEmpty() && text::IsNumeric(value) ? Qt::AlignRight : Qt::AlignLeft;
        return horizontal | Qt::AlignVCenter;
    }

    int m_cols = 2;
    std::vector<std::vector<QString>> m_cells = std::vector<std::vector<QString>>(2, std::vector<QString>(2));
};

// ---------------------------------------------------------------------------
class GridView : public QTableView
{
public:
    explicit GridView(ctlGrid* owner)
        : QTableView(owner)
        , m_owner(owner)
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        m_owner->gridFocusIn(event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QTableView::focusOutEvent(event);
        m_owner->gridFocusOut(event->reason());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        QTableView::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            m_owner->gridClick();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A typed key opens the editor (and is not passed into it); the keys
        // that type nothing move about the grid.  Escape is left to the window.
        const QString typed = event->text();
        if (!typed.isEmpty() && event->key() != Qt::Key_Escape && !(event->modifiers() & Qt::ControlModifier)) {
            m_owner->gridClick();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    ctlGrid* m_owner;
};

// ---------------------------------------------------------------------------
class GridEditor : public QLineEdit
{
public:
    explicit GridEditor(ctlGrid* owner)
        : QLineEdit(owner)
        , m_owner(owner)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                m_owner->editorTab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        // A button's Alt shortcut presses it without taking the focus: what
        // was typed is checked and stored first, as a click on it would, and
        // a refusal keeps the button from being pressed.
        // Alt pressed on its own, before the letter, presses nothing.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool modifierAlone = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Shift
                                       || key->key() == Qt::Key_Control || key->key() == Qt::Key_Meta
                                       || key->key() == Qt::Key_AltGr;
            if ((key->modifiers() & Qt::AltModifier) && !modifierAlone && !m_owner->editorShortcut()) {
                event->accept();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))
            return true;   // a refused shortcut's key types nothing
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        bool handled = false;
        m_owner->editorKey(event, handled);
        if (!handled)
            QLineEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (ui::CashierMovedFocus(event->reason())) m_owner->editorFocusIn();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        m_owner->editorFocusOut(event->reason());
    }

public:
    // Lets the owner hand the editor a key it has changed (capital letters).
    void typeKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

private:
    ctlGrid* m_owner;
};

// Focus moves the control makes itself: its own focus handlers stand aside.
class InternalFocus
{
public:
    explicit InternalFocus(int& counter)
        : m_counter(counter)
    {
        ++m_counter;
    }
    ~InternalFocus() { --m_counter; }
    InternalFocus(const InternalFocus&) = delete;
    InternalFocus& operator=(const InternalFocus&) = delete;

private:
    int& m_counter;
};

} // namespace controls
