/*
 * Brings up a demo server, hooks the process-wide settings to it and drives the real login, so
 * that a test body starts with an active main window. SetUp() registers the screens and fixes
 * clock, rights and printer before the window exists, then queues the dialog answers before Load()
 * asks for them. Tests go on through open(), active(), box() and click(), which find widgets by
 * name and let the window settle after an action. TearDown() destroys the window first and then
 * takes the hooks back.
 */
#pragma once
// The program as main() puts it together on the demo hospital, logged in
// as cashier 1001 with the server's clock on the demo's day (03/12/2026)
// and receipts printed to PDF files: the main window shown, its screens
// opened from its menus and toolbar as the cashier opens them.
#include "app/UserRights.h"
#include "app/frmMainCashier.h"
#include "corrections/RegisterScreens.h"
#include "doctors/RegisterScreens.h"
#include "payment/cash/RegisterScreens.h"
#include "payment/manual/RegisterScreens.h"
#include "payment/temporary/RegisterScreens.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportPrinter.h"
#include "printing/RegisterScreens.h"
#include "services/environment/TerminalSettings.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../printing/PrintingTestSupport.h"
#include "../suite/ModalDriver.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FocusKeys.h"

namespace apptest {

class MainWindowOnDemo : public ::testing::Test
{
protected:
    testsupport::TestServer server{{}, /*withDemo=*/true};
    QTemporaryDir pdfs;
    MessageBoxScript boxes;
    // Declared after the server, whose connection string it is built from, and held by pointer so
    // that TearDown() decides when it goes.
    std::unique_ptr<app::frmMainCashier> window;

    void SetUp() override
    {
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(10, 15)); });
        services::registerEnvironmentDialogs();
        payment::cash::RegisterScreens();
        payment::manual::RegisterScreens();
        corrections::RegisterScreens();
        payment::temporary::RegisterScreens();
        doctors::RegisterScreens();
        printing::RegisterScreens();
        app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");

        window = std::make_unique<app::frmMainCashier>(server.connectionString());
        {
            // The answers are queued before Load(), which returns only once the login dialogs are
            // through. A failed assertion here skips the test body, but TearDown() still runs.
            ModalDriver driver;
            driver.logIn("1001", "cashier").on("frmOptions", [](QWidget& d) { ModalDriver::click(d, "cmdOR(1)"); });
            boxes.answerNext(ui::Answer::Yes);  // the shift double-checked
            ASSERT_TRUE(window->Load());
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Set after Load(), so that nothing done during login can replace it.
        session::Working().ReportPath = printingtest::shippedReports();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        report::SaveReportPrinterSetting("");
        app::frmMainCashier::setApplyUserRights({});
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    // Null when no child window is active.
    QWidget* active() const
    {
        QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // Returns whatever child is active afterwards: an item that opens no child yields the one
    // active before, or null.
    QMdiSubWindow* open(const char* menuItem)
    {
        window->menuItem(menuItem)->trigger();
        settle();
        return window->mdiArea()->activeSubWindow();
    }
    static QLineEdit* box(QWidget* screen, const char* name) { return screen->findChild<QLineEdit*>(name); }
    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
};

} // namespace apptest
