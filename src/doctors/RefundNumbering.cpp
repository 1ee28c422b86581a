#include "RefundNumbering.h"

#include "OwnRows.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"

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

QString UpdateVoucherNoSQL(const TextGrid& pending, int row, const QString& processDate)
{
    auto value = [&](int col) { return "'" + text::SqlSafe(pending.TextMatrix(row, col)) + "'"; };
    const QString date = value(PendingCol::TrnDate);
    return "Billing..spCash_UpdateVoucherNo " + value(PendingCol::RefundNo) + ", " + date + ", " + date + ", "
           + value(PendingCol::PatientID) + ", " + value(PendingCol::ItemID) + ", '" + text::SqlSafe(processDate)
           + "' ";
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

QString AssignRefundNumbers(TextGrid& pending, const QString& lastUsed)
{
    const RefundTags tags(pending, QIcon());
    qint64 counter = VoucherCounter(lastUsed);
    int tagged = 0;
    for (int r = 1; r < pending.Rows(); ++r)
        if (tags.IsTagged(r)) ++tagged;
    if (counter + tagged > HighestVoucherCounter)
        throw std::overflow_error(("The refund numbers would pass " + RefundNumber(HighestVoucherCounter) + ".")
                                      .toStdString());
    QString last;
    for (int r = 1; r < pending.Rows(); ++r) {
        if (!tags.IsTagged(r)) continue;
        last = RefundNumber(++counter);
        pending.SetTextMatrix(r, PendingCol::RefundNo, last);
    }
    return last;
}

namespace {

// A fee of the pending list as the clerk reads it; "The fee ..." to start a
// sentence.
QString feeNamed(const TextGrid& pending, int row, bool starts = false)
{
    return QString(starts ? "The" : "the") + " fee of " + pending.TextMatrix(row, PendingCol::ProfFee).trimmed() + " of "
           + pending.TextMatrix(row, PendingCol::PatientName) + " (" + pending.TextMatrix(row, PendingCol::PatientID)
           + ") for " + pending.TextMatrix(row, PendingCol::DoctorName) + " on "
           + pending.TextMatrix(row, PendingCol::TrnDate);
}

bool sameDayPatientAndDoctor(const TextGrid& pending, int a, int b)
{
    for (int col : {PendingCol::TrnDate, PendingCol::PatientID, PendingCol::ItemID})
        if (pending.TextMatrix(a, col) != pending.TextMatrix(b, col)) return false;
    return true;
}

// Refuses the Save when a voucher it wrote pays another fee than its row
// shows: the fees of that day, patient and doctor are no longer those the
// list read.  `issued` are the vouchers as issuedVouchersSQL reads them
// (the number first, the fee line fourth).
void requireListedFees(const TextGrid& pending, const QStringList& issued)
{
    for (int r = 1; r < pending.Rows(); ++r) {
        const QString listed = PendingFee(pending, r);
        if (!IsTaggedRow(pending, r) || listed.isEmpty()) continue;
        const QString number = pending.TextMatrix(r, PendingCol::RefundNo);
        QString paid;
        for (const QString& voucher : issued) {
            const QStringList cells = voucher.split('|');
            if (cells.value(0) == number) paid = cells.value(3);
        }
        if (paid.compare(listed, Qt::CaseInsensitive) == 0) continue;
        throw db::DbException(50071, "Refund to Doctors",
                              feeNamed(pending, r, true) + " is no longer the fee pending as listed: another fee of that day, patient "
                                        "and doctor was vouchered, given back or recalled since the list was read.");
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

QString SkippedFeeRefusal(const TextGrid& pending)
{
    for (int r = 1; r < pending.Rows(); ++r) {
        if (!IsTaggedRow(pending, r)) continue;
        for (int above = 1; above < r; ++above) {
            if (IsTaggedRow(pending, above) || !sameDayPatientAndDoctor(pending, r, above)) continue;
            return feeNamed(pending, r, true) + " cannot be vouchered without " + feeNamed(pending, above) + " listed above it (row "
                   + QString::number(above) + "): a voucher pays the first fee of a day, patient and doctor still "
                   "pending. Tag that fee too, or untag this one.";
        }
    }
    return {};
}

ProcessResult ProcessRefunds(TextGrid& pending, const QString& processDate)
{
    ProcessResult result;
    result.error = SkippedFeeRefusal(pending);
    if (!result.error.isEmpty()) return result;
    RefundTags tags(pending, QIcon());
    QString issued;
    QStringList wrote;
    const services::PostingResult posting = services::RunPosting(
        [&](db::Connection& connection) {
            db::ExecuteChecked(connection, LockNextVoucherSQL());
            result.last = AssignRefundNumbers(pending, GetNextVoucherNo(connection));
            if (result.last.isEmpty()) throw std::runtime_error("No transaction is tagged.");
            QStringList numbers;
            for (int r = 1; r < pending.Rows(); ++r) {
                if (!tags.IsTagged(r)) continue;
                db::ExecuteChecked(connection, UpdateVoucherNoSQL(pending, r, processDate));
                numbers << text::SqlQuoted(pending.TextMatrix(r, PendingCol::RefundNo));
            }
            db::ExecuteChecked(connection, UpdateNextVoucherSQL(result.last));
            issued = issuedVouchersSQL(numbers);
            const QStringList rows = OwnRows(connection, issued);
            requireListedFees(pending, rows);
            wrote = rows;
        },
        // Stored when this Save's vouchers are there as it wrote them: the
        // same numbers refunding other fees (another terminal's, numbered
        // after this Save failed) are not this Save.  The counter is no
        // sign either way: another terminal may have moved it since.
        [&](db::Connection& fresh) { return !wrote.isEmpty() && OwnRows(fresh, issued) == wrote; });
    result.processed = posting.posted();
    if (!result.processed) {
        result.inDoubt = posting.outcome == services::PostingResult::Outcome::InDoubt;
        result.stale = services::LeavesWindowStale(posting);
        result.error = posting.error;
        result.failure = posting.failure;
        tags.ClearRefundNumbers();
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
