#include "modReports.h"

#include "frmReportViewer.h"
#include "frmReportViewervbModal.h"
#include "ViewerWindow.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/report/ReportError.h"
#include "platform/text/Convert.h"
#include "platform/ui/MessageBox.h"
#include "suite/clsCurrentUser.h"

#include <QDate>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace printing {

namespace {

constexpr long InvalidUseOfNull = 94;

std::shared_ptr<report::Report>& held()
{
    static std::shared_ptr<report::Report> current;
    return current;
}

// Report tables read their data on the program's connection, which the
// logged-in user opened with the credentials the tables are logged on with.
void ensureDataConnections()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    report::SetConnectionProvider([](const report::LogOnInfo&) -> db::ConnectionPtr {
        const auto& w = session::Working();
        if (w.DBConnection && w.DBConnection->State() == db::ObjectState::Open) return w.DBConnection;
        return w.CurrentUser ? w.CurrentUser->SQLConnection() : nullptr;
    });
}

void logOn(report::DatabaseTable& table, const QString& database)
{
    table.SetLocation(RepointedLocation(database, table.Location()));
    const auto& user = session::Working().CurrentUser;
    table.SetLogOnInfo(user ? user->ServerName() : QString(), database, user ? user->UserID() : QString(),
                       user ? user->ServerPassword() : QString());
}

// A value given to a date field, read as a date the way the launchers write
// them ("MM/dd/yyyy"); anything else is a type mismatch.
QDateTime toDate(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        throw report::ReportError(InvalidUseOfNull, "Invalid use of Null");
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        // A number is a day count from 12/30/1899, as dates are held as numbers.
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(value.toDouble() * 86400000.0));
    default:
        break;
    }
    if (auto d = text::ParseDate(value.toString())) return *d;
    throw report::ReportError(report::ErrorNumber::TypeMismatch, "Type mismatch");
}

void printOnce(report::Report& r)
{
    r.SetDisplayProgressDialog(false);
    r.PrintOut(false, 1);
}

} // namespace

std::shared_ptr<report::Report> CurrentReport()
{
    if (!held()) held() = std::make_shared<report::Report>();
    return held();
}

bool HasCurrentReport() { return bool(held()); }

void ReleaseCurrentReport() { held().reset(); }

QString RepointedLocation(const QString& databaseName, const QString& location)
{
    const int dot = location.indexOf('.');
    if (dot < 0) throw report::ReportError(report::ErrorNumber::InvalidArgument, "Invalid procedure call or argument");
    return databaseName + location.mid(dot);
}

void OpenReport(const QString& databaseName, const QString& reportFile, const QVariantList& values)
{
    ensureDataConnections();
    const int upper = int(values.size()) - 1;
    {
        report::Application application;
        held() = application.OpenReport(reportFile, 1);
    }
    const std::shared_ptr<report::Report> r = held();
    r->SetReportTitle(session::Working().HospitalName);
    r->SetReportComments(session::Working().HospitalAddress);
    for (report::DatabaseTable& t : r->Tables()) logOn(t, databaseName);
    if (upper < 0) return;
    int i = 0;
    for (report::ParameterField& f : r->ParameterFields()) {
        if (i > upper) break;
        const auto type = f.ValueType();
        if (type == report::ParamType::Date || type == report::ParamType::DateTime)
            f.AddCurrentValue(toDate(values[i]));
        else
            f.AddCurrentValue(values[i]);
        ++i;
    }
}

void SetSubreportParameters(const QString& subreportName, const QVariantList& values)
{
    ensureDataConnections();
    const int upper = int(values.size()) - 1;
    const std::shared_ptr<report::Subreport> sub = CurrentReport()->OpenSubreport(subreportName);
    for (report::DatabaseTable& t : sub->Tables()) logOn(t, "Billing");
    if (upper < 0) return;
    int i = 0;
    for (report::ParameterField& f : sub->ParameterFields()) {
        if (i > upper) break;
        f.AddCurrentValue(values[i]);
        ++i;
    }
}

void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool modal)
{
    if (directPrint) {
        printOnce(*CurrentReport());
        ReleaseCurrentReport();
        return;
    }
    if (modal) {
        frmReportViewervbModal window;
        window.ShowGroupTree = showGroupTree;
        window.setWindowTitle(caption);
        window.Load();
        detail::Maximize(&window);
        window.exec();
        return;
    }
    auto* window = new frmReportViewer;
    window->ShowGroupTree = showGroupTree;
    window->setWindowTitle(caption);
    try {
        window->Load();
    } catch (...) {
        delete window;
        throw;
    }
    if (QMdiArea* area = session::Screens::area()) {
        // The window the report was asked from, and its field with the focus
        // (the button that asked for it): once the report is closed and that
        // window is in front again, the focus is back on that field, as after
        // a report's dialog was cancelled, so that the next Enter does what
        // the cashier did last rather than what the window's focus chain
        // happened to land on.
        QPointer<QMdiSubWindow> from = area->activeSubWindow();
        QPointer<QWidget> field = from && from->widget() ? from->widget()->focusWidget() : nullptr;
        QMdiSubWindow* sub = area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(
            sub, &QObject::destroyed, area,
            [area, from, field] {
                if (from && field && area->activeSubWindow() == from && field->isVisible() && field->isEnabled())
                    field->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
        sub->showMaximized();
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        detail::Maximize(window);
        window->show();
    }
}

void PrintReportCopies(bool flag, short copies)
{
    Q_UNUSED(flag);
    const int n = copies;
    for (int i = 1; i <= n; ++i) printOnce(*CurrentReport());
    ReleaseCurrentReport();
}

void SetTableLogOn(report::DatabaseTable& table)
{
    ensureDataConnections();
    logOn(table, "BILLING");
}

bool RunReportLauncher(const std::function<void()>& launcher)
{
    try {
        launcher();
        return true;
    } catch (const report::ReportError& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    } catch (const db::DbException& e) {
        // The server's own text; its internal number means nothing to the cashier.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
    return false;
}

} // namespace printing
