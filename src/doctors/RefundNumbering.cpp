#include "RefundNumbering.h"

#include "OwnRows.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"
#include "services/LedgerCheck.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace doctors {

QString RefundNumber(qint64 counter)
{
    return "RF" + QString::number(counter).rightJustified(8, '0');
}

bool IsVoucherNumber(const QString& text)
{
    static const QRegularExpression form("^RF[0-9]{8}$");
    return form.match(text).hasMatch();
}

QString VoucherNumberForm()
{
    return "A voucher number is RF followed by eight digits, as RF00000125.";
}

QString NextVoucherSQL()
{
    return "SELECT NextVoucherNo FROM billing..tbCashNextVoucher";
}

QString LockNextVoucherSQL()
{
    return "UPDATE billing..tbCashNextVoucher SET NextVoucherNo = NextVoucherNo";
}

QString UpdateNextVoucherSQL(const QString& number)
{
    return "Billing..spCash_UpdatNextVoucher '" + text::SqlSafe(number) + "' ";
}

QString UpdateVoucherNoSQL(const TaggedFee& fee, const QString& number, const QString& processDate)
{
    auto value = [](const QString& text) { return "'" + text::SqlSafe(text) + "'"; };
    const QString date = value(fee.trnDate);
    return "Billing..spCash_UpdateVoucherNo " + value(number) + ", " + date + ", " + date + ", " + value(fee.patientID)
           + ", " + value(fee.itemID) + ", '" + text::SqlSafe(processDate) + "' ";
}

QString GetNextVoucherNo(db::Connection& connection)
{
    db::Recordset rs = connection.OpenRecordset(NextVoucherSQL());
    db::CheckStatement(connection);
    if (rs.Eof()) return "1";
    return rs.Fields("NextVoucherNo").Text().right(8);
}

qint64 VoucherCounter(const QString& lastUsed)
{
    qint64 counter = 0;
    for (QChar c : lastUsed.trimmed()) {
        if (!c.isDigit() || counter > HighestVoucherCounter) break;
        counter = counter * 10 + c.digitValue();
    }
    return counter;
}

QStringList RefundNumbers(const QString& lastUsed, int count)
{
    qint64 counter = VoucherCounter(lastUsed);
    if (counter + count > HighestVoucherCounter)
        throw std::overflow_error(("The refund numbers would pass " + RefundNumber(HighestVoucherCounter) + ".")
                                      .toStdString());
    QStringList numbers;
    for (int i = 0; i < count; ++i) numbers << RefundNumber(++counter);
    return numbers;
}

namespace {

// Refuses the Save when a voucher it wrote pays another fee than its row
// showed: the fees of that day, patient and doctor are no longer those the
// list read.  `issued` are the vouchers as issuedVouchersSQL reads them
// (the number first, the fee line fourth), `numbers` each fee's number.
void requireListedFees(const std::vector<TaggedFee>& fees, const QStringList& numbers, const QStringList& issued)
{
    for (size_t i = 0; i < fees.size(); ++i) {
        if (fees[i].feeLine.isEmpty()) continue;
        QString paid;
        for (const QString& voucher : issued) {
            const QStringList cells = voucher.split('|');
            if (cells.value(0) == numbers.value(qsizetype(i))) paid = cells.value(3);
        }
        if (paid.compare(fees[i].feeLine, Qt::CaseInsensitive) == 0) continue;
        throw db::DbException(50071, "Refund to Doctors",
                              "The " + fees[i].named + " is no longer the fee pending as listed: another fee of that day, "
                              "patient and doctor was vouchered, given back or recalled since the list was read.");
    }
}

// The vouchers a Save wrote, with what only that Save wrote in them: the
// fee each refunds and when it was stored.
QString issuedVouchersSQL(const QStringList& numbers)
{
    return "SELECT VoucherNum, DoctorID, IDNum, FeeLine, TransDate, IssuedDate, FeeAmount, NetAmount, ProcessedAt "
           "FROM billing..tbBillRefundVoucher WHERE VoucherNum IN (" + numbers.join(", ") + ")";
}

} // namespace

ProcessResult ProcessRefunds(const std::vector<TaggedFee>& fees, const QString& processDate,
                             const services::PostingContext& context)
{
    ProcessResult result;
    QString issued;
    QStringList wrote;
    QStringList numbers;
    const services::PostingResult posting = services::RunPosting(
        context.connection,
        [&](db::Connection& connection) {
            db::ExecuteChecked(connection, LockNextVoucherSQL());
            numbers = RefundNumbers(GetNextVoucherNo(connection), int(fees.size()));
            if (numbers.isEmpty()) throw std::runtime_error("No transaction is tagged.");
            result.last = numbers.last();
            QStringList quoted;
            for (size_t i = 0; i < fees.size(); ++i) {
                db::ExecuteChecked(connection, UpdateVoucherNoSQL(fees[i], numbers[qsizetype(i)], processDate));
                quoted << text::SqlQuoted(numbers[qsizetype(i)]);
            }
            db::ExecuteChecked(connection, UpdateNextVoucherSQL(result.last));
            issued = issuedVouchersSQL(quoted);
            const QStringList rows = OwnRows(connection, issued);
            requireListedFees(fees, numbers, rows);
            services::CheckVouchersLedger(connection, numbers);
            wrote = rows;
        },
        // Stored when this Save's vouchers are there as it wrote them: the
        // same numbers refunding other fees (another terminal's, numbered
        // after this Save failed) are not this Save.  The counter is no
        // sign either way: another terminal may have moved it since.
        [&](db::Connection& fresh) { return !wrote.isEmpty() && OwnRows(fresh, issued) == wrote; });
    result.processed = posting.posted();
    if (result.processed) {
        result.numbers = numbers;
    } else {
        result.inDoubt = posting.outcome == services::PostingResult::Outcome::InDoubt;
        result.stale = services::LeavesWindowStale(posting);
        result.error = posting.error;
        result.failure = posting.failure;
    }
    return result;
}

QString HighestVoucherSQL()
{
    return "SELECT TOP 1 VoucherNum AS Highest FROM billing..tbBillRefundVoucher "
           "WHERE VoucherNum LIKE 'RF[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' ORDER BY VoucherNum DESC";
}

StoreOutcome StoreLastVoucherNumber(db::Connection& connection, const QString& typed, const QString& loaded,
                                    QString* highest)
{
    if (typed == loaded) return StoreOutcome::Unchanged;
    if (!IsVoucherNumber(typed)) return StoreOutcome::Refused;
    // The counter's row is locked before the highest number is read, as a
    // Save locks it, so that no voucher is issued between the two.
    db::TransactionGuard guard(connection);
    db::ExecuteChecked(connection, LockNextVoucherSQL());
    db::Recordset rs = connection.OpenRecordset(HighestVoucherSQL());
    db::CheckStatement(connection);
    const QString used = rs.Eof() ? QString() : rs.Fields("Highest").Text();
    // Behind a number already used, every Save would meet that number.  Both
    // are "RF" and eight digits: their order as texts is their order.
    if (typed < used.toUpper()) {
        if (highest) *highest = used;
        return StoreOutcome::BelowUsed;
    }
    db::ExecuteChecked(connection, UpdateNextVoucherSQL(typed));
    guard.Commit();
    return StoreOutcome::Stored;
}

} // namespace doctors
