#pragma once
// Where printed reports go.  The setting "ReportPrinter" of the section
// "Settings" names the printer:
//   (empty)           the system's default printer;
//   a printer name    that printer;
//   "PDF:<path>"      a PDF file instead of paper: <path> itself, replaced at
//                     each print, or, when <path> is a folder (or ends with
//                     "/"), a new file "<report name>-<n>.pdf" in it per print.
// Every print, on paper or PDF, is also told to the print observer, so that
// tests and the program's own log can count what was printed.

#include <QString>
#include <functional>

namespace report {

class RenderedReport;

QString ReportPrinterSetting();
void SaveReportPrinterSetting(const QString& printer);

struct PrintJob {
    QString reportFile;   // the report file printed
    QString title;
    QString destination;  // printer name, or the PDF file written
    int pages = 0;
    bool prompted = false;  // the print dialog was shown
    QString text;         // what was printed, as RenderedReport::Text()
};

using PrintObserver = std::function<void(const PrintJob&)>;
// Installs the observer (an empty function removes it); returns the previous one.
PrintObserver SetPrintObserver(PrintObserver observer);

// Prints one copy.  promptUser shows the print dialog (not for PDF); a
// cancelled dialog prints nothing and answers false.  progress shows a small
// window while the pages go out.  Throws ReportError (PrintFailed).
bool PrintRendered(const RenderedReport& rendered, const QString& reportFile, const QString& title,
                   bool promptUser, bool progress);

// Writes the pages to a PDF file; throws ReportError (ExportFailed).
void WritePdf(const RenderedReport& rendered, const QString& path, const QString& title);

} // namespace report
