/*
 * Asks the server to check the documents a posting touched, one call per distinct document, on the
 * caller's connection. Voucher postings take one step more: a query first finds the receipts
 * behind the vouchers' fee lines, and those receipts then go through the same CheckLedger.
 * LedgerBreaches uses the same server call in a listing mode and collects the rows instead of
 * refusing.
 */
#include "LedgerCheck.h"

#include "SqlValues.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QSet>

namespace services {

namespace {

// The second argument picks the mode: 0 refuses on a breach, 1 lists the breaches of every rule, 2
// lists those of enforced rules.
QString checkCall(const QString& document, int list)
{
    return "Billing..spCash_LedgerCheck " + sql::Text(document) + ", " + QString::number(list);
}

// Compares documents trimmed and in capitals but keeps the first spelling met, trimmed: " ab1",
// "AB1" and "" give the single entry "ab1".
QStringList distinctDocuments(const QStringList& documents)
{
    QStringList once;
    QSet<QString> seen;
    for (const QString& document : documents) {
        const QString key = document.trimmed().toUpper();
        if (key.isEmpty() || seen.contains(key)) continue;
        seen.insert(key);
        once << document.trimmed();
    }
    return once;
}

// The receipts of the fee lines of the vouchers `which` picks: a fee line
// is "I" or "O" and the line of the in-patients' or the others' daily bill.
QString voucherReceipts(const QString& which)
{
    QStringList parts;
    for (const auto& [kind, table] : {std::pair{"I", "tbBillDailyBill"}, std::pair{"O", "tbBillOpDailyOut"}})
        parts << QString("SELECT f.RefNum FROM billing..tbBillRefundVoucher v JOIN billing..%1 f "
                         "ON f.LineID = CAST(SUBSTRING(v.FeeLine, 2, 20) AS int) "
                         "WHERE LEFT(v.FeeLine, 1) = '%2' AND %3")
                     .arg(table, kind, which);
    return parts.join(" UNION ");
}

void checkReceiptsOf(db::Connection& connection, const QString& receiptsSQL)
{
    // The rows are gathered before any check runs, because the checks use the same connection.
    // Sorting makes the same set of receipts stop at the same first breach each time.
    QStringList receipts;
    db::Recordset rs = connection.OpenRecordset(receiptsSQL);
    db::CheckStatement(connection);
    for (; !rs.Eof(); rs.MoveNext()) receipts << rs.Fields("RefNum").Text();
    // In the receipts' order, whatever order the server read them in.
    receipts.sort();
    CheckLedger(connection, receipts);
}

} // namespace

// Needs at least one voucher: an empty list would give "IN ()", which SQL Server rejects.
// CheckVouchersLedger guards against that.
QString VoucherReceiptsSQL(const QStringList& vouchers)
{
    QStringList quoted;
    for (const QString& number : vouchers) quoted << sql::Text(number.trimmed());
    return voucherReceipts("v.VoucherNum IN (" + quoted.join(", ") + ")");
}

// Both ends are included. As text "10" sorts before "9", so numbers of unequal length do not
// follow numeric order.
QString VoucherRangeReceiptsSQL(const QString& first, const QString& last)
{
    return voucherReceipts("v.VoucherNum >= " + sql::Text(first) + " AND v.VoucherNum <= " + sql::Text(last));
}

void CheckVouchersLedger(db::Connection& connection, const QStringList& vouchers)
{
    if (!vouchers.isEmpty()) checkReceiptsOf(connection, VoucherReceiptsSQL(vouchers));
}

void CheckVoucherRangeLedger(db::Connection& connection, const QString& first, const QString& last)
{
    checkReceiptsOf(connection, VoucherRangeReceiptsSQL(first, last));
}

QString LedgerCheckSQL(const QString& document)
{
    return checkCall(document, 0);
}

// The first refusal leaves the loop as an exception, so the documents after it are not checked.
void CheckLedger(db::Connection& connection, const QStringList& documents)
{
    for (const QString& document : distinctDocuments(documents)) db::ExecuteChecked(connection, LedgerCheckSQL(document));
}

// Breaches come grouped by document, in the order given, each carrying the trimmed spelling. A
// document without breaches adds no entry.
std::vector<LedgerBreach> LedgerBreaches(db::Connection& connection, const QStringList& documents, bool enforcedOnly)
{
    std::vector<LedgerBreach> breaches;
    for (const QString& document : distinctDocuments(documents)) {
        db::Recordset rs = connection.OpenRecordset(checkCall(document, enforcedOnly ? 2 : 1));
        for (; !rs.Eof(); rs.MoveNext())
            breaches.push_back({document, rs.Fields("Rule").Value().toString(),
                                rs.Fields("Enforced").Value().toInt() == 1, rs.Fields("Breach").Value().toString()});
    }
    return breaches;
}

} // namespace services
