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

void launchSteps(const Launch& launch)
{
    if (launch.instead && launch.instead()) return;
    Choice choice;
    if (launch.choose && !launch.choose(choice)) return;
    std::optional<ui::Hourglass> busy;
    if (launch.hourglass) busy.emplace();
    QVariantList values = launch.values ? launch.values(choice) : QVariantList();
    const ReportEngine run = engine();
    const QString file = launch.file(choice);
    run.OpenReport(launch.database, file, values);
    if (launch.subreports)
        for (const Subreport& sub : launch.subreports(choice)) run.SetSubreportParameters(sub.name, sub.values);
    values.clear();
    busy.reset();
    run.ShowReport(false, launch.caption, false, launch.modal);
    if (launch.afterShow) launch.afterShow(file);
}

} // namespace

QString Choice::Text(const QString& name) const
{
    if (picked.contains(name)) return picked.value(name);
    return dialog ? dialog->Text(name) : QString();
}

bool Choice::Flag(const QString& name) const { return dialog && dialog->Flag(name); }

QString Choice::ShiftNameOrAll() const { return Text("Shift").isEmpty() ? QString("All Shifts") : Text("ShiftName"); }

std::function<bool(Choice&)> FromDialog(const QString& dialog, Prepare prepare, std::function<bool(const Choice&)> given)
{
    return [dialog, prepare, given](Choice& choice) {
        selection::SelectionDialog* d = selection::SelectionDialogNamed(dialog);
        if (!d) return false;
        if (prepare) prepare(*d);
        d->Show();
        choice.dialog = d;
        return given ? given(choice) : !choice.Text("SelectedDate").isEmpty();
    };
}

ReportEngine ProgramEngine()
{
    return {printing::OpenReport, printing::SetSubreportParameters, printing::ShowReport};
}

ReportEngine SetReportEngine(ReportEngine replacement)
{
    ReportEngine before = engine();
    engine() = std::move(replacement);
    return before;
}

void RunLaunch(const Launch& launch)
{
    if (launch.trap)
        launch.trap([&launch] { launchSteps(launch); });
    else
        printing::RunReportLauncher([&launch] { launchSteps(launch); });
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

QString InFolder(const QString& folder, const QString& file) { return QDir::cleanPath(folder + "/" + file); }

std::function<QString(const Choice&)> InReportPath(const QString& file)
{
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
