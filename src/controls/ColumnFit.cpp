#include "ColumnFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace controls {

namespace {

QHeaderView* headerOf(const QAbstractItemView* view)
{
    if (auto* table = qobject_cast<const QTableView*>(view)) return table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(view)) return tree->header();
    return nullptr;
}

// A code, a number, an amount or a date: text without a blank inside it.
bool OneWord(const QString& text)
{
    const QString word = text.trimmed();
    return !word.isEmpty() && std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); });
}

// What a cell needs beside its text, as the view's style lays an item out:
// a margin on either side of the text, and of the check box and the picture
// when the cell has them.
struct CellRoom
{
    explicit CellRoom(const QAbstractItemView* view)
    {
        const QStyle* style = view->style();
        margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        check = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + 2 * margin;
        const QSize iconSize = view->iconSize();
        icon = (iconSize.isValid() ? iconSize.width() : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view))
               + 2 * margin;
    }

    // The width the cell's text takes with its margins, check box and picture.
    int Needs(const QFontMetrics& viewMetrics, const QModelIndex& index, const QString& text) const
    {
        const QVariant font = index.data(Qt::FontRole);
        const int textWidth = font.isValid() ? QFontMetrics(font.value<QFont>()).horizontalAdvance(text)
                                             : viewMetrics.horizontalAdvance(text);
        int width = textWidth + 2 * margin;
        if (index.data(Qt::CheckStateRole).isValid()) width += check;
        if (index.data(Qt::DecorationRole).isValid()) width += icon;
        return width;
    }

    int margin = 0;
    int check = 0;
    int icon = 0;
};

// What a column's width holds beyond its cells' own room: a table's grid
// line, a tree's indentation before its first column.
int ColumnExtra(const QAbstractItemView* view, const QHeaderView* header, int column)
{
    if (auto* table = qobject_cast<const QTableView*>(view)) return table->showGrid() ? 1 : 0;
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->rootIsDecorated() && header->visualIndex(column) == 0 ? tree->indentation() : 0;
    return 0;
}

class ColumnFitter : public QObject
{
public:
    explicit ColumnFitter(QAbstractItemView* view) : QObject(view), m_view(view)
    {
        setObjectName("ColumnFitter");
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        if (QAbstractItemModel* model = view->model()) {
            const auto later = [this] { Schedule(); };
            connect(model, &QAbstractItemModel::modelReset, this, later);
            connect(model, &QAbstractItemModel::layoutChanged, this, later);
            connect(model, &QAbstractItemModel::rowsInserted, this, later);
            connect(model, &QAbstractItemModel::columnsInserted, this, later);
            connect(model, &QAbstractItemModel::dataChanged, this, later);
            connect(model, &QAbstractItemModel::headerDataChanged, this, later);
        }
        Schedule();
    }

    // One fit once the current event is done, however many changes it made:
    // the screens set their widths and fill their rows in either order.
    void Schedule()
    {
        if (m_pending) return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                FitColumnsNow(m_view);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::FontChange:
            case QEvent::StyleChange: Schedule(); break;
            default: break;
            }
        } else if (watched == m_view->viewport() && event->type() == QEvent::ToolTip) {
            return ShowCutText(static_cast<QHelpEvent*>(event));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A cut cell's whole text as its tool tip; a model's own tip stands.
    bool ShowCutText(QHelpEvent* help)
    {
        const QModelIndex index = m_view->indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid()) return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = m_view->visualRect(index);
        const CellRoom room(m_view);
        if (text.isEmpty() || room.Needs(m_view->fontMetrics(), index, text) <= cell.width()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
        return true;
    }

    QAbstractItemView* m_view;
    bool m_pending = false;
};

} // namespace

void FitColumns(QAbstractItemView* view)
{
    if (!view) return;
    if (auto* fitter = view->findChild<ColumnFitter*>("ColumnFitter", Qt::FindDirectChildrenOnly)) {
        fitter->Schedule();
        return;
    }
    new ColumnFitter(view);
}

void FitColumnsNow(QAbstractItemView* view)
{
    QHeaderView* header = headerOf(view);
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!header || !model) return;
    const QModelIndex root = view->rootIndex();
    const CellRoom room(view);
    const QFontMetrics metrics = view->fontMetrics();
    const int rows = model->rowCount(root);
    for (int column = 0; column < model->columnCount(root); ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0) continue;
        int needs = 0;
        if (!header->isHidden() && !model->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty())
            needs = header->sectionSizeHint(column);
        int cells = 0;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, column, root);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (OneWord(text)) cells = std::max(cells, room.Needs(metrics, index, text));
        }
        if (cells > 0) needs = std::max(needs, cells + ColumnExtra(view, header, column));
        if (needs > header->sectionSize(column)) header->resizeSection(column, needs);
    }
}

} // namespace controls
