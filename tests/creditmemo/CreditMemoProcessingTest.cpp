// The credit memo processing as the cashier starts it: the checks and
// their messages, the statements each button sends for a table of grids,
// every statement failed in turn (the counter's included), a crash between
// the database files' commits, a commit that reports failure after taking
// effect, and the memo printed and reprinted.
#include "ProcessingWorld.h"

#include "creditmemo/CreditMemoProcessing.h"
#include "printing/frmReportViewer.h"
#include "printing/frmReprintSlip.h"
#include "printing/modReports.h"
#include "platform/report/ReportPrinter.h"
#include "platform/text/Convert.h"
#include "services/LogInContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace creditmemotest;

TEST(CreditMemoProcessing, EachButtonSendsTheMemosStatementsInOrderUnderOneNumber)
{
    struct Case
    {
        const char* name;
        const char* source;
        bool voucher;
        const char* button;
        int highlighted;           // Process Individually's row
        QStringList statements;    // after the counter's read
        const char* counters;      // CM/RV afterwards
        const char* file;
        QStringList values;
    };
    const QString cm = "CM42", rv = "RV12";
    const Case cases[] = {
        {"two stock rows, all", "CA0000104", false, "cmdCancel(0)", 0,
         {cardPH0001.arg(cm), linePH0001.arg(cm, "Billing"), cardPH0003.arg(cm), linePH0003.arg(cm, "Billing")},
         "43/12", "CreditMemo.rpt", {cm, "1", "", "DEMO GENERAL HOSPITAL", "1 MAIN ST."}},
        {"two stock rows, refund voucher", "CA0000104", true, "cmdCancel(0)", 0,
         {cardPH0001.arg(rv), linePH0001.arg(rv, "Billing"), cardPH0003.arg(rv), linePH0003.arg(rv, "Billing")},
         "42/13", "RefundVoucher.rpt", {rv, "1", "DEMO GENERAL HOSPITAL", "1 MAIN ST."}},
        {"the second row individually", "CA0000104", false, "cmdProcessInv", 2,
         {cardPH0003.arg(cm), linePH0003.arg(cm, "billing")},
         "43/12", "CreditMemo.rpt", {cm, "1", "", "DEMO GENERAL HOSPITAL", "1 MAIN ST."}},
        {"typed lines of receipts, another item and a stock item", "OR0000650I", false, "cmdCancel(0)", 0,
         typedStatements(cm, "Billing", ", '1001', '1'"), "43/12", "CreditMemo.rpt",
         {cm, "2", "", "DEMO GENERAL HOSPITAL", "1 MAIN ST."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Processing p;
        Screen s;
        const bool receipt = QString(c.source).startsWith("OR");
        ready(s, c.source, !receipt, c.voucher);
        if (receipt) typeReceiptLines(s);
        if (c.highlighted) s.clickCell(c.highlighted, col::Description);
        testsupport::Recorder rec;
        MessageBoxScript boxes;
        const Viewed seen = processWith(s, c.button, boxes);
        const QString counter = c.voucher ? "RVNumber" : "CMNumber";
        QStringList expected = {"BEGIN TRANSACTION", "UPDATE Billing..tbAssessmentNum SET " + counter + " = " + counter + " + 1",
                                "SELECT " + counter + " FROM Billing..tbAssessmentNum", "COMMIT TRANSACTION",
                                "BEGIN TRANSACTION"};
        expected << c.statements << "COMMIT TRANSACTION";
        EXPECT_EQ(written(rec), expected);
        EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?",
                                               "Credit Memo Advise has been processed."}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        EXPECT_EQ(counters(), c.counters);
        EXPECT_EQ(seen.file, c.file);
        EXPECT_EQ(seen.values, c.values);
        EXPECT_EQ(seen.caption, c.voucher ? "Refund Voucher" : "Credit Memo");
        EXPECT_TRUE(seen.text.contains(c.voucher ? "REFUND VOUCHER" : "CREDIT MEMO"));
        EXPECT_TRUE(seen.text.contains(receipt ? "COMPLETE BLOOD COUNT" : "CEFUROXIME 750MG VIAL"))
            << seen.text.toStdString();
        EXPECT_FALSE(s.dialog.isVisible());
    }
}

// What a memo posts is each line as the server gave it, whatever form its
// row's amounts stand in by the time Process All is pressed: blank, with a
// currency sign, without their cents.
TEST(CreditMemoProcessing, AGridShowingItsAmountsInAnotherFormPostsTheLinesAsRead)
{
    const struct
    {
        const char* name;
        QString (*shown)(const QString&);
    } cases[] = {
        {"blank", [](const QString&) { return QString(); }},
        {"a currency sign", [](const QString& text) { return "PHP " + text; }},
        {"no cents", [](const QString& text) { return text.section('.', 0, 0); }},
    };
    const QString cm = "CM42";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Processing p;
        Screen s;
        ready(s, "CA0000104", true);
        for (int r = 1; r <= 2; ++r)
            for (int column : {col::QtyRec, col::Amount, col::Discount, col::NetAmount, col::AmountOrig,
                               col::DiscountOrig, col::NetAmountOrig})
                s.grid()->SetText(r, column, c.shown(s.grid()->GetText(r, column)));
        testsupport::Recorder rec;
        MessageBoxScript boxes;
        processWith(s, "cmdCancel(0)", boxes);
        EXPECT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
        EXPECT_EQ(written(rec).mid(5, 4), QStringList({cardPH0001.arg(cm), linePH0001.arg(cm, "Billing"),
                                                       cardPH0003.arg(cm), linePH0003.arg(cm, "Billing")}));
        EXPECT_EQ(scalar("SELECT SUM(Quantity) || ' ' || SUM(Amount) FROM Billing..tbCashCreditMemo "
                         "WHERE CMNumber = 'CM42'"),
                  "3.0 680");
    }
}

TEST(CreditMemoProcessing, ANonStockRowSendsOnlyItsMemoLineWithItsVatAsANumber)
{
    Processing p;
    Screen s;
    ready(s, "CA0000102", true);
    creditmemo::MemoLine line = *s.dialog.Grid().LineOf(1);
    line.vat = db::Currency::fromScaled(125000);
    s.dialog.Grid().SetLine(1, line);
    testsupport::Recorder rec;
    MessageBoxScript boxes;
    processWith(s, "cmdCancel(0)", boxes);
    const QStringList sent = written(rec);
    ASSERT_EQ(sent.size(), 7) << sent.join('\n').toStdString();
    EXPECT_TRUE(sent[5].startsWith("Billing..spCash_ProcessCMAdvise 'LB', 'CM42', ")) << sent[5].toStdString();
    EXPECT_TRUE(sent[5].contains(", 12.5, ''")) << sent[5].toStdString();
    EXPECT_EQ(counters(), "43/12");
}

// The look-up of what each line still holds, before the memo's number is
// taken, meeting a full disk: told with its cause; no number used, nothing
// stored.
TEST(CreditMemoProcessing, ALookUpMeetingAFullDiskIsToldWithItsCause)
{
    Processing p;
    Screen s;
    ready(s, "CA0000102", true);
    MessageBoxScript boxes;
    {
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("vwHeldLines"), 50000, "database or disk is full", db::Failure::DiskFull);
        boxes.answerNext(ui::Answer::Yes);
        QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
    }
    EXPECT_EQ(boxes.texts().value(1), "[50000] Recorder: database or disk is full\nCause: the disk holding the data is "
                                      "full. Make room on it.")
        << boxes.texts().join("|").toStdString();
    EXPECT_EQ(counters(), "42/12");
    EXPECT_EQ(memoLines(), "0 lines, 0 stock, 0 pharmacy");
}

TEST(CreditMemoProcessing, EachCheckRefusesWithItsMessageAndChangesNothing)
{
    struct Case
    {
        const char* name;
        const char* rights;
        const char* source;
        bool advice;
        const char* id;
        const char* cashierName;
        int shift;
        const char* button;
        int highlighted;
        QString message;
        ui::Icon icon;
        QString title;
    };
    const QString onDuty = "Please select the cashier on-duty.", shift = "Please indicate the cashier's shift.";
    const QString confirm = "Are you sure you want to process the Credit Memo Advise?";
    const Case cases[] = {
        {"no cashier", "S", "CA0000104", true, "", "", 0, "cmdCancel(0)", 0, onDuty, ui::Icon::Information, "IMPORTANT"},
        {"no shift", "S", "CA0000104", true, "1001", "SANTOS, MARIA", -1, "cmdCancel(0)", 0, shift,
         ui::Icon::Information, "IMPORTANT"},
        {"unknown employee", "S", "CA0000104", true, "ZZ", "SOMEONE", 0, "cmdCancel(0)", 0,
         "The entered EmployeeID doesn't exists.", ui::Icon::Information, "IMPORTANT"},
        {"lower-case right on a receipt", "s", "OR0000650I", false, "1001", "SANTOS, MARIA", 0, "cmdCancel(0)", 0,
         "Sorry you are not authorized to process Credit Memo Advise!", ui::Icon::Information, ""},
        {"name empty, no shift chosen", "S", "CA0000104", true, "1001", "", -1, "cmdProcessInv", 1, shift,
         ui::Icon::Information, "IMPORTANT"},
        {"an advice needs no right, answered No", "", "CA0000104", true, "1001", "SANTOS, MARIA", 0,
         "cmdCancel(0)", 0, confirm, ui::Icon::Critical, ""},
        {"heading row highlighted", "S", "CA0000104", true, "1001", "SANTOS, MARIA", 0, "cmdProcessInv", 0,
         "Please Highlight the desired item to Process.", ui::Icon::Information, "MESSAGE"},
        {"no filled row", "S", "OR0000650I", false, "1001", "SANTOS, MARIA", 0, "cmdCancel(0)", 0,
         "There is no item to process.", ui::Icon::Information, "MESSAGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Processing p;
        Rights rights(c.rights);
        Screen s;
        s.lookUp(c.source, c.advice);
        s.box("txtCollectorID")->setText(c.id);
        s.box("txtCollectorName")->setText(c.cashierName);
        s.shifts()->setCurrentIndex(c.shift);
        s.grid()->SetRow(c.highlighted);
        // Yes to the confirmation where the case reaches a later refusal.
        const bool confirmed = c.icon == ui::Icon::Information && QString(c.title) == "MESSAGE";
        std::optional<ui::Answer> answer;
        if (confirmed || c.message == confirm) answer = confirmed ? ui::Answer::Yes : ui::Answer::No;
        expectRefused(s, c.button, answer, c.message, c.icon, c.title);
    }
}

TEST(CreditMemoProcessing, ARowTheGridsRuleRefusesIsNeverCredited)
{
    // However a quantity came to stand in the cell, the processing applies
    // the grid's rule before anything is taken or posted.
    const struct
    {
        const char* quantity;
        const char* message;
    } cases[] = {
        {"0", "INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED."},
        {"50", "INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        Processing p;
        Screen s;
        ready(s, "CA0000104", true);
        s.grid()->SetText(2, col::QtyRet, c.quantity);
        testsupport::Recorder rec;
        MessageBoxScript boxes;
        boxes.answerNext(ui::Answer::Yes);
        QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
        EXPECT_EQ(boxes.texts().value(1), c.message);
        EXPECT_TRUE(written(rec).isEmpty()) << written(rec).join('\n').toStdString();
        EXPECT_EQ(counters(), "42/12");
        EXPECT_TRUE(s.dialog.isVisible());
        EXPECT_TRUE(s.button("cmdCancel(0)")->isEnabled());
    }
}

TEST(CreditMemoProcessing, AFailureAnywhereInProcessAllStoresNothingAndUsesUpOnlyATakenNumber)
{
    const auto readied = [](Screen& s) { ready(s, "CA0000104", true); };
    expectEachFailureStoresNothing(frmCreditMemo::Variant::Refund, readied, "cmdCancel(0)", 13);  // the books asked before the commit
    // The number a failed posting took is never issued: the next memo takes
    // the one after it.
    Processing p;
    services::CurrentUserConnection().Execute("UPDATE Billing..tbAssessmentNum SET CMNumber = 43");
    Screen s;
    ready(s, "CA0000104", true);
    MessageBoxScript boxes;
    EXPECT_EQ(processWith(s, "cmdCancel(0)", boxes).values.value(0), "CM43");
}

TEST(CreditMemoProcessing, AFailureAnywhereInProcessIndividuallyStoresNothing)
{
    const auto readied = [](Screen& s) {
        ready(s, "CA0000104", true);
        s.clickCell(2, col::Description);
    };
    expectEachFailureStoresNothing(frmCreditMemo::Variant::Refund, readied, "cmdProcessInv", 10);  // the books asked before the commit
}

// A crash between the files' commits of Process All's posting: the memo's
// lines, stock returns and pharmacy card lines are all kept or none, and
// the number, taken before, stays taken either way.
TEST(CreditMemoProcessing, ACrashBetweenTheFilesCommitsKeepsTheMemoWholeOrNothing)
{
    creditmemo::MemoHeader header;
    header.cashierID = "1001";
    header.shiftNumber = "1";
    const QStringList outcomes = MemoCrashOutcomes(
        frmCreditMemo::Variant::Refund, [](Screen& s) { ready(s, "CA0000104", true); }, header,
        [] {
            const QString now = memoLines();
            const QString kept = now == "2 lines, 2 stock, 2 pharmacy" ? "whole"
                                 : now == "0 lines, 0 stock, 0 pharmacy" ? "none" : now;
            return kept + " " + counters();
        });
    ASSERT_GE(outcomes.size(), 2) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(outcomes.first(), "none 43/12");
    EXPECT_EQ(outcomes.last(), "completed:whole 43/12");
    for (const QString& outcome : outcomes)
        EXPECT_TRUE(outcome.endsWith("whole 43/12") || outcome == "none 43/12") << outcome.toStdString();
}

TEST(CreditMemoProcessing, ACommitThatTookEffectButReportedFailureIsToldProcessedOnce)
{
    // The posting's commit writes two database files and so commits through
    // a super-journal; the counter's commit writes one and is not touched.
    const struct
    {
        frmCreditMemo::Variant variant;
        void (*readied)(Screen&);
        const char* deposits;
    } cases[] = {
        {frmCreditMemo::Variant::Refund, [](Screen& s) { ready(s, "CA0000104", true); }, "0 of 0"},
        {frmCreditMemo::Variant::Deposit, [](Screen& s) { readyDeposit(s, "CA0000104", true); }, "1 of 680"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deposits);
        Processing p;
        Screen s(c.variant);
        c.readied(s);
        testsupport::Recorder rec;
        MessageBoxScript boxes;
        Viewed seen;
        {
            const std::unique_ptr<testsupport::JournalFault> fault = faults::FailCommitAfterItRan(rec, true);
            seen = processWith(s, "cmdCancel(0)", boxes);
        }
        EXPECT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
        EXPECT_EQ(memoLines(), "2 lines, 2 stock, 2 pharmacy");
        EXPECT_EQ(deposits(), c.deposits);
        EXPECT_EQ(counters(), "43/12");
        EXPECT_EQ(seen.values.value(0), "CM42");
        EXPECT_FALSE(s.dialog.isVisible());
    }
}

TEST(CreditMemoProcessing, AReceiptsItemsReturnedArePrintedReprintedAndNoLongerReturnable)
{
    Processing p;
    Screen s;
    s.lookUp("OR0000650I");
    EXPECT_TRUE(s.pickPosted(answerPicker("PH0003")));
    ASSERT_EQ(s.grid()->GetText(1, col::ItemID), "PH0003");
    // Another cashier on duty than the user logged in: the memo is hers to sign.
    s.box("txtCollectorID")->setText("2001");
    QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
    s.shifts()->setCurrentIndex(0);
    const QString qty = s.grid()->GetText(1, col::QtyRet);
    MessageBoxScript boxes;
    const Viewed seen = processWith(s, "cmdCancel(0)", boxes);
    EXPECT_EQ(seen.values.value(0), "CM42");
    EXPECT_EQ(seen.values.value(1), "2");
    EXPECT_TRUE(seen.text.contains("AGAINST OFFICIAL RECEIPT")) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains("CEFUROXIME 750MG VIAL"));
    EXPECT_TRUE(seen.text.contains("RAMON CRUZ")) << seen.text.toStdString();

    // Reprinted from its number in the dialog as "Reprinting" opens it, the
    // viewer beside the main window showing the reprint, then printed to a
    // PDF file.
    printing::frmReprintSlip reprint;
    reprint.setProperty("ReportType", 1);
    reprint.findChild<QLabel*>("Label3(0)")->setText("CM Number:");
    reprint.show();
    QApplication::setActiveWindow(&reprint);
    auto* number = reprint.findChild<QLineEdit*>("txtRefNum");
    number->setFocus();
    QTest::keyClicks(number, "CM42");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_FALSE(reprint.isVisible());
    printing::frmReportViewer* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<printing::frmReportViewer*>(w); v && v->isVisible()) viewer = v;
    ASSERT_TRUE(viewer);
    QStringList values;
    for (const report::ParameterField& f : viewer->CRViewer1()->ReportSource()->ParameterFields())
        values << f.CurrentValue().toString();
    EXPECT_EQ(values, QStringList({"CM42", "2", "REPRINT", "DEMO GENERAL HOSPITAL", "1 MAIN ST."}));
    const QString shown = viewer->CRViewer1()->Rendered() ? viewer->CRViewer1()->Rendered()->Text() : QString();
    EXPECT_TRUE(shown.contains("REPRINT")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("CEFUROXIME 750MG VIAL")) << shown.toStdString();
    QTemporaryDir dir;
    report::SaveReportPrinterSetting("PDF:" + dir.path() + "/");
    printing::PrintReportCopies(false, 1);
    report::SaveReportPrinterSetting("");
    viewer->close();
    const QStringList pdfs = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    QFile pdf(dir.filePath(pdfs[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // The receipt's line now has that many fewer to give back.
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset("Billing..spCash_ORDetailCredit 'OR0000650I',''");
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Fields("ItemID").Text() == "PH0003") {
            EXPECT_EQ(rs.Fields("Status").Value().toDouble(), 3 - text::Val(qty) - 0) << qty.toStdString();
        }
}


// A credit advice is processed once: its lines are marked processed with the
// memo, in its transaction, so the advice typed again is refused as posted,
// and a line processed on its own is no longer offered with the rest of its
// advice.  Every memo line holds the returned receipt's date as a day, as
// the demo's memo CM41 holds it, so a selection of that day finds them all.
TEST(CreditMemoProcessing, AnAdviceIsProcessedOnceAndItsLinesHoldTheReceiptsDay)
{
    Processing p;
    const auto refusedAsPosted = [](const QString& advice) {
        Screen s;
        MessageBoxScript boxes;
        s.lookUp(advice, true);
        EXPECT_EQ(boxes.texts(), QStringList({advice + " is already Posted."}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
        EXPECT_EQ(s.row(1), QString(col::Count - 2, '|'));
    };
    const auto lineStates = [](const QString& advice) {
        QStringList states;
        db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
            "SELECT ItemID || ':' || IFNULL(RecordStatus, '') AS S FROM billing..tbCashCreditAdvice WHERE CANumber = '"
            + advice + "' ORDER BY LineID");
        for (; !rs.Eof(); rs.MoveNext()) states << rs.Fields("S").Text();
        return states;
    };
    {
        Screen s;
        ready(s, "CA0000101", true);
        MessageBoxScript boxes;
        processWith(s, "cmdCancel(0)", boxes);
        ASSERT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
    }
    EXPECT_EQ(lineStates("CA0000101"), QStringList({"PH0003:P"}));
    refusedAsPosted("CA0000101");

    // The second line of the two-line advice on its own; the advice then
    // offers only its first line, and is posted once that one is processed.
    {
        Screen s;
        ready(s, "CA0000104", true);
        s.clickCell(2, col::Description);
        MessageBoxScript boxes;
        processWith(s, "cmdProcessInv", boxes);
        ASSERT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
    }
    EXPECT_EQ(lineStates("CA0000104"), QStringList({"PH0001:", "PH0003:P"}));
    {
        Screen s;
        ready(s, "CA0000104", true);
        EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "PH0001");
        EXPECT_EQ(s.grid()->Rows(), 2);
        MessageBoxScript boxes;
        processWith(s, "cmdCancel(0)", boxes);
        ASSERT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
    }
    EXPECT_EQ(lineStates("CA0000104"), QStringList({"PH0001:P", "PH0003:P"}));
    refusedAsPosted("CA0000104");

    // The grid sent the receipt's date with its time of day; every line of
    // the receipt, the demo's and the new, holds the day.
    EXPECT_EQ(scalar("SELECT COUNT(*) || ' of ' || (SELECT COUNT(*) FROM Billing..tbCashCreditMemo "
                     "WHERE RefNum = 'OR0000650I') FROM Billing..tbCashCreditMemo WHERE ReportDate = '03/06/2026'"),
              "4 of 4");
}

// An item code typed by hand into a picked row stays as typed (the grid
// looks nothing up), and processing refuses it when the receipt has no such
// posted line: nothing of the memo is stored and the cashier is told which
// item.  The number taken for it is used up.
// An item code the receipt has no line of is refused where it is typed, and
// the row keeps what was picked; a memo line naming one all the same (sent
// by another program) is refused by the posting, which stores nothing.
TEST(CreditMemoProcessing, ATypedItemCodeNotPostedOnTheReceiptIsRefused)
{
    Processing p;
    Screen s;
    ready(s, "OR0000650I", false);
    ASSERT_TRUE(s.pickPosted(answerPicker("PH0003")));
    ASSERT_EQ(s.grid()->GetText(1, col::ItemID), "PH0003");
    {
        MessageBoxScript typed;
        s.typeInto(1, col::ItemID, "PH0999");
        EXPECT_EQ(typed.texts(), QStringList({"PH0999 is not an item of OR0000650I."}));
    }
    EXPECT_EQ(s.dialog.Grid().LineOf(1)->itemID, "PH0003");
    EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "PH0003");

    creditmemo::MemoLine line = creditmemo::WithLocation(session::programConnection(), *s.dialog.Grid().LineOf(1));
    line.itemID = "PH0999";
    creditmemo::MemoHeader header;
    header.cashierID = "1001";
    header.shiftNumber = "1";
    QString number;
    const services::PostingResult result = creditmemo::PostCreditMemo({line}, header, number, services::LogInContext());
    EXPECT_FALSE(result.posted());
    EXPECT_TRUE(result.error.endsWith("Item PH0999 of charge slip CS-PH-0281 is not on receipt OR0000650I."))
        << result.error.toStdString();
    EXPECT_EQ(memoLines(), "0 lines, 0 stock, 0 pharmacy");
    EXPECT_EQ(counters(), "43/12");
}

// The memo posts what its window showed: another terminal's memo of one of
// the four tablets between the pick and Process All leaves the line other
// than shown, so the memo is refused with what is left before a number is
// taken, nothing is stored, and the row shows what the line holds; the
// second press gives back the two tablets asked, from what is held.
TEST(CreditMemoProcessing, AMemoWhoseLineChangedSinceItWasShownIsRefusedThenPostsWhatIsHeld)
{
    Processing p;
    Screen s;
    ready(s, "OR0000650I", false);
    ASSERT_TRUE(s.pickPosted(answerPicker("PH0001")));
    s.typeInto(1, col::QtyRet, "2");
    ASSERT_EQ(s.grid()->GetText(1, col::Status), "4");
    ASSERT_EQ(s.grid()->GetText(1, col::NetAmount), "180.00");

    creditmemo::MemoLine other = creditmemo::WithLocation(session::programConnection(), *s.dialog.Grid().LineOf(1));
    other.quantity = 1;
    other.net = db::Currency::fromInt(90);
    creditmemo::MemoHeader header;
    header.cashierID = "1001";
    header.shiftNumber = "1";
    QString number;
    ASSERT_TRUE(creditmemo::PostCreditMemo({other}, header, number, services::LogInContext()).posted());
    ASSERT_EQ(number, "CM42");

    const QString tablets = "SELECT Out FROM INVENTORY..vwGoodsOut WHERE RefNum = 'OR0000650I' AND ItemID = 'PH0001'";
    {
        MessageBoxScript boxes;
        boxes.answerNext(ui::Answer::Yes);
        QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?",
                                               "Only 3 of PH0001 PARACETAMOL 500MG of OR0000650I is left to give "
                                               "back."}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    }
    EXPECT_EQ(counters(), "43/12");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Billing..tbCashCreditMemo WHERE CMNumber = 'CM43'"), "0");
    EXPECT_EQ(scalar(tablets), "3");
    EXPECT_TRUE(s.dialog.isVisible());
    EXPECT_EQ(s.grid()->GetText(1, col::Status), "3");
    EXPECT_EQ(s.grid()->GetText(1, col::QtyRet), "2.00");
    EXPECT_EQ(s.grid()->GetText(1, col::NetAmount), "180.00");

    MessageBoxScript boxes;
    const Viewed seen = processWith(s, "cmdCancel(0)", boxes);
    EXPECT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
    EXPECT_EQ(seen.values.value(0), "CM43");
    EXPECT_EQ(scalar("SELECT SUM(Quantity) || ' ' || SUM(Amount) FROM Billing..tbCashCreditMemo "
                     "WHERE CMNumber = 'CM43'"),
              "2.0 180");
    EXPECT_EQ(scalar(tablets), "1");
}

// Posted Medicines lists every line of the receipt with what is left of
// it: the vials a first memo took back whole (3 of 3) and the laboratory
// test whose money a refund gave back stay listed as given back (STATUS 0),
// beside the four tablets the demo's memo CM41 left out of ten; the total
// is what the receipt still holds (the tablets' 360.00), not what it was
// paid.
TEST(CreditMemoProcessing, PostedMedicinesListsWhatIsLeftOfEachLineAndTotalsWhatIsHeld)
{
    Processing p;
    {
        Screen s;
        ready(s, "OR0000650I", false);
        ASSERT_TRUE(s.pickPosted(answerPicker("PH0003")));
        ASSERT_EQ(s.grid()->GetText(1, col::QtyRet), "3");
        MessageBoxScript boxes;
        processWith(s, "cmdCancel(0)", boxes);
        ASSERT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
    }
    const QString lab = scalar("SELECT LineID FROM Billing..tbCashChargeSlips WHERE RefNum = 'OR0000650I' AND "
                               "ItemID = 'LB001'");
    p.world.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                        "DiscountAmount, NetAmount, Particulars, TransactionType, FromCharge) VALUES ('OR0000650I', "
                        "'CS-LB-0282', 'LB', 'LB001', -250, 0, -250, 'COMPLETE BLOOD COUNT', 'REFUND', '" + lab + "')");

    Screen s;
    ready(s, "OR0000650I", false);
    QStringList listed;
    QString total;
    ASSERT_TRUE(s.pickPosted([&](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("flexORDetails");
        for (int r = 0; r < list->rowCount(); ++r)
            listed << list->item(r, 4)->text() + " " + list->item(r, 6)->text() + " " + list->item(r, 30)->text();
        answerPicker("", nullptr, &total)(w);
    }));
    EXPECT_EQ(listed, QStringList({"PH0001 10 4", "PH0003 3 0", "LB001 1 0"}));
    EXPECT_EQ(total, " 360.00");
}

// The quantity typed for a line of a stored receipt is answered against
// what the receipt issued (QTY. REC.) and what is left of it (STATUS), as
// the picker gives them: the demo's ten tablets of which CM41 took six
// back, its three vials, and the vials once a first memo took all three
// back.  Process All then stores the quantity the row kept, or refuses the
// row with the same answer and stores nothing.
TEST(CreditMemoProcessing, AStoredLinesQuantityIsAnsweredAgainstWhatWasIssuedAndWhatIsLeft)
{
    const char* const overIssued = "INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED.";
    const char* const allReturned = "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.";
    struct Case
    {
        const char* name;
        const char* item;
        bool vialsBack;      // a first memo took the three vials back
        const char* picked;  // QTY. REC., QTY. RET., the amounts and STATUS as picked
        const char* typed;
        const char* message;  // empty: none
        const char* kept;     // QTY. RET. afterwards
        const char* amounts;
        const char* stored;  // the memo's quantity and amount; empty: refused
    };
    const Case cases[] = {
        {"ten issued, four left, six typed", "PH0001", false, "10|10|1,000.00|100.00|900.00|4", "6",
         "INVALID ENTRY. THERE ARE 6 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN "
         "EQUAL TO 4.",
         "4", "400.00|40.00|360.00", "4.0 360"},
        {"ten issued, four left, three typed", "PH0001", false, "10|10|1,000.00|100.00|900.00|4", "3", "", "3.00",
         "300.00|30.00|270.00", "3.0 270"},
        {"ten issued, four left, eleven typed", "PH0001", false, "10|10|1,000.00|100.00|900.00|4", "11",
         "INVALID ENTRY. THERE ARE 6 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN "
         "EQUAL TO 4.",
         "4", "400.00|40.00|360.00", "4.0 360"},
        {"three issued and left, five typed", "PH0003", false, "3|3|1,500.00|0.00|1,500.00|3", "5", overIssued, "3",
         "1,500.00|0.00|1,500.00", "3.0 1500"},
        {"nothing left", "PH0003", true, "3|3|1,500.00|0.00|1,500.00|0", "1", allReturned, "1.00",
         "1,500.00|0.00|1,500.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Processing p;
        if (c.vialsBack) {
            Screen first;
            ready(first, "OR0000650I", false);
            ASSERT_TRUE(first.pickPosted(answerPicker("PH0003")));
            MessageBoxScript boxes;
            processWith(first, "cmdCancel(0)", boxes);
            ASSERT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
        }
        const QString before = counters();
        Screen s;
        ready(s, "OR0000650I", false);
        ASSERT_TRUE(s.pickPosted(answerPicker(c.item)));
        auto cells = [&](std::initializer_list<int> columns) {
            QStringList texts;
            for (int column : columns) texts << s.grid()->GetText(1, column);
            return texts.join('|');
        };
        EXPECT_EQ(cells({col::QtyRec, col::QtyRet, col::Amount, col::Discount, col::NetAmount, col::Status}),
                  c.picked);
        {
            MessageBoxScript boxes;
            s.typeInto(1, col::QtyRet, c.typed);
            EXPECT_EQ(boxes.texts(), QString(c.message).isEmpty() ? QStringList() : QStringList({c.message}));
        }
        EXPECT_EQ(s.grid()->GetText(1, col::QtyRet), c.kept);
        EXPECT_EQ(cells({col::Amount, col::Discount, col::NetAmount}), c.amounts);
        const bool refused = QString(c.stored).isEmpty();
        // A refused entry keeps the cashier on its row.
        EXPECT_EQ(s.grid()->Row(), refused ? 1 : 2);

        const QString memo = "CM" + before.section('/', 0, 0);
        if (refused) {
            MessageBoxScript boxes;
            boxes.answerNext(ui::Answer::Yes);
            QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
            EXPECT_EQ(boxes.texts(),
                      QStringList({"Are you sure you want to process the Credit Memo Advise?", c.message}));
            EXPECT_EQ(counters(), before);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM Billing..tbCashCreditMemo WHERE CMNumber = '" + memo + "'"), "0");
            EXPECT_TRUE(s.dialog.isVisible());
        } else {
            MessageBoxScript boxes;
            processWith(s, "cmdCancel(0)", boxes);
            EXPECT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.");
            EXPECT_EQ(scalar("SELECT SUM(Quantity) || ' ' || SUM(Amount) FROM Billing..tbCashCreditMemo "
                             "WHERE CMNumber = '" + memo + "'"),
                      c.stored);
        }
    }
}

// A line picked leaves the ITEMID editor open: the cashier's next click
// goes where it points at once, so the digits then typed reach the cashier
// box (not the item's cell) and the first click on Process All asks to
// process.
TEST(CreditMemoProcessing, AfterAPickTheCashiersNextFieldAndClickTakeEffect)
{
    Processing p;
    for (const bool cashierAfterPick : {true, false}) {
        SCOPED_TRACE(cashierAfterPick ? "cashier typed after the pick" : "Process All right after the pick");
        Screen s;
        MessageBoxScript boxes;
        if (!cashierAfterPick) ready(s, "OR0000650I", false);
        else s.lookUp("OR0000650I");
        ASSERT_TRUE(s.pickPosted(answerPicker("PH0001")));
        // Back in the screen, which the list took the focus from.
        s.dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s.dialog));
        ASSERT_TRUE(s.entry()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), s.entry());
        if (cashierAfterPick) {
            QTest::mouseClick(s.box("txtCollectorID"), Qt::LeftButton);
            QTest::qWait(20);
            QTest::keyClicks(QApplication::focusWidget(), "1001");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::qWait(20);
            EXPECT_EQ(s.box("txtCollectorID")->text(), "1001");
            EXPECT_EQ(s.box("txtCollectorName")->text(), "SANTOS, MARIA LOPEZ");
            EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "PH0001");
            EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(" | ").toStdString();
        } else {
            boxes.answerNext(ui::Answer::No);
            QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
            QTest::qWait(20);
            EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?"}));
            EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "PH0001");
            EXPECT_FALSE(s.entry()->isVisible());
        }
    }
}
