#include "CancelOrAdjust.h"

#include "WindowPosting.h"
#include "platform/db/Transaction.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"

#include <QDialog>

namespace reversal {

namespace {

// Whether the row stands cancelled the way this posting cancels it.
bool stored(db::Connection& connection, const QString& masterTable, const QString& number, const QString& kind)
{
    db::Recordset rs = connection.OpenRecordset("select Status, CancelKind from " + masterTable + " where RefNum = "
                                                + text::SqlQuoted(number));
    return !rs.Eof() && rs.Fields("Status").Text() == "C" && rs.Fields("CancelKind").Text() == kind;
}

} // namespace

void PostCancelOrAdjust(QDialog* window, QPushButton* pressed, const QString& number, bool cancel,
                        const QString& masterTable, const std::function<void()>& prepare,
                        const QStringList& statements, const std::function<void()>& refused)
{
    PostCancelOrAdjust(
        window, pressed, number, cancel, masterTable, prepare,
        [&](db::Connection& connection) {
            for (const QString& sql : statements) db::ExecuteChecked(connection, sql);
        },
        refused);
}

void PostCancelOrAdjust(QDialog* window, QPushButton* pressed, const QString& number, bool cancel,
                        const QString& masterTable, const std::function<void()>& prepare,
                        const std::function<void(db::Connection&)>& post, const std::function<void()>& refused)
{
    const QString kind = cancel ? "C" : "A";
    if (!PostFromWindow(
            window, number, pressed, prepare, post,
            [&](db::Connection& connection) { return stored(connection, masterTable, number, kind); },
            cancel ? "cancelled" : "adjusted", refused))
        return;
    ui::MsgBox(cancel ? "OR has been CANCELLED." : "OR has been ADJUSTED.", ui::Buttons::OKOnly,
               ui::Icon::Information);
    window->accept();
}

} // namespace reversal
