/*
 * Hands the steps of a whole reversal to PostFromWindow as callbacks and, only if that reports
 * success, tells the cashier and accepts the window.
 */
#include "CancelOrAdjust.h"

#include "WholeReversal.h"
#include "WindowPosting.h"
#include "platform/ui/MessageBox.h"
#include "services/LedgerCheck.h"

#include <QDialog>

namespace reversal {

void PostCancelOrAdjust(QDialog* window, QPushButton* pressed, WholeReversal& reversal,
                        const std::vector<DetailLine>& listed, const std::function<void()>& refused)
{
    const bool cancel = reversal.Of().kind == WholeKind::Cancel;
    if (!PostFromWindow(
            window, reversal.Of().number, pressed, [&] { reversal.Prepare(listed); },
            [&](db::Connection& connection) {
                // The ledger check must follow the posting and use the same connection, so that it
                // sees the rows just written.
                reversal.Post(connection);
                services::CheckLedger(connection, {reversal.Of().number});
            },
            [&](db::Connection& connection) { return reversal.Stored(connection); },
            cancel ? "cancelled" : "adjusted", refused))
        return;
    ui::MsgBox(cancel ? "OR has been CANCELLED." : "OR has been ADJUSTED.", ui::Buttons::OKOnly,
               ui::Icon::Information);
    window->accept();
}

} // namespace reversal
