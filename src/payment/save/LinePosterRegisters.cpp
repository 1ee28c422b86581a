// The line posters of the engine, by line kind, and the cash-transaction
// screen's register of them.  Every screen posts every kind with the same
// posters (which follow the rules the save posts by); each screen has a
// register of its own so that tests may stand a poster in for one screen
// without touching another.  A kind not registered fails the save cleanly
// (nothing stored, the cashier told to save again).
#include "ReceiptSave.h"
#include "SlipLinePosters.h"
#include "AccountPaymentPosters.h"
#include "CashAssessmentPoster.h"
#include "TypedLinePoster.h"

namespace payment {

LinePosters EveryKindPosters()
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

LinePosters& CashLinePosters()
{
    static LinePosters posters = EveryKindPosters();
    return posters;
}

} // namespace payment
