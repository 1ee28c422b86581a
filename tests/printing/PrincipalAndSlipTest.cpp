// The principal OR listing, the credit memo and assessment slip reprint, and
// the screens registered for the main window.
#include "ReprintFixture.h"

#include "session/Screens.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/RegisterScreens.h"
#include "printing/frmPrincipalOR.h"
#include "printing/frmReportViewer.h"
#include "printing/frmReprintSlip.h"
#include "printing/modReports.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace printingtest;

namespace {

// Drives the reprint dialogs against a test server and checks what reaches the reports: parameter
// values, printed lines and window titles. A test that reads data builds its PrintingWorld first,
// since that fills the session's working values (connection, hospital texts, report folder) and
// resets them at its end. Two helpers read the viewers: viewPrincipal() reads the modal listing
// window from a timer while the click that opened it is still running, and takeViewer() collects
// the window a slip reprint leaves open after its dialog has gone. The screen test needs no server
// and checks captions and defaults only.
struct Listing {
    QString title;
    QString text;
    QVariantMap values;  // parameter field -> value given
};

Listing viewPrincipal(const QString& number)
{
    printing::frmPrincipalOR dialog;
    dialog.findChild<QLineEdit*>("txtPrincipalOR")->setText(number);
    Listing seen;
    // Must exist before the click below, which does not return while the modal listing is open.
    // The closer's 10 ms timer fires inside that wait, copies out what the test needs and then
    // closes the window, which lets the click finish.
    ModalCloser closer([&](QWidget& w) {
        auto* viewer = w.findChild<report::ReportViewer*>("crvReport");
        // A modal window without a viewer leaves `seen` empty but is closed all the same, so
        // callers can take an empty title to mean that no listing was shown.
        if (!viewer) return;
        seen.title = w.windowTitle();
        seen.text = viewer->Rendered() ? viewer->Rendered()->Text() : QString();
        // Stored by parameter name, so the tests do not depend on the order in which the report
        // declares its parameters.
        for (const report::ParameterField& f : viewer->ReportSource()->ParameterFields())
            seen.values[f.ParameterFieldName()] = f.CurrentValue();
    });
    dialog.cmdView_Click();
    return seen;
}

TEST(PrincipalOR, TheCommandsOutputsReachTheListing)
{
    PrintingWorld world(receiptRows());
    session::Working().HeadCashierID = "C01";
    session::Working().PrincipalOR = "PR0001";
    // A leftover row for the same user, there so that the count of 0 at the end of the test shows
    // a deletion and not a table that was empty from the start.
    world.server.exec("insert into billing..tbCashDumpOR (userid, RefNum) values ('C01', 'OLD')");
    {
        // A dialog of its own, gone before the listing is viewed: it shows that the number box
        // starts out with the session's PrincipalOR. viewPrincipal() sets the box itself and would
        // hide that.
        printing::frmPrincipalOR dialog;
        EXPECT_EQ(dialog.windowTitle(), "Principal O.R.");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtPrincipalOR")->text(), "PR0001");
    }
    testsupport::Recorder rec;
    MessageBoxScript boxes;
    const Listing seen = viewPrincipal("PR0001");
    EXPECT_EQ(boxes.texts(), QStringList()) << boxes.texts().join("\n").toStdString();
    // The command text is compared whole, so the order of the OUTPUT arguments is part of what the
    // test holds fixed.
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_PrincipalOR")),
              QStringList({"EXEC BILLING..spCash_PrincipalOR 'PR0001', UserID OUTPUT, CashAmount OUTPUT, CheckAmount OUTPUT, "
                           "BatchSeries1 OUTPUT, BatchSeries2 OUTPUT, BatchAmount1 OUTPUT, BatchAmount2 OUTPUT, Amount OUTPUT, "
                           "BatchCount1 OUTPUT, BatchCount2 OUTPUT"}));
    EXPECT_EQ(seen.title, "Receipt Viewing");
    // The cancelled OR0003 does not count.
    const QVariantMap expected = {
        {"RECEIPTNUM", "PR0001"}, {"PAYOR", "MARIA SANTOS"}, {"HOSPNUM", ""},
        {"AMOUNTINWORDS", "One Thousand One Hundred Twenty Pesos And Fifty Centavos"}, {"PAYMODE", "CASH"},
        {"CHECKNO", ""}, {"CHECKDATE", ""}, {"BANK", ""}, {"CASHIER", "Maria Santos"}, {"USERID", "C01"},
        {"CASHAMOUNT", 920.5}, {"CHECKAMOUNT", 0.0}, {"BATCHSERIES1", "OR0001 - OR0001"}, {"BATCHSERIES2", "OR0002 - OR0002"},
        {"BATCHAMOUNT1", 820.0}, {"BATCHAMOUNT2", 300.5}, {"REMITTANCEDATE", "03/11/2026"}, {"COLLECTIONDATE", "03/10/2026"},
        {"BATCHCOUNT1", 1}, {"BATCHCOUNT2", 1}};
    // Compared as text because the expected map mixes strings, integers and doubles. The figures
    // hang together: 820.00 and 300.50 make 1,120.50, the amount spelled out in AMOUNTINWORDS.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(seen.values.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // Split into lines first, so each expected text has to be a complete line with its tabs and
    // not a piece of a longer one.
    for (const QString& line : {QString("RECEIVED from\tMARIA SANTOS"), QString("1\tOR0001 - OR0001\t1\t820.00"),
                                QString("2\tOR0002 - OR0002\t1\t300.50")})
        EXPECT_TRUE(seen.text.split('\n').contains(line)) << line.toStdString() << "\n" << seen.text.toStdString();
    // Connecting the printing object emptied the user's receipt print buffer.
    EXPECT_EQ(world.server.count("select * from billing..tbCashDumpOR where userid = 'C01'"), 0);
}

TEST(PrincipalOR, WithoutItsRecordTheDatesAreEmptyAndAnUnknownOneSaysSo)
{
    PrintingWorld world(receiptRows());
    const Listing seen = viewPrincipal("PR0000");
    EXPECT_EQ(seen.values.value("REMITTANCEDATE").toString(), "");
    EXPECT_EQ(seen.values.value("COLLECTIONDATE").toString(), "");
    EXPECT_EQ(seen.values.value("CHECKAMOUNT").toDouble(), 75.0);
    EXPECT_EQ(seen.values.value("BATCHSERIES2").toString(), "");  // no batch 2: empty, not a failure
    EXPECT_EQ(seen.values.value("BATCHCOUNT2").toInt(), 0);

    // Scripted only from here on, so the list of texts holds just what the unknown number brings
    // up.
    MessageBoxScript boxes;
    // The apostrophe has to survive the lookup and come back unchanged in the message. No viewer
    // opens, hence the empty title.
    const Listing none = viewPrincipal("PR'9");
    EXPECT_TRUE(none.title.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList({"Principal O.R. # PR'9 is not found on file."}));
}

// A principal OR carries what was handed back of its receipts on their own
// day and nothing handed back later: printed again it gives the figures it
// was remitted with.  A receipt cancelled after a later handback keeps only
// the cash that handback paid out, as its own day's reports count it.
TEST(PrincipalOR, AHandbackCountsOnTheDayItWasMadeOnly)
{
    PrintingWorld world(receiptRows());
    // Makes a handback in two writes: a refund row carrying its day, and the same amount taken off
    // the receipt's master row. The listing therefore meets a reduced master amount and needs the
    // refund's day to tell whether the reduction belongs to its own figures.
    const auto handBack = [&world](const char* receipt, double amount, const char* day) {
        world.server.exec(QString("insert into billing..tbCashRefunds (RefNum, Amount, UserID, Kind, CutOffDate, Shift) "
                                  "values ('%1', %2, 'C02', 'A', '%3', '2')")
                              .arg(receipt).arg(amount).arg(day));
        world.server.exec(QString("update billing..tbCashORMaster set Amount = Amount - %1 where RefNum = '%2'")
                              .arg(amount).arg(receipt));
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        QVariantMap expected;
    };
    // The steps build on one another in a single world, so their order matters: each expected set
    // includes the effects of the steps before it. The lambdas run in the loop below, not while
    // the array is being filled.
    const Step steps[] = {
        {"as remitted", [] {},
         {{"CASHAMOUNT", 920.5}, {"BATCHAMOUNT1", 820.0}, {"BATCHAMOUNT2", 300.5}, {"BATCHCOUNT1", 1},
          {"AMOUNTINWORDS", "One Thousand One Hundred Twenty Pesos And Fifty Centavos"}}},
        {"a handback on its day", [&] { handBack("OR0001", 20, "03/10/2026"); },
         {{"CASHAMOUNT", 900.5}, {"BATCHAMOUNT1", 800.0}, {"BATCHAMOUNT2", 300.5}, {"BATCHCOUNT1", 1},
          {"AMOUNTINWORDS", "One Thousand One Hundred Pesos And Fifty Centavos"}}},
        {"a handback on the next day", [&] { handBack("OR0002", 40, "03/11/2026"); },
         {{"CASHAMOUNT", 900.5}, {"BATCHAMOUNT1", 800.0}, {"BATCHAMOUNT2", 300.5}, {"BATCHCOUNT1", 1},
          {"AMOUNTINWORDS", "One Thousand One Hundred Pesos And Fifty Centavos"}}},
        {"a receipt cancelled after a handback of the next day",
         [&] {
             // The handback of 30 is dated the day after collection, then the receipt is
             // cancelled. Batch 1 drops from 800.00 to the 30.00 handed back, with a count of 0
             // and no series. Cash goes from 900.50 to 900.50 - 800.00 + 30.00 = 130.50, and the
             // words give 30.00 + 300.50 = 330.50.
             handBack("OR0001", 30, "03/11/2026");
             world.server.exec("update billing..tbCashORMaster set Status = 'C' where RefNum = 'OR0001'");
         },
         {{"CASHAMOUNT", 130.5}, {"BATCHAMOUNT1", 30.0}, {"BATCHAMOUNT2", 300.5}, {"BATCHCOUNT1", 0},
          {"BATCHSERIES1", ""}, {"AMOUNTINWORDS", "Three Hundred Thirty Pesos And Fifty Centavos"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Every step opens the same principal OR afresh. After the second handback the master
        // amount of OR0002 is 40 lower, yet batch 2 still has to read 300.50.
        const Listing seen = viewPrincipal("PR0001");
        for (auto it = step.expected.begin(); it != step.expected.end(); ++it)
            EXPECT_EQ(seen.values.value(it.key()).toString().toStdString(), it.value().toString().toStdString())
                << it.key().toStdString();
        EXPECT_EQ(seen.values.value("CHECKAMOUNT").toDouble(), 0.0);
    }
}

// The viewer that ShowReport leaves beside the main window, taken away.
struct OpenViewer {
    QString title;
    QVariantList values;
    QString text;
};
OpenViewer takeViewer()
{
    // Stays empty when no viewer is visible, which is how the Escape check at the end of the slip
    // test knows that nothing was opened.
    OpenViewer v;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<printing::frmReportViewer*>(w);
        // A viewer closed earlier may still be among the top-level widgets. Skipping hidden ones
        // keeps the previous case's report out of this result.
        if (!viewer || !viewer->isVisible()) continue;
        v.title = viewer->windowTitle();
        for (const report::ParameterField& f : viewer->CRViewer1()->ReportSource()->ParameterFields())
            v.values << f.CurrentValue();
        v.text = viewer->CRViewer1()->Rendered() ? viewer->CRViewer1()->Rendered()->Text() : QString();
        viewer->close();
    }
    // Lets events queued by the closing run before the next case opens its own viewer.
    QApplication::processEvents();
    return v;
}

TEST(ReprintSlip, CreditMemoAndAssessmentSlip)
{
    QStringList rows = receiptRows();
    // Added before the world is built, because the server takes its rows in the constructor.
    rows << "INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, PatientName, HospNum, ItemID, Description, "
            "Quantity, Amount) VALUES ('CM0000012', 'OR0001', '03/11/2026', 'DELA CRUZ, JUAN', 'H01', 'LB002', 'URINALYSIS', 1, 120)"
         << "INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, ItemID, Description, Quantity, Amount) "
            "VALUES ('AS000101', '03/10/2026', 'NAVARRO, PEDRO', 'LB001', 'COMPLETE BLOOD COUNT', 1, 250)";
    PrintingWorld world(rows);
    // `type` goes into the dialog's ReportType property: 1 reprints a credit memo, 0 an assessment
    // slip. `values` lists the report's parameters in their own order, without names, so the order
    // counts here.
    struct Case {
        int type;
        QString number;
        QString title;
        QVariantList values;
        QStringList printed;
    };
    const std::vector<Case> cases = {
        {1, "CM0000012", "Credit Memo",
         {"CM0000012", 2, "REPRINT", "SAINT ALDERIC MEDICAL CENTER", "12 Harbor Road, Port Elling"},
         {"SAINT ALDERIC MEDICAL CENTER", "12 Harbor Road, Port Elling", "REPRINT", "AGAINST OFFICIAL RECEIPT\tNo.\tCM0000012",
          "LB002\tURINALYSIS\t1\t120.00"}},
        {0, "AS000101", "Assessment Slip", {"AS000101", "12 Harbor Road, Port Elling", "Maria Santos"},
         {"ASSESSMENT SLIP", "LB001\tCOMPLETE BLOOD COUNT\t1\t250.00", "Reprinted by:\tMaria Santos"}},
    };
    for (const Case& c : cases) {
        printing::frmReprintSlip dialog;
        dialog.setProperty("ReportType", c.type);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* box = dialog.findChild<QLineEdit*>("txtRefNum");
        box->setFocus();
        // Typed key by key so that the length limit applies as it does for a user: "CM0000012XYZ"
        // stops at "CM0000012X" and "AS000101XYZ" at "AS000101XY".
        QTest::keyClicks(box, c.number + "XYZ");  // ten characters at most
        EXPECT_EQ(box->text(), (c.number + "XYZ").left(10));
        // Puts the real number back, since the typed text now ends in surplus letters.
        box->setText(c.number);
        // Return alone has to do the whole job: hide the dialog and leave the report open for
        // takeViewer().
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        const OpenViewer v = takeViewer();
        EXPECT_EQ(v.title, c.title);
        EXPECT_EQ(v.values, c.values);
        const QStringList lines = v.text.split('\n');
        for (const QString& line : c.printed) EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << v.text.toStdString();
    }
    // Close opens nothing.
    printing::frmReprintSlip dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(takeViewer().title.isEmpty());
}

TEST(PrintingScreens, AreOpenedByName)
{
    // Has to come first, as create() finds the screens by the names registered here.
    printing::RegisterScreens();
    const std::vector<std::pair<QString, QString>> screens = {
        {"frmReceiptEntry", "Select Receipt"}, {"frmReceiptInquiry", "Receipt Inquiry"},
        {"frmReprintSlip", "Assessment Slip Reprinting"}, {"frmPrincipalOR", "Principal O.R."},
        {"frmCashPosition", "Cash Position Report"}};
    for (const auto& [name, caption] : screens) {
        // The unique_ptr takes over the created screen and deletes it at the end of each round.
        std::unique_ptr<QWidget> screen(session::Screens::create(name));
        // ASSERT and not EXPECT, because the next lines dereference the pointer.
        ASSERT_TRUE(screen) << name.toStdString();
        EXPECT_EQ(screen->objectName(), name);
        EXPECT_EQ(screen->windowTitle(), caption);
    }
    std::unique_ptr<QWidget> entry(session::Screens::create("frmReceiptEntry"));
    // The screen is never shown, so isVisible() would be false for any child. isHidden() tells
    // that this box itself has been hidden.
    EXPECT_TRUE(entry->findChild<QWidget*>("chkLogo")->isHidden());
    std::unique_ptr<QWidget> slip(session::Screens::create("frmReprintSlip"));
    // With no type set the dialog stands at 0, the assessment slip, and its caption and label
    // agree with that.
    EXPECT_EQ(slip->property("ReportType").toInt(), 0);
    EXPECT_EQ(slip->findChild<QLabel*>("Label3(0)")->text(), "Assessment #: ");
}

} // namespace

namespace {

// Shows the principal OR listing in "Receipt Viewing" and waits until it is
// closed: for looking at it on a screen, not run with the tests.
//   test_printing --gtest_also_run_disabled_tests --gtest_filter=*ShowPrincipalListing
TEST(PrincipalOR, DISABLED_ShowPrincipalListing)
{
    PrintingWorld world(receiptRows());
    session::Working().HeadCashierID = "C01";
    printing::frmPrincipalOR dialog;
    dialog.findChild<QLineEdit*>("txtPrincipalOR")->setText("PR0001");
    // No ModalCloser is alive here, so the call lasts until someone closes the window by hand.
    dialog.cmdView_Click();
}

} // namespace
