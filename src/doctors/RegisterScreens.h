#pragma once
// Registers "frmDoctorsRefund" (a child window of the main window) and its
// last-number dialog "frmUpdateNextVoucherNo", the doctor-code window
// "frmBuildDV", the doctors' report forms "frmSortedPerOR", "frmDoctorsCopy",
// "frmPerDoctorPerOR", "frmReportProfVoucher" and the batch report dialog
// "frmDVNumber" with the screen registry.
namespace doctors {
void RegisterScreens();
}
