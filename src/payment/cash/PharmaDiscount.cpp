/*
 * Turns a typed pharmacy discount into a database call and posts a stored discount to a patient's
 * charges. PharmaDiscountAmount screens the typed text, and SaveCashCardDiscountCall only builds
 * the SQL text, which the caller executes. InsertPharmaDiscount looks for a discount first and
 * only then opens a transaction, in which it raises the counter, writes the detail and the charge
 * line and commits.
 */
#include "PharmaDiscount.h"

#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

namespace payment::cash {

std::optional<db::Currency> PharmaDiscountAmount(const QString& typed)
{
    const QString amount = typed.trimmed();
    if (!text::IsNumeric(amount)) return std::nullopt;
    const db::Currency value = text::ToCurrency(amount);
    if (value <= db::Currency()) return std::nullopt;
    return value;
}

QString SaveCashCardDiscountCall(const QString& idNum, db::Currency amount, const QString& employeeCode)
{
    return "Billing..spCash_SaveCashCardDiscount '" + text::SqlSafe(idNum) + "', '" + text::SqlNumber(amount) + "', '"
           + text::SqlSafe(employeeCode) + "'";
}

namespace {

// A Null column counts as 0, so a Null amount is treated like no discount, and a Null PHIC or
// gross amount is sent on as 0.
double numberOf(const db::Recordset& rs, const char* name)
{
    const db::Field field = rs.Fields(name);
    return field.IsNull() ? 0.0 : field.Number();
}

} // namespace

std::optional<QString> InsertPharmaDiscount(db::Connection& connection, const QString& idNum,
                                            const QString& discountType)
{
    const QString id = text::SqlSafe(idNum);
    const QString type = text::SqlSafe(discountType);
    const db::Recordset discount =
        connection.OpenRecordset("Billing..sp_GetPharmaDiscount '" + id + "', '" + type + "'");
    const double amount = discount.Eof() ? 0.0 : numberOf(discount, "DiscAmount");
    // Leaving here, before BeginTrans, keeps the counter untouched when there is nothing to post.
    if (amount <= 0) return std::nullopt;
    const double phic = numberOf(discount, "PHIC");
    const double gross = numberOf(discount, "GrossAmount");

    connection.BeginTrans();
    try {
        // The counter is raised before it is read, so that the write lock is
        // held from the start and no other posting can take the same number.
        if (connection.Execute("Update Billing..tbTovaLastNumber Set ControlNum = ControlNum + 1") == 0)
            throw db::DbException(50000, "InsertPharmaDiscount", "Billing..tbTovaLastNumber holds no control number.");
        // Read inside the same transaction, this gives the value just raised: a counter of 41 has
        // become 42 and the control number is "D42".
        const db::Recordset last = connection.OpenRecordset("Select ControlNum from Billing..tbTovaLastNumber");
        const QString controlNum = "D" + text::Format(last.Fields("ControlNum").Number(), "0");
        const QString control = text::SqlSafe(controlNum);
        connection.Execute("BILLING..sp_BILLING_SaveDiscountDetails_New '" + id + "', '" + type + "','PHARMACY','"
                           + text::SqlNumber(amount) + "', '" + text::SqlNumber(gross) + "', '" + control + "','"
                           + text::SqlNumber(phic) + "','PH','',''");
        connection.Execute("BILLING..sp_TOVA_SaveCharges_Discount  'I', '" + id + "' ,  '', '" + control + "', '"
                           + type + "' ,  '', '1', '" + text::SqlNumber(amount) + "',  'AUTO', '',  'C', '', ''");
        connection.CommitTrans();
        return controlNum;
    } catch (...) {
        // Undoes the counter step along with whichever writes were made, then passes the same
        // exception on; the missing-counter exception thrown above takes this path too.
        connection.RollbackTrans();
        throw;
    }
}

} // namespace payment::cash
