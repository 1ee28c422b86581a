#include "RefundNumbering.h"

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

QString why(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbException*>(&e)) return d->Description();
    return QString::fromStdString(e.what());
}

// Whether the Save whose commit reported an error was stored all the same,
// read on a connection of its own; nullopt when the server cannot say.
std::optional<bool> storedDespiteCommitError(const db::Connection& connection, const QString& last)
{
    try {
        db::ConnectionPtr fresh = db::Connection::Open(connection.ConnectionString(), connection.ConnectionTimeout());
        db::Recordset rs = fresh->OpenRecordset(NextVoucherSQL());
        const bool counterMoved = !rs.Eof() && rs.Fields("NextVoucherNo").Text() == last;
        db::Recordset voucher = fresh->OpenRecordset(
            "SELECT VoucherNum FROM billing..tbBillRefundVoucher WHERE VoucherNum = " + text::SqlQuoted(last));
        return counterMoved && !voucher.Eof();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

ProcessResult ProcessRefunds(db::Connection& connection, TextGrid& pending, const QString& processDate)
{
    ProcessResult result;
    RefundTags tags(pending, QIcon());
    bool committing = false;
    try {
        db::TransactionGuard guard(connection);
        db::ExecuteChecked(connection, LockNextVoucherSQL());
        result.last = AssignRefundNumbers(pending, GetNextVoucherNo(connection));
        if (result.last.isEmpty()) throw std::runtime_error("No transaction is tagged.");
        for (int r = 1; r < pending.Rows(); ++r)
            if (tags.IsTagged(r)) db::ExecuteChecked(connection, UpdateVoucherNoSQL(pending, r, processDate));
        db::ExecuteChecked(connection, UpdateNextVoucherSQL(result.last));
        committing = true;
        guard.Commit();
        result.processed = true;
    } catch (const std::exception& e) {
        result.error = why(e);
        std::optional<bool> stored = false;
        if (committing) stored = storedDespiteCommitError(connection, result.last);
        if (stored == true) {
            result.processed = true;
            result.error.clear();
        } else {
            result.inDoubt = !stored.has_value();
            tags.ClearRefundNumbers();
        }
    }
    return result;
}

StoreOutcome StoreLastVoucherNumber(db::Connection& connection, const QString& typed, const QString& loaded)
{
    if (typed == loaded) return StoreOutcome::Unchanged;
    if (!IsVoucherNumber(typed)) return StoreOutcome::Refused;
    db::ExecuteChecked(connection, UpdateNextVoucherSQL(typed));
    return StoreOutcome::Stored;
}

} // namespace doctors
