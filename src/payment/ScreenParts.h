#pragma once
// Small habits the payment screens share: boxes the cashier reads but does
// not type in, the focus colour, the screen's own connection.

#include "platform/db/Connection.h"
#include "platform/ui/LeaveCheck.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace payment {

struct EntryMessage;

// A property of a button that runs no field checks before its click (Reset):
// leaving a field for it checks nothing.
inline constexpr const char* CausesValidation = ui::CausesValidation;

// A total the cashier reads and never types in: disabled, yet drawn in the
// colours of a box that is not, so that it can be read.
void ReadableWhenDisabled(QLineEdit* edit);

// A locked box filled once: wide enough for its whole text, shown from its
// start.
void ShowWhole(QLineEdit* edit, const QString& text);

// The colour of a field with the focus (flag 1) or without it.
QColor FocusColor(int flag);

// A refused entry told to the cashier.
void ShowEntryMessage(const EntryMessage& message);

// Runs `activate` now and each time the screen's sub-window of the main
// window becomes the active one again; called when the screen is shown.
void RunOnActivation(QWidget* screen, const std::function<void()>& activate);

// The server's date as read at start-up (today when it could not be read).
QDate ServerDay();

// The screen's own connection, opened with the connection string of the
// program's connection; nullptr after a failure, which has been reported
// ("The <screenName> could not connect to the server:").
db::ConnectionPtr OpenEntryConnection(QWidget* screen, const QString& screenName);
// Closes it when it is open.
void CloseEntryConnection(const db::ConnectionPtr& connection);

// The connection of the current user's log-in, else the program's.
db::ConnectionPtr CurrentUserConnection();

} // namespace payment
