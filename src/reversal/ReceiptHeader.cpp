/*
 * Looks up a stored receipt's header and asks the server whether anything of a document is left,
 * both through stored procedures whose text arguments pass through text::SqlSafe. LookUpHeld runs
 * the statement from RefuseNothingLeftSQL without its third argument and turns the server's
 * refusal into data; NothingLeftRefusal keeps only that text. Other database errors reach the
 * caller.
 */
#include "ReceiptHeader.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"
#include "services/ServerRefusals.h"

namespace reversal {

QString StoredReceiptHeader::PatientType() const
{
    return text::IsNumeric(idNum) ? "I" : "O";
}

std::optional<StoredReceiptHeader> LoadReceiptHeader(db::Connection& connection, const QString& number)
{
    db::Recordset rs = connection.OpenRecordset("billing..sp_Cash_LoadORNumber '" + text::SqlSafe(number) + "'");
    if (rs.Eof()) return std::nullopt;
    StoredReceiptHeader header;
    header.status = rs.Fields("Status").Text();
    header.cutOffDate = rs.Fields("CutOffDate").DateTime();
    header.paymentFrom = rs.Fields("PaymentFrom").Text();
    header.idNum = rs.Fields("IDNum").Text();
    if (rs.HasField("Hospnum")) header.hospnum = rs.Fields("Hospnum").Text();
    return header;
}

QString RefuseNothingLeftSQL(const QString& number, const QString& action, const QString& shown)
{
    QString sql = "billing..spCash_RefuseNothingLeft '" + text::SqlSafe(number) + "', '" + text::SqlSafe(action) + "'";
    // Left out, not sent empty, so that without a shown value the statement has just two
    // arguments.
    if (!shown.isEmpty()) sql += ", '" + text::SqlSafe(shown) + "'";
    return sql;
}

HeldDocument LookUpHeld(db::Connection& connection, const QString& number, const QString& action)
{
    HeldDocument document;
    try {
        db::Recordset rs = connection.OpenRecordset(RefuseNothingLeftSQL(number, action));
        db::CheckStatement(connection);
        if (!rs.Eof()) document.held = rs.Fields("Held").Text();
    } catch (const db::DbException& e) {
        // Only this error number is an answer; swallowing another would leave `refusal` empty,
        // which reads as something still being left.
        if (e.Number() != services::refusal::NothingLeft) throw;
        document.refusal = e.Description();
    }
    return document;
}

QString NothingLeftRefusal(db::Connection& connection, const QString& number)
{
    return LookUpHeld(connection, number).refusal;
}

} // namespace reversal
