// A cashier entering the lines of a temporary receipt on the demo hospital:
// the hospital bill and doctors' fees of the bill and lump-sum codes.  What
// the manual OR screen does alike is in ItemRemovalTest (removing a slip's
// items), CreditLineTest (a credit line negated) and TypedLineTest (typed
// lines by transaction and item code).
#include "TemporarySlipFixture.h"

#include "support/Recorder.h"

#include <QRegularExpression>

using namespace temporarytest;

namespace {

using TemporaryLines = TemporarySlipFixture;

} // namespace

TEST_F(TemporaryLines, TheSlipBoxOfTheBillAndLumpSumCodes)
{
    const struct
    {
        Code code;
        const char* company;  // the lump sum's company
        const char* typed;
        bool accepted;
        const char* transCode;  // "" when no bill line is made
    } cases[] = {
        {LumpSum, "C003", "HB0001", true, "PB"},
        {LumpSum, "C002", "HB", true, "CP"},
        // Anything else under a lump sum changes nothing and stands.
        {LumpSum, "C002", "XY", true, ""},
        {Outpatient, nullptr, "HB", true, "PY"},
        // Begins with "HB": the line is made, yet the text is refused.
        {Outpatient, nullptr, "HB12", false, "PY"},
        {Outpatient, nullptr, "XY", false, ""},
        {Inpatient, nullptr, "HB", true, "PY"},
        {Inpatient, nullptr, "CS000301", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(int(c.code)));
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
        code(c.code);
        if (c.company) {
            ASSERT_TRUE(typeAndLeave("txtIDNum", c.company));
        }
        testsupport::Recorder rec;
        EXPECT_EQ(typeAndLeave("txtChargeSlip", c.typed), c.accepted);
        EXPECT_TRUE(rec.matching(QRegularExpression("Status")).isEmpty());
        if (*c.transCode) {
            EXPECT_EQ(slip(1, SlipCol::Code), c.transCode);
            EXPECT_EQ(slip(1, SlipCol::Reference), c.typed);
            EXPECT_EQ(slip(1, SlipCol::AccountCode), "2");
            EXPECT_EQ(particulars(), "HOSPITAL BILL ");
            EXPECT_FALSE(box("txtTransCode")->isEnabled());
            EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
        } else {
            EXPECT_NE(particulars(), "HOSPITAL BILL ");
        }
    }
}

TEST_F(TemporaryLines, ADoctorsFeeOfThePatientWithTheTaxQuestion)
{
    for (ui::Answer withheld : {ui::Answer::Yes, ui::Answer::No}) {
        const bool yes = withheld == ui::Answer::Yes;
        SCOPED_TRACE(yes);
        code(yes ? Inpatient : Outpatient);
        box("txtIDNum")->setText("260002");
        ModalDriver driver;
        driver.on("frmAssess", pick("UB1002"));
        boxes.answerNext(withheld);
        testsupport::Recorder rec;
        EXPECT_TRUE(typeAndLeave("txtChargeSlip", "MD"));
        backFromList();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(rec.matching(QRegularExpression("^Billing\\.\\.spCash_SearchProfCharges")),
                  QStringList({"Billing..spCash_SearchProfCharges '260002','UB1002','MD','2', ''"}));
        EXPECT_EQ(boxes.last().text, "Tax already withheld??");
        EXPECT_EQ(boxes.last().title, "Verification");
        EXPECT_EQ(slip(1, SlipCol::Reference), "MDUB1002");
        EXPECT_EQ(slip(1, SlipCol::Code), "FP");
        EXPECT_EQ(slip(1, SlipCol::Amount), "5,000.00");
        EXPECT_EQ(slip(1, SlipCol::ItemID), "UB1002");
        EXPECT_EQ(slip(1, SlipCol::FeeWithTax), yes ? "Y" : "N");
        EXPECT_EQ(slip(1, SlipCol::FeeSecondFlag), "N");
        EXPECT_EQ(screen->FeeWithTax, yes);
        EXPECT_FALSE(box("txtTransCode")->isEnabled());
        EXPECT_FALSE(box("txtItemCode")->isEnabled());
        EXPECT_TRUE(focusIn("txtParticulars"));
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
    }

    // A lump sum's company has no fees of its own: back to the slip box.
    code(LumpSum);
    ASSERT_TRUE(typeAndLeave("txtIDNum", "C003"));
    typeAndLeave("txtChargeSlip", "MD");
    EXPECT_EQ(boxes.last().text, "No professional fees found.");
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(focusIn("txtChargeSlip"));
}
