/*
 * Turns a database error in a step into a message and a false result; other exceptions pass
 * through to the caller.
 */
#include "ServerStep.h"

#include "platform/db/Error.h"
#include "platform/ui/MessageBox.h"

#include <QWidget>

namespace payment {

bool ServerStep(QWidget* screen, const std::function<void()>& step)
{
    try {
        // Whatever the step changed before the error stays changed.
        step();
        return true;
    } catch (const db::DbException& e) {
        ui::MsgBox("The server could not answer:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   screen ? screen->windowTitle() : QString());
        return false;
    }
}

} // namespace payment
