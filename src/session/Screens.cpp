#include "Screens.h"

#include "ByName.h"

#include "platform/ui/FocusInView.h"
#include "platform/ui/ReturningFocus.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

namespace session {
namespace {

struct Entry
{
    Screens::Factory factory;
    Screens::Open open = Screens::Open::Normal;
};

QPointer<QMdiArea>& currentArea()
{
    static QPointer<QMdiArea> area;
    return area;
}

QMap<QString, QPointer<QWidget>>& freeWindows()
{
    static QMap<QString, QPointer<QWidget>> windows;
    return windows;
}

// A widget that is no dialog is run modally until it hides or goes.
void runModal(QWidget* screen)
{
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(screen);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    QEventLoop loop;
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// The size a maximized window of at least `least` takes in the area: all the
// area shows, less a scroll bar's room on a side where the window overflows.
QSize filling(const QMdiArea& area, QSize least)
{
    QSize room = area.contentsRect().size();
    const int barWidth = area.verticalScrollBar()->sizeHint().width();
    const int barHeight = area.horizontalScrollBar()->sizeHint().height();
    bool tall = least.height() > room.height(), wide = least.width() > room.width();
    if (tall) room.rwidth() -= barWidth;
    if (!wide && least.width() > room.width()) wide = true;
    if (wide) room.rheight() -= barHeight;
    if (!tall && least.height() > room.height()) room.rwidth() -= barWidth;
    return room.expandedTo(least);
}

// A child window is never pressed below the least its screen's layout needs:
// maximized in an area smaller than that (a 1280 × 1024 or 1366 × 768
// monitor and the denser payment screens), it would cut captions, boxes and
// buttons. It keeps that least size instead and the area's scroll bars reach
// what lies beyond the area. The least size follows the screen (a part shown
// or hidden) and the window's state (a caption bar only when not maximized).
class HoldLeastSize : public QObject
{
public:
    explicit HoldLeastSize(QMdiSubWindow* sub)
        : QObject(sub)
    {
        sub->installEventFilter(this);
        if (sub->mdiArea()) sub->mdiArea()->installEventFilter(this);
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { later(); });
        hold();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // What the screen needs changed, or the room the area has.
        if ((watched == sub() && event->type() == QEvent::LayoutRequest)
            || (watched != sub() && event->type() == QEvent::Resize))
            later();
        return false;
    }

private:
    QMdiSubWindow* sub() const { return static_cast<QMdiSubWindow*>(parent()); }
    void later()
    {
        // After the area has laid out its windows for the change, which it
        // does itself in turns of the event loop.
        QMetaObject::invokeMethod(
            this, [this] { QMetaObject::invokeMethod(this, [this] { hold(); }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    }
    void hold()
    {
        sub()->ensurePolished();
        const QSize least = sub()->minimumSizeHint();
        if (least.isValid() && sub()->minimumSize() != least) sub()->setMinimumSize(least);
        QMdiArea* area = sub()->mdiArea();
        if (!area || !sub()->isVisible()) return;
        // Maximized, the window fills what the area shows once the scroll
        // bars it needs take their room, and no more: the area sizes it by
        // what it showed before, and a scroll bar that came or went for the
        // old size would stay, hiding the window's bottom row behind it.
        if (sub()->isMaximized()) {
            const QSize fills = filling(*area, sub()->minimumSize());
            if (sub()->size() != fills) sub()->resize(fills);
        }
        // The area sets its scroll bars' range as a window of it changes
        // size, but not when its own resizing leaves a maximized window larger
        // than itself: a change of size once more sets it.
        const QRect placed = sub()->geometry();
        if (area->viewport()->rect().contains(placed)) return;
        sub()->setGeometry(placed.adjusted(0, 0, 0, 1));
        sub()->setGeometry(placed);
    }
};

} // namespace

void Screens::registerFactory(const QString& name, Factory factory, Open open)
{
    ByName<Entry>::put(name, {std::move(factory), open});
}

void Screens::registerDefault(const QString& name, Factory factory, Open open)
{
    if (!isRegistered(name)) registerFactory(name, std::move(factory), open);
}

bool Screens::isRegistered(const QString& name) { return ByName<Entry>::has(name); }

void Screens::setArea(QMdiArea* area)
{
    currentArea() = area;
    if (!area) return;
    // What a window larger than the area holds is reached by scrolling.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // ... and by the keyboard alone: the box the focus goes to is shown.
    ui::KeepFocusInView(area);
}

QMdiArea* Screens::area() { return currentArea(); }

QMdiSubWindow* Screens::find(const QString& name)
{
    if (!area()) return nullptr;
    for (QMdiSubWindow* sub : area()->subWindowList())
        // A closed window lingers hidden until it is deleted.
        if (!sub->isHidden() && sub->widget() && sub->widget()->objectName() == name) return sub;
    return nullptr;
}

QMdiSubWindow* Screens::showChild(const QString& name)
{
    if (QMdiSubWindow* open = find(name)) {
        open->showNormal();
        if (ByName<Entry>::get(name).open == Open::Maximized) open->showMaximized();
        area()->setActiveSubWindow(open);
        open->raise();
        return open;
    }
    if (!area() || !isRegistered(name)) return nullptr;
    const Entry entry = ByName<Entry>::get(name);
    QWidget* screen = entry.factory ? entry.factory() : nullptr;
    if (!screen) return nullptr;
    screen->setObjectName(name);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area()->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new HoldLeastSize(sub);
    ui::ReturnFocusWhereLeft(sub);
    // A screen that closes itself (its Quit button) takes its frame with it:
    // an empty frame would stay behind, maximized over the main window and
    // naming the screen in its caption.  Queued, so that a frame being
    // closed itself is not closed again.
    QObject::connect(screen, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    if (entry.open == Open::Maximized) sub->showMaximized();
    else sub->show();
    area()->setActiveSubWindow(sub);
    return sub;
}

bool Screens::close(const QString& name)
{
    QMdiSubWindow* sub = find(name);
    if (!sub) return true;
    return sub->close();
}

bool Screens::holdsPendingEntry(const QString& name)
{
    QWidget* screen = nullptr;
    if (QMdiSubWindow* sub = find(name)) screen = sub->widget();
    else screen = findFree(name);
    return screen && screen->property(PendingEntryProperty).toBool();
}

QWidget* Screens::create(const QString& name, QWidget* owner)
{
    if (!isRegistered(name)) return nullptr;
    const Entry entry = ByName<Entry>::get(name);
    QWidget* screen = entry.factory ? entry.factory() : nullptr;
    if (!screen) return nullptr;
    screen->setObjectName(name);
    if (owner) screen->setParent(owner, screen->windowFlags() | Qt::Dialog);
    return screen;
}

bool Screens::showModal(const QString& name, const Prepare& prepare, QWidget* owner)
{
    QPointer<QWidget> screen = create(name, owner ? owner : QApplication::activeWindow());
    if (!screen) return false;
    if (prepare) prepare(*screen);
    runModal(screen);
    delete screen.data();
    return true;
}

QWidget* Screens::showFree(const QString& name, const Prepare& prepare, QWidget* owner)
{
    QWidget* screen = findFree(name);
    if (!screen) {
        screen = create(name);
        if (!screen) return nullptr;
        // A window of its own that still belongs to the main window.
        if (owner) screen->setParent(owner, Qt::Window);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        freeWindows().insert(name, screen);
    }
    if (prepare) prepare(*screen);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

QWidget* Screens::findFree(const QString& name)
{
    QWidget* screen = freeWindows().value(name);
    return screen && screen->isVisible() ? screen : nullptr;
}

bool Screens::closeFree(const QString& name)
{
    QWidget* screen = findFree(name);
    return !screen || screen->close();
}

} // namespace session
