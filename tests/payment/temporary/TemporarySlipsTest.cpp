// A cashier bringing slips onto a temporary receipt on the demo hospital:
// the slip box by payment code (slips under CASH TRANS and DEPOSIT, the
// hospital bill and doctors' fees under the bill and lump-sum codes), the
// status check with its refusals, manual slips and the payee question, the
// items loaded once with their senior discounts, and F1.
#include "TemporarySlipFixture.h"

#include "platform/ui/ProgramTitle.h"
#include "support/Recorder.h"

#include <QRegularExpression>

using namespace temporarytest;

namespace {

const QString Revoked = "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.";
const QString Expired = "This slip is already expired. Please instruct the patient to secure a new slip.";
const QString Manual = "Charge Slip not found on computer records. Is this a manual charge slip?";

// AS000901: three laboratory and pharmacy items on the senior rule's edges.
class TemporarySlips : public TemporarySlipFixture
{
protected:
    TemporarySlips()
        : TemporarySlipFixture({
              "INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, "
              "Description, Quantity, Amount, Status, AccountCode, DepartmentID) VALUES ('AS000901', '03/12/2026', "
              "'SANTOS, LIZA', 'CASH', '', 'LB', 'LB001', 'CBC', 1, 2500, '', 'D', 'LB')",
              "INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, "
              "Description, Quantity, Amount, Status, AccountCode, DepartmentID) VALUES ('AS000901', '03/12/2026', "
              "'SANTOS, LIZA', 'CASH', '', 'LB', 'LB002', 'URINALYSIS', 0, 2500.01, '', 'D', 'LB')",
              "INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, "
              "Description, Quantity, Amount, Status, AccountCode, DepartmentID) VALUES ('AS000901', '03/12/2026', "
              "'SANTOS, LIZA', 'CASH', '', 'PH', 'PH0101', 'PARACETAMOL 500MG TAB', 2, 3000, '', 'D', 'PH')",
          })
    {
    }
    bool slipBox(const QString& text) { return typeAndLeave("txtChargeSlip", text); }
};

} // namespace

TEST_F(TemporarySlips, AnAssessmentLoadsOnceWithItsSeniorDiscountsAndNoPharmacyValues)
{
    code(Cash);
    boxes.answerNext(ui::Answer::Yes);
    testsupport::Recorder rec;
    ASSERT_TRUE(slipBox("AS000901"));
    EXPECT_EQ(rec.matching(QRegularExpression("Status")).first(), "BILLING..spCash_AssessStatus 'AS000901'");
    EXPECT_EQ(box("txtPatientName")->text(), "SANTOS, LIZA");
    EXPECT_EQ(slip(1, SlipCol::Mark), "*");
    EXPECT_EQ(slip(1, SlipCol::Amount), "8,000.01");
    EXPECT_EQ(slip(1, SlipCol::Description), "CBC AS000901");
    // No discount class comes with a pharmacy item on this screen.
    EXPECT_EQ(slip(1, SlipCol::DiscCode), "");
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "0.00");
    const struct
    {
        const char* quantity;
        const char* unitCost;
        const char* senior;
    } items[] = {{"1.00", "2500.00", "500.00"}, {"1.00", "2500.01", "0.00"}, {"2.00", "1500.00", "600.00"}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(item(r + 1, ItemCol::Quantity), items[r].quantity);
        EXPECT_EQ(item(r + 1, ItemCol::UnitCost), items[r].unitCost);
        EXPECT_EQ(item(r + 1, ItemCol::SeniorDiscount), items[r].senior);
        EXPECT_EQ(item(r + 1, ItemCol::SlipRef), "AS000901");
    }
    EXPECT_FALSE(box("txtItemCode")->isEnabled());
    EXPECT_FALSE(box("txtGrossAmount")->isEnabled());
    EXPECT_TRUE(box("txtTransCode")->isEnabled());

    // Loaded again on its line: its items once.
    ASSERT_TRUE(slipBox("AS000901"));
    EXPECT_EQ(itemsOf("AS000901"), 3);
    // Another slip on the line takes the old one's items away.
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(slipBox("CS000301"));
    EXPECT_EQ(itemsOf("AS000901"), 0);
    EXPECT_EQ(itemsOf("CS000301"), 2);
    EXPECT_EQ(slip(1, SlipCol::FromCharge), "Y");
    EXPECT_EQ(slip(1, SlipCol::Amount), "370.00");
}

TEST_F(TemporarySlips, RefusedAndUnknownSlips)
{
    code(Cash);
    const struct
    {
        const char* number;
        QString text;
        ui::Icon icon;
    } refused[] = {
        {"AS000202", Revoked, ui::Icon::Exclamation},
        {"AS000203", Expired, ui::Icon::Exclamation},
        {"AS000204", "This slip is already marked as paid. Please type another slip.", ui::Icon::Information},
        {"CS000302", Revoked, ui::Icon::Exclamation},
        {"CS000303", Expired, ui::Icon::Exclamation},
        {"CS000304", "This charge slip is already marked as paid. Please type another slip.", ui::Icon::Information},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.number);
        const size_t before = shownCount();
        EXPECT_FALSE(slipBox(c.number));
        // Its message only: never offered as a manual slip.
        EXPECT_EQ(shownSince(before), QStringList({c.text}));
        EXPECT_EQ(boxes.last().icon, c.icon);
        EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        EXPECT_TRUE(focusIn("txtChargeSlip"));
        EXPECT_EQ(slip(1, SlipCol::Reference), c.number);
        EXPECT_EQ(slip(1, SlipCol::Mark), "");
        EXPECT_EQ(item(1, ItemCol::SlipRef), "");
    }

    // An assessment with an amount and no state, or a negative amount.
    const QStringList columns{"Amount", "Available", "Revoked", "Expired", "Paid"};
    for (int amount : {150, -5}) {
        SCOPED_TRACE(amount);
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_AssessStatus 'AS000299'"), columns,
                   {{QVariant(amount), QVariant(0), QVariant(0), QVariant(0), QVariant(0)}});
        const size_t before = shownCount();
        EXPECT_FALSE(slipBox("AS000299"));
        EXPECT_EQ(shownSince(before),
                  QStringList({"The status of this slip cannot be read. Please have the cost center check the slip."}));
        EXPECT_TRUE(rec.matching(QRegularExpression("Load")).isEmpty());
    }

    // Unknown: No keeps the cashier in the box, Yes opens the line for typing.
    boxes.answerNext(ui::Answer::No);
    size_t before = shownCount();
    EXPECT_FALSE(slipBox("MS123"));
    EXPECT_EQ(shownSince(before), QStringList({Manual}));
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_FALSE(box("txtItemCode")->isEnabled());
    EXPECT_TRUE(focusIn("txtChargeSlip"));
    boxes.answerNext(ui::Answer::Yes);
    before = shownCount();
    EXPECT_TRUE(slipBox("MS123"));
    EXPECT_EQ(shownSince(before), QStringList({Manual}));
    EXPECT_EQ(slip(1, SlipCol::Reference), "MS123");
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
    for (const char* name : {"txtItemCode", "txtTransCode", "txtGrossAmount"}) EXPECT_TRUE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(focusIn("txtTransCode"));
}

TEST_F(TemporarySlips, ThePayeeQuestionsThreeAnswers)
{
    code(Cash);
    boxes.answerNext(ui::Answer::Cancel);
    EXPECT_FALSE(slipBox("CS000301"));
    EXPECT_EQ(boxes.last().text, "Change Payee Name from [CASH] to [DELA CRUZ, JUAN]?");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(slip(1, SlipCol::Reference), "CS000301");
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_TRUE(focusIn("txtChargeSlip"));

    boxes.answerNext(ui::Answer::No);
    EXPECT_TRUE(slipBox("CS000301"));
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Mark), "*");

    boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(slipBox("CS000301"));
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(itemsOf("CS000301"), 2);
}

TEST_F(TemporarySlips, ADuplicateNamesItsLineUnderCashAndDeposit)
{
    for (Code c : {Cash, Deposit}) {
        SCOPED_TRACE(int(c));
        code(c);
        screen->Slips().SetRows(4);
        screen->Slips().SetTextMatrix(1, SlipCol::Reference, "CS000301");
        screen->SetCurrentLine(3);
        testsupport::Recorder rec;
        const size_t before = shownCount();
        EXPECT_FALSE(slipBox("CS000301"));
        EXPECT_EQ(shownSince(before), QStringList({"Charge Slip is already entered at line number 1."}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        EXPECT_TRUE(rec.matching(QRegularExpression("Status")).isEmpty());
        // The line being entered itself is no duplicate.
        screen->Slips().SetTextMatrix(3, SlipCol::Reference, "");
        screen->SetCurrentLine(1);
        boxes.answerNext(ui::Answer::No);
        EXPECT_TRUE(slipBox("CS000301"));
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
    }
}

TEST_F(TemporarySlips, AnEmptySlipBoxAndF1)
{
    code(Cash);
    size_t before = shownCount();
    EXPECT_FALSE(slipBox(""));
    EXPECT_EQ(shownSince(before), QStringList({"Please enter the charge slip to be paid."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);

    // F1 with the payor's first three letters.
    box("txtPatientName")->setText("NAVARRO");
    box("txtChargeSlip")->setFocus();
    settle();
    ModalDriver driver;
    driver.on("frmAssess", pick("AS000201"));
    boxes.answerNext(ui::Answer::Yes);
    testsupport::Recorder rec;
    QTest::keyClick(box("txtChargeSlip"), Qt::Key_F1);
    settle();
    EXPECT_TRUE(driver.done());
    backFromList();
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchAssess '2'")),
              QStringList({"billing..spCash_SearchAssess '2','NAV'"}));
    EXPECT_EQ(box("txtChargeSlip")->text(), "AS000201");
    EXPECT_EQ(slip(1, SlipCol::Mark), "*");
    EXPECT_TRUE(focusIn("txtParticulars"));

    // Lines entered: an empty box ends them and goes on to the payment.
    screen->Slips().SetRows(3);
    screen->SetCurrentLine(2);
    EXPECT_TRUE(slipBox(""));
    for (const char* name : {"txtGrossAmount", "txtTotalDiscount", "txtTransCode", "txtPercent"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_FALSE(field("cboClass")->isEnabled());
    EXPECT_TRUE(focusIn("txtCashAmount"));
}

TEST_F(TemporarySlips, ALoadFailingPartWayTakesOutItsItemsAndIsReported)
{
    code(Cash);
    testsupport::Recorder rec;
    // The second item's name look-up fails.
    rec.failMatching(QRegularExpression("spCash_ItemName 'LB','LB002'"));
    const size_t before = shownCount();
    EXPECT_FALSE(slipBox("AS000901"));
    ASSERT_EQ(shownCount(), before + 1);
    EXPECT_TRUE(boxes.last().text.startsWith("The server could not answer:"));
    EXPECT_EQ(itemsOf("AS000901"), 0);
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
}

TEST_F(TemporarySlips, PastedNumbersAreSentSafely)
{
    code(Cash);
    // The keys drop an apostrophe; a pasted one reaches the box.
    const struct
    {
        const char* name;
        const char* sent;
    } cases[] = {
        {"txtChargeSlip", "BILLING..spCash_AssessStatus 'AS''1'"},
        {"txtPatientName", "BILLING..spCash_AssessStatus 'AS''1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
        code(Cash);
        QLineEdit* edit = box(c.name);
        edit->setFocus();
        settle();
        edit->setText("AS'1");
        if (edit == box("txtChargeSlip")) boxes.answerNext(ui::Answer::No);
        testsupport::Recorder rec;
        box("txtCheckNum")->setFocus();
        settle();
        const QStringList sent = rec.matching(QRegularExpression("Status|Load"));
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.first(), c.sent);
        for (const QString& s : sent) EXPECT_TRUE(s.contains("'AS''1'")) << s.toStdString();
        EXPECT_FALSE(boxes.last().text.startsWith("The server could not answer:"));
    }
}

// The slip box's hint: the bill codes name HB and MD; under the other codes
// the status bar keeps what it showed.
TEST_F(TemporarySlips, TheSlipBoxHintsOnlyUnderTheBillCodes)
{
    const struct { Code code; bool hint; } cases[] = {
        {Inpatient, true}, {Outpatient, true}, {Cash, false}, {Deposit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        // A fresh screen each time: leaving the empty slip box of the
        // previous case would be refused.
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
        code(c.code);
        box("txtCheckNum")->setFocus();
        settle();
        const QString before = screen->StatusText();
        box("txtChargeSlip")->setEnabled(true);
        box("txtChargeSlip")->setFocus();
        settle();
        EXPECT_EQ(screen->StatusText(), c.hint ? QString("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT") : before);
    }
}
