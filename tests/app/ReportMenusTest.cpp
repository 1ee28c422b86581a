// The report items of the main window with the report launchers registered
// as the program registers them: a daily report run from its menu item into
// a child viewer, the items of the disabled monthly and doctors' submenus
// wired to theirs, and the clearance slip from the toolbar and from the File
// menu.
#include "LoggedInOnDemo.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "platform/text/Format.h"
#include "reports/ReportLaunches.h"

#include <QAction>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ReportMenus : public apptest::LoggedInOnDemo
{
protected:
    // Screens and launchers go to the base as one callable, so the base settles when they are
    // registered.
    ReportMenus()
        : LoggedInOnDemo([] {
              reports::RegisterScreens();
              reports::RegisterLaunchers();
          })
    {
    }

    void SetUp() override
    {
        LoggedInOnDemo::SetUp();
        start("1001", "cashier");
        session::Working().ReportPath = QString(CASHIER_SERVER_DIR) + "/../Reports";
    }

    // Gives an empty string when the widget holds no viewer or the viewer has rendered nothing, so
    // a missing report fails an expectation instead of crashing the test.
    static QString rendered(QWidget& w)
    {
        auto* viewer = w.findChild<report::ReportViewer*>();
        return viewer && viewer->Rendered() ? viewer->Rendered()->Text() : QString();
    }
};

TEST_F(ReportMenus, TheDailyCollectionSummaryRunsFromItsMenuItemIntoAChildViewer)
{
    QAction* summary = window->menuItem("mnuDailyCollectionAll");
    ASSERT_TRUE(summary && summary->isEnabled());
    // The dialog's answers are registered before trigger(), because the item's handler runs inside
    // that call and the checks after it expect the viewer to be open already.
    ModalDriver driver;
    driver.on("frmReportDateShift", [](QWidget& d) {
        d.findChild<QDateEdit*>("dtpReportDate")->setDate(QDate(2026, 3, 10));
        d.findChild<QRadioButton*>("optReportOption(0)")->click();
        ModalDriver::click(d, "cmdView");
    });
    summary->trigger();
    EXPECT_TRUE(driver.done());
    QMdiSubWindow* child = window->mdiArea()->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->widget()->windowTitle(), "Daily Collection Report");
    // The demo's receipts of 03/10/2026, the cancelled one left out.
    db::Recordset rs = server->connect()->OpenRecordset(
        "select sum(CashAmount) as Cash, sum(CheckAmount) as Chk, sum(CardAmount) as Card, sum(Amount) as Total "
        "from billing..tbCashORMaster where CutOffDate >= '2026-03-10' and CutOffDate < '2026-03-11' "
        "and RefNum like 'OR%' and isnull(Status, '') <> 'C'");
    // The query's half-open range takes in the whole of March 10 whatever the time of day, and
    // isnull keeps receipts without a status, which a bare comparison with 'C' would drop. The
    // sums are then formatted as the report prints them, so 1234.5 becomes "1,234.50".
    QStringList total = {"TOTAL"};
    for (const char* c : {"Cash", "Chk", "Card", "Total"}) total << text::Format(rs.Fields(c).Number(), "#,##0.00");
    // The report text is split into lines and one must equal the joined row exactly, so a wrong
    // amount in a single column fails the test.
    EXPECT_TRUE(rendered(*child->widget()).split('\n').contains(total.join('\t')))
        << rendered(*child->widget()).toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(ReportMenus, TheMonthlyAndDoctorsSubmenusAreDisabledButTheirItemsRunTheirReports)
{
    // A disabled submenu keeps a user from reaching its items, yet trigger() on an item's own
    // action still runs it, which is how the loop below reaches the reports.
    EXPECT_FALSE(window->menuItem("mnuMonthlyReports")->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuDR")->isEnabled());
    // Stays in force for the whole loop and is put back after it.
    reports::SetProgramFolder(QString(CASHIER_SERVER_DIR) + "/../ProgramFolder");
    struct Case
    {
        const char* item;
        const char* dialog;
        const char* caption;
    };
    const Case cases[] = {
        {"mnuCashierMonthlySummary", "frmSelectMonth", "Cashier's Monthly Summary Report"},
        {"mnuMonthlyWT", "frmSelectDateRange", "Withholding Tax on Professional Fees"},
        {"mnuYearEndAlphalist", "frmSelectYear", "Alphalist of Physician on Professional Fees"},
        {"mnuSortedPerOfficialReceipt", "frmSelectDateRangeCollector", "Doctors Report Per OR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new driver for each case, so that done() speaks of this case's dialog alone.
        ModalDriver driver;
        // The dialog is accepted with the values it opens with.
        driver.on(c.dialog, [](QWidget& d) { ModalDriver::click(d, "cmdView"); });
        window->menuItem(c.item)->trigger();
        EXPECT_TRUE(driver.done());
        QMdiSubWindow* child = window->mdiArea()->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_EQ(child->widget()->windowTitle(), c.caption);
        EXPECT_FALSE(rendered(*child->widget()).isEmpty());
        // Closed so that the next case cannot find this viewer still active and take it for its
        // own.
        child->close();
    }
    reports::SetProgramFolder(QString());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(ReportMenus, TheToolbarAndTheMenuShowTheSameClearanceSlip)
{
    QStringList slips;
    ModalDriver driver;
    // Selects the row whose first column reads 260002 and confirms. If no row matches, the
    // selection stays as the dialog set it, and the name check at the end is what would tell.
    const auto choose = [](QWidget& d) {
        auto* list = d.findChild<QTableWidget*>("lvwList");
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 0)->text() == "260002") list->selectRow(r);
        ModalDriver::click(d, "cmdOK");
    };
    // The slip opens in a modal viewer rather than a child window, so its caption and text are
    // taken here, before close() lets the trigger return.
    const auto read = [&slips](QWidget& w) {
        slips << w.windowTitle() + "\n" + rendered(w);
        w.close();
    };
    // The same pair is queued twice, once for the toolbar and once for the menu: first the pick
    // list, then the viewer.
    driver.on("frmPickList", choose).on("frmReportViewervbModal", read);
    driver.on("frmPickList", choose).on("frmReportViewervbModal", read);
    window->toolbarButton("keyClearanceSlip")->trigger();
    window->menuItem("mnuClearanceSlip")->trigger();
    EXPECT_TRUE(driver.done());
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(slips.size(), 2);
    EXPECT_EQ(slips[0], slips[1]);
    EXPECT_TRUE(slips[0].startsWith("Cashier's Clearance Slip\n"));
    EXPECT_TRUE(slips[0].contains("GARCIA, ELENA")) << slips[0].toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

// The list of payments from its menu item: its viewer a child window, the
// export offered after it; an export that cannot be written is told under
// the main window's own caption and the viewer stays. The temporary receipt
// items, in their disabled submenu, both show "Outstanding TR Request".
TEST_F(ReportMenus, TheListOfPaymentsAndTheTemporaryReceiptListsRunFromTheirMenuItems)
{
    // The export is expected beside the report files, so the test works on copies in a folder of
    // its own and leaves the source reports alone.
    QTemporaryDir reportsDir;
    for (const char* file : {"Restricted_IssuedORAll.rpt", "PostedTR.rpt", "OutstandingTR.rpt"})
        QFile::copy(session::Working().ReportPath + "/" + file, reportsDir.filePath(file));
    // Changed only after the copying, which still reads from the old path.
    session::Working().ReportPath = reportsDir.path();
    // The name carries the machine's current date, not the demo's day: on March 12, 2026 it would
    // end in 03122026.xls.
    const QString exported = reportsDir.filePath("Restricted_IssuedORAll" + QDate::currentDate().toString("MMddyyyy") + ".xls");
    // A folder now stands where the export file should go, so the file cannot be opened for
    // writing. The subfolder keeps it from being empty, so a plain removal of the folder would
    // fail too.
    ASSERT_TRUE(QDir().mkpath(exported + "/kept"));
    const auto view = [](QWidget& d) {
        d.findChild<QDateEdit*>("dtpReportDate")->setDate(QDate(2026, 3, 10));
        d.findChild<QRadioButton*>("optReportOption(0)")->click();
        ModalDriver::click(d, "cmdView");
    };
    // With No the offer is the only message; with Yes the failed export adds a second one.
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        // The boxes pile up over both passes, so the count taken here marks where this pass's
        // messages begin.
        const size_t before = boxes.shown().size();
        boxes.answerNext(answer);
        ModalDriver driver;
        driver.on("frmReportDate", view);
        window->menuItem("mnuListOfPayments")->trigger();
        EXPECT_TRUE(driver.done());
        QMdiSubWindow* child = window->mdiArea()->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_EQ(child->widget()->windowTitle(), "List of Payments");
        EXPECT_TRUE(rendered(*child->widget()).contains("OR0001196I\t")) << rendered(*child->widget()).toStdString();
        QStringList texts;
        for (size_t i = before; i < boxes.shown().size(); ++i) texts << boxes.shown()[i].text;
        if (answer == ui::Answer::No) {
            EXPECT_EQ(texts, QStringList{"Do you wish to export the report?"});
        } else {
            EXPECT_EQ(texts, QStringList({"Do you wish to export the report?",
                                          "Error occured: The file " + QDir::toNativeSeparators(exported)
                                              + " cannot be written."}));
            EXPECT_EQ(boxes.last().title, window->windowTitle());
            EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        }
        // The same viewer is still the active child, whether the export was declined or failed.
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), child);
        child->close();
    }

    EXPECT_FALSE(window->menuItem("mnuReportTemporaryReceipt")->isEnabled());
    for (const char* item : {"mnuPostedTemporaryReceipts", "mnuReportOutstandingTR"}) {
        SCOPED_TRACE(item);
        // These two lists offer no export, so the count must be unchanged at the end of the pass.
        const size_t before = boxes.shown().size();
        ModalDriver driver;
        driver.on("frmSelectDateRange", [](QWidget& d) { ModalDriver::click(d, "cmdView"); });
        window->menuItem(item)->trigger();
        EXPECT_TRUE(driver.done());
        QMdiSubWindow* child = window->mdiArea()->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_EQ(child->widget()->windowTitle(), "Outstanding TR Request");
        EXPECT_TRUE(rendered(*child->widget()).contains("TEMPORARY RECEIPTS"));
        EXPECT_EQ(boxes.shown().size(), before);
        // Both items give the same caption, so a viewer left open by the first could pass for the
        // second's.
        child->close();
    }
}

} // namespace
