#pragma once
// The doctors' refund forms (one voucher report per refund number, in a
// house-case or a private-case layout) and the refund summaries, as the
// report engine opens and prints them.  The report files read their
// vouchers and amounts from the server; these functions only choose the
// file and hand it its values.

#include <QString>
#include <QStringList>

namespace doctors {

// "DoctorsRefundHouseCase2.rpt" for the case letter "H", else
// "DoctorsRefundPrivateCase2.rpt".
QString RefundFormFile(const QString& caseLetter);

// "Doctors Refund Report" joined, without a blank, to "House Case" for the
// case letter "H" and to "Private Case" for any other.
QString RefundFormCaption(const QString& caseLetter);

// Opens the form of a range (first and last refund number, doctor code or
// empty, case letter) from the report folder as the current report.
void ShowRefundForm(const QString& reportFolder, const QString& first, const QString& last, const QString& doctor,
                    const QString& caseLetter);

// Whether the forms of the range from first to last are printed or
// previewed: both "RF" and eight digits, the last not before the first.  No
// other range is printed: a range of other texts would reach vouchers that
// sort between them as texts.
bool PrintableRange(const QString& first, const QString& last);

// The refund number after this one: its last eight characters read as a
// number plus one, at least eight digits, behind "RF".
QString NextRefundNumber(const QString& number);

// Prints the form of every number of a range that PrintableRange allows,
// in ascending order, `copies` times each, one print job per copy, asking
// nothing (copies below 1 print nothing).
void PrintRefundFormsDirect(const QString& reportFolder, const QString& first, const QString& last,
                            const QString& doctor, const QString& caseLetter, short copies);

// The message that refuses a range PrintableRange does not allow.
QString PrintableRangeRefused();

// The five values of a refund summary: the dates, an empty text, the case
// type ("", "P" or "H") and the listing code ("V" or "D").
QStringList RefundSummaryValues(const QString& start, const QString& end, const QString& caseType,
                                const QString& listing);

} // namespace doctors
