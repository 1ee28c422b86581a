// The line posters of the cash-transaction screen's save, by line kind.  A
// poster is added here when it is built; until then a line of its kind fails
// the save cleanly (nothing stored, the cashier told to save again).
#include "ReceiptSave.h"
#include "SlipLinePosters.h"
#include "AccountPaymentPosters.h"
#include "CashAssessmentPoster.h"
#include "TypedLinePoster.h"

namespace payment {

namespace {

LinePosters registered()
{
    LinePosters posters;
    posters.Register(LineKind::ChargeSlip, SaveChargeSlipLine);
    posters.Register(LineKind::Assessment, SaveAssessmentLine);
    posters.Register(LineKind::Package, SavePackageLine);
    posters.Register(LineKind::CashAssessment, SaveCashAssessmentLine);
    posters.Register(LineKind::Manual, SaveManualLine);
    posters.Register(LineKind::Deposit, SaveDepositLine);
    posters.Register(LineKind::BillPayment, SaveBillPaymentLine);
    posters.Register(LineKind::CompanyPayment, SaveCompanyPaymentLine);
    return posters;
}

} // namespace

LinePosters& CashLinePosters()
{
    static LinePosters posters = registered();
    return posters;
}

} // namespace payment
