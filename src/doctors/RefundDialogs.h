#pragma once
// The selection dialogs of the doctors' refund window: the voucher range of
// the refund forms and the date ranges of the refund summaries.  Each is one
// selection dialog of the run whose results stay from one showing to the
// next until its View Report or Cancel sets them; Cancel and the close box
// clear what each says.

#include "selection/SelectionDialog.h"

#include <QString>

#include <optional>

namespace doctors {

// "Print Doctors Refund Form": StartNumber and EndNumber (the boxes' texts
// as typed), CaseType ("P" or "H"), PrintDirect and NoOfCopies (a whole
// number, as text).  The caller fills both number boxes before showing it.
// Cancel clears the range and PrintDirect.
selection::SelectionDialog& frmReportRefundByVoucherNo();

// The refund summaries: StartDate and EndDate ("MM/dd/yyyy") and CaseType
// ("", "P" or "H").  Cancel clears StartDate.
selection::SelectionDialog& frmReportDateRefundSummary();

// A fuller summary dialog: SelectedStartDate and SelectedEndDate
// ("MM/dd/yyyy"), SelectedDoctor (a confirmed doctor's code, or empty for
// all) and SelectedCaseType ("H" or "P").  Cancel clears SelectedStartDate.
selection::SelectionDialog& frmReportDateRangeRefund();

// The three dialogs back to the start of a run.
void ResetRefundDialogs();

// The copies box as a whole number of copies in the 16-bit range; nullopt
// for any other text.
std::optional<short> CopiesNumber(const QString& text);

} // namespace doctors
