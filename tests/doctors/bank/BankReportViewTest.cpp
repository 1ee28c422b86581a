// The bank report window's first tab viewing the per-doctor list: which file
// it opens, the ten values, the subreports' nine, the window gone before the
// viewer shows, and the text export for the bank that follows.
#include "BankFixture.h"

#include "session/Screens.h"

using namespace banktest;

namespace {

// Drives the bank window through its widgets and checks what comes out: the report in the viewer,
// the message boxes and the text files in the report folder. A viewing test opens the window with
// a report kind, fills the boxes and queues the answer to the export question before it clicks
// View, because the question is put once View is clicked. View closes the window, so each pass of
// a loop opens it again and then collects its report with takeViewer().
TEST_F(BankWindow, ViewOpensTheFileOfTheReportKindAndVatBoxWithItsValues)
{
    struct Case
    {
        QString strReport;
        bool vat;
        bool perEncoder;
        QString collectorBox;
        QString file;
        QString encoder;
        bool subreports;
    };
    // The VAT box decides first: unticked gives the WO file for either kind, as in rows three and
    // four. Ticked, kind "1" gives UB and "2" the summary, while an empty kind falls back to WO.
    // The encoder is passed on only when its option is chosen, and trimmed: " 1001 " becomes
    // "1001", but row one's "1001" is dropped.
    const Case cases[] = {
        {"1", true, false, "1001", "PerDoctorsReport_UB.rpt", "", true},
        {"2", true, false, "1001", "PerDoctorsReport_UB_Summary.rpt", "", false},
        {"1", false, true, " 1001 ", "PerDoctorsReport_WO.rpt", "1001", true},
        {"2", false, false, "1001", "PerDoctorsReport_WO.rpt", "", false},
        {"", true, true, "", "PerDoctorsReport_WO.rpt", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.strReport + " " + c.file).toStdString());
        open(c.strReport);
        period(QDate(2026, 3, 1), QDate(2026, 3, 31));
        find<QCheckBox>("chkVat")->setChecked(c.vat);
        if (c.perEncoder) choose("optReportOption(1)");
        box("txtCollectorID")->setText(c.collectorBox);
        // The month stays "3" in the expected values: the parts go to the report as typed, without
        // zero padding.
        dvNumber("2026", "3", "01");
        MessageBoxScript script;
        script.answerNext(ui::Answer::No);
        click("cmdView");
        EXPECT_TRUE(closed());
        const Viewer v = takeViewer();
        // Stops the test here when no report came, since the checks below dereference it.
        ASSERT_TRUE(v.report);
        EXPECT_EQ(v.title, "List of Payments - Per Doctor");
        EXPECT_EQ(v.report->FilePath(), reports.filePath(c.file));
        EXPECT_EQ(valuesOf(*v.report),
                  QStringList({"03/01/2026", "03/31/2026", c.encoder, "SAINT ALDERIC MEDICAL CENTER",
                               "12 Harbor Road, Port Elling", employeeName(), "W", "2026", "3", "01"}));
        // Kind "2" on the WO file (row four) is the case that compares the nine dashes: both
        // subreports are there, yet none of the values reaches them. Row two builds the same list
        // but its file has no subreports.
        const QStringList sub = c.subreports ? QStringList({"03/01/2026", "03/31/2026", c.encoder,
                                                            "SAINT ALDERIC MEDICAL CENTER",
                                                            "12 Harbor Road, Port Elling", employeeName(), "", "", "W"})
                                             : QStringList(9, "-");
        if (c.file == "PerDoctorsReport_UB_Summary.rpt") {
            EXPECT_TRUE(v.report->Subreports().empty());
        } else {
            EXPECT_EQ(valuesOf(*v.report->OpenSubreport("WithoutBankAccount")), sub);
            EXPECT_EQ(valuesOf(*v.report->OpenSubreport("WithBankAccount")), sub);
        }
        ASSERT_EQ(script.texts(), QStringList({"Do you wish to export the report?"}));
        EXPECT_EQ(script.last().buttons, ui::Buttons::YesNo);
        EXPECT_EQ(script.last().title, "Export Report to Disk");
        EXPECT_TRUE(QDir(reports.path()).entryList({"*.txt"}, QDir::Files).isEmpty());
    }
}

TEST_F(BankWindow, OpensWithTheCollectionDateTheUserAndEmptyDvNumber)
{
    EXPECT_EQ(window->windowTitle(), "Update Report Period");
    auto* tabs = find<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "DOCTOR'S REPORT");
    EXPECT_EQ(tabs->tabText(1), "REFUND VOUCHERS");
    EXPECT_EQ(tabs->tabText(2), "UPDATE TAX WITHHELD STATUS");
    EXPECT_EQ(find<QDateEdit>("dtpReportDate(0)")->date(), QDate(2026, 3, 11));
    EXPECT_EQ(find<QDateEdit>("dtpReportDate(1)")->date(), QDate(2026, 3, 11));
    EXPECT_EQ(box("txtCollectorID")->text(), "1001");
    EXPECT_EQ(box("txtCollectorName")->text(), "Maria L. Santos");
    // The code box starts enabled although option 0 is already checked; it is disabled below once
    // that option is chosen.
    EXPECT_TRUE(box("txtCollectorID")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("optReportOption(0)")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("chkVat")->isChecked());
    EXPECT_FALSE(find<QPushButton>("cmdViewUpload")->isVisible());
    for (const char* name : {"txtYear", "txtMonth", "txtBatch"}) EXPECT_TRUE(box(name)->text().isEmpty());
    // The limits match the batch key, which joins the three texts: 2026, 03 and 0001 make the ten
    // characters 2026030001.
    EXPECT_EQ(box("txtYear")->maxLength(), 4);
    EXPECT_EQ(box("txtMonth")->maxLength(), 2);
    EXPECT_EQ(box("txtBatch")->maxLength(), 4);
    // The encoder options enable the code box; typing empties the name.
    choose("optReportOption(0)");
    EXPECT_FALSE(box("txtCollectorID")->isEnabled());
    choose("optReportOption(1)");
    EXPECT_TRUE(box("txtCollectorID")->isEnabled());
    type("txtCollectorID", "9");
    EXPECT_TRUE(box("txtCollectorName")->text().isEmpty());
    {
        // A code not on file is refused on leaving the box.
        MessageBoxScript script;
        // The box still holds the "9" typed above. Focus has to enter it first, or moving to the
        // year would not count as leaving it.
        box("txtCollectorID")->setFocus();
        box("txtYear")->setFocus();
        // Runs the event loop briefly, so that work queued by the focus change is done before the
        // checks.
        QTest::qWait(20);
        EXPECT_EQ(script.texts(), QStringList({"Collector not found on file."}));
        EXPECT_TRUE(box("txtCollectorID")->hasFocus());
    }
    // Esc closes the window.
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_TRUE(closed());
}

TEST_F(BankWindow, TheMenusWayInSetsTheReportKindOnAFreeWindow)
{
    doctors::RegisterScreens();
    // The kind is set by property name on a plain QWidget, so a misspelt or undeclared name would
    // still compile; the strReport() check below is what catches it.
    QWidget* shown = session::Screens::showFree(
        "frmUnionBank", [](QWidget& s) { s.setProperty("strReport", "2"); }, nullptr);
    auto* bank = qobject_cast<frmUnionBank*>(shown);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->strReport(), "2");
    EXPECT_EQ(bank->windowTitle(), "Update Report Period");
    bank->close();
}

// On Yes the report shown goes to a text file beside the report file, named
// for the day; it holds one line per doctor with the bank code, account
// and net.  Two exports on one day write the one file.
TEST_F(BankWindow, YesExportsTheReportAsTextWithALinePerDoctor)
{
    for (int run = 0; run < 2; ++run) {
        // The VAT box is left ticked as the window opens, so kind "2" selects the summary report,
        // hence the "_Summary" in the export's name.
        open("2");
        period(QDate(2026, 3, 1), QDate(2026, 3, 31));
        MessageBoxScript script;
        script.answerNext(ui::Answer::Yes);
        click("cmdView");
        ASSERT_EQ(script.texts(), QStringList({"Do you wish to export the report?",
                                               "Report was successfully exported to " + exportName("_Summary")}));
        EXPECT_EQ(script.last().icon, ui::Icon::Information);
        EXPECT_EQ(script.last().title, "Information");
        takeViewer();
    }
    EXPECT_EQ(QDir(reports.path()).entryList({"*.txt"}, QDir::Files), QStringList({QFileInfo(exportName("_Summary")).fileName()}));
    QFile file(exportName("_Summary"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    // Finds the first line holding the text and collapses its column padding to single blanks.
    // With no match it returns an empty string, so the comparison fails and prints the whole
    // export.
    const auto lineOf = [&](const QString& needle) {
        for (const QString& line : text.split('\n'))
            if (line.contains(needle)) return line.simplified();
        return QString();
    };
    EXPECT_EQ(lineOf("REYES"), "UB1001 0012-3456-78 DR. REYES, JOSE 1 2,500.00") << text.toStdString();
    EXPECT_EQ(lineOf("LIM"), "UB1002 0098-7654-32 DR. LIM, ANGELA 1 1,200.00") << text.toStdString();
    // This doctor has no bank code, so the line begins with the account number.
    EXPECT_EQ(lineOf("BAUTISTA"), "0055-1212-90 DR. BAUTISTA, CARLOS 1 1,200.00") << text.toStdString();
    // The totals add up the three lines above: 1 + 1 + 1 = 3 and 2,500 + 1,200 + 1,200 = 4,900.
    EXPECT_EQ(lineOf("GRAND TOTAL"), "GRAND TOTAL 3 4,900.00") << text.toStdString();
}

} // namespace
