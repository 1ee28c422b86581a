#pragma once
// What an over-deposit refund stores: a receipt header whose amount is the
// doctors' fees paid out of the deposit less the hospital's refund, a "DO"
// line carrying the refund negated (none for a refund of 0), and a "PO"
// line for each doctor's fee with an amount.  Only builds the text; the
// refund window posts it in one transaction.  The window hands it typed:
// the amounts the cashier typed as currency, each doctor as the doctor
// look-up gave him.

#include "platform/db/Currency.h"
#include "services/PostingContext.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace corrections {

struct OverDepositRefund
{
    struct Fee
    {
        QString doctor;        // the doctor's code
        db::Currency amount;   // 0: no line
        QString tax;           // the withholding tax as the window shows it
    };
    QString receiptNumber;
    QString idNum;
    QString patientName;
    QString paymentLetter;   // "I" or "O"
    db::Currency refund;     // the hospital's refund, as typed (positive)
    std::vector<Fee> fees;   // the window's rows in order

    // The sum of the fees.
    db::Currency FeeTotal() const;
    // "I" when the ID number reads as a number, else "O".
    QString PatientType() const;
};

// The header, the "DO" line and the "PO" lines, in that order, booked on
// the context's day, shift and user.
QStringList OverDepositRefundSQL(const OverDepositRefund& refund, const services::PostingContext& context);

// Whether this refund's header is stored under its number (asked after a
// commit error): the header as written, not merely a row under the number,
// which another terminal may have taken meanwhile.
bool OverDepositRefundStored(db::Connection& connection, const OverDepositRefund& refund,
                             const services::PostingContext& context);

} // namespace corrections
