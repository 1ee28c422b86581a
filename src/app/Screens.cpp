/*
 * Keeps a process-wide table from screen name to factory and opens the screens as sub-windows of
 * one area. The name is the link throughout: showChild() writes it to the new widget's object
 * name, and find() looks for it there, so no second list of open screens is kept. setArea() has to
 * come before a screen can open.
 */
#include "Screens.h"

#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace app {
namespace {

struct Entry
{
    Screens::Factory factory;
    Screens::Open open = Screens::Open::Normal;
};

// Created on the first call, so registering works however early it happens.
QMap<QString, Entry>& registry()
{
    static QMap<QString, Entry> entries;
    return entries;
}

// The QPointer turns null when the area is deleted, so area() never hands out a dangling pointer.
QPointer<QMdiArea>& currentArea()
{
    static QPointer<QMdiArea> area;
    return area;
}

} // namespace

void Screens::registerFactory(const QString& name, Factory factory, Open open)
{
    registry().insert(name, {std::move(factory), open});
}

void Screens::registerDefault(const QString& name, Factory factory, Open open)
{
    if (!isRegistered(name)) registerFactory(name, std::move(factory), open);
}

bool Screens::isRegistered(const QString& name) { return registry().contains(name); }

void Screens::setArea(QMdiArea* area) { currentArea() = area; }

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
        // Brings a minimized window back before it is activated.
        open->showNormal();
        if (registry().value(name).open == Open::Maximized) open->showMaximized();
        area()->setActiveSubWindow(open);
        open->raise();
        return open;
    }
    if (!area() || !isRegistered(name)) return nullptr;
    const Entry entry = registry().value(name);
    // An empty factory, or one that makes nothing, ends here before any sub-window exists.
    QWidget* screen = entry.factory ? entry.factory() : nullptr;
    if (!screen) return nullptr;
    // Without this name find() would miss the screen and it would open twice.
    screen->setObjectName(name);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area()->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (entry.open == Open::Maximized) sub->showMaximized();
    else sub->show();
    area()->setActiveSubWindow(sub);
    return sub;
}

bool Screens::close(const QString& name)
{
    QMdiSubWindow* sub = find(name);
    // A screen that is not open counts as closed.
    if (!sub) return true;
    return sub->close();
}

} // namespace app
