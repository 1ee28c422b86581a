#include "Screens.h"

#include "ByName.h"

#include "platform/ui/ReturningFocus.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>

#include <algorithm>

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

// A screen that opens maximized fills the main window's area when it fits
// there.  On a screen too small for it (a 1366 × 768 or 1280 × 1024 monitor
// and the denser payment screens), a maximized child window would be pressed
// below the least its layout needs, cutting captions and buttons; it opens
// instead as a plain child window as large as it needs, at the area's corner,
// and the area's scroll bars reach the rest.  Whenever the area changes size
// (the main window resized, maximized or restored), each such window is
// fitted again.
constexpr const char* FitsMaximizedProperty = "screensFitMaximized";
constexpr const char* AreaFitsProperty = "screensFitWindows";
constexpr const char* RefitName = "screensRefit";

void fit(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    if (!area) return;
    sub->ensurePolished();
    // Maximized, the window shows its screen without frame or caption: the
    // screen's own least size decides, whichever state the window is in.
    const QSize content = sub->widget() ? sub->widget()->minimumSizeHint() : sub->minimumSizeHint();
    // The room without the area's scroll bars, which this very window may
    // have brought.
    const QSize room = area->contentsRect().size();
    if (content.width() <= room.width() && content.height() <= room.height()) {
        sub->setProperty(FitsMaximizedProperty, false);
        if (!sub->isMaximized()) sub->showMaximized();
        return;
    }
    sub->setProperty(FitsMaximizedProperty, true);
    if (sub->isMaximized() || sub->isMinimized()) sub->showNormal();
    const QSize need = sub->minimumSizeHint();
    // What is left beside the scroll bar of the other direction, when that
    // one is needed.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const int width = need.height() > room.height() ? room.width() - bar : room.width();
    const int height = need.width() > width ? room.height() - bar : room.height();
    sub->setGeometry(0, 0, std::max(need.width(), width), std::max(need.height(), height));
    sub->show();
    // The area sets its scroll bars' range when a window of it moves or
    // changes size outside its own maximizing and restoring; a geometry set
    // while those run or before the window shows would leave them unset.
    QMetaObject::invokeMethod(
        sub,
        [sub] {
            const QRect placed = sub->geometry();
            sub->setGeometry(placed.adjusted(0, 0, 1, 0));
            sub->setGeometry(placed);
        },
        Qt::QueuedConnection);
}

bool fitted(const QMdiSubWindow* sub)
{
    return sub && !sub->isHidden() && (sub->isMaximized() || sub->property(FitsMaximizedProperty).toBool());
}

// Fits the area's windows again when the area changes size, and a window
// again when what its screen needs changes (a part shown or hidden): those
// shown maximized and those this fit has kept from it.
class RefitOnResize : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            if (auto* area = qobject_cast<QMdiArea*>(watched))
                // After the area has laid out its own windows for the new size.
                QMetaObject::invokeMethod(
                    area,
                    [area] {
                        for (QMdiSubWindow* sub : area->subWindowList())
                            if (fitted(sub)) fit(sub);
                    },
                    Qt::QueuedConnection);
        if (event->type() == QEvent::LayoutRequest)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(watched))
                QMetaObject::invokeMethod(
                    sub,
                    [sub] {
                        if (fitted(sub)) fit(sub);
                    },
                    Qt::QueuedConnection);
        return false;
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
    if (!area || area->property(AreaFitsProperty).toBool()) return;
    area->setProperty(AreaFitsProperty, true);  // one filter, however often the area is set
    // What a window too large for the area holds is reached by scrolling.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Which window is maximized is this fit's business, not the area's
    // habit of maximizing a window brought to the front over a maximized one.
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    auto* refit = new RefitOnResize(area);
    refit->setObjectName(RefitName);
    area->installEventFilter(refit);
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
        if (ByName<Entry>::get(name).open == Open::Maximized) fit(open);
        else open->showNormal();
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
    if (entry.open == Open::Maximized)
        if (auto* refit = area()->findChild<QObject*>(RefitName, Qt::FindDirectChildrenOnly))
            sub->installEventFilter(refit);
    ui::ReturnFocusWhereLeft(sub);
    // A screen that closes itself (its Quit button) takes its frame with it:
    // an empty frame would stay behind, maximized over the main window and
    // naming the screen in its caption.  Queued, so that a frame being
    // closed itself is not closed again.
    QObject::connect(screen, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    if (entry.open == Open::Maximized) fit(sub);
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
