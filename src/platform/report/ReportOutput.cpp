// Rendering, printing and exporting of a Report.
#include "Report.h"

#include "RenderedReport.h"
#include "ReportError.h"
#include "ReportPrinter.h"

#include "platform/text/Convert.h"

#include <QFile>
#include <QTextStream>

#ifdef CASHIER_HAVE_XLSXWRITER
#include <xlsxwriter.h>
#endif

namespace report {

// The qualifier is needed: inside the class, the member Render hides the free function of the same
// name.
std::shared_ptr<RenderedReport> Report::Render() const { return report::Render(*this); }

// Renders once, so all copies show the same data. A cancelled print dialog ends the loop and drops
// the remaining copies; with promptUser set, the dialog comes up for each copy.
void Report::PrintOut(bool promptUser, int copies)
{
    const auto rendered = Render();
    for (int i = 0; i < copies; ++i)
        if (!PrintRendered(*rendered, FilePath(), Title(), promptUser, m_displayProgress)) break;
}

void Report::ExportToPdf(const QString& path) const { WritePdf(*Render(), path, Title()); }

void Report::ExportToText(const QString& path) const
{
    const auto rendered = Render();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw ReportError(ErrorNumber::ExportFailed, QString("The file %1 cannot be written: %2").arg(path, file.errorString()));
    QTextStream out(&file);
    out << rendered->Text() << "\n";
    // The stream buffers its output, so it must be flushed before file.error() can tell of a
    // failed write, such as a full disk.
    out.flush();
    if (file.error() != QFile::NoError)
        throw ReportError(ErrorNumber::ExportFailed, QString("The file %1 cannot be written: %2").arg(path, file.errorString()));
}

void Report::ExportToXlsx(const QString& path) const
{
#ifdef CASHIER_HAVE_XLSXWRITER
    const auto rendered = Render();
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(name.constData());
    if (!book) throw ReportError(ErrorNumber::ExportFailed, QString("The file %1 cannot be written.").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_row_t row = 0;
    for (const TextLine& line : rendered->Lines()) {
        // A rule takes no row in the sheet, since the row counter is not advanced.
        if (line.rule) continue;
        lxw_col_t col = 0;
        for (const QString& cell : line.cells) {
            // Works on a copy without thousands commas: a cell "1,234.50" that passes IsNumeric is
            // stored as the number 1234.5, while other cells keep their text unchanged.
            const QString plain = QString(cell).remove(',').trimmed();
            if (!plain.isEmpty() && text::IsNumeric(cell.trimmed()))
                worksheet_write_number(sheet, row, col, text::Val(plain), nullptr);
            else if (!cell.isEmpty())
                worksheet_write_string(sheet, row, col, cell.toUtf8().constData(), nullptr);
            // Advances for empty cells too, so later cells stay in their own column.
            ++col;
        }
        ++row;
    }
    // Closing is what writes the file and frees the workbook, so write errors appear here.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw ReportError(ErrorNumber::ExportFailed, QString("The file %1 cannot be written.").arg(path));
#else
    throw ReportError(ErrorNumber::ExportFailed,
                      QString("The spreadsheet %1 cannot be written: this program was built without spreadsheet export.").arg(path));
#endif
}

} // namespace report
