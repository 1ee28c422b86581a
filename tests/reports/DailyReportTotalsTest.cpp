// The daily reports run from their menu items over a day of receipts saved
// through the program's saves (one of them cancelled in the cancellation
// window, one a temporary receipt posted as an OR): each report totals what
// the stored receipts of its date, collector, shift or range sum to, per
// mode of payment, and shows every receipt; cancelled receipts are shown,
// marked and left out of the totals; a posted temporary receipt is shown and
// totalled as the OR it became, never as itself.
#include "DayOfReceipts.h"
#include "LaunchRecorder.h"
#include "ShownReports.h"

#include "platform/report/RenderedReport.h"
#include "platform/text/Format.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReportViewer.h"
#include "printing/modReports.h"
#include "selection/SelectionDialogs.h"
#include "suite/ModalDriver.h"
#include "suite/clsMenthar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>

using namespace reportstest;

namespace {

class DailyReportTotals : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        session::ResetWorkingValues();
        selection::ResetSelectionDialogs();
    }
    void SetUp() override
    {
        day = std::make_unique<DayOfReceipts>();
        day->Day();
        if (HasFatalFailure()) return;
        // Maria Santos runs the reports at her terminal.
        day->logIn(Santos);
        selection::ResetSelectionDialogs();
    }
    void TearDown() override
    {
        closeViewers();
        selection::ResetSelectionDialogs();
        day.reset();
    }

    std::unique_ptr<DayOfReceipts> day;
    MessageBoxScript boxes;

    // The dialog answered: the day, a collector ("" for all encoders) and a
    // shift ("" for all shifts), as the cashier picks them.
    static ModalDriver::Step answer(const QString& collector, const QString& shift, QDate day = QDate(2026, 3, 12))
    {
        return [collector, shift, day](QWidget& d) {
            for (auto* date : d.findChildren<QDateEdit*>())
                if (date->isVisible()) date->setDate(day);
            if (auto* all = d.findChild<QRadioButton*>("optReportOption(0)"); all && collector.isEmpty()) all->click();
            if (auto* per = d.findChild<QRadioButton*>("optReportOption(1)"); per && !collector.isEmpty()) per->click();
            if (auto* id = d.findChild<QLineEdit*>("txtCollectorID")) id->setText(collector);
            if (auto* shifts = d.findChild<QRadioButton*>(shift.isEmpty() ? "optShift(0)" : "optShift(1)")) shifts->click();
            if (auto* list = d.findChild<QComboBox*>("cmbShift"); list && !shift.isEmpty())
                for (int i = 0; i < list->count(); ++i)
                    if (list->itemData(i).toString() == shift || list->itemText(i).startsWith(shift)) list->setCurrentIndex(i);
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        };
    }

    // "TOTAL" and the cash, check, card and grand totals of the stored
    // receipts, as the reports' total line shows them.
    QString storedTotals(const QString& where) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select sum(CashAmount) as Cash, sum(CheckAmount) as Chk, sum(CardAmount) as Card, sum(Amount) as Total "
            "from billing..tbCashORMaster where RefNum like 'OR%' and isnull(Status, '') <> 'C' and " + where);
        QStringList cells = {"TOTAL"};
        for (const char* c : {"Cash", "Chk", "Card", "Total"})
            cells << text::Format(rs.Fields(c).IsNull() ? 0.0 : rs.Fields(c).Number(), "#,##0.00");
        return cells.join('\t');
    }
    QStringList storedReceipts(const QString& where) const
    {
        QStringList out;
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select RefNum from billing..tbCashORMaster where RefNum like 'OR%' and " + where + " order by RefNum");
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Fields("RefNum").Text();
        return out;
    }
    static QString totalLine(const QString& text, const QString& label = "TOTAL")
    {
        for (const QString& line : text.split('\n'))
            if (line.startsWith(label + "\t")) return line;
        return {};
    }
    static QString lineOf(const QString& text, const QString& start)
    {
        for (const QString& line : text.split('\n'))
            if (line.startsWith(start)) return line;
        return {};
    }
    // One sum of the stored rows, as the reports show amounts.
    QString storedSum(const QString& sql) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(sql);
        return text::Format(rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number(), "#,##0.00");
    }

    QString run(const QString& item, const QString& dialog, const ModalDriver::Step& step, const QString& caption)
    {
        ModalDriver driver;
        driver.on(dialog, step);
        reports::RunLaunch(launchOf(item));
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
        return shown(caption);
    }
};

const QString OnTheDay = "CutOffDate >= '2026-03-12' and CutOffDate < '2026-03-13'";

// The temporary receipt of the day and the OR it was posted as.
const QString PostedPR = "PR0000031I";
const QString PostedOR = "OR0001204I";

// A total line with the posted OR's 500.00 cash, 300.00 check, 200.00 card
// and 1,000.00 added.
QString plusPostedOR(const QString& totals)
{
    QStringList cells = totals.split('\t');
    const double posted[] = {500, 300, 200, 1000};
    for (int i = 1; i < cells.size() && i <= 4; ++i)
        cells[i] = text::Format(QString(cells[i]).remove(',').toDouble() + posted[i - 1], "#,##0.00");
    return cells.join('\t');
}

TEST_F(DailyReportTotals, TheDayWasSavedAsCharged)
{
    EXPECT_EQ(day->saved,
              QStringList({"OR001201I", "OR001202I", "OR000050V", "OR001203I", PostedPR, "OR001501I", "OR00901M"}));
    EXPECT_EQ(day->cancelled, QStringList({"OR001203I"}));
    EXPECT_EQ(day->posted, QStringList({PostedOR}));
    QStringList rows;
    db::Recordset rs = day->server.connect()->OpenRecordset(
        "select RefNum, UserID, Shift, PaymentType, Amount, CashAmount, CheckAmount, CardAmount, Status, AppliedOR "
        "from billing..tbCashORMaster where " + OnTheDay + " order by RefNum");
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 10; ++i) cells << rs.Fields(i).Text();
        rows << cells.join('|');
    }
    // Receipt, collector, shift, patient type, total, cash, check, card,
    // status, the OR a temporary receipt was posted as.
    EXPECT_EQ(rows, QStringList({"OR000050V|1001|1|I|800|0|0|800||", "OR0001204I|1001|1|I|1000|500|300|200||",
                                 "OR001201I|1001|1|I|2000|2000|0|0||", "OR001202I|1001|1|I|1500|0|1500|0||",
                                 "OR001203I|1001|1|I|700|700|0|0|C|", "OR001501I|2001|2|O|1300|1300|0|0||",
                                 "OR00901M|2001|2|O|400|250|150|0||",
                                 "PR0000031I|1001|1|I|1000|500|300|200|P|OR0001204I"}))
        << rows.join("\n").toStdString();
    // The cancelled receipt is kept with its amounts, marked, its lines
    // reversed to nothing; the day's totals leave it out.
    EXPECT_EQ(storedSum("select count(*) from billing..tbCashORMaster where Status = 'C' and CancelKind = 'C' and "
                        "RefNum = 'OR001203I'"),
              "1.00");
    EXPECT_EQ(storedSum("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'OR001203I'"), "0.00");
    // The posted temporary receipt's lines are reversed to nothing and
    // stand again under the OR.
    EXPECT_EQ(storedSum("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = '" + PostedPR + "'"), "0.00");
    EXPECT_EQ(storedSum("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = '" + PostedOR + "'"),
              "1,000.00");
    EXPECT_EQ(storedTotals(OnTheDay), "TOTAL\t4,050.00\t1,950.00\t1,000.00\t7,000.00");
    EXPECT_EQ(storedTotals(OnTheDay + " and UserID = '1001'"), "TOTAL\t2,500.00\t1,800.00\t1,000.00\t5,300.00");
}

TEST_F(DailyReportTotals, EachCollectionReportTotalsTheStoredReceiptsOfItsSelection)
{
    struct Case
    {
        const char* item;
        const char* dialog;
        const char* caption;
        QString collector, shift, where;
    };
    const Case cases[] = {
        {"mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "", "", OnTheDay},
        {"mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "1001", "", OnTheDay + " and UserID = '1001'"},
        {"mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "", "2", OnTheDay + " and Shift = '2'"},
        {"mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "2001", "1", OnTheDay + " and UserID = '2001' and Shift = '1'"},
        {"mnuDailyCollectionVat", "frmReportDateShift", "Daily Collection Report - (With VAT)", "", "", OnTheDay + " and RefNum like '%V'"},
        {"mnuDailyCollectionNonVat", "frmReportDateShift", "Daily Collection Report - (With VAT)", "", "", OnTheDay + " and RefNum not like '%V'"},
        {"mnuDailyCashReport", "frmReportDateShift", "Daily Cash Report", "2001", "", OnTheDay + " and UserID = '2001'"},
        {"mnuReportsDailySummary", "frmSelectDateCollector", "Daily Summary Report", "1001", "", OnTheDay + " and UserID = '1001'"},
        {"mnuBreakdown", "frmSelectDateCollector", "Daily Breakdown Report", "2001", "", OnTheDay + " and UserID = '2001'"},
        // The first collector's, with the receipt she cancelled.
        {"mnuDailyCashReport", "frmReportDateShift", "Daily Cash Report", "1001", "", OnTheDay + " and UserID = '1001'"},
        {"mnuBreakdown", "frmSelectDateCollector", "Daily Breakdown Report", "1001", "", OnTheDay + " and UserID = '1001'"},
        {"mnuCashierDailySummary", "frmSelectDate", "Cashier's Daily Summary Report", "", "", OnTheDay},
    };
    QTemporaryDir program;
    layOutProgramFolder(program);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.where.toStdString());
        const QString text = run(c.item, c.dialog, answer(c.collector, c.shift), c.caption);
        ASSERT_FALSE(text.isEmpty());
        if (qEnvironmentVariableIsSet("SHOW_REPORT_TEXT")) qInfo().noquote() << text;
        EXPECT_EQ(totalLine(text), storedTotals(c.where)) << text.toStdString();
        // The heading names the collector chosen, or all of them, and the
        // terminal's collector without the edition's letter.
        const QString heading = lineOf(text, "Shift: ");
        if (!heading.isEmpty()) {
            EXPECT_TRUE(heading.contains("Collector: " + (c.collector.isEmpty() ? "All Encoders" : c.collector) + "   "))
                << heading.toStdString();
            EXPECT_TRUE(heading.endsWith("Terminal collector: 1001")) << heading.toStdString();
        }
        EXPECT_FALSE(text.contains("Shift type")) << text.toStdString();
        for (const QString& receipt : storedReceipts(c.where)) EXPECT_TRUE(text.contains(receipt + "\t")) << receipt.toStdString();
        for (const QString& other : storedReceipts("not (" + c.where + ")"))
            EXPECT_FALSE(text.contains(other + "\t")) << other.toStdString();
        // The cancelled receipt of its selection listed, marked.
        for (const QString& receipt : storedReceipts(c.where + " and Status = 'C'"))
            EXPECT_TRUE(lineOf(text, receipt + "\t").contains("CANCELLED")) << text.toStdString();
        // The posted temporary receipt is listed as its OR, with the OR's
        // tender, and its totals are those of the rest plus that OR's; the
        // temporary receipt itself is never listed.
        EXPECT_FALSE(text.contains(PostedPR)) << text.toStdString();
        if (storedReceipts(c.where).contains(PostedOR)) {
            EXPECT_TRUE(lineOf(text, PostedOR + "\t").endsWith("\t500.00\t300.00\t200.00\t1,000.00")) << text.toStdString();
            EXPECT_EQ(totalLine(text), plusPostedOR(storedTotals(c.where + " and RefNum <> '" + PostedOR + "'")));
        }
        closeViewers();
    }
    reports::SetProgramFolder(QString());
}

TEST_F(DailyReportTotals, ACancelledReceiptIsListedMarkedAndLeftOutOfTheTotals)
{
    // The demo hospital's 03/10/2026 holds a cancelled receipt.
    const QString onTenth = "CutOffDate >= '2026-03-10' and CutOffDate < '2026-03-11'";
    const QStringList cancelled = storedReceipts(onTenth + " and Status = 'C'");
    ASSERT_FALSE(cancelled.isEmpty());
    const QString text = run("mnuDailyCollectionAll", "frmReportDateShift", answer("", "", QDate(2026, 3, 10)),
                             "Daily Collection Report");
    for (const QString& receipt : cancelled)
        EXPECT_TRUE(lineOf(text, receipt + "\t").contains("\tCANCELLED\t")) << text.toStdString();
    EXPECT_EQ(totalLine(text), storedTotals(onTenth));
    for (const QString& receipt : storedReceipts(onTenth + " and isnull(Status, '') <> 'C'"))
        EXPECT_FALSE(lineOf(text, receipt + "\t").contains("CANCELLED")) << receipt.toStdString();
}

TEST_F(DailyReportTotals, TheORRangeReportTotalsTheReceiptsOfBothRanges)
{
    const auto bounds = [](const QString& nonVatFrom, const QString& nonVatTo, const QString& vatFrom,
                           const QString& vatTo) {
        return [=](QWidget& d) {
            d.findChild<QLineEdit*>("txtStartORNonVat")->setText(nonVatFrom);
            d.findChild<QLineEdit*>("txtEndORNonVat")->setText(nonVatTo);
            d.findChild<QLineEdit*>("txtStartORVat")->setText(vatFrom);
            d.findChild<QLineEdit*>("txtEndORVat")->setText(vatTo);
            d.findChild<QRadioButton*>("optReportOption(0)")->click();
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        };
    };
    const QString caption = "Daily Collection Report(With OR Range)";
    // The bounds as proposed are five digits; the cash screen's numbers six
    // (TR posting's seven).
    QString text = run("mnuDailyCollectionRangeOR", "frmReportRangeORShift", bounds("OR01201", "OR01202", "OR00050V", "OR00050V"), caption);
    EXPECT_EQ(totalLine(text), storedTotals("RefNum in ('OR001201I', 'OR001202I', 'OR000050V')")) << text.toStdString();
    for (const char* receipt : {"OR001201I", "OR001202I", "OR000050V"}) EXPECT_TRUE(text.contains(QString(receipt) + "\t"));
    closeViewers();
    // Every number from 900 to 1501 of any width and suffix but the VAT
    // series: the manual receipt 901, the demo's receipts of 03/10/2026 (a
    // cancelled one among them), both collectors' of the day.
    text = run("mnuDailyCollectionRangeOR", "frmReportRangeORShift", bounds("OR00900", "OR01501", "OR00051V", "OR00060V"), caption);
    // The posted temporary receipt's OR among them.
    const QString inRange = "RefNum in ('OR00901M', 'OR0001195I', 'OR0001196I', 'OR0001197I', 'OR0001198I', 'OR001201I', "
                            "'OR001202I', 'OR001203I', 'OR0001204I', 'OR001501I')";
    EXPECT_EQ(totalLine(text), storedTotals(inRange)) << text.toStdString();
    EXPECT_EQ(storedReceipts(inRange).size(), 10);
    EXPECT_TRUE(lineOf(text, "OR001203I\t").contains("\tCANCELLED\t")) << text.toStdString();
    for (const QString& receipt : storedReceipts(inRange)) EXPECT_TRUE(text.contains(receipt + "\t"));
    EXPECT_FALSE(text.contains("OR000050V"));
}

TEST_F(DailyReportTotals, TheDetailedAndPerDepartmentReportsTotalTheStoredLinesChecksAndCards)
{
    const QString lines = "select sum(l.NetAmount) from billing..tbCashChargeSlips l join billing..tbCashORMaster m "
                          "on m.RefNum = l.RefNum where m.CutOffDate >= '2026-03-12' and m.CutOffDate < '2026-03-13'";
    QString text = run("mnuDetailed", "frmReportDateShift", answer("", ""), "Daily Collection Report");
    EXPECT_EQ(totalLine(text), "TOTAL\t" + storedSum(lines)) << text.toStdString();
    const QStringList cancelledLines = text.split('\n').filter("OR001203I\t");
    EXPECT_FALSE(cancelledLines.isEmpty()) << text.toStdString();
    for (const QString& line : cancelledLines) EXPECT_TRUE(line.contains("\tCANCELLED\t")) << line.toStdString();
    // The posted temporary receipt's line is listed under its OR only.
    EXPECT_EQ(text.split('\n').filter(PostedOR + "\t").size(), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(PostedPR)) << text.toStdString();
    closeViewers();

    // The tender of the official receipts that stand: the posted temporary
    // receipt's check and card are counted once, under its OR.
    const QString standing = " from billing..tbCashORMaster where RefNum like 'OR%' and isnull(Status, '') <> 'C' and ";
    const QString checks = storedSum("select sum(CheckAmount)" + standing + OnTheDay);
    const QString cards = storedSum("select sum(CardAmount)" + standing + OnTheDay);
    for (const auto& [detailed, card] : {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
        SCOPED_TRACE(QString("detailed %1 card %2").arg(detailed).arg(card).toStdString());
        const auto step = [detailed, card, all = answer("", "")](QWidget& d) {
            d.findChild<QCheckBox*>("chkDetail")->setChecked(detailed);
            d.findChild<QCheckBox*>("chkCard")->setChecked(card);
            all(d);
        };
        text = run("mnuPerDept", "frmReportDateShift", step, "Daily Collection Report");
        EXPECT_EQ(totalLine(text), "TOTAL\t" + storedSum(lines)) << text.toStdString();
        EXPECT_EQ(totalLine(text, "Total checks"), "Total checks\t" + checks);
        EXPECT_EQ(totalLine(text, "Total cards"), "Total cards\t" + cards);
        // Every receipt of the day counted, the cancelled one among them,
        // which adds nothing to the sums.
        EXPECT_EQ(totalLine(text, "7 receipt(s)"), storedTotals(OnTheDay).replace("TOTAL", "7 receipt(s)"));
        // The detailed report lists its lines, marked, the reversal beside
        // each; the summaries list no receipts.
        const QStringList perDepartment = text.split('\n').filter("\tOR001203I\t");
        EXPECT_EQ(perDepartment.size(), detailed ? 2 : 0) << text.toStdString();
        for (const QString& line : perDepartment) EXPECT_TRUE(line.contains("\tCANCELLED\t")) << line.toStdString();
        // The posted temporary receipt's line stands under the OR, in its
        // department; the temporary receipt is not listed.
        const QStringList posted = text.split('\n').filter("\t" + PostedOR + "\t");
        EXPECT_EQ(posted, detailed ? QStringList({"PY\tHOSPITAL BILL\tOR0001204I\tEVA TAN\t\t1,000.00"}) : QStringList())
            << text.toStdString();
        EXPECT_FALSE(text.contains(PostedPR)) << text.toStdString();
        closeViewers();
    }
}

TEST_F(DailyReportTotals, TheDailyCashSummaryOfZelTotalsTheDay)
{
    session::Working().ClientName = "ZEL";
    const QString text = run("mnuDailyCashReportSummary", "frmSelectDateCollector", answer("1001", ""), "Daily Cash Summary Report");
    // The collector chosen is not passed on: every collector's receipts.
    EXPECT_EQ(totalLine(text), storedTotals(OnTheDay)) << text.toStdString();
}

// Every report file the menus open, run from its item over the day: shown
// in its viewer, printed to PDF, exported to PDF and to a spreadsheet.
TEST_F(DailyReportTotals, EveryFileIsViewedPrintedAndExported)
{
    QTemporaryDir out;
    QTemporaryDir program;
    layOutProgramFolder(program);
    session::WorkingValues& w = session::Working();
    w.PatientLookup = std::make_shared<suite::clsMenthar>();
    w.PatientLookup->InitConnection = w.DBConnection;

    QStringList done;
    const int printedBefore = int(QDir(day->pdfs.path()).entryList({"*.pdf"}).size());
    std::optional<ViewPrintExport> engine;
    engine.emplace(out, done);
    struct Item
    {
        const char* item;
        const char* dialog;
        ModalDriver::Step step;
    };
    const auto checkBoxes = [](bool detailed, bool card) {
        return [detailed, card, all = answer("", "")](QWidget& d) {
            d.findChild<QCheckBox*>("chkDetail")->setChecked(detailed);
            d.findChild<QCheckBox*>("chkCard")->setChecked(card);
            all(d);
        };
    };
    w.ClientName = "ZEL";
    const std::vector<Item> items = {
        {"mnuDailyCollectionAll", "frmReportDateShift", answer("", "")},
        {"mnuDetailed", "frmReportDateShift", answer("", "")},
        {"mnuDailyCollectionVat", "frmReportDateShift", answer("", "")},
        {"mnuDailyCollectionRangeOR", "frmReportRangeORShift", answer("", "")},
        {"mnuDailyCashReportSummary", "frmSelectDateCollector", answer("", "")},
        {"mnuDailyCashReport", "frmReportDateShift", answer("", "")},
        {"mnuPerDept", "frmReportDateShift", checkBoxes(true, false)},
        {"mnuPerDept", "frmReportDateShift", checkBoxes(false, true)},
        {"mnuPerDept", "frmReportDateShift", checkBoxes(false, false)},
        {"mnuReportsDailySummary", "frmSelectDateCollector", answer("", "")},
        {"mnuBreakdown", "frmSelectDateCollector", answer("", "")},
        {"mnuCashierDailySummary", "frmSelectDate", answer("", "")},
        {"mnuClearanceSlip", "frmPickList", [](QWidget& d) {
             d.findChild<QTableWidget*>("lvwList")->selectRow(0);
             ModalDriver::click(d, "cmdOK");
         }},
    };
    for (const Item& i : items) {
        SCOPED_TRACE(i.item);
        ModalDriver driver;
        driver.on(i.dialog, i.step);
        reports::RunLaunch(launchOf(i.item));
        closeViewers();
    }
    // The cashier's report, which its window opens itself.
    {
        report::Application application;
        const std::shared_ptr<report::Report> r = application.OpenReport(w.ReportPath + "/CashierReport.rpt");
        for (report::DatabaseTable& t : r->Tables()) printing::SetTableLogOn(t);
        for (report::ParameterField& f : r->ParameterFields())
            f.SetCurrentValue(f.ValueType() == report::ParamType::Number ? QVariant(125.5) : QVariant("03/12/2026"));
        report::ReportViewer viewer;
        viewer.SetReportSource(r);
        viewer.ViewReport();
        EXPECT_GE(viewer.Rendered()->PageCount(), 1);
        r->SetDisplayProgressDialog(false);
        r->PrintOut(false, 1);
        r->ExportToPdf(out.filePath("CashierReport.pdf"));
        r->ExportToXlsx(out.filePath("CashierReport.xlsx"));
        done << "CashierReport";
    }
    engine.reset();
    reports::SetProgramFolder(QString());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(done, QStringList({"Restricted_DailyCollectionReport", "Restricted_DailyCollectionReportDetailed",
                                 "DailyCollectionReportVatNonVat", "DailyCollectionReport_WithRangeOR",
                                 "Restricted_DailyReportSummary", "Restricted_DailySummary",
                                 "CollectionDetailedperDept_Card", "CollectionSummaryperDept_Card",
                                 "CollectionSummaryperDept_New", "Restrcited_DailySummaryReport", "DailyBreakdownReport",
                                 "Restricted_CashiersDailySummaryReport", "CashierClearanceSlip", "CashierReport"}));
    for (const QString& name : done)
        for (const char* ext : {".pdf", ".xlsx"})
            EXPECT_GT(QFileInfo(out.filePath(name + ext)).size(), 0) << (name + ext).toStdString();
    // One print per report, each a PDF file.
    EXPECT_EQ(QDir(day->pdfs.path()).entryList({"*.pdf"}).size() - printedBefore, done.size());
}

TEST_F(DailyReportTotals, TheDailyCashReportTotalsEveryDayFromTheDateToTheEndDate)
{
    const auto tenthToTwelfth = [](QWidget& d) {
        d.findChild<QDateEdit*>("dtpReportDate")->setDate(QDate(2026, 3, 10));
        d.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2026, 3, 12));
        d.findChild<QRadioButton*>("optReportOption(0)")->click();
        QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
    };
    const QString text = run("mnuDailyCashReport", "frmReportDateShift", tenthToTwelfth, "Daily Cash Report");
    const QString days = "CutOffDate >= '2026-03-10' and CutOffDate < '2026-03-13'";
    EXPECT_EQ(totalLine(text), storedTotals(days)) << text.toStdString();
    EXPECT_NE(storedTotals(days), storedTotals(OnTheDay));
    for (const QString& receipt : storedReceipts(days)) EXPECT_TRUE(text.contains(receipt + "\t")) << receipt.toStdString();
}

} // namespace
