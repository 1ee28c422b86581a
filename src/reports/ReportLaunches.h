#pragma once
// The report items of the main window's menus, a row each (ReportLaunch.h),
// and what the program registers for them.

#include "ReportLaunch.h"

#include <functional>
#include <utility>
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
// The clearance slip of one in-patient (menu item and toolbar button).
Launch ClearanceSlipLaunch();
// Every row above.
std::vector<Launch> AllLaunches();

// Each item name with its runner, for the main window's launcher registry.
std::vector<std::pair<QString, std::function<void()>>> ReportLaunchers();

// Registers the report windows of this folder ("frmDailySummary") with the
// screen registry.
void RegisterScreens();

} // namespace reports
