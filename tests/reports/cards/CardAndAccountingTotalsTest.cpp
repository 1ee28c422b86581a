// The credit card, monthly collection and accounting hand-over over a day of
// receipts saved through the program's own saves (DayOfReceipts): the card
// report totals what the stored card payments sum to in each of its modes,
// a batch made final holds each pending payment once and is stamped, the
// monthly report totals the month's standing receipts, the books receive
// the day's; and each report file is viewed, printed and exported.
#include "../DayOfReceipts.h"
#include "../LaunchRecorder.h"
#include "../ShownReports.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "platform/text/Format.h"
#include "printing/frmReportViewer.h"
#include "printing/modReports.h"
#include "reports/accounting/frmAcctgPrepare.h"
#include "reports/accounting/frmTotalMonthlyCollection.h"
#include "reports/creditcard/frmCCReport.h"
#include "support/QueryPlan.h"

#include <QApplication>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>

using namespace reportstest;

namespace {

const QString CardCaption = "Credit Card Transactions";
const QString MonthCaption = "Total Monthly Collection";

class CardAndAccountingTotals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        day = std::make_unique<DayOfReceipts>();
        day->Day();
        if (HasFatalFailure()) return;
        day->logIn(Santos);
        session::WorkingValues& w = session::Working();
        w.ServerDate = "03/12/2026 10:00:00 AM";
        w.CutOffDate = QDateTime(QDate(2026, 3, 13), QTime());
        w.HeadCashierID = "2001";
    }
    void TearDown() override
    {
        closeViewers();
        day.reset();
    }

    std::unique_ptr<DayOfReceipts> day;
    MessageBoxScript boxes;

    static QStringList linesStarting(const QString& text, const QString& start)
    {
        QStringList out;
        for (const QString& line : text.split('\n'))
            if (line.startsWith(start)) out << line;
        return out;
    }

    // A window shown, worked by `work`, closed by "&View Report"; the text
    // of the report it left in its viewer.
    template <class Window>
    QString run(const std::function<void(Window&)>& work, const QString& caption)
    {
        closeViewers();
        Window window;
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        work(window);
        QTest::mouseClick(window.template findChild<QPushButton*>("cmdView"), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
        return shown(caption);
    }
    // The card report window's work: the batch typed, the option chosen.
    static std::function<void(reports::frmCCReport&)> choosing(const char* option, const QString& batch = {})
    {
        return [option, batch](reports::frmCCReport& w) {
            if (!batch.isEmpty()) w.findChild<QLineEdit*>("txtBatch")->setText(batch);
            auto* chosen = w.findChild<QRadioButton*>(option);
            QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(8, chosen->height() / 2));
        };
    }
    QString cardReport(const char* option, const QString& batch = {})
    {
        return run<reports::frmCCReport>(choosing(option, batch), CardCaption);
    }

    QString money(const QString& sql) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(sql);
        return text::Format(rs.Eof() || rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number(), "#,##0.00");
    }
    // The card payments stored that stand (not cancelled), where the
    // condition says: their total, their numbers, and per card and per
    // collector "code, count, total" as the summaries show them.
    QString cardTotal(const QString& where) const
    {
        return money("select sum(Amount) from billing..tbCashCardMaster where isnull(Status, '') <> 'C' and " + where);
    }
    QStringList cardNumbers(const QString& where) const
    {
        return day->server.rows("select RefNum from billing..tbCashCardMaster where isnull(Status, '') <> 'C' and "
                                    + where + " order by RefNum",
                                {"RefNum"});
    }
    QStringList cardSummary(const QString& column, const QString& where) const
    {
        QStringList out;
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select " + column + ", count(*), sum(Amount) from billing..tbCashCardMaster where isnull(Status, '') <> 'C' "
            "and " + where + " group by " + column + " order by " + column);
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Fields(0).Text() + "\t" + rs.Fields(1).Text() + "\t" + text::Format(rs.Fields(2).Number(), "#,##0.00");
        return out;
    }
    // The report shows the stored payments, their total and both summaries.
    void expectCards(const QString& text, const QString& where) const
    {
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t" + cardTotal(where)})) << text.toStdString();
        const QStringList numbers = cardNumbers(where);
        int listed = 0;
        for (const QString& line : text.split('\n'))
            if (numbers.contains(line.section('\t', 0, 0))) ++listed;
        EXPECT_EQ(listed, numbers.size()) << text.toStdString();
        for (const QString& line : cardSummary("Card", where) + cardSummary("UserID", where))
            EXPECT_TRUE(text.split('\n').contains(line)) << line.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(linesStarting(text, "Total\t").size(), 2) << text.toStdString();
        for (const QString& line : linesStarting(text, "Total\t"))
            EXPECT_EQ(line.section('\t', 2), cardTotal(where)) << text.toStdString();
    }
};

const QString OnTheDay = "TransDate >= '2026-03-12' and TransDate < '2026-03-13'";

TEST_F(CardAndAccountingTotals, TheDailyCardReportTotalsTheDaysStoredCardPayments)
{
    // The card payments the saves stored: the VAT receipt's and the
    // temporary receipt's, beside the demo's card transaction of the day.
    EXPECT_EQ(cardTotal(OnTheDay), "1,340.00");
    const QString text = cardReport("optDaily");
    expectCards(text, OnTheDay);
    EXPECT_TRUE(text.contains("March 12, 2026")) << text.toStdString();
    // Another day: none.
    const QString none = run<reports::frmCCReport>(
        [](reports::frmCCReport& w) { w.findChild<QDateEdit*>("dtpReportDate(0)")->setDate(QDate(2026, 3, 13)); },
        CardCaption);
    EXPECT_EQ(linesStarting(none, "TOTAL\t"), QStringList({"TOTAL\t0.00"})) << none.toStdString();
}

TEST_F(CardAndAccountingTotals, AFinalBatchHoldsEachPendingPaymentOnceAndIsStamped)
{
    const QString standing = "1 = 1";
    expectCards(cardReport("optPreview"), standing);
    // A preview changes nothing.
    EXPECT_EQ(day->server.count("select * from billing..tbCashCardBatch"), 3);
    EXPECT_EQ(day->server.rows("select CardReportDate from billing..tbCashOptions", {"CardReportDate"}),
              QStringList({""}));

    const QString final = cardReport("optFinal");
    expectCards(final, standing);
    EXPECT_EQ(day->server.rows("select Batch, ReportDate from billing..tbCashCardBatch where Batch = 'B0004'",
                               {"Batch", "ReportDate"}),
              QStringList({"B0004|3/12/2026 10:00:00 AM"}));
    EXPECT_EQ(day->server.rows("select RefNum from billing..tbCashCardBatchDetail order by RefNum", {"RefNum"}),
              cardNumbers(standing));
    // The window shows the stamp next time it opens.
    reports::frmCCReport again;
    EXPECT_EQ(again.findChild<QLineEdit*>("txtPrintDate")->text(), "3/12/2026 10:00:00 AM")
        << again.findChild<QLineEdit*>("txtPrintDate")->text().toStdString();

    // Nothing is pending now; a second final makes an empty batch.
    EXPECT_EQ(linesStarting(cardReport("optPreview"), "TOTAL\t"), QStringList({"TOTAL\t0.00"}));
    EXPECT_EQ(linesStarting(cardReport("optFinal"), "TOTAL\t"), QStringList({"TOTAL\t0.00"}));
    EXPECT_EQ(day->server.count("select * from billing..tbCashCardBatchDetail"), cardNumbers(standing).size());

    // The batch reprinted, and the day's report, show the batch.
    const QString reprint = cardReport("optBatch", "B0004");
    expectCards(reprint, standing);
    for (const QString& number : cardNumbers(standing))
        EXPECT_TRUE(linesStarting(reprint, number + "\t").value(0).contains("\tB0004\t")) << reprint.toStdString();
    const QString daily = cardReport("optDaily");
    expectCards(daily, OnTheDay);
    EXPECT_TRUE(daily.contains("\tB0004\t")) << daily.toStdString();
}

// Making a batch final is one statement, stored whole or not at all: failed,
// nothing is batched or stamped and the window stays; taken effect but
// reported failed, a second final finds nothing pending, so no payment is in
// two batches.
TEST_F(CardAndAccountingTotals, AFailedFinalBatchesNothingOrNothingTwice)
{
    const QStringList standing = cardNumbers("1 = 1");
    for (const bool tookEffect : {false, true}) {
        SCOPED_TRACE(tookEffect ? "took effect" : "failed");
        MessageBoxScript shown;
        reports::frmCCReport window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* final = window.findChild<QRadioButton*>("optFinal");
        QTest::mouseClick(final, Qt::LeftButton, {}, QPoint(8, final->height() / 2));
        {
            testsupport::Recorder rec;
            const QRegularExpression makeFinal("spCash_ReportCreditCard_Final");
            if (tookEffect) rec.failAfter(makeFinal, 11, "Connection lost.");
            else rec.failMatching(makeFinal, 11, "Connection lost.");
            QTest::mouseClick(window.findChild<QPushButton*>("cmdView"), Qt::LeftButton);
        }
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_TRUE(shown.texts()[0].contains("Connection lost."));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(day->server.count("select * from billing..tbCashCardBatch"), tookEffect ? 4 : 3);
        EXPECT_EQ(day->server.rows("select RefNum from billing..tbCashCardBatchDetail order by RefNum", {"RefNum"}),
                  tookEffect ? standing : QStringList());
        EXPECT_EQ(day->server.rows("select CardReportDate from billing..tbCashOptions", {"CardReportDate"}),
                  QStringList({tookEffect ? "3/12/2026 10:00:00 AM" : ""}));
    }
    // Again: an empty batch; each payment stays in the one it went to.
    EXPECT_EQ(linesStarting(cardReport("optFinal"), "TOTAL\t"), QStringList({"TOTAL\t0.00"}));
    EXPECT_EQ(day->server.rows("select RefNum from billing..tbCashCardBatchDetail where Batch = 'B0004' order by RefNum",
                               {"RefNum"}),
              standing);
    EXPECT_EQ(day->server.count("select * from billing..tbCashCardBatchDetail"), standing.size());
}

// Two terminals (two running programs, each with its own key) on one data
// folder prepare card reports at the same moment: both preparations run
// before either report is read. Each prints its own rows, totalled as the
// stored payments are; neither empties nor joins the other's.
TEST_F(CardAndAccountingTotals, TwoTerminalsPreparingAtOnceEachPrintTheirOwnRows)
{
    const db::ConnectionPtr terminal[2] = {day->server.connectAsProgram("TERMINAL-A"),
                                           day->server.connectAsProgram("TERMINAL-B")};
    // "&View Report" on a terminal: the window prepares the report, whose
    // showing is held back; then the report is read on that terminal.
    const auto prepare = [&](int t, const char* option, const QString& batch) {
        session::Working().DBConnection = terminal[t];
        std::shared_ptr<report::Report> held;
        const reports::ReportEngine before = reports::SetReportEngine(
            {printing::OpenReport, printing::SetSubreportParameters,
             [&held](bool, const QString&, bool, bool) { held = printing::CurrentReport(); }});
        run<reports::frmCCReport>(choosing(option, batch), CardCaption);
        reports::SetReportEngine(before);
        EXPECT_TRUE(held);
        return held;
    };
    const auto render = [&](int t, const std::shared_ptr<report::Report>& r) {
        session::Working().DBConnection = terminal[t];
        return r ? r->Render()->Text() : QString();
    };
    const QString standing = "1 = 1";

    struct Side
    {
        const char* option;
        QString batch;
        QString where;  // the stored payments it shows; empty: none
        QString inBatch;
    };
    struct Case
    {
        Side a, b;
    };
    const std::vector<Case> cases = {
        // The first batch made final holds every pending payment; the other
        // terminal's final finds none left, and from then on none is pending.
        {{"optFinal", {}, standing, "B0004"}, {"optFinal", {}, {}, {}}},
        {{"optDaily", {}, OnTheDay, "B0004"}, {"optPreview", {}, {}, {}}},
        {{"optBatch", "B0004", standing, "B0004"}, {"optFinal", {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a.option) + " against " + c.b.option);
        const std::shared_ptr<report::Report> a = prepare(0, c.a.option, c.a.batch);
        const std::shared_ptr<report::Report> b = prepare(1, c.b.option, c.b.batch);
        const QString texts[2] = {render(0, a), render(1, b)};
        for (int t : {0, 1}) {
            const Side& side = t == 0 ? c.a : c.b;
            const QString& text = texts[t];
            if (side.where.isEmpty()) {
                EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t0.00"})) << text.toStdString();
                for (const QString& number : cardNumbers(standing))
                    EXPECT_TRUE(linesStarting(text, number + "\t").isEmpty()) << text.toStdString();
            } else {
                expectCards(text, side.where);
            }
            if (!side.inBatch.isEmpty()) {
                for (const QString& number : cardNumbers(side.where))
                    EXPECT_TRUE(linesStarting(text, number + "\t").value(0).contains("\t" + side.inBatch + "\t"))
                        << text.toStdString();
            }
        }
    }
    // Each payment went into one batch, the first made final.
    EXPECT_EQ(day->server.rows("select RefNum from billing..tbCashCardBatchDetail where Batch = 'B0004' order by RefNum",
                               {"RefNum"}),
              cardNumbers(standing));
    EXPECT_EQ(day->server.count("select * from billing..tbCashCardBatchDetail"), cardNumbers(standing).size());
}

TEST_F(CardAndAccountingTotals, TheMonthlyCollectionTotalsTheMonthsStandingReceipts)
{
    QString receipts;
    const QString text = run<reports::frmTotalMonthlyCollection>(
        [&](reports::frmTotalMonthlyCollection& w) {
            auto* picker = w.findChild<QDateEdit*>("dtpReportDate");
            picker->setFocus();
            picker->setDate(QDate(2026, 3, 20));
            QTest::keyClick(picker, Qt::Key_Return);
            receipts = w.findChild<QLineEdit*>("txtReceipt")->text();
        },
        MonthCaption);
    // The month's series: the demo's and the day's, each from its first to
    // its last number; the temporary receipt is none of them.
    EXPECT_TRUE(receipts.contains("OR000050V")) << receipts.toStdString();
    EXPECT_TRUE(receipts.contains("OR00901M")) << receipts.toStdString();
    EXPECT_TRUE(receipts.contains(" - OR001501I")) << receipts.toStdString();
    EXPECT_FALSE(receipts.contains("PR")) << receipts.toStdString();
    const QString standing = " from billing..tbCashORMaster where CutOffDate >= '2026-03-01' and CutOffDate < "
                             "'2026-04-01' and RefNum like 'OR%' and isnull(Status, '') <> 'C'";
    QStringList total = {"TOTAL", QString::number(day->server.count("select RefNum" + standing))};
    for (const char* column : {"CashAmount", "CheckAmount", "CardAmount", "Amount"})
        total << money(QString("select sum(%1)").arg(column) + standing);
    EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({total.join('\t')})) << text.toStdString();
    EXPECT_TRUE(text.contains("Receipts used:\t" + receipts)) << text.toStdString();
    EXPECT_TRUE(text.contains("Head Cashier:\tRamon D. Cruz")) << text.toStdString();
}

// The receipts used in a month, prepared by two terminals at once: another
// terminal preparing its month just before this one reads its own leaves
// this one's as they were.
TEST_F(CardAndAccountingTotals, TwoTerminalsMonthsReceiptsStayTheirOwn)
{
    const db::ConnectionPtr a = day->server.connectAsProgram("TERMINAL-A");
    const db::ConnectionPtr b = day->server.connectAsProgram("TERMINAL-B");
    const auto receiptsOf = [&](const db::ConnectionPtr& terminal, const QDate& month) {
        session::Working().DBConnection = terminal;
        QString receipts;
        run<reports::frmTotalMonthlyCollection>(
            [&](reports::frmTotalMonthlyCollection& w) {
                auto* picker = w.findChild<QDateEdit*>("dtpReportDate");
                picker->setFocus();
                picker->setDate(month);
                QTest::keyClick(picker, Qt::Key_Return);
                receipts = w.findChild<QLineEdit*>("txtReceipt")->text();
            },
            MonthCaption);
        return receipts;
    };
    const QString march = receiptsOf(a, QDate(2026, 3, 20));
    const QString february = receiptsOf(b, QDate(2026, 2, 10));
    ASSERT_NE(march, february);

    testsupport::Recorder rec;
    rec.before(QRegularExpression("spCash_GetReceipts"), [&] {
        b->Execute("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '02/01/2026'");
    });
    EXPECT_EQ(receiptsOf(a, QDate(2026, 3, 20)), march);
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_ReportTotalMonthlyCollection_Receipts")),
              QStringList({"BILLING..spCash_ReportTotalMonthlyCollection_Receipts '03/01/2026'",
                           "BILLING..spCash_ReportTotalMonthlyCollection_Receipts '02/01/2026'"}));
    db::Recordset own = b->OpenRecordset("BILLING..spCash_GetReceipts");
    ASSERT_FALSE(own.Eof());
    EXPECT_EQ(own.Fields("Receipts").Text(), february);
}

TEST_F(CardAndAccountingTotals, TheDayReachesTheBooksAsStoredOnce)
{
    reports::frmAcctgPrepare window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.findChild<QDateEdit*>("dtpReportDate")->date(), QDate(2026, 3, 12));
    QTest::mouseClick(window.findChild<QPushButton*>("cmdProcess"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"Report date has been processed."}));
    const QString standing = " from billing..tbCashORMaster where CutOffDate >= '2026-03-12' and CutOffDate < "
                             "'2026-03-13' and RefNum like 'OR%' and isnull(Status, '') <> 'C'";
    const QString book = " from accounting..tbAcctgCashReceipts where BatchDate = '03/12/2026'";
    EXPECT_EQ(day->server.rows("select RefNum" + book + " order by RefNum", {"RefNum"}),
              day->server.rows("select RefNum" + standing + " order by RefNum", {"RefNum"}));
    for (const char* column : {"CashAmount", "CheckAmount", "CardAmount", "Amount"})
        EXPECT_EQ(money(QString("select sum(%1)").arg(column) + book), money(QString("select sum(%1)").arg(column) + standing))
            << column;
    // The cancelled receipt and the temporary one stay out.
    EXPECT_EQ(day->server.count("select RefNum" + book + " and RefNum in ('OR001203I', 'PR0000031I')"), 0);
}

// What these windows send reads the growing tables through their indexes.
TEST_F(CardAndAccountingTotals, TheirStatementsReadStoredRowsThroughAnIndex)
{
    testsupport::Recorder rec;
    for (const char* option : {"optDaily", "optPreview", "optFinal"}) cardReport(option);
    cardReport("optBatch", "B0004");
    run<reports::frmTotalMonthlyCollection>([](reports::frmTotalMonthlyCollection&) {}, MonthCaption);
    reports::frmAcctgPrepare handOver;
    handOver.findChild<QPushButton*>("cmdProcess")->click();
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_ReportCreditCard|spCash_ReportTotal|spCash_GetReceipts|spAcctg"))
                  .size(),
              7);
    const QStringList scans = testsupport::fullScans(day->server, rec.texts());
    EXPECT_TRUE(scans.isEmpty()) << scans.join('\n').toStdString();
}

// Each report file of these windows: shown in its viewer, printed to PDF,
// exported to PDF and to a spreadsheet.
TEST_F(CardAndAccountingTotals, EachFileIsViewedPrintedAndExported)
{
    QTemporaryDir out;
    QStringList done;
    std::optional<ViewPrintExport> engine;
    engine.emplace(out, done);
    const int printedBefore = int(QDir(day->pdfs.path()).entryList({"*.pdf"}).size());
    cardReport("optDaily");
    run<reports::frmTotalMonthlyCollection>([](reports::frmTotalMonthlyCollection&) {}, MonthCaption);
    engine.reset();
    EXPECT_EQ(done, QStringList({"ReportCreditCardTrans", "ReportTotalMonthlyCollection"}));
    for (const QString& name : done)
        for (const char* ext : {".pdf", ".xlsx"})
            EXPECT_GT(QFileInfo(out.filePath(name + ext)).size(), 0) << (name + ext).toStdString();
    EXPECT_EQ(int(QDir(day->pdfs.path()).entryList({"*.pdf"}).size()), printedBefore + 2);
}

} // namespace
