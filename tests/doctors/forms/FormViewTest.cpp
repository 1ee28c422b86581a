// The doctors' report dialogs as a cashier uses them: View Report opens the
// report, closes the dialog and leaves the report in a viewer with its
// caption and group tree, then offers the text export where the item has
// it; Cancel, Esc and a refused collector code run nothing.
#include "FormsFixture.h"

#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReportViewer.h"
#include "printing/modReports.h"
#include "session/Launchers.h"

#include <QDateEdit>
#include <QFile>
#include <QTemporaryDir>

using namespace formstest;

namespace {

// What one open viewer showed, held as plain copies so that a test can compare it after the viewer
// is closed. takeViewers fills it from the viewer and its report, with valuesOf turning the
// parameters into text.
struct Shown
{
    QString caption;
    bool groupTree = false;
    QString file;
    QStringList values;  // dates as "MM/dd/yyyy"
    std::vector<std::pair<QString, QStringList>> subreports = {};  // those given values
};

// Fields without a current value are skipped, so a position in the list counts only the fields
// that were set. An empty string that was set stays in as an empty entry.
QStringList valuesOf(const report::ReportPart& part)
{
    QStringList values;
    for (const report::ParameterField& f : part.ParameterFields()) {
        if (!f.HasCurrentValue()) continue;
        // A date-time loses its time of day here: midnight of 1 March 2026 becomes "03/01/2026".
        // Other types use their own text form.
        const QVariant v = f.CurrentValue();
        values << (v.typeId() == QMetaType::QDateTime ? v.toDate().toString("MM/dd/yyyy") : v.toString());
    }
    return values;
}

// The viewers left open, read and closed.
std::vector<Shown> takeViewers()
{
    std::vector<Shown> shown;
    // topLevelWidgets returns a list of its own, so closing viewers inside the loop does not
    // disturb the walk.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<printing::frmReportViewer*>(w);
        // Skipping hidden viewers keeps one that was closed earlier from being counted again.
        if (!viewer || !viewer->isVisible()) continue;
        Shown s;
        s.caption = viewer->windowTitle();
        s.groupTree = viewer->CRViewer1()->DisplayGroupTree();
        // A viewer without a report is still counted, with its file and values left empty, so the
        // size checks in the tests see it.
        if (const auto report = viewer->CRViewer1()->ReportSource()) {
            s.file = QFileInfo(report->FilePath()).fileName();
            s.values = valuesOf(*report);
            for (const auto& sub : report->Subreports())
                if (const QStringList values = valuesOf(*sub); !values.isEmpty()) s.subreports.emplace_back(sub->Name(), values);
        }
        shown.push_back(s);
        viewer->close();
    }
    // Lets the events left by the closing run before the caller goes on.
    QApplication::processEvents();
    return shown;
}

// Runs items against a private copy of the report files, so a test can delete a report or write
// exports without touching the originals. run drives the dialog through a callback, view only
// presses View Report, and takeViewers then collects the result.
class FormView : public FormsTest
{
protected:
    QTemporaryDir reports;

    void SetUp() override
    {
        // The base set-up comes first, because the report path read below must already be in the
        // session.
        FormsTest::SetUp();
        // The files in a folder of the test's own, where the exports land.
        const QDir shipped(session::Working().ReportPath);
        for (const QString& file : shipped.entryList({"*.rpt"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), QDir(reports.path()).filePath(file)));
        // From here on the items open the copies, and the text exports land beside them.
        session::Working().ReportPath = reports.path();
    }
    void TearDown() override
    {
        // Viewers that a failed test left open are closed before the current report is released
        // and the base fixture is taken down.
        takeViewers();
        printing::ReleaseCurrentReport();
        FormsTest::TearDown();
    }

    // Counts plain files only, so neither the copied reports nor a folder named like an export
    // appears.
    QStringList exports() const { return QDir(reports.path()).entryList({"*.txt"}, QDir::Files); }

    // The item run as its menu item runs it, March chosen in its dialog,
    // then `then` playing the cashier.
    static void run(const QString& item, const std::function<void(QWidget&)>& then)
    {
        // Dialogs without the period pickers skip the dates, so the batch items go through here as
        // well.
        play(item, [&then](QWidget& form) {
            envtest::activate(form);
            if (auto* from = form.findChild<QDateEdit*>("dtpReportDate(0)")) from->setDate(QDate(2026, 3, 1));
            if (auto* to = form.findChild<QDateEdit*>("dtpReportDate(1)")) to->setDate(QDate(2026, 3, 31));
            then(form);
        });
    }
    // Nothing is typed, so the collector code and the batch keep what the dialog starts with.
    static void view(const QString& item)
    {
        run(item, [](QWidget& form) { click(form, "cmdView"); });
    }
};

} // namespace

TEST_F(FormView, ViewOpensTheFileWithItsValuesClosesTheFormAndShowsTheViewer)
{
    const QString user = session::Working().CurrentUser->EmployeeName();
    struct Case
    {
        const char* item;
        QString file;
        QStringList values;
        QString caption;
        bool groupTree;
        QStringList boxes;  // the questions asked after the viewer shows
        std::vector<std::pair<QString, QStringList>> subreports = {};
    };
    // view types no code, so "1001" is the one the dialog opens with.
    const QStringList nine = {"03/01/2026", "03/31/2026", "1001", Hospital, Address, user, "", "", "W"};
    const QString m1 = "03/01/2026", m31 = "03/31/2026";
    const QStringList six = {m1, m31, "1001", Hospital, Address, "W"};
    const QStringList question = {"Do you wish to export the report?"};
    // The batch boxes are left empty and the empty text is passed on as a value. The voucher row
    // ends with today because run sets the period but not the DV date.
    const Case cases[] = {
        {items::mnuPO, "PerORDoctorsReport.rpt", six, "Per OR Doctor's Report", false, {}},
        {items::mnuPOByDoctor, "PerORDoctorsReport_ByDoctor.rpt", six, "Per OR Doctor's Report", false, {}},
        {items::mnuByDoc, "DoctorsCopyReport.rpt", six, "Doctor's Copy", true, {}},
        {items::mnuPerDoc, "PerDoctorsReport.rpt", {m1, m31, "1001", Hospital, Address, user, "W"},
         "List of Payments - Per Doctor", false, question, {{"WithoutBankAccount", nine}, {"WithBankAccount", nine}}},
        {items::mnuUploadView, "PerDoctorsReportUploaded_UB.rpt", {Hospital, Address, user, ""},
         "List of Payments - Per Doctor (UPLOADED)", false, question},
        {items::mnuRefund, "rptPostedRefundVoucher.rpt", {Hospital, Address, user, ""},
         "List of Payments - Per Doctor (UPLOADED)", false, question},
        {items::mnuDocVoucher, "ReportDoctorsProfessionalFeeVoucher.rpt",
         {m1, m31, "", QDate::currentDate().toString("MM/dd/yyyy")}, "Doctors Professional Fee Voucher",
         false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const qsizetype before = boxes.texts().size();
        // Queued only for the items that ask, and before view, since the question comes up while
        // the item runs.
        if (!c.boxes.isEmpty()) boxes.answerNext(ui::Answer::No);
        view(c.item);
        EXPECT_FALSE(dialogUp(c.item));
        // Reading the viewers also closes them, so the next row starts with none and the count of
        // one holds for each item.
        const std::vector<Shown> shown = takeViewers();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, c.caption);
        EXPECT_EQ(shown[0].groupTree, c.groupTree);
        EXPECT_EQ(shown[0].file, c.file);
        EXPECT_EQ(shown[0].values, c.values);
        EXPECT_EQ(shown[0].subreports, c.subreports);
        EXPECT_EQ(boxes.texts().mid(before), c.boxes);
        // No leaves only the viewer: nothing exported.
        EXPECT_TRUE(exports().isEmpty());
    }
}

TEST_F(FormView, YesWritesTheDaysTextFileBesideTheReportFileAndSaysSo)
{
    struct Case
    {
        const char* item;
        QString base;
    };
    const Case cases[] = {
        {items::mnuPerDoc, "PerDoctorsReport"},
        {items::mnuUploadView, "PerDoctorsReportUploaded_UB"},
        {items::mnuRefund, "rptPostedRefundVoucher"},
    };
    const QString day = QDate::currentDate().toString("MMddyyyy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base.toStdString());
        // On 2 April 2026 the first row would give PerDoctorsReport04022026.txt.
        const QString file = QDir(reports.path()).filePath(c.base + day + ".txt");
        // Twice on one day: the same name, written again.
        for (int run = 0; run < 2; ++run) {
            // Each run asks again, so each needs its own answer.
            boxes.answerNext(ui::Answer::Yes);
            view(c.item);
            ASSERT_EQ(takeViewers().size(), 1u);
            // The question comes first, so the last box is the report of success, with the full
            // path.
            EXPECT_EQ(boxes.last().text, "Report was successfully exported to " + file);
            EXPECT_EQ(boxes.last().title, "Information");
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
            // Still exactly one file after the second run: it was replaced, not saved under a
            // second name.
            EXPECT_EQ(exports(), QStringList{c.base + day + ".txt"});
        }
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        EXPECT_TRUE(text.readAll().contains(Hospital.toUtf8()));
        // Clears the folder so that the next row finds only its own export.
        QFile::remove(file);
    }
}

TEST_F(FormView, AnExportThatFailsIsToldNotReportedAsDone)
{
    // Something in the way of the day's file that cannot be replaced.
    const QString day = QDate::currentDate().toString("MMddyyyy");
    // A folder with the export's exact name blocks the file, as a file cannot be written over a
    // folder.
    ASSERT_TRUE(QDir(reports.path()).mkdir("PerDoctorsReport" + day + ".txt"));
    boxes.answerNext(ui::Answer::Yes);
    view(items::mnuPerDoc);
    // The viewer stays; the question, then the failure, and no success.
    EXPECT_EQ(takeViewers().size(), 1u);
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[0], "Do you wish to export the report?");
    EXPECT_TRUE(boxes.texts()[1].contains("cannot be written")) << boxes.texts()[1].toStdString();
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
}

TEST_F(FormView, CancelEscAndTheCloseBoxRunNothingAndCancelDoesNotCheckTheCode)
{
    // Three ways out of the same modal dialog, each of which must leave no dialog, no viewer and
    // no current report.
    for (const char* how : {"cmdCancel", "Esc", "close box"}) {
        SCOPED_TRACE(how);
        run(items::mnuPerDoc, [how](QWidget& form) {
            // An unknown code in the box: leaving it for Cancel checks nothing.
            type(form, "txtCollectorID", "9999");
            if (QString(how) == "cmdCancel") click(form, "cmdCancel");
            else if (QString(how) == "Esc") QTest::keyClick(&form, Qt::Key_Escape);
            else form.close();
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_FALSE(dialogUp(items::mnuPerDoc));
        EXPECT_TRUE(takeViewers().empty());
        EXPECT_FALSE(printing::HasCurrentReport());
    }
    // Checked once after all three, so a message from any of them would show here. The same code
    // does bring up a message when View is pressed, as the next test shows.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(FormView, ACodeTheCheckRefusesKeepsTheDialogOpenWithNoReport)
{
    run(items::mnuByDoc, [this](QWidget& form) {
        type(form, "txtCollectorID", "9999");
        click(form, "cmdView");
        // Exactly one message, although the click both leaves the code box and asks for the
        // report.
        EXPECT_EQ(boxes.texts(), QStringList{NotFound});
        EXPECT_TRUE(form.isVisible());
        // The focus is back on the code, ready to be corrected.
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(form, "txtCollectorID"));
        EXPECT_TRUE(takeViewers().empty());
        // Corrected, it runs.
        type(form, "txtCollectorID", "2001");
        click(form, "cmdView");
    });
    const std::vector<Shown> shown = takeViewers();
    ASSERT_EQ(shown.size(), 1u);
    // The third value is the collector code, after the two dates, so the report ran with the
    // corrected one.
    EXPECT_EQ(shown[0].values.value(2), "2001");
}

TEST_F(FormView, AMissingReportFileIsToldAndTheDialogStaysOpen)
{
    // Only the test's own copy is removed.
    QFile::remove(QDir(reports.path()).filePath("PerORDoctorsReport_ByDoctor.rpt"));
    run(items::mnuPOByDoctor, [this](QWidget& form) {
        click(form, "cmdView");
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts()[0].contains("PerORDoctorsReport_ByDoctor.rpt")) << boxes.texts()[0].toStdString();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(takeViewers().empty());
        // The failed View left the dialog open, so the cashier has to leave it by Cancel.
        click(form, "cmdCancel");
    });
    EXPECT_TRUE(takeViewers().empty());
    // Still the one message about the file; Cancel added none.
    EXPECT_EQ(boxes.texts().size(), 1);
}

// The main window's menu items run the rows through the launcher registry:
// the per-receipt report by doctor through its modal dialog, the batch
// dialog beside the window.
TEST_F(FormView, TheRegistryRunsEachItemAndTheBatchDialogIsModeless)
{
    reports::RegisterLaunchers();
    for (const char* item : {items::mnuPerDoc, items::mnuByDoc, items::mnuPO, items::mnuPOByDoctor,
                             items::mnuDocVoucher, items::mnuUploadView, items::mnuRefund})
        EXPECT_TRUE(session::Launchers::isRegistered(item)) << item;
    {
        ModalDriver driver;
        // The handler is set before the launch because a modal dialog holds run until it closes.
        // done then confirms that the dialog did come up.
        driver.on("frmSortedPerOR", [](QWidget& d) { ModalDriver::click(d, "cmdView"); });
        EXPECT_TRUE(session::Launchers::run(items::mnuPOByDoctor));
        EXPECT_TRUE(driver.done());
    }
    const std::vector<Shown> shown = takeViewers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].file, "PerORDoctorsReport_ByDoctor.rpt");

    // No driver is needed here: the modeless dialog lets run return while its window is still
    // open.
    EXPECT_TRUE(session::Launchers::run(items::mnuUploadView));
    selection::SelectionDialog& dv = *selection::SelectionDialogNamed("frmDVNumber");
    // Checked before Load is called, so that it is the launch that is shown to have created the
    // window.
    ASSERT_TRUE(dv.IsLoaded());
    QDialog& window = dv.Load();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), "Enter Batch Number");
    // The other batch item brings the same dialog to the front.
    EXPECT_TRUE(session::Launchers::run(items::mnuRefund));
    // The same address means the second item reused the open window instead of making another.
    EXPECT_EQ(&dv.Load(), &window);
    click(window, "cmdCancel");
    // Qt puts off a deferred deletion until control returns to the event loop, so it is forced
    // here before the dialog is expected to be unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dv.IsLoaded());
    EXPECT_TRUE(takeViewers().empty());
}
