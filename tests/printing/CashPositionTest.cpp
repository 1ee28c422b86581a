// The cash position: the load rule, the net cash, the amount check, the save
// statement and the report.
#include "ReprintFixture.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmCashPosition.h"
#include "support/MessageBoxScript.h"
#include "support/QueryPlan.h"
#include "support/Recorder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// The shared receipt rows, a stored position for 03/09 only, and a refund. The refund is written
// both as its own row and as a lower receipt amount, so reading 03/10 as received means adding the
// 40.00 back.
QStringList withPositions()
{
    return receiptRows()
           << "INSERT INTO billing..tbCashPosition (ReportDate, Balance, ReceiptSeries, ReceiptAmount, ReceiptNotes, "
              "CheckSeries, CheckAmount, Notes, NetCash) VALUES ('03/09/2026', 4000, 'OR0000 - OR0000', 2350.75, 'LATE', "
              "'000811', 1350.75, 'REMITTED', 5000)"
           // 40.00 of OR0002 of 03/10 handed back on 03/11, a day without receipts.
           << "INSERT INTO billing..tbCashRefunds (RefNum, Amount, UserID, Kind, CutOffDate, Shift) VALUES ('OR0002', "
              "40, 'C01', 'A', '03/11/2026', '1')"
           << "UPDATE billing..tbCashORMaster SET Amount = Amount - 40 WHERE RefNum = 'OR0002'";
}

// Text of the named box, whether it has one line or several. The name must belong to one of the
// two kinds.
QString box(const QWidget& w, const char* name)
{
    if (auto* line = w.findChild<QLineEdit*>(name)) return line->text();
    return w.findChild<QPlainTextEdit*>(name)->toPlainText();
}

TEST(CashPosition, LoadTakesTheDaysReceiptsOnlyWhenTheForwardedRowHasNone)
{
    PrintingWorld world(withPositions());
    struct Case {
        QString date;
        bool seriesCall;
        QStringList boxes;  // balance, series, receipts, receipt notes, check series, checks, notes, net cash
    };
    // Net cash is balance plus receipts less checks. For 03/09 that is 4,000.00 + 2,350.75 -
    // 1,350.75 = 5,000.00, which 03/10 brings forward: 5,000.00 + 1,120.50 = 6,120.50. On 03/11
    // the receipts are negative: 5,000.00 - 40.00 = 4,960.00.
    const std::vector<Case> cases = {
        // Nothing stored for the day: the last net cash is brought forward, the day's receipts are read
        // as they were received, the handback of the next day not taken off.
        {"03/10/2026", true, {"5,000.00", "OR0001 - OR0002", "1,120.50", "", "", "0.00", "", "6,120.50"}},
        // The day's stored position has its receipts: no receipt series call.
        {"03/09/2026", false, {"4,000.00", "OR0000 - OR0000", "2,350.75", "LATE", "000811", "1,350.75", "REMITTED", "5,000.00"}},
        // Only a handback on the day: the cash it handed back, no series.
        {"03/11/2026", true, {"5,000.00", "", "-40.00", "", "", "0.00", "", "4,960.00"}},
        // Nothing before it at all.
        {"03/01/2026", true, {"0.00", "", "0.00", "", "", "0.00", "", "0.00"}},
    };
    for (const Case& c : cases) {
        printing::frmCashPosition dialog;
        dialog.setProperty("ReportDate", c.date);
        // The property takes the date but reads back as nothing. That the date arrived shows in
        // the calls below.
        EXPECT_EQ(dialog.property("ReportDate").toString(), "");
        // Started after the dialog is built, so the list holds what Load sends.
        testsupport::Recorder rec;
        dialog.Load();
        // The order counts too: the forwarded balance comes first, because its row decides whether
        // the receipt series has to be asked for.
        QStringList calls = {"BILLING..spCash_ForwardedBalance '" + c.date + "'"};
        if (c.seriesCall) calls << "BILLING..spCash_CashPositionReceiptSeries '" + c.date + "'";
        calls << "BILLING..spCash_LoadCashPosition '" + c.date + "'";
        EXPECT_EQ(rec.texts(), calls);
        // The same recorded calls must also show no full scan.
        EXPECT_EQ(testsupport::fullScans(world.server, rec.texts()), QStringList());
        QStringList shown;
        // Same order as the boxes of each case, since the lists are compared item by item.
        for (const char* name : {"txtBalance", "txtReceiptSeries", "txtReceiptAmount", "txtReceiptNotes", "txtCheckSeries",
                                 "txtCheckAmount", "txtNotes", "txtNetCash"})
            shown << box(dialog, name);
        EXPECT_EQ(shown, c.boxes) << c.date.toStdString();
    }
}

TEST(CashPosition, AmountsAreCheckedOnLeavingAndTheNetCashFollows)
{
    PrintingWorld world(withPositions());
    printing::frmCashPosition dialog;
    dialog.SetReportDate("03/11/2026");
    dialog.show();
    // Focus moves only count in an active window, so the dialog is shown and activated, and its
    // events handled, before any box is entered.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    auto* balance = dialog.findChild<QLineEdit*>("txtBalance");
    auto* checks = dialog.findChild<QLineEdit*>("txtCheckAmount");
    dialog.findChild<QLineEdit*>("txtReceiptAmount")->setText("250.50");

    // From here on the script answers the refusals; a real message box would block the test.
    MessageBoxScript boxes;
    balance->setFocus();
    balance->clear();
    QTest::keyClicks(balance, "abc");
    QTest::keyClick(balance, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList({"Invalid entry!"}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    // The refusal keeps her in the box, although Tab asked to move on.
    EXPECT_EQ(QApplication::focusWidget(), balance);

    balance->setText("1000");
    QTest::keyClick(balance, Qt::Key_Return);  // Enter moves on, which checks
    checks->setFocus();
    checks->setText("100");
    // Moving to another box is what checks the amount, puts it in two decimals and works out the
    // net cash.
    dialog.findChild<QLineEdit*>("txtCheckSeries")->setFocus();
    EXPECT_EQ(balance->text(), "1,000.00");
    EXPECT_EQ(checks->text(), "100.00");
    // 1,000.00 + 250.50 of receipts - 100.00 of checks = 1,150.50.
    EXPECT_EQ(box(dialog, "txtNetCash"), "1,150.50");
    // Still the one box from "abc": neither good amount raised another.
    EXPECT_EQ(boxes.texts().size(), 1);

    // A click on Save from a bad amount is refused the same way, and the
    // click saves nothing.
    testsupport::Recorder rec;
    checks->setFocus();
    checks->selectAll();
    // The middle character is the letter O, so the text looks like a hundred but is no number.
    QTest::keyClicks(checks, "1O0");
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList({"Invalid entry!", "Invalid entry!"}));
    EXPECT_TRUE(rec.matching(QRegularExpression("spCash_UpdatePosition")).isEmpty());
    // A completed save would have closed the dialog, as the next test's result shows.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), checks);
    // The refused text stays as typed, for her to correct.
    EXPECT_EQ(checks->text(), "1O0");
}

TEST(CashPosition, SaveStoresThePositionAndShowsTheReport)
{
    PrintingWorld world(withPositions());
    printing::frmCashPosition dialog;
    dialog.SetReportDate("03/11/2026");
    dialog.Load();
    dialog.findChild<QLineEdit*>("txtBalance")->setText("1,000.00");
    dialog.findChild<QLineEdit*>("txtReceiptSeries")->setText("OR1 - OR2");
    dialog.findChild<QLineEdit*>("txtReceiptAmount")->setText("250.5");
    dialog.findChild<QPlainTextEdit*>("txtReceiptNotes")->setPlainText("TWO LATE");
    dialog.findChild<QLineEdit*>("txtCheckSeries")->setText("CK1, CK2");
    dialog.findChild<QLineEdit*>("txtCheckAmount")->setText("100");
    dialog.findChild<QPlainTextEdit*>("txtNotes")->setPlainText("CASHIER'S NOTE");
    // Filling the boxes from code leaves none of them, so no check brings the net cash up to date,
    // and it is worked out here before saving.
    dialog.ComputeNetCash();

    QString title, text;
    // The report window comes up inside cmdSave_Click, so the closer is in place before that call.
    // Title and text are copied out while the window is there, and the text stays empty if there
    // is no viewer or nothing rendered.
    ModalCloser closer([&](QWidget& w) {
        auto* viewer = w.findChild<report::ReportViewer*>("crvReport");
        title = w.windowTitle();
        text = viewer && viewer->Rendered() ? viewer->Rendered()->Text() : QString();
    });
    testsupport::Recorder rec;
    dialog.cmdSave_Click();
    ASSERT_FALSE(rec.texts().isEmpty());
    // Amounts go out with two decimals and no thousands separators: "1,000.00" becomes 1000.00 and
    // "250.5" becomes 250.50. The apostrophe in the note is doubled to stay inside its SQL
    // literal.
    EXPECT_EQ(rec.texts()[0], "BILLING..spCash_UpdatePosition '03/11/2026',1000.00,'OR1 - OR2',250.50,'TWO LATE','CK1, CK2',"
                              "100.00,'CASHIER''S NOTE',1150.50");
    // Doubled here only as SQL quoting: the stored note has a single apostrophe.
    EXPECT_EQ(world.server.count("select * from billing..tbCashPosition where NetCash = 1150.5 and Notes = 'CASHIER''S NOTE'"), 1);
    EXPECT_EQ(title, "Cash Position Report");
    // Whole lines are compared, with a tab between columns. NET CASH has two tabs in a row because
    // its middle column is empty.
    for (const QString& line : {QString("as of 03/11/2026"), QString("ADD: RECEIPT\tOR1 - OR2\t250.50"),
                                QString("NET CASH\t\t1,150.50"), QString("Note:\tCASHIER'S NOTE")})
        EXPECT_TRUE(text.split('\n').contains(line)) << line.toStdString() << "\n" << text.toStdString();
    // Saving also closes the dialog as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
