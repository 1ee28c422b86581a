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

class ReportLaunchTable : public seltest::SelectionTest
{
protected:
    EngineRecorder engine;
    ModalDriver driver;

    void SetUp() override
    {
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
        reports::SetProgramFolder(QString());
        SelectionTest::TearDown();
    }

    void run(const QString& item) { reports::RunLaunch(launchOf(item)); }
    static ModalDriver::Step view() { return [](QWidget& d) { click(d, "cmdView"); }; }
    // "Specific Shift" with the list's first shift.
    static ModalDriver::Step specificShiftAndView()
    {
        return [](QWidget& d) {
            click(d, "optShift(1)");
            click(d, "cmdView");
        };
    }
};

struct Row
{
    const char* item;
    const char* dialog;
    bool specificShift;
    QStringList calls;
};

const QString Address = "'12 Harbor Road'";

TEST_F(ReportLaunchTable, EachDailyItemHandsTheEngineItsFileValuesAndCaption)
{
    session::Working().EditionA = false;
    session::Working().UVAKEdition = true;  // the shift type "I"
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
        engine.calls.clear();
        driver.on(row.dialog, row.specificShift ? specificShiftAndView() : view());
        run(row.item);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(engine.calls, row.calls) << engine.calls.join("\n").toStdString();
        EXPECT_EQ(pointer(), "default");
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(ReportLaunchTable, CancelOrTheCloseBoxOpensNothingAndLeavesThePointer)
{
    const std::vector<std::pair<const char*, const char*>> items = {
        {"mnuDailyCollectionAll", "frmReportDateShift"},   {"mnuDetailed", "frmReportDateShift"},
        {"mnuDailyCollectionVat", "frmReportDateShift"},   {"mnuDailyCollectionNonVat", "frmReportDateShift"},
        {"mnuDailyCollectionRangeOR", "frmReportRangeORShift"}, {"mnuDailyCashReport", "frmReportDateShift"},
        {"mnuPerDept", "frmReportDateShift"},              {"mnuReportsDailySummary", "frmSelectDateCollector"},
        {"mnuBreakdown", "frmSelectDateCollector"},        {"mnuCashierDailySummary", "frmSelectDate"},
    };
    for (const auto& [item, dialog] : items) {
        SCOPED_TRACE(item);
        // A report run first, so that the dialog holds results from before.
        driver.on(dialog, view());
        run(item);
        engine.calls.clear();
        driver.on(dialog, [](QWidget& d) { click(d, "cmdCancel"); });
        run(item);
        driver.on(dialog, [](QWidget& d) { d.close(); });
        run(item);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(engine.calls.isEmpty()) << engine.calls.join("\n").toStdString();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ReportLaunchTable, TheORRangeIsProposedFromTheNextNumbersAndRunsOnlyWithEveryBound)
{
    session::Working().ORNumber = 123456;
    session::Working().ORNumberV = 1234;
    session::Working().SuffixV = "IV";
    QStringList proposed;
    driver.on("frmReportRangeORShift", [&proposed](QWidget& d) {
        for (const char* box : {"txtStartORNonVat", "txtEndORNonVat", "txtStartORVat", "txtEndORVat"})
            proposed << boxText(d, box);
        click(d, "cmdView");
    });
    run("mnuDailyCollectionRangeOR");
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
    bool endShown = false, toShown = false, detailShown = true;
    QString detailCaption;
    driver.on("frmReportDateShift", [&](QWidget& d) {
        endShown = control<QWidget>(d, "dtpEndDate")->isVisible();
        toShown = control<QWidget>(d, "Label2")->isVisible();
        detailShown = control<QWidget>(d, "chkDetail")->isVisible();
        detailCaption = control<QCheckBox>(d, "chkDetail")->text();
        control<QDateEdit>(d, "dtpEndDate")->setDate(QDate(2026, 3, 11));
        click(d, "cmdView");
    });
    run("mnuDailyCashReport");
    EXPECT_TRUE(endShown);
    EXPECT_TRUE(toShown);
    EXPECT_FALSE(detailShown);
    EXPECT_EQ(detailCaption, "SUMMARY");
    ASSERT_EQ(engine.calls.size(), 2);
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
            control<QCheckBox>(d, "chkDetail")->setChecked(c.detailed);
            control<QCheckBox>(d, "chkCard")->setChecked(c.card);
            click(d, "cmdView");
        });
        run("mnuPerDept");
        EXPECT_TRUE(bothShown);
        ASSERT_EQ(engine.calls.size(), 5);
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
    for (const Case& c : {Case{true, true, "A"}, Case{false, true, "I"}, Case{false, false, ""}}) {
        SCOPED_TRACE(c.flag);
        session::Working().EditionA = c.editionA;
        session::Working().UVAKEdition = c.uvak;
        engine.calls.clear();
        driver.on("frmReportDateShift", view());
        run("mnuDailyCollectionAll");
        driver.on("frmSelectDate", view());
        run("mnuCashierDailySummary");
        ASSERT_EQ(engine.calls.size(), 4);
        EXPECT_TRUE(engine.calls[0].endsWith(QString(", '%1'] hourglass").arg(c.flag))) << engine.calls[0].toStdString();
        EXPECT_TRUE(engine.calls[2].endsWith(", 'I'] hourglass")) << engine.calls[2].toStdString();
    }
}

TEST_F(ReportLaunchTable, TheDailyCashReportSummaryIsTheSummaryWindowButForZel)
{
    int summaryWindows = 0;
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
    EXPECT_EQ(summaryWindows, 1);
    EXPECT_EQ(engine.calls,
              QStringList({"open Billing /opt/cashier/Reports/Restricted_DailyReportSummary.rpt [0, "
                           "'SAINT ALDERIC MEDICAL CENTER', " + Address + ", '03/14/2026', '03/14/2026', '', 'I'] hourglass",
                           "show tree=0 \"Daily Cash Summary Report\" direct=0 modal=0 default"}));
    reports::RegisterScreens();
}

TEST_F(ReportLaunchTable, AFailingEngineIsToldAndThePointerComesBack)
{
    engine.failOpen = [] { throw report::ReportError(report::ErrorNumber::FileNotFound, "File not found"); };
    driver.on("frmReportDateShift", view());
    run("mnuDailyCollectionAll");
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains("File not found"));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The next run goes through.
    engine.failOpen = {};
    engine.calls.clear();
    driver.on("frmReportDateShift", view());
    run("mnuDailyCollectionAll");
    EXPECT_EQ(engine.calls.size(), 2);
}

} // namespace
