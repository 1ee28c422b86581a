// A cashier naming the payor on the cash-transaction screen of the demo
// hospital: the lump sum's company code, the patient look-ups of the bill and
// deposit codes, and F1 for the pending assessments in the payor box and in
// the slip box.
#include "CashScreenFixture.h"

#include "support/Recorder.h"

#include "../../suite/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace payment;
using namespace payment::cash;

namespace {

class PayorEntry : public cashtest::CashScreenFixture
{
protected:
    PayorEntry()
        : CashScreenFixture({"INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) "
                             "VALUES ('C009', 'QUEZON CARE FOUNDATION', 'Q', 'A-1009')"})
    {
    }

    void beforeLoad(session::WorkingValues& w) override { useLookups(w); }

    // Chooses a payment code by its text as the cashier does, Enter and the
    // type question cancelled; a code the screen does not list (the bill and
    // deposit codes of the other entry screens) is added first.
    void chooseCode(const QString& code)
    {
        auto* combo = screen->findChild<QComboBox*>("cboPaymentCode");
        if (combo->findText(code) < 0) combo->addItem(code);
        combo->setFocus();
        combo->setCurrentIndex(combo->findText(code));
        boxes.answerNext(ui::Answer::Cancel);
        QTest::keyClick(combo, Qt::Key_Return);
        settle();
    }
};

} // namespace

TEST_F(PayorEntry, TheLumpSumCompanyCodeNamesThePayorAndItsTransactionCode)
{
    chooseCode("LUMP SUM (COMPANY)");
    const struct
    {
        const char* typed;
        bool accepted;
        const char* payor;
        const char* slip;
        const char* transCode;
        const char* companyClass;
        bool lookedUp;
    } cases[] = {
        // A personal account: no look-up at all.
        {"P1000", true, "PERSONAL", "P1000", "CP", "", false},
        {"C009", true, "QUEZON CARE FOUNDATION", "C009", "PB", "Q", true},
        {"C001", true, "HARBOR HEALTH PLAN", "C001", "CP", "H", true},
        // Not found: the focus stays, without a message, and nothing of the
        // company before stays (nor of the personal account).
        {"ZZZ", false, "", "", "", "", true},
        {"P1000", true, "PERSONAL", "P1000", "CP", "", false},
        {"ZZZ", false, "", "", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testsupport::Recorder rec;
        const size_t shown = boxes.shown().size();
        EXPECT_EQ(typeAndLeave("txtIDNum", c.typed), c.accepted);
        EXPECT_EQ(box("txtIDNum")->text(), c.accepted ? c.slip : c.typed);
        EXPECT_EQ(box("txtPatientName")->text(), c.payor);
        EXPECT_EQ(box("txtChargeSlip")->text(), c.slip);
        EXPECT_EQ(slip(1, SlipCol::Reference), c.slip);
        EXPECT_EQ(box("txtTransCode")->text(), c.transCode);
        EXPECT_EQ(slip(1, SlipCol::Code), c.transCode);
        EXPECT_EQ(screen->Payor().CompanyClass(), c.companyClass);
        EXPECT_EQ(rec.matching(QRegularExpression("tbCoCompany")).isEmpty(), !c.lookedUp);
        EXPECT_EQ(boxes.shown().size(), shown);
    }
}

TEST_F(PayorEntry, APayorWithoutOtherInformationKeepsNothingOfThePreviousOne)
{
    chooseCode("IN - INPATIENT");
    {
        testsupport::Recorder rec;
        ASSERT_TRUE(typeAndLeave("txtIDNum", "260002"));
        EXPECT_FALSE(rec.matching(QRegularExpression("spCash_ComputeHospitalBill")).isEmpty());
    }
    EXPECT_EQ(box("txtPatientName")->text(), "GARCIA, ELENA");
    EXPECT_EQ(screen->Details().RoomID(), "305-B");
    EXPECT_EQ(screen->Details().HospNum(), "H000102");
    EXPECT_EQ(box("txtAccountName")->text(), "HARBOR HEALTH PLAN");
    EXPECT_EQ(box("txtAccountNum")->text(), "C001");

    // The next payor's other information has no row.
    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_GetOtherInfo"),
                   {"RoomID", "Hospnum", "Address", "Company", "DcrDate", "CreditLimit", "AccountNum"}, {});
        ASSERT_TRUE(typeAndLeave("txtIDNum", "260001"));
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_GetOtherInfo")),
                  QStringList({"Billing..spCash_GetOtherInfo '260001'"}));
    }
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    const payment::PayorDetails& details = screen->Details();
    for (const QString* value : {&details.RoomID(), &details.HospNum(), &details.Address(), &details.DcrDate()})
        EXPECT_EQ(*value, "");
    EXPECT_EQ(box("txtAccountName")->text(), "");
    EXPECT_EQ(box("txtAccountNum")->text(), "");
    EXPECT_EQ(box("txtCreditLimit")->text(), "OPEN");
}

TEST_F(PayorEntry, AFailedPatientLookUpKeepsTheFocusAndShowsNoBill)
{
    const struct
    {
        const char* code;
        std::optional<ui::Answer> inpatientDeposit;
    } cases[] = {
        {"IN - INPATIENT", {}},
        {"OP - OUTPATIENT", {}},
        {"DE - DEPOSIT", ui::Answer::Yes},
        {"DE - DEPOSIT", ui::Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.inpatientDeposit == ui::Answer::Yes ? " in-patient" : ""));
        chooseCode(c.code);
        box("txtTotalHospbill")->setText("1,000.00");
        box("txtGrossAmount")->setText("1,000.00");
        const size_t before = boxes.shown().size();
        if (c.inpatientDeposit) boxes.answerNext(*c.inpatientDeposit);
        testsupport::Recorder rec;
        EXPECT_FALSE(typeAndLeave("txtIDNum", "999999"));
        EXPECT_TRUE(box("txtIDNum")->hasFocus());
        EXPECT_EQ(boxes.texts().mid(int(before)),
                  c.inpatientDeposit ? QStringList({"In Patient Deposit?"}) : QStringList());
        EXPECT_TRUE(rec.matching(QRegularExpression("spCash_ComputeHospitalBill")).isEmpty());
        // The bill shown was the payor's before, who is no longer named; the
        // line's amount is the cashier's to keep or change.
        EXPECT_EQ(box("txtTotalHospbill")->text(), "");
        EXPECT_EQ(box("txtGrossAmount")->text(), "1,000.00");
    }
}

TEST_F(PayorEntry, F1ListsThePendingAssessmentsAndEntersTheOneChosen)
{
    const struct
    {
        const char* box;
        const char* payor;  // typed before F1
        const char* listed;  // the count asked for
        const char* question;
    } cases[] = {
        // The payor box is emptied first: every pending assessment is listed.
        {"txtPatientName", "NAVARRO", "billing..spCash_SearchAssess '2',''",
         "Change Payee Name from [] to [NAVARRO, PEDRO]?"},
        // The slip box lists those of the payor's first three letters.
        {"txtChargeSlip", "NAVARRO", "billing..spCash_SearchAssess '2','NAV'",
         "Change Payee Name from [NAVARRO] to [NAVARRO, PEDRO]?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Back from the list of the case before.
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        if (c.box != cases[0].box) {
            boxes.answerNext(ui::Answer::Yes);  // discard the entry
            screen->findChild<QPushButton*>("cmdReset")->click();
            chooseCode("CA - OUTPATIENT");
        }
        box("txtPatientName")->setText(c.payor);
        QLineEdit* from = box(c.box);
        from->setFocus();
        settle();

        ModalDriver driver;
        driver.on("frmAssess", ModalDriver::chooseRowHolding("AS000201"));  // fails unless it is offered
        boxes.answerNext(ui::Answer::Yes);
        testsupport::Recorder rec;
        QTest::keyClick(from, Qt::Key_F1);
        settle();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchAssess '2'")), QStringList({c.listed}));
        EXPECT_EQ(boxes.last().text, c.question);
        EXPECT_EQ(box("txtChargeSlip")->text(), "AS000201");
        EXPECT_EQ(slip(1, SlipCol::Reference), "AS000201");
        EXPECT_EQ(slip(1, SlipCol::Mark), "*");
        EXPECT_EQ(item(1, ItemCol::SlipRef), "AS000201");
        EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    }
}

TEST_F(PayorEntry, EitherCashCodeTriesThePayorAsASlipButNotTheWalkIn)
{
    const struct
    {
        const char* code;
        const char* typed;
        bool tried;
    } cases[] = {
        {"CA - OUTPATIENT", "CS000301", true},
        {"CI - INPATIENT", "CS000301", true},
        // The walk-in payor is a name under the cash codes too.
        {"CA - OUTPATIENT", "CASH", false},
        {"LUMP SUM (COMPANY)", "CS000301", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.typed);
        chooseCode(c.code);
        box("txtPatientName")->setEnabled(true);
        box("txtQty")->setEnabled(true);
        if (c.tried) boxes.answerNext(ui::Answer::No);  // the payee stays as typed
        testsupport::Recorder rec;
        EXPECT_TRUE(typeAndLeave("txtPatientName", c.typed));
        EXPECT_EQ(!rec.matching(QRegularExpression("Status")).isEmpty(), c.tried);
        // A payor tried as a slip closes the quantity of a walk-in's item.
        EXPECT_EQ(box("txtQty")->isEnabled(), !c.tried);
        EXPECT_EQ(box("txtChargeSlip")->text() == "CS000301", c.tried);
        boxes.answerNext(ui::Answer::Yes);  // discard the entry
        click("cmdReset");
    }
}
