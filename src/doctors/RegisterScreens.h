#pragma once
// Registers "frmDoctorsRefund" (a child window of the main window) and its
// last-number dialog "frmUpdateNextVoucherNo" with the screen registry.
namespace doctors {
void RegisterScreens();
}
