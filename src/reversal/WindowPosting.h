#pragma once
// A reversing window's action buttons and the posting one of them runs.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace db {
class Connection;
}

namespace reversal {

// The window's action buttons "cmdCancel(0)", "cmdCancel(1)" ... with these
// captions, disabled, each calling `clicked` with its index, then "&Close"
// (which Esc presses too), added to `row`.  The Close button is the last.
std::vector<QPushButton*> AddActionButtons(QDialog* dialog, QBoxLayout* row, const QStringList& captions,
                                           const std::function<void(int)>& clicked);

// A reversing window's posting: the pressed button disabled and the
// hourglass up, `prepare` (the look-ups, before the transaction opens),
// then the statements in one transaction (services::RunPosting).  A failure
// of either is told the cashier (naming `what` and what the posting does to
// it, `done`: "cancelled", "posted" ..., titled with the window's caption)
// and the button is enabled again.  A refusal of what the receipt no
// longer holds is final: the cashier is told why, without an invitation to
// try again, and `refused` makes the window show only what is still held
// (it reloads it, or clears it when nothing is left); so it does when the
// posting is found done already without this one.  True when posted.
bool PostFromWindow(QWidget* window, const QString& what, QPushButton* pressed, const std::function<void()>& prepare,
                    const std::function<void(db::Connection&)>& statements,
                    const std::function<bool(db::Connection&)>& posted, const QString& done = "posted",
                    const std::function<void()>& refused = {});

} // namespace reversal
