// A cashier bringing slips onto a manual receipt on the demo hospital: the
// slip box and the payor box checking a number through the payment screens'
// slip check, refused slips, manual slips, duplicates, "." and the payee
// question; and the bill, company and doctors' entries of the long list.
#include "ManualSlipFixture.h"

#include "platform/ui/ProgramTitle.h"
#include "support/Recorder.h"

#include "payment/entry/Grids.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace manualtest;

namespace {

const QString Revoked = "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.";
const QString Expired = "This slip is already expired. Please instruct the patient to secure a new slip.";
const QString Manual = "Charge Slip not found on computer records. Is this a manual charge slip?";

class ManualSlipBox : public ManualSlipFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    bool slipBox(const QString& text) { return typeAndLeave("txtChargeSlip", text); }
};

} // namespace

TEST_F(ManualSlipBox, AnAssessmentAndAChargeSlipLoadAndPostTheirLines)
{
    chooseCode("CA - CASH TRANS/OPD");
    const struct
    {
        const char* number;
        const char* payorBefore;
        const char* payee;
        const char* amount;
        const char* fromCharge;
        const char* idNum;
        const char* discCode;
        const char* total;
    } cases[] = {
        // The assessment's senior discount comes with its pharmacy item.
        {"AS000201", "CASH", "NAVARRO, PEDRO", "280.00", "", "O260001", "SC", "224.00"},
        {"CS000301", "NAVARRO, PEDRO", "DELA CRUZ, JUAN", "370.00", "Y", "260001", "", "594.00"},
    };
    int line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ++line;
        screen->Slips().SetRows(line + 1);
        screen->SetCurrentLine(line);
        const size_t before = shownCount();
        boxes.answerNext(ui::Answer::Yes);
        testsupport::Recorder rec;
        EXPECT_TRUE(slipBox(c.number));
        EXPECT_EQ(rec.matching(QRegularExpression("Status")).first(),
                  QString("BILLING..spCash_AssessStatus '%1'").arg(c.number));
        EXPECT_EQ(shownSince(before),
                  QStringList({QString("Change Payee Name from [%1] to [%2]?").arg(c.payorBefore, c.payee)}));
        EXPECT_EQ(box("txtPatientName")->text(), c.payee);
        EXPECT_EQ(slip(line, SlipCol::Mark), "*");
        EXPECT_EQ(slip(line, SlipCol::Reference), c.number);
        EXPECT_EQ(slip(line, SlipCol::Code), "");
        EXPECT_TRUE(slip(line, SlipCol::Description).endsWith(QString(" ") + c.number));
        EXPECT_EQ(slip(line, SlipCol::Amount), c.amount);
        EXPECT_EQ(slip(line, SlipCol::FromCharge), c.fromCharge);
        EXPECT_EQ(slip(line, SlipCol::IDNum), c.idNum);
        EXPECT_EQ(slip(line, SlipCol::DiscCode), c.discCode);
        // The manual screen keeps no checker or card with its line.
        for (int col = SlipCol::Checker; col < SlipColumnCount; ++col) EXPECT_EQ(slip(line, col), "") << col;
        int items = 0;
        for (int r = 1; r < screen->Items().Rows(); ++r) items += item(r, ItemCol::SlipRef) == c.number;
        EXPECT_EQ(items, 2);
        EXPECT_EQ(particulars(), slip(line, SlipCol::Description));
        EXPECT_EQ(box("txtGrossAmount")->text(), c.amount);
        EXPECT_EQ(box("txtIDNum")->text(), c.idNum);
        EXPECT_FALSE(box("txtItemCode")->isEnabled());
        EXPECT_FALSE(box("txtGrossAmount")->isEnabled());
        EXPECT_TRUE(box("txtTransCode")->isEnabled());
        EXPECT_EQ(box("txtTotalAmount")->text(), c.total);
    }
    EXPECT_EQ(slip(1, SlipCol::Description), "FASTING BLOOD SUGAR AS000201");
}

TEST_F(ManualSlipBox, RefusedSlipsGiveTheirMessageAndAreNeverOfferedAsManualSlips)
{
    chooseCode("CA - CASH TRANS/OPD");
    // A refused slip typed in the payor box keeps the cashier there, without
    // the question either.
    size_t before = shownCount();
    EXPECT_FALSE(typeAndLeave("txtPatientName", "CS000304"));
    EXPECT_EQ(shownSince(before), QStringList({"This charge slip is already marked as paid. Please type another slip."}));
    EXPECT_EQ(box("txtChargeSlip")->text(), "");
    EXPECT_TRUE(typeAndLeave("txtPatientName", "CASH"));

    const struct
    {
        const char* number;
        QString text;
        ui::Icon icon;
    } cases[] = {
        {"AS000202", Revoked, ui::Icon::Exclamation},
        {"AS000203", Expired, ui::Icon::Exclamation},
        {"AS000204", "This slip is already marked as paid. Please type another slip.", ui::Icon::Information},
        {"CS000302", Revoked, ui::Icon::Exclamation},
        {"CS000303", Expired, ui::Icon::Exclamation},
        {"CS000304", "This charge slip is already marked as paid. Please type another slip.", ui::Icon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        before = shownCount();
        EXPECT_FALSE(slipBox(c.number));
        EXPECT_EQ(shownSince(before), QStringList({c.text}));
        EXPECT_EQ(boxes.last().icon, c.icon);
        EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        EXPECT_TRUE(focusIn("txtChargeSlip"));
        EXPECT_EQ(slip(1, SlipCol::Mark), "");
        EXPECT_EQ(item(1, ItemCol::SlipRef), "");
    }
}

TEST_F(ManualSlipBox, AStatusFittingNoCaseIsRefusedAndNullsReadAsNothing)
{
    chooseCode("CA - CASH TRANS/OPD");
    const QStringList columns{"Amount", "Available", "Revoked", "Expired", "Paid"};
    // First a slip that posts, so that a line was loaded before.
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(slipBox("AS000201"));
    const QStringList lineBefore = screen->Slips().RowTexts(1);

    // An assessment with an amount and no state: refused with a word, and
    // the slip loaded before is not posted again under this number.
    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_AssessStatus 'AS000299'"), columns,
                   {{QVariant(150), QVariant(0), QVariant(0), QVariant(0), QVariant(0)}});
        const size_t before = shownCount();
        EXPECT_FALSE(slipBox("AS000299"));
        EXPECT_EQ(shownSince(before),
                  QStringList({"The status of this slip cannot be read. Please have the cost center check the slip."}));
        EXPECT_TRUE(rec.matching(QRegularExpression("LoadAssessment|LoadChargeSlip")).isEmpty());
    }
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Mark), "*");
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Amount), lineBefore.at(SlipCol::Amount));
    // Nulls in the status row read as 0: no assessment, so a charge slip.
    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_AssessStatus 'CS000301'"), columns,
                   {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
        boxes.answerNext(ui::Answer::Yes);
        EXPECT_TRUE(slipBox("CS000301"));
        EXPECT_FALSE(rec.matching(QRegularExpression("spCash_LoadChargeSlip")).isEmpty());
        EXPECT_EQ(slip(1, SlipCol::Reference), "CS000301");
    }
}

TEST_F(ManualSlipBox, AnUnknownNumberIsAskedAsAManualSlip)
{
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::No);
    size_t before = shownCount();
    EXPECT_FALSE(slipBox("MS123"));
    EXPECT_EQ(shownSince(before), QStringList({Manual}));
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
    EXPECT_FALSE(box("txtItemCode")->isEnabled());

    boxes.answerNext(ui::Answer::Yes);
    before = shownCount();
    EXPECT_TRUE(slipBox("MS123"));
    EXPECT_EQ(shownSince(before), QStringList({Manual}));
    EXPECT_EQ(slip(1, SlipCol::Reference), "MS123");
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
    EXPECT_EQ(slip(1, SlipCol::FromCharge), "");
    EXPECT_EQ(slip(1, SlipCol::IDNum), "");
    for (const char* name : {"txtItemCode", "txtTransCode", "txtGrossAmount"}) EXPECT_TRUE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(focusIn("txtTransCode"));  // the line is typed next
}

TEST_F(ManualSlipBox, ADuplicateNamesItsLineAndAPointTakesItsRowNumber)
{
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(slipBox("AS000201"));
    screen->Slips().SetRows(4);
    screen->SetCurrentLine(2);
    const int itemRows = screen->Items().Rows();
    const size_t before = shownCount();
    EXPECT_FALSE(slipBox("AS000201"));
    EXPECT_EQ(shownSince(before), QStringList({"Charge Slip is already entered at line number 1."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_TRUE(focusIn("txtChargeSlip"));
    EXPECT_EQ(screen->Items().Rows(), itemRows);  // loaded once
    // Another case is another slip: not on file, so asked as a manual one.
    boxes.answerNext(ui::Answer::No);
    EXPECT_FALSE(slipBox("as000201x"));
    EXPECT_EQ(boxes.last().text, Manual);

    // "." on the grid's third row: no slip check at all.
    auto* grid = field<FlexGrid>("grdSlips");
    grid->setCurrentIndex(grid->model()->index(2, 1));
    screen->SetCurrentLine(3);
    testsupport::Recorder rec;
    const size_t beforePoint = shownCount();
    EXPECT_TRUE(slipBox("."));
    EXPECT_EQ(box("txtChargeSlip")->text(), ".3");
    EXPECT_EQ(slip(3, SlipCol::Reference), ".3");
    EXPECT_EQ(shownCount(), beforePoint);
    EXPECT_TRUE(rec.texts().isEmpty());
    EXPECT_TRUE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(box("txtItemCode")->isEnabled());
}

TEST_F(ManualSlipBox, ThePayeeQuestionDecidesThePayorAndCancelWritesNothing)
{
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::Cancel);
    EXPECT_FALSE(slipBox("CS000301"));
    EXPECT_EQ(boxes.last().text, "Change Payee Name from [CASH] to [DELA CRUZ, JUAN]?");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
    EXPECT_EQ(slip(1, SlipCol::Amount), "");
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");

    // No: the line is written, the payor kept.
    boxes.answerNext(ui::Answer::No);
    EXPECT_TRUE(slipBox("CS000301"));
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Mark), "*");
    EXPECT_EQ(slip(1, SlipCol::Amount), "370.00");

    // "." takes the payee silently; the payee's own name asks nothing.
    for (const char* payor : {".", "DELA CRUZ, JUAN"}) {
        box("txtPatientName")->setText(payor);
        const size_t before = shownCount();
        EXPECT_TRUE(slipBox("CS000301")) << payor;
        EXPECT_EQ(shownCount(), before) << payor;
        EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    }
}

TEST_F(ManualSlipBox, OnlyCashTransactionsTryThePayorBoxAsASlip)
{
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(typeAndLeave("txtPatientName", "CS000301"));
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(box("txtChargeSlip")->text(), "CS000301");
    EXPECT_EQ(screen->PayorBoxSlip, "CS000301");
    // The slip box holding it is not checked a second time.
    {
        testsupport::Recorder rec;
        EXPECT_TRUE(slipBox("CS000301"));
        EXPECT_TRUE(rec.matching(QRegularExpression("Status|LoadChargeSlip")).isEmpty());
    }
    // A name, apostrophe and all, is no slip and asks nothing.
    size_t before = shownCount();
    EXPECT_TRUE(typeAndLeave("txtPatientName", "O'BRIEN, PAT"));
    EXPECT_EQ(shownCount(), before);
    EXPECT_TRUE(screen->PayorBoxSlip.isEmpty());

    // An empty payor: OK stays, Cancel lets the cashier go on.
    EXPECT_FALSE(typeAndLeave("txtPatientName", " "));
    EXPECT_EQ(boxes.last().text, "Please type the payor's name.");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    boxes.answerNext(ui::Answer::Cancel);
    EXPECT_TRUE(typeAndLeave("txtPatientName", ""));

    // Under CI the payor's text stays a name without a look.
    chooseCode("CI - CASH TRANS/INPATIENT");
    testsupport::Recorder rec;
    EXPECT_TRUE(typeAndLeave("txtPatientName", "CS000301"));
    EXPECT_TRUE(rec.matching(QRegularExpression("Status")).isEmpty());
    EXPECT_EQ(screen->PayorBoxSlip, "CS000301");
}

TEST_F(ManualSlipBox, AnEmptySlipBoxOnTheFirstLineIsAskedFor)
{
    chooseCode("CA - CASH TRANS/OPD");
    const size_t before = shownCount();
    EXPECT_FALSE(slipBox(""));
    EXPECT_EQ(shownSince(before), QStringList({"Please enter the charge slip to be paid."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);

    // After a line and the empty row below it, the lines are done.
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "T1");
    screen->Slips().SetRows(3);
    screen->SetCurrentLine(2);
    EXPECT_TRUE(slipBox(""));
    for (const char* name : {"txtGrossAmount", "txtTotalDiscount", "txtTransCode", "txtItemCode", "txtPercent"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(focusIn("txtCashAmount"));
}

TEST_F(ManualSlipBox, F1ListsThePendingAssessmentsOfThePayorsFirstLetters)
{
    chooseCode("CA - CASH TRANS/OPD");
    box("txtPatientName")->setText("NAVARRO");
    box("txtChargeSlip")->setFocus();
    settle();
    EXPECT_EQ(screen->StatusText(), "Press F1 to Load Cash Assessments.");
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
    EXPECT_EQ(boxes.last().text, "Change Payee Name from [NAVARRO] to [NAVARRO, PEDRO]?");
    EXPECT_EQ(box("txtChargeSlip")->text(), "AS000201");
    EXPECT_EQ(slip(1, SlipCol::Mark), "*");
    EXPECT_TRUE(focusIn("txtParticulars"));
}

// ---------------------------------------------------------------- the long list

namespace {

class ManualBillSlips : public ManualSlipFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen(false)); }
};

} // namespace

TEST_F(ManualBillSlips, HospitalBillAndDoctorsFeeLines)
{
    chooseCode("INPATIENT-BILL");
    ASSERT_TRUE(typeAndLeave("txtIDNum", "260002"));
    EXPECT_EQ(box("txtPatientName")->text(), "GARCIA, ELENA");

    // "HB": the hospital-bill line, its amount typed next.
    EXPECT_TRUE(typeAndLeave("txtChargeSlip", "HB"));
    EXPECT_EQ(slip(1, SlipCol::Reference), "HB");
    EXPECT_EQ(slip(1, SlipCol::Code), "PY");
    EXPECT_EQ(slip(1, SlipCol::AccountCode), "2");
    EXPECT_EQ(particulars(), "HOSPITAL BILL ");
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
    EXPECT_TRUE(focusIn("txtParticulars"));
    // Anything else is refused; "HB" and more still makes the line.
    EXPECT_FALSE(typeAndLeave("txtChargeSlip", "HB1"));
    EXPECT_EQ(slip(1, SlipCol::Reference), "HB1");

    // "MD": the patient's fees listed with both doctors (no account), the
    // one picked read alone by its doctor and revenue code.
    box("txtAccountNum")->setText("");
    QStringList offered;
    ModalDriver driver;
    driver.on("frmAssess", pick("UB1002", &offered));
    boxes.answerNext(ui::Answer::Yes);
    testsupport::Recorder rec;
    EXPECT_TRUE(typeAndLeave("txtChargeSlip", "MD"));
    EXPECT_TRUE(driver.done());
    backFromList();
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchProfCharges '260002','UB")),
              QStringList({"Billing..spCash_SearchProfCharges '260002','UB1002','MD','2', ''"}));
    EXPECT_EQ(boxes.last().text, "Tax already withheld??");
    EXPECT_EQ(boxes.last().title, "Verification");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
    EXPECT_EQ(slip(1, SlipCol::Description), "DR. LIM, ANGELA");
    EXPECT_EQ(slip(1, SlipCol::ItemID), "UB1002");
    EXPECT_EQ(slip(1, SlipCol::Amount), "5,000.00");
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "0.00");
    EXPECT_EQ(slip(1, SlipCol::SourceID), "MD");
    EXPECT_EQ(slip(1, SlipCol::Reference), "MDUB1002");
    EXPECT_EQ(slip(1, SlipCol::Code), "FP");
    EXPECT_EQ(slip(1, SlipCol::AccountCode), "8");
    EXPECT_EQ(slip(1, SlipCol::FeeWithTax), "Y");
    EXPECT_EQ(slip(1, SlipCol::FeeSecondFlag), "N");
    EXPECT_TRUE(screen->FeeWithTax);
    EXPECT_TRUE(box("txtWTax")->isEnabled());
    EXPECT_EQ(box("txtChargeSlip")->text(), "MDUB1002");
    EXPECT_EQ(box("txtItemCode")->text(), "UB1002");
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
    EXPECT_FALSE(box("txtItemCode")->isEnabled());
    EXPECT_TRUE(focusIn("txtParticulars"));

    // No: no tax withheld; no fee picked goes back to the slip box, accepted.
    {
        ModalDriver again;
        again.on("frmAssess", pick("UB1003"));
        boxes.answerNext(ui::Answer::No);
        EXPECT_TRUE(typeAndLeave("txtChargeSlip", "MD"));
        backFromList();
        EXPECT_EQ(slip(1, SlipCol::Amount), "8,000.00");
        EXPECT_EQ(slip(1, SlipCol::FeeWithTax), "N");
        EXPECT_FALSE(box("txtWTax")->isEnabled());
    }
    {
        ModalDriver cancel;
        cancel.on("frmAssess", [](QWidget& w) { ModalDriver::click(w, "cmdCancel"); });
        EXPECT_TRUE(typeAndLeave("txtChargeSlip", "MD"));
        backFromList();
        EXPECT_FALSE(box("txtTransCode")->isEnabled());
        EXPECT_TRUE(focusIn("txtChargeSlip"));
    }
}

TEST_F(ManualBillSlips, ACompanyPaymentTakesAnAdmissionWithItsBill)
{
    chooseCode("COMPANY PAYMENT");
    ASSERT_TRUE(typeAndLeave("txtIDNum", "C001"));
    EXPECT_EQ(box("txtPatientName")->text(), "HARBOR HEALTH PLAN");
    EXPECT_EQ(box("txtChargeSlip")->text(), "");
    EXPECT_EQ(box("txtTransCode")->text(), "CP");

    testsupport::Recorder rec;
    EXPECT_TRUE(typeAndLeave("txtChargeSlip", "260002"));
    EXPECT_EQ(box("txtChargeSlip")->text(), "260002");
    EXPECT_EQ(slip(1, SlipCol::Reference), "260002");
    EXPECT_EQ(particulars(), "GARCIA, ELENA (03/05/2026 - 03/09/2026)");
    EXPECT_EQ(screen->PayorRoomID, "305-B");
    EXPECT_FALSE(rec.matching(QRegularExpression("spCash_ComputeHospitalBill")).isEmpty());
    EXPECT_FALSE(box("txtTotalHospbill")->text().isEmpty());
    EXPECT_FALSE(box("txtPatientName")->isEnabled());
    EXPECT_TRUE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(focusIn("txtTransCode"));

    // The transaction-code box takes only HB or MD; HB makes the bill's line.
    ASSERT_TRUE(typeAndLeave("txtTransCode", "HB"));
    EXPECT_EQ(box("txtTransCode")->text(), "CP");
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "1000"));

    // A name asks which patients to search.
    boxes.answerNext(ui::Answer::No);
    typeAndLeave("txtChargeSlip", "GARCIA");
    EXPECT_EQ(boxes.texts().filter("Search Inpatient?").size(), 1);
}

TEST(ManualFeeQuery, ModeTwoAnswersOnlyThePickedDoctorsFee)
{
    const testsupport::TestServer server({}, true);
    db::ConnectionPtr c = server.connect();
    for (const char* doctor : {"UB1002", "UB1003"}) {
        db::Recordset rs = c->OpenRecordset(
            QString("Billing..spCash_SearchProfCharges '260002','%1','MD','2', ''").arg(doctor));
        ASSERT_FALSE(rs.Eof()) << doctor;
        EXPECT_EQ(rs.Fields("ItemCode").Text(), doctor);
        rs.MoveNext();
        EXPECT_TRUE(rs.Eof()) << doctor;
    }
    EXPECT_TRUE(c->OpenRecordset("Billing..spCash_SearchProfCharges '260002','UB1002','XR','2', ''").Eof());
}
