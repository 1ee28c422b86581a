#pragma once
// The selection dialogs of the run, each reached by its name. They are one
// kind of dialog, told apart by their designs.

#include "SelectionDialog.h"

namespace selection {

// The date of a report or of the doctors' refund processing.
SelectionDialog& frmSelectDate();
SelectionDialog& frmSelectDateRange();
// A date, or a range, and the collector.
SelectionDialog& frmSelectDateCollector();
SelectionDialog& frmSelectDateRangeCollector();
// The list of payments: date, encoder or shift, and for QAVROT an end.
SelectionDialog& frmReportDate();
// Date (and an end date a caller may ask for), encoder, shift, the detail
// and card check boxes a caller may show.
SelectionDialog& frmReportDateShift();
SelectionDialog& frmReportDateRangeShift();
// The VAT and non-VAT receipt ranges, encoder and shift.
SelectionDialog& frmReportRangeORShift();
// A month, a quarter of a year, a year; a month and the collector.
SelectionDialog& frmSelectMonth();
SelectionDialog& frmSelectQuarter();
SelectionDialog& frmSelectYear();
SelectionDialog& frmSelectMonthCollector();

// The doctors' reports of a period, encoder and tax option (see
// PeriodAndEncoder): frmSortedPerOR, frmDoctorsCopy, frmPerDoctorPerOR; the
// batch number of the uploaded report and the refund vouchers, frmDVNumber
// ("Enter Batch Number": Batch, as typed, at most 10 characters); the
// professional fee voucher, frmReportProfVoucher: Batch (the DV batch as
// typed), DVDate, StartDate and EndDate, all today at load. Reached by name.

// The dialog of that name; nullptr when there is none.
SelectionDialog* SelectionDialogNamed(const QString& name);

// Every dialog back to the start of a run.
void ResetSelectionDialogs();

} // namespace selection
