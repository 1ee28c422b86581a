// Receipt reprinting: the number check, the buffer row rebuilt from the
// stored lines, the receipt shown and printed, and values never carried over
// from an earlier receipt.
#include "ReprintFixture.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/ReceiptInfo.h"
#include "printing/frmReceiptEntry.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Gives the buffer save's statement only when exactly one was recorded. With none or several it
// gives a count instead, so a comparison fails with a readable text, and a test that expects no
// save compares with "(0 buffer statements)".
QString bufferStatement(const testsupport::Recorder& rec)
{
    const QStringList found = rec.matching(QRegularExpression("^billing\\.\\.spCash_SaveDumpTableVESK"));
    return found.size() == 1 ? found[0] : QString("(%1 buffer statements)").arg(found.size());
}

// Reprints the number through the View button; the viewer is closed at once
// after its text was kept and, when asked, its report printed from it.
QString reprint(printing::frmReceiptEntry& dialog, const QString& number, bool printFromViewer = false)
{
    // setText puts the number in as a paste would, past the key handling: an apostrophe stays in
    // the box here, while the typed one in the number check test is dropped.
    dialog.findChild<QLineEdit*>("txtReceipt")->setText(number);
    QString shown;
    // The closer has to exist before the click, because the viewer is modal and cmdView_Click
    // returns only after it is closed. A window without crvReport leaves the text empty, which is
    // how callers see that no receipt was shown.
    ModalCloser closer([&](QWidget& w) {
        auto* viewer = w.findChild<report::ReportViewer*>("crvReport");
        if (!viewer) return;
        // The window title becomes the first line and the rendered report the lines after it, so
        // one string serves checks on both.
        shown = w.windowTitle() + "\n" + (viewer->Rendered() ? viewer->Rendered()->Text() : QString());
        if (printFromViewer) viewer->ReportSource()->PrintOut(false, 1);
    });
    dialog.cmdView_Click();
    return shown;
}

TEST(ReceiptReprint, NumberCheckRefusesMissingAndCancelledReceipts)
{
    PrintingWorld world(receiptRows());
    struct Case {
        QString typed;
        QString shownAfter;
        QStringList messages;
        bool byView = false;  // left with a click on View rather than Enter
    };
    // Typed numbers are expected in upper case and with OR in front when it was left out: "or0003"
    // becomes OR0003 and "0001" becomes OR0001. An empty message list means the number is
    // accepted.
    const std::vector<Case> cases = {
        {"12345", "OR12345", {"Receipt # OR12345 is not found on file."}},
        {"or0003", "OR0003", {"Receipt # OR0003 is already cancelled."}},
        {"OR0001", "OR0001", {}},
        {"0001", "OR0001", {}},
        {"OR'1", "OR1", {"Receipt # OR1 is not found on file."}},  // the apostrophe key is ignored
        // Refused as she clicks View: told once, and the click reprints nothing.
        {"0003", "OR0003", {"Receipt # OR0003 is already cancelled."}, true},
    };
    // Each case gets its own dialog, message script and recorder, so neither a message nor a
    // statement from one case can count in the next.
    for (const Case& c : cases) {
        printing::frmReceiptEntry dialog;
        dialog.show();
        // Key clicks and focus depend on an active window, and the check under test runs when the
        // focus leaves the number box.
        QApplication::setActiveWindow(&dialog);
        auto* box = dialog.findChild<QLineEdit*>("txtReceipt");
        box->setFocus();
        box->clear();
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        QTest::keyClicks(box, c.typed);
        if (c.byView)
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdView"), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);  // moves on, which checks the number
        // Lets events still queued by the key or click be handled before the box, the messages and
        // the focus are looked at.
        QApplication::processEvents();
        EXPECT_EQ(bufferStatement(rec), "(0 buffer statements)");
        EXPECT_EQ(box->text(), c.shownAfter) << c.typed.toStdString();
        EXPECT_EQ(boxes.texts(), c.messages) << c.typed.toStdString();
        for (const auto& shown : boxes.shown()) {
            EXPECT_EQ(shown.icon, ui::Icon::None);
            EXPECT_EQ(shown.buttons, ui::Buttons::OKOnly);
        }
        // The focus stays in the number box exactly when a message was shown. For an accepted
        // number it must have moved on, so both directions are checked by one comparison.
        EXPECT_EQ(QApplication::focusWidget() == box, !c.messages.isEmpty()) << c.typed.toStdString();
    }
}

TEST(ReceiptReprint, ViewOfARefusedNumberReprintsNothing)
{
    PrintingWorld world(receiptRows());
    printing::frmReceiptEntry dialog;
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    // An empty text means that no viewer opened. Both numbers go through the same dialog, so the
    // script below collects their two messages in this order.
    EXPECT_TRUE(reprint(dialog, "OR0003").isEmpty());
    // A pasted apostrophe is made safe: the number is simply not on file.
    EXPECT_TRUE(reprint(dialog, "OR'9").isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList({"Receipt # OR0003 is already cancelled.", "Receipt # OR'9 is not found on file."}));
    EXPECT_EQ(bufferStatement(rec), "(0 buffer statements)");
}

TEST(ReceiptReprint, RebuildsTheBufferFromTheStoredLinesAndShowsTheReceipt)
{
    PrintingWorld world(receiptRows());
    session::Working().DirectPrint = true;  // a reprint still opens the viewer
    // A row left for the same cashier by an earlier receipt. The count of 1 after each reprint
    // holds only if the save replaces the cashier's row rather than adding to it.
    world.server.exec("insert into billing..tbCashDumpOR (userid, RefNum) values ('C01', 'OLD')");
    printing::frmReceiptEntry dialog;
    dialog.findChild<QCheckBox*>("chkLogo")->setChecked(true);

    struct Case {
        QString number;
        QString statement;
        QStringList printed;
    };
    // The stored lines and the amounts agree: 250 + 120 + 450 + 0 gives 820 for OR0001, and 100.5
    // cash plus 200 card gives 300.5 for OR0002. The statement carries the total twice, once with
    // two decimals as '300.50' and once plain as '300.5'. The cash, check and card marks follow
    // the amount in words, so cash and card without check read '*', '', '*'.
    const std::vector<Case> cases = {
        // Two lines of one slip make one line; the Null amount of the empty slip counts as 0.
        {"OR0001",
         "billing..spCash_SaveDumpTableVESK 'C01', '3', '', 'LABORATORY, X-RAY', '0.00', '820.00','OR0001',"
         "'Eight Hundred Twenty Pesos', '*', '', '','','','820', 0, 0, 0 ",
         {"\tNo.\tOR0001", "RECEIVED from\tDELA CRUZ, JUAN", "in payment of\tLABORATORY, X-RAY",
          "[ * ] Cash\t[  ] Check\t[  ] Card\t\tTOTAL\t₱ 820.00", "\tMaria Santos"}},
        // Cash and card marks; the payor's apostrophe prints as a back-quote.
        {"OR0002",
         "billing..spCash_SaveDumpTableVESK 'C01', '2', '', 'PHARMACY', '0.00', '300.50','OR0002',"
         "'Three Hundred Pesos And Fifty Centavos', '*', '', '*','','','300.5', 0, 0, 0 ",
         {"RECEIVED from\tO`NEIL, ROSA", "[ * ] Cash\t[  ] Check\t[ * ] Card\t\tTOTAL\t₱ 300.50"}},
    };
    for (const Case& c : cases) {
        // A new recorder for each receipt keeps the statement count to that reprint, though the
        // dialog is shared by both.
        testsupport::Recorder rec;
        const QString shown = reprint(dialog, c.number, true);
        EXPECT_EQ(bufferStatement(rec), c.statement);
        // The pharmacy question must be asked once for each reprint, and with the number being
        // reprinted.
        EXPECT_EQ(rec.matching(QRegularExpression("fn_CheckPHRevenue")),
                  QStringList({"Select Billing.dbo.fn_CheckPHRevenue('" + c.number + "') as isPharmacy"}));
        EXPECT_EQ(world.server.count("select * from billing..tbCashDumpOR where userid = 'C01'"), 1);
        EXPECT_TRUE(shown.startsWith("Receipt Viewing\n")) << shown.toStdString();
        const QStringList lines = shown.split('\n');
        // Whole lines are compared, tabs included, so a mark or an amount in the wrong column
        // fails. Lines not listed in the case are not checked.
        for (const QString& expected : c.printed)
            EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << shown.toStdString();
    }
    // Printed from the viewer each time; nothing printed by itself.
    ASSERT_EQ(world.jobs.size(), 2u);
    EXPECT_TRUE(world.jobs[0].text.contains("RECEIVED from\tDELA CRUZ, JUAN"));
    // The job's destination is a real file, and its first five bytes are enough to tell that it is
    // a PDF.
    QFile pdf(world.jobs[0].destination);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(ReceiptReprint, AReceiptWithoutPaymentDetailsCarriesNothingOverFromTheLastOne)
{
    PrintingWorld world(receiptRows());
    printing::frmReceiptEntry dialog;
    // Fills the dialog with a receipt that has cash and card marks, which would show up in the
    // next statement if they were kept.
    reprint(dialog, "OR0002");  // cash and card, an ID-less payor

    testsupport::Recorder rec;
    // Answers the payment query for OR0001 with the nine columns and no row, although the receipt
    // is stored. The recorder has to be set up after the first reprint and before the second.
    rec.answer(QRegularExpression("^Billing\\.\\.spCash_GetORInfo 'OR0001'$"),
               {"PaymentFrom", "CashAmount", "CheckAmount", "CardAmount", "CheckNum", "ApprovalNum", "IDNum", "Bank", "TransDate"}, {});
    reprint(dialog, "OR0001");
    // All three payment marks are blank, while the total and its words are still there, so these
    // do not depend on the payment details.
    EXPECT_TRUE(bufferStatement(rec).endsWith("'Eight Hundred Twenty Pesos', '', '', '','','','820', 0, 0, 0 "))
        << bufferStatement(rec).toStdString();
    // Without a payment row there is no IDNum, yet the look-up still runs once, with an empty ID.
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_GetOtherInfo")), QStringList({"Billing..spCash_GetOtherInfo ''"}));
}

TEST(ReceiptReprint, LookUpsOfTheStoredReceipt)
{
    PrintingWorld world(receiptRows());
    printing::ORInfo info;
    info.Load("OR0002");
    // The stored name comes back with its apostrophe. The fixture doubles it only to quote it in
    // SQL, and the back-quote appears only on the printed receipt.
    EXPECT_EQ(info.PaymentFrom, "O'NEIL, ROSA");
    EXPECT_EQ(info.CashAmount, 100.5);
    EXPECT_EQ(info.CheckAmount, 0);
    EXPECT_EQ(info.CardAmount, 200);
    EXPECT_EQ(info.CheckNum, "CK-77");
    EXPECT_EQ(info.ApprovalNum, "AP-1");

    info.Load("OR0001");
    EXPECT_EQ(info.IDNum, "260001");
    printing::OtherInfo other;
    other.Load(info.IDNum);
    EXPECT_EQ(other.RoomID, "201-A");
    EXPECT_EQ(other.Hospnum, "H01");
    EXPECT_EQ(other.Address, "4 Pier Street");
    // The same object is loaded again for an ID that is not on file, so the room and hospital
    // number of 260001 must be cleared, not left standing.
    other.Load("NOBODY");
    EXPECT_TRUE(other.RoomID.isEmpty() && other.Hospnum.isEmpty());

    // A Null amount reads as 0.
    world.server.exec("update billing..tbCashORMaster set CashAmount = NULL where RefNum = 'OR0002'");
    // Loaded again to read the changed row. Only the cash amount turns to 0; the card amount
    // beside it keeps its 200.
    info.Load("OR0002");
    EXPECT_EQ(info.CashAmount, 0);
    EXPECT_EQ(info.CardAmount, 200);

    auto conn = world.server.connect();
    const auto flag = [&](const QString& n) {
        return conn->OpenRecordset("Select Billing.dbo.fn_CheckPHRevenue('" + n + "') as isPharmacy").Fields("isPharmacy").Boolean();
    };
    // OR0002 has a line with revenue PH and OR0001 has LB, XR and MI lines, so the function tells
    // the two apart by their stored lines.
    EXPECT_TRUE(flag("OR0002"));
    EXPECT_FALSE(flag("OR0001"));
    const db::Recordset discount = conn->OpenRecordset("Billing..sp_Cash_GetDiscountRevenue 'OR0002'");
    // SC is the discount code on the receipt's line and PH-1 its charge slip, returned here under
    // other column names.
    EXPECT_EQ(discount.Fields("RevenueID").Text(), "SC");
    EXPECT_EQ(discount.Fields("AssessmentNum").Text(), "PH-1");
}

TEST(ReceiptReprint, FocusColourNumbers)
{
    // The colours are compared as decimal text, and the second is negative, so the number must be
    // written with its sign.
    EXPECT_EQ(printing::FocusColor(1), "16776960");
    EXPECT_EQ(printing::FocusColor(0), "-2147483643");
}

} // namespace
