// The values a temporary receipt posts by, and its screen's posters.
#include "TemporaryReceiptSave.h"

namespace payment::temporary {

const PostingRules& TemporaryPostingRules()
{
    static const PostingRules rules = [] {
        PostingRules r = SeriesPostingRules();
        r.withholdingOnRecords = false;
        r.walkInDiscountMark = "Y";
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
