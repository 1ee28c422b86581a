/*
 * Fills two plain value structs, each from the first row of its own stored procedure, and supplies
 * the colour text for entry fields. Both loads take the same path: reset the struct, query through
 * the current user's connection, return early when there is no row, then copy field by field.
 */
#include "ReceiptInfo.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/text/SqlText.h"
#include "services/Module1.h"
#include "suite/clsCurrentUser.h"

namespace printing {

namespace {

// A missing user and a user without a connection end alike, in error 91, so the loads never
// dereference a null pointer.
db::Connection& componentConnection()
{
    const auto& user = session::Working().CurrentUser;
    db::ConnectionPtr connection = user ? user->SQLConnection() : nullptr;
    if (!connection)
        throw db::DbException(91, "ReceiptInfo", "Object variable or With block variable not set");
    return *connection;
}

} // namespace

// 0x80000005 lies above the signed 32-bit range, so the cast wraps it to -2147483643; uncast it
// would print as 2147483653. Any state other than 1 gives this value.
QString FocusColor(int state)
{
    // &HFFFF00 and &H80000005 as the signed long numbers the colours are.
    return state == 1 ? QString::number(0xFFFF00) : QString::number(qint32(0x80000005u));
}

void ORInfo::Load(const QString& receiptNumber)
{
    *this = ORInfo();
    // The reset comes before the query, so a query that throws also leaves the struct empty.
    const db::Recordset rs =
        componentConnection().OpenRecordset("Billing..spCash_GetORInfo '" + text::SqlSafe(receiptNumber) + "'");
    if (rs.Eof()) return;
    PaymentFrom = rs.Fields("PaymentFrom").Text();
    // The amounts arrive as text of a number; Null or anything else reads as 0.
    CashAmount = services::ToDouble(rs.Fields("CashAmount").Text());
    CheckAmount = services::ToDouble(rs.Fields("CheckAmount").Text());
    CardAmount = services::ToDouble(rs.Fields("CardAmount").Text());
    CheckNum = rs.Fields("CheckNum").Text();
    ApprovalNum = rs.Fields("ApprovalNum").Text();
    IDNum = rs.Fields("IDNum").Text();
    Bank = rs.Fields("Bank").Text();
    TransDate = rs.Fields("TransDate").Text();
}

void OtherInfo::Load(const QString& idNumber)
{
    *this = OtherInfo();
    const db::Recordset rs =
        componentConnection().OpenRecordset("Billing..spCash_GetOtherInfo '" + text::SqlSafe(idNumber) + "'");
    if (rs.Eof()) return;
    RoomID = rs.Fields("RoomID").Text();
    Hospnum = rs.Fields("Hospnum").Text();
    Address = rs.Fields("Address").Text();
    Company = rs.Fields("Company").Text();
    DcrDate = rs.Fields("DcrDate").Text();
}

} // namespace printing
