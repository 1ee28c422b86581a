#pragma once
// The doctors' report forms and batch report dialogs, each a design of
// DoctorReportForm. Every report file is in the reports folder (ReportPath)
// and runs on the database "Billing"; dates go as "MM/dd/yyyy" text.
//
//  - frmSortedPerOR: "PerORDoctorsReport.rpt" when its property FormType is
//    exactly "A", else "PerORDoctorsReport_ByDoctor.rpt"; values from, to,
//    encoder, hospital name and address, tax flag; "Per OR Doctor's Report".
//  - frmDoctorsCopy: "DoctorsCopyReport.rpt", the same values; "Doctor's
//    Copy", with the group tree.
//  - frmPerDoctorPerOR: "PerDoctorsReport.rpt"; from, to, encoder, hospital
//    name and address, the user's name, tax flag; the subreports
//    "WithoutBankAccount" and "WithBankAccount" each get from, to, encoder,
//    hospital name and address, the user's name, "", "", tax flag; "List of
//    Payments - Per Doctor"; text export offered.
//  - frmDVNumber ("Enter Batch Number", shown modeless): the batch number
//    box txtBatch (at most 10 characters); "PerDoctorsReportUploaded_UB.rpt"
//    when its property ReportVoucherType is 1, else
//    "rptPostedRefundVoucher.rpt"; values hospital name and address, the
//    user's name, the batch as typed; "List of Payments - Per Doctor
//    (UPLOADED)"; text export offered.
//  - frmReportProfVoucher ("Doctors Professional Fees Voucher"): the DV
//    batch txtBatchNumber, the DV date dtpDVDate and the period
//    dtpReportDate(0), (1), all today at load;
//    "ReportDoctorsProfessionalFeeVoucher.rpt" with start, end, batch as
//    typed, DV date; "Doctors Professional Fee Voucher".

#include <QWidget>

namespace doctors {

QWidget* NewSortedPerOR();
QWidget* NewDoctorsCopy();
QWidget* NewPerDoctorPerOR();
QWidget* NewDVNumber();
QWidget* NewReportProfVoucher();

} // namespace doctors
