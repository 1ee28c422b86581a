// The report items of the "Daily Reports" menu as the cashier runs them:
// each item's dialog answered, and what the report engine receives (file,
// database, values, subreports, caption, viewer) with the pointer at each
// call; Cancel and the close box run nothing and leave the pointer alone; a
// failing engine is told and the pointer comes back.
#include "LaunchRecorder.h"

#include "selection/SelectionFixture.h"

#include "platform/report/ReportError.h"
#include "session/Screens.h"

#include <QDialog>

using namespace reportstest;

namespace {

// Launches report menu items against a recording engine, so that each run is checked as plain text
// rather than by a rendered report. A test first queues the answer to a dialog with the driver,
// then launches the item, then compares the recorded calls, the pointer and the message boxes. The
// session's working values and the program folder are shared state that the launches read, so
// SetUp fills them before each test and the tests change single values on top. The recorder keeps
// adding to one list, so a test that launches several items clears it between runs.
class ReportLaunchTable : public seltest::SelectionTest
{
protected:
    EngineRecorder engine;
    ModalDriver driver;

    void SetUp() override
    {
        // The base fixture comes first, then the values the expected texts are built on. Both
        // folders matter: Restricted_DailySummary.rpt is expected under /opt/cashier/Reports, but
        // DailyBreakdownReport.rpt directly under /opt/cashier.
        SelectionTest::SetUp();
        open();
        session::WorkingValues& w = session::Working();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road";
        w.ReportPath = "/opt/cashier/Reports";
        w.ClientName = "DEMO";
        reports::SetProgramFolder("/opt/cashier");
    }
    void TearDown() override
    {
        // The program folder is set through a free function and outlives the fixture object, so it
        // is emptied here to keep it from reaching the next test.
        reports::SetProgramFolder(QString());
        SelectionTest::TearDown();
    }

    // The answer to the item's dialog must be queued with driver.on before this call, because the
    // checks that follow read the finished record as soon as it returns.
    void run(const QString& item) { reports::RunLaunch(launchOf(item)); }
    // Accepts the dialog with what it proposes. For frmReportDateShift that gives 03/10/2026 and
    // all shifts, recorded as an empty shift code; for the frmSelectDate dialogs it gives
    // 03/14/2026.
    static ModalDriver::Step view() { return [](QWidget& d) { click(d, "cmdView"); }; }
    // "Specific Shift" with the list's first shift.
    static ModalDriver::Step specificShiftAndView()
    {
        // The shift is chosen before "View", since "View" ends the answer. The record then holds
        // 'MORNING' and '1' where the plain answer gives 'All Shifts' and ''.
        return [](QWidget& d) {
            click(d, "optShift(1)");
            click(d, "cmdView");
        };
    }
};

// One launch and the full record it must leave. The flag picks between the two answers above, so a
// row needs no step of its own.
struct Row
{
    const char* item;
    const char* dialog;
    bool specificShift;
    // In call order: "open" with database, file and values, then a "sub" line per subreport, then
    // "show" with the caption. The last word of a line is the pointer at that call, so a normal
    // daily run reads hourglass until the show, which already has default.
    QStringList calls;
};

// The quotes belong to the expected text, as the recorder puts string values in them. The address
// itself must stay the same as the one given in SetUp.
const QString Address = "'12 Harbor Road'";

TEST_F(ReportLaunchTable, EachDailyItemHandsTheEngineItsFileValuesAndCaption)
{
    // EditionA has to be off here, because it wins over UVAKEdition: with both on, the shift type
    // would be "A" and not "I".
    session::Working().EditionA = false;
    session::Working().UVAKEdition = true;  // the shift type "I"
    // Values are compared by position, and the order differs from file to file: the address comes
    // first for the collection report but fifth for the VAT one. The two VAT items open the same
    // file and differ only in the first value, 'V' or ''. The daily cash report has two dates,
    // which are equal here because the end date is left as proposed.
    const std::vector<Row> rows = {
        {"mnuDailyCollectionAll", "frmReportDateShift", false,
         {"open Billing /opt/cashier/Reports/Restricted_DailyCollectionReport.rpt [" + Address
              + ", 'All Shifts', '03/10/2026', '1001', '', '2001', 'I'] hourglass",
          "show tree=0 \"Daily Collection Report\" direct=0 modal=0 default"}},
        {"mnuDetailed", "frmReportDateShift", true,
         {"open Billing /opt/cashier/Reports/Restricted_DailyCollectionReportDetailed.rpt [" + Address
              + ", 'MORNING', '03/10/2026', '1001', '1', '2001', 'I'] hourglass",
          "show tree=0 \"Daily Collection Report\" direct=0 modal=0 default"}},
        {"mnuDailyCollectionVat", "frmReportDateShift", false,
         {"open Billing /opt/cashier/Reports/DailyCollectionReportVatNonVat.rpt ['V', '03/10/2026', '1001', '', "
              + Address + ", '2001'] hourglass",
          "show tree=0 \"Daily Collection Report - (With VAT)\" direct=0 modal=0 default"}},
        {"mnuDailyCollectionNonVat", "frmReportDateShift", false,
         {"open Billing /opt/cashier/Reports/DailyCollectionReportVatNonVat.rpt ['', '03/10/2026', '1001', '', "
              + Address + ", '2001'] hourglass",
          "show tree=0 \"Daily Collection Report - (With VAT)\" direct=0 modal=0 default"}},
        {"mnuDailyCashReport", "frmReportDateShift", true,
         {"open Billing /opt/cashier/Reports/Restricted_DailySummary.rpt ['SAINT ALDERIC MEDICAL CENTER', " + Address
              + ", 'MORNING', '03/10/2026', '1001', '1', '2001', '03/10/2026', 'I'] hourglass",
          "show tree=0 \"Daily Cash Report\" direct=0 modal=0 default"}},
        {"mnuPerDept", "frmReportDateShift", false,
         {"open Billing /opt/cashier/Reports/CollectionSummaryperDept_New.rpt ['03/10/2026', '1001', '', " + Address
              + ", '2001', 'All Shifts'] hourglass",
          "sub CHECKS ['03/10/2026', '1001', '', '2001'] hourglass",
          "sub CREDIT CARD ['03/10/2026', '1001', '', '2001'] hourglass",
          "sub Summary ['1001', '', '2001', '03/10/2026'] hourglass",
          "show tree=0 \"Daily Collection Report\" direct=0 modal=0 default"}},
        {"mnuReportsDailySummary", "frmSelectDateCollector", false,
         {"open Billing /opt/cashier/Reports/Restrcited_DailySummaryReport.rpt [" + Address
              + ", '03/14/2026', '2001'] hourglass",
          "show tree=0 \"Daily Summary Report\" direct=0 modal=0 default"}},
        {"mnuBreakdown", "frmSelectDateCollector", false,
         {"open Billing /opt/cashier/DailyBreakdownReport.rpt ['03/14/2026', '2001', " + Address + "] hourglass",
          "show tree=0 \"Daily Breakdown Report\" direct=0 modal=0 default"}},
        {"mnuCashierDailySummary", "frmSelectDate", false,
         {"open Billing /opt/cashier/Reports/Restricted_CashiersDailySummaryReport.rpt [" + Address
              + ", 'MARIA SANTOS', '03/14/2026', '03/14/2026', 'I'] hourglass",
          "show tree=0 \"Cashier's Daily Summary Report\" direct=0 modal=0 default"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // Without this the second row would be compared with four lines, its own two and the two
        // of the row before.
        engine.calls.clear();
        driver.on(row.dialog, row.specificShift ? specificShiftAndView() : view());
        run(row.item);
        EXPECT_TRUE(driver.done());
        // Comparing whole lists also catches a missing, extra or misplaced call. The joined text
        // is only there to make a failure readable.
        EXPECT_EQ(engine.calls, row.calls) << engine.calls.join("\n").toStdString();
        EXPECT_EQ(pointer(), "default");
    }
    // Checked once after the loop, so it covers the boxes of all rows together.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

// The monthly collection is listed twice because the client decides its dialog: frmSelectMonth for
// ZEL, frmReportDateShift otherwise.
TEST_F(ReportLaunchTable, CancelOrTheCloseBoxOpensNothingAndLeavesThePointer)
{
    // Item, dialog, client.
    const std::vector<std::tuple<const char*, const char*, const char*>> items = {
        {"mnuDailyCollectionAll", "frmReportDateShift", "DEMO"},
        {"mnuDetailed", "frmReportDateShift", "DEMO"},
        {"mnuDailyCollectionVat", "frmReportDateShift", "DEMO"},
        {"mnuDailyCollectionNonVat", "frmReportDateShift", "DEMO"},
        {"mnuDailyCollectionRangeOR", "frmReportRangeORShift", "DEMO"},
        {"mnuDailyCashReport", "frmReportDateShift", "DEMO"},
        {"mnuPerDept", "frmReportDateShift", "DEMO"},
        {"mnuReportsDailySummary", "frmSelectDateCollector", "DEMO"},
        {"mnuBreakdown", "frmSelectDateCollector", "DEMO"},
        {"mnuCashierDailySummary", "frmSelectDate", "DEMO"},
        {"mnuCashierMonthlySummary", "frmSelectMonth", "DEMO"},
        {"mnuDepartmentalIncomeSummary", "frmSelectDateRange", "DEMO"},
        {"mnuDoctorsIncomeSummary", "frmSelectDateRange", "DEMO"},
        {"mnuDoctorsPerformance", "frmSelectDateRange", "DEMO"},
        {"mnuMonthlyCollection", "frmReportDateShift", "DEMO"},
        {"mnuMonthlyCollection", "frmSelectMonth", "ZEL"},
        {"mnuMonthlyWT", "frmSelectDateRange", "DEMO"},
        {"mnuQuarterlyList", "frmSelectQuarter", "DEMO"},
        {"mnuWithholdingTaxOnProfFee", "frmSelectQuarter", "DEMO"},
        {"mnuYearEndAlphalist", "frmSelectYear", "DEMO"},
        {"mnuYearEndAlphalistQuarterly", "frmSelectYear", "DEMO"},
        {"mnuPerDoctor", "frmSelectDateRangeCollector", "DEMO"},
        {"mnuDoctorsCopy", "frmSelectDateRangeCollector", "DEMO"},
        {"mnuSortedPerOfficialReceipt", "frmSelectDateRangeCollector", "DEMO"},
    };
    for (const auto& [item, dialog, client] : items) {
        SCOPED_TRACE(std::string(item) + " " + client);
        // Set on each pass, so that the ZEL row does not change the client for the rows after it.
        session::Working().ClientName = client;
        // A report run first, so that the dialog holds results from before.
        driver.on(dialog, view());
        run(item);
        // Proves that the item does reach the engine when accepted; otherwise the cancel check
        // below would also pass for an item that never runs anything.
        EXPECT_FALSE(engine.calls.isEmpty());
        // The launch is handed over as a callback, so the helper can start the item itself once
        // its own answer is in place.
        ExpectCancelRunsNothing(driver, engine, dialog, [&] { run(item); });
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(ReportLaunchTable, TheORRangeIsProposedFromTheNextNumbersAndRunsOnlyWithEveryBound)
{
    session::Working().ORNumber = 123456;
    // With the suffix "IV" this becomes OR01234IV: the number gets a leading zero and the suffix
    // goes at the end. The other series has no suffix, so 123456 becomes OR123456.
    session::Working().ORNumberV = 1234;
    session::Working().SuffixV = "IV";
    QStringList proposed;
    // The step runs inside the launch below, so the list it fills by reference is complete when
    // that returns. It reads the boxes before "View", while they still hold the proposal.
    driver.on("frmReportRangeORShift", [&proposed](QWidget& d) {
        for (const char* box : {"txtStartORNonVat", "txtEndORNonVat", "txtStartORVat", "txtEndORVat"})
            proposed << boxText(d, box);
        click(d, "cmdView");
    });
    run("mnuDailyCollectionRangeOR");
    // Start and end are proposed alike, so an untouched dialog covers a single receipt number in
    // each series.
    EXPECT_EQ(proposed, QStringList({"OR123456", "OR123456", "OR01234IV", "OR01234IV"}));
    EXPECT_EQ(engine.calls,
              QStringList({"open Billing /opt/cashier/Reports/DailyCollectionReport_WithRangeOR.rpt ['1001', '', "
                           "'2001', 'OR123456', 'OR123456', 'OR01234IV', 'OR01234IV'] hourglass",
                           "show tree=0 \"Daily Collection Report(With OR Range)\" direct=0 modal=0 default"}));

    // Any one bound cleared: nothing runs, nothing is said.
    for (const char* box : {"txtStartORNonVat", "txtEndORNonVat", "txtStartORVat", "txtEndORVat"}) {
        SCOPED_TRACE(box);
        engine.calls.clear();
        driver.on("frmReportRangeORShift", [box](QWidget& d) {
            // Only this one box is emptied by the step, so each pass shows that its bound alone is
            // enough to stop the run.
            control<QLineEdit>(d, box)->clear();
            click(d, "cmdView");
        });
        run("mnuDailyCollectionRangeOR");
        EXPECT_TRUE(engine.calls.isEmpty());
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(ReportLaunchTable, TheDailyCashReportShowsItsEndDateAndHidesTheDetailBox)
{
    // Each flag starts as the opposite of what is expected, so the test fails if the step never
    // runs.
    bool endShown = false, toShown = false, detailShown = true;
    QString detailCaption;
    driver.on("frmReportDateShift", [&](QWidget& d) {
        endShown = control<QWidget>(d, "dtpEndDate")->isVisible();
        toShown = control<QWidget>(d, "Label2")->isVisible();
        detailShown = control<QWidget>(d, "chkDetail")->isVisible();
        detailCaption = control<QCheckBox>(d, "chkDetail")->text();
        // Moved one day past the start, because with equal dates a report given the start date
        // twice would still pass.
        control<QDateEdit>(d, "dtpEndDate")->setDate(QDate(2026, 3, 11));
        click(d, "cmdView");
    });
    run("mnuDailyCashReport");
    EXPECT_TRUE(endShown);
    EXPECT_TRUE(toShown);
    EXPECT_FALSE(detailShown);
    // The caption is checked although the box is hidden: the monthly collection uses the same
    // dialog and has to show "Detailed" there again.
    EXPECT_EQ(detailCaption, "SUMMARY");
    // An ASSERT, because the next line indexes the list and must not be reached when it is empty.
    ASSERT_EQ(engine.calls.size(), 2);
    // Only the tail is compared: the start date 03/10 and, after the codes, the end date 03/11. No
    // edition flag is set in this test, so the 'I' rests on the values the fixture starts with.
    EXPECT_TRUE(engine.calls[0].endsWith("'03/10/2026', '1001', '', '2001', '03/11/2026', 'I'] hourglass")) << engine.calls[0].toStdString();
}

TEST_F(ReportLaunchTable, PerDepartmentFileFollowsTheDetailAndCardBoxes)
{
    session::Working().ClientName = "KRA";  // the card box starts checked for this client
    struct Case
    {
        bool detailed, card;
        const char* file;
    };
    // The detail box decides first: when it is ticked, the card box makes no difference and both
    // cases open the same file. Only the summary has two files, _Card when the card box is ticked
    // and _New when it is not.
    const Case cases[] = {{true, true, "CollectionDetailedperDept_Card.rpt"},
                          {true, false, "CollectionDetailedperDept_Card.rpt"},
                          {false, true, "CollectionSummaryperDept_Card.rpt"},
                          {false, false, "CollectionSummaryperDept_New.rpt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine.calls.clear();
        bool bothShown = false;
        driver.on("frmReportDateShift", [&](QWidget& d) {
            bothShown = control<QWidget>(d, "chkDetail")->isVisible() && control<QWidget>(d, "chkCard")->isVisible();
            // Both boxes are set in every case, ticked or not, so that neither the client's
            // starting state nor the previous case decides the file.
            control<QCheckBox>(d, "chkDetail")->setChecked(c.detailed);
            control<QCheckBox>(d, "chkCard")->setChecked(c.card);
            click(d, "cmdView");
        });
        run("mnuPerDept");
        EXPECT_TRUE(bothShown);
        // One open, the three subreports CHECKS, CREDIT CARD and Summary, and one show.
        ASSERT_EQ(engine.calls.size(), 5);
        // The space after the name makes the match cover the whole file name, not just its
        // beginning.
        EXPECT_TRUE(engine.calls[0].startsWith(QString("open Billing /opt/cashier/Reports/") + c.file + " "));
    }
}

TEST_F(ReportLaunchTable, TheShiftTypeFollowsTheEditionFlagsButNotTheCashiersSummary)
{
    struct Case
    {
        bool editionA, uvak;
        const char* flag;
    };
    // The first case has both flags on to show that EditionA takes precedence. UVAKEdition counts
    // only when EditionA is off, and with neither on the type is empty.
    for (const Case& c : {Case{true, true, "A"}, Case{false, true, "I"}, Case{false, false, ""}}) {
        SCOPED_TRACE(c.flag);
        session::Working().EditionA = c.editionA;
        session::Working().UVAKEdition = c.uvak;
        engine.calls.clear();
        driver.on("frmReportDateShift", view());
        run("mnuDailyCollectionAll");
        driver.on("frmSelectDate", view());
        run("mnuCashierDailySummary");
        // Two launches of two calls each: index 0 is the open of the collection report, index 2
        // that of the cashier's summary.
        ASSERT_EQ(engine.calls.size(), 4);
        EXPECT_TRUE(engine.calls[0].endsWith(QString(", '%1'] hourglass").arg(c.flag))) << engine.calls[0].toStdString();
        // Expected to be 'I' in all three cases, even where the collection report above gets 'A'
        // or ''.
        EXPECT_TRUE(engine.calls[2].endsWith(", 'I'] hourglass")) << engine.calls[2].toStdString();
    }
}

TEST_F(ReportLaunchTable, TheDailyCashReportSummaryIsTheSummaryWindowButForZel)
{
    int summaryWindows = 0;
    // A plain dialog stands in for the summary window and counts how often it is made. It needs
    // the object name because the driver is told to answer a window of that name.
    session::Screens::registerFactory("frmDailySummary", [&summaryWindows] {
        ++summaryWindows;
        auto* d = new QDialog;
        d->setObjectName("frmDailySummary");
        return d;
    });
    driver.on("frmDailySummary", [](QWidget& d) { d.close(); });
    run("mnuDailyCashReportSummary");
    EXPECT_EQ(summaryWindows, 1);
    EXPECT_TRUE(engine.calls.isEmpty());

    session::Working().ClientName = "ZEL";
    session::Working().UVAKEdition = true;
    driver.on("frmSelectDateCollector", view());
    run("mnuDailyCashReportSummary");
    // Still one: for ZEL the item asks for a date and collector and goes to the engine, without
    // making another summary window.
    EXPECT_EQ(summaryWindows, 1);
    // The leading 0 is a number and so has no quotes in the record, unlike the text values. The
    // one chosen date is passed twice, as start and end.
    EXPECT_EQ(engine.calls,
              QStringList({"open Billing /opt/cashier/Reports/Restricted_DailyReportSummary.rpt [0, "
                           "'SAINT ALDERIC MEDICAL CENTER', " + Address + ", '03/14/2026', '03/14/2026', '', 'I'] hourglass",
                           "show tree=0 \"Daily Cash Summary Report\" direct=0 modal=0 default"}));
    // The factory above refers to the local counter, so it must not stay registered once the test
    // ends. The checks before this line are EXPECTs, which let the test go on to here even when
    // one fails.
    reports::RegisterScreens();
}

TEST_F(ReportLaunchTable, AFailingEngineIsToldAndThePointerComesBack)
{
    // Throws at the open, while the hourglass is on, which is the moment when a pointer could be
    // left behind.
    engine.failOpen = [] { throw report::ReportError(report::ErrorNumber::FileNotFound, "File not found"); };
    driver.on("frmReportDateShift", view());
    run("mnuDailyCollectionAll");
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains("File not found"));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    // Qt returns null only when no override cursor is left on its stack, so this also catches an
    // hourglass that was set twice and restored once.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The next run goes through.
    engine.failOpen = {};
    // Drops whatever the failed run recorded, so that the count of two below is the open and the
    // show of the new run alone.
    engine.calls.clear();
    driver.on("frmReportDateShift", view());
    run("mnuDailyCollectionAll");
    EXPECT_EQ(engine.calls.size(), 2);
}

} // namespace

namespace {

// The period dialogs answered: every date picker shown set to its day (by
// object name), the quarter list to its item, a box ticked, then "View".
ModalDriver::Step periodAnswer(std::vector<std::pair<const char*, QDate>> days, int quarter = -1,
                               const char* tick = nullptr, bool specificShift = false)
{
    // Everything is captured by value because the step runs long after this function has returned.
    // The names are kept as plain pointers, so they must be string literals or otherwise outlive
    // the step.
    return [days, quarter, tick, specificShift](QWidget& d) {
        // Each name must be that of a date picker in the dialog being answered, as findChild gives
        // null for a name it does not find.
        for (const auto& [picker, day] : days) d.findChild<QDateEdit*>(picker)->setDate(day);
        // The index counts from zero, so 1 is the second quarter; -1 leaves the list as it is.
        if (quarter >= 0) d.findChild<QComboBox*>("cboQuarter")->setCurrentIndex(quarter);
        if (tick) d.findChild<QCheckBox*>(tick)->setChecked(true);
        if (specificShift) d.findChild<QRadioButton*>("optShift(1)")->click();
        // Comes last, since it accepts the dialog with the values set above.
        QTest::mouseClick(d.findChild<QPushButton*>("cmdView"), Qt::LeftButton);
    };
}

// The finance officer as the recorder quotes it; the test below puts the same name into the
// working values.
const QString Officer = "'JUANA P. DELA CRUZ'";
const QString Hospital = "'SAINT ALDERIC MEDICAL CENTER'";

// Unlike Row it carries its own answer, because these dialogs need particular dates, quarters and
// boxes.
struct PeriodRow
{
    const char* item;
    const char* dialog;
    ModalDriver::Step step;
    QStringList calls;
};

} // namespace

TEST_F(ReportLaunchTable, EachMonthlyDoctorsAndTaxItemHandsTheEngineItsFileValuesAndCaption)
{
    session::Working().FinanceOfficer = "JUANA P. DELA CRUZ";
    const auto march = periodAnswer({{"dtpStartDate", QDate(2026, 3, 1)}, {"dtpEndDate", QDate(2026, 3, 31)}});
    // A day in the middle of a leap year's February: the month report must widen it to 02/01/2024
    // through 02/29/2024.
    const auto february2024 = periodAnswer({{"dtpReportDate", QDate(2024, 2, 17)}});
    // The picked day lies in August, but the quarter chosen is the second, so 04/01/2024 to
    // 06/30/2024 shows that only the year is taken from the date.
    const auto secondQuarter2024 = periodAnswer({{"dtpReportDate", QDate(2024, 8, 5)}}, 1);
    // Any day of the year will do: 06/30/2025 has to become 01/01/2025 through 12/31/2025.
    const auto year2025 = periodAnswer({{"dtpReportDate", QDate(2025, 6, 30)}});
    // This dialog takes both ends of the period itself, the start in dtpReportDate and the end in
    // dtpEndDate, so both are set instead of one day being widened to its month.
    const auto collectionMonth = [](const char* tick, bool specificShift) {
        return periodAnswer({{"dtpReportDate", QDate(2026, 3, 1)}, {"dtpEndDate", QDate(2026, 3, 31)}}, -1, tick,
                            specificShift);
    };
    const QString march1 = "'03/01/2026', '03/31/2026'";
    // The %1 is filled with the caption by arg in each row; the rest of the show line is the same
    // for all of them.
    const QString show = "show tree=0 \"%1\" direct=0 modal=0 default";
    // Shared by the main report and its two subreports, which take the same values followed by two
    // empty ones.
    const QString perDoctor = march1 + ", '2001', " + Hospital + ", " + Address + ", 'MARIA SANTOS'";
    // The monthly collection comes twice, to cover both the summary file with all shifts and the
    // detailed file with one shift. The detailed row expects the shift code '1' in the subreports
    // as well as in the main report.
    const std::vector<PeriodRow> rows = {
        {"mnuCashierMonthlySummary", "frmSelectMonth", february2024,
         {"open Billing /opt/cashier/CashiersMonthlySummaryReport.rpt ['02/01/2024', '02/29/2024', " + Address
              + ", 'MARIA SANTOS'] hourglass",
          show.arg("Cashier's Monthly Summary Report")}},
        {"mnuDepartmentalIncomeSummary", "frmSelectDateRange", march,
         {"open Billing /opt/cashier/MonthlyIncomeSummary.rpt [" + march1 + ", 'C', " + Address + "] hourglass",
          show.arg("Monthly Departmental Income Report")}},
        {"mnuDoctorsIncomeSummary", "frmSelectDateRange", march,
         {"open Billing /opt/cashier/MonthlyDoctorSummary.rpt [" + march1 + ", 'C', " + Address + "] hourglass",
          show.arg("Monthly Doctor's Income Report")}},
        {"mnuDoctorsPerformance", "frmSelectDateRange", march,
         {"open Billing /opt/cashier/DoctorsPerformanceReport.rpt [" + march1 + ", 'O', " + Hospital + "] hourglass",
          show.arg("Monthly Doctor's Income Report")}},
        // All shifts: no shift code, "All Shifts" named; the collector chosen
        // and the terminal's collector both passed.
        {"mnuMonthlyCollection", "frmReportDateShift", collectionMonth(nullptr, false),
         {"open Billing /opt/cashier/Reports/CollectionSummaryperDept_New_WithRange.rpt ['03/01/2026', '1001', '', "
              + Address + ", '2001', 'All Shifts', '03/31/2026'] hourglass",
          "sub CHECKS ['03/01/2026', '1001', '', '2001', '03/31/2026'] hourglass",
          "sub CREDIT CARD ['03/01/2026', '1001', '', '2001', '03/31/2026'] hourglass",
          "sub Summary ['1001', '', '2001', '03/01/2026', '03/31/2026'] hourglass",
          show.arg("Monthly Collection Report")}},
        {"mnuMonthlyCollection", "frmReportDateShift", collectionMonth("chkDetail", true),
         {"open Billing /opt/cashier/Reports/CollectionDetailedperDept_Card_WithRange.rpt ['03/01/2026', '1001', '1', "
              + Address + ", '2001', 'MORNING', '03/31/2026'] hourglass",
          "sub CHECKS ['03/01/2026', '1001', '1', '2001', '03/31/2026'] hourglass",
          "sub CREDIT CARD ['03/01/2026', '1001', '1', '2001', '03/31/2026'] hourglass",
          "sub Summary ['1001', '1', '2001', '03/01/2026', '03/31/2026'] hourglass",
          show.arg("Monthly Collection Report")}},
        // The tax reports leave the pointer alone.
        {"mnuMonthlyWT", "frmSelectDateRange", march,
         {"open Billing /opt/cashier/Reports/MonthWithholdingTaxSummary.rpt [" + march1 + ", " + Address + ", "
              + Officer + "] default",
          show.arg("Withholding Tax on Professional Fees")}},
        {"mnuQuarterlyList", "frmSelectQuarter", secondQuarter2024,
         {"open Billing /opt/cashier/Reports/ListOfMedicalPractitioner.rpt ['04/01/2024', '06/30/2024', " + Address
              + ", '2', " + Officer + "] default",
          show.arg("List of Medical Practitioner")}},
        {"mnuWithholdingTaxOnProfFee", "frmSelectQuarter", secondQuarter2024,
         {"open Billing /opt/cashier/Reports/WithholdingTaxPerQuarter.rpt ['04/01/2024', '06/30/2024', " + Address
              + ", '2'] default",
          show.arg("Withholding Tax on Professional Fees")}},
        {"mnuYearEndAlphalist", "frmSelectYear", year2025,
         {"open Billing /opt/cashier/Reports/YearEndAlphalist.rpt ['01/01/2025', '12/31/2025', " + Address
              + "] default",
          show.arg("Alphalist of Physician on Professional Fees")}},
        {"mnuYearEndAlphalistQuarterly", "frmSelectYear", year2025,
         {"open Billing /opt/cashier/Reports/YearEndQuarterlyAlphalist.rpt ['01/01/2025', '12/31/2025', " + Address
              + "] default",
          show.arg("Alphalist of Physician on Professional Fees")}},
        {"mnuPerDoctor", "frmSelectDateRangeCollector", march,
         {"open Billing /opt/cashier/PerDoctorsReport.rpt [" + perDoctor + "] hourglass",
          "sub WithoutBankAccount [" + perDoctor + ", '', ''] hourglass",
          "sub WithBankAccount [" + perDoctor + ", '', ''] hourglass", show.arg("List of Payments - Per Doctor")}},
        {"mnuDoctorsCopy", "frmSelectDateRangeCollector", march,
         {"open Billing /opt/cashier/DoctorsCopyReport.rpt [" + march1 + ", '2001', " + Hospital + ", " + Address
              + "] hourglass",
          show.arg("Doctor's Copy Report")}},
        {"mnuSortedPerOfficialReceipt", "frmSelectDateRangeCollector", march,
         {"open Billing /opt/cashier/PerORDoctorsReport.rpt [" + march1 + ", '2001', " + Hospital + ", " + Address
              + "] hourglass",
          show.arg("Doctors Report Per OR")}},
    };
    for (const PeriodRow& row : rows) {
        SCOPED_TRACE(row.item);
        engine.calls.clear();
        driver.on(row.dialog, row.step);
        run(row.item);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(engine.calls, row.calls) << engine.calls.join("\n").toStdString();
        EXPECT_EQ(pointer(), "default");
    }

    // For ZEL the monthly collection is the month's report: its first day.
    session::Working().ClientName = "ZEL";
    engine.calls.clear();
    // The same answer as for the cashier's monthly summary, 17 February 2024, but here only the
    // first day is passed on and no last day.
    driver.on("frmSelectMonth", february2024);
    run("mnuMonthlyCollection");
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(engine.calls,
              QStringList({"open Billing /opt/cashier/ReportMonthlyCollection.rpt ['02/01/2024', " + Address
                               + "] hourglass",
                           show.arg("Report of Collection")}));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(ReportLaunchTable, TheMonthlyCollectionShowsItsEndDateAndDetailBoxButOnlyExactlyZelHasTheMonth)
{
    // The daily cash report hid the box and renamed it before.
    driver.on("frmReportDateShift", view());
    // Leaves the dialog as the cash report changed it, so the checks below show that the monthly
    // collection sets it up again and does not just find it in its first state.
    run("mnuDailyCashReport");
    bool endShown = false, toShown = false, detailShown = false;
    QString detailCaption;
    driver.on("frmReportDateShift", [&](QWidget& d) {
        endShown = control<QWidget>(d, "dtpEndDate")->isVisible();
        toShown = control<QWidget>(d, "Label2")->isVisible();
        detailShown = control<QWidget>(d, "chkDetail")->isVisible();
        detailCaption = control<QCheckBox>(d, "chkDetail")->text();
        click(d, "cmdView");
    });
    session::Working().ClientName = "zel";  // not ZEL: compared case by case
    run("mnuMonthlyCollection");
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(endShown);
    EXPECT_TRUE(toShown);
    EXPECT_TRUE(detailShown);
    // Must be back from the "SUMMARY" that the cash report run put there.
    EXPECT_EQ(detailCaption, "Detailed");
    ASSERT_FALSE(engine.calls.isEmpty());
    // The caption tells the two reports apart: the one for ZEL is shown as "Report of Collection".
    EXPECT_TRUE(engine.calls.last().contains("\"Monthly Collection Report\""));
}
