#pragma once
// The report engine: the one way the program opens a report file, points its
// tables at the hospital's database with the logged-in user's credentials,
// gives its parameter fields their values by position, and shows or prints
// it.  One report at a time is held open as the current report.
//
// None of these catch errors: a report::ReportError (or db::DbException)
// reaches the launcher; RunReportLauncher shows it to the cashier.

#include "platform/report/Report.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

namespace printing {

// The report the engine holds open.  Reading it while none is held makes a
// new, empty report and holds that.
std::shared_ptr<report::Report> CurrentReport();
// Whether a report is held, without making one.
bool HasCurrentReport();
// Drops the held report.
void ReleaseCurrentReport();

// Opens the file as the current report, gives it the hospital's name and
// address, re-points every table to `databaseName` and logs it on, and gives
// value i to parameter field i (date and date-time fields get it as a date).
void OpenReport(const QString& databaseName, const QString& reportFile, const QVariantList& values);

// The named subreport of the current report: tables re-pointed to "Billing"
// and logged on, values given in order and unchanged.
void SetSubreportParameters(const QString& subreportName, const QVariantList& values);

// directPrint: prints the current report at once, asking nothing, and
// releases it.  Otherwise shows it in a new viewer window: modal
// (frmReportViewervbModal, returns when closed) or a child window of the
// main window (frmReportViewer, returns at once).
void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool modal);

// Prints the current report `copies` times, asking nothing, then releases it
// (also when copies is below 1).  The flag has no effect.
void PrintReportCopies(bool flag, short copies);

// Points the table at the database "BILLING" and logs it on.
void SetTableLogOn(report::DatabaseTable& table);

// "database" + everything from the first "." of the location on; a location
// without "." throws InvalidArgument.
QString RepointedLocation(const QString& databaseName, const QString& location);

// Runs a report launcher and shows any error of the report runtime or of the
// database to the cashier, so the program keeps running; false on error.
bool RunReportLauncher(const std::function<void()>& launcher);

} // namespace printing
