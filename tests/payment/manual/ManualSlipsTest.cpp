// A cashier bringing slips onto a manual receipt on the demo hospital, as
// the manual OR screen alone has it: an assessment and a charge slip posting
// their lines, "." on a row, the payor box trying its text as a slip; and
// the bill, company and doctors' entries of the long list.  What the
// temporary receipt screen's slip box does alike is in SlipBoxTest.
#include "ManualSlipFixture.h"

#include "support/Recorder.h"

#include "payment/entry/Grids.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace manualtest;

namespace {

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

// "." on the grid's third row: no slip check at all.
TEST_F(ManualSlipBox, APointTakesItsRowNumber)
{
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(slipBox("AS000201"));
    screen->Slips().SetRows(4);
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

TEST_F(ManualSlipBox, OnlyCashTransactionsTryThePayorBoxAsASlip)
{
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(typeAndLeave("txtPatientName", "CS000301"));
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(box("txtChargeSlip")->text(), "CS000301");
    EXPECT_EQ(screen->Payor().PayorBoxSlip(), "CS000301");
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
    EXPECT_TRUE(screen->Payor().PayorBoxSlip().isEmpty());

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
    EXPECT_EQ(screen->Payor().PayorBoxSlip(), "CS000301");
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
    EXPECT_EQ(screen->Details().RoomID(), "305-B");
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
