#pragma once
// The cashier environment: the terminal's receipt counters, shift and
// collection date, confirmed by the cashier in the environment dialog.
//
// The dialogs of this folder stand below app (they store the counters with
// the save-call builders of services), so app reaches them through the
// session's slots that registerEnvironmentDialogs() fills:
//   - start-up and Update Cashier Settings: session::StartupSteps'
//     LoadTerminalSettings step, i.e. LoadTerminalSettings();
//   - Log In as Different Collector: session::Dialogs::show("frmCollectorEntry");
//   - Update Head Cashier: session::Dialogs::show("frmHeadCashier").

namespace services {

// Reads the terminal record of the logged-in user and its principal-OR
// record, shows the environment dialog modally and answers whether the
// cashier proceeded (the working values, the terminal record and the
// principal-OR record are then set). False when the dialog was cancelled or
// closed. Database errors of the reads reach the caller.
bool LoadTerminalSettings();

// Puts the environment dialog and the collector and head-cashier dialogs
// behind app's hooks. Called once by the program before start-up.
void registerEnvironmentDialogs();

} // namespace services
