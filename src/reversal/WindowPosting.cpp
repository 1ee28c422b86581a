/*
 * Builds the row of buttons of a reversing window and runs the posting behind one of them. A click
 * passes the button's index to the caller's callback, which can then call the posting routine with
 * its look-ups, statements and stored-check. That routine catches what the look-ups or the posting
 * throw and turns it into one result, which decides between returning true, a message, and a
 * reread of the window.
 */
#include "WindowPosting.h"

#include "platform/db/FailureCause.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MessageBox.h"
#include "services/LogInContext.h"
#include "services/Posting.h"
#include "services/RereadHeld.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace reversal {

std::vector<QPushButton*> AddActionButtons(QDialog* dialog, QBoxLayout* row, const QStringList& captions,
                                           const std::function<void(int)>& clicked)
{
    std::vector<QPushButton*> buttons;
    row->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], dialog);
        button->setObjectName(QString("cmdCancel(%1)").arg(i));
        // Action buttons start disabled; the caller enables them through the returned list, whose
        // index matches the caption's.
        button->setEnabled(false);
        button->setAutoDefault(false);
        row->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, dialog, [clicked, i] { clicked(i); });
        buttons.push_back(button);
    }
    auto* close = new QPushButton("&Close", dialog);
    close->setObjectName("cmdClose");
    close->setAutoDefault(false);
    row->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons.push_back(close);
    return buttons;
}

bool PostFromWindow(QWidget* window, const QString& what, QPushButton* pressed, const std::function<void()>& prepare,
                    const std::function<void(db::Connection&)>& statements,
                    const std::function<bool(db::Connection&)>& posted, const QString& done,
                    const std::function<void()>& refused)
{
    // Stays disabled after a successful posting, so the same button cannot start a second one;
    // only the failure path enables it again.
    pressed->setEnabled(false);
    services::PostingResult result;
    {
        ui::Hourglass busy;
        try {
            prepare();
            result = services::RunPosting(services::LogInContext().connection, statements, posted);
        } catch (const std::exception& e) {
            // The look-up's failure keeps its kind, so the cashier is told its cause.
            result.error = QString::fromStdString(e.what());
            result.failure = db::FailureOf(e);
        }
    }
    if (result.posted()) return true;
    const bool final = result.outcome == services::PostingResult::Outcome::Refused;
    ui::MsgBox(services::PostingFailedMessage(what, result, done), ui::Buttons::OKOnly,
               final ? ui::Icon::Exclamation : ui::Icon::Critical, window->windowTitle());
    // Enabled before the reread below, so whatever `refused` then does to the button stands.
    pressed->setEnabled(true);
    // Refused, or found done already without this posting (another
    // terminal's): either way the window no longer holds what it shows.
    if (services::LeavesWindowStale(result) && refused) services::RereadHeld(window, refused);
    return false;
}

} // namespace reversal
