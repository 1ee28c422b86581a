// A cashier naming the payor of a manual receipt on the demo hospital: the
// lump sum's company, the deposit and partial-payment patients of the long
// list and the payor's other details.  The account box and F1 in the payor
// box, which the temporary receipt screen shares, are in PayorBoxTest.
#include "ManualSlipFixture.h"

#include "support/Recorder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace manualtest;

namespace {

class ManualPayor : public ManualSlipFixture
{
protected:
    ManualPayor()
        : ManualSlipFixture({"INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) "
                             "VALUES ('C009', 'QUEZON CARE FOUNDATION', 'Q', 'A-1009')"})
    {
    }
};

} // namespace

TEST_F(ManualPayor, TheLumpSumCompanyCodeNamesThePayorTheSlipAndTheTransactionCode)
{
    ASSERT_NO_FATAL_FAILURE(openScreen());
    chooseCode("LUMP SUM (COMPANY)");
    const struct
    {
        const char* typed;
        bool accepted;
        const char* payor;
        const char* slip;
        const char* transCode;
        const char* companyClass;
    } cases[] = {
        {"C009", true, "QUEZON CARE FOUNDATION", "C009", "PB", "Q"},
        {"C001", true, "HARBOR HEALTH PLAN", "C001", "CP", "H"},
        // Not found: the focus stays, without a message, and nothing of the
        // company before stays.
        {"ZZZ", false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t shown = shownCount();
        EXPECT_EQ(typeAndLeave("txtIDNum", c.typed), c.accepted);
        EXPECT_EQ(shownSince(shown), QStringList());
        EXPECT_EQ(box("txtPatientName")->text(), c.payor);
        EXPECT_EQ(box("txtChargeSlip")->text(), c.slip);
        EXPECT_EQ(slip(1, SlipCol::Reference), c.slip);
        EXPECT_EQ(box("txtTransCode")->text(), c.transCode);
        EXPECT_EQ(screen->Payor().CompanyClass(), c.companyClass);
    }
    EXPECT_TRUE(focusIn("txtIDNum"));

    // The lump sum's account code, set by the program, is its line's
    // reference, with the transaction code of the company's class.
    screen->Payor().SetCompanyClass("Q");
    box("txtAccountCode")->setText("A-1009");
    EXPECT_EQ(slip(1, SlipCol::AccountCode), "A-1009");
    EXPECT_EQ(box("txtChargeSlip")->text(), "A-1009");
    EXPECT_EQ(slip(1, SlipCol::Reference), "A-1009");
    EXPECT_EQ(box("txtTransCode")->text(), "PB");
}

TEST_F(ManualPayor, DepositsAndPartialPaymentsFindTheirPatientAndLockTheLine)
{
    ASSERT_NO_FATAL_FAILURE(openScreen(false));
    const struct
    {
        const char* code;
        ui::Answer inpatient;
        const char* typed;
        const char* payor;
        const char* transCode;
        const char* particulars;
    } cases[] = {
        // A billed account is taken all the same: this screen does not refuse it.
        {"DEPOSIT", ui::Answer::Yes, "260002", "GARCIA, ELENA", "DE", "DEPOSIT"},
        {"PARTIAL PAYMENT", ui::Answer::No, "O260001", "NAVARRO, PEDRO", "PP", "PARTIAL PAYMENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        chooseCode(c.code);
        boxes.answerNext(c.inpatient);
        const size_t before = shownCount();
        testsupport::Recorder rec;
        EXPECT_TRUE(typeAndLeave("txtIDNum", c.typed));
        EXPECT_EQ(shownSince(before), QStringList({"In Patient Deposit?"}));
        EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
        EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
        EXPECT_EQ(box("txtPatientName")->text(), c.payor);
        EXPECT_EQ(box("txtTransCode")->text(), c.transCode);
        EXPECT_EQ(particulars(), c.particulars);
        EXPECT_EQ(box("txtAccountCode")->text(), "3");
        EXPECT_EQ(slip(1, SlipCol::AccountCode), "3");
        EXPECT_EQ(box("txtChargeSlip")->text(), "");
        for (const char* name : {"txtPatientName", "txtChargeSlip", "txtAccountCode", "txtTransCode"})
            EXPECT_FALSE(box(name)->isEnabled()) << name;
        EXPECT_FALSE(field("fraDiscounts")->isEnabled());
        EXPECT_FALSE(field("cmdNext")->isEnabled());
        EXPECT_TRUE(box("txtTotalAmount")->isEnabled());
        EXPECT_FALSE(box("txtTotalAmount")->isReadOnly());
        EXPECT_FALSE(rec.matching(QRegularExpression("spCash_ComputeHospitalBill")).isEmpty());
        EXPECT_TRUE(rec.matching(QRegularExpression("Select DcrDate, BillingDate")).isEmpty());
    }

    // A patient nobody finds keeps the focus and shows no bill, nor the
    // one shown before, which was the payor's no longer named.
    chooseCode("INPATIENT-BILL");
    box("txtTotalHospbill")->setText("1,000.00");
    testsupport::Recorder rec;
    EXPECT_FALSE(typeAndLeave("txtIDNum", "999999"));
    EXPECT_TRUE(rec.matching(QRegularExpression("spCash_ComputeHospitalBill")).isEmpty());
    EXPECT_EQ(box("txtTotalHospbill")->text(), "");
}

TEST_F(ManualPayor, OtherDetailsComeWithThePayorAndNoneOfThePreviousOnesStay)
{
    ASSERT_NO_FATAL_FAILURE(openScreen(false));
    chooseCode("INPATIENT-BILL");
    {
        testsupport::Recorder rec;
        ASSERT_TRUE(typeAndLeave("txtIDNum", "260002"));
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_GetOtherInfo")),
                  QStringList({"Billing..spCash_GetOtherInfo '260002'"}));
    }
    EXPECT_EQ(box("txtPatientName")->text(), "GARCIA, ELENA");
    EXPECT_EQ(screen->Details().RoomID(), "305-B");
    EXPECT_EQ(screen->Details().HospNum(), "H000102");
    EXPECT_EQ(screen->Details().Company(), "HARBOR HEALTH PLAN");
    EXPECT_EQ(box("txtAccountName")->text(), "HARBOR HEALTH PLAN");
    EXPECT_EQ(box("txtAccountNum")->text(), "C001");

    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_GetOtherInfo"),
                   {"RoomID", "Hospnum", "Address", "Company", "DcrDate", "CreditLimit", "AccountNum"}, {});
        ASSERT_TRUE(typeAndLeave("txtIDNum", "260001"));
    }
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    const payment::PayorDetails& details = screen->Details();
    for (const QString* value : {&details.RoomID(), &details.HospNum(), &details.Address(), &details.Company(),
                                 &details.DcrDate()})
        EXPECT_EQ(*value, "");
    EXPECT_EQ(box("txtAccountName")->text(), "");
    EXPECT_EQ(box("txtAccountNum")->text(), "");
    EXPECT_EQ(box("txtCreditLimit")->text(), "OPEN");

    // Reset empties them too.
    ASSERT_TRUE(typeAndLeave("txtIDNum", "260002"));
    boxes.answerNext(ui::Answer::Yes);
    field<QPushButton>("cmdReset")->click();
    settle();
    EXPECT_EQ(screen->Details().RoomID(), "");
    EXPECT_EQ(screen->Details().Company(), "");
}
