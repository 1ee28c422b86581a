// A cashier naming the payor of a temporary receipt on the demo hospital:
// the admission box by payment code with the bill shown after every look-up,
// the payor's other details and the payor box trying its text as a slip
// under CASH TRANS.  The account box and F1 in the payor box, which the
// manual OR screen shares, are in PayorBoxTest.
#include "TemporarySlipFixture.h"

#include "support/Recorder.h"

#include <QPushButton>
#include <QRegularExpression>

using namespace temporarytest;

namespace {

using TemporaryPayor = TemporarySlipFixture;

const QRegularExpression Bill("spCash_ComputeHospitalBill");

} // namespace

TEST_F(TemporaryPayor, TheAdmissionBoxLooksUpByPaymentCodeAndAlwaysShowsTheBill)
{
    const struct
    {
        Code code;
        const char* typed;
        ui::Answer inpatient;  // the deposit's question
        bool found;
        const char* payor;
        const char* transCode;
        const char* particulars;
        bool depositLine;  // the partial-payment line made, Total Amount open
        const char* reference;
    } cases[] = {
        {Deposit, "260001", ui::Answer::Yes, true, "DELA CRUZ, JUAN", "PP", "PARTIAL PAYMENT", true, ""},
        // No: the number is looked up among the out-patients.
        {Deposit, "O260001", ui::Answer::No, true, "NAVARRO, PEDRO", "PP", "PARTIAL PAYMENT", true, ""},
        {Deposit, "260001", ui::Answer::No, false, "", "", "", false, ""},
        // A billed in-patient is taken: no billed-account refusal here.
        {Inpatient, "260002", ui::Answer::No, true, "GARCIA, ELENA", "", "", false, ""},
        {Outpatient, "O260001", ui::Answer::No, true, "NAVARRO, PEDRO", "", "", false, ""},
        {Outpatient, "999999", ui::Answer::No, false, "", "", "", false, ""},
        {LumpSum, "C003", ui::Answer::No, true, "PORT ELLING CITY HEALTH OFFICE", "PB", "VARIOUS PATIENTS", false, "C003"},
        {LumpSum, "C002", ui::Answer::No, true, "PORT ELLING SHIPYARD", "CP", "VARIOUS PATIENTS", false, "C002"},
        {LumpSum, "NOSUCH", ui::Answer::No, false, "", "", "VARIOUS PATIENTS", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen.reset();
        ASSERT_NO_FATAL_FAILURE(openScreen());
        code(c.code);
        if (c.code == Deposit) boxes.answerNext(c.inpatient);
        const size_t before = shownCount();
        testsupport::Recorder rec;
        EXPECT_EQ(typeAndLeave("txtIDNum", c.typed), c.found);
        EXPECT_EQ(shownSince(before), c.code == Deposit ? QStringList({"In Patient Deposit?"}) : QStringList());
        // The bill of what the box holds, found or not, asked once.
        const QStringList bills = rec.matching(Bill);
        ASSERT_EQ(bills.size(), 1);
        EXPECT_TRUE(bills[0].contains("'" + box("txtIDNum")->text() + "'")) << bills[0].toStdString();
        EXPECT_TRUE(rec.matching(QRegularExpression("Select DcrDate, BillingDate")).isEmpty());
        if (c.found) {
            EXPECT_EQ(box("txtPatientName")->text(), c.payor);
        }
        EXPECT_EQ(box("txtTransCode")->text(), c.transCode);
        EXPECT_EQ(particulars(), c.particulars);
        EXPECT_EQ(slip(1, SlipCol::Reference), c.reference);
        EXPECT_EQ(screen->Payor().CompanyClass(),
                  c.found && c.code == LumpSum ? (c.transCode == QString("PB") ? "Q" : "C") : "");
        if (c.depositLine) {
            EXPECT_EQ(slip(1, SlipCol::Code), "PP");
            EXPECT_EQ(slip(1, SlipCol::AccountCode), "3");
            EXPECT_TRUE(box("txtTotalAmount")->isEnabled());
            EXPECT_FALSE(box("txtTotalAmount")->isReadOnly());
            EXPECT_FALSE(field("cmdNext")->isEnabled());
            EXPECT_FALSE(box("txtPatientName")->isEnabled());
        }
        if (!c.found) {
            EXPECT_TRUE(focusIn("txtIDNum"));
        }
    }
}

TEST_F(TemporaryPayor, OtherDetailsTheCreditLimitAndAMissingBill)
{
    code(Inpatient);
    const QStringList columns{"RoomID", "Hospnum", "Address", "Company", "DcrDate", "CreditLimit", "AccountNum"};
    const QStringList billColumns{"HospitalBill"};
    const struct
    {
        QVariant limit;
        const char* shown;
    } cases[] = {
        {QVariant(0), "OPEN"},
        {QVariant(150), "150.00"},
        {QVariant(), ""},  // Null: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_GetOtherInfo"), columns,
                   {{"305-B", "H000102", "19 HILL ROAD", "HARBOR HEALTH PLAN", "03/09/2026", c.limit, "C001"}});
        // No bill row: the bill box shows nothing.
        rec.answer(Bill, billColumns, {});
        box("txtTotalHospbill")->setText("1,000.00");
        ASSERT_TRUE(typeAndLeave("txtIDNum", "260002"));
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_GetOtherInfo")),
                  QStringList({"Billing..spCash_GetOtherInfo '260002'"}));
        EXPECT_EQ(box("txtCreditLimit")->text(), c.shown);
        EXPECT_EQ(box("txtTotalHospbill")->text(), "");
        EXPECT_EQ(screen->Details().RoomID(), "305-B");
        EXPECT_EQ(screen->Details().HospNum(), "H000102");
        EXPECT_EQ(screen->Details().DcrDate(), "03/09/2026");
        EXPECT_EQ(box("txtAccountName")->text(), "HARBOR HEALTH PLAN");
        EXPECT_EQ(box("txtAccountNum")->text(), "C001");
    }
}

TEST_F(TemporaryPayor, UnderCashTransThePayorBoxTriesItsTextAsASlip)
{
    code(Cash);
    // An assessment number: loaded as the line, its number into the slip box.
    boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(typeAndLeave("txtPatientName", "AS000201"));
    EXPECT_EQ(boxes.last().text, "Change Payee Name from [AS000201] to [NAVARRO, PEDRO]?");
    EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    EXPECT_EQ(box("txtChargeSlip")->text(), "AS000201");
    EXPECT_EQ(slip(1, SlipCol::Reference), "AS000201");
    EXPECT_EQ(itemsOf("AS000201"), 2);
    // The slip box then leaves that number alone.
    {
        testsupport::Recorder rec;
        EXPECT_TRUE(typeAndLeave("txtChargeSlip", "AS000201"));
        EXPECT_TRUE(rec.matching(QRegularExpression("Status|Load")).isEmpty());
    }
    // A text that is no slip stays a name, asked nothing.
    size_t before = shownCount();
    EXPECT_TRUE(typeAndLeave("txtPatientName", "REYES, ANA"));
    EXPECT_EQ(shownCount(), before);
    EXPECT_TRUE(screen->Payor().PayorBoxSlip().isEmpty());
    // A refused slip keeps the cashier there.
    before = shownCount();
    EXPECT_FALSE(typeAndLeave("txtPatientName", "AS000202"));
    EXPECT_EQ(shownSince(before),
              QStringList({"This slip was revoked by the cost center. Please instruct the patient to secure a new slip."}));
    // Empty: asked for, OK stays, Cancel leaves.
    EXPECT_FALSE(typeAndLeave("txtPatientName", " "));
    EXPECT_EQ(boxes.last().text, "Please type the payor's name.");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKCancel);
    boxes.answerNext(ui::Answer::Cancel);
    EXPECT_TRUE(typeAndLeave("txtPatientName", ""));

    // Under another code the text is only a name.
    code(Outpatient);
    testsupport::Recorder rec;
    box("txtPatientName")->setEnabled(true);
    EXPECT_TRUE(typeAndLeave("txtPatientName", "CS000301"));
    EXPECT_TRUE(rec.matching(QRegularExpression("Status")).isEmpty());
}
