/*
 * Starts the main cashier window against a small test server and checks what Load leaves behind:
 * working values, menu items, the first screen, messages and the state of the connection. A test
 * calls serve, which fills the server and makes the window, then start, which answers the log-in
 * while Load runs. Hooks for the environment and rights steps, and a recorder for the server's
 * reads, go in between those two calls. Tests that try several cases call TearDown and SetUp
 * themselves, which renews the server, window and working values but not the settings folder or
 * the list of message boxes. The last tests close the window and read back what was stored.
 */
#include "suite/ModalDriver.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "app/Registration.h"
#include "app/frmMainCashier.h"

#include "suite/ScrambleText.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsCurrentUser.h"
#include "suite/clsMenthar.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/Settings.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using session::Working;

namespace {

// The password is stored scrambled, so tests log in with the plain text. All four values go into
// one arg call, which fills the places in a single pass: a percent sign in the scrambled text is
// not taken for another place. Quotes are not doubled, so the values must not contain any.
QString employee(const QString& id, const QString& password, const QString& right1, const QString& right2)
{
    return QString("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName, Password, DepartmentID, "
                   "Right_Code1, Right_Code2) VALUES ('%1', 'ANA', 'REYES', '%2', '47', '%3', '%4')")
        .arg(id, suite::ScramblePassword(password), right1, right2);
}

// Only the client name and the VAT flag vary, the flag written as 1 or 0. The other columns are
// fixed texts that the log-in test looks for again in the working values.
QString hospital(const QString& client, bool separateVat)
{
    return QString("INSERT INTO patient_Data..tbHospitalInfo (Company, Address1, ClientName, isSepORVAT, MTSServerName, "
                   "FinanceOfficer, Bookkeeper, Administrator, HeadCashier, ReceivablePassword) VALUES ('SAINT ALDERIC', "
                   "'12 Harbor Road', '%1', %2, 'MTS1', 'MARTA OCAMPO', 'LINO', 'ROSA', 'ANA TRINIDAD', 'Recv')")
        .arg(client)
        .arg(separateVat ? 1 : 0);
}

// Single-digit hour, minute and second show the format: the program is expected to give "3/14/2026
// 9:05:07 AM", with the month and hour unpadded but the minutes and seconds in two digits.
const QDateTime ServerNow(QDate(2026, 3, 14), QTime(9, 5, 7));

// One start of the program against its own server, settings store and
// working values.
class Startup : public ::testing::Test
{
protected:
    QTemporaryDir settingsDir;
    MessageBoxScript boxes;
    // Declared before the window, and so destroyed after it: the window holds a connection to this
    // server.
    std::unique_ptr<testsupport::TestServer> server;
    std::unique_ptr<app::frmMainCashier> window;

    void SetUp() override
    {
        ui::Settings::setStorageFolder(settingsDir.path());
        session::ResetWorkingValues();
        // The program's screens; the environment dialog's step left out.
        app::RegisterProgram();
        app::frmMainCashier::setLoadTerminalSettings({});
        // The rights step is left out as well. A test that needs either step sets its own after
        // SetUp, since SetUp clears both.
        app::frmMainCashier::setApplyUserRights({});
        db::embedded::setServerClock([] { return ServerNow; });
    }
    void TearDown() override
    {
        // The window goes first, while its server and the hooks it was started with still exist.
        // Some hooks refer to local variables of a test, so they are dropped here too.
        window.reset();
        app::frmMainCashier::setLoadTerminalSettings({});
        app::frmMainCashier::setApplyUserRights({});
        db::embedded::setServerClock({});
        ui::Settings::setStorageFolder(QString());
        session::ResetWorkingValues();
    }

    // The server with a cashier (1001/pass) and a supervisor (2001/boss, rights "as").
    void serve(QStringList fixture = {hospital("DEMO", false)})
    {
        // The two employees are added to whatever rows the test gives, so even serve({}) leaves
        // somebody who can log in. The rights columns differ in letter and case: "A" and "C" for
        // 1001, "a" and "s" for 2001.
        fixture << employee("1001", "pass", "A", "C") << employee("2001", "boss", "a", "s");
        server = std::make_unique<testsupport::TestServer>(fixture);
        window = std::make_unique<app::frmMainCashier>(server->connectionString());
    }

    // The log-in dialog is modal and runs inside Load, so its answers have to be lined up before
    // the call. The result is Load's own: true when the program goes on to run.
    bool start(const QString& id = "1001", const QString& password = "pass")
    {
        ModalDriver driver;
        driver.logIn(id, password);
        return window->Load();
    }

    QAction* item(const char* name) const
    {
        QAction* action = window->menuItem(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Looks at all top-level widgets of the application, so a dialog left open counts as much as
    // the main window.
    bool anyWindowVisible() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) return true;
        return false;
    }
};

} // namespace

TEST_F(Startup, CancelledLogInEndsTheProgramShowingNothing)
{
    serve();
    ModalDriver driver;
    driver.cancelLogIn();
    EXPECT_FALSE(window->Load());

    EXPECT_FALSE(window->Failed());
    EXPECT_FALSE(window->IsLoading());
    EXPECT_FALSE(anyWindowVisible());
    EXPECT_TRUE(boxes.shown().empty());
    // No connection was handed over at all. When the environment step is cancelled instead, the
    // log-in has already succeeded, and the test for that expects a connection that is closed.
    EXPECT_EQ(Working().DBConnection, nullptr);
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(window->windowTitle(), "#Hospital#");
    // Closing the window after a failed start asks nothing and stores nothing.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFile::exists(ui::Settings::storageFile()));
}

TEST_F(Startup, WrongPasswordIsRefused)
{
    serve();
    ModalDriver driver;
    // Right letters in the wrong case, one letter short, and empty: each is refused with the same
    // message, and after the third Load gives up without having Failed.
    driver.logIn("1001", "PASS").logIn("1001", "pas").logIn("1001", "");
    EXPECT_FALSE(window->Load());

    EXPECT_FALSE(window->Failed());
    EXPECT_EQ(boxes.texts(), QStringList(3, suite::clsCurrentUser::RefusedMessage()));
    EXPECT_FALSE(Working().CurrentUser->Connected());
    EXPECT_EQ(Working().DBConnection, nullptr);
    EXPECT_FALSE(anyWindowVisible());
}

TEST_F(Startup, GoodLogInFillsTheWorkingValuesFromTheHospitalRecord)
{
    // What the hospital row holds, then what follows from it: the name the program shows and
    // whether Refund to Doctors is offered.
    struct Case
    {
        const char* client;
        bool separateVat;
        const char* hospitalName;
        bool refundToDoctors;
    };
    // ZEL replaces the stored company name with Quarnhale; the other clients keep SAINT ALDERIC.
    // Refund to Doctors shows for QAVROT and ZURNE, and for any of the clients here once VAT
    // receipts are separate, as the two DEMO rows show.
    const Case cases[] = {
        {"ZEL", false, "Quarnhale", false},
        {"QAVROT", false, "SAINT ALDERIC", true},
        {"ZURNE", false, "SAINT ALDERIC", true},
        {"DEMO", false, "SAINT ALDERIC", false},
        {"DEMO", true, "SAINT ALDERIC", true},
        {"ZEL", true, "Quarnhale", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + (c.separateVat ? " with VAT receipts" : ""));
        // The test framework calls these once around the whole test, so each case makes its own
        // fresh start by hand.
        TearDown();
        SetUp();
        serve({hospital(c.client, c.separateVat)});
        ASSERT_TRUE(start());
        const session::WorkingValues& w = Working();

        EXPECT_EQ(w.HospitalName, c.hospitalName);
        EXPECT_EQ(w.CodeLookup->CompanyName, c.hospitalName);
        EXPECT_EQ(w.PatientLookup->Hospital, c.hospitalName);
        // The first screen opens maximized: the caption names it, as a
        // multiple-document window does.
        EXPECT_EQ(window->windowTitle(), "Tillora: UVAK - [OR Data Entry]");
        EXPECT_EQ(w.ClientName, c.client);
        EXPECT_EQ(w.SeparateVATOR, c.separateVat);
        EXPECT_EQ(item("mnuRefundtoDoctors")->isVisible(), c.refundToDoctors);
        // Unlike the refund item, these three depend on the VAT flag alone and not on the client.
        for (const char* vat : {"mnuDailyCollectionVat", "mnuDailyCollectionNonVat", "mnuDailyCollectionRangeOR"})
            EXPECT_EQ(item(vat)->isVisible(), c.separateVat) << vat;

        EXPECT_EQ(w.HospitalAddress, "12 Harbor Road");
        EXPECT_EQ(w.MTSServerName, "MTS1");
        EXPECT_EQ(w.CodeLookup->MTS_Server, "MTS1");
        EXPECT_EQ(w.FinanceOfficer, "MARTA OCAMPO");
        EXPECT_EQ(w.HeadCashierName, "ANA TRINIDAD");
        EXPECT_EQ(w.ReceivablePassword, "Recv");
        EXPECT_EQ(w.CollectorID, "1001");
        EXPECT_EQ(w.LoginEmployeeCode, "1001");
        EXPECT_EQ(w.PasswordDeptCode, "38W");
        EXPECT_TRUE(w.UVAKEdition);
        EXPECT_FALSE(w.EditionA);
        EXPECT_EQ(w.ServerDate, "3/14/2026 9:05:07 AM");
        // The program works on the log-in's very connection.
        EXPECT_EQ(w.DBConnection, w.CurrentUser->SQLConnection());
        EXPECT_EQ(w.CodeLookup->Connection, w.DBConnection);
        EXPECT_EQ(w.PatientLookup->InitConnection, w.DBConnection);
        // Compared in upper case, so that the spelling the connection reports does not matter.
        EXPECT_EQ(w.DBConnection->DefaultDatabase().toUpper(), "BILLING");
        EXPECT_TRUE(w.CodeLookup->SearchMode);
        EXPECT_FALSE(window->IsLoading());
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(Startup, NoHospitalRowLeavesTheHospitalTextsEmptyButTheServerDateReal)
{
    // An empty fixture: no hospital row, but serve still adds the two employees, so the log-in
    // succeeds.
    serve({});
    ASSERT_TRUE(start());
    const session::WorkingValues& w = Working();
    EXPECT_EQ(w.HospitalName, "");
    EXPECT_EQ(w.ClientName, "");
    // The employee number is known from the log-in, yet both stay empty here: they are filled
    // together with the hospital's values, and there is no row to fill them from.
    EXPECT_EQ(w.CollectorID, "");
    EXPECT_EQ(w.LoginEmployeeCode, "");
    EXPECT_FALSE(w.SeparateVATOR);
    EXPECT_FALSE(item("mnuRefundtoDoctors")->isVisible());
    // The date is read with a select from tbHospitalInfo, which gives no row when the table is
    // empty. The server's time is expected all the same.
    EXPECT_EQ(w.ServerDate, "3/14/2026 9:05:07 AM");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Startup, StartUpReadsInItsFixedOrder)
{
    serve();
    // Made after serve, so that the fixture's own insert into tbHospitalInfo is not among the
    // reads compared below.
    testsupport::Recorder rec;
    QStringList seen;
    // Notes whether the server date is already there when the environment step runs, and returns
    // true to let the start go on.
    app::frmMainCashier::setLoadTerminalSettings([&](app::frmMainCashier&) {
        seen << "environment" + QString(Working().ServerDate.isEmpty() ? "" : " after the server date");
        return true;
    });
    // The next transaction number is 1 once an empty tbCashOptions has been read, so finding it
    // here shows that the rights step comes after the cash options.
    app::frmMainCashier::setApplyUserRights([&](app::frmMainCashier&, const QString& user, const QString& formType) {
        seen << QString("rights %1 %2 after cash options %3").arg(user, formType).arg(Working().NextTransNum);
    });
    ASSERT_TRUE(start());

    EXPECT_EQ(seen, QStringList({"environment after the server date", "rights 1001 1 after cash options 1"}));
    const QStringList reads = rec.matching(QRegularExpression("tbHospitalInfo|GetDate|tbCashOptions"));
    EXPECT_EQ(reads, QStringList({"select Company from patient_Data..tbHospitalInfo",  // the log-in's caption
                                  "select Left(Host_Name(), 20) [TerminalID], * from patient_data..tbHospitalInfo",
                                  "Select GetDate() As CurDate from patient_Data..tbHospitalInfo",
                                  "select * from billing..tbCashOptions"}));
}

TEST_F(Startup, CashOptions)
{
    // An empty table: the defaults, and the next transaction number 1.
    serve();
    ASSERT_TRUE(start());
    {
        const session::WorkingValues& w = Working();
        EXPECT_FALSE(w.SaveReading);
        EXPECT_EQ(w.ReadingOtherRevenue, "");
        EXPECT_EQ(w.ReadingPercent, 0);
        EXPECT_EQ(w.MaxReceiptEntries, 10);
        EXPECT_EQ(w.CashReceiptStyle, "A");
        EXPECT_EQ(w.PaymentReceiptStyle, "A");
        EXPECT_EQ(w.RowLimit, 10);
        EXPECT_TRUE(w.IncludePF);
        EXPECT_TRUE(w.AllowDiscount);
        EXPECT_FALSE(w.ViewReceipt);
        EXPECT_EQ(w.HeadCashierID, "");
        EXPECT_EQ(w.NextTransNum, 1);
    }

    // The first seven columns of the row vary; the remaining ones are the same in each case.
    struct Case
    {
        const char* row;  // HeadCashierID, SaveReading, ReadingItem, ReadingPercent, Discount, ViewReceipt, TransNum
        const char* headCashier;
        bool saveReading;
        const char* readingName;
        double percent;
        double next;
    };
    // Row one: item X1 is found as READING FEE, 5 percent becomes 0.05, and 41 is followed by 42.
    // Row two: NULL head cashier gives an empty text, X9 has no revenue row and so no name, and a
    // NULL number starts at 1. Row three: a small "y" does not switch the reading on, 12.5 becomes
    // 0.125 all the same, and 0 is followed by 1.
    const Case cases[] = {
        {"'2001', 'Y', 'X1', 5, 0, 1, 41", "2001", true, "READING FEE", 0.05, 42},
        {"NULL, 'N', 'X9', 0, 1, 0, NULL", "", false, "", 0, 1},
        {"NULL, 'y', '', 12.5, 1, 0, 0", "", false, "", 0.125, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TearDown();
        SetUp();
        serve({hospital("DEMO", false),
               "INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue) VALUES ('MI', 'X1', 'READING FEE')",
               QString("INSERT INTO billing..tbCashOptions (HeadCashierID, SaveReading, ReadingItem, ReadingPercent, "
                       "Discount, ViewReceipt, TransNum, ReadingRevenue, ShiftReports, AcctgReports, MaxReceiptEntries, "
                       "CashReceiptStyle, PaymentReceiptStyle, ItemizedReceiptStyle, PackageReceiptStyle, RowLimit, "
                       "IncludePF) VALUES (%1, 'MI', 1, 0, 25, 'B', 'C', 'D', 'E', 30, 0)").arg(c.row)});
        ASSERT_TRUE(start());
        const session::WorkingValues& w = Working();
        EXPECT_EQ(w.HeadCashierID, c.headCashier);
        EXPECT_EQ(w.SaveReading, c.saveReading);
        EXPECT_EQ(w.ReadingOtherRevenue, c.readingName);
        EXPECT_DOUBLE_EQ(w.ReadingPercent, c.percent);
        EXPECT_EQ(w.NextTransNum, c.next);
        EXPECT_EQ(w.ReadingRevenue, "MI");
        EXPECT_TRUE(w.ShiftReports);
        EXPECT_FALSE(w.AcctgReports);
        // 25 entries, style B, 30 rows and no PF all differ from the defaults of an empty table
        // (10, "A", 10, true), so a column that was not read would show up.
        EXPECT_EQ(w.MaxReceiptEntries, 25);
        EXPECT_EQ(w.CashReceiptStyle, "B");
        EXPECT_EQ(w.PackageReceiptStyle, "E");
        EXPECT_EQ(w.RowLimit, 30);
        EXPECT_FALSE(w.IncludePF);
        // The reading item's look-up never shows a pick list, and leaves the
        // look-up searching as the cashiers use it.
        EXPECT_TRUE(w.CodeLookup->SearchMode);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(Startup, SupervisorItemsFollowTheRightsLetter)
{
    serve();
    ASSERT_TRUE(start("2001", "boss"));
    // The two rights columns joined in order: "a" and "s" for this user, "A" and "C" for the
    // cashier below. The rights hook is empty in this fixture, so the visibility of the items
    // comes from the start itself.
    EXPECT_EQ(window->CurrentUserRights(), "as");
    EXPECT_TRUE(item("mnuCollector")->isVisible());
    EXPECT_TRUE(item("mnuHeadCashier")->isVisible());

    TearDown();
    SetUp();
    serve();
    ASSERT_TRUE(start("1001", "pass"));
    EXPECT_EQ(window->CurrentUserRights(), "AC");
    EXPECT_FALSE(item("mnuCollector")->isVisible());
    EXPECT_FALSE(item("mnuHeadCashier")->isVisible());
}

TEST_F(Startup, PrintSettingsCarryTheirMarks)
{
    // The two stored texts, then the print mode and the one printer item that should carry the
    // mark.
    struct Case
    {
        const char* printing;  // nullptr: nothing stored
        const char* printer;
        bool directPrint;
        const char* marked;
    };
    // The row with nothing stored has to come first: the settings folder is the same for all
    // cases, so anything saved by an earlier row would still be found.
    const Case cases[] = {
        {nullptr, nullptr, true, "mnuOtherPrinter"},
        {"True", "EpsonLQ580+", true, "mnuPrintEpsonLQ580"},
        {"False", "EpsonLX300+", false, "mnuPrintEpsonLX300"},
        {"False", "OtherPrinter", false, "mnuOtherPrinter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer ? c.printer : "nothing stored");
        TearDown();
        SetUp();
        if (c.printing) ui::Settings::SaveSetting("Settings", "Printing", c.printing);
        if (c.printer) ui::Settings::SaveSetting("Settings", "PrinterName", c.printer);
        serve();
        ASSERT_TRUE(start());
        EXPECT_EQ(Working().DirectPrint, c.directPrint);
        // With no printer stored, the name is the text "False", not an empty one. It matches
        // neither Epson item, so the mark falls on mnuOtherPrinter.
        EXPECT_EQ(Working().PrinterName, c.printer ? c.printer : "False");
        EXPECT_EQ(item("mnuDirectPrint")->isChecked(), c.directPrint);
        EXPECT_EQ(item("mnuViewBeforePrinting")->isChecked(), !c.directPrint);
        // Checks the two unmarked items as well, so a second mark left standing fails.
        for (const char* printer : {"mnuPrintEpsonLX300", "mnuPrintEpsonLQ580", "mnuOtherPrinter"})
            EXPECT_EQ(item(printer)->isChecked(), QString(printer) == c.marked) << printer;
    }
}

TEST_F(Startup, FirstScreenFollowsManualORMode)
{
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "cash");
        TearDown();
        SetUp();
        serve();
        // Set after SetUp, which clears the hook, and before start. The mode has to be in the
        // working values by the end of the environment step, because the first screen is chosen
        // later in the same Load.
        app::frmMainCashier::setLoadTerminalSettings([manual](app::frmMainCashier&) {
            Working().ManualORMode = manual;
            return true;
        });
        ASSERT_TRUE(start());
        const QList<QMdiSubWindow*> open = window->mdiArea()->subWindowList();
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open[0]->widget()->objectName(), manual ? "frmManualOREntry" : "frmDataEntry");
        EXPECT_EQ(open[0]->windowTitle(), manual ? "Manual OR Data Entry" : "OR Data Entry");
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), open[0]);
    }
}

TEST_F(Startup, CancelledEnvironmentDialogEndsTheProgramSilently)
{
    serve();
    bool rightsApplied = false;
    // Returning false stands for the cashier cancelling the dialog; Load then stops before the
    // rights step.
    app::frmMainCashier::setLoadTerminalSettings([](app::frmMainCashier&) { return false; });
    app::frmMainCashier::setApplyUserRights([&](auto&, auto&, auto&) { rightsApplied = true; });
    EXPECT_FALSE(start());

    EXPECT_FALSE(window->Failed());
    EXPECT_FALSE(rightsApplied);
    EXPECT_TRUE(boxes.shown().empty());
    // The log-in had already opened this connection, so ending the start has to close it. The
    // object itself is still in the working values.
    EXPECT_EQ(Working().DBConnection->State(), db::ObjectState::Closed);
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFile::exists(ui::Settings::storageFile()));
}

TEST_F(Startup, AFailingStepIsReportedAndTheProgramEndsCleanly)
{
    // One failure for each of the three reads that follow the log-in, in the order in which they
    // are made.
    for (const char* failing : {"tbHospitalInfo", "GetDate", "tbCashOptions"}) {
        SCOPED_TRACE(failing);
        TearDown();
        SetUp();
        serve();
        testsupport::Recorder rec;
        // Set up after serve, or the pattern could meet the fixture's own inserts. tbHospitalInfo
        // also stands in the query for the log-in's caption, yet the test allows just one message.
        rec.failMatching(QRegularExpression(failing), 50000, "Invalid object name.");
        // The script keeps its messages from one case to the next, since SetUp does not clear it,
        // so the new one is counted from here.
        const size_t before = boxes.shown().size();
        EXPECT_FALSE(start());

        EXPECT_TRUE(window->Failed());
        EXPECT_FALSE(window->IsLoading());
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.last().text, "The Cashier System cannot start:\nInvalid object name.");
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        EXPECT_EQ(boxes.last().title, "Cashier System");
        EXPECT_EQ(Working().DBConnection->State(), db::ObjectState::Closed);
        EXPECT_FALSE(anyWindowVisible());
        EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    }
}

TEST_F(Startup, ShutDownAsksAndOnOKClosesTheConnectionAndStoresTheSettings)
{
    serve();
    ASSERT_TRUE(start());
    // Shown by hand, so that the visibility checks tell a refused close from an accepted one.
    window->show();
    // A handle of the test's own, so that the state can still be read after the window has closed
    // and let go of its values.
    const db::ConnectionPtr connection = Working().DBConnection;

    // Cancel must leave all as it was: window visible, connection open, no settings file written.
    boxes.answerNext(ui::Answer::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Exit Cashier System??");
    EXPECT_EQ(boxes.last().title, "Cashier System");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(connection->State(), db::ObjectState::Open);
    EXPECT_FALSE(QFile::exists(ui::Settings::storageFile()));

    // No stored settings at start: "True" and the text "False" go back.
    boxes.answerNext(ui::Answer::OK);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(connection->State(), db::ObjectState::Closed);
    // An accepted close drops the patient look-up as well as closing the connection.
    EXPECT_EQ(Working().PatientLookup, nullptr);
    EXPECT_EQ(ui::Settings::GetSetting("Settings", "Printing"), "True");
    EXPECT_EQ(ui::Settings::GetSetting("Settings", "PrinterName"), "False");
}

TEST_F(Startup, ShutDownStoresThePrintChoicesOfTheRun)
{
    serve();
    ASSERT_TRUE(start());
    // Changed straight in the working values, as the run would leave them. They are written at the
    // close as the texts "False" and "EpsonLX300+", the same form the print settings test stores
    // for a start to read.
    Working().DirectPrint = false;
    Working().PrinterName = "EpsonLX300+";
    boxes.answerNext(ui::Answer::OK);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ui::Settings::GetSetting("Settings", "Printing"), "False");
    EXPECT_EQ(ui::Settings::GetSetting("Settings", "PrinterName"), "EpsonLX300+");
}

// Position 0 gives "A" and 1 gives "B". Any other position tried here gives an empty text,
// including -1, which Qt's lists use for no selection.
TEST(ReceiptTypeCode, ByListPosition)
{
    EXPECT_EQ(session::ReceiptTypeCode(0), "A");
    EXPECT_EQ(session::ReceiptTypeCode(1), "B");
    EXPECT_EQ(session::ReceiptTypeCode(2), "");
    EXPECT_EQ(session::ReceiptTypeCode(-1), "");
}
