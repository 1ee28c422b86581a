#pragma once
// Registers "frmDoctorsRefund" (a child window of the main window) and its
// last-number dialog "frmUpdateNextVoucherNo", the doctor-code window
// "frmBuildDV" and the doctors' bank report window "frmUnionBank" with the
// screen registry. The doctors' report dialogs are selection dialogs that
// the reports' rows show.
namespace doctors {
void RegisterScreens();
}
