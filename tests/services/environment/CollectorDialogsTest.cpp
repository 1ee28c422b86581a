// The collector and head-cashier dialogs with their shared employee-ID check.
#include "EnvironmentFixture.h"

#include "services/environment/frmCollectorEntry.h"
#include "services/environment/frmHeadCashier.h"

#include "services/PrintQString.h"
#include "platform/ui/ProgramTitle.h"
#include "support/Recorder.h"

#include <QPushButton>
#include <QTest>

using session::Working;
using envtest::EnvironmentTest;

namespace {

const char* const ShiftQuestion = "Please Double Check your Shifting Schedule. Are you sure it is correct?";

// Types the ID and leaves the box with Enter, which checks it.
void typeID(QWidget& dialog, const QString& id)
{
    // The keyboard focus only lands on a box in the active window, and the check depends on the
    // box losing that focus, so the dialog is activated first.
    envtest::activate(dialog);
    auto* box = dialog.findChild<QLineEdit*>("txtCollectorID");
    box->setFocus();
    box->setText(id);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// The handler runs while ShowCollectorEntry is still waiting on its modal dialog, so it has to be
// registered before the call. What the dialog showed is checked inside the handler, and the
// messages, statements and working values it left behind after the call.
TEST_F(EnvironmentTest, CollectorCheckRefusesAnUnknownID)
{
    serve();
    testsupport::Recorder rec;
    ModalDriver driver;
    driver.on("frmCollectorEntry", [&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Collector Entry");
        auto* proceed = control<QPushButton>(d, "cmdProceed");
        EXPECT_FALSE(proceed->isEnabled());
        typeID(d, "2001");
        // The name is put together from the employee record: RAMON, DIAZ, CRUZ becomes first name,
        // middle initial and last name in mixed case.
        EXPECT_EQ(boxText(d, "txtCollectorName"), "Ramon D. Cruz");
        EXPECT_TRUE(proceed->isEnabled());
        // An accepted ID comes first, so the refusal has a name to clear and an enabled button to
        // disable. The quote in the ID also shows that it is doubled in the statement, O'9 going
        // out as 'O''9'.
        typeID(d, "O'9");
        EXPECT_EQ(boxText(d, "txtCollectorName"), "");
        EXPECT_FALSE(proceed->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(d, "txtCollectorID"));
        closeIfOpen(d);
    });
    EXPECT_FALSE(services::ShowCollectorEntry());

    EXPECT_EQ(boxes.texts(), QStringList{"Collector not found on file."});
    EXPECT_EQ(boxes.last().icon, ui::Icon::None);
    EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
    EXPECT_EQ(rec.matching(QRegularExpression("CollectorValidate")),
              QStringList({"BILLING..spCash_CollectorValidate '2001'", "BILLING..spCash_CollectorValidate 'O''9'"}));
    // Closing without Proceed sets no collector, although 2001 was accepted on the way; the value
    // is still the blank one from SetUp.
    EXPECT_EQ(Working().CollectorID, "");
}

// Two dialogs open in turn within one call: Proceed in the first stores the collector, then the
// terminal settings are loaded again, which opens frmOptions. Both handlers must be registered
// before the call.
TEST_F(EnvironmentTest, CollectorProceedSetsTheCollectorAndReloadsTheTerminalSettings)
{
    serve();
    Working().CollectorID = "1001";
    ModalDriver driver;
    driver
        .on("frmCollectorEntry",
            [&](QWidget& d) {
                typeID(d, "2001");
                QTest::mouseClick(control<QPushButton>(d, "cmdProceed"), Qt::LeftButton);
                closeIfOpen(d);
            })
        .on("frmOptions", [&](QWidget& d) {
            EXPECT_EQ(Working().CollectorID, "2001");
            // The terminal stays the logged-in cashier's.
            EXPECT_EQ(boxText(d, "txtCashier"), "Maria L. Santos");
            // The fixture has no terminal record, so the OR number box starts blank and Proceed
            // would refuse it.
            control<QLineEdit>(d, "mskORNumber")->setText("1201");
            control<QPushButton>(d, "cmdOR(1)")->click();
            closeIfOpen(d);
        });
    EXPECT_TRUE(services::ShowCollectorEntry());
    EXPECT_EQ(Working().CollectorID, "2001");
    EXPECT_EQ(boxes.texts(), QStringList{ShiftQuestion});
    // The row is saved under 1001, the logged-in cashier, and not under 2001, the collector just
    // chosen.
    EXPECT_EQ(server->count("select * from billing..tbCashReceiptTerminal where TerminalID = '1001'"), 1);
}

TEST_F(EnvironmentTest, CollectorCancelSkipsTheCheck)
{
    serve();
    Working().CollectorID = "1001";
    ModalDriver driver;
    driver.on("frmCollectorEntry", [&](QWidget& d) {
        envtest::activate(d);
        auto* box = control<QLineEdit>(d, "txtCollectorID");
        box->setFocus();
        box->setText("NOBODY");
        // A real mouse click takes the focus from the ID box, which is what would start the check
        // on NOBODY. Calling click() would leave the focus where it was and prove nothing.
        QTest::mouseClick(control<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
        closeIfOpen(d);
    });
    EXPECT_FALSE(services::ShowCollectorEntry());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(Working().CollectorID, "1001");
}

TEST_F(EnvironmentTest, ProceedChecksAnIDEditedAfterItsCheck)
{
    serve();
    ModalDriver driver;
    driver.on("frmCollectorEntry", [&](QWidget& d) {
        typeID(d, "2001");
        // Setting the text and calling click() never moves the focus, so leaving the box cannot
        // trigger a check. Proceed is still enabled from 2001 and has to notice by itself that
        // 2002 was not checked.
        control<QLineEdit>(d, "txtCollectorID")->setText("2002");
        control<QPushButton>(d, "cmdProceed")->click();
        EXPECT_TRUE(d.isVisible());
        closeIfOpen(d);
    });
    EXPECT_FALSE(services::ShowCollectorEntry());
    EXPECT_EQ(boxes.texts(), QStringList{"Collector not found on file."});
    EXPECT_EQ(Working().CollectorID, "");
}

TEST_F(EnvironmentTest, HeadCashierOpensWithTheOneInForceAndUpdatesTheOptions)
{
    // The update needs an existing options row; without one the dialog reports that the cash
    // options are not on file.
    serve({"INSERT INTO billing..tbCashOptions (HeadCashierID) VALUES ('1001')"});
    Working().HeadCashierID = "1001";
    ModalDriver driver;
    driver.on("frmHeadCashier", [&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Update Head Cashier");
        EXPECT_EQ(boxText(d, "txtCollectorID"), "1001");
        EXPECT_EQ(boxText(d, "txtCollectorName"), "Maria L. Santos");
        auto* proceed = control<QPushButton>(d, "cmdProceed");
        // The head cashier in force is shown with the name filled in, yet Proceed stays disabled
        // until an ID has been typed and accepted.
        EXPECT_FALSE(proceed->isEnabled());
        typeID(d, "9999");
        EXPECT_FALSE(proceed->isEnabled());
        typeID(d, "2001");
        ASSERT_TRUE(proceed->isEnabled());
        proceed->click();
        closeIfOpen(d);
    });
    EXPECT_TRUE(services::ShowHeadCashier());
    EXPECT_EQ(boxes.texts(), QStringList({"Cashier not found on file.", "Head cashier has been updated."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(Working().HeadCashierID, "2001");
    EXPECT_EQ(server->count("select * from billing..tbCashOptions where HeadCashierID = '2001'"), 1);
}

TEST_F(EnvironmentTest, HeadCashierNotUpdatedIsSaid)
{
    struct Case
    {
        const char* name;
        bool failing;
        const char* message;
    };
    // An update that finds no row raises no database error, so it needs a message of its own; a
    // failing one passes on the server's text.
    const Case cases[] = {
        {"no options row", false, "Head cashier has not been updated.\nThe cash options are not on file."},
        {"failing update", true, "Head cashier has not been updated.\nSimulated failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The failing case gets its options row, so the simulated error is the only thing that can
        // stop the update.
        serve(c.failing ? QStringList{"INSERT INTO billing..tbCashOptions (HeadCashierID) VALUES ('1001')"}
                        : QStringList{});
        Working().HeadCashierID = "1001";
        testsupport::Recorder rec;
        if (c.failing) rec.failMatching(QRegularExpression("update BILLING..tbCashOptions"));
        // A script for each case keeps the first case's message out of the second one's list.
        MessageBoxScript script;
        ModalDriver driver;
        driver.on("frmHeadCashier", [&](QWidget& d) {
            typeID(d, "2001");
            control<QPushButton>(d, "cmdProceed")->click();
            EXPECT_TRUE(d.isVisible());
            closeIfOpen(d);
        });
        EXPECT_FALSE(services::ShowHeadCashier());
        EXPECT_EQ(script.texts(), QStringList{c.message});
        EXPECT_EQ(script.last().icon, ui::Icon::Exclamation);
        // The working value follows the database: it changes only after a successful update.
        EXPECT_EQ(Working().HeadCashierID, "1001");
    }
}
