// Payments typed on the cash-transaction screen of the demo hospital as a
// cashier types them, saved with F2 and read back from the tables: a walk-in
// payor's items with a discount on the second, a lump sum of a company, the
// receipt found again by the inquiry and reprinted, a screen that still
// answers after the next number could not be looked up; several patients'
// slips on one receipt, the change box against what is stored, and a
// temporary receipt of another patient refused.
#include "CashScreenFixture.h"

#include "payment/cash/frmChange.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReceiptEntry.h"
#include "printing/frmReceiptInquiry.h"
#include "payment/save/ReceiptSave.h"
#include "services/Module1.h"
#include "services/PrintQString.h"
#include "support/Recorder.h"

#include "../../printing/PrintingTestSupport.h"
#include "../../suite/ModalDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace payment;
using namespace payment::cash;

namespace {

class ScreenSave : public cashtest::CashScreenFixture
{
protected:
    QTemporaryDir pdfs;
    ModalDriver driver;
    QString change;

    void beforeLoad(session::WorkingValues& w) override
    {
        useLookups(w);
        w.CodeLookup->SearchMode = true;
        w.DirectPrint = true;
        w.ViewReceipt = false;
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.ReportPath = printingtest::shippedReports();
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        frmChange::Instance().setCurChange(db::Currency());
    }
    void TearDown() override
    {
        CashScreenFixture::TearDown();
        report::SaveReportPrinterSetting("");
    }

    // After a pick list the screen is the active window again.
    void backToScreen()
    {
        QTest::qWait(20);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // The company payment's lump sum of company C002, its type of payment
    // question answered Cancel.
    void chooseCompanyC002()
    {
        auto* code = screen->findChild<QComboBox*>("cboPaymentCode");
        code->setFocus();
        code->setCurrentIndex(2);
        boxes.answerNext(ui::Answer::Cancel);  // "LUMPSUM - Type of payment?"
        QTest::keyClick(code, Qt::Key_Return);
        typeAndLeave("txtIDNum", "C002");
        backToScreen();
    }

    // Walk-in NAVARRO, PEDRO by hospital number: LB001 (250.00) and XR001
    // (450.00) less 10 percent, ended with an empty code.
    void typeWalkInItems()
    {
        driver.on("frmSearch", [](QWidget& d) {  // the hospital number's only match
            d.findChild<QTableWidget*>("grdDispWindow")->setCurrentCell(0, 1);
            ModalDriver::click(d, "cmdSelect");
        });
        typeAndLeave("txtAccountNum", "H000103");
        backToScreen();
        ASSERT_TRUE(screen->IsCashItemMode());
        typeAndLeave("txtTransCode", "LB");
        typeAndLeave("txtItemCode", "LB001");
        click("cmdNext");
        typeAndLeave("txtTransCode", "XR");
        typeAndLeave("txtItemCode", "XR001");
        typeAndLeave("txtPercent", "10");
        click("cmdNext");
        // Enter in the empty code ends the purchase.
        box("txtTransCode")->setFocus();
        settle();
        QTest::keyClick(box("txtTransCode"), Qt::Key_Return);
        settle();
        ASSERT_TRUE(box("txtCashAmount")->hasFocus());
    }

    // Cash: the amount due comes up by itself, the tendered amount typed,
    // then F2; the change shown is kept and closed.
    void payCashAndSave(const QString& tendered)
    {
        driver.on("frmChange", [this](QWidget& d) {
            change = d.findChild<QLabel*>("lblChange")->text();
            QTest::keyClick(&d, Qt::Key_Return);
        });
        payCashAndPressF2(tendered);
    }
    // The same for a save that is refused: no change is shown.
    void payCashAndPressF2(const QString& tendered)
    {
        QTest::mouseClick(box("txtCashAmount"), Qt::LeftButton);
        settle();
        QTest::keyClick(box("txtCashAmount"), Qt::Key_Return);
        settle();
        QTest::keyClicks(box("txtCashTendered"), tendered);
        QTest::keyClick(box("txtCashTendered"), Qt::Key_Return);
        settle();
        QTest::keyClick(screen.get(), Qt::Key_F2);
        settle();
    }

    // Rows of a query, each its columns joined with "|".
    QStringList rows(const QString& sql, const QStringList& columns) const
    {
        return server.rows(sql, columns);
    }
};

TEST_F(ScreenSave, AWalkInPayorsItemsWithADiscountOnTheSecondAreStoredAsCharged)
{
    typeWalkInItems();
    EXPECT_EQ(box("txtCashAmount")->text(), "655.00");
    payCashAndSave("700");
    EXPECT_EQ(change, "45.00");
    EXPECT_TRUE(boxes.texts().size() == 1) << boxes.texts().join(" | ").toStdString();  // the payment-code question

    // The receipt is the 655.00 charged: 700.00 of items less 45.00.
    EXPECT_EQ(rows("select Amount, CashAmount, CashTendered, PaymentFrom from billing..tbCashORMaster "
                   "where RefNum = 'OR001201I'",
                   {"Amount", "CashAmount", "CashTendered", "PaymentFrom"}),
              QStringList({"655|655|700|NAVARRO, PEDRO"}));
    EXPECT_EQ(rows("select ChargeSlip, Amount, DiscountAmount, NetAmount from billing..tbCashChargeSlips "
                   "where RefNum = 'OR001201I'",
                   {"ChargeSlip", "Amount", "DiscountAmount", "NetAmount"}),
              QStringList({"CASH|700|45|655"}));
    // Each item at its own net, on a new assessment of the payor.
    EXPECT_EQ(rows("select ItemID, Amount, NetAmount, AssessID <> '' as Assessed from billing..tbCashTrans "
                   "where RefNum = 'OR001201I' order by ItemID",
                   {"ItemID", "Amount", "NetAmount", "Assessed"}),
              QStringList({"LB001|250|250|1", "XR001|450|405|1"}));
    EXPECT_EQ(rows("select ItemID, NetAmount from billing..tbCashCommunication where RefNum = 'OR001201I' "
                   "order by ItemID",
                   {"ItemID", "NetAmount"}),
              QStringList({"LB001|250", "XR001|405"}));
    // The purchase is over: the next one starts outside the walk-in mode.
    EXPECT_FALSE(screen->IsCashItemMode());
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");
}

TEST_F(ScreenSave, ACompanysLumpSumIsStoredAndReadBack)
{
    chooseCompanyC002();
    EXPECT_EQ(box("txtPatientName")->text(), "PORT ELLING SHIPYARD");
    EXPECT_EQ(box("txtTransCode")->text(), "CP");
    typeAndLeave("txtGrossAmount", "1500");
    EXPECT_EQ(box("txtTotalAmount")->text(), "1,500.00");
    payCashAndSave("1500");
    EXPECT_EQ(change, "0.00");

    EXPECT_EQ(rows("select Amount, CashAmount, IDNum, PaymentFrom from billing..tbCashORMaster "
                   "where RefNum = 'OR001201I'",
                   {"Amount", "CashAmount", "IDNum", "PaymentFrom"}),
              QStringList({"1500|1500|C002|PORT ELLING SHIPYARD"}));
    EXPECT_EQ(rows("select ChargeSlip, TransactionType, Amount, NetAmount from billing..tbCashChargeSlips "
                   "where RefNum = 'OR001201I'",
                   {"ChargeSlip", "TransactionType", "Amount", "NetAmount"}),
              QStringList({"C002|CP|1500|1500"}));
    EXPECT_EQ(rows("select IDNum, Amount, TransCode from billing..tbBillOpDailyOut where RefNum = 'OR001201I'",
                   {"IDNum", "Amount", "TransCode"}),
              QStringList({"C002|1500|CP"}));
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");
}

// An amount typed with grouping and a third decimal: the line shows it to the
// centavo, and the receipt stores what the line shows.
TEST_F(ScreenSave, AnAmountTypedWithGroupingAndMoreDecimalsIsStoredAsTheLineShowsIt)
{
    chooseCompanyC002();
    typeAndLeave("txtGrossAmount", "1,234.505");
    EXPECT_EQ(slip(1, SlipCol::Amount), "1,234.51");
    EXPECT_EQ(slip(1, SlipCol::Net), "1,234.51");
    EXPECT_EQ(box("txtTotalAmount")->text(), "1,234.51");
    payCashAndSave("1300");
    EXPECT_EQ(change, "65.49");

    EXPECT_EQ(rows("select Amount, CashAmount from billing..tbCashORMaster where RefNum = 'OR001201I'",
                   {"Amount", "CashAmount"}),
              QStringList({"1234.51|1234.51"}));
    EXPECT_EQ(rows("select Amount, NetAmount from billing..tbCashChargeSlips where RefNum = 'OR001201I'",
                   {"Amount", "NetAmount"}),
              QStringList({"1234.51|1234.51"}));
    EXPECT_EQ(rows("select Amount from billing..tbBillOpDailyOut where RefNum = 'OR001201I'", {"Amount"}),
              QStringList({"1234.51"}));
}

// A company's lump sum, then the outpatient code chosen over it as a
// cashier corrects herself: the company's code, particulars and line go with
// the lump sum (they were saved as the outpatient's charge slip C001 of
// 1,500.00 for "VARIOUS PATIENTS"), so a save as it stands is refused, and
// the walk-in payment saved then stores nothing of the company.
TEST_F(ScreenSave, ALumpSumChosenOverByTheOutpatientCodeSavesNothingOfTheCompany)
{
    auto* code = screen->findChild<QComboBox*>("cboPaymentCode");
    const auto choose = [&](int entry) {
        code->setFocus();
        code->setCurrentIndex(entry);
        boxes.answerNext(ui::Answer::Cancel);  // the payment type's question
        QTest::keyClick(code, Qt::Key_Return);
        settle();
    };
    choose(2);
    typeAndLeave("txtIDNum", "C001");
    backToScreen();
    ASSERT_EQ(box("txtPatientName")->text(), "HARBOR HEALTH PLAN");
    typeAndLeave("txtGrossAmount", "1500");
    ASSERT_EQ(slip(1, SlipCol::Reference), "C001");
    ASSERT_EQ(slip(1, SlipCol::Description), "VARIOUS PATIENTS");

    choose(0);
    EXPECT_TRUE(code->hasFocus());
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    for (const char* name : {"txtChargeSlip", "txtTransCode", "txtGrossAmount", "txtTotalAmount"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_EQ(screen->findChild<QPlainTextEdit*>("txtParticulars")->toPlainText(), "");
    for (int col : {SlipCol::Reference, SlipCol::Code, SlipCol::Description, SlipCol::Amount, SlipCol::Net})
        EXPECT_EQ(slip(1, col), "") << col;

    typeAndLeave("txtPatientName", "ANA REYES");
    QTest::keyClick(screen.get(), Qt::Key_F2);
    settle();
    // The cash amount the lump sum proposed is no longer the charges'.
    EXPECT_EQ(boxes.texts().last(), "Total Payment should not be greater or lesser than Total Amount Of Charges");
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 0);

    typeWalkInItems();
    payCashAndSave("700");
    EXPECT_EQ(change, "45.00");
    EXPECT_EQ(rows("select Amount, IDNum, PaymentFrom from billing..tbCashORMaster where RefNum = 'OR001201I'",
                   {"Amount", "IDNum", "PaymentFrom"}),
              QStringList({"655|CASH|NAVARRO, PEDRO"}));
    EXPECT_EQ(rows("select ChargeSlip, Amount, DiscountAmount, NetAmount from billing..tbCashChargeSlips "
                   "where RefNum = 'OR001201I'",
                   {"ChargeSlip", "Amount", "DiscountAmount", "NetAmount"}),
              QStringList({"CASH|700|45|655"}));
    EXPECT_EQ(rows("select IDNum, Amount from billing..tbBillOpDailyOut where RefNum = 'OR001201I'",
                   {"IDNum", "Amount"}),
              QStringList());
}

TEST_F(ScreenSave, TheSavedReceiptIsFoundByTheInquiryAndReprinted)
{
    typeWalkInItems();
    payCashAndSave("655");
    ASSERT_EQ(box("txtRefNum")->text(), "OR001202I");

    printing::frmReceiptInquiry inquiry;
    inquiry.show();
    QApplication::setActiveWindow(&inquiry);
    auto* search = inquiry.findChild<QLineEdit*>("txtSearch");
    search->setFocus();
    QTest::keyClicks(search, "OR001201I");
    QTest::keyClick(search, Qt::Key_Return);
    auto* issued = inquiry.findChild<QTreeWidget*>("lvwIssued");
    ASSERT_EQ(issued->topLevelItemCount(), 1);
    EXPECT_EQ(issued->topLevelItem(0)->text(1), "NAVARRO, PEDRO");
    EXPECT_EQ(issued->topLevelItem(0)->text(3), "ISSUED");
    issued->setFocus();
    issued->setCurrentItem(issued->topLevelItem(0));
    QTest::keyClick(issued, Qt::Key_Return);
    auto* details = inquiry.findChild<QTreeWidget*>("lvwDetails");
    QStringList lines;
    for (int i = 0; i < details->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < details->columnCount(); ++c) cells << details->topLevelItem(i)->text(c);
        lines << cells.join('|');
    }
    EXPECT_EQ(lines, QStringList({"LB001|NAVARRO, PEDRO|655.00"}));  // the one line of the purchase
    inquiry.close();

    printing::frmReceiptEntry reprint;
    reprint.show();
    QApplication::setActiveWindow(&reprint);
    reprint.findChild<QLineEdit*>("txtReceipt")->setText("OR001201I");
    QString shown;
    {
        printingtest::ModalCloser closer([&shown](QWidget& w) {
            if (auto* viewer = w.findChild<report::ReportViewer*>("crvReport"))
                shown = viewer->Rendered() ? viewer->Rendered()->Text() : QString();
        });
        reprint.cmdView_Click();
    }
    for (const char* expected : {"OR001201I", "NAVARRO, PEDRO", "Six Hundred Fifty-five Pesos", "655.00"})
        EXPECT_TRUE(shown.contains(QString(expected))) << expected << "\n" << shown.toStdString();
}

TEST_F(ScreenSave, AFailedLookUpOfTheNextNumberLeavesTheScreenAnswering)
{
    typeWalkInItems();
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("OR001202I"));
    payCashAndSave("655");
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 1);
    EXPECT_EQ(box("txtRefNum")->text(), "");
    EXPECT_FALSE(screen->IsResetting());

    // The payment-code list still asks its question.
    backToScreen();
    auto* code = screen->findChild<QComboBox*>("cboPaymentCode");
    EXPECT_TRUE(code->isEnabled());
    code->setFocus();
    boxes.answerNext(ui::Answer::Cancel);
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(boxes.last().text, "OUTPATIENT - Type of payment?");
}

// Each payment code the screen offers, keyed as a cashier keys it and saved
// with F2: the receipt stored is the one the screen showed, its payor the
// patient of the slip it pays.
TEST_F(ScreenSave, EachCodeIsSavedAsTheScreenShowedIt)
{
    const struct
    {
        int code;
        const char* admission;  // typed in Admission No. (the company's code); nullptr: none
        const char* slip;       // brought in, the payee changed to the slip's; nullptr: none
        const char* gross;      // typed in Item Amount; nullptr: the slip's
        const char* stored;     // Amount|IDNum|PaymentFrom|PaymentType
        const char* lines;      // ChargeSlip|NetAmount
    } cases[] = {
        {0, nullptr, "AS000201", nullptr, "224|O260001|NAVARRO, PEDRO|O", "AS000201|224"},
        {1, nullptr, "CS000301", nullptr, "370|260001|DELA CRUZ, JUAN|I", "CS000301|370"},
        {2, "C002", nullptr, "850", "850|C002|PORT ELLING SHIPYARD|O", "C002|850"},
    };
    auto* code = screen->findChild<QComboBox*>("cboPaymentCode");
    int number = 1201;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString receipt = QString("OR00%1I").arg(number);
        code->setFocus();
        code->setCurrentIndex(c.code);
        boxes.answerNext(ui::Answer::OK);  // the payment type's question
        QTest::keyClick(code, Qt::Key_Return);
        settle();
        if (c.admission) {
            typeAndLeave("txtIDNum", c.admission);
            backToScreen();
        }
        if (c.slip) {
            boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name from [CASH] to [...]?"
            ASSERT_TRUE(typeAndLeave("txtChargeSlip", c.slip));
        }
        if (c.gross) typeAndLeave("txtGrossAmount", c.gross);
        const QString total = box("txtTotalAmount")->text();
        const QString shown = QStringList({QString::number(services::ToDouble(total)), box("txtIDNum")->text(),
                                           box("txtPatientName")->text()})
                                  .join('|');
        payCashAndSave(QString::number(services::ToDouble(total)));
        backToScreen();
        const QStringList stored =
            rows("select Amount, IDNum, PaymentFrom, PaymentType from billing..tbCashORMaster where RefNum = '"
                     + receipt + "'",
                 {"Amount", "IDNum", "PaymentFrom", "PaymentType"});
        EXPECT_EQ(stored, QStringList({c.stored}));
        EXPECT_EQ(stored.value(0).section('|', 0, 2), shown);
        EXPECT_EQ(rows("select ChargeSlip, NetAmount from billing..tbCashChargeSlips where RefNum = '" + receipt + "'",
                       {"ChargeSlip", "NetAmount"}),
                  QStringList({c.lines}));
        EXPECT_EQ(box("txtRefNum")->text(), QString("OR00%1I").arg(++number));
    }
}

// An in-patient's slips keyed under the out-patient code, refused, and the
// in-patient code chosen as the warning says: the slips go with the payor
// they were brought for, so no receipt pays DELA CRUZ's slip as "CASH"; the
// slip brought in again under the in-patient code is saved to its patient.
TEST_F(ScreenSave, ACodeChangedAfterTheAdmissionWarningLeavesNoSlipOfAnotherPayor)
{
    boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name from [CASH] to [DELA CRUZ, JUAN]?"
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "CS000301"));
    ASSERT_EQ(box("txtIDNum")->text(), "260001");
    payCashAndPressF2("370");
    ASSERT_EQ(boxes.texts().last(), QString(InpatientAdmissionWarning));

    auto* code = screen->findChild<QComboBox*>("cboPaymentCode");
    code->setFocus();
    code->setCurrentIndex(1);
    boxes.answerNext(ui::Answer::OK);  // "INPATIENT - Type of payment?"
    QTest::keyClick(code, Qt::Key_Return);
    settle();
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Reference), "");
    EXPECT_EQ(screen->Items().TextMatrix(1, ItemCol::SlipRef), "");
    EXPECT_EQ(box("txtTotalAmount")->text(), "");
    QTest::keyClick(screen.get(), Qt::Key_F2);
    settle();
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 0);

    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "CS000301"));
    payCashAndSave("370");
    EXPECT_EQ(rows("select IDNum, PaymentFrom from billing..tbCashORMaster where RefNum = 'OR001201I'",
                   {"IDNum", "PaymentFrom"}),
              QStringList({"260001|DELA CRUZ, JUAN"}));
    EXPECT_EQ(rows("select distinct IDNum from billing..tbBillDailyBill where RefNum = 'OR001201I'", {"IDNum"}),
              QStringList({"260001"}));
}

} // namespace

namespace {

class SeveralPatients : public ScreenSave
{
protected:
    void choose(int entry)
    {
        auto* code = screen->findChild<QComboBox*>("cboPaymentCode");
        code->setFocus();
        code->setCurrentIndex(entry);
        boxes.answerNext(ui::Answer::OK);  // the payment type's question
        QTest::keyClick(code, Qt::Key_Return);
        settle();
    }
    // A slip brought in, its payee taken as the payor ("Change Payee Name
    // ...?" Yes), and Next for the line after it.
    void bringIn(const QString& slip)
    {
        boxes.answerNext(ui::Answer::Yes);
        ASSERT_TRUE(typeAndLeave("txtChargeSlip", slip));
        click("cmdNext");
        settle();
    }
    QString ids(const QString& table, const QString& receipt) const
    {
        return rows("select distinct IDNum from billing.." + table + " where RefNum = '" + receipt
                        + "' order by IDNum",
                    {"IDNum"})
            .join(',');
    }
    // The TR typed in the TR # box and the box left by Enter.
    void addTR(const QString& number)
    {
        QLineEdit* search = box("txtSearch");
        search->setFocus();
        search->setText(number);
        QTest::keyClick(search, Qt::Key_Return);
        settle();
    }
    QString changeBox() const { return box("txtChange")->text(); }
    QString storedChange(const QString& receipt) const
    {
        return rows("select ChangeAmount from billing..tbCashORMaster where RefNum = '" + receipt + "'",
                    {"ChangeAmount"})
            .join(',');
    }
};

} // namespace

// Several patients' slips paid on one receipt under either cash code, each
// payee taken as it comes in: the receipt is the last payee's, each line is
// posted to its own patient's account (the in-patient's bill, the
// out-patient's account, a pharmacy's cash lines), and the day's reports
// count the receipt once, whole.  The one refusal is the admission test's:
// an in-patient's admission number under the out-patient code.
struct PatientsCase
{
    const char* what;
    int code;
    const char* slips[2];
    const char* header;       // Amount|IDNum|PaymentFrom|PaymentType; empty: refused
    const char* lines;        // ChargeSlip|IDNum of each line
    const char* inpatients;   // the IDs on the in-patients' bills
    const char* outpatients;  // the IDs on the out-patients' accounts
    const char* cashLines;    // the IDs of the walk-in and pharmacy cash lines
    const char* noticePaid;   // what GARCIA's discharge notice says she paid
};

class SeveralPatientsSlips : public SeveralPatients, public ::testing::WithParamInterface<PatientsCase>
{
};

TEST_P(SeveralPatientsSlips, EachLineIsPostedToItsOwnPatientAndTheReportsAgree)
{
    const PatientsCase& c = GetParam();
    const QString receipt = "OR001201I";
    choose(c.code);
    for (const char* s : c.slips) ASSERT_NO_FATAL_FAILURE(bringIn(s));
    const QString total = box("txtTotalAmount")->text();
    const auto inpatientsOfTheDay = [this] {
        return rows("billing..sp_Cash_DailyInpatient '03/12/2026'", {"Amount"}).value(0).toDouble();
    };
    const double inpatientsBefore = inpatientsOfTheDay();
    const QString tendered = QString::number(services::ToDouble(total));
    if (*c.header) payCashAndSave(tendered);
    else payCashAndPressF2(tendered);
    backToScreen();
    const QStringList header =
        rows("select Amount, IDNum, PaymentFrom, PaymentType from billing..tbCashORMaster where RefNum = '" + receipt
                 + "'",
             {"Amount", "IDNum", "PaymentFrom", "PaymentType"});
    EXPECT_EQ(rows("select AmountPaid from station..tbNurseDischargeNotice where IDNum = '260002'", {"AmountPaid"}),
              QStringList({c.noticePaid}));
    if (QString(c.header).isEmpty()) {
        EXPECT_EQ(boxes.texts().last(), QString(InpatientAdmissionWarning));
        EXPECT_TRUE(header.isEmpty());
        for (const char* table : {"tbCashChargeSlips", "tbBillDailyBill", "tbBillOpDailyOut", "tbCashTrans"})
            EXPECT_EQ(ids(table, receipt), "") << table;
        EXPECT_EQ(rows("select Status from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'", {"Status"}),
                  QStringList({""}));
        return;
    }
    EXPECT_EQ(header, QStringList({c.header}));
    EXPECT_EQ(rows("select ChargeSlip, IDNum from billing..tbCashChargeSlips where RefNum = '" + receipt
                       + "' order by ChargeSlip",
                   {"ChargeSlip", "IDNum"})
                  .join(','),
              c.lines);
    EXPECT_EQ(ids("tbBillDailyBill", receipt), c.inpatients);
    EXPECT_EQ(ids("tbBillOpDailyOut", receipt), c.outpatients);
    EXPECT_EQ(ids("tbCashTrans", receipt), c.cashLines);
    // The lines hold the receipt's whole amount, each line once.
    const double amount = header.value(0).section('|', 0, 0).toDouble();
    double posted = 0;
    for (const QString& line :
         rows("select NetAmount from billing..tbCashChargeSlips where RefNum = '" + receipt + "'", {"NetAmount"}))
        posted += line.toDouble();
    EXPECT_EQ(posted, amount);
    // The day's reports: the receipt once, with its amount; its lines by
    // department add up to it; an in-patient code's receipt is the day's
    // in-patient collection, whole.
    EXPECT_EQ(rows("billing..spReport_DailyReceipts '03/12/2026', '', '', '', '', ''", {"RefNum", "Total"})
                  .filter(receipt),
              QStringList({receipt + "|" + QString::number(amount)}));
    double byDepartment = 0;
    for (db::Recordset rs = server.connect()->OpenRecordset("billing..spReport_DailyReceiptLines '03/12/2026', '', ''");
         !rs.Eof(); rs.MoveNext())
        if (rs.Fields("RefNum").Text() == receipt) byDepartment += rs.Fields("Amount").Value().toDouble();
    EXPECT_EQ(byDepartment, amount);
    EXPECT_EQ(inpatientsOfTheDay(), inpatientsBefore + (c.code == 1 ? amount : 0));
}

INSTANTIATE_TEST_SUITE_P(
    OneReceipt, SeveralPatientsSlips,
    ::testing::Values(
        PatientsCase{"CI: an out-patient's and an in-patient's slip", 1, {"AS000201", "CS000301"},
                     "594|260001|DELA CRUZ, JUAN|I", "AS000201|O260001,CS000301|260001", "260001", "O260001", "",
                     ""},
        PatientsCase{"CA: an in-patient's and an out-patient's slip", 0, {"CS000301", "AS000201"},
                     "594|O260001|NAVARRO, PEDRO|O", "AS000201|O260001,CS000301|260001", "260001", "O260001", "",
                     ""},
        // The notice of the receipt's patient tells what she paid, not
        // DELA CRUZ's slip beside it.
        PatientsCase{"CI: two in-patients", 1, {"CS000301", "PH000401"}, "578|260002|GARCIA, ELENA|I",
                     "CS000301|260001,PH000401|260002", "260001", "", "260002", "208"},
        PatientsCase{"CA: two in-patients, an admission number under the out-patient code", 0,
                     {"CS000301", "PH000401"}, "", "", "", "", "", ""}),
    [](const ::testing::TestParamInfo<PatientsCase>& info) { return std::to_string(info.index); });

// A code changed over a slip the new code may hold keeps the slip and the
// payor and ID it came with; one the walk-in's ID may not stand for (an
// in-patient's) goes with the payor it was brought for.
TEST_F(SeveralPatients, ACodeChangeKeepsTheSlipsPayorOrClearsTheLines)
{
    bringIn("AS000201");
    ASSERT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    choose(1);
    EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    EXPECT_EQ(box("txtIDNum")->text(), "O260001");
    EXPECT_EQ(slip(1, SlipCol::Reference), "AS000201");
    bringIn("CS000301");
    choose(0);
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Reference), "");
    EXPECT_EQ(box("txtTotalAmount")->text(), "");

    // Under the out-patient code again, the out-patient's slip is stored
    // to him, "RECEIVED from" him.
    bringIn("AS000201");
    choose(1);
    choose(0);
    payCashAndSave("300");
    EXPECT_EQ(rows("select IDNum, PaymentFrom from billing..tbCashORMaster where RefNum = 'OR001201I'",
                   {"IDNum", "PaymentFrom"}),
              QStringList({"O260001|NAVARRO, PEDRO"}));
}

// The change box shows what the save will store and hand back, whatever
// moved the amounts: a tender typed, a temporary receipt added (its amount
// the tender), a cash amount typed again; the change dialog shows it and
// the cleared screen shows none.
TEST_F(SeveralPatients, TheChangeBoxShowsWhatTheSaveStores)
{
    bringIn("AS000101");
    QTest::mouseClick(box("txtCashAmount"), Qt::LeftButton);
    settle();
    QTest::keyClick(box("txtCashAmount"), Qt::Key_Return);
    settle();
    ASSERT_EQ(box("txtCashAmount")->text(), "370.00");
    QTest::keyClicks(box("txtCashTendered"), "400");
    QTest::keyClick(box("txtCashTendered"), Qt::Key_Return);
    settle();
    EXPECT_EQ(changeBox(), "30.00");
    addTR("PR0000290I");   // NAVARRO's 500.00
    EXPECT_EQ(box("txtCashTendered")->text(), "500");
    EXPECT_EQ(changeBox(), "130.00");
    // The empty TR box passed: its total becomes the cash amount.
    addTR("");
    EXPECT_EQ(box("txtCashAmount")->text(), "500");
    EXPECT_EQ(changeBox(), "0.00");
    box("txtCashAmount")->setFocus();
    box("txtCashAmount")->selectAll();
    QTest::keyClicks(box("txtCashAmount"), "370");
    QTest::keyClick(box("txtCashAmount"), Qt::Key_Return);
    settle();
    EXPECT_EQ(changeBox(), "130.00");
    driver.on("frmChange", [this](QWidget& d) {
        ScreenSave::change = d.findChild<QLabel*>("lblChange")->text();
        QTest::keyClick(&d, Qt::Key_Return);
    });
    QTest::keyClick(screen.get(), Qt::Key_F2);
    settle();
    backToScreen();
    EXPECT_EQ(ScreenSave::change, "130.00");
    EXPECT_EQ(storedChange("OR001201I"), "130");
    EXPECT_EQ(changeBox(), "");
}

// A temporary receipt pays only a receipt of its own patient: NAVARRO's
// PR0000290I is refused on DELA CRUZ's payment, in the TR # box, and by the
// save when the TR was added before the payment named its patient; the
// save stores nothing and takes the TR off the list, and the change follows.
TEST_F(SeveralPatients, AnotherPatientsTemporaryReceiptIsRefused)
{
    const QString refused = "Temporary receipt PR0000290I is a payment of NAVARRO, PEDRO (O260001): it pays only a "
                            "receipt of that patient. Please apply it to a payment of NAVARRO, PEDRO.";
    choose(1);
    bringIn("CS000301");
    addTR("PR0000290I");
    EXPECT_EQ(boxes.texts().last(), refused);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_TRUE(box("txtSearch")->hasFocus());
    EXPECT_EQ(box("txtTRAmount")->text(), "");
    boxes.answerNext(ui::Answer::Yes);  // "Do you want to ignore the data entry ...?"
    click("cmdReset");

    // Added while the payment named no patient yet.
    choose(1);
    addTR("PR0000290I");
    ASSERT_EQ(screen->AppliedReceipts().Rows(), 1);
    addTR("");
    box("txtChargeSlip")->setFocus();
    bringIn("CS000301");
    box("txtCashAmount")->setFocus();
    box("txtCashAmount")->selectAll();
    QTest::keyClicks(box("txtCashAmount"), "370");
    QTest::keyClick(box("txtCashAmount"), Qt::Key_Return);
    settle();
    ASSERT_EQ(changeBox(), "130.00");
    QTest::keyClick(screen.get(), Qt::Key_F2);
    settle();
    EXPECT_EQ(boxes.texts().last(), refused + "\n\nNothing was saved; PR0000290I is taken off the TR # list.");
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 0);
    EXPECT_EQ(rows("select Status, AppliedOR from billing..tbCashORMaster where RefNum = 'PR0000290I'",
                   {"Status", "AppliedOR"}),
              QStringList({"|"}));
    EXPECT_EQ(server.count("select * from billing..tbBillOpDailyOut where Memo = 'REVERSAL'"), 0);
    EXPECT_EQ(server.count("select * from INVENTORY..tbStockCard where RefNum = 'PR0000290I'"), 0);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_EQ(box("txtTRAmount")->text(), "");
    EXPECT_EQ(box("txtCashTendered")->text(), "");
    EXPECT_EQ(changeBox(), "");

    // His own payment takes it.
    boxes.answerNext(ui::Answer::Yes);
    click("cmdReset");
    choose(0);
    bringIn("AS000101");
    addTR("PR0000290I");
    ASSERT_EQ(screen->AppliedReceipts().Rows(), 1);
    box("txtCashAmount")->setFocus();
    QTest::keyClick(box("txtCashAmount"), Qt::Key_Return);
    settle();
    driver.on("frmChange", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
    QTest::keyClick(screen.get(), Qt::Key_F2);
    settle();
    backToScreen();
    EXPECT_EQ(rows("select Status, AppliedOR from billing..tbCashORMaster where RefNum = 'PR0000290I'",
                   {"Status", "AppliedOR"}),
              QStringList({"P|OR001201I"}));
    EXPECT_EQ(storedChange("OR001201I"), "130");
}
