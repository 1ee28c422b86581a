#pragma once
// The doctors' report forms on a server of their own: the cashier 1001
// (Maria L. Santos) logged in, 2001 (Ramon D. Cruz) another employee on
// file, the shifts MORNING, AFTERNOON and NIGHT listed for the build, the
// collection date 03/10/2026, and the hospital's name, address and report
// folder as start-up sets them.

#include "services/environment/EnvironmentFixture.h"

#include "doctors/DoctorReportForm.h"
#include "doctors/DoctorReportForms.h"
#include "doctors/PeriodEncoderPart.h"

#include "services/PrintQString.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace formstest {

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
