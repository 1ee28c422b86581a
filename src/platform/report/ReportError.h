#pragma once
// Errors of the report runtime.  Every failure of opening, filling, rendering,
// printing or exporting a report is thrown as a ReportError carrying a number
// and a text, so the caller can show both to the cashier.

#include <QString>
#include <exception>
#include <string>

namespace report {

namespace ErrorNumber {
constexpr long InvalidArgument = 5;         // e.g. a table location that cannot be cut
constexpr long SubscriptOutOfRange = 9;     // a value list that does not start at 0
constexpr long TypeMismatch = 13;           // a value that is not a date for a date field
constexpr long FileNotFound = 20507;        // the report file does not exist
constexpr long InvalidReportFile = 20510;   // the report file cannot be read as a report
constexpr long SubreportNotFound = 20526;   // no subreport of that name
constexpr long LogOnFailed = 20598;         // no connection for a table's log-on
constexpr long DataError = 20599;           // reading a table's data failed
constexpr long PrintFailed = 20600;         // no printer, or the printer refused
constexpr long ExportFailed = 20610;        // the export file cannot be written
}

class ReportError : public std::exception {
public:
    ReportError(long number, const QString& description);
    long Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    long m_number;
    QString m_description;
    std::string m_what;
};

} // namespace report
