#include "FocusInView.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>

namespace ui {

namespace {

// The innermost layout within `layout` that lays `widget` out.
QLayout* layingOut(QLayout* layout, const QWidget* widget)
{
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return layout;
        if (QLayout* found = layingOut(item->layout(), widget)) return found;
    }
    return nullptr;
}

// What is shown with `focused`, in the coordinates of `view`: the layout that
// lays out the focused box (or the control it is a part of, such as a
// list's editor).
QRect neighbourhood(const QWidget* focused, QWidget* view)
{
    for (const QWidget* w = focused; w && w != view; w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        if (!parent || parent == view) break;
        if (QLayout* layout = layingOut(parent->layout(), w))
            return QRect(parent->mapTo(view, layout->geometry().topLeft()), layout->geometry().size());
    }
    return {};
}

// How far a view of `room` moves along one way to show the span from `from`
// to `to` (its first and last points), showing its start when it is longer
// than the view.
int shiftToShow(int from, int to, int room)
{
    if (from < 0) return from;
    if (to >= room) return qMin(to - room + 1, from);
    return 0;
}

} // namespace

void KeepFocusInView(QMdiArea* area)
{
    if (!area) return;
    QPointer<QMdiArea> watched(area);
    QObject::connect(qApp, &QApplication::focusChanged, area, [watched](QWidget*, QWidget* now) {
        QWidget* view = watched ? watched->viewport() : nullptr;
        if (!now || !view || !view->isAncestorOf(now)) return;
        const QRect box(now->mapTo(view, QPoint(0, 0)), now->size());
        const QRect around = neighbourhood(now, view).united(box);
        const QSize room = view->size();
        // The neighbourhood where the view has room for it, else the box.
        const QRect across = around.width() <= room.width() ? around : box;
        const QRect down = around.height() <= room.height() ? around : box;
        const int dx = shiftToShow(across.left(), across.right(), room.width());
        const int dy = shiftToShow(down.top(), down.bottom(), room.height());
        QScrollBar* h = watched->horizontalScrollBar();
        QScrollBar* v = watched->verticalScrollBar();
        if (dx) h->setValue(h->value() + (watched->isRightToLeft() ? -dx : dx));
        if (dy) v->setValue(v->value() + dy);
    });
}

} // namespace ui
