#pragma once
// Whether a cell of a grid or list shows its text whole, as the view draws
// it: the text in the cell's font, with the padding the view's style keeps
// on either side of it, within the cell's width (less a table's grid line).

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>

namespace testsupport {

inline bool ShowsWhole(const QAbstractItemView& view, const QModelIndex& index)
{
    const QVariant own = index.data(Qt::FontRole);
    const QFont font = own.isValid() ? own.value<QFont>() : view.font();
    const int padding = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QString text = index.data(Qt::DisplayRole).toString();
    return QFontMetrics(font).horizontalAdvance(text) + 2 * padding <= view.visualRect(index).width();
}

// The texts of the view's shown cells that it cuts, "row,column: text".
inline QStringList CutCells(const QAbstractItemView& view)
{
    QStringList cut;
    const QAbstractItemModel* model = view.model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            if (view.visualRect(index).width() > 0 && !ShowsWhole(view, index))
                cut << QString("%1,%2: %3").arg(r).arg(c).arg(index.data().toString());
        }
    return cut;
}

} // namespace testsupport
