/*
 * Runs the cashier's main window against a test server and checks who may do what. A user's row in
 * tbFinancialUserSettings decides which menu items and toolbar buttons are enabled, the settings
 * screen edits that row, and two password dialogs guard further steps. The base fixture logs a
 * user in through the real start-up; the derived one adds the settings screen, with a callback
 * that notes whose rights were to be reapplied. Modal dialogs block the code that opens them, so
 * their answers are registered on a ModalDriver beforehand. Message boxes and SQL statements are
 * captured and compared as exact text.
 */
#include "suite/ModalDriver.h"

#include "app/UserRights.h"
#include "session/WorkingValues.h"
#include "app/frmMainCashier.h"
#include "app/frmPassword.h"
#include "app/frmUserPassword.h"
#include "app/frmUserSettings.h"

#include "suite/ScrambleText.h"
#include "suite/clsCurrentUser.h"

#include "platform/ui/ProgramTitle.h"
#include "platform/ui/Settings.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using session::Working;

namespace {

// Builds the INSERT for one employee, with the password scrambled because the password check
// compares scrambled text. The call to arg() takes its values in the order of the placeholders, so
// the password comes before the department there, unlike in the parameter list. Right_Code1 is
// fixed at 'A'; right2 tells a supervisor ('S') from the others.
QString employee(const QString& id, const QString& lastName, const QString& department, const QString& password,
                 const QString& right2)
{
    // The form of arg() with several strings fills all placeholders in one pass, so a percent sign
    // and digit inside a scrambled password is not taken for another placeholder.
    return QString("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID, "
                   "Right_Code1, Right_Code2) VALUES ('%1', '%2', 'ANA', '%3', '%4', 'A', '%5')")
        .arg(id, lastName, suite::ScramblePassword(password), department, right2);
}

// Builds a rights row that grants the columns listed in `granted`, separated by commas. "Reports,
// BuildFile" adds both names to the column list and, as it splits into two parts, ", 1, 1" to the
// values. With an empty list the row holds just the user and the form type, and no right is set.
QString rightsRow(const QString& user, const QString& formType, const QString& granted = {})
{
    return QString("INSERT INTO BILLING..tbFinancialUserSettings (UserID, FormType%1) VALUES ('%2', '%3'%4)")
        .arg(granted.isEmpty() ? QString() : ", " + granted, user, formType,
             granted.isEmpty() ? QString() : QString(", 1").repeated(int(granted.split(',').size())));
}

// The demo hospital with a few more employees: 3001 of the TOVA department,
// 4001 of billing, 5001 a supervisor of billing (not of the cashiers).
class Rights : public ::testing::Test
{
protected:
    // Declared before the window, so the folder outlives it: members are destroyed in reverse
    // order.
    QTemporaryDir settingsDir;
    MessageBoxScript boxes;
    std::unique_ptr<testsupport::TestServer> server;
    std::unique_ptr<app::frmMainCashier> window;

    void SetUp() override
    {
        // The storage folder, the working values and the window's two hooks are shared by the
        // whole process, so they are set before a window exists. The empty terminal-settings hook
        // leaves that step out of the start-up, while the rights hook is the real function under
        // test.
        ui::Settings::setStorageFolder(settingsDir.path());
        session::ResetWorkingValues();
        app::frmMainCashier::setLoadTerminalSettings({});
        app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
    }
    void TearDown() override
    {
        // The window goes first, while the hooks, the settings folder and the working values it
        // was started with are still in place. The resets after it keep this test's state from
        // reaching the next one.
        window.reset();
        app::frmMainCashier::setApplyUserRights({});
        ui::Settings::setStorageFolder(QString());
        session::ResetWorkingValues();
    }

    // Starts the program as `id`: the server first, since the window needs its connection string,
    // then the log-in answer, then Load(), which opens the log-in dialog. Statements passed in
    // `fixture` come ahead of the three extra employees.
    void start(const QString& id, const QString& password, QStringList fixture = {})
    {
        fixture << employee("3001", "TORRES", "7", "tova", "C") << employee("4001", "BELLO", "2", "bill", "C")
                << employee("5001", "CRUZADO", "2", "super", "S");
        server = std::make_unique<testsupport::TestServer>(fixture, true);
        window = std::make_unique<app::frmMainCashier>(server->connectionString());
        ModalDriver driver;
        driver.logIn(id, password);
        ASSERT_TRUE(window->Load());
    }

    QAction* item(const char* name) const { return window->menuItem(name); }

    // The enabled state of the fourteen governed items, by column.
    void expectGoverned(const std::function<bool(const QString& column)>& enabled)
    {
        // Walks the program's own table of rights, so a new entry is checked without a change
        // here. An entry whose button is 0 has no toolbar button, just a menu item.
        for (const app::RightItem& r : app::RightItems()) {
            EXPECT_EQ(item(r.menuItem)->isEnabled(), enabled(r.column)) << r.menuItem;
            if (r.button) {
                EXPECT_EQ(window->toolbarButton(r.button)->isEnabled(), enabled(r.column)) << r.button;
            }
        }
    }
    // Samples items and buttons outside the rights table, some enabled and some disabled by
    // design. Applying rights must leave both kinds alone, whether the row grants everything or
    // nothing.
    void expectOthersInDesignState()
    {
        for (const char* name : {"mnuReceiptInquiry", "mnuCard", "mnuCardTrans", "mnuHelpAbout", "mnuCalculator"})
            EXPECT_TRUE(item(name)->isEnabled()) << name;
        for (const char* name : {"mnuRV", "mnuTRPosting", "mnuMonthlyReports"}) EXPECT_FALSE(item(name)->isEnabled()) << name;
        EXPECT_TRUE(window->toolbarButton(11)->isEnabled());
        EXPECT_FALSE(window->toolbarButton(3)->isEnabled());
    }
};

} // namespace

TEST_F(Rights, StartUpAppliesTheUsersCashierRow)
{
    start("1001", "cashier");  // demo rights: payments, reports and clearance slips
    const QStringList granted = {"Reports", "ClearanceSlip", "ComputerizedOR", "ManualOR", "TemporaryOR"};
    // The five columns must match exactly: a governed item of another column that came up enabled
    // fails too.
    expectGoverned([&](const QString& column) { return granted.contains(column); });
    expectOthersInDesignState();
}

TEST_F(Rights, ARowEnablesExactlyItsItems)
{
    start("2001", "super");
    // Each round grants a single column. The window is kept between rounds, so the item enabled in
    // the round before must also be switched off again.
    for (const app::RightItem& r : app::RightItems()) {
        SCOPED_TRACE(r.column);
        // Without this the column granted in the previous round would still be set. It removes the
        // rows of both form types.
        server->exec("DELETE FROM BILLING..tbFinancialUserSettings WHERE UserID = '2001'");
        server->exec(rightsRow("2001", "1", r.column));
        server->exec(rightsRow("2001", "2", "Reports, BuildFile, ClearanceSlip"));  // another form type counts not
        window->ApplyUserRights("2001", "1");
        expectGoverned([&](const QString& column) { return column == r.column; });
        expectOthersInDesignState();
    }
    // Everything granted but the clearance slip.
    server->exec("UPDATE BILLING..tbFinancialUserSettings SET Reports = 1, BuildFile = 1, ClearanceSlip = 0, "
                 "ORCancellation = 1, Refund = 1, ComputerizedOR = 1, ManualOR = 1, TemporaryOR = 1, CreditMemo = 1 "
                 "WHERE UserID = '2001' AND FormType = '1'");
    // The UPDATE changed the form type 1 row left by the last round. The check below expects every
    // governed column but ClearanceSlip to be granted, so a column that becomes governed later has
    // to be set in that statement as well.
    window->ApplyUserRights("2001", "1");
    expectGoverned([](const QString& column) { return column != "ClearanceSlip"; });
}

TEST_F(Rights, NoRowOrAnEmptyColumnGrantsNothing)
{
    start("2001", "super");
    // Everything is enabled to begin with, so the disabled state after the next call is the work
    // of ApplyUserRights and not a leftover from the design.
    expectGoverned([](const QString&) { return true; });
    window->ApplyUserRights("9999", "1");
    expectGoverned([](const QString&) { return false; });
    expectOthersInDesignState();
    EXPECT_TRUE(boxes.shown().empty());

    // A NULL column counts as not granted, and so do the columns this row doesn't mention;
    // ManualOR alone is 1.
    server->exec("INSERT INTO BILLING..tbFinancialUserSettings (UserID, FormType, Reports, ManualOR) VALUES ('8888', '1', NULL, 1)");
    window->ApplyUserRights("8888", "1");
    expectGoverned([](const QString& column) { return column == "ManualOR"; });
}

TEST_F(Rights, TheZelClientHasRightsOnlyInTheEditionsThatApplyThem)
{
    start("2001", "super");
    struct Case
    {
        const char* client;
        bool uvak;
        bool alternative;
        bool read;
    };
    // For ZEL either edition flag is enough to have the rights read; with neither, the table isn't
    // queried and every governed item is disabled although the row grants them all. Another client
    // needs no flag.
    const Case cases[] = {
        {"ZEL", false, false, false},
        {"ZEL", true, false, true},
        {"ZEL", false, true, true},
        {"QAVROT", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + (c.uvak ? " UVAK" : "") + (c.alternative ? " alternative" : ""));
        // Set after the log-in, so one started window serves all the cases. SetUp and TearDown
        // reset these values for the other tests.
        Working().ClientName = c.client;
        Working().UVAKEdition = c.uvak;
        Working().AltEditionFlag = c.alternative;
        testsupport::Recorder rec;
        window->ApplyUserRights("2001", "1");  // the row grants everything
        // The number of queries tells rights that were not read from rights that were read and
        // found empty; the menu looks the same in both cases.
        EXPECT_EQ(rec.matching(QRegularExpression("tbFinancialUserSettings")).size(), c.read ? 1 : 0);
        expectGoverned([&](const QString&) { return c.read; });
    }
}

TEST_F(Rights, TheRightsQueryKeepsTypedTextOutOfTheStatement)
{
    start("2001", "super");
    testsupport::Recorder rec;
    window->ApplyUserRights("20'01", "1");
    // The quote inside the ID is doubled, so 20'01 is looked up as a plain value. No such user has
    // a row, and nothing is granted.
    EXPECT_EQ(rec.matching(QRegularExpression("tbFinancialUserSettings")),
              QStringList({"Select * From BILLING..tbFinancialUserSettings WHERE UserID = '20''01' and FormType = '1'"}));
    expectGoverned([](const QString&) { return false; });
}

TEST_F(Rights, DoctorRefundRightForItsTwoClientsOnly)
{
    start("2001", "super");  // DoctorRefund granted in the demo row
    struct Case
    {
        const char* client;
        bool granted;
        bool expected;
    };
    // The QAVROT case without the grant shows that the row is consulted and the client name alone
    // doesn't give the right.
    const Case cases[] = {{"QAVROT", true, true}, {"ZURNE", true, true}, {"QAVROT", false, false}, {"DEMO", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        server->exec(QString("UPDATE BILLING..tbFinancialUserSettings SET DoctorRefund = %1 WHERE UserID = '2001'").arg(c.granted ? 1 : 0));
        Working().ClientName = c.client;
        testsupport::Recorder rec;
        EXPECT_EQ(app::HasDoctorRefundRight(), c.expected);
        if (QString(c.client) == "DEMO") {
            // For any client but the two, the answer comes without a statement to the server, even
            // though the row grants the right.
            EXPECT_TRUE(rec.texts().isEmpty());
        }
    }
}

// --- the user-settings screen ------------------------------------------------

namespace {

// Adds the settings screen to the logged-in program. Its callback records "user/form type" in
// `applied` instead of changing the main window, so a test can see whether the screen asked for
// rights to be reapplied.
class Settings : public Rights
{
protected:
    std::unique_ptr<app::frmUserSettings> screen;
    QStringList applied;

    void open(const QString& formType)
    {
        // A second call replaces the screen, but `applied` keeps what it has collected. The form
        // type is set before the screen is shown.
        screen = std::make_unique<app::frmUserSettings>(
            [this](const QString& user, const QString& type) { applied << user + "/" + type; });
        screen->setFormType(formType);
        screen->show();
    }
    void TearDown() override
    {
        // The screen is destroyed before the base class takes down the window and the working
        // values.
        screen.reset();
        Rights::TearDown();
    }
    QCheckBox* box(int n) const { return screen->findChild<QCheckBox*>(QString("chkCashier(%1)").arg(n)); }
    QPushButton* button(int n) const { return screen->findChild<QPushButton*>(QString("optOptions(%1)").arg(n)); }
    QLineEdit* userId() const { return screen->findChild<QLineEdit*>("txtFileValue(0)"); }
    QLineEdit* name() const { return screen->findChild<QLineEdit*>("txtFileValue(1)"); }
    void search(const QString& text)
    {
        userId()->setText(text);
        screen->findChild<QPushButton*>("cmdHeld")->click();
    }
    // The ten boxes that stand for a cashier's rights. Box 8 on the same tab is Check All and
    // stands for no right, so it is left out.
    static std::vector<int> cashierBoxes() { return {0, 1, 2, 3, 4, 5, 6, 7, 42, 43}; }
};

} // namespace

TEST_F(Settings, OnlyTheFormTypesTabIsUsableAndItsBoxesWaitForAnEmployee)
{
    start("2001", "super");
    // Given in lower case here and in capitals in the other tests; both must select the cashier
    // tab.
    open("cashier");
    auto* tabs = screen->findChild<QTabWidget*>("tabSettings");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_FALSE(tabs->isTabEnabled(2));
    EXPECT_EQ(screen->windowTitle(), "Financial User Settings");
    // Without an employee there is nobody to save for, so the boxes and OK stay disabled, while
    // button 3 can be used from the start.
    for (int b : cashierBoxes()) EXPECT_FALSE(box(b)->isEnabled()) << b;
    EXPECT_FALSE(box(8)->isEnabled());
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_EQ(button(2)->text(), "&OK    ");

    search("2001");
    EXPECT_EQ(userId()->text(), "2001");
    EXPECT_EQ(name()->text(), "CRUZ, RAMON DIAZ");
    for (int b : cashierBoxes()) {
        EXPECT_TRUE(box(b)->isEnabled()) << b;
        EXPECT_TRUE(box(b)->isChecked()) << b;  // the supervisor's demo row grants everything
    }
    EXPECT_TRUE(button(2)->isEnabled());

    // An employee without a cashier row: every box cleared.
    search("SAN");
    EXPECT_EQ(userId()->text(), "1001");
    // The row is deleted after the search by name has already found 1001. The next search has to
    // read the server again and clear the ticks, not keep those on the screen.
    server->exec("DELETE FROM BILLING..tbFinancialUserSettings WHERE UserID = '1001'");
    search("1001");
    for (int b : cashierBoxes()) EXPECT_FALSE(box(b)->isChecked()) << b;

    // Another ID typed over the one found needs a search of its own.
    userId()->clear();
    // Typing changes the ID without a search, so the name shown and the ticks would belong to
    // someone else. The name is emptied and OK disabled until the new ID has been searched.
    QTest::keyClicks(userId(), "2001");
    EXPECT_EQ(name()->text(), "");
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Settings, SearchMessagesAndTypedTextMadeSafe)
{
    start("2001", "super");
    open("CASHIER");
    // Blanks alone count as no entry and bring up the prompt instead of a search.
    search("   ");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Please enter Employee ID or First Few Letters of Last Name to Search.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().title, "Information");

    testsupport::Recorder rec;
    search("O'NEIL");
    // The search is one procedure call, with the cashiers' department 47 first and the typed text
    // second, its quote doubled.
    EXPECT_EQ(rec.texts(), QStringList({"BILLING..spBilling_SearchFinancialUsers '47','O''NEIL'"}));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.last().text, "Employee(s) not found.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(userId()->text(), "");
    EXPECT_FALSE(button(2)->isEnabled());

    // Cashiers are searched among the cashiering department.
    search("4001");
    EXPECT_EQ(boxes.shown().size(), 3u);
}

TEST_F(Settings, CheckAllTicksTheTabsListedBoxesOnly)
{
    start("2001", "super");
    open("CASHIER");
    // With no row stored, all boxes start unticked, so the ticks seen below come from Check All.
    server->exec("DELETE FROM BILLING..tbFinancialUserSettings WHERE UserID = '1001'");
    search("1001");
    box(8)->click();
    for (int b = 0; b <= 7; ++b) EXPECT_TRUE(box(b)->isChecked()) << b;
    // Boxes 42 and 43 are cashier rights as well, but Check All leaves them as they are.
    EXPECT_FALSE(box(42)->isChecked());
    EXPECT_FALSE(box(43)->isChecked());
    box(8)->click();
    for (int b = 0; b <= 7; ++b) EXPECT_FALSE(box(b)->isChecked()) << b;
}

TEST_F(Settings, SaveSendsTheStatementOfTheTicksOfItsTab)
{
    struct Case
    {
        const char* formType;
        const char* user;
        std::vector<int> ticked;  // Check All boxes are clicked
        const char* statement;
        const char* message;
    };
    // The statements are compared to the letter, so the position of each flag counts. The two
    // cashier cases share no box and together cover all ten: 7 and 4 give two ones, and the other
    // eight give six ones before the form type and two at the very end. The quoted '1', '2' or '3'
    // after the first run of flags is the form type of the tab.
    const Case cases[] = {
        {"CASHIER", "1001", {7, 4},
         "BILLING..spBilling_SaveUserSettingsCash'1001',0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,'1',0,0,0,0",
         "Cashier Settings has been successfully saved."},
        {"CASHIER", "1001", {0, 1, 2, 3, 5, 6, 42, 43},
         "BILLING..spBilling_SaveUserSettingsCash'1001',0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,1,1,0,1,1,0,0,0,0,0,0,0,'1',0,0,1,1",
         "Cashier Settings has been successfully saved."},
        {"BILLING", "4001", {9},
         "BILLING..spBilling_SaveUserSettingsCash'4001',1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,'2',0,0,0,0",
         "Billing Settings has been successfully saved."},
        {"TOVA", "3001", {26},
         "BILLING..spBilling_SaveUserSettingsCash'3001',1,1,1,0,0,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1,1,'3',0,0,0,0",
         "TOVA Settings has been successfully saved."},
    };
    start("2001", "super");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formType) + " " + c.statement);
        open(c.formType);
        search(c.user);
        // The search loads the stored row, so in the second case boxes 7 and 4 come up ticked from
        // the first save. All are cleared before the clicks because a click toggles: on a ticked
        // box it would remove the tick.
        for (const int b : {0, 1, 2, 3, 4, 5, 6, 7, 42, 43}) box(b)->setChecked(false);
        for (const int b : c.ticked) box(b)->click();
        const size_t before = boxes.shown().size();
        testsupport::Recorder rec;
        // Each tab has its own OK button: 2 for the cashiers, 0 for billing and 4 for TOVA.
        button(c.formType == QString("CASHIER") ? 2 : c.formType == QString("BILLING") ? 0 : 4)->click();

        EXPECT_EQ(rec.matching(QRegularExpression("SaveUserSettings")), QStringList({c.statement}));
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().title, "Message");
        // The user logged in is 2001, while the rows saved belong to 1001, 4001 and 3001, so the
        // running program's rights stay as they are.
        EXPECT_TRUE(applied.isEmpty());  // another user's rights
        EXPECT_EQ(userId()->text(), "");
        EXPECT_EQ(name()->text(), "");
        // The row stored reads back in the boxes.
        search(c.user);
        // A successful save empties the screen, which is why the user is searched again. Boxes 9
        // and 26 are the Check All boxes of their tabs and are left out of the read-back.
        for (const int b : c.ticked)
            if (b != 9 && b != 26) {
                EXPECT_TRUE(box(b)->isChecked()) << b;
            }
    }
    // These are the values of the second cashier case. It left just boxes 4 and 7 unticked, and
    // the two columns expected to be 0, Reports and ComputerizedOR, were set by the first case.
    EXPECT_EQ(server->count("SELECT * FROM BILLING..tbFinancialUserSettings WHERE UserID = '1001' AND FormType = '1' "
                            "AND ORCancellation = 1 AND Reports = 0 AND ComputerizedOR = 0 AND CreditMemo = 1 AND DoctorRefund = 1"),
              1);
}

TEST_F(Settings, AFailedSaveKeepsTheBoxesAndTheUser)
{
    start("2001", "super");
    open("CASHIER");
    search("1001");
    box(0)->setChecked(true);
    testsupport::Recorder rec;
    // Makes the save statement fail with this error number and text; the earlier search has
    // already gone through. The text reaches the user unchanged.
    rec.failMatching(QRegularExpression("SaveUserSettings"), 50000, "The settings table is locked.");
    button(2)->click();
    EXPECT_EQ(boxes.last().text, "The settings table is locked.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.last().title, "Warning!");
    // Unlike after a successful save, the ID, the ticks and the OK button stay, so the user can
    // try again without searching and ticking anew.
    EXPECT_EQ(userId()->text(), "1001");
    EXPECT_TRUE(box(0)->isChecked());
    EXPECT_TRUE(button(2)->isEnabled());
}

TEST_F(Settings, SavingOnesOwnRightsAppliesThemAtOnce)
{
    start("2001", "super");
    ASSERT_TRUE(item("mnuManualEntry")->isEnabled());
    ModalDriver driver;
    // The screen is opened from the main menu here, so the main window's own callback is used and
    // not the fixture's recording one. All the clicks happen inside this step, because trigger()
    // doesn't return while the dialog is open.
    driver.on("frmUserSettings", [this](QWidget& d) {
        ModalDriver::field(d, "txtFileValue(0)")->setText("2001");
        ModalDriver::click(d, "cmdHeld");
        d.findChild<QCheckBox*>("chkCashier(5)")->setChecked(false);  // Manual Official Receipt
        ModalDriver::click(d, "optOptions(2)");
        // Checked with the dialog still open: the rights change on saving, not on closing.
        EXPECT_FALSE(item("mnuManualEntry")->isEnabled());
        ModalDriver::click(d, "optOptions(3)");
    });
    item("mnuUserSettings")->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(item("mnuManualEntry")->isEnabled());
    EXPECT_FALSE(window->toolbarButton(4)->isEnabled());
    EXPECT_TRUE(item("mnuDataEntry")->isEnabled());
}

TEST_F(Settings, OnlyTheLoggedInUsersOwnSaveReappliesRights)
{
    start("2001", "super");
    open("CASHIER");
    search("2001");
    button(2)->click();
    // Exactly one call, with the form type as the '1' stored in the row and not as the word
    // CASHIER. The save test above covers the other side, where another user's save makes no call.
    EXPECT_EQ(applied, QStringList({"2001/1"}));
}

// --- the supervisor password -------------------------------------------------

TEST_F(Rights, SupervisorPasswordCheck)
{
    start("1001", "cashier");
    struct Case
    {
        const char* id;
        const char* password;
        bool accepted;
    };
    // Blanks around the ID and the password are ignored, but upper and lower case count. Employee
    // 5001 has the supervisor's code 'S' but belongs to department 2, and the query accepts just
    // 47 and 00.
    const Case cases[] = {
        {"2001", "super", true},
        {"  2001 ", " super  ", true},
        {"2001", "SUPER", false},
        {"2001", "", false},
        {"1001", "cashier", false},  // no supervisor
        {"5001", "super", false},    // a supervisor of another department
        {"x' or '1'='1", "x' or '1'='1", false},
        {"2001' --", "nothing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password);
        const size_t before = boxes.shown().size();
        app::frmPassword dialog(window.get());
        ModalDriver driver;
        driver.on("frmPassword", [&](QWidget& d) {
            ModalDriver::field(d, "txtUserID")->setText(c.id);
            ModalDriver::field(d, "txtPassword")->setText(c.password);
            ModalDriver::click(d, "cmdEnter");
        });
        // A refused entry leaves the dialog open, so a second step has to inspect and close it. An
        // accepted one closes by itself, and a second step would then have no dialog to run on.
        if (!c.accepted)
            driver.on("frmPassword", [&](QWidget& d) {
                // Refused: both texts stay for another try.
                EXPECT_EQ(ModalDriver::field(d, "txtUserID")->text(), c.id);
                EXPECT_EQ(ModalDriver::field(d, "txtPassword")->text(), c.password);
                d.close();
            });
        dialog.exec();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(dialog.OKCharge(), c.accepted);
        // VerifyID gives the ID without the blanks typed around it, and stays empty after a
        // refusal.
        EXPECT_EQ(dialog.VerifyID(), c.accepted ? "2001" : "");
        if (c.accepted) {
            EXPECT_EQ(boxes.shown().size(), before);
        } else {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.last().text, "Password not valid!");
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
            EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        }
    }
    // The query text is checked directly, without a dialog. Quotes in the ID are doubled, and the
    // password is scrambled before it is compared.
    EXPECT_EQ(app::frmPassword::CheckQuery("x' or '1'='1", "pw"),
              "Select EmployeeId, Password from password..tbpasswordmain where departmentid in ('47','00') and "
              "Right_Code1 = 'A' and Right_Code2 = 'S' and Employeeid = 'x'' or ''1''=''1' and Password = '"
                  + suite::ScramblePassword("pw") + "'");
}

TEST_F(Rights, AFailingPasswordQueryIsReportedAndTheProgramGoesOn)
{
    start("1001", "cashier");
    testsupport::Recorder rec;
    // Installed after the log-in, so start-up runs undisturbed. The pattern is case-sensitive and
    // matches the lower-case table name that the password check uses.
    rec.failMatching(QRegularExpression("tbpasswordmain"), 11, "Connection lost.");
    app::frmPassword dialog(window.get());
    ModalDriver driver;
    driver.on("frmPassword", [](QWidget& d) {
        ModalDriver::field(d, "txtUserID")->setText("2001");
        ModalDriver::field(d, "txtPassword")->setText("super");
        ModalDriver::click(d, "cmdEnter");
    });
    // The dialog survives the failed query and needs this second step to close it; otherwise
    // exec() would not return.
    driver.on("frmPassword", [](QWidget& d) { d.close(); });
    dialog.exec();
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(dialog.OKCharge());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "The password cannot be checked: Connection lost.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_FALSE(window->IsLoading());
}

TEST_F(Rights, ReceivablePasswordDialogComparesExactly)
{
    start("2001", "super");  // the demo hospital's receivable password is RECV
    // One entry differs in case, the other by a trailing blank. This dialog refuses both, whereas
    // the supervisor's password may have blanks around it.
    for (const char* typed : {"recv", "RECV "}) {
        int opened = 0;
        app::frmUserPassword dialog([&] { ++opened; });
        ModalDriver driver;
        driver.on("frmUserPassword", [&](QWidget& d) {
            ModalDriver::field(d, "txtPassword")->setText(typed);
            QTest::keyClick(ModalDriver::field(d, "txtPassword"), Qt::Key_Return);
            // A refusal empties the field, unlike in the supervisor dialog, where the text stays.
            // The dialog remains open and has to be closed by the step.
            EXPECT_EQ(ModalDriver::field(d, "txtPassword")->text(), "");
            d.close();
        });
        dialog.exec();
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(boxes.last().text, "Invalid Password!");
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        EXPECT_EQ(boxes.last().title, "Warning!");
    }
    int opened = 0;
    app::frmUserPassword dialog([&] { ++opened; });
    ModalDriver driver;
    // No close() here: the right password makes the dialog accept and end by itself, and the
    // callback must have run exactly once.
    driver.on("frmUserPassword", [](QWidget& d) {
        ModalDriver::field(d, "txtPassword")->setText("RECV");
        QTest::keyClick(ModalDriver::field(d, "txtPassword"), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(opened, 1);
}
