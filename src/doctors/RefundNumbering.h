#pragma once
// Numbering the tagged pending fees as refund vouchers ("RF" and eight
// digits, running on from the last number used, which the server keeps in
// billing..tbCashNextVoucher) and processing them.
//
// What a Save relies on:
//   - one transaction: the counter row is updated first, so that it is
//     locked (on the embedded server the billing file, on SQL Server the
//     row) before it is read; then every tagged row is recorded and the new
//     last number stored, and all of it is committed together.  Two
//     terminals saving at once therefore number one after the other, and a
//     number or a fee the server already holds fails the call;
//   - a failure stores nothing: the last number stays, the tags stay, the
//     numbers written into the list are blanked;
//   - a commit that reports an error is read back on a new connection
//     before the user is told it failed: the vouchers as this Save wrote
//     them, not merely their numbers;
//   - a voucher pays the fee its row shows, never another: the server's
//     call names a fee by its day, patient and doctor and pays the first of
//     those still pending, so a tag that passes over an untagged fee of the
//     same three listed above it is refused before anything is sent, and
//     each voucher is read back inside the transaction and the Save refused
//     whole when it pays another fee than its row's (the list no longer
//     shows what is pending);
//   - the books are asked of the receipts whose fees the vouchers pay
//     before the commit: a breach (a fee vouchered twice, say) stores
//     nothing;
//   - the counter runs to RF99999999 and a Save that would pass it is
//     refused before any voucher is written.

#include "platform/db/Connection.h"
#include "services/Posting.h"
#include "services/PostingContext.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace doctors {

// A pending fee tagged for a voucher, as the pending list read it from the
// server: the day of the fee, the patient and the doctor's item, which the
// server's call names it by; the fee line the list named (empty when it
// named none), which the voucher must pay; and how the clerk reads the fee
// ("fee of 300.00 of NAME (ID) for DOCTOR on DAY"), for a refusal.
struct TaggedFee
{
    QString trnDate, patientID, itemID;
    QString feeLine = {};
    QString named = {};
};

constexpr qint64 HighestVoucherCounter = 99999999;

// "RF" and the counter in eight digits.
QString RefundNumber(qint64 counter);
// "RF" followed by exactly eight digits.
bool IsVoucherNumber(const QString& text);
// The message that refuses a voucher number of another form.
QString VoucherNumberForm();

// The statement that reads the last number used.
QString NextVoucherSQL();
// The statement that locks the counter's row for the transaction.
QString LockNextVoucherSQL();
// Billing..spCash_UpdatNextVoucher with the number.
QString UpdateNextVoucherSQL(const QString& number);
// Billing..spCash_UpdateVoucherNo recording the fee under `number`.
QString UpdateVoucherNoSQL(const TaggedFee& fee, const QString& number, const QString& processDate);

// The last number used as the numbering reads it: the right-most eight
// characters of the stored number, or "1" when the table has no row.
QString GetNextVoucherNo(db::Connection& connection);
// That text as a counter: the number its leading digits make, 0 without.
qint64 VoucherCounter(const QString& lastUsed);

// The next `count` numbers after `lastUsed`, in order.  A number beyond
// RF99999999 throws std::overflow_error.
QStringList RefundNumbers(const QString& lastUsed, int count);

struct ProcessResult
{
    bool processed = false;
    // The commit reported an error and the server could not be asked
    // whether it was stored: it may be.
    bool inDoubt = false;
    // Refused for what the server holds by now (a fee another terminal
    // vouchered or gave back since the list was read): the list no longer
    // shows what is pending.
    bool stale = false;
    QString last;         // the last number stored
    QStringList numbers;  // each fee's number, in the fees' order, once stored
    QString error;        // why nothing was stored
    db::Failure failure = db::Failure::Other;  // its kind
};

// Numbers and records the tagged fees, in their order, with the process
// date ("MM/dd/yyyy") and stores the last number, in one transaction on a
// connection of its own opened like the context's.  Throws nothing.
ProcessResult ProcessRefunds(const std::vector<TaggedFee>& fees, const QString& processDate,
                             const services::PostingContext& context);

// The highest voucher number already used ("RF" and eight digits), recalled
// vouchers included: their numbers are not issued again.
QString HighestVoucherSQL();

// The last-number dialog's store: only a full number is stored (Refused
// otherwise), and none lower than the highest voucher number already used
// (BelowUsed, that number in `highest`).
enum class StoreOutcome { Stored, Unchanged, Refused, BelowUsed };
StoreOutcome StoreLastVoucherNumber(db::Connection& connection, const QString& typed, const QString& loaded,
                                    QString* highest = nullptr);

} // namespace doctors
