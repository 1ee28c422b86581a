#include "TemporaryPostingRules.h"

namespace payment::temporary {

namespace {

PostingRules temporaryRules()
{
    PostingRules rules;
    rules.otCodeIsDeposit = false;
    rules.cashItemMode = false;
    rules.pharmacyIsWalkIn = false;
    rules.payorBackQuoted = true;
    rules.withholdingOnRecords = false;
    rules.stockCardAtNet = false;
    rules.assessmentHospitalNumber = false;
    rules.masterFromRevenue = {"IN"};
    rules.walkInDiscountMark = "Y";
    rules.walkInSales = false;
    rules.depositType = false;
    rules.billDiscount = false;
    rules.itemizedPrint = false;
    rules.itemsPrintOnce = true;
    rules.partialPaymentPrintsAsDeposit = true;
    return rules;
}

} // namespace

const PostingRules& TemporaryPostingRules()
{
    static const PostingRules rules = temporaryRules();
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
