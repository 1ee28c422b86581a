#pragma once
// The main window on the demo hospital with a user logged in, as the tests
// of its menus and of the windows they open use it: the screens a test
// needs registered, the rights of the demo users applied, the settings kept
// in a folder of the test's own and the terminal settings' step stood in by
// a counter that lets the program go on (or not, when `proceed` says so).
// What differs between the tests is data: what is registered and how the
// demo is changed (given at construction), and who logs in (given to
// start()).  MainWindowOnDemo.h is the program as main() starts it, the
// terminal settings chosen in their own dialog.
#include "suite/ModalDriver.h"

#include "app/UserRights.h"
#include "app/frmMainCashier.h"
#include "platform/ui/Settings.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace apptest {

class LoggedInOnDemo : public ::testing::Test
{
protected:
    // `registerScreens` registers what the test opens (app::RegisterProgram
    // for the whole program); `demoChanges` run on the demo before the
    // program starts on it.
    explicit LoggedInOnDemo(void (*registerScreens)(), QStringList demoChanges = {})
        : m_register(registerScreens), m_demoChanges(std::move(demoChanges))
    {
    }

    QTemporaryDir settingsDir;
    MessageBoxScript boxes;
    std::unique_ptr<testsupport::TestServer> server;
    std::unique_ptr<app::frmMainCashier> window;
    // How often the terminal settings' step ran since start(), and what it answers.
    int environmentShown = 0;
    bool proceed = true;

    void SetUp() override
    {
        ui::Settings::setStorageFolder(settingsDir.path());
        session::ResetWorkingValues();
        m_register();
        app::frmMainCashier::setLoadTerminalSettings([this](app::frmMainCashier&) {
            ++environmentShown;
            return proceed;
        });
        app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
    }
    void TearDown() override
    {
        window.reset();
        app::frmMainCashier::setLoadTerminalSettings({});
        app::frmMainCashier::setApplyUserRights({});
        ui::Settings::setStorageFolder(QString());
        session::ResetWorkingValues();
    }

    // A fresh demo server and the main window on it, shown, with `id`
    // logged in by `password`.
    void start(const QString& id, const QString& password)
    {
        server = std::make_unique<testsupport::TestServer>(m_demoChanges, /*withDemo=*/true);
        window = std::make_unique<app::frmMainCashier>(server->connectionString());
        ModalDriver driver;
        driver.logIn(id, password);
        ASSERT_TRUE(window->Load());
        window->show();
        environmentShown = 0;
    }

    // The supervisor's password as the password dialog asks for it.
    static void giveSupervisorPassword(QWidget& dialog)
    {
        ModalDriver::field(dialog, "txtUserID")->setText("2001");
        ModalDriver::field(dialog, "txtPassword")->setText("super");
        ModalDriver::click(dialog, "cmdEnter");
    }

    // Leaf items the user can choose: visible and enabled, under visible and
    // enabled menus.
    static void reachable(const QList<QAction*>& actions, QList<QAction*>& out)
    {
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
            if (a->menu()) reachable(a->menu()->actions(), out);
            else out << a;
        }
    }

private:
    void (*m_register)();
    QStringList m_demoChanges;
};

} // namespace apptest
