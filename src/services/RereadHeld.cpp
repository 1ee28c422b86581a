/*
 * Runs a window's reload callback and reports a std::exception from it in a message box; other
 * exception types pass through.
 */
#include "RereadHeld.h"

#include "platform/ui/Hourglass.h"
#include "platform/ui/MessageBox.h"

#include <QWidget>

#include <exception>

namespace services {

void RereadHeld(QWidget* window, const std::function<void()>& reread)
{
    try {
        // Inside the try block, so unwinding destroys it before the message box opens.
        ui::Hourglass busy;
        reread();
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, window->windowTitle());
    }
}

} // namespace services
