// The values a temporary receipt posts by, and its screen's posters.
#include "TemporaryReceiptSave.h"

namespace payment::temporary {

const PostingRules& TemporaryPostingRules()
{
    static const PostingRules rules = [] {
        PostingRules r;
        r.otCodeIsDeposit = false;
        r.cashItemMode = false;
        r.pharmacyIsWalkIn = false;
        r.payorBackQuoted = true;
        r.withholdingOnRecords = false;
        r.stockCardAtNet = false;
        r.assessmentHospitalNumber = false;
        r.masterFromRevenue = {"IN"};
        r.walkInDiscountMark = "Y";
        r.walkInSales = false;
        r.depositType = false;
        r.billDiscount = false;
        r.itemizedPrint = false;
        r.itemsPrintOnce = true;
        r.partialPaymentPrintsAsDeposit = true;
        return r;
    }();
    return rules;
}

} // namespace payment::temporary

namespace payment {

LinePosters& TemporaryLinePosters()
{
    static LinePosters posters = EveryKindPosters();
    return posters;
}

} // namespace payment
