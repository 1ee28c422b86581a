#pragma once
// The doctors' report dialogs on a server of their own: the cashier 1001
// (Maria L. Santos) logged in, 2001 (Ramon D. Cruz) another employee on
// file, the shifts MORNING, AFTERNOON and NIGHT listed for the build, the
// collection date 03/10/2026, and the hospital's name, address and report
// folder as start-up sets them. Each dialog starts as at the beginning of a
// run; its report item runs as its menu item runs it.

#include "services/environment/EnvironmentFixture.h"

#include "../../reports/LaunchRecorder.h"

#include "selection/SelectionDialogs.h"
#include "session/ReportItems.h"

#include "services/PrintQString.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace formstest {

namespace items = session::items;

// The item's dialog, as its row names it, with `step` playing the cashier
// in it: a modal dialog while the item runs, a modeless one once the item
// has shown it.
inline void play(const QString& item, const std::function<void(QWidget&)>& step)
{
    const reports::Launch launch = reportstest::launchOf(item);
    if (!launch.modeless) {
        ModalDriver driver;
        driver.on(launch.dialogUntilOpened, step);
        reports::RunLaunch(launch);
        EXPECT_TRUE(driver.done());
        return;
    }
    reports::RunLaunch(launch);
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == launch.dialogUntilOpened && top->isVisible()) dialog = top;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    step(*dialog);
    // A dialog closed goes at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether the item's dialog is up.
inline bool dialogUp(const QString& item)
{
    const selection::SelectionDialog* d = selection::SelectionDialogNamed(reportstest::launchOf(item).dialogUntilOpened);
    return d && d->IsLoaded();
}

inline const char* const NotFound = "Collector not found on file.";
inline const QString Hospital = "SAINT ALDERIC MEDICAL CENTER";
inline const QString Address = "12 Harbor Road, Port Elling";

class FormsTest : public envtest::EnvironmentTest
{
protected:
    void SetUp() override
    {
        EnvironmentTest::SetUp();
        serve();
        session::WorkingValues& w = session::Working();
        w.CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        w.CashierName = "Maria L. Santos";
        w.HospitalName = Hospital;
        w.HospitalAddress = Address;
        w.ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
        selection::ResetSelectionDialogs();
    }
    void TearDown() override
    {
        selection::ResetSelectionDialogs();
        EnvironmentTest::TearDown();
    }

    // Types into a box of the window that has the keyboard, replacing its text.
    static void type(QWidget& window, const char* box, const QString& text)
    {
        envtest::activate(window);
        auto* edit = control<QLineEdit>(window, box);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
    }
    static void click(QWidget& window, const char* name)
    {
        auto* button = control<QAbstractButton>(window, name);
        const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
        QTest::mouseClick(button, Qt::LeftButton, {}, option ? QPoint(6, button->height() / 2) : QPoint());
    }
};

} // namespace formstest
