#pragma once
// The selection dialogs on a server of their own: the cashier 1001 (Maria L.
// Santos) logged in, 2001 (Ramon D. Cruz) the terminal's collector, the
// server date read at start-up 03/14/2026 and the collection date
// 03/10/2026. Every dialog starts as at the beginning of a run.

#include "services/environment/EnvironmentFixture.h"

#include "selection/SelectionDialogs.h"

#include "services/PrintQString.h"
#include "support/Recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

namespace seltest {

const char* const ServerDay = "03/14/2026";
const char* const CollectionDay = "03/10/2026";
const char* const NotFound = "Collector not found on file.";

// A KRA-like shift table: a day shift and two night shifts.
inline const QStringList KraShifts = {
    "DELETE FROM billing..tbCashShift",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('1', 6, 14, 'DAY', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('2', 22, 6, 'NIGHT', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('3', 7, 7, 'ROUND', 'I')",
};

class SelectionTest : public envtest::EnvironmentTest
{
protected:
    void SetUp() override
    {
        EnvironmentTest::SetUp();
        selection::ResetSelectionDialogs();
    }
    void TearDown() override
    {
        selection::ResetSelectionDialogs();
        EnvironmentTest::TearDown();
    }

    void open(const QStringList& fixture = {})
    {
        serve(fixture);
        session::WorkingValues& w = session::Working();
        w.CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        w.CollectorID = "2001";
        w.CashierName = "Maria L. Santos";
    }

    static QString dateShown(QWidget& d, const char* name) { return control<QDateEdit>(d, name)->date().toString("MM/dd/yyyy"); }
    // A click on the button; on a check box or option button, on its box,
    // the part that takes clicks whatever the width of the control.
    static void click(QWidget& d, const char* name)
    {
        auto* button = control<QAbstractButton>(d, name);
        const bool choice = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, choice ? QPoint(6, button->height() / 2) : QPoint());
    }
    // Types into the collector ID box, as the user would after clicking in it.
    static void typeID(QWidget& d, const QString& id)
    {
        envtest::activate(d);
        auto* box = control<QLineEdit>(d, "txtCollectorID");
        box->setFocus();
        box->selectAll();
        if (id.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        else QTest::keyClicks(box, id);
    }
    static QStringList items(QWidget& d)
    {
        auto* list = control<QComboBox>(d, "cmbShift");
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->itemText(i);
        return all;
    }
};

} // namespace seltest
