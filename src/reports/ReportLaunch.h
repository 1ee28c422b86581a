#pragma once
// How a report item of the main window's menus runs its report: one runner
// over a row per item. A row says how the cashier chooses (a selection
// dialog prepared for the item, or the in-patient listing), when that choice
// counts as cancelled, the values, database, file and subreports handed to
// the report engine, the viewer's caption and group tree, and whether the
// hourglass shows and the viewer is modal. A new report item is one more row.

#include "selection/SelectionDialog.h"

#include <QMap>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace reports {

// What the cashier chose: the results of the item's selection dialog, or
// the texts of the item's own choice (the in-patient of a clearance slip).
class Choice
{
public:
    const selection::SelectionDialog* dialog = nullptr;
    QMap<QString, QString> picked;

    // A result by name ("SelectedDate", "Shift" ...).
    QString Text(const QString& name) const;
    bool Flag(const QString& name) const;
    // The dialog's shift name, or "All Shifts" when no shift was chosen.
    QString ShiftNameOrAll() const;
};

struct Subreport
{
    QString name;
    QVariantList values;
};

struct Launch
{
    QString item = {};
    // Lets the cashier choose and fills the choice; false when the cashier
    // cancelled (the report is then not run and nothing else happens).
    std::function<bool(Choice&)> choose = {};
    // In place of choose: the selection dialog of that name stays up while
    // the report opens, and closes once it has; a report that cannot open is
    // told and leaves the dialog up for another try. Cancel runs nothing.
    // A modeless dialog stays beside the main window and the item returns
    // at once.
    QString dialogUntilOpened = {};
    bool modeless = false;
    // Runs in place of the report when it answers true (checked first).
    std::function<bool()> instead = {};
    std::function<QVariantList(const Choice&)> values = {};
    QString database = "Billing";
    std::function<QString(const Choice&)> file = {};
    std::function<std::vector<Subreport>(const Choice&)> subreports = {};
    QString caption = {};
    bool groupTree = false;
    bool hourglass = true;
    bool modal = false;
    // Runs once the viewer is shown, with the report file it shows.
    std::function<void(const QString& file)> afterShow = {};
    // The item's own error trap around the whole run, in place of the
    // program's (which reports a failure and goes on).
    std::function<void(const std::function<void()>& run)> trap = {};
};

// The selection dialog of that name, prepared by `prepare` (controls shown
// or hidden, boxes filled) and shown modally; the choice counts when
// `given` holds, by default when the dialog's SelectedDate is not empty.
using Prepare = std::function<void(selection::SelectionDialog&)>;
std::function<bool(Choice&)> FromDialog(const QString& dialog, Prepare prepare = {},
                                        std::function<bool(const Choice&)> given = {});

// The report engine as the runner calls it; the program's engine by default.
struct ReportEngine
{
    std::function<void(const QString& database, const QString& file, const QVariantList& values)> OpenReport;
    std::function<void(const QString& subreport, const QVariantList& values)> SetSubreportParameters;
    std::function<void(bool groupTree, const QString& caption, bool directPrint, bool modal)> ShowReport;
};
ReportEngine ProgramEngine();
// Replaces the engine the runner uses and answers the one it used before.
ReportEngine SetReportEngine(ReportEngine engine);

// The launch steps for one row: choose, cancel test, hourglass, values,
// open, subreports, pointer restored, show. Whatever ends the run (a
// failure of the dialog, the engine or the database included) restores the
// mouse pointer; a failure is shown to the cashier and the program goes on.
// A row whose dialog stays until the report opens runs the steps from
// hourglass to subreports at View Report, and the show once it closed.
void RunLaunch(const Launch& launch);

// The logged-in user's name; empty when nobody is logged in.
QString EmployeeName();

// The program's folder: where the report files beside the program are.
QString ProgramFolder();
// Tests put the program's folder elsewhere; an empty text restores it.
void SetProgramFolder(const QString& folder);
// folder + separator + file name.
QString InFolder(const QString& folder, const QString& file);

// A row's file: one of the Reports folder (the working value ReportPath),
// or one under the program's own folder.
std::function<QString(const Choice&)> InReportPath(const QString& file);
std::function<QString(const Choice&)> InProgramFolder(const QString& path);

// A range dialog shown as designed; the choice counts when it gives a
// start date.
std::function<bool(Choice&)> FromRangeDialog(const QString& dialog);

} // namespace reports
