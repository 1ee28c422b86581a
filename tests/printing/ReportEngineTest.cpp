// The report engine: values by position, dates, subreports, re-pointing and
// log-on, printing, copies and the viewer windows.
#include "PrintingTestSupport.h"

#include "printing/frmReportViewer.h"
#include "printing/modReports.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportError.h"
#include "suite/clsCurrentUser.h"
#include "support/MessageBoxScript.h"

#include "platform/report/ReportPrinter.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QPrinterInfo>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Returns the number of the ReportError the action throws, or 0 when it throws nothing. Another
// kind of exception passes through and fails the test.
long errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const report::ReportError& e) {
        return e.Number();
    }
    return 0;
}

class ReportEngine : public ::testing::Test {
protected:
    // The current report is shared by the printing functions and outlives a test body, so it is
    // released here, while the world is still there. Otherwise a report left open by one test
    // would be current in the next.
    void TearDown() override { printing::ReleaseCurrentReport(); }
    PrintingWorld world;
};

TEST_F(ReportEngine, ValuesGoToTheFieldsByPosition)
{
    // Three values for five fields: the last two fields get none.
    printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01", "03/01/2024", 2});
    auto& fields = printing::CurrentReport()->ParameterFields();
    EXPECT_EQ(fields[0].CurrentValues(), QVariantList({"C01"}));
    // The second field is a date field, so the text is read month first and stored as 1 March 2024
    // at midnight. The number after it stays a number.
    EXPECT_EQ(fields[1].CurrentValue(), QVariant(QDateTime(QDate(2024, 3, 1), QTime(0, 0))));
    EXPECT_EQ(fields[2].CurrentValue(), QVariant(2));
    EXPECT_FALSE(fields[3].HasCurrentValue());
    EXPECT_FALSE(fields[4].HasCurrentValue());

    // Five values for three fields: the last two are ignored.
    printing::OpenReport("Billing", fixture("three_fields.rpt"), {"a", "b", "c", "d", "e"});
    // The rendered text shows that a, b and c reached their fields in order and that d and e had
    // no effect.
    EXPECT_EQ(printing::CurrentReport()->Render()->Text(), "a b c");

    // No values at all.
    printing::OpenReport("Billing", fixture("three_fields.rpt"), {});
    // Opening the same file again starts with empty fields; the values given the time before do
    // not come along.
    for (const auto& f : printing::CurrentReport()->ParameterFields()) EXPECT_FALSE(f.HasCurrentValue());
}

TEST_F(ReportEngine, MainReportDateFieldsGetDatesAndSubreportFieldsTheValueAsGiven)
{
    printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01", "03/01/2024", 1, "03/31/2024 5:30 PM"});
    auto& fields = printing::CurrentReport()->ParameterFields();
    // A time in the text is kept: 5:30 PM becomes 17:30 on the same day.
    EXPECT_EQ(fields[3].CurrentValue(), QVariant(QDateTime(QDate(2024, 3, 31), QTime(17, 30))));

    printing::SetSubreportParameters("Totals", {"03/01/2024", "note", "ignored"});
    // The subreport is opened again by name, and the values set just before must be found in it.
    auto sub = printing::CurrentReport()->OpenSubreport("Totals");
    // The type is checked as well as the value, because the main report would have turned the same
    // text into a date and the subreport must not.
    EXPECT_EQ(sub->ParameterFields()[0].CurrentValue().typeId(), QMetaType::QString);
    EXPECT_EQ(sub->ParameterFields()[0].CurrentValue(), QVariant("03/01/2024"));
    EXPECT_EQ(sub->ParameterFields()[1].CurrentValue(), QVariant("note"));

    const QString text = printing::CurrentReport()->Render()->Text();
    // Rendering needs both steps above, the main report's values and the subreport's, since each
    // prints its own date.
    EXPECT_TRUE(text.contains("Cashier C01 from 03/01/2024 shift 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("Lines in all: 3 since 03/01/2024")) << text.toStdString();
}

TEST_F(ReportEngine, AValueThatIsNoDateStopsAtItsField)
{
    EXPECT_EQ(errorOf([] { printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01", "not a date", 1}); }),
              report::ErrorNumber::TypeMismatch);
    // Fields are filled from left to right and the error stops the filling. C01 is already set,
    // the date field is empty, and the valid 1 after it is never reached. The new report is
    // already the current one by then, unlike with a missing file.
    auto& fields = printing::CurrentReport()->ParameterFields();
    EXPECT_EQ(fields[0].CurrentValue(), QVariant("C01"));
    EXPECT_FALSE(fields[1].HasCurrentValue());
    EXPECT_FALSE(fields[2].HasCurrentValue());
}

TEST_F(ReportEngine, TablesArePointedAtTheLaunchersDatabaseAndLoggedOn)
{
    const auto& user = *session::Working().CurrentUser;
    printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01"});
    const auto& table = printing::CurrentReport()->Tables()[0];
    EXPECT_EQ(table.Location(), "Billing.dbo.tbEngineLines");  // was OTHERDB.dbo.tbEngineLines
    // The log-on details come from the session's current user, while the database is the name
    // passed to OpenReport.
    EXPECT_EQ(table.LogOn().server, user.ServerName());
    EXPECT_EQ(table.LogOn().database, "Billing");
    EXPECT_EQ(table.LogOn().user, user.UserID());
    EXPECT_EQ(table.LogOn().password, user.ServerPassword());
    EXPECT_EQ(printing::CurrentReport()->ReportTitle(), "SAINT ALDERIC MEDICAL CENTER");
    EXPECT_EQ(printing::CurrentReport()->ReportComments(), "12 Harbor Road, Port Elling");

    printing::SetSubreportParameters("Totals", {});
    // A subreport has tables of its own. They are pointed at the database by
    // SetSubreportParameters, so the call matters even with an empty value list.
    EXPECT_EQ(printing::CurrentReport()->OpenSubreport("Totals")->Tables()[0].Location(), "Billing.dbo.tbEngineLines");

    // A table outside a report, to show the rewriting alone: only the part before the first dot
    // changes, from archive.dbo.tbOld to BILLING.dbo.tbOld. Here the database name is in capitals,
    // as no name is passed in.
    report::DatabaseTable other(report::TableDef{"X", "archive.dbo.tbOld", false});
    printing::SetTableLogOn(other);
    EXPECT_EQ(other.Location(), "BILLING.dbo.tbOld");
    EXPECT_EQ(other.LogOn().database, "BILLING");

    // And the data is read from there.
    EXPECT_TRUE(printing::CurrentReport()->Render()->Text().contains("OR000002\t50.50"));
}

TEST_F(ReportEngine, FailuresCarryTheRuntimesNumber)
{
    printing::OpenReport("Billing", fixture("three_fields.rpt"), {"kept"});
    // Kept to compare the report itself, not just its contents, after the failed opening.
    const auto before = printing::CurrentReport();
    EXPECT_EQ(errorOf([] { printing::OpenReport("Billing", fixture("missing.rpt"), {}); }), report::ErrorNumber::FileNotFound);
    EXPECT_EQ(printing::CurrentReport(), before);  // the report held before stays

    EXPECT_EQ(errorOf([] { printing::SetSubreportParameters("NoSuchPart", {"x"}); }), report::ErrorNumber::SubreportNotFound);
    EXPECT_EQ(errorOf([] { printing::OpenReport("Billing", fixture("no_dot.rpt"), {}); }), report::ErrorNumber::InvalidArgument);

    // A launcher's error is shown and the program goes on.
    MessageBoxScript boxes;
    // The launcher wrapper catches the error, shows it in one box and returns false, so callers
    // learn of the failure without an exception.
    EXPECT_FALSE(printing::RunReportLauncher([] { printing::OpenReport("Billing", fixture("missing.rpt"), {}); }));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The cashier reads what failed, not the runtime's number.
    EXPECT_TRUE(boxes.last().text.startsWith("Invalid file name: ")) << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains("20507"));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
}

TEST_F(ReportEngine, DirectPrintPrintsOnceWithoutAWindowEvenWhenModal)
{
    // No viewer is expected. The closer is there so that one opened by mistake would be closed and
    // counted in place of blocking the test.
    ModalCloser closer;
    printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01", "03/01/2024", 1});
    printing::SetSubreportParameters("Totals", {"03/01/2024"});
    // The arguments are group tree, window title, direct print and modal. Direct print wins over
    // modal: one job without a printer prompt and no window, and the report is released
    // afterwards.
    printing::ShowReport(true, "Direct", true, true);
    ASSERT_EQ(world.jobs.size(), 1u);
    EXPECT_FALSE(world.jobs[0].prompted);
    EXPECT_TRUE(world.jobs[0].text.contains("OR000001\t100.00"));
    EXPECT_TRUE(QFileInfo(world.jobs[0].destination).isFile());
    EXPECT_EQ(closer.closed, 0);
    EXPECT_FALSE(printing::HasCurrentReport());
}

// With no printer the cashier reads that, from the viewer's Print and from a
// report printed directly, and not the runtime's error number.
TEST_F(ReportEngine, PrintingWithoutAPrinterSaysSo)
{
    // The message depends on the machine having no default printer, so the test can only run where
    // there is none.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    // Written before either route runs, so that a printer chosen in an earlier run cannot decide
    // the outcome.
    report::SaveReportPrinterSetting("");
    MessageBoxScript boxes;
    {
        // Print is triggered while the modal viewer is open, and the viewer is then closed. The
        // error must be dealt with inside the viewer, as no launcher wrapper surrounds this
        // ShowReport.
        ModalCloser closer([](QWidget& w) { w.findChild<QAction*>("actPrint")->trigger(); });
        printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01"});
        printing::SetSubreportParameters("Totals", {});
        printing::ShowReport(false, "Collections", false, true);
        EXPECT_EQ(closer.closed, 1);
    }
    ASSERT_EQ(boxes.texts(), QStringList({"No printer is installed."}));
    EXPECT_EQ(boxes.last().title, "Print");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);

    printing::OpenReport("Billing", fixture("three_fields.rpt"), {"x"});
    // Here the error leaves PrintReportCopies and the wrapper shows it, with the same words as the
    // viewer's own box.
    EXPECT_FALSE(printing::RunReportLauncher([] { printing::PrintReportCopies(true, 1); }));
    EXPECT_EQ(boxes.texts().last(), "No printer is installed.");
    EXPECT_TRUE(world.jobs.empty());
}

TEST_F(ReportEngine, CopiesArePrintedOneByOneAndTheReportIsReleased)
{
    struct Case { short copies; size_t printed; };
    // Zero and negative counts print nothing and raise no error, but they still release the
    // report, just as three copies do.
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-1, 0}}) {
        // The jobs are collected in the fixture's world, which all the cases share, so the list is
        // emptied before each count.
        world.jobs.clear();
        printing::OpenReport("Billing", fixture("three_fields.rpt"), {"x"});
        printing::PrintReportCopies(true, c.copies);
        EXPECT_EQ(world.jobs.size(), c.printed) << c.copies;
        for (const auto& job : world.jobs) EXPECT_FALSE(job.prompted);
        EXPECT_FALSE(printing::HasCurrentReport()) << c.copies;
    }
}

TEST_F(ReportEngine, ModalViewerShowsTheReportAndReleasesItWhenClosed)
{
    QString title;
    int pages = 0;
    // Starts as true so that the later check for false also proves that the closer's callback ran.
    bool treeShown = true;
    // The window is inspected from inside the callback, because ShowReport returns only after the
    // modal viewer has been closed and the report released.
    ModalCloser closer([&](QWidget& w) {
        title = w.windowTitle();
        auto* viewer = w.findChild<report::ReportViewer*>("CRViewer1");
        pages = viewer ? viewer->PageCount() : 0;
        treeShown = viewer && viewer->DisplayGroupTree();
        EXPECT_TRUE(w.isMaximized());
    });
    printing::OpenReport("Billing", fixture("five_fields.rpt"), {"C01"});
    printing::SetSubreportParameters("Totals", {});
    printing::ShowReport(false, "Collections", false, true);
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(title, "Collections");
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(treeShown);
    EXPECT_TRUE(world.jobs.empty());
    EXPECT_FALSE(printing::HasCurrentReport());
}

TEST_F(ReportEngine, ChildViewersKeepTheirOwnReports)
{
    // ShowReport hands back no window, so the open viewers are searched for among the
    // application's top-level widgets.
    auto viewers = [] {
        std::vector<printing::frmReportViewer*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<printing::frmReportViewer*>(w)) out.push_back(v);
        return out;
    };
    printing::OpenReport("Billing", fixture("three_fields.rpt"), {"first"});
    printing::ShowReport(true, "First", false, false);
    ASSERT_EQ(viewers().size(), 1u);
    printing::frmReportViewer* first = viewers()[0];
    printing::OpenReport("Billing", fixture("three_fields.rpt"), {"second"});
    printing::ShowReport(false, "Second", false, false);
    ASSERT_EQ(viewers().size(), 2u);
    // The order of the top-level widgets is not fixed, so the second viewer is found as the one
    // that is not the first.
    printing::frmReportViewer* second = viewers()[0] == first ? viewers()[1] : viewers()[0];
    EXPECT_TRUE(printing::HasCurrentReport());
    EXPECT_TRUE(first->CRViewer1()->DisplayGroupTree());

    // Closing a viewer releases the current report, even though that is by now the second one's.
    // The second viewer must therefore hold its report itself.
    delete first;  // closing the first viewer
    EXPECT_FALSE(printing::HasCurrentReport());
    EXPECT_EQ(second->windowTitle(), "Second");
    second->CRViewer1()->ViewReport();  // still has its own report
    // The template puts a space between its three fields, so one value and two empty fields give
    // "second" followed by two spaces.
    EXPECT_EQ(second->CRViewer1()->Rendered()->Text(), "second  ");
    delete second;
}

} // namespace
