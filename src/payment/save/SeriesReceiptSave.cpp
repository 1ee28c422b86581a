/*
 * Sets the posting rules, payment letter and in/out flag of series receipts; rules that
 * SeriesPostingRules does not set keep their PostingRules defaults.
 */
#include "SeriesReceiptSave.h"

#include "platform/text/Convert.h"

namespace payment {

PostingRules SeriesPostingRules()
{
    PostingRules r;
    r.otCodeIsDeposit = false;
    r.cashItemMode = false;
    r.pharmacyIsWalkIn = false;
    r.payorBackQuoted = true;
    r.stockCardAtNet = false;
    r.assessmentHospitalNumber = false;
    r.masterFromRevenue = {"IN"};
    r.walkInSales = false;
    r.depositType = false;
    return r;
}

QString SeriesReceiptSave::MasterPaymentLetter() const
{
    return isCompanyPayment() ? "V" : paymentCode().left(1);
}

QString SeriesReceiptSave::MasterInOut(bool closingSplit) const
{
    // A numeric ID gives "I"; when neither condition holds, the base class decides.
    if (closingSplit || Kind().inOutFromIdAlways) return text::IsNumeric(m_entry.idNum) ? "I" : "O";
    return ReceiptSave::MasterInOut(closingSplit);
}

} // namespace payment
