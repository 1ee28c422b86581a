// Every payment code of the manual OR screen keyed as a cashier keys it on
// the demo hospital and saved once, the three codes in use and the long
// list's: the receipt stored is the one the screen showed, its payor the
// patient of the slips it pays, also after a code changed on the way.
#include "ManualSlipFixture.h"

#include "payment/save/ReceiptSave.h"
#include "platform/report/ReportPrinter.h"
#include "printing/PrintingTestSupport.h"
#include "services/Module1.h"

#include <QTemporaryDir>

using namespace manualtest;

namespace {

class ManualEveryCode : public ManualSlipFixture
{
protected:
    QTemporaryDir pdfs;

    void beforeOpen() override
    {
        ManualSlipFixture::beforeOpen();
        useDemoTerminalRecord();
        session::Working().ReportPath = printingtest::shippedReports();
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
    }
    void TearDown() override
    {
        ManualSlipFixture::TearDown();
        report::SaveReportPrinterSetting("");
    }
    // Save clicked; the receipt viewer that opens is closed.
    void save()
    {
        printingtest::ModalCloser closer;
        click("cmdSave");
        backFromList();
    }
    void pay(const QString& amount)
    {
        ASSERT_TRUE(typeAndLeave("txtCashAmount", amount));
        ASSERT_TRUE(typeAndLeave("txtCashTendered", amount));
    }
    QStringList header(const QString& receipt) const
    {
        return server.rows("select Amount, IDNum, PaymentFrom, PaymentType from billing..tbCashORMaster "
                           "where RefNum = '" + receipt + "'",
                           {"Amount", "IDNum", "PaymentFrom", "PaymentType"});
    }
    QStringList lines(const QString& receipt) const
    {
        return server.rows("select ChargeSlip, NetAmount from billing..tbCashChargeSlips where RefNum = '" + receipt
                               + "'",
                           {"ChargeSlip", "NetAmount"});
    }
};

} // namespace

TEST_F(ManualEveryCode, EachCodeIsSavedAsTheScreenShowedIt)
{
    const struct
    {
        const char* code;
        const char* admission;  // typed in Admission No.; nullptr: none
        ui::Answer inpatient;   // the deposit's "In Patient Deposit?"
        const char* slip;       // typed in Charge Slip, the payee changed to the slip's; nullptr: none
        const char* amountBox;  // where the amount is typed; nullptr: the slip's
        const char* amount;
        const char* stored;     // Amount|IDNum|PaymentFrom|PaymentType; "": refused
        const char* lines;      // ChargeSlip|NetAmount; the refusal when refused
    } cases[] = {
        // The admission test of this screen takes only a code naming
        // "INPATIENT" for an admission number: an in-patient's deposit is
        // refused as it says.
        {"DEPOSIT", "260001", ui::Answer::Yes, nullptr, "txtTotalAmount", "2000", "", InpatientAdmissionWarning},
        {"CA - CASH TRANS/OPD", nullptr, ui::Answer::No, "AS000201", nullptr, "224",
         "224|O260001|NAVARRO, PEDRO|O", "AS000201|224"},
        {"CI - CASH TRANS/INPATIENT", nullptr, ui::Answer::No, "CS000301", nullptr, "370",
         "370|260001|DELA CRUZ, JUAN|I", "CS000301|370"},
        {"LUMP SUM (COMPANY)", "C002", ui::Answer::No, nullptr, "txtGrossAmount", "850",
         "850|C002|PORT ELLING SHIPYARD|O", "C002|850"},
        // The partial payment's line names no slip.
        {"PARTIAL PAYMENT", "O260001", ui::Answer::No, nullptr, "txtGrossAmount", "500",
         "500|O260001|NAVARRO, PEDRO|O", "|500"},
        {"INPATIENT-BILL", "260002", ui::Answer::No, "HB", "txtGrossAmount", "1500", "1500|260002|GARCIA, ELENA|I",
         "HB|1500"},
        {"OPD-BILL", "O260001", ui::Answer::No, "HB", "txtGrossAmount", "800", "800|O260001|NAVARRO, PEDRO|O",
         "HB|800"},
    };
    bool refused = true;
    for (const auto& c : cases) {
        // After a refusal, the next entry on a fresh screen.
        if (refused) {
            screen.reset();
            ASSERT_NO_FATAL_FAILURE(openScreen(false));
        }
        refused = !*c.stored;
        SCOPED_TRACE(c.code);
        const QString receipt = box("txtRefNum")->text();
        chooseCode(c.code);
        if (c.admission) {
            const QString code = c.code;
            if (code.startsWith('D') || code.startsWith('P')) boxes.answerNext(c.inpatient);
            ASSERT_TRUE(typeAndLeave("txtIDNum", c.admission));
            backFromList();
        }
        if (c.slip) {
            if (QString(c.code).startsWith('C')) boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name ...?"
            ASSERT_TRUE(typeAndLeave("txtChargeSlip", c.slip));
        }
        if (c.amountBox) {
            ASSERT_TRUE(typeAndLeave(c.amountBox, c.amount));
        }
        pay(c.amount);
        const QString total = box("txtTotalAmount")->text();
        ASSERT_EQ(services::ToDouble(total), QString(c.amount).toDouble());
        const QString shown = QStringList({QString(c.amount), box("txtIDNum")->text(), box("txtPatientName")->text()})
                                  .join('|');
        const size_t before = shownCount();
        save();
        const QStringList stored = header(receipt);
        if (!*c.stored) {
            EXPECT_EQ(shownSince(before), QStringList({c.lines}));
            EXPECT_TRUE(stored.isEmpty());
            EXPECT_EQ(box("txtRefNum")->text(), receipt);
            continue;
        }
        EXPECT_EQ(shownSince(before).join("|").toStdString(), "");
        EXPECT_EQ(stored, QStringList({c.stored}));
        EXPECT_EQ(stored.value(0).section('|', 0, 2), shown);
        EXPECT_EQ(lines(receipt), QStringList({c.lines}));
        EXPECT_NE(box("txtRefNum")->text(), receipt);
    }
}

// An in-patient's slip keyed under the out-patient code, refused, and the
// in-patient code chosen as the warning says: the slip goes with the payor
// it was brought for, so no receipt pays DELA CRUZ's slip as "CASH".
TEST_F(ManualEveryCode, ACodeChangedAfterTheAdmissionWarningLeavesNoSlipOfAnotherPayor)
{
    ASSERT_NO_FATAL_FAILURE(openScreen());
    const QString receipt = box("txtRefNum")->text();
    chooseCode("CA - CASH TRANS/OPD");
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "CS000301"));
    pay("370");
    save();
    ASSERT_EQ(boxes.texts().last(), QString(InpatientAdmissionWarning));

    chooseCode("CI - CASH TRANS/INPATIENT");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Reference), "");
    EXPECT_EQ(services::ToDouble(total()), 0);
    save();
    EXPECT_TRUE(header(receipt).isEmpty());

    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "CS000301"));
    pay("370");
    save();
    EXPECT_EQ(header(receipt), QStringList({"370|260001|DELA CRUZ, JUAN|I"}));
    EXPECT_EQ(server.rows("select distinct IDNum from billing..tbBillDailyBill where RefNum = '" + receipt + "'",
                          {"IDNum"}),
              QStringList({"260001"}));
}

namespace {

class ManualSeveralPatients : public ManualEveryCode
{
protected:
    void bringIn(const QString& slip)
    {
        boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name ...?"
        ASSERT_TRUE(typeAndLeave("txtChargeSlip", slip));
        click("cmdNext");
    }
    void tender(const QString& cash, const QString& tendered)
    {
        ASSERT_TRUE(typeAndLeave("txtCashAmount", cash));
        ASSERT_TRUE(typeAndLeave("txtCashTendered", tendered));
    }
    QString changeBox() const { return box("txtChange")->text(); }
    QString stored(const QString& receipt) const
    {
        return server
            .rows("select Amount, CashTendered, ChangeAmount, IDNum from billing..tbCashORMaster where RefNum = '"
                      + receipt + "'",
                  {"Amount", "CashTendered", "ChangeAmount", "IDNum"})
            .join(',');
    }
    QString prState() const
    {
        return server
            .rows("select Status, AppliedOR from billing..tbCashORMaster where RefNum = 'PR0000290I'",
                  {"Status", "AppliedOR"})
            .join(',');
    }
};

const char* const NavarrosReceiptRefused =
    "Temporary receipt PR0000290I is a payment of NAVARRO, PEDRO (O260001): it pays only a receipt of that "
    "patient. Please apply it to a payment of NAVARRO, PEDRO.";

} // namespace

// Two patients' slips on one manual receipt: stored to the last payee, each
// line on its own patient's account.
TEST_F(ManualSeveralPatients, TwoPatientsSlipsAreStoredEachOnItsOwnAccount)
{
    ASSERT_NO_FATAL_FAILURE(openScreen());
    const QString receipt = box("txtRefNum")->text();
    chooseCode("CI - CASH TRANS/INPATIENT");
    bringIn("AS000201");
    bringIn("CS000301");
    pay(QString::number(services::ToDouble(total())));
    save();
    EXPECT_EQ(header(receipt), QStringList({"594|260001|DELA CRUZ, JUAN|I"}));
    EXPECT_EQ(server.rows("select ChargeSlip, IDNum from billing..tbCashChargeSlips where RefNum = '" + receipt
                              + "' order by ChargeSlip",
                          {"ChargeSlip", "IDNum"}),
              QStringList({"AS000201|O260001", "CS000301|260001"}));
    EXPECT_EQ(server.rows("select distinct IDNum from billing..tbBillDailyBill where RefNum = '" + receipt + "'",
                          {"IDNum"}),
              QStringList({"260001"}));
    EXPECT_EQ(server.rows("select distinct IDNum from billing..tbBillOpDailyOut where RefNum = '" + receipt + "'",
                          {"IDNum"}),
              QStringList({"O260001"}));
}

// Another patient's temporary receipt is refused in the TR # box, the
// change staying what the save stores; one added before the payment named
// its patient is refused by Save, which stores nothing and takes it off;
// the patient's own is applied, and the change box follows the tender it
// gives, as the save stores it, empty on the cleared screen.
TEST_F(ManualSeveralPatients, ADepositPaysOnlyItsPatientsReceiptAndTheChangeIsWhatIsStored)
{
    ASSERT_NO_FATAL_FAILURE(openScreen());
    QString receipt = box("txtRefNum")->text();
    chooseCode("CI - CASH TRANS/INPATIENT");
    bringIn("PH000401");
    ASSERT_EQ(box("txtIDNum")->text(), "260002");
    tender("208", "300");
    EXPECT_EQ(changeBox(), "92.00");
    EXPECT_FALSE(typeAndLeave("txtSearch", "PR0000290I"));
    EXPECT_EQ(boxes.texts().last(), NavarrosReceiptRefused);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_EQ(box("txtCashTendered")->text(), "300.00");
    EXPECT_EQ(changeBox(), "92.00");
    // The box left empty with no receipt applied blanks the cash amount:
    // the whole tender would be change.
    ASSERT_TRUE(typeAndLeave("txtSearch", ""));
    EXPECT_EQ(box("txtCashAmount")->text(), "");
    EXPECT_EQ(changeBox(), "300.00");
    ASSERT_TRUE(typeAndLeave("txtCashAmount", "208"));
    EXPECT_EQ(changeBox(), "92.00");
    save();
    EXPECT_EQ(stored(receipt), "208|300|92|260002");
    EXPECT_EQ(prState(), "|");
    EXPECT_EQ(changeBox(), "");

    // Added while the payment named no one; Save refuses it.
    receipt = box("txtRefNum")->text();
    chooseCode("CI - CASH TRANS/INPATIENT");
    ASSERT_TRUE(typeAndLeave("txtSearch", "PR0000290I"));
    ASSERT_EQ(screen->AppliedReceipts().Rows(), 1);
    bringIn("CS000301");
    tender("370", "500");
    ASSERT_EQ(changeBox(), "130.00");
    const size_t before = shownCount();
    save();
    EXPECT_EQ(shownSince(before),
              QStringList({QString(NavarrosReceiptRefused)
                           + "\n\nNothing was saved; PR0000290I is taken off the TR # list."}));
    EXPECT_EQ(stored(receipt), "");
    EXPECT_EQ(prState(), "|");
    EXPECT_EQ(server.count("select * from billing..tbBillOpDailyOut where Memo = 'REVERSAL'"), 0);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_EQ(box("txtTRAmount")->text(), "");
    // The tender went with it: saved now, the receipt would store a short
    // tender, and the change box says so.
    EXPECT_EQ(box("txtCashTendered")->text(), "");
    EXPECT_EQ(changeBox(), "-370.00");
    ASSERT_TRUE(typeAndLeave("txtCashTendered", "400"));
    EXPECT_EQ(changeBox(), "30.00");
    save();
    EXPECT_EQ(stored(receipt), "370|400|30|260001");

    // NAVARRO's own payment takes it: its 500.00 is the tender.
    receipt = box("txtRefNum")->text();
    chooseCode("CA - CASH TRANS/OPD");
    bringIn("AS000201");
    tender("224", "300");
    ASSERT_EQ(changeBox(), "76.00");
    ASSERT_TRUE(typeAndLeave("txtSearch", "PR0000290I"));
    EXPECT_EQ(box("txtCashTendered")->text(), "500");
    EXPECT_EQ(changeBox(), "276.00");
    save();
    EXPECT_EQ(stored(receipt), "224|500|276|O260001");
    EXPECT_EQ(prState(), "P|" + receipt);
    EXPECT_EQ(changeBox(), "");
}
