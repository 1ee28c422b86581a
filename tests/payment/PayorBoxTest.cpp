// A cashier naming the payor on the manual OR and the temporary receipt
// screens, which share the payor boxes: the account box giving the payor's
// own bill or looking a company up, and F1 in the payor box listing the
// pending assessments.  One suite over both screens; each screen's fixture
// holds how it is opened and what differs of it as data.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"

#include "support/Recorder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

namespace {

// What the account box does with what is typed into it, after an
// in-patient's admission was named.
struct AccountCase
{
    const char* typed;
    bool accepted;
    const char* bill;      // the account the bill is asked with, "" for no bill
    const char* account;   // the account box afterwards
    const char* name;      // the company name shown; nullptr: not asked
};

class ManualPayorBox : public manualtest::ManualSlipFixture
{
protected:
    // The nine-code list.
    void underInpatientBill()
    {
        ASSERT_NO_FATAL_FAILURE(openScreen(false));
        chooseCode("INPATIENT-BILL");
    }
    void underCash()
    {
        ASSERT_NO_FATAL_FAILURE(openScreen());
        chooseCode("CA - CASH TRANS/OPD");
    }
    void underLumpSum()
    {
        ASSERT_NO_FATAL_FAILURE(openScreen());
        chooseCode("LUMP SUM (COMPANY)");
    }
    // Back to the cash code on a screen already open.
    void toCash() { chooseCode("CA - CASH TRANS/OPD"); }

    // The name box is set before each case, to show what the box leaves.
    static constexpr const char* NameBefore = "KEEP";
    static constexpr const char* NameAfter = nullptr;
    static std::vector<AccountCase> AccountCases()
    {
        return {
            // Empty: the payor's own bill (by the hospital number; the demo's
            // begin with a letter, so typed they are taken as a company's name).
            {"", true, "H000102", "", ""},
            // Another number is left as typed, with nothing looked up.
            {"12345", true, "", "12345", "KEEP"},
            {"C002", true, "C002", "C002", "PORT ELLING SHIPYARD"},
            {"NOSUCH", false, "", "NOSUCH", ""},
        };
    }
};

class TemporaryPayorBox : public temporarytest::TemporarySlipFixture
{
protected:
    void underInpatientBill() { code(temporarytest::Inpatient); }
    void underCash() { code(temporarytest::Cash); }
    void underLumpSum() { code(temporarytest::LumpSum); }
    void toCash() { code(temporarytest::Cash); }

    static constexpr const char* NameBefore = nullptr;
    static constexpr const char* NameAfter = "";
    static std::vector<AccountCase> AccountCases()
    {
        return {
            {"", true, "H000102", "", nullptr},
            {"12345", true, "", "12345", nullptr},
            {"C003", true, "C003", "C003", nullptr},
            {"NOSUCH", false, "", "NOSUCH", nullptr},
        };
    }
};

template <class Screen>
class PayorBox : public Screen
{
};

using Screens = ::testing::Types<ManualPayorBox, TemporaryPayorBox>;
TYPED_TEST_SUITE(PayorBox, Screens, paymenttest::ScreenNames<ManualPayorBox>);

TYPED_TEST(PayorBox, TheAccountBoxGivesTheOwnBillOrLooksACompanyUp)
{
    ASSERT_NO_FATAL_FAILURE(this->underInpatientBill());
    ASSERT_TRUE(this->typeAndLeave("txtIDNum", "260002"));
    for (const AccountCase& c : TestFixture::AccountCases()) {
        SCOPED_TRACE(c.typed);
        if (TestFixture::NameBefore) this->box("txtAccountName")->setText(TestFixture::NameBefore);
        testsupport::Recorder rec;
        EXPECT_EQ(this->typeAndLeave("txtAccountNum", c.typed), c.accepted);
        const QStringList bills = rec.matching(QRegularExpression("spCash_ComputeHospitalBill"));
        ASSERT_EQ(bills.size(), *c.bill ? 1 : 0);
        if (*c.bill) {
            EXPECT_TRUE(bills[0].contains(QString("'260002','%1'").arg(c.bill))) << bills[0].toStdString();
        }
        EXPECT_EQ(this->box("txtAccountNum")->text(), c.account);
        if (c.name) {
            EXPECT_EQ(this->box("txtAccountName")->text(), c.name);
        }
    }
    if (TestFixture::NameAfter) {
        EXPECT_EQ(this->box("txtAccountName")->text(), TestFixture::NameAfter);
    }
}

// A number the look-ups do not answer to, typed over a payor found before:
// the focus stays in the box without a message, and nothing the payor found
// before gave the screen stays: a company's name, its code as the lump sum's
// slip and its transaction code; a patient's name, account and details.
TYPED_TEST(PayorBox, ARefusedNumberLeavesNothingOfThePayorFoundBefore)
{
    namespace SlipCol = payment::SlipCol;
    ASSERT_NO_FATAL_FAILURE(this->underLumpSum());
    ASSERT_TRUE(this->typeAndLeave("txtIDNum", "C002"));
    ASSERT_EQ(this->box("txtPatientName")->text(), "PORT ELLING SHIPYARD");
    ASSERT_EQ(this->slip(1, SlipCol::Reference), "C002");
    ASSERT_EQ(this->slip(1, SlipCol::Code), "CP");
    size_t shown = this->shownCount();
    EXPECT_FALSE(this->typeAndLeave("txtIDNum", "ZZZ"));
    EXPECT_TRUE(this->focusIn("txtIDNum"));
    EXPECT_EQ(this->shownSince(shown), QStringList());
    EXPECT_EQ(this->box("txtIDNum")->text(), "ZZZ");
    for (const char* name : {"txtPatientName", "txtChargeSlip", "txtTransCode"})
        EXPECT_EQ(this->box(name)->text(), "") << name;
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "");
    EXPECT_EQ(this->slip(1, SlipCol::Code), "");
    EXPECT_EQ(this->screen->Payor().CompanyClass(), "");

    ASSERT_NO_FATAL_FAILURE(this->underInpatientBill());
    ASSERT_TRUE(this->typeAndLeave("txtIDNum", "260002"));
    ASSERT_EQ(this->box("txtPatientName")->text(), "GARCIA, ELENA");
    ASSERT_EQ(this->box("txtAccountName")->text(), "HARBOR HEALTH PLAN");
    shown = this->shownCount();
    EXPECT_FALSE(this->typeAndLeave("txtIDNum", "ZZZ"));
    EXPECT_TRUE(this->focusIn("txtIDNum"));
    EXPECT_EQ(this->shownSince(shown), QStringList());
    for (const char* name : {"txtPatientName", "txtAccountNum", "txtAccountName"})
        EXPECT_EQ(this->box(name)->text(), "") << name;
    EXPECT_EQ(this->box("txtCreditLimit")->text(), "OPEN");
    const payment::PayorDetails& details = this->screen->Details();
    for (const QString* detail : {&details.RoomID(), &details.HospNum(), &details.Address(), &details.Company(),
                                  &details.DcrDate()})
        EXPECT_EQ(*detail, "");
}

// A company's lump sum, its code chosen over by the cash code: nothing of the
// company stays on the line to be saved under the cash code.
TYPED_TEST(PayorBox, TheCashCodeChosenOverALumpSumKeepsNothingOfTheCompany)
{
    namespace SlipCol = payment::SlipCol;
    ASSERT_NO_FATAL_FAILURE(this->underLumpSum());
    ASSERT_TRUE(this->typeAndLeave("txtIDNum", "C002"));
    ASSERT_TRUE(this->typeAndLeave("txtGrossAmount", "1500"));
    ASSERT_EQ(this->slip(1, SlipCol::Description), "VARIOUS PATIENTS");
    this->toCash();
    EXPECT_EQ(this->box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(this->box("txtIDNum")->text(), "CASH");
    for (const char* name : {"txtChargeSlip", "txtTransCode", "txtGrossAmount", "txtTotalAmount"})
        EXPECT_EQ(this->box(name)->text(), "") << name;
    EXPECT_EQ(this->particulars(), "");
    EXPECT_EQ(this->screen->Slips().Rows(), 2);
    for (int col : {SlipCol::Reference, SlipCol::Code, SlipCol::Description, SlipCol::Amount, SlipCol::Net})
        EXPECT_EQ(this->slip(1, col), "") << col;
    EXPECT_EQ(this->screen->Payor().CompanyClass(), "");
}

// F1 in the payor box empties it, lists every pending assessment, and the
// one chosen is the line's slip with its payor, after the payee question.
TYPED_TEST(PayorBox, F1InThePayorBoxEmptiesItAndListsEveryPendingAssessment)
{
    ASSERT_NO_FATAL_FAILURE(this->underCash());
    QLineEdit* payor = this->box("txtPatientName");
    payor->setFocus();
    this->settle();
    payor->setText("NAVARRO");
    ModalDriver driver;
    driver.on("frmAssess", TestFixture::pick("AS000201"));
    this->boxes.answerNext(ui::Answer::Yes);
    testsupport::Recorder rec;
    QTest::keyClick(payor, Qt::Key_F1);
    this->settle();
    EXPECT_TRUE(driver.done());
    this->backFromList();
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchAssess '2'")),
              QStringList({"billing..spCash_SearchAssess '2',''"}));
    EXPECT_EQ(this->boxes.last().text, "Change Payee Name from [] to [NAVARRO, PEDRO]?");
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "AS000201");
    EXPECT_EQ(this->slip(1, payment::SlipCol::Reference), "AS000201");
    EXPECT_EQ(this->slip(1, payment::SlipCol::Mark), "*");
    EXPECT_EQ(payor->text(), "NAVARRO, PEDRO");
}

} // namespace
