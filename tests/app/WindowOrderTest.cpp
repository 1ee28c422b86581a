// A report window, once closed, gives the focus back to the window it was
// opened from, on the demo hospital: the payroll of the doctors' refund
// window's bank copy hands it back to that window, not to the cash screen
// opened first; so does a report whose own dialog closed before it showed.
// Within that window the focus is back on the button that asked for the
// report, and a window closed by its own Quit leaves nothing behind.
#include "app/UserRights.h"
#include "app/frmMainCashier.h"
#include "doctors/RegisterScreens.h"
#include "payment/cash/RegisterScreens.h"
#include "printing/RegisterScreens.h"
#include "reports/ReportLaunches.h"
#include "services/PrintQString.h"
#include "services/environment/TerminalSettings.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../suite/ModalDriver.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The program's screens and dialogs as main() registers them.
void registerScreens()
{
    services::registerEnvironmentDialogs();
    payment::cash::RegisterScreens();
    doctors::RegisterScreens();
    printing::RegisterScreens();
    app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
}

// Logs in as the demo cashier, proceeding with her terminal's counters.
void logIn(app::frmMainCashier& window, MessageBoxScript& boxes)
{
    ModalDriver driver;
    driver.logIn("1001", "cashier").on("frmOptions", [](QWidget& d) { ModalDriver::click(d, "cmdOR(1)"); });
    boxes.answerNext(ui::Answer::Yes);  // the shift double-checked
    ASSERT_TRUE(window.Load());
}

QString shown(QMdiArea* area)
{
    QMdiSubWindow* active = area->activeSubWindow();
    return active ? active->widget()->windowTitle() : QString("(none)");
}

} // namespace

TEST(WindowOrder, AClosedReportGivesTheFocusBackToTheWindowItWasOpenedFrom)
{
    testsupport::TestServer server{{}, /*withDemo=*/true};
    MessageBoxScript boxes;
    registerScreens();
    reports::RegisterScreens();
    reports::RegisterLaunchers();
    {
        app::frmMainCashier window(server.connectionString());
        logIn(window, boxes);
        window.show();
        settle();
        session::Working().ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
        QMdiArea* area = window.mdiArea();
        EXPECT_EQ(shown(area), "OR Data Entry");
        QMdiSubWindow* refund = session::Screens::showChild("frmDoctorsRefund");
        ASSERT_TRUE(refund);
        settle();
        const QString refundWindow = refund->widget()->windowTitle();
        EXPECT_EQ(shown(area), refundWindow);

        // Each report viewed from its dialog, then closed: the refund window
        // is in front again.
        const struct
        {
            const char* dialog;
            std::function<void()> view;
            const char* report;
        } reports[] = {
            // The bank copy's payroll, from the processed refunds.
            {"frmSelectDateRange",
             [&] {
                 refund->widget()->findChild<QTabWidget*>()->setCurrentIndex(1);
                 refund->widget()->findChild<QPushButton*>("cmBankCopy")->click();
             },
             "Payroll for Doctors Report"},
            // A daily report from the main window's menu, its dialog gone first.
            {"frmReportDateShift", [&] { window.menuItem("mnuDailyCollectionAll")->trigger(); },
             "Daily Collection Report"},
        };
        for (const auto& r : reports) {
            SCOPED_TRACE(r.report);
            {
                ModalDriver driver;
                driver.on(r.dialog, [](QWidget& d) { ModalDriver::click(d, "cmdView"); });
                r.view();
                EXPECT_TRUE(driver.done());
            }
            settle();
            EXPECT_EQ(shown(area), r.report);
            area->activeSubWindow()->close();
            settle();
            EXPECT_EQ(shown(area), refundWindow);
        }
    }
    app::frmMainCashier::setApplyUserRights({});
    session::ResetWorkingValues();
}

TEST(WindowOrder, AfterTheBankCopysReportEnterIsBankCopyAgainAndQuitLeavesNoEmptyWindowBehind)
{
    testsupport::TestServer server{{}, /*withDemo=*/true};
    MessageBoxScript boxes;
    registerScreens();
    {
        app::frmMainCashier window(server.connectionString());
        logIn(window, boxes);
        // The window manager hands the main window the keyboard whenever a
        // dialog over it has closed.
        const auto active = [&] {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            settle();
        };
        window.show();
        active();
        session::Working().ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
        QMdiArea* area = window.mdiArea();
        const QString caption = QString(window.windowTitle()).remove(" - [OR Data Entry]");
        area->closeAllSubWindows();
        settle();
        window.menuItem("mnuRefundtoDoctors")->trigger();
        settle();
        QMdiSubWindow* refund = area->activeSubWindow();
        ASSERT_TRUE(refund);
        refund->widget()->findChild<QTabWidget*>()->setCurrentIndex(1);
        auto* bankCopy = refund->widget()->findChild<QPushButton*>("cmBankCopy");
        bankCopy->setFocus();

        // Bank Copy, a range, Enter: the payroll shows; closed with Ctrl+X.
        {
            ModalDriver driver;
            driver.on("frmSelectDateRange", [](QWidget& d) {
                auto* view = d.findChild<QPushButton*>("cmdView");
                view->setFocus();
                QTest::keyClick(view, Qt::Key_Return);
            });
            QTest::keyClick(bankCopy, Qt::Key_Return);
            EXPECT_TRUE(driver.done());
        }
        active();
        ASSERT_EQ(shown(area), "Payroll for Doctors Report");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        EXPECT_EQ(shown(area), refund->widget()->windowTitle());
        EXPECT_EQ(QApplication::focusWidget(), bankCopy);

        // The next Enter is Bank Copy again, not Quit; cancelled, it stays there.
        {
            ModalDriver driver;
            driver.on("frmSelectDateRange", [](QWidget& d) { ModalDriver::click(d, "cmdCancel"); });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(driver.done());
        }
        active();
        EXPECT_EQ(area->subWindowList().size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), bankCopy);

        // Quit closes the window whole: nothing is left open, and the caption
        // names no window.
        auto* quit = refund->widget()->findChild<QPushButton*>("cmdClose2");
        quit->setFocus();
        QTest::keyClick(quit, Qt::Key_Return);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        EXPECT_TRUE(area->subWindowList().isEmpty());
        EXPECT_EQ(window.windowTitle(), caption);
    }
    app::frmMainCashier::setApplyUserRights({});
    session::ResetWorkingValues();
}
