// The clearance slip of one in-patient chosen from the patient look-up's
// listing: the five values, the database "BILLING", no hourglass, the modal
// viewer; no in-patient chosen is told and shows nothing.
#include "LaunchRecorder.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/PrintingTestSupport.h"
#include "services/CurrentUserFixture.h"
#include "session/WorkingValues.h"
#include "suite/ModalDriver.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

using namespace reportstest;

namespace {

// These tests launch the clearance slip from its menu item and answer the dialogs it opens through
// a scripted ModalDriver. Two of them put an EngineRecorder in place and compare the calls it
// logged as text; the last has none and reads the report rendered in the real viewer. All three
// depend on the global working values, which SetUp fills and TearDown resets so that nothing
// carries over to another test.
class ClearanceSlip : public ::testing::Test
{
protected:
    testsupport::TestServer server{{}, true};
    // Built from `server`, so it has to stay declared after it.
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = server.connect();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
        w.ReportPath = printingtest::shippedReports();
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        // Takes the connection stored above, so DBConnection must be assigned first.
        w.PatientLookup->InitConnection = w.DBConnection;
    }
    void TearDown() override { session::ResetWorkingValues(); }

    // The listing answered with the in-patient of that ID number.
    static ModalDriver::Step choose(const QString& id)
    {
        // The id is captured by value because the step runs later, when the dialog opens. If no
        // row's first column matches, the selection is left as it was and OK is still pressed.
        return [id](QWidget& d) {
            auto* list = d.findChild<QTableWidget*>("lvwList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == id) list->selectRow(r);
            ModalDriver::click(d, "cmdOK");
        };
    }
};

TEST_F(ClearanceSlip, TheChosenInpatientsSlipGoesToTheEngineWithoutHourglassIntoAModalViewer)
{
    EngineRecorder engine;
    ModalDriver driver;
    // Queued before the launch, since the modal dialog holds RunLaunch until something answers it.
    driver.on("frmPickList", choose("260001"));
    reports::RunLaunch(launchOf("mnuClearanceSlip"));
    EXPECT_TRUE(driver.done());
    // The fifth value, the address, comes from the working values set in SetUp; the other four
    // belong to the in-patient 260001.
    EXPECT_EQ(engine.calls,
              QStringList({"open BILLING " + printingtest::shippedReports()
                               + "/CashierClearanceSlip.rpt ['260001', 'DELA CRUZ, JUAN', '201-A', 'MARIA SANTOS', "
                                 "'12 Harbor Road, Port Elling'] default",
                           "show tree=0 \"Cashier's Clearance Slip\" direct=0 modal=1 default"}));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(ClearanceSlip, NoInpatientChosenIsToldAndNothingOpens)
{
    EngineRecorder engine;
    ModalDriver driver;
    driver.pick(-1);
    reports::RunLaunch(launchOf("mnuClearanceSlip"));
    EXPECT_TRUE(engine.calls.isEmpty());
    // Stops the test here if no box was shown, before last() is read.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "There are no in-patients found.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().title, "Information");
}

TEST_F(ClearanceSlip, TheSlipIsShownModallyAndTheNextOneCanFollowAtOnce)
{
    QStringList slips;
    ModalDriver driver;
    const auto read = [&slips](QWidget& viewer) {
        auto* shown = viewer.findChild<report::ReportViewer*>();
        // A viewer with nothing rendered yields the title and an empty text, so the checks on the
        // names below fail instead of a null pointer being followed.
        slips << viewer.windowTitle() + "|" + (shown && shown->Rendered() ? shown->Rendered()->Text() : QString());
        // The viewer is modal, so the launch cannot return until it is closed.
        viewer.close();
    };
    // Steps are queued in the order the windows open: list, viewer, list, viewer.
    driver.on("frmPickList", choose("260001")).on("frmReportViewervbModal", read);
    driver.on("frmPickList", choose("260002")).on("frmReportViewervbModal", read);
    reports::RunLaunch(launchOf("mnuClearanceSlip"));
    reports::RunLaunch(launchOf("mnuClearanceSlip"));
    EXPECT_TRUE(driver.done());
    // Guards the indexing of slips[0] and slips[1].
    ASSERT_EQ(slips.size(), 2);
    EXPECT_TRUE(slips[0].startsWith("Cashier's Clearance Slip|"));
    EXPECT_TRUE(slips[0].contains("DELA CRUZ, JUAN")) << slips[0].toStdString();
    EXPECT_TRUE(slips[0].contains("201-A"));
    EXPECT_TRUE(slips[0].contains("MARIA SANTOS"));
    EXPECT_TRUE(slips[1].contains("GARCIA, ELENA")) << slips[1].toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

} // namespace
