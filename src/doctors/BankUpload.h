#pragma once
// The doctors' bank report of a period: which report file shows it, the
// values it is given, and its upload to the server under a DV batch key
// (year, month and batch as typed).  An upload replaces an earlier one of the
// same key only as a whole: the old rows are deleted and the new ones stored
// in one transaction, so a failed upload keeps the earlier one.

#include "services/Posting.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace doctors {

// What the report and the upload cover, as the window's first tab gives it.
struct BankReportChoice
{
    QDate start;
    QDate end;
    QString encoder;    // the trimmed encoder's code, or "" for all encoders
    QString taxOption;  // "W" with tax, "O" without
    QString year;       // the DV number's three texts, as typed
    QString month;
    QString batch;
};

// "PerDoctorsReport_UB.rpt" for the detailed report ("1") with VAT,
// "PerDoctorsReport_UB_Summary.rpt" for the summary ("2") with VAT,
// "PerDoctorsReport_WO.rpt" otherwise.
QString BankReportFile(const QString& strReport, bool includeVat);
// Whether the report fills its two subreports: all but the summary.
bool BankReportHasSubreports(const QString& strReport);
// The ten values of the report: the dates as "MM/dd/yyyy", the encoder,
// the hospital's name and address, the user's name, the tax option and the
// three DV number texts.
QVariantList BankReportValues(const BankReportChoice& choice, const QString& hospitalName,
                              const QString& hospitalAddress, const QString& employeeName);
// The nine values of either subreport: the first six of the report, two
// empty texts and the tax option.
QVariantList BankSubreportValues(const BankReportChoice& choice, const QString& hospitalName,
                                 const QString& hospitalAddress, const QString& employeeName);

// The DV batch key: year, month and batch joined exactly as typed.
QString UploadKey(const BankReportChoice& choice);
// The upload already stored under the key, in the connection's default database.
QString ExistingUploadSQL(const QString& key);
QString DeleteUploadSQL(const QString& key);
QString UploadSQL(const BankReportChoice& choice);

// Stores the report under its key in one transaction of its own, deleting
// the key's earlier upload first when `replace` is set.
services::PostingResult Upload_Data(const BankReportChoice& choice, bool replace);

// Marks a doctor's fee lines of a receipt as excluded from withholding tax
// ('1') or not ('0'): on the in-patients' lines when the patient's ID is
// numeric, else on the out-patients'; every value made safe.
QString WTaxExclusionSQL(bool excluded, const QString& idNum, const QString& orNumber, const QString& doctorID);

} // namespace doctors
