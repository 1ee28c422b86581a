#pragma once
// The working values of the terminal the temporary receipt screen's tests
// run on.

#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <QDateTime>

namespace temporarytest {

// The logged-in cashier's terminal: PR counter 123, suffix "I".
inline void useTerminal()
{
    session::WorkingValues& w = session::Working();
    w.DBConnection = w.CurrentUser->SQLConnection();
    w.PRNumber = 123;
    w.ORSuffix = "I";
    w.Batch = "1";
    w.CashierName = "Maria L. Santos";
    w.ShiftName = "1st Shift";
    w.PrincipalOR = "OR0000500I";
    w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    w.RemitDate = QDateTime(QDate(2026, 3, 13), QTime());
    w.ServerDate = "03/12/2026 09:00:00";
}

} // namespace temporarytest
