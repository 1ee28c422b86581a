/*
 * Hooks into the database layer's lock waits: the observer pushes a wait cursor when one starts
 * and pops it when it ends.
 */
#include "LockWaitCursor.h"

#include "platform/db/LockWait.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

void ShowHourglassWhileWaitingForLocks()
{
    db::setLockWaitObserver([](bool waiting) {
        // Without an application object there is no cursor stack to change.
        if (!QGuiApplication::instance()) return;
        if (waiting) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else QGuiApplication::restoreOverrideCursor();
    });
}

} // namespace ui
