// The values a manual official receipt posts by, and its screen's posters.
#include "ManualReceiptSave.h"

namespace payment::manual {

const PostingRules& ManualPostingRules()
{
    static const PostingRules rules = [] {
        PostingRules r = SeriesPostingRules();
        r.typedLineNet = false;
        r.typedDiscountItem = false;
        r.clientItemDiscount = false;
        r.billDiscountNamesRoom = true;
        r.feeWithholdingCode = "WT";
        r.otherWithholdingCode = "66";
        r.packagePrintsLastItemQuantity = true;
        return r;
    }();
    return rules;
}

} // namespace payment::manual

namespace payment {

LinePosters& ManualLinePosters()
{
    static LinePosters posters = EveryKindPosters();
    return posters;
}

} // namespace payment
