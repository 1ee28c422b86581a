#pragma once
// Whether a cell of a grid or list shows its text whole, as the view draws
// it: the text in the cell's font, with the padding the view's style keeps
// on either side of it (and of the cell's check box), within the cell's
// width (less a table's grid line).  And whether a heading shows whole, and
// the tool tip a cell shows.

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

namespace testsupport {

inline bool ShowsWhole(const QAbstractItemView& view, const QModelIndex& index)
{
    const QVariant own = index.data(Qt::FontRole);
    const QFont font = own.isValid() ? own.value<QFont>() : view.font();
    const int padding = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QString text = index.data(Qt::DisplayRole).toString();
    int width = QFontMetrics(font).horizontalAdvance(text) + 2 * padding;
    if (index.data(Qt::CheckStateRole).isValid())
        width += view.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view) + 2 * padding;
    return width <= view.visualRect(index).width();
}

// The heading of `column` in the header's font, with the margins the
// header's style keeps on either side, within the column's width.
inline bool HeadingShowsWhole(const QAbstractItemView& view, int column)
{
    const QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<const QTableView*>(&view)) header = table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(&view)) header = tree->header();
    if (!header) return false;
    const QString text = view.model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return QFontMetrics(header->font()).horizontalAdvance(text) + 2 * margin <= header->sectionSize(column);
}

// The tool tip the mouse resting on the cell brings up; empty for none.
inline QString ToolTipOf(QAbstractItemView& view, const QModelIndex& index)
{
    // A tip shown before fades out first.
    QToolTip::hideText();
    for (int waited = 0; QToolTip::isVisible() && waited < 3000; waited += 20) QTest::qWait(20);
    const QPoint at = view.visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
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

// The headings of the view's shown columns that it cuts.
inline QStringList CutHeadings(const QAbstractItemView& view)
{
    QStringList cut;
    const QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<const QTableView*>(&view)) header = table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(&view)) header = tree->header();
    for (int c = 0; header && c < view.model()->columnCount(); ++c)
        if (!header->isSectionHidden(c) && header->sectionSize(c) > 0 && !HeadingShowsWhole(view, c))
            cut << view.model()->headerData(c, Qt::Horizontal).toString();
    return cut;
}

// The cells of the columns headed `headings` that the view cuts, "heading:
// text"; a heading the view does not show counts as cut.
inline QStringList CutCodes(const QAbstractItemView& view, const QStringList& headings)
{
    QStringList cut = headings;
    const QAbstractItemModel* model = view.model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString heading = model->headerData(c, Qt::Horizontal).toString().trimmed();
        if (!headings.contains(heading) || view.visualRect(model->index(0, c)).width() <= 0) continue;
        cut.removeAll(heading);
        for (int r = 0; r < model->rowCount(); ++r)
            if (!ShowsWhole(view, model->index(r, c))) cut << heading + ": " + model->index(r, c).data().toString();
    }
    return cut;
}

} // namespace testsupport
