/*
 * Runs a report from a row of settings: it obtains the cashier's choice, turns it into values and
 * a file, opens the report through a replaceable engine and shows the viewer. Rows with
 * dialogUntilOpened open the report from inside the dialog's callback; the others finish choosing
 * first. Both paths share openSteps and showSteps, in that order, since showing relies on the
 * report just opened. The remaining functions build the choosers and file paths that rows are made
 * of.
 */
#include "ReportLaunch.h"

#include "printing/modReports.h"
#include "selection/SelectionDialogs.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "platform/ui/Hourglass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

namespace reports {
namespace {

// Returned by reference so that SetReportEngine can assign to the one shared engine, which is
// created on first use.
ReportEngine& engine()
{
    static ReportEngine current = ProgramEngine();
    return current;
}

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

// Hourglass, values, open, subreports, pointer restored; the file opened.
QString openSteps(const Launch& launch, const Choice& choice)
{
    // Destroyed on return and on a throw alike, so the hourglass never lasts into showSteps.
    std::optional<ui::Hourglass> busy;
    if (launch.hourglass) busy.emplace();
    QVariantList values = launch.values ? launch.values(choice) : QVariantList();
    // A copy keeps the open and its subreports on one engine, even if the shared one is replaced
    // meanwhile.
    const ReportEngine run = engine();
    // Unlike values and subreports, file is called without a test, so a row must supply it.
    const QString file = launch.file(choice);
    run.OpenReport(launch.database, file, values);
    // Must follow OpenReport, because the program's engine looks subreports up in the current
    // report.
    if (launch.subreports)
        for (const Subreport& sub : launch.subreports(choice)) run.SetSubreportParameters(sub.name, sub.values);
    return file;
}

void showSteps(const Launch& launch, const QString& file)
{
    // With the program's engine a modal viewer returns once closed, so afterShow then runs after
    // the closing; otherwise it runs while the viewer is up.
    engine().ShowReport(launch.groupTree, launch.caption, false, launch.modal);
    if (launch.afterShow) launch.afterShow(file);
}

// Runs the steps under the row's error trap; false when they failed.
bool trapped(const Launch& launch, const std::function<void()>& steps)
{
    if (!launch.trap) return printing::RunReportLauncher(steps);
    bool done = false;
    launch.trap([&] {
        steps();
        done = true;
    });
    // Still false if steps threw and the row's trap swallowed the error, since done is set last.
    return done;
}

void launchSteps(const Launch& launch)
{
    if (launch.instead && launch.instead()) return;
    Choice choice;
    if (launch.choose && !launch.choose(choice)) return;
    // The inner call completes first, so the report is open and the hourglass gone before the
    // viewer shows.
    showSteps(launch, openSteps(launch, choice));
}

void untilOpenedSteps(const Launch& launch)
{
    if (launch.instead && launch.instead()) return;
    selection::SelectionDialog* dialog = selection::SelectionDialogNamed(launch.dialogUntilOpened);
    if (!dialog) return;
    const auto choice = [dialog] {
        Choice c;
        c.dialog = dialog;
        return c;
    };
    // The row is copied: a modeless dialog outlives this call.
    const auto opens = [launch, choice] { return trapped(launch, [&] { openSteps(launch, choice()); }); };
    // The choice is read from the dialog again and the path worked out anew, because opens passes
    // back only success or failure.
    const auto viewed = [launch, choice] { trapped(launch, [&] { showSteps(launch, launch.file(choice())); }); };
    if (launch.modeless) dialog->ShowModeless(nullptr, opens, viewed);
    else if (dialog->Show(nullptr, opens)) viewed();
}

} // namespace

QString Choice::Text(const QString& name) const
{
    // A picked entry wins even when its text is empty; the dialog is asked only for names not in
    // picked.
    if (picked.contains(name)) return picked.value(name);
    return dialog ? dialog->Text(name) : QString();
}

bool Choice::Flag(const QString& name) const { return dialog && dialog->Flag(name); }

// Tests Shift but answers with ShiftName, so a chosen shift without a name gives an empty text.
QString Choice::ShiftNameOrAll() const { return Text("Shift").isEmpty() ? QString("All Shifts") : Text("ShiftName"); }

std::function<bool(Choice&)> FromDialog(const QString& dialog, Prepare prepare, std::function<bool(const Choice&)> given)
{
    return [dialog, prepare, given](Choice& choice) {
        selection::SelectionDialog* d = selection::SelectionDialogNamed(dialog);
        if (!d) return false;
        if (prepare) prepare(*d);
        d->Show();
        choice.dialog = d;
        // The results decide, not what Show returns: without a given test, an empty SelectedDate
        // counts as cancelled.
        return given ? given(choice) : !choice.Text("SelectedDate").isEmpty();
    };
}

ReportEngine ProgramEngine()
{
    return {printing::OpenReport, printing::SetSubreportParameters, printing::ShowReport};
}

ReportEngine SetReportEngine(ReportEngine replacement)
{
    // Copied before the assignment, so the caller can hand it back later to restore the earlier
    // engine.
    ReportEngine before = engine();
    engine() = std::move(replacement);
    return before;
}

void RunLaunch(const Launch& launch)
{
    // This outer trap also covers instead and the choosing; in the dialog path, opening and
    // viewing have their own inner traps.
    if (launch.dialogUntilOpened.isEmpty()) trapped(launch, [&launch] { launchSteps(launch); });
    else trapped(launch, [&launch] { untilOpenedSteps(launch); });
}

QString EmployeeName()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeName() : QString();
}

QString ProgramFolder()
{
    return programFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride();
}

void SetProgramFolder(const QString& folder) { programFolderOverride() = folder; }

// cleanPath removes a doubled separator: "Reports/" and "PostedTR.rpt" give
// "Reports/PostedTR.rpt".
QString InFolder(const QString& folder, const QString& file) { return QDir::cleanPath(folder + "/" + file); }

std::function<QString(const Choice&)> InReportPath(const QString& file)
{
    // ReportPath is read when the report runs, so a row built before the path was set still works.
    return [file](const Choice&) { return InFolder(session::Working().ReportPath, file); };
}

std::function<QString(const Choice&)> InProgramFolder(const QString& path)
{
    return [path](const Choice&) { return InFolder(ProgramFolder(), path); };
}

std::function<bool(Choice&)> FromRangeDialog(const QString& dialog)
{
    return FromDialog(dialog, {}, [](const Choice& c) { return !c.Text("StartDate").isEmpty(); });
}

} // namespace reports
