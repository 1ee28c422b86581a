#pragma once
// The working values of the terminal the manual screen's tests run on, and
// the screen as the shared screen fixture takes it.

#include "payment/manual/frmManualOREntry.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <QDateTime>

namespace manualtest {

// The logged-in cashier's terminal as the demo sets it up: manual counter
// 801, suffix "I", the three-code edition.
inline void useDemoTerminal()
{
    session::WorkingValues& w = session::Working();
    w.DBConnection = w.CurrentUser->SQLConnection();
    w.ManualORNumber = 801;
    w.ManualSuffix = "I";
    w.UVAKEdition = true;
    w.Batch = "1";
    w.CashierName = "Maria L. Santos";
    w.ShiftName = "1st Shift";
    w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    w.ServerDate = "03/12/2026 09:00:00";
}

// The rest of the demo terminal's record, as start-up reads it, for a save
// and its printout.
inline void useDemoTerminalRecord()
{
    session::WorkingValues& w = session::Working();
    w.ORFrom = 0;
    w.ORTo = 99999999;
    w.ORNumber = 1201;
    w.ORSuffix = "I";
    w.PrincipalOR = "0001200";
    w.ReceiptType = "A";
    w.PRNumber = 301;
    w.DiagnosticNumber = 0;
    w.ORNumberV = 0;
    w.SuffixV = "V";
    w.Shift = "1";
    w.DirectPrint = true;   // a manual receipt opens in the viewer all the same
    w.SeparateVATOR = true; // the manual screen asks for no VAT printer
}

// The manual OR screen for paymenttest::SlipScreenFixture.
struct ManualScreen
{
    using Form = payment::manual::frmManualOREntry;
    static void UseTerminal() { useDemoTerminal(); }
    static constexpr bool EnableBeforeTyping = false;
};

} // namespace manualtest
