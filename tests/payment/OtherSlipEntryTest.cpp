// The bill, company and fee entries of the slip box: which steps run, in
// which order, with which codes, and the result, for each kind of entry.
#include "payment/OtherSlipEntry.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace payment;

namespace {

// Runs the slip box's entry logic without a screen: each step it may call is replaced by a
// function that notes its name and argument and gives the answer scripted in the case. A case
// therefore holds the inputs, the answers, and the expected result and steps. The slip text is the
// one state the steps share, since a search can rewrite it and a declined company clears it. The
// second test calls the functions that classify codes and admissions directly.
struct Case
{
    const char* name;
    const char* paymentCode;
    const char* companyClass;
    const char* typed;
    const char* foundAs;  // the slip box after a found admission; "" keeps the text
    // Yes leads to a search for kind I, No to one for kind O; it matters only for entries that
    // ask.
    bool inpatientAnswer;
    bool admissionFound;
    bool companyConfirmed;
    // Taken accepts the entry and leaves the focus alone, NoneTaken goes back to the slip box yet
    // still accepts, and Failed goes back and refuses.
    FeeOutcome fee;
    bool result;
    QStringList steps;
};

// Returns the steps in the order they ran and hands the entry's own result back through the
// reference. The functions capture locals by reference, which holds because EnterOtherSlip is
// called before this returns.
QStringList run(const Case& c, bool& result)
{
    QStringList steps;
    QString slip = c.typed;
    OtherSlipSteps s;
    // Given as a function, not a value, so that a later read sees what a search put in the box.
    s.slipText = [&] { return slip; };
    s.askInpatient = [&] { steps << "ask"; return c.inpatientAnswer; };
    s.searchAdmission = [&](const QString& kind) {
        steps << "search " + kind;
        // Only a found admission rewrites the box: 12B becomes O260012, and the confirm and bill
        // steps then carry O260012.
        if (c.admissionFound && *c.foundAs) slip = c.foundAs;
        return c.admissionFound;
    };
    s.confirmCompany = [&](const QString& admission) { steps << "confirm " + admission; return c.companyConfirmed; };
    s.clearSlipAndParticulars = [&] { steps << "clear"; slip.clear(); };
    s.showHospitalBill = [&](const QString& admission) { steps << "bill " + admission; };
    s.prepareBillLine = [&](const QString& code) { steps << "bill line " + code; };
    s.takeFee = [&] { steps << "fee"; return c.fee; };
    s.backToSlipBox = [&] { steps << "back"; };
    result = EnterOtherSlip(c.paymentCode, c.companyClass, s);
    return steps;
}

} // namespace

TEST(OtherSlipEntry, EachEntryRunsItsStepsInOrder)
{
    // An answer counts only if its step runs, so the values for steps a row never reaches have no
    // effect. 12B starts with a digit but is not a number, so it is searched as O without a
    // question; SANTOS gives no kind and has to ask. An admission that is not found keeps the
    // typed 260009 through confirm and bill, and only the result is false.
    const Case cases[] = {
        {"in-patient bill", "IN - INPATIENT", "", "HB", "", false, false, false, FeeOutcome::NoneTaken, true, {"bill line PY"}},
        {"bill number under IN is refused yet prepared", "IN - INPATIENT", "", "HB123", "", false, false, false, FeeOutcome::NoneTaken, false, {"bill line PY"}},
        {"other text under OP", "OP - OUTPATIENT", "", "X100", "", false, false, false, FeeOutcome::NoneTaken, false, {}},
        {"fees accepted", "OP - OUTPATIENT", "", "MD", "", false, false, false, FeeOutcome::Taken, true, {"fee"}},
        {"fees cancelled", "IN - INPATIENT", "", "MD", "", false, false, false, FeeOutcome::NoneTaken, true,
         {"fee", "back"}},
        {"no fees: message, back to the box, still accepted", "IN - INPATIENT", "", "MD", "", false, false, false, FeeOutcome::NoneTaken, true, {"fee", "back"}},
        {"fee look-up failed", "IN - INPATIENT", "", "MD", "", false, false, false, FeeOutcome::Failed, false,
         {"fee", "back"}},
        {"lump sum bill of a class-Q company", "LUMP SUM (COMPANY)", "Q", "HB", "", false, false, false, FeeOutcome::NoneTaken,
         true, {"bill line PB"}},
        {"lump sum bill of another company", "LUMP SUM (COMPANY)", "A", "HB", "", false, false, false, FeeOutcome::NoneTaken, true,
         {"bill line CP"}},
        {"company: numeric admission", "CO - COMPANY", "", "260001", "260001", false, true, true, FeeOutcome::NoneTaken, true,
         {"search I", "confirm 260001", "bill 260001"}},
        {"company: out-patient admission, no question", "CO - COMPANY", "", "12B", "O260012", false, true, true, FeeOutcome::NoneTaken, true, {"search O", "confirm O260012", "bill O260012"}},
        {"company: a name asks, Yes", "CO - COMPANY", "", "SANTOS", "260003", true, true, true, FeeOutcome::NoneTaken, true,
         {"ask", "search I", "confirm 260003", "bill 260003"}},
        {"company: a name asks, No", "CO - COMPANY", "", "SANTOS", "O260004", false, true, true, FeeOutcome::NoneTaken, true,
         {"ask", "search O", "confirm O260004", "bill O260004"}},
        {"company: admission not found goes on", "CO - COMPANY", "", "260009", "", false, false, true, FeeOutcome::NoneTaken,
         false, {"search I", "confirm 260009", "bill 260009"}},
        {"company: account differs, declined", "CO - COMPANY", "", "260001", "260001", false, true, false, FeeOutcome::NoneTaken,
         false, {"search I", "confirm 260001", "clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool result = false;
        // Compares the whole list, so a step that is extra, missing or out of order fails the
        // case. It must come before the check of result, which this call fills.
        EXPECT_EQ(run(c, result), c.steps);
        EXPECT_EQ(result, c.result);
    }
}

TEST(OtherSlipEntry, AdmissionKindAndBillCode)
{
    for (const char* code : {"IN - INPATIENT", "OPD-BILL", "CO - COMPANY", "LUMP SUM (COMPANY)"})
        EXPECT_TRUE(IsOtherSlipCode(code)) << code;
    // CI - CASH TRANS/INPATIENT is turned down although it contains INPATIENT, so that word alone
    // does not make a code one of these.
    for (const char* code : {"CA - OUTPATIENT", "CI - CASH TRANS/INPATIENT", "DEPOSIT", "PARTIAL PAYMENT"})
        EXPECT_FALSE(IsOtherSlipCode(code)) << code;
    // Digits alone give I, a digit followed by a letter gives O, and a leading letter or no text
    // gives no kind.
    EXPECT_EQ(AdmissionKind("260001"), "I");
    EXPECT_EQ(AdmissionKind("1B"), "O");
    EXPECT_EQ(AdmissionKind("B1"), "");
    EXPECT_EQ(AdmissionKind(""), "");
    // The company class counts only under a company code: class Q still gives PY for an
    // out-patient, but decides between PB and CP for a company.
    EXPECT_EQ(BillTransCode("CA - OUTPATIENT", "Q"), "PY");
    EXPECT_EQ(BillTransCode("CO - COMPANY", "Q"), "PB");
    EXPECT_EQ(BillTransCode("CO - COMPANY", ""), "CP");
}
