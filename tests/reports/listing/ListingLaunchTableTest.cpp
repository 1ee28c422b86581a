// The listing report items as the cashier runs them: each item's dialog
// answered, and what the report engine receives (file, database, values,
// caption, viewer) with the pointer at each call; Cancel runs nothing; the
// list of payments asks to export after its viewer and traps every failure
// under the main window's caption.
#include "../LaunchRecorder.h"

#include "selection/SelectionFixture.h"

#include "platform/report/ReportError.h"

#include <QDateEdit>
#include <QTimeEdit>

using namespace reportstest;

namespace {

// Each test queues a dialog step on the driver, runs a menu item and compares the strings gathered
// in engine.calls. Message boxes are scripted and read back through the inherited boxes.
class ListingLaunchTable : public seltest::SelectionTest
{
protected:
    EngineRecorder engine;
    ModalDriver driver;

    void SetUp() override
    {
        SelectionTest::SetUp();
        open();
        // A reference into the session's shared values, so these writes are what a launch reads.
        // Tests may later change ClientName the same way.
        session::WorkingValues& w = session::Working();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road";
        // Kept distinct from the program folder set below: most expected files lie under Reports,
        // but CashAssessmentReport.rpt and ListOfPaymentsForVAT.rpt are expected directly under
        // /opt/cashier.
        w.ReportPath = "/opt/cashier/Reports";
        w.ClientName = "DEMO";
        w.EditionA = false;
        w.UVAKEdition = true;  // the shift type "I"
        reports::SetProgramFolder("/opt/cashier");
    }
    void TearDown() override
    {
        // The program folder is not held by the fixture, so it would carry over into later tests
        // if it were not reset here.
        reports::SetProgramFolder(QString());
        SelectionTest::TearDown();
    }

    void run(const QString& item) { reports::RunLaunch(launchOf(item)); }
    // The boxes shown from the n-th on.
    std::vector<MessageBoxScript::Shown> shownSince(size_t n) const
    {
        // Returns a copy, so it stays valid while more boxes appear; n must not exceed the number
        // shown. With n = 2 and three boxes shown, it yields just the third.
        return {boxes.shown().begin() + std::ptrdiff_t(n), boxes.shown().end()};
    }
    // Leaves the dialog's fields as they opened, so the dates and collectors expected in the table
    // are the dialogs' own defaults.
    static ModalDriver::Step view() { return [](QWidget& d) { click(d, "cmdView"); }; }
};

// Quoted as the recorder writes a text value, and tied to the HospitalAddress set in SetUp; change
// both together.
const QString Address = "'12 Harbor Road'";
const QString Hospital = "'SAINT ALDERIC MEDICAL CENTER'";

// All rows share one fixture, so the loop clears or marks off what the previous row left before
// each launch.
TEST_F(ListingLaunchTable, EachListingItemHandsTheEngineItsFileValuesAndCaption)
{
    struct Row
    {
        const char* item;
        const char* client;
        const char* dialog;
        // The whole expected sequence, in order: the open with database, file, bracketed values
        // and pointer, then the show with its caption. The pointer is an hourglass at the open and
        // already default at the show.
        QStringList calls;
    };
    // Value order and end dates differ by file and must match exactly: the credit memo and refund
    // lists end at '03/10/2026 23:59:59.99', while the checks list passes the bare date. The two
    // temporary receipt items share one caption, so the file name alone tells them apart.
    const std::vector<Row> rows = {
        {"mnuListOfPayments", "DEMO", "frmReportDate",
         {"open Billing /opt/cashier/Reports/Restricted_IssuedORAll.rpt [" + Address
              + ", '03/14/2026', '1001', 'I'] hourglass",
          "show tree=0 \"List of Payments\" direct=0 modal=0 default"}},
        // QAVROT's dialog shows its end date and time; midnight, as left,
        // means the end of that day.
        {"mnuListOfPayments", "QAVROT", "frmReportDate",
         {"open Billing /opt/cashier/Reports/IssuedORAll_QAVROT.rpt ['03/14/2026', '1001', " + Address
              + ", '03/14/2026 23:59:59.99'] hourglass",
          "show tree=0 \"List of Payments\" direct=0 modal=0 default"}},
        {"mnuChecksReport", "DEMO", "frmReportDateRangeShift",
         {"open Billing /opt/cashier/Reports/WithChecksReports.rpt ['03/10/2026', '03/10/2026', '', " + Hospital
              + ", " + Address + "] hourglass",
          "show tree=0 \"Checks Report\" direct=0 modal=0 default"}},
        {"mnuCM", "DEMO", "frmReportDateRangeShift",
         {"open Billing /opt/cashier/Reports/CreditMemoReport.rpt ['03/10/2026', '03/10/2026 23:59:59.99', "
              + Hospital + ", " + Address + "] hourglass",
          "show tree=0 \"Credit Memo Report\" direct=0 modal=0 default"}},
        {"mnuRV", "DEMO", "frmReportDateRangeShift",
         {"open Billing /opt/cashier/Reports/RefundVoucherReport.rpt ['03/10/2026', '03/10/2026 23:59:59.99', "
              + Hospital + ", " + Address + "] hourglass",
          "show tree=0 \"Refund Voucher Report\" direct=0 modal=0 default"}},
        {"mnuPostedTemporaryReceipts", "DEMO", "frmSelectDateRange",
         {"open Billing /opt/cashier/Reports/PostedTR.rpt ['03/10/2026', '03/10/2026', " + Address + "] hourglass",
          "show tree=0 \"Outstanding TR Request\" direct=0 modal=0 default"}},
        {"mnuReportOutstandingTR", "DEMO", "frmSelectDateRange",
         {"open Billing /opt/cashier/Reports/OutstandingTR.rpt ['03/10/2026', '03/10/2026', " + Address
              + "] hourglass",
          "show tree=0 \"Outstanding TR Request\" direct=0 modal=0 default"}},
        {"mnuListOfAssessments", "DEMO", "frmSelectDateRangeCollector",
         {"open Billing /opt/cashier/CashAssessmentReport.rpt ['03/10/2026', '03/10/2026', '2001', " + Hospital
              + ", " + Address + "] hourglass",
          "show tree=0 \"List of Assessments\" direct=0 modal=0 default"}},
        {"mnuListOfPaymentsForVAT", "DEMO", "frmSelectDate",
         {"open Billing /opt/cashier/ListOfPaymentsForVAT.rpt ['03/14/2026', " + Address + "] hourglass",
          "show tree=0 \"List of Payments for VAT\" direct=0 modal=0 default"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + row.client);
        // Set before the launch because the client decides the file: the same item opens
        // Restricted_IssuedORAll.rpt for DEMO and IssuedORAll_QAVROT.rpt for QAVROT.
        session::Working().ClientName = row.client;
        engine.calls.clear();
        const size_t before = boxes.shown().size();
        const bool exportAsked = QString(row.item) == "mnuListOfPayments";
        // The question comes up during the launch, so its answer has to be queued beforehand.
        if (exportAsked) boxes.answerNext(ui::Answer::No);
        driver.on(row.dialog, view());
        run(row.item);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(engine.calls, row.calls) << engine.calls.join("\n").toStdString();
        EXPECT_EQ(pointer(), "default");
        QStringList asked;
        for (const auto& box : shownSince(before)) asked << box.text;
        // Comparing the full list also fails a row whose item shows a box it should not; items
        // other than the list of payments must show none.
        EXPECT_EQ(asked, exportAsked ? QStringList{"Do you wish to export the report?"} : QStringList());
    }
}

TEST_F(ListingLaunchTable, QavrotsEndTimeJoinsItsEndDateWithOneBlank)
{
    session::Working().ClientName = "QAVROT";
    // Builds a step for one end time. The time is captured by value because the step runs after
    // this lambda has returned.
    const auto at = [](QTime time) {
        return [time](QWidget& d) {
            control<QDateEdit>(d, "dtpReportDate")->setDate(QDate(2026, 12, 1));
            control<QDateEdit>(d, "dtpEndDate")->setDate(QDate(2026, 12, 10));
            control<QTimeEdit>(d, "dtpEndTime")->setTime(time);
            click(d, "cmdView");
        };
    };
    // 14:30 is passed on as chosen, giving "12/10/2026 14:30", while 00:00 becomes "12/10/2026
    // 23:59:59.99"; taken literally, midnight would cut off the whole last day.
    for (const auto& [time, shown] : {std::pair{QTime(14, 30), "12/10/2026 14:30"},
                                      std::pair{QTime(0, 0), "12/10/2026 23:59:59.99"}}) {
        SCOPED_TRACE(shown);
        engine.calls.clear();
        boxes.answerNext(ui::Answer::No);
        driver.on("frmReportDate", at(time));
        run("mnuListOfPayments");
        // Stops here on a wrong count, since the next line indexes the first call.
        ASSERT_EQ(engine.calls.size(), 2);
        EXPECT_EQ(engine.calls[0], "open Billing /opt/cashier/Reports/IssuedORAll_QAVROT.rpt ['12/01/2026', '1001', "
                                       + Address + ", '" + shown + "'] hourglass");
    }
}

TEST_F(ListingLaunchTable, CancelOrTheCloseBoxOpensNothingAndLeavesThePointer)
{
    const std::vector<std::pair<const char*, const char*>> items = {
        {"mnuListOfPayments", "frmReportDate"},
        {"mnuChecksReport", "frmReportDateRangeShift"},
        {"mnuCM", "frmReportDateRangeShift"},
        {"mnuRV", "frmReportDateRangeShift"},
        {"mnuPostedTemporaryReceipts", "frmSelectDateRange"},
        {"mnuReportOutstandingTR", "frmSelectDateRange"},
        {"mnuListOfAssessments", "frmSelectDateRangeCollector"},
        {"mnuListOfPaymentsForVAT", "frmSelectDate"},
    };
    for (const auto& [item, dialog] : items) {
        SCOPED_TRACE(item);
        // The launch is passed as a callable so that the helper controls when it runs.
        ExpectCancelRunsNothing(driver, engine, dialog, [&] { run(item); });
    }
    // Checked once for all items: a cancelled list of payments must not reach its export question
    // either.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

// The list of payments' trap: "Error occured: " and the engine's own
// description, the stop icon, the main window's caption; the pointer back.
TEST_F(ListingLaunchTable, AFailureOfTheListOfPaymentsIsToldUnderTheMainWindowsCaption)
{
    QWidget mainWindow;
    mainWindow.setObjectName("frmMainCashier");
    mainWindow.setWindowTitle("Cashier System - SAINT ALDERIC MEDICAL CENTER");
    struct Case
    {
        const char* name;
        std::function<void()> fail;
        const char* description;
    };
    // The two cases throw different exception types, and both must end in the same box. For the
    // database error just the description is expected, without the number 208 or the provider's
    // name.
    const Case cases[] = {
        {"report engine",
         [] { throw report::ReportError(report::ErrorNumber::FileNotFound, "File not found"); }, "File not found"},
        {"database", [] { throw db::DbException(208, "Microsoft OLE DB Provider", "Invalid object name 'x'."); },
         "Invalid object name 'x'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = boxes.shown().size();
        engine.failOpen = c.fail;
        // No answer is queued for the export question, because a launch that fails at the open
        // must show the error box alone.
        driver.on("frmReportDate", view());
        run("mnuListOfPayments");
        const auto shown = shownSince(before);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString("Error occured: ") + c.description);
        EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
        EXPECT_EQ(shown[0].buttons, ui::Buttons::OKOnly);
        EXPECT_EQ(shown[0].title, "Cashier System - SAINT ALDERIC MEDICAL CENTER");
        // Null means Qt's stack of override cursors is empty, so the hourglass set before the open
        // was taken off despite the exception.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace
