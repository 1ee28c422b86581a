/*
 * Turns a typed over-deposit refund into the ordered texts that store it, and later tells whether
 * its header was stored. The header statement and the check afterwards both take their amount from
 * headerAmount, so what is asked for is what was written. The header goes first in the list and
 * the lines follow, and together the lines add up to the header's amount.
 */
#include "OverDepositRefund.h"

#include "platform/db/Currency.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "services/LinePostings.h"
#include "services/ReceiptSaveCalls.h"
#include "services/WrittenReceipt.h"

namespace corrections {

// Starts from a default Currency, which this code uses as zero, so a refund without fee rows
// totals 0.
db::Currency OverDepositRefund::FeeTotal() const
{
    db::Currency total;
    for (const Fee& fee : fees) total += fee.amount;
    return total;
}

// Derived from the ID number alone; paymentLetter, though it also holds "I" or "O", is a separate
// value and goes into other fields.
QString OverDepositRefund::PatientType() const
{
    return text::IsNumeric(idNum) ? "I" : "O";
}

namespace {

// The header's amount (and cash amount): the fees less the hospital's refund.
db::Currency headerAmount(const OverDepositRefund& refund)
{
    // Fees of 500 and 300 with a refund of 200 give 600, the same as the lines -200, 500 and 300
    // added up. A refund above the fees gives a negative amount.
    return refund.FeeTotal() - refund.refund;
}

} // namespace

bool OverDepositRefundStored(db::Connection& connection, const OverDepositRefund& refund,
                             const services::PostingContext& context)
{
    services::WrittenReceipt written;
    written.amount = written.cash = headerAmount(refund);
    written.user = context.user;
    written.idNum = refund.idNum;
    written.payor = refund.patientName;
    // Only header values are filled in above; this flag marks the lines as not given.
    written.linesKnown = false;
    return written.IsStored(connection, refund.receiptNumber);
}

QStringList OverDepositRefundSQL(const OverDepositRefund& refund, const services::PostingContext& context)
{
    const QString& user = context.user;
    const db::Currency negated = -refund.refund;
    const db::Currency amount = headerAmount(refund);
    const QString patientType = refund.PatientType();
    const QString forText = "OVER DEPOSIT REFUND";

    QStringList statements;
    statements << services::BuildSaveORMasterSQL({
        .receiptNumber = refund.receiptNumber,
        .collectionDate = text::Format(context.collectionDate, "mm/dd/yyyy"),
        .total = amount,
        .cashAmount = amount,
        .cashierCode = user,
        .payorIDNum = refund.idNum,
        .payorName = refund.patientName,
        .patientType = patientType,
        .printType = refund.paymentLetter,
        .paymentFor = forText,
        .particulars = forText,
        .transactionCode = "DO",
        .editionFlag = context.uvakEdition,
        .shift = context.shift,
        .principalOR = context.principalOR,
        .batch = context.batch,
        .user = user,
    });

    // One record serves every line: the shared values are set once, and each line below overwrites
    // only what differs.
    services::StoredProcs::PaymentDiscountValues line;
    line.payor = refund.patientName;
    line.user = user;
    line.collectionDate = text::Format(context.collectionDate, "MM/dd/yyyy");
    line.payorIDNum = refund.idNum;
    line.patientType = patientType;
    line.receiptNumber = refund.receiptNumber;
    line.quantity = 1;
    line.paymentLetter = refund.paymentLetter;
    line.patientIDNum = refund.idNum;
    line.firstMark = "N";
    line.secondMark = "N";
    // Built before the fee loop because the record is shared: itemID is still unset here, while
    // after the loop it would carry the last doctor's code.
    if (negated != db::Currency()) {
        line.amount = negated;
        line.lineKind = "C";
        line.transactionCode = "DO";
        line.lineAttribute = "0";
        statements << services::StoredProcs::BuildSavePaymentDiscountSQL(line);
    }
    for (const OverDepositRefund::Fee& fee : refund.fees) {
        // Leaving out a zero fee keeps the lines equal to the header, since it adds nothing to
        // FeeTotal either.
        if (fee.amount == db::Currency()) continue;
        line.amount = fee.amount;
        line.lineKind = "P";
        line.transactionCode = "PO";
        line.itemID = fee.doctor;
        line.lineAttribute = fee.tax;
        statements << services::StoredProcs::BuildSavePaymentDiscountSQL(line);
    }
    return statements;
}

} // namespace corrections
