/*
 * Collects receipt lines in memory, merging those that share account code, charge slip and
 * department, and separately clears a user's rows from the print buffer table.
 */
#include "ReceiptPrintLines.h"


#include "platform/db/Error.h"
#include "platform/text/SqlText.h"

namespace services {

void ReceiptPrintLines::AddDetail(const QString& strAccountCode, const QString& strChargeSlip,
                                  const QString& strDescription, db::Currency curAmount, const QString& strReceiptNum,
                                  const QString& strTransactionType, double dblQty, db::Currency curDiscount,
                                  const QString& strDeptCode, db::Currency curManuDiscount, db::Currency curCashPrice,
                                  db::Currency curDiscPercent)
{
    for (ReceiptPrintLine& line : m_lines) {
        if (line.AccountCode == strAccountCode && line.ChargeSlip == strChargeSlip && line.DeptCode == strDeptCode) {
            // Only the amount grows: lines of 100 and 50 under one key become 150, while quantity,
            // discount and description stay those of the first.
            line.Amount += curAmount;
            return;
        }
    }
    // The values follow the field order of ReceiptPrintLine; several neighbours share a type, so a
    // swapped pair would still compile.
    m_lines.push_back({strAccountCode, strChargeSlip, strDescription, curAmount, strReceiptNum, strTransactionType,
                       dblQty, curDiscount, strDeptCode, curManuDiscount, curCashPrice, curDiscPercent});
}

void EmptyPrintBuffer(const db::ConnectionPtr& connection, const QString& user, const char* source)
{
    constexpr long ObjectNotSet = 91;
    if (!connection) throw db::DbException(ObjectNotSet, source, "Object variable or With block variable not set");
    connection->Execute("delete from BILLING..tbCashDumpOR where userid = '" + text::SqlSafe(user) + "'");
}

} // namespace services
