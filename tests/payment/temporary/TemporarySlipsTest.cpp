// A cashier bringing slips onto a temporary receipt on the demo hospital, as
// the temporary receipt screen alone has it: the items loaded once with
// their senior discounts, a duplicate under DEPOSIT, a load failing part
// way, pasted numbers and the slip box's hint by payment code.  What the
// manual OR screen's slip box does alike is in SlipBoxTest.
#include "TemporarySlipFixture.h"

#include "support/Recorder.h"

#include <QRegularExpression>

using namespace temporarytest;

namespace {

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

// Under cash transactions as on the manual OR screen (SlipBoxTest).
TEST_F(TemporarySlips, ADuplicateNamesItsLineUnderDeposit)
{
    code(Deposit);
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
