#pragma once
// The working values of the terminal the temporary receipt screen's tests
// run on.

#include "payment/temporary/frmTemporaryReceipt.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <QDateTime>

namespace temporarytest {

// The logged-in cashier's terminal, the demo's 1001: PR counter 123, suffix
// "I", and the demo's other counters (OR 1201, manual OR 801), which the
// saves and the posting store back.
inline void useTerminal()
{
    session::WorkingValues& w = session::Working();
    w.DBConnection = w.CurrentUser->SQLConnection();
    w.PRNumber = 123;
    w.ORFrom = 0;
    w.ORTo = 99999999;
    w.ORNumber = 1201;
    w.ManualORNumber = 801;
    w.ManualSuffix = "I";
    w.ORNumberV = 0;
    w.SuffixV = "V";
    w.DiagnosticNumber = 0;
    w.ReceiptType = "A";
    w.ORSuffix = "I";
    w.Batch = "1";
    w.CashierName = "Maria L. Santos";
    w.ShiftName = "1st Shift";
    w.PrincipalOR = "OR0000500I";
    w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    w.RemitDate = QDateTime(QDate(2026, 3, 13), QTime());
    w.ServerDate = "03/12/2026 09:00:00";
}

// The temporary receipt screen for paymenttest::SlipScreenFixture.
struct TemporaryScreen
{
    using Form = payment::temporary::frmTemporaryReceipt;
    static void UseTerminal() { useTerminal(); }
    static constexpr bool EnableBeforeTyping = true;
};

} // namespace temporarytest
