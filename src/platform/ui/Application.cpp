/*
 * Qt's event delivery is passed as a callback to one function holding the catch blocks, so a
 * handler's exception stops there.
 */
#include "Application.h"

#include "MessageBox.h"

#include <exception>

namespace ui {

bool DeliverTellingFailures(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), Buttons::OKOnly, Icon::Critical);
    } catch (...) {
        MsgBox(QStringLiteral("An unexpected error occurred."), Buttons::OKOnly, Icon::Critical);
    }
    // Reached only after a catch; otherwise the delivery's own result is returned.
    return false;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    return DeliverTellingFailures([&] { return QApplication::notify(receiver, event); });
}

} // namespace ui
