// The line posters of the manual OR screen's save, by line kind: the cash
// save's posters, which follow the manual rules when the save posts by them.
// A kind not registered here fails the save cleanly (nothing stored, the
// cashier told to save again).
#include "ReceiptSave.h"
#include "AccountPaymentPosters.h"
#include "CashAssessmentPoster.h"
#include "SlipLinePosters.h"
#include "TypedLinePoster.h"

namespace payment {

namespace {

LinePosters registered()
{
    LinePosters posters;
    posters.Register(LineKind::ChargeSlip, SaveChargeSlipLine);
    posters.Register(LineKind::Manual, SaveManualLine);
    posters.Register(LineKind::Assessment, SaveAssessmentLine);
    posters.Register(LineKind::Package, SavePackageLine);
    posters.Register(LineKind::CashAssessment, SaveCashAssessmentLine);
    posters.Register(LineKind::Deposit, SaveDepositLine);
    posters.Register(LineKind::BillPayment, SaveBillPaymentLine);
    posters.Register(LineKind::CompanyPayment, SaveCompanyPaymentLine);
    return posters;
}

} // namespace

LinePosters& ManualLinePosters()
{
    static LinePosters posters = registered();
    return posters;
}

} // namespace payment
