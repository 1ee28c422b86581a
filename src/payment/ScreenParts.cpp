/*
 * Helpers without state of their own: some style or fill boxes, one ties a screen to its
 * sub-window's activation, the others read the session's working values for a date or a
 * connection. What OpenEntryConnection returns is the screen's to close through
 * CloseEntryConnection; CurrentUserConnection hands out a connection the session also holds.
 */
#include "ScreenParts.h"

#include "payment/entry/LineAmounts.h"

#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "platform/db/Error.h"
#include "platform/text/Convert.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>

namespace payment {

void ReadableWhenDisabled(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    // Copies the active colours as they are now; a later palette change needs another call.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);
}

void ShowWhole(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(text) + 16);
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    edit->setCursorPosition(0);
}

void ShowEntryMessage(const EntryMessage& message)
{
    ui::MsgBox(message.text, message.buttons, message.icon);
}

QColor FocusColor(int flag)
{
    return flag == 1 ? ui::FocusColour() : QApplication::palette().color(QPalette::Base);
}

void RunOnActivation(QWidget* screen, const std::function<void()>& activate)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
        // The mark stays on the sub-window, so a second call does not connect again and run
        // `activate` twice per activation.
        if (!sub->property("paymentActivation").toBool()) {
            sub->setProperty("paymentActivation", true);
            QObject::connect(sub, &QMdiSubWindow::windowStateChanged, screen,
                             [activate](Qt::WindowStates before, Qt::WindowStates now) {
                                 // Minimizing or maximizing also raises this signal; only the step
                                 // from inactive to active counts.
                                 if ((now & Qt::WindowActive) && !(before & Qt::WindowActive)) activate();
                             });
        }
    }
    activate();
}

QDate ServerDay()
{
    const std::optional<QDateTime> date = text::ParseDate(session::Working().ServerDate);
    return date ? date->date() : QDate::currentDate();
}

db::ConnectionPtr CurrentUserConnection()
{
    const session::WorkingValues& w = session::Working();
    // Null when neither connection exists.
    return w.CurrentUser && w.CurrentUser->SQLConnection() ? w.CurrentUser->SQLConnection() : w.DBConnection;
}

db::ConnectionPtr OpenEntryConnection(QWidget* screen, const QString& screenName)
{
    try {
        const session::WorkingValues& w = session::Working();
        // Thrown inside the try, so a missing program connection is reported by the same box as a
        // failed open.
        if (!w.DBConnection) throw db::DbException(-1, screen->objectName(), "The program is not connected to the server.");
        return db::Connection::Open(w.DBConnection->ConnectionString());
    } catch (const db::DbException& e) {
        ui::MsgBox("The " + screenName + " could not connect to the server:\n" + e.Description(), ui::Buttons::OKOnly,
                   ui::Icon::Critical, screen->windowTitle());
        return nullptr;
    }
}

void CloseEntryConnection(const db::ConnectionPtr& connection)
{
    // Null is accepted, so the result of a failed open can be passed on.
    if (connection && connection->State() == db::ObjectState::Open) connection->Close();
}

} // namespace payment
