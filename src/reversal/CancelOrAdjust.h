#pragma once
// The posting that cancels or adjusts a stored receipt or card transaction,
// shared by the windows that offer both.

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
namespace db {
class Connection;
}
class QPushButton;

namespace reversal {

// Cancels (`cancel`) or adjusts `number` from `window`: `prepare` fills
// `statements` before the transaction opens, then they run in one
// transaction.  After a commit error the row of `number` in `masterTable`
// (Status "C", CancelKind "C" or "A") tells whether it was stored.  When
// posted, the cashier is told "OR has been CANCELLED." (or ADJUSTED) and the
// window closes; a failure has been told by the posting and the window stays,
// after a final refusal, or a reversal found stored already without this
// posting, showing only what is still held (`refused`).
void PostCancelOrAdjust(QDialog* window, QPushButton* pressed, const QString& number, bool cancel,
                        const QString& masterTable, const std::function<void()>& prepare,
                        const QStringList& statements, const std::function<void()>& refused = {});
// The same, the transaction's statements sent by `post` on the posting's
// connection (which may read there what it is to give back).
void PostCancelOrAdjust(QDialog* window, QPushButton* pressed, const QString& number, bool cancel,
                        const QString& masterTable, const std::function<void()>& prepare,
                        const std::function<void(db::Connection&)>& post, const std::function<void()>& refused = {});

} // namespace reversal
