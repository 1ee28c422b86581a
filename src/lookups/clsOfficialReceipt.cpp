#include "clsOfficialReceipt.h"

#include "session/WorkingValues.h"
#include "platform/text/SqlText.h"

#include <stdexcept>

namespace lookups {

void clsOfficialReceipt::RetrieveReceipt(const QString& receiptNumber)
{
    db::Connection& conn = session::programConnection();
    // A typed number holding an apostrophe finds no receipt rather than
    // breaking the statement.
    db::Recordset rs = conn.OpenRecordset("select * from BILLING..tbCashORMaster where RefNum = '"
                                          + text::SqlSafe(receiptNumber) + "'");
    // Every property, the remittance date included, describes this number
    // only: nothing of an earlier look-up on the same object survives.
    const QVariant summary = m_ReceiptSummary;
    *this = clsOfficialReceipt();
    m_ReceiptSummary = summary;
    if (rs.Eof())
        return;

    // Every amount reads a null column as 0: a header with a null Amount or
    // PMOAmount (written by hand or by another program) still loads.
    m_RefNum = rs.Fields("RefNum").Text();
    m_TransDate = rs.Fields("TransDate").Text();
    m_CutOffDate = rs.Fields("CutOffDate").Text();
    m_Amount = rs.Fields("Amount").Money();
    m_CashAmount = rs.Fields("CashAmount").Money();
    m_CardAmount = rs.Fields("CardAmount").Money();
    m_CheckNum = rs.Fields("CheckNum").Text();
    m_Bank = rs.Fields("Bank").Text();
    m_CheckAmount = rs.Fields("CheckAmount").Money();
    m_PMO = rs.Fields("PMO").Text();
    m_PMOAmount = rs.Fields("PMOAmount").Money();
    m_UserID = rs.Fields("UserID").Text();
    m_IDNum = rs.Fields("IDNum").Text();
    m_Hospnum = rs.Fields("Hospnum").Text();
    m_PaymentFrom = rs.Fields("PaymentFrom").Text();
    m_PaymentType = rs.Fields("PaymentType").Text();
    m_PaymentCode = rs.Fields("PrintType").Text();
    m_PaymentFor = rs.Fields("PaymentFor").Text();
    m_Status = rs.Fields("Status").Text();
    if (rs.HasField("AppliedOR")) m_AppliedOR = rs.Fields("AppliedOR").Text();
    m_CancelDate = rs.Fields("CancelDate").Text();
    m_Shift = rs.Fields("Shift").Text();
    m_PrincipalOR = rs.Fields("PrincipalOR").Text();
    m_Batch = rs.Fields("Batch").Text();
    m_ReceiptFound = true;

    if (!m_PrincipalOR.isEmpty()) {
        // No database name: the principal OR is looked up in the connection's
        // default database.
        db::Recordset principal = conn.OpenRecordset("select * from tbCashPrincipalOR where PrincipalOR = '"
                                                     + text::SqlSafe(m_PrincipalOR) + "'");
        if (!principal.Eof())
            m_RemitDate = principal.Fields("RemitDate").Text();
    }
}

} // namespace lookups
