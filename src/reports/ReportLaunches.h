#pragma once
// The report items of the main window's menus, a row each (ReportLaunch.h),
// and what the program registers for them.

#include "ReportLaunch.h"

#include <vector>

namespace reports {

// The daily collection and cashier reports of the "Daily Reports" menu.
std::vector<Launch> DailyReportLaunches();
// The monthly, doctors' and tax reports of the "Monthly Reports" and
// "Doctor's Report" menus.
std::vector<Launch> MonthlyReportLaunches();
// The listing reports: the list of payments (with its export), checks,
// credit memos, refund vouchers, temporary receipts, assessments, and the
// list of payments for VAT.
std::vector<Launch> ListingReportLaunches();
// The doctors' reports of a period, the professional fee voucher and the
// batch reports of the doctors' bank uploads and refund vouchers.
std::vector<Launch> DoctorReportLaunches();
// The clearance slip of one in-patient (menu item and toolbar button).
Launch ClearanceSlipLaunch();
// Every row above.
std::vector<Launch> AllLaunches();

// Registers each row's runner under its item's key with the launcher
// registry (session/Launchers.h).
void RegisterLaunchers();

// Registers the report windows of this folder ("frmDailySummary") with the
// screen registry.
void RegisterScreens();

} // namespace reports
