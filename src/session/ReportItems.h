#pragma once
// The keys of the report items: the object name of each item of the main
// window's menus that runs a report, under which the item's launcher is
// registered (Launchers.h) and its row in the reports' table is found. The
// menus, the rows and the registry use these constants, never the text.

namespace session::items {

// Daily Reports
inline constexpr char mnuDailyCollectionAll[] = "mnuDailyCollectionAll";
inline constexpr char mnuDetailed[] = "mnuDetailed";
inline constexpr char mnuDailyCollectionVat[] = "mnuDailyCollectionVat";
inline constexpr char mnuDailyCollectionNonVat[] = "mnuDailyCollectionNonVat";
inline constexpr char mnuDailyCollectionRangeOR[] = "mnuDailyCollectionRangeOR";
inline constexpr char mnuDailyCashReportSummary[] = "mnuDailyCashReportSummary";
inline constexpr char mnuListOfPayments[] = "mnuListOfPayments";
inline constexpr char mnuDailyCashReport[] = "mnuDailyCashReport";
inline constexpr char mnuChecksReport[] = "mnuChecksReport";
inline constexpr char mnuPerDept[] = "mnuPerDept";
inline constexpr char mnuReportsDailySummary[] = "mnuReportsDailySummary";
inline constexpr char mnuBreakdown[] = "mnuBreakdown";
inline constexpr char mnuListOfPaymentsForVAT[] = "mnuListOfPaymentsForVAT";
inline constexpr char mnuCashierDailySummary[] = "mnuCashierDailySummary";

// Monthly Reports
inline constexpr char mnuMonthlyCollection[] = "mnuMonthlyCollection";
inline constexpr char mnuDoctorsPerformance[] = "mnuDoctorsPerformance";
inline constexpr char mnuDepartmentalIncomeSummary[] = "mnuDepartmentalIncomeSummary";
inline constexpr char mnuDoctorsIncomeSummary[] = "mnuDoctorsIncomeSummary";
inline constexpr char mnuCashierMonthlySummary[] = "mnuCashierMonthlySummary";

// Temporary Receipt Reports
inline constexpr char mnuReportOutstandingTR[] = "mnuReportOutstandingTR";
inline constexpr char mnuPostedTemporaryReceipts[] = "mnuPostedTemporaryReceipts";

// Doctor's Report: By Period, Quarterly, Annual Reports and the lists below them
inline constexpr char mnuPerDoc[] = "mnuPerDoc";
inline constexpr char mnuByDoc[] = "mnuByDoc";
inline constexpr char mnuPO[] = "mnuPO";
inline constexpr char mnuPOByDoctor[] = "mnuPOByDoctor";
inline constexpr char mnuMonthlyWT[] = "mnuMonthlyWT";
inline constexpr char mnuDocVoucher[] = "mnuDocVoucher";
inline constexpr char mnuQuarterlyList[] = "mnuQuarterlyList";
inline constexpr char mnuWithholdingTaxOnProfFee[] = "mnuWithholdingTaxOnProfFee";
inline constexpr char mnuYearEndAlphalist[] = "mnuYearEndAlphalist";
inline constexpr char mnuYearEndAlphalistQuarterly[] = "mnuYearEndAlphalistQuarterly";
inline constexpr char mnuPerDoctor[] = "mnuPerDoctor";
inline constexpr char mnuDoctorsCopy[] = "mnuDoctorsCopy";
inline constexpr char mnuSortedPerOfficialReceipt[] = "mnuSortedPerOfficialReceipt";

// The rest of the Reports menu
inline constexpr char mnuRV[] = "mnuRV";
inline constexpr char mnuCM[] = "mnuCM";
inline constexpr char mnuListOfAssessments[] = "mnuListOfAssessments";
inline constexpr char mnuUploadView[] = "mnuUploadView";
inline constexpr char mnuRefund[] = "mnuRefund";

// File menu and toolbar
inline constexpr char mnuClearanceSlip[] = "mnuClearanceSlip";

} // namespace session::items
