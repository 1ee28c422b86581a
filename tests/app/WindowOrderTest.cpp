// A report window, once closed, gives the focus back to the window it was
// opened from, on the demo hospital: the payroll of the doctors' refund
// window's bank copy hands it back to that window, not to the cash screen
// opened first; so does a report whose own dialog closed before it showed.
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
    services::registerEnvironmentDialogs();
    payment::cash::RegisterScreens();
    doctors::RegisterScreens();
    printing::RegisterScreens();
    reports::RegisterScreens();
    reports::RegisterLaunchers();
    app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
    {
        app::frmMainCashier window(server.connectionString());
        {
            ModalDriver driver;
            driver.logIn("1001", "cashier").on("frmOptions", [](QWidget& d) { ModalDriver::click(d, "cmdOR(1)"); });
            boxes.answerNext(ui::Answer::Yes);  // the shift double-checked
            ASSERT_TRUE(window.Load());
        }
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
