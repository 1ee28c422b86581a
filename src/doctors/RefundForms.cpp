/*
 * Chooses the report file for a case letter and opens it with its values, either once for a whole
 * range or once per refund number for direct printing. PrintableRange guards the direct path,
 * whose loop counts upwards with NextRefundNumber until it meets the last number.
 */
#include "RefundForms.h"

#include "printing/modReports.h"

#include <QDir>
#include <QRegularExpression>

namespace doctors {

QString RefundFormFile(const QString& caseLetter)
{
    return caseLetter == "H" ? "DoctorsRefundHouseCase2.rpt" : "DoctorsRefundPrivateCase2.rpt";
}

QString RefundFormCaption(const QString& caseLetter)
{
    return QString("Doctors Refund Report") + (caseLetter == "H" ? "House Case" : "Private Case");
}

void ShowRefundForm(const QString& reportFolder, const QString& first, const QString& last, const QString& doctor,
                    const QString& caseLetter)
{
    printing::OpenReport("Billing", QDir(reportFolder).filePath(RefundFormFile(caseLetter)),
                         {first, last, doctor, caseLetter});
}

bool PrintableRange(const QString& first, const QString& last)
{
    static const QRegularExpression refund("^RF[0-9]{8}$");
    // Eight digits each: their order as texts is their order as numbers.
    return refund.match(first).hasMatch() && refund.match(last).hasMatch() && first <= last;
}

QString NextRefundNumber(const QString& number)
{
    // "RF00000099" gives 99, then 100, padded to "RF00000100". The padding keeps the text order
    // equal to the number order.
    return "RF" + QString::number(number.right(8).toLongLong() + 1).rightJustified(8, '0');
}

void PrintRefundFormsDirect(const QString& reportFolder, const QString& first, const QString& last,
                            const QString& doctor, const QString& caseLetter, short copies)
{
    // The loop below ends only when it meets last exactly, so a reversed or malformed range must
    // not enter it.
    if (!PrintableRange(first, last)) return;
    const QString file = QDir(reportFolder).filePath(RefundFormFile(caseLetter));
    for (QString number = first;; number = NextRefundNumber(number)) {
        // Opening comes first, since PrintReportCopies is given no file and prints the report
        // opened here.
        printing::OpenReport("Billing", file, {number, number, doctor, caseLetter});
        printing::PrintReportCopies(true, copies);
        // Tested after printing and before counting on: a range of one number prints once, and
        // RF00000009 to RF00000011 prints three forms.
        if (number == last) break;
    }
}

QString PrintableRangeRefused()
{
    return "The refund forms need a start and an end voucher number of \"RF\" and eight digits, the end not before "
           "the start.";
}

QStringList RefundSummaryValues(const QString& start, const QString& end, const QString& caseType,
                                const QString& listing)
{
    return {start, end, QString(), caseType, listing};
}

} // namespace doctors
