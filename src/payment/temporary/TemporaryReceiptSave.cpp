/*
 * Supplies the two pieces of a temporary receipt that need computing: the receipt line's
 * description and the printout. The printout starts from ViewerPrintout and then has its payor,
 * amounts and particulars adjusted.
 */
#include "TemporaryReceiptSave.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"
#include "services/Module1.h"

namespace payment::temporary {

QString TemporaryReceiptSave::ReceiptLineParticulars() const
{
    return text::BackQuote(m_rowParticulars);
}

// Row 0 is not read. A row counts only with a nonzero amount and the code "FP", and its net is
// taken as zero when it holds no money value.
db::Currency TemporaryReceiptSave::feeNet() const
{
    db::Currency net;
    const TextGrid& slips = Slips();
    for (int r = 1; r < slips.Rows(); ++r)
        if (ValueAt(slips, r, SlipCol::Amount).Number() != 0 && slips.TextMatrix(r, SlipCol::Code) == "FP")
            net += ValueAt(slips, r, SlipCol::Net).MoneyOrZero();
    return net;
}

ReceiptPrintout TemporaryReceiptSave::Printout(db::Currency netTotal) const
{
    const QString letter = paymentCode().left(1);
    const bool ofAdmission = letter == "D" || letter == "O" || letter == "I";
    ReceiptPrintout p = ViewerPrintout(netTotal);
    // The account name must replace the payor before the admission number is appended, or the
    // number would be lost.
    if (!m_entry.accountName.isEmpty()) p.payor = m_entry.accountName;
    if (ofAdmission) p.payor += "    Adm. #: " + m_entry.idNum;
    // The doctors' fees come off every mode that was filled in.
    const db::Currency fees = feeNet();
    auto lessFees = [&fees](const TypedAmount& box) {
        // An unused mode stays 0 instead of going negative: with fees of 200, cash of 1000 prints
        // as 800 and a zero check as 0.
        const db::Currency amount = box.Stored();
        return (amount == db::Currency() ? amount : amount - fees).toDouble();
    };
    p.cashAmount = lessFees(m_entry.cashAmount);
    p.checkAmount = lessFees(m_entry.checkAmount);
    p.cardAmount = lessFees(m_entry.cardAmount);
    if (ofAdmission) p.paymentOf += " of " + m_payor;
    return p;
}

} // namespace payment::temporary
