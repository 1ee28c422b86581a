/*
 * Checks lines of refund vouchers and stores them in Billing..tbRefundVoucher under one batch
 * number. StoredVouchers drops the lines without a number, VoucherBatchProblem compares the rest
 * with what is on file, and SaveRefundVoucherBatch inserts them in one posting. The save itself
 * insists only that the figures are numbers, so the comparison with the file has to be made before
 * it.
 */
#include "VoucherBatch.h"

#include "OwnRows.h"

#include "platform/db/Transaction.h"
#include "services/LedgerCheck.h"
#include "services/SqlValues.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace doctors {

namespace sql = services::sql;

namespace {

// Blanks at the end are kept: "  RF00000125 " becomes "RF00000125 ".
QString leftTrimmed(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    return text.mid(i);
}

// A plain number as the look-up writes it ("2500", "-12.5"): no grouping,
// nothing around it.
std::optional<double> plainNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The C locale also reads "2,500" as 2500 and "inf" as infinity, so a successful parse is not
    // enough.
    if (!ok || !std::isfinite(value) || text.trimmed().contains(',')) return std::nullopt;
    return value;
}

// The figures stand unquoted in the statement, so the parsed value is written out afresh instead
// of the typed text. Text that is no number throws, and no statement is made.
QString bare(const BatchVoucher& voucher, const QString& number)
{
    const auto value = plainNumber(number);
    if (!value) throw std::invalid_argument(VoucherNumbersProblem(voucher).toStdString());
    return sql::Number(*value);
}

} // namespace

// The parts are joined without separator or zero padding: "2024", " 05" and "3" give "2024053".
QString VoucherBatchNumber(const QString& year, const QString& month, const QString& batch)
{
    return leftTrimmed(year) + leftTrimmed(month) + leftTrimmed(batch);
}

QString ProcessedVoucherSQL(const QString& voucherNum)
{
    return "Select * from Billing..tbRefundVoucher where VoucherNum = " + sql::Text(voucherNum);
}

QString InsertVoucherSQL(const BatchVoucher& v, const QString& batchNo)
{
    return "Insert into Billing..tbRefundVoucher  ( VoucherNum, DoctorID, IDNum,  RefundAmount, AccountNum,  "
           "WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo )  values("
           + sql::Text(leftTrimmed(v.voucherNum)) + ",  " + sql::Text(leftTrimmed(v.doctorID)) + ",  "
           + sql::Text(leftTrimmed(v.idNum)) + ",  " + bare(v, v.refundAmount) + ",  "
           + sql::Text(leftTrimmed(v.account)) + ",  " + bare(v, v.wTax) + ",  " + bare(v, v.wRate) + ",  "
           + bare(v, v.vatRate) + ",  " + sql::Text(v.dateIssue) + ",  " + sql::Text(batchNo) + ")";
}

// Names the first voucher with a bad figure, or returns empty text when there is none. An empty
// figure counts as bad, not as zero.
QString VoucherNumbersProblem(const BatchVoucher& v)
{
    for (const QString* number : {&v.refundAmount, &v.wTax, &v.wRate, &v.vatRate})
        if (!plainNumber(*number))
            return "The refund amount, withholding tax and rates of voucher " + v.voucherNum.trimmed()
                   + " must be numbers.";
    return {};
}

std::vector<BatchVoucher> StoredVouchers(const std::vector<BatchVoucher>& lines)
{
    std::vector<BatchVoucher> stored;
    for (const BatchVoucher& line : lines)
        if (!line.voucherNum.trimmed().isEmpty()) stored.push_back(line);
    return stored;
}

// Stops at the first problem found; empty text means that every voucher passed.
QString VoucherBatchProblem(const std::vector<BatchVoucher>& vouchers,
                            const std::function<std::optional<VoucherOnFile>(const QString& number)>& onFile)
{
    for (const BatchVoucher& v : vouchers) {
        const QString number = leftTrimmed(v.voucherNum);
        const std::optional<VoucherOnFile> filed = onFile(number);
        if (!filed) return "Voucher " + number.trimmed() + " is not on file.";
        // This has to come before the amounts are compared, because the comparison dereferences
        // plainNumber's result. The amounts are then compared as numbers, so "2500.00" matches
        // 2500 on file.
        const QString numbers = VoucherNumbersProblem(v);
        if (!numbers.isEmpty()) return numbers;
        // A number typed over a looked-up voucher keeps that voucher's
        // details: the doctor and the amount must be the number's own.
        if (leftTrimmed(v.doctorID).trimmed() != filed->doctorID.trimmed()
            || *plainNumber(v.refundAmount) != filed->refundAmount)
            return "The doctor or refund amount of voucher " + number.trimmed()
                   + " is not the voucher's on file. Look the voucher up again.";
    }
    return {};
}

services::PostingResult SaveRefundVoucherBatch(const std::vector<BatchVoucher>& vouchers, const QString& batchNo,
                                               const services::PostingContext& context)
{
    // The numbers are trimmed just as InsertVoucherSQL trims them, so the ledger check and the
    // read-back look for the numbers the rows were stored under. At least one voucher is needed,
    // as none would leave the list in the statement empty.
    QStringList numbers;
    QStringList quoted;
    for (const BatchVoucher& v : vouchers) {
        numbers << leftTrimmed(v.voucherNum);
        quoted << sql::Text(numbers.last());
    }
    const QString own = "select * from Billing..tbRefundVoucher where VoucherNum in (" + quoted.join(", ") + ")";
    QStringList wrote;
    return services::RunPosting(
        context.connection,
        [&](db::Connection& connection) {
            for (const BatchVoucher& v : vouchers) db::ExecuteChecked(connection, InsertVoucherSQL(v, batchNo));
            // Asked after the inserts and inside the posting, so that the check sees the new rows
            // before they are committed.
            services::CheckVouchersLedger(connection, numbers);
            // Filled last: if an earlier step throws, it stays empty and the check below answers
            // that nothing was stored. Both reads use the same statement, so their rows can be
            // compared as text.
            wrote = OwnRows(connection, own);
        },
        // Stored when the vouchers are there as this batch wrote them: the
        // same vouchers stored by another terminal, in another batch or with
        // other figures, are not this batch.
        [&](db::Connection& fresh) { return !wrote.isEmpty() && OwnRows(fresh, own) == wrote; });
}

} // namespace doctors
