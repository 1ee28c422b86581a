#pragma once
// Exporting the report on show to a file beside its report file, as the
// listing and doctors' windows offer it after the viewer has appeared: the
// question, the export without any prompt of the engine, the confirmation.

#include <QDate>
#include <QString>

namespace printing {

enum class ExportFormat {
    Spreadsheet, // the engine's spreadsheet, in a file named ".xls"
    Text,        // plain text, ".txt"
};

// The report file's path without its last four characters (".rpt"), then
// the day as "MMddyyyy", then ".xls" or ".txt": one name per report and day,
// so a second export that day replaces the first.
QString ExportFileName(const QString& reportFile, ExportFormat format, const QDate& day);

// Writes the current report to ExportFileName(reportFile, format, day),
// replacing a file already there, and answers the name. A failure throws the
// engine's ReportError and leaves no half-written file under that name.
QString ExportCurrentReport(const QString& reportFile, ExportFormat format, const QDate& day);

// "Do you wish to export the report?" (Yes, No; "Export Report to Disk").
// On Yes exports today's file and says "Report was successfully exported to "
// + its full name; answers whether it exported. An export failure reaches
// the caller, who decides how it is told.
bool OfferReportExport(const QString& reportFile, ExportFormat format);

} // namespace printing
