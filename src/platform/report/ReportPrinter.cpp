/*
 * Sends a rendered report to a printer or a PDF file. PrintRendered reads the printer setting and
 * takes one of two ways: WritePdf for a "PDF:" destination, or a QPrinter with an optional dialog
 * and progress window. Both end in paintPages, which draws page by page at the device's
 * resolution. A print that succeeds is then reported to the one observer kept for the whole
 * process.
 */
#include "ReportPrinter.h"

#include "RenderedReport.h"
#include "ReportError.h"

#include "platform/ui/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

namespace report {

namespace {

// The only store of the observer, created on first use, so it can be installed at any time, even
// during static initialisation.
PrintObserver& observer()
{
    static PrintObserver o;
    return o;
}

// Paints every page on the device; false when the device refused a page.
bool paintPages(const RenderedReport& rendered, QPagedPaintDevice& device, double dpi, QProgressDialog* progress)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < rendered.PageCount(); ++page) {
        // The device already has its first page once the painter has begun; asking for one there
        // would put a blank page in front.
        if (page > 0 && !device.newPage()) return false;
        rendered.PaintPage(painter, page, dpi);
        if (progress) {
            progress->setValue(page + 1);
            // The loop holds the calling thread, so pending events are handled here to let the
            // progress window repaint.
            QApplication::processEvents();
        }
    }
    return painter.end();
}

QPageSize pageSizeOf(const RenderedReport& rendered)
{
    // ExactMatch keeps the size as given instead of swapping it for a nearby standard one.
    return QPageSize(rendered.PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// A plain file path is returned unchanged. For a folder, which is created if missing, the first
// free number is taken: with sales-1.pdf and sales-2.pdf present the result is sales-3.pdf, and a
// gap left by a deleted file is filled.
QString pdfTarget(const QString& path, const QString& reportFile)
{
    QFileInfo info(path);
    if (!(path.endsWith('/') || info.isDir())) return path;
    QDir dir(path);
    dir.mkpath(".");
    const QString base = QFileInfo(reportFile).completeBaseName().isEmpty() ? QString("report")
                                                                             : QFileInfo(reportFile).completeBaseName();
    for (int n = 1;; ++n) {
        const QString candidate = dir.filePath(QString("%1-%2.pdf").arg(base).arg(n));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

} // namespace

QString ReportPrinterSetting() { return ui::Settings::GetSetting("Settings", "ReportPrinter"); }

void SaveReportPrinterSetting(const QString& printer) { ui::Settings::SaveSetting("Settings", "ReportPrinter", printer); }

PrintObserver SetPrintObserver(PrintObserver o)
{
    PrintObserver previous = std::move(observer());
    observer() = std::move(o);
    // Handing back the old observer lets a caller restore it afterwards.
    return previous;
}

void WritePdf(const RenderedReport& rendered, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setResolution(300);
    writer.setPageSize(pageSizeOf(rendered));
    // The device adds no margins, so the painter gets the full sheet whose size the rendered page
    // set.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Success also requires that a file exists at the path afterwards.
    if (!paintPages(rendered, writer, writer.resolution(), nullptr) || !QFileInfo(path).isFile())
        throw ReportError(ErrorNumber::ExportFailed, QString("The file %1 cannot be written.").arg(path));
}

bool PrintRendered(const RenderedReport& rendered, const QString& reportFile, const QString& title,
                   bool promptUser, bool progress)
{
    const QString setting = ReportPrinterSetting().trimmed();
    PrintJob job{reportFile, title, QString(), rendered.PageCount(), false, rendered.Text()};

    if (setting.startsWith("PDF:", Qt::CaseInsensitive)) {
        // Cuts the four characters of "PDF:", so "pdf: /tmp/out/" leads to the folder "/tmp/out/".
        job.destination = pdfTarget(setting.mid(4).trimmed(), reportFile);
        try {
            WritePdf(rendered, job.destination, title);
        } catch (const ReportError& e) {
            // Callers of a print expect PrintFailed, so the export error is passed on with its
            // text but another number.
            throw ReportError(ErrorNumber::PrintFailed, e.Description());
        }
    } else {
        QPrinter printer(QPrinter::HighResolution);
        if (!setting.isEmpty()) {
            printer.setPrinterName(setting);
        } else if (QPrinterInfo::defaultPrinter().isNull()) {
            // An empty setting means the system's default printer, so there must be one.
            throw ReportError(ErrorNumber::PrintFailed, "No printer is installed.");
        }
        if (!printer.isValid())
            throw ReportError(ErrorNumber::PrintFailed, QString("The printer %1 is not available.").arg(setting));
        printer.setDocName(title);
        printer.setFullPage(true);
        printer.setPageSize(pageSizeOf(rendered));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The dialog works on this same printer object, so it starts from the page setup above,
        // and the user's choice is in force for what follows.
        if (promptUser) {
            QPrintDialog dialog(&printer, QApplication::activeWindow());
            if (dialog.exec() != QDialog::Accepted) return false;
            job.prompted = true;
        }
        std::unique_ptr<QProgressDialog> window;
        if (progress) {
            // The empty button text leaves the window without a cancel button.
            window = std::make_unique<QProgressDialog>(QString("Printing %1...").arg(title), QString(), 0, rendered.PageCount());
            window->setMinimumDuration(0);
            window->show();
        }
        // Read after the dialog, since the user may have picked another printer.
        job.destination = printer.printerName();
        if (!paintPages(rendered, printer, printer.resolution(), window.get()))
            throw ReportError(ErrorNumber::PrintFailed, QString("The printer %1 refused the report.").arg(job.destination));
    }
    // Reached only when the output succeeded; cancelled and failed prints are not reported.
    // Calling an empty function would throw, hence the test.
    if (observer()) observer()(job);
    return true;
}

} // namespace report
