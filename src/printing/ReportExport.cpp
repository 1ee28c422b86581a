/*
 * Exports the current report to a dated file and, in the interactive form, asks first and confirms
 * afterwards. The engine writes to a ".part" file beside the target; only a finished export then
 * takes the target's name. Failures travel up as exceptions, so the confirmation is reached only
 * after the rename has succeeded.
 */
#include "ReportExport.h"

#include "modReports.h"

#include "platform/report/ReportError.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace printing {

QString ExportFileName(const QString& reportFile, ExportFormat format, const QDate& day)
{
    // Cuts exactly four characters, so the path must end in a three-letter extension: "Daily.rpt"
    // on 5 March 2024 as text gives "Daily03052024.txt".
    return reportFile.left(reportFile.size() - 4) + day.toString("MMddyyyy")
           + (format == ExportFormat::Spreadsheet ? ".xls" : ".txt");
}

QString ExportCurrentReport(const QString& reportFile, ExportFormat format, const QDate& day)
{
    const QString target = ExportFileName(reportFile, format, day);
    // Written aside first and moved into place, so a failed export never
    // leaves a truncated file where the bank or the spreadsheet looks.
    const QString aside = target + ".part";
    // Clears a partial file that an interrupted earlier export may have left under the same name.
    QFile::remove(aside);
    const auto report = CurrentReport();
    try {
        if (format == ExportFormat::Spreadsheet)
            report->ExportToXlsx(aside);
        else
            report->ExportToText(aside);
    } catch (...) {
        // The partial file goes, then the same exception continues to the caller unchanged.
        QFile::remove(aside);
        throw;
    }
    // QFile::rename does not overwrite, so an existing target has to be removed first. If that
    // fails, for instance because another program holds the file open, the older export stays and
    // the new one is dropped.
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(aside);
        throw report::ReportError(report::ErrorNumber::ExportFailed,
                                  QString("The file %1 cannot be written.").arg(QDir::toNativeSeparators(target)));
    }
    if (!QFile::rename(aside, target)) {
        QFile::remove(aside);
        throw report::ReportError(report::ErrorNumber::ExportFailed,
                                  QString("The file %1 cannot be written.").arg(QDir::toNativeSeparators(target)));
    }
    return target;
}

bool OfferReportExport(const QString& reportFile, ExportFormat format)
{
    if (ui::MsgBox("Do you wish to export the report?", ui::Buttons::YesNo, ui::Icon::None, "Export Report to Disk")
        != ui::Answer::Yes)
        return false;
    const QString written = ExportCurrentReport(reportFile, format, QDate::currentDate());
    ui::MsgBox("Report was successfully exported to " + written, ui::Buttons::OKOnly, ui::Icon::Information,
               "Information");
    return true;
}

} // namespace printing
