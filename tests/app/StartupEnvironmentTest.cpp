// Start-up with the environment dialog in its place, on the demo hospital.
#include "services/environment/TerminalSettings.h"

#include "suite/ModalDriver.h"

#include "session/Dialogs.h"
#include "session/WorkingValues.h"
#include "app/frmMainCashier.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/Settings.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings folder, the working values, the environment step and the server clock are set
// through calls that reach beyond this object, so TearDown puts each one back and a later test
// starts without them.
class StartupEnvironment : public ::testing::Test
{
protected:
    QTemporaryDir settingsDir;
    MessageBoxScript boxes;

    void SetUp() override
    {
        ui::Settings::setStorageFolder(settingsDir.path());
        session::ResetWorkingValues();
        services::registerEnvironmentDialogs();
        // 15:10 falls between 2:00 PM and 10:00 PM, which is why the dialog is expected to offer
        // the second shift.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 14), QTime(15, 10)); });
    }
    void TearDown() override
    {
        app::frmMainCashier::setLoadTerminalSettings({});
        db::embedded::setServerClock({});
        ui::Settings::setStorageFolder(QString());
        session::ResetWorkingValues();
    }
};

} // namespace

TEST_F(StartupEnvironment, TheDemoCashierConfirmsTheEnvironmentAfterLoggingIn)
{
    struct Case
    {
        const char* button;
        ui::Answer answer;
        bool runs;
    };
    for (const Case& c : {Case{"cmdOR(1)", ui::Answer::Yes, true}, Case{"cmdOR(0)", ui::Answer::Yes, false}}) {
        SCOPED_TRACE(c.button);
        // Each case has its own demo server. Declared before the window, it is still there when
        // the window is destroyed.
        testsupport::TestServer server({}, /*withDemo=*/true);
        app::frmMainCashier window(server.connectionString());
        ModalDriver driver;
        driver.logIn("1001", "cashier").on("frmOptions", [&](QWidget& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>("mskORNumber")->text(), "1201");
            EXPECT_EQ(d.findChild<QComboBox*>("cmbShift")->currentText(), "2nd Shift (2:00 PM - 10:00 PM)");
            d.findChild<QPushButton*>(c.button)->click();
        });
        // Queued before Load, because the message box comes up while Load is still running.
        boxes.answerNext(c.answer);
        EXPECT_EQ(window.Load(), c.runs);
        EXPECT_FALSE(window.Failed());
        // cmdOR(0) leaves 0 and "1" although the dialog had offered 1201 and the second shift: the
        // offer reaches the working values on cmdOR(1) alone.
        EXPECT_EQ(session::Working().ORNumber, c.runs ? 1201 : 0);
        EXPECT_EQ(session::Working().Shift, c.runs ? "2" : "1");
        window.close();
        // Without this the second case would start with the first one's 1201 and shift "2".
        session::ResetWorkingValues();
    }
    EXPECT_TRUE(session::Dialogs::isRegistered("frmCollectorEntry"));
    EXPECT_TRUE(session::Dialogs::isRegistered("frmHeadCashier"));
}
