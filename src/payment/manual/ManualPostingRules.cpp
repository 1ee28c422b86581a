#include "ManualPostingRules.h"

namespace payment::manual {

namespace {

PostingRules manualRules()
{
    PostingRules rules;
    rules.otCodeIsDeposit = false;
    rules.cashItemMode = false;
    rules.pharmacyIsWalkIn = false;
    rules.payorBackQuoted = true;
    rules.typedLineNet = false;
    rules.typedDiscountItem = false;
    rules.stockCardAtNet = false;
    rules.assessmentHospitalNumber = false;
    rules.clientItemDiscount = false;
    rules.masterFromRevenue = {"IN"};
    rules.walkInSales = false;
    rules.depositType = false;
    rules.billDiscountNamesRoom = true;
    rules.feeWithholdingCode = "WT";
    rules.otherWithholdingCode = "66";
    rules.packagePrintsLastItemQuantity = true;
    return rules;
}

} // namespace

const PostingRules& ManualPostingRules()
{
    static const PostingRules rules = manualRules();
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
