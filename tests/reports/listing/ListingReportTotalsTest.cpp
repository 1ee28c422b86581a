// The listing reports run from their menu items over a day of receipts
// saved through the program's own saves (a cancelled receipt, a temporary
// receipt posted as an OR and one still outstanding): each report totals
// what the stored rows of its period and collector sum to and lists them;
// the list of payments exports its rows to a spreadsheet that reads back
// the same, and tells a failing export under the main window's caption;
// every file is viewed, printed to PDF and exported to PDF and XLSX.
#include "Workbook.h"

#include "../DayOfReceipts.h"
#include "../LaunchRecorder.h"
#include "../ShownReports.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "platform/text/Format.h"
#include "printing/ReportExport.h"
#include "printing/frmReportViewer.h"
#include "printing/modReports.h"
#include "selection/SelectionDialogs.h"
#include "suite/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include <optional>

using namespace reportstest;

namespace {

const QString OnTheDay = "CutOffDate >= '2026-03-12' and CutOffDate < '2026-03-13'";
const QString PostedPR = "PR0000031I";
const QString PostedOR = "OR0001204I";
const QString OutstandingPR = "PR0000040I";

class ListingReportTotals : public ::testing::Test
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
        // A temporary receipt of the first collector's, further on in her
        // series, that stays outstanding; then the day.
        day->logIn(Santos);
        session::Working().PRNumber = 40;
        day->temporaryReceipt(DayOfReceipts::inpatientsBill);
        if (HasFatalFailure()) return;
        day->Day();
        if (HasFatalFailure()) return;
        // The program's folder as the build lays it out, in a folder of the
        // test's own, where the exports land beside the report files.
        QDir(program.path()).mkdir("Reports");
        for (const QFileInfo& f : QDir(session::Working().ReportPath).entryInfoList({"*.rpt"}))
            QFile::copy(f.filePath(), program.filePath("Reports/" + f.fileName()));
        for (const QFileInfo& f : QDir(QString(CASHIER_SERVER_DIR) + "/../ProgramFolder").entryInfoList({"*.rpt"}))
            QFile::copy(f.filePath(), program.filePath(f.fileName()));
        session::Working().ReportPath = program.filePath("Reports");
        reports::SetProgramFolder(program.path());
        selection::ResetSelectionDialogs();
    }
    void TearDown() override
    {
        closeViewers();
        reports::SetProgramFolder(QString());
        selection::ResetSelectionDialogs();
        day.reset();
    }

    std::unique_ptr<DayOfReceipts> day;
    QTemporaryDir program;
    MessageBoxScript boxes;

    // The viewers of that caption open.
    static int viewers(const QString& caption)
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<printing::frmReportViewer*>(w) && w->isVisible() && w->windowTitle() == caption) ++n;
        return n;
    }
    // What the saves left posted (windows deleted later) runs first, as the
    // main window's loop runs it before the cashier can pick a menu item.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // The dialog answered: every date shown set (the first to `from`, the
    // others to `to`), a collector ("" for all encoders), then View.
    static ModalDriver::Step answer(const QString& collector, QDate from = QDate(2026, 3, 12), QDate to = {})
    {
        return [=](QWidget& d) {
            bool first = true;
            for (auto* date : d.findChildren<QDateEdit*>()) {
                if (!date->isVisible()) continue;
                date->setDate(first || !to.isValid() ? from : to);
                first = false;
            }
            if (auto* all = d.findChild<QRadioButton*>("optReportOption(0)"); all && collector.isEmpty()) all->click();
            if (auto* per = d.findChild<QRadioButton*>("optReportOption(1)"); per && !collector.isEmpty()) per->click();
            if (auto* id = d.findChild<QLineEdit*>("txtCollectorID")) id->setText(collector);
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        };
    }

    QString run(const QString& item, const QString& dialog, const ModalDriver::Step& step, const QString& caption)
    {
        ModalDriver driver;
        driver.on(dialog, step);
        settle();
        reports::RunLaunch(launchOf(item));
        EXPECT_TRUE(driver.done()) << boxes.texts().join(" | ").toStdString();
        if (qEnvironmentVariableIsSet("SHOW_REPORT_TEXT")) qInfo().noquote() << shown(caption);
        return shown(caption);
    }

    QString storedSum(const QString& sql) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(sql);
        return text::Format(rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number(), "#,##0.00");
    }
    // "TOTAL" and the sums of the columns over the stored rows.
    QString storedTotals(const QString& table, const QStringList& columns, const QString& where) const
    {
        QStringList cells = {"TOTAL"};
        for (const QString& c : columns) cells << storedSum("select sum(" + c + ") from " + table + " where " + where);
        return cells.join('\t');
    }
    // The standing official receipts' cash, check, card and total.
    QString receiptTotals(const QString& where) const
    {
        return storedTotals("billing..tbCashORMaster", {"CashAmount", "CheckAmount", "CardAmount", "Amount"},
                            "RefNum like 'OR%' and isnull(Status, '') <> 'C' and " + where);
    }
    QStringList stored(const QString& column, const QString& table, const QString& where) const
    {
        QStringList out;
        db::Recordset rs =
            day->server.connect()->OpenRecordset("select " + column + " from " + table + " where " + where);
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Fields(0).Text();
        return out;
    }
    QStringList receipts(const QString& where) const
    {
        return stored("RefNum", "billing..tbCashORMaster", "RefNum like 'OR%' and " + where);
    }
    static QString lineOf(const QString& text, const QString& start)
    {
        for (const QString& line : text.split('\n'))
            if (line.startsWith(start)) return line;
        return {};
    }
    // Every receipt of the selection listed, and no other of the day's.
    void expectListed(const QString& text, const QStringList& wanted, const QStringList& others)
    {
        for (const QString& r : wanted) EXPECT_FALSE(lineOf(text, r + "\t").isEmpty()) << r.toStdString();
        for (const QString& r : others) {
            if (!wanted.contains(r)) {
                EXPECT_TRUE(lineOf(text, r + "\t").isEmpty()) << r.toStdString();
            }
        }
    }
};

TEST_F(ListingReportTotals, TheListsOfReceiptsTotalTheStoredReceipts)
{
    const QStringList all = receipts(OnTheDay);
    struct Case
    {
        const char* item;
        const char* dialog;
        const char* client;
        QString collector;
        QString where;
        const char* caption;
    };
    const Case cases[] = {
        {"mnuListOfPayments", "frmReportDate", "DEMO", "", OnTheDay, "List of Payments"},
        {"mnuListOfPayments", "frmReportDate", "DEMO", "2001", OnTheDay + " and UserID = '2001'", "List of Payments"},
        // QAVROT's end time left at midnight: the whole end day.
        {"mnuListOfPayments", "frmReportDate", "QAVROT", "", OnTheDay, "List of Payments"},
        {"mnuListOfPayments", "frmReportDate", "QAVROT", "1001", OnTheDay + " and UserID = '1001'", "List of Payments"},
        {"mnuListOfPaymentsForVAT", "frmSelectDate", "DEMO", "", OnTheDay + " and RefNum like '%V'",
         "List of Payments for VAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.client + " " + c.collector.toStdString());
        session::Working().ClientName = c.client;
        if (QString(c.item) == "mnuListOfPayments") boxes.answerNext(ui::Answer::No);
        const QString text = run(c.item, c.dialog, answer(c.collector), c.caption);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(lineOf(text, "TOTAL\t"), receiptTotals(c.where)) << text.toStdString();
        expectListed(text, receipts(c.where), all);
        // The cancelled receipt listed, marked; temporary receipts never.
        for (const QString& r : receipts(c.where + " and Status = 'C'"))
            EXPECT_TRUE(lineOf(text, r + "\t").contains("\tCANCELLED\t")) << text.toStdString();
        EXPECT_FALSE(text.contains("\tPR0")) << text.toStdString();
        EXPECT_FALSE(text.startsWith("PR0")) << text.toStdString();
        closeViewers();
    }
}

TEST_F(ListingReportTotals, QavrotsListEndsAtTheEndTimeChosen)
{
    session::Working().ClientName = "QAVROT";
    // The day's receipts were saved at 10:00.
    for (const auto& [time, where] : {std::pair{QTime(9, 59), QString("1 = 0")}, std::pair{QTime(10, 0), OnTheDay}}) {
        SCOPED_TRACE(time.toString().toStdString());
        boxes.answerNext(ui::Answer::No);
        const QString text = run("mnuListOfPayments", "frmReportDate", [time](QWidget& d) {
            d.findChild<QDateEdit*>("dtpReportDate")->setDate(QDate(2026, 3, 12));
            d.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2026, 3, 12));
            d.findChild<QTimeEdit*>("dtpEndTime")->setTime(time);
            d.findChild<QRadioButton*>("optReportOption(0)")->click();
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        }, "List of Payments");
        EXPECT_EQ(lineOf(text, "TOTAL\t"), receiptTotals(where)) << text.toStdString();
        closeViewers();
    }
}

TEST_F(ListingReportTotals, TheChecksAndTemporaryReceiptListsTotalTheStoredRows)
{
    const QString tenthToTwelfth = "CutOffDate >= '2026-03-10' and CutOffDate < '2026-03-13'";
    const QString standingChecks = "RefNum like 'OR%' and isnull(Status, '') <> 'C' and isnull(CheckAmount, 0) <> 0";
    const QString posted = "RefNum like 'PR%' and Status = 'P'";
    const QString outstanding = "RefNum like 'PR%' and isnull(Status, '') not in ('C', 'P')";
    const QStringList tender = {"CashAmount", "CheckAmount", "CardAmount", "Amount"};
    struct Case
    {
        const char* item;
        const char* dialog;
        QString collector;
        QDate from, to;
        QString total;     // of the stored rows
        QStringList rows;  // listed first in their line
        const char* caption;
    };
    const QDate tenth(2026, 3, 10), twelfth(2026, 3, 12);
    const Case cases[] = {
        {"mnuChecksReport", "frmReportDateRangeShift", "", twelfth, twelfth,
         storedTotals("billing..tbCashORMaster", {"CheckAmount"}, standingChecks + " and " + OnTheDay),
         receipts(OnTheDay + " and isnull(CheckAmount, 0) <> 0"), "Checks Report"},
        {"mnuChecksReport", "frmReportDateRangeShift", "1001", tenth, twelfth,
         storedTotals("billing..tbCashORMaster", {"CheckAmount"},
                      standingChecks + " and UserID = '1001' and " + tenthToTwelfth),
         receipts(tenthToTwelfth + " and isnull(CheckAmount, 0) <> 0 and UserID = '1001'"), "Checks Report"},
        {"mnuPostedTemporaryReceipts", "frmSelectDateRange", "", twelfth, twelfth,
         storedTotals("billing..tbCashORMaster", tender, posted + " and " + OnTheDay), {PostedPR},
         "Outstanding TR Request"},
        {"mnuPostedTemporaryReceipts", "frmSelectDateRange", "", tenth, twelfth,
         storedTotals("billing..tbCashORMaster", tender, posted + " and " + tenthToTwelfth),
         stored("RefNum", "billing..tbCashORMaster", posted + " and " + tenthToTwelfth), "Outstanding TR Request"},
        {"mnuReportOutstandingTR", "frmSelectDateRange", "", twelfth, twelfth,
         storedTotals("billing..tbCashORMaster", tender, outstanding + " and " + OnTheDay), {OutstandingPR},
         "Outstanding TR Request"},
        {"mnuReportOutstandingTR", "frmSelectDateRange", "", tenth, twelfth,
         storedTotals("billing..tbCashORMaster", tender, outstanding + " and " + tenthToTwelfth),
         stored("RefNum", "billing..tbCashORMaster", outstanding + " and " + tenthToTwelfth), "Outstanding TR Request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.from.toString().toStdString() + " " + c.collector.toStdString());
        const QString text = run(c.item, c.dialog, answer(c.collector, c.from, c.to), c.caption);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(lineOf(text, "TOTAL\t"), c.total) << text.toStdString();
        EXPECT_NE(c.total.split('\t').last(), "0.00");
        for (const QString& r : c.rows) EXPECT_FALSE(lineOf(text, r + "\t").isEmpty()) << r.toStdString();
        closeViewers();
    }
    // The posted one names the OR it became; the outstanding list never
    // shows it.
    QString text = run("mnuPostedTemporaryReceipts", "frmSelectDateRange", answer(""), "Outstanding TR Request");
    EXPECT_TRUE(lineOf(text, PostedPR + "\t").contains("\t" + PostedOR + "\t")) << text.toStdString();
    EXPECT_TRUE(lineOf(text, OutstandingPR + "\t").isEmpty());
    closeViewers();
    text = run("mnuReportOutstandingTR", "frmSelectDateRange", answer(""), "Outstanding TR Request");
    EXPECT_TRUE(lineOf(text, PostedPR + "\t").isEmpty()) << text.toStdString();
}

TEST_F(ListingReportTotals, TheListOfAssessmentsTotalsTheStoredItems)
{
    const QString period = "AssessDate >= '2026-03-10' and AssessDate < '2026-03-13'";
    const QString text = run("mnuListOfAssessments", "frmSelectDateRangeCollector",
                             answer("", QDate(2026, 3, 10), QDate(2026, 3, 12)), "List of Assessments");
    ASSERT_FALSE(text.isEmpty());
    const QString total = storedTotals("billing..tbCashAssessment", {"Amount"}, period);
    EXPECT_NE(total, "TOTAL\t0.00");
    EXPECT_EQ(lineOf(text, "TOTAL\t"), total) << text.toStdString();
    for (const QString& a : stored("distinct RefNum", "billing..tbCashAssessment", period))
        EXPECT_FALSE(lineOf(text, a + "\t").isEmpty()) << a.toStdString();
}

// Yes writes the list beside its report file under the day's name; the
// spreadsheet holds the receipts and the totals the viewer shows.
TEST_F(ListingReportTotals, TheListOfPaymentsExportsItsRowsBesideTheReportFile)
{
    const QString file = printing::ExportFileName(program.filePath("Reports/Restricted_IssuedORAll.rpt"),
                                                  printing::ExportFormat::Spreadsheet, QDate::currentDate());
    for (int run = 0; run < 2; ++run) {  // the second export that day replaces the first
        SCOPED_TRACE(run);
        const size_t before = boxes.shown().size();
        boxes.answerNext(ui::Answer::Yes);
        const QString text = this->run("mnuListOfPayments", "frmReportDate", answer(""), "List of Payments");
        ASSERT_EQ(boxes.shown().size(), before + 2);
        EXPECT_EQ(boxes.shown()[before].text, "Do you wish to export the report?");
        EXPECT_EQ(boxes.shown()[before + 1].text, "Report was successfully exported to " + file);
        EXPECT_EQ(boxes.shown()[before + 1].icon, ui::Icon::Information);
        EXPECT_EQ(viewers("List of Payments"), 1);
        EXPECT_EQ(QDir(program.filePath("Reports")).entryList({"*.xls"}), QStringList{QFileInfo(file).fileName()});

        const std::vector<QStringList> rows = listingtest::WorkbookRows(file);
        ASSERT_FALSE(rows.empty()) << file.toStdString();
        QStringList listed;
        QStringList total;
        for (const QStringList& row : rows) {
            if (row.isEmpty()) continue;
            if (row[0].contains(QRegularExpression("^OR[0-9]"))) listed << row[0];
            if (row[0] == "TOTAL") total = row;
        }
        listed.sort();
        EXPECT_EQ(listed, receipts(OnTheDay + " order by RefNum"));
        // The totals, as numbers, those of the viewer and of the stored rows.
        ASSERT_FALSE(total.isEmpty());
        QStringList sheetTotal = {"TOTAL"};
        for (const QString& cell : total.mid(1))
            if (!cell.isEmpty()) sheetTotal << text::Format(cell.toDouble(), "#,##0.00");
        EXPECT_EQ(sheetTotal.join('\t'), receiptTotals(OnTheDay));
        EXPECT_EQ(lineOf(text, "TOTAL\t"), receiptTotals(OnTheDay));
        closeViewers();
    }
}

// No writes nothing and leaves the viewer; an export that cannot write is
// told as the list's error under the main window's caption, the viewer kept.
TEST_F(ListingReportTotals, NoWritesNothingAndAFailingExportIsToldUnderTheMainWindowsCaption)
{
    QWidget mainWindow;
    mainWindow.setObjectName("frmMainCashier");
    mainWindow.setWindowTitle("Cashier System - SAINT ALDERIC MEDICAL CENTER");
    boxes.answerNext(ui::Answer::No);
    run("mnuListOfPayments", "frmReportDate", answer(""), "List of Payments");
    EXPECT_EQ(boxes.texts(), QStringList{"Do you wish to export the report?"});
    EXPECT_TRUE(QDir(program.filePath("Reports")).entryList({"*.xls*"}).isEmpty());
    EXPECT_EQ(viewers("List of Payments"), 1);
    closeViewers();

    // A folder stands where the file would go.
    const QString file = printing::ExportFileName(program.filePath("Reports/Restricted_IssuedORAll.rpt"),
                                                  printing::ExportFormat::Spreadsheet, QDate::currentDate());
    ASSERT_TRUE(QDir().mkpath(file + "/kept"));
    boxes.answerNext(ui::Answer::Yes);
    run("mnuListOfPayments", "frmReportDate", answer(""), "List of Payments");
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[2].text,
              "Error occured: The file " + QDir::toNativeSeparators(file) + " cannot be written.");
    EXPECT_EQ(boxes.shown()[2].icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.shown()[2].title, "Cashier System - SAINT ALDERIC MEDICAL CENTER");
    EXPECT_EQ(viewers("List of Payments"), 1);
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Every listing file, run from its item over the day: shown in its viewer,
// printed to PDF, exported to PDF and to a spreadsheet.
TEST_F(ListingReportTotals, EveryFileIsViewedPrintedAndExported)
{
    QTemporaryDir out;
    QStringList done;
    std::optional<ViewPrintExport> engine(std::in_place, out, done);
    const std::vector<std::tuple<const char*, const char*, const char*>> items = {
        {"mnuListOfPayments", "frmReportDate", "DEMO"},
        {"mnuListOfPayments", "frmReportDate", "QAVROT"},
        {"mnuChecksReport", "frmReportDateRangeShift", "DEMO"},
        {"mnuCM", "frmReportDateRangeShift", "DEMO"},
        {"mnuRV", "frmReportDateRangeShift", "DEMO"},
        {"mnuPostedTemporaryReceipts", "frmSelectDateRange", "DEMO"},
        {"mnuReportOutstandingTR", "frmSelectDateRange", "DEMO"},
        {"mnuListOfAssessments", "frmSelectDateRangeCollector", "DEMO"},
        {"mnuListOfPaymentsForVAT", "frmSelectDate", "DEMO"},
    };
    for (const auto& [item, dialog, client] : items) {
        SCOPED_TRACE(item);
        session::Working().ClientName = client;
        if (QString(item) == "mnuListOfPayments") boxes.answerNext(ui::Answer::No);
        ModalDriver driver;
        driver.on(dialog, answer("", QDate(2026, 3, 10), QDate(2026, 3, 12)));
        settle();
        reports::RunLaunch(launchOf(item));
        closeViewers();
    }
    engine.reset();
    EXPECT_EQ(done, QStringList({"Restricted_IssuedORAll", "IssuedORAll_QAVROT", "WithChecksReports",
                                 "CreditMemoReport", "RefundVoucherReport", "PostedTR", "OutstandingTR",
                                 "CashAssessmentReport", "ListOfPaymentsForVAT"}));
    for (const QString& name : done)
        for (const char* kind : {".pdf", ".xlsx"}) {
            QFile f(out.filePath(name + kind));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << (name + kind).toStdString();
            EXPECT_EQ(f.read(2), QByteArray(kind == QString(".pdf") ? "%P" : "PK")) << (name + kind).toStdString();
        }
    EXPECT_EQ(QDir(day->pdfs.path()).entryList({"*.pdf"}).filter(QRegularExpression("^(Restricted_IssuedORAll|"
              "IssuedORAll_QAVROT|WithChecksReports|CreditMemoReport|RefundVoucherReport|PostedTR|OutstandingTR|"
              "CashAssessmentReport|ListOfPaymentsForVAT)-")).size(), 9);
}

} // namespace
