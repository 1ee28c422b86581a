// The demo's main road, walked as a newcomer walks it from the README: the
// program started on a fresh demo hospital, the demo cashier logs in and
// proceeds with the terminal's counters, and on "OR Data Entry" takes cash for
// the assessment AS000201, tenders more than is due and saves with F2; the
// receipt opens in "Receipt Viewing" and is printed from there, the change is
// shown, the receipt is stored and the screen waits with the next number.
#include "payment/entry/Grids.h"
#include "payment/cash/CashGrids.h"
#include "payment/cash/RegisterScreens.h"
#include "payment/cash/frmDataEntry.h"

#include "app/UserRights.h"
#include "doctors/RefundGrids.h"
#include "platform/text/Format.h"
#include "session/WorkingValues.h"
#include "app/frmMainCashier.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportPrinter.h"
#include "printing/RegisterScreens.h"
#include "services/environment/TerminalSettings.h"
#include "support/MessageBoxScript.h"
#include "support/QueryPlan.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../printing/PrintingTestSupport.h"
#include "../suite/ModalDriver.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "FocusKeys.h"

#include <functional>

using namespace payment;
using namespace payment::cash;

namespace {

using apptest::press;
using apptest::settle;
using apptest::type;

// The program as main() puts it together, receipts printed to PDF files and
// counted, the server's clock on a weekday morning of the demo's month.
class DemoPayment : public ::testing::Test
{
protected:
    testsupport::TestServer server{{}, /*withDemo=*/true};
    QTemporaryDir pdfs;
    std::vector<report::PrintJob> jobs;
    MessageBoxScript boxes;

    void SetUp() override
    {
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(10, 15)); });
        services::registerEnvironmentDialogs();
        payment::cash::RegisterScreens();
        printing::RegisterScreens();
        app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        report::SetPrintObserver([this](const report::PrintJob& job) { jobs.push_back(job); });
    }
    void TearDown() override
    {
        report::SetPrintObserver({});
        report::SaveReportPrinterSetting("");
        app::frmMainCashier::setApplyUserRights({});
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    // Logs in as 1001 / cashier and proceeds with the counters the terminal
    // shows; the main window then holds the cash screen, its first screen.
    void start(app::frmMainCashier& window)
    {
        {
            ModalDriver driver;
            driver
                .on("frmLogIn",
                    [](QWidget& d) {
                        QTest::keyClicks(ModalDriver::field(d, "txtUserID"), "1001");
                        QTest::keyClicks(ModalDriver::field(d, "txtPassword"), "cashier");
                        ModalDriver::click(d, "cmdOK");
                    })
                .on("frmOptions", [](QWidget& d) {
                    EXPECT_EQ(ModalDriver::field(d, "mskORNumber")->text(), "1201");
                    ModalDriver::click(d, "cmdOR(1)");
                });
            boxes.answerNext(ui::Answer::Yes);  // the shift double-checked
            ASSERT_TRUE(window.Load());
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The report folder beside the program is the test program's folder here.
        session::Working().ReportPath = printingtest::shippedReports();
        settle();
    }

    // On the cash screen that start() left: the outpatient code, then the
    // demo assessment typed into Charge Slip with its payee taken.
    void loadDemoAssessment(frmDataEntry* screen, const char* typed)
    {
        press(Qt::Key_Tab);
        press(Qt::Key_Return);  // "OUTPATIENT - Type of payment?" OK
        QTest::mouseClick(screen->findChild<QLineEdit*>("txtChargeSlip"), Qt::LeftButton);
        settle();
        boxes.answerNext(ui::Answer::Yes);  // the payee of the assessment
        type(typed);
        press(Qt::Key_Return);
    }

    QString value(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        return rs.Eof() ? QString("<none>") : rs.Fields("v").Text();
    }
};

} // namespace

TEST_F(DemoPayment, TheDemoCashierTakesCashForAnAssessmentAndGetsTheReceipt)
{
    app::frmMainCashier window(server.connectionString());
    ASSERT_NO_FATAL_FAILURE(start(window));

    auto* screen = window.findChild<frmDataEntry*>("frmDataEntry");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->windowTitle(), "OR Data Entry");
    auto box = [screen](const char* name) { return screen->findChild<QLineEdit*>(name); };
    EXPECT_EQ(box("txtRefNum")->text(), "OR001201I");
    EXPECT_EQ(box("txtCollector")->text(), "Maria L. Santos");

    // Payment code "CA - OUTPATIENT", confirmed with Enter and OK.
    ASSERT_TRUE(box("txtRefNum")->hasFocus());
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cboPaymentCode");
    EXPECT_EQ(screen->findChild<QComboBox*>("cboPaymentCode")->currentText(), "CA - OUTPATIENT");
    press(Qt::Key_Return);  // "OUTPATIENT - Type of payment?" OK
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");

    // The slip box is clicked: Enter from the payor box does not reach it yet.
    QTest::mouseClick(box("txtChargeSlip"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(box("txtChargeSlip")->hasFocus());
    boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name from [CASH] to [NAVARRO, PEDRO]?"
    type("as000201");
    press(Qt::Key_Return);
    EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "AS000201");
    EXPECT_EQ(box("txtTotalAmount")->text(), "224.00");  // 280.00 less the senior citizen's 20 percent

    // Cash: the amount due comes up by itself; 500.00 tendered.
    QTest::mouseClick(box("txtCashAmount"), Qt::LeftButton);
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "224.00");
    press(Qt::Key_Return);
    ASSERT_TRUE(box("txtCashTendered")->hasFocus());
    type("500");
    press(Qt::Key_Return);
    EXPECT_EQ(box("txtChange")->text(), "276.00");
    EXPECT_EQ(box("txtTotalPayment")->text(), "224.00");

    // F2: the receipt in "Receipt Viewing", printed from its toolbar and
    // closed with Escape, then the change, closed with Enter.
    QString viewerTitle, change;
    testsupport::Recorder rec;
    {
        ModalDriver driver;
        driver
            .on("frmReport",
                [&viewerTitle](QWidget& d) {
                    viewerTitle = d.windowTitle();
                    d.findChild<QAction*>("actPrint")->trigger();
                    QTest::keyClick(&d, Qt::Key_Escape);
                })
            .on("frmChange", [&change](QWidget& d) {
                change = d.findChild<QLabel*>("lblChange")->text();
                QTest::keyClick(&d, Qt::Key_Return);
            });
        press(Qt::Key_F2);
    }
    EXPECT_EQ(viewerTitle, "Receipt Viewing");
    EXPECT_EQ(change, "276.00");
    EXPECT_EQ(boxes.texts(), QStringList({"Please Double Check your Shifting Schedule. Are you sure it is correct?",
                                          "OUTPATIENT - Type of payment?",
                                          "Change Payee Name from [CASH] to [NAVARRO, PEDRO]?"}));

    // The save's own connection sent exactly this, in this order.
    QStringList sent;
    for (const auto& statement : rec.statements())
        if (statement.connectionId == screen->EntryConnection()->id()) sent << statement.sql;
    EXPECT_EQ(sent, QStringList({
        "BEGIN TRANSACTION",
        "billing..spCash_SavePayment_Discount 'NAVARRO, PEDRO', '', '', '-56', '1001', 'D', '', '', '', 'D', '03/12/2026', 'CASH', 'SC', '', 'O', 'OR001201I', '', 'AS000201',  0.00, '', 0.00, 'C', '', 'O260001', 'N', 'N', '', '', '',''",
        "BILLING..spCash_SaveToCommunication2 'LB', 'OR001201I', 'NAVARRO, PEDRO', '180.00', '1.00', '1001', 'LB003', 'LB', 'D001', '5', 'H000103', 'SC', '144.00' ",
        "billing..spCash_SavePayment_Discount 'NAVARRO, PEDRO', '', '', '180', '1001', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'LB', 'LB003', 'O', 'OR001201I', '', 'AS000201',  1.00, 'SC', 144.00, 'C', '', 'O260001', 'N', 'N', '', '', '',''",
        "BILLING..sp_Cash_SaveLabMaster '5'",
        "billing..spCash_MarkAssessment '5','OR001201I'",
        "BILLING..spCash_SaveToCommunication2 'PH', 'OR001201I', 'NAVARRO, PEDRO', '100.00', '20.00', '1001', 'PH0101', 'LB', 'D001', '6', 'H000103', 'SC', '80.00' ",
        "billing..spCash_SavePayment_Discount 'NAVARRO, PEDRO', '', '', '100', '1001', 'D', '', '', 'H000103', '', '03/12/2026', 'CASH', 'PH', 'PH0101', 'O', 'OR001201I', '', 'AS000201',  20.00, 'SC', 80.00, 'C', '', 'O260001', 'N', 'N', '', '', '',''",
        "BILLING..sp_Cash_SaveLabMaster '6'",
        "BILLING..spCash_SaveToStockCard 'PH','','CASH','PH0101','03/12/2026 10:15AM','PH','OR001201I','20','0','80','1001','','SC','D','','PH1','','OPD','','AS000201','O','0','1','','0','1','0.00'",
        // A stock item asks for its department's master a second time.
        "BILLING..sp_Cash_SaveLabMaster '6'",
        "billing..spCash_MarkAssessment '6','OR001201I'",
        "BILLING..spCash_SaveChargeSlips4 'OR001201I', 'AS000201', '', '', 280.00, 'SC', 20, 56.00, 224.00, 'D', '0001200', '1001', 'FASTING BLOOD SUGAR AS000201', 'SC-SENIOR CITIZEN DISCOUNT', '', '', '', 'O260001', 'LB', 0, 0, 0 ",
        "billing..spCash_UpdateReceipt3 '1001','0','99999999','1202','I','0001200','1','Maria L. Santos','A', ' 301', ' 0', '801', 'I', '0','V', '1'",
        "billing..spCash_SaveOR_Master'OR001201I', '03/12/2026', '224', '224', '', '', '0', '', '0', '1001', 'O260001', '', 'NAVARRO, PEDRO', 'O', 'C','AS000201', '1','0001200','1', '1001', 'FASTING BLOOD SUGAR AS000201', '', '03/12/2026', '', '', '03/12/2026', '0', '500', '276', 'I'",
        "Billing..spCash_LedgerCheck 'OR001201I', 0",
        "COMMIT TRANSACTION",
    }));
    // Every statement of the save, on every connection, and every procedure
    // body it called, reads the growing tables through an index.
    EXPECT_EQ(testsupport::fullScans(server, rec.texts()), QStringList());

    // The print buffer holds the receipt as printed.
    {
        QStringList buffer;
        db::Recordset rs = server.connect()->OpenRecordset(
            "select * from billing..tbCashDumpOR order by DumpID");
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (const char* c : {"userid", "EntryCount", "AccountCode", "Particulars", "Discount", "Amount", "RefNum",
                                  "AmountInWords", "CashMark", "CheckMark", "CardMark", "NetAmount"})
                cells << rs.Fields(c).Text();
            buffer << cells.join('|');
        }
        EXPECT_EQ(buffer, QStringList({"1001|4|PH0101|SENIOR CITIZEN DISCOUNT, FASTING BLOOD SUGAR, PARACETAMOL 500MG TAB|0|224|OR001201I|Two Hundred Twenty-four Pesos|*|||224"}));
    }

    // Stored: the receipt, its line, the assessment paid, the counter moved.
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I' and Amount = 224 "
                           "and CashAmount = 224 and CashTendered = 500 and ChangeAmount = 276 "
                           "and PaymentFrom = 'NAVARRO, PEDRO' and IDNum = 'O260001' and UserID = '1001'"),
              1);
    EXPECT_EQ(server.count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I' "
                           "and ChargeSlip = 'AS000201' and Amount = 280 and DiscountCode = 'SC' "
                           "and DiscountAmount = 56 and NetAmount = 224"),
              1);
    EXPECT_EQ(server.count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'"), 1);
    EXPECT_EQ(server.count("select * from billing..tbCashAssessment where RefNum = 'AS000201' "
                           "and (Status <> 'P' or ReceiptNum <> 'OR001201I')"),
              0);
    EXPECT_EQ(value("select ORNumber as v from billing..tbCashReceiptTerminal where TerminalID = '1001'"), "1202");

    // Printed once, the number, payor and amount in words on it.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].reportFile.endsWith("OR.rpt")) << jobs[0].reportFile.toStdString();
    EXPECT_TRUE(QFileInfo(jobs[0].destination).isFile());
    for (const char* expected : {"OR001201I", "RECEIVED from\tNAVARRO, PEDRO", "Two Hundred Twenty-four Pesos",
                                    "224.00", "MARIA SANTOS"})
        EXPECT_TRUE(jobs[0].text.contains(QString(expected))) << expected << "\n" << jobs[0].text.toStdString();

    // Ready for the next payment: the next number, nothing of this one left.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");
    EXPECT_EQ(box("txtPatientName")->text(), "");
    EXPECT_EQ(box("txtTotalAmount")->text(), "");
    EXPECT_EQ(box("txtCashTendered")->text(), "");
    EXPECT_EQ(box("txtTotalPayment")->text(), "");
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "");
    EXPECT_FALSE(screen->HoldsPayment());
    EXPECT_TRUE(screen->findChild<QComboBox*>("cboPaymentCode")->hasFocus());

    boxes.answerNext(ui::Answer::OK);  // "Exit Cashier System??"
    window.close();
}

// The same road paid by check alone: the check's bank, number and amount
// typed, the cash amount left at the 0.00 it proposes.  The receipt marks the
// check, not the cash, and prints the check's number, bank and date.
TEST_F(DemoPayment, TheDemoCashierTakesACheckForAnAssessment)
{
    app::frmMainCashier window(server.connectionString());
    ASSERT_NO_FATAL_FAILURE(start(window));
    auto* screen = window.findChild<frmDataEntry*>("frmDataEntry");
    ASSERT_NE(screen, nullptr);
    auto box = [screen](const char* name) { return screen->findChild<QLineEdit*>(name); };

    loadDemoAssessment(screen, "as000201");
    ASSERT_EQ(box("txtTotalAmount")->text(), "224.00");

    // The check: its bank chosen from the list by its first letters, its
    // number and its amount.
    auto* banks = screen->findChild<QComboBox*>("cboBank");
    banks->setFocus();
    settle();
    type("HARB");
    EXPECT_EQ(banks->currentText(), "HARBOUR COMMERCIAL BANK");
    QTest::mouseClick(box("txtCheckNum"), Qt::LeftButton);
    settle();
    type("CK-0457");
    QTest::mouseClick(box("txtCheckAmount"), Qt::LeftButton);
    settle();
    type("224");
    press(Qt::Key_Return);
    EXPECT_EQ(box("txtCheckAmount")->text(), "224.00");

    // Cash: nothing is left for it.
    QTest::mouseClick(box("txtCashAmount"), Qt::LeftButton);
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "0.00");
    press(Qt::Key_Return);
    ASSERT_TRUE(box("txtCashTendered")->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(box("txtTotalPayment")->text(), "224.00");

    QString change;
    {
        ModalDriver driver;
        driver
            .on("frmReport",
                [](QWidget& d) {
                    d.findChild<QAction*>("actPrint")->trigger();
                    QTest::keyClick(&d, Qt::Key_Escape);
                })
            .on("frmChange", [&change](QWidget& d) {
                change = d.findChild<QLabel*>("lblChange")->text();
                QTest::keyClick(&d, Qt::Key_Return);
            });
        press(Qt::Key_F2);
    }
    EXPECT_EQ(change, "0.00");
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");

    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR001201I' and Amount = 224 "
                           "and CashAmount = 0 and CheckAmount = 224 and CheckNum = 'CK-0457' "
                           "and Bank = 'HARBOUR COMMERCIAL BANK' and CashTendered = 0 and ChangeAmount = 0"),
              1);
    EXPECT_EQ(value("select Amount || '|' || ifnull(CashMark, '') || '|' || CheckMark || '|' || CheckNumber || '|' "
                    "|| BankName as v from billing..tbCashDumpOR where userid = '1001'"),
              "224||*|CK-0457|HARBOUR COMMERCIAL BANK");
    ASSERT_EQ(jobs.size(), 1u);
    for (const char* expected : {"[  ] Cash", "[ * ] Check", "CK-0457", "HARBOUR COMMERCIAL BANK", "03/12/2026",
                                 "Two Hundred Twenty-four Pesos", "224.00"})
        EXPECT_TRUE(jobs[0].text.contains(QString(expected))) << expected << "\n" << jobs[0].text.toStdString();

    boxes.answerNext(ui::Answer::OK);  // "Exit Cashier System??"
    window.close();
}

// The demo's department slip carrying a doctor's fee, paid on the same road:
// the slip is stored as its own line and the fee as a line of its own for
// Dr. Lim, which Refund to Doctors lists at once, owed to her less the tax
// withheld at her rate.
TEST_F(DemoPayment, TheDemoCashierPaysASlipCarryingADoctorsFeeAndTheFeeAwaitsItsVoucher)
{
    app::frmMainCashier window(server.connectionString());
    ASSERT_NO_FATAL_FAILURE(start(window));
    auto* screen = window.findChild<frmDataEntry*>("frmDataEntry");
    ASSERT_NE(screen, nullptr);
    auto box = [screen](const char* name) { return screen->findChild<QLineEdit*>(name); };

    loadDemoAssessment(screen, "cs000306");
    EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    ASSERT_EQ(box("txtTotalAmount")->text(), "1,500.00");

    QTest::mouseClick(box("txtCashAmount"), Qt::LeftButton);
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "1500.00");
    press(Qt::Key_Return);
    ASSERT_TRUE(box("txtCashTendered")->hasFocus());
    type("2000");
    press(Qt::Key_Return);
    {
        ModalDriver driver;
        driver.on("frmReport", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); })
            .on("frmChange", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
        press(Qt::Key_F2);
    }
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");

    // The slip's line, the fee's line of its doctor, the slip paid.
    QStringList lines;
    {
        db::Recordset rs = server.connect()->OpenRecordset(
            "select ChargeSlip, ifnull(RevenueID, '') as RevenueID, ifnull(ItemID, '') as ItemID, Amount "
            "from billing..tbCashChargeSlips where RefNum = 'OR001201I' order by ChargeSlip, RevenueID");
        for (; !rs.Eof(); rs.MoveNext())
            lines << rs.Fields("ChargeSlip").Text() + "|" + rs.Fields("RevenueID").Text() + "|"
                         + rs.Fields("ItemID").Text() + "|" + text::FormatNumber(rs.Fields("Amount").Money());
    }
    EXPECT_EQ(lines, QStringList({"CS000306|||1,500.00"}));
    EXPECT_EQ(server.count("select * from billing..tbBillOpDailyOut where RefNum = 'OR001201I' "
                           "and TransCode = 'FP' and ItemID = 'D002' and Amount = 1000 and IDNum = 'O260001'"),
              1);
    EXPECT_EQ(value("select Status || '|' || RefNum as v from billing..tbCashChargeSlipMaster "
                    "where SlipNum = 'CS000306'"),
              "P|OR001201I");

    // Refund to Doctors' list of the day: the fee, under Dr. Lim.
    TextGrid pending, vouchers;
    doctors::InitializeGrids(pending, vouchers);
    ASSERT_TRUE(doctors::LoadPendingTransactions(*server.connect(), pending,
                                                 {QDate(2026, 3, 12), QDate(2026, 3, 12), "", ""}));
    QStringList listed;
    for (int r = 1; r < pending.Rows(); ++r) {
        QStringList cells;
        for (int c = doctors::PendingCol::TrnDate; c <= doctors::PendingCol::ItemID; ++c)
            cells << pending.TextMatrix(r, c);
        listed << cells.join('|');
    }
    EXPECT_EQ(listed, QStringList({"03/12/2026|O260001|NAVARRO, PEDRO|1,000.00|100.00|900.00|Out Patient|"
                                   "DR. LIM, ANGELA|D002"}));

    boxes.answerNext(ui::Answer::OK);  // "Exit Cashier System??"
    window.close();
}

// A slip loaded on the cash screen is not thrown away by the main window's
// Cancel/Adjust or settings without the cashier's word.
TEST_F(DemoPayment, TheMainWindowAsksBeforeClosingTheCashScreenWithALoadedSlip)
{
    app::frmMainCashier window(server.connectionString());
    ASSERT_NO_FATAL_FAILURE(start(window));
    auto* screen = window.findChild<frmDataEntry*>("frmDataEntry");
    ASSERT_NE(screen, nullptr);
    auto box = [screen](const char* name) { return screen->findChild<QLineEdit*>(name); };
    loadDemoAssessment(screen, "AS000201");
    ASSERT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "AS000201");
    ASSERT_TRUE(screen->HoldsPayment());

    const struct { const char* step; std::function<void()> run; } cases[] = {
        {"Cancel/Adjust", [&] { window.tlbCashier_ButtonMenuClick("CancelOR"); }},
        {"Update Cashier Settings", [&] { window.menuItem("mnuFileSettings")->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const size_t before = boxes.shown().size();
        boxes.answerNext(ui::Answer::No);
        c.run();
        settle();
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.last().text, "The OR Data Entry screen holds a payment that is not saved.\n"
                                     "Close the screen and discard that payment?");
        EXPECT_EQ(boxes.last().defaultButton, ui::DefaultButton::Second);
        EXPECT_EQ(window.findChild<frmDataEntry*>("frmDataEntry"), screen);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "AS000201");
        EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");
    }
    boxes.answerNext(ui::Answer::OK);  // "Exit Cashier System??"
    window.close();
}

// On the road the keyboard must get past the slip grid to the payment boxes:
// Tab leaves a grid for the next field rather than walking its cells.
TEST(DemoPaymentKeys, TabLeavesTheSlipGridForTheNextField)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    TextGrid slips;
    InitSlipGrid(slips);
    auto* grid = new FlexGrid(&slips);
    auto* next = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(next);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();
    grid->setCurrentIndex(slips.index(1, 1));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}
