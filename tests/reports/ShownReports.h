#pragma once
// The viewer windows that the report runs leave open: the text one shows,
// and closing them all.

#include "LaunchRecorder.h"

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/PrintingTestSupport.h"
#include "printing/frmReportViewer.h"
#include "printing/modReports.h"
#include "reports/ReportLaunch.h"
#include "reports/creditcard/frmCCReport.h"
#include "session/WorkingValues.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>

namespace reportstest {

inline void closeViewers()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<printing::frmReportViewer*>(w)) w->close();
    QApplication::processEvents();
}

// The text the newest viewer of that caption shows, all pages.
inline QString shown(const QString& caption)
{
    QString text;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<printing::frmReportViewer*>(w) && w->isVisible() && w->windowTitle() == caption)
            if (auto* v = w->findChild<report::ReportViewer*>(); v && v->Rendered()) text = v->Rendered()->Text();
    return text;
}

// The credit card report of one day as the cashier runs it: "&Daily
// Report" for the day, "&View Report"; the text its viewer shows.
inline QString dailyCardReport(const QDate& day)
{
    {
        reports::frmCCReport window;
        window.show();
        window.findChild<QRadioButton*>("optDaily")->setChecked(true);
        window.findChild<QDateEdit*>("dtpReportDate(0)")->setDate(day);
        window.findChild<QPushButton*>("cmdView")->click();
    }
    const QString text = shown("Credit Card Transactions");
    closeViewers();
    return text;
}

// The program's folder as the build lays it out, made the program's: its
// own report files, and the "Reports" folder with the others.
inline void layOutProgramFolder(const QTemporaryDir& program)
{
    QDir(program.path()).mkdir("Reports");
    for (const QFileInfo& f : QDir(session::Working().ReportPath).entryInfoList({"*.rpt"}))
        QFile::copy(f.filePath(), program.filePath("Reports/" + f.fileName()));
    for (const QFileInfo& f : QDir(QString(CASHIER_SERVER_DIR) + "/../ProgramFolder").entryInfoList({"*.rpt"}))
        QFile::copy(f.filePath(), program.filePath(f.fileName()));
    reports::SetProgramFolder(program.path());
}

// While it lives, the program's report engine, whose show also renders the
// report, prints it and exports it to PDF and to a spreadsheet in `out`,
// named after its file; `done` receives each file's name.
class ViewPrintExport
{
public:
    ViewPrintExport(const QTemporaryDir& out, QStringList& done)
        : before_(reports::SetReportEngine(
              {printing::OpenReport, printing::SetSubreportParameters,
               [&out, &done](bool tree, const QString& caption, bool direct, bool modal) {
                   const std::shared_ptr<report::Report> r = printing::CurrentReport();
                   const QString name = QFileInfo(r->FilePath()).completeBaseName();
                   printingtest::ModalCloser closer;
                   printing::ShowReport(tree, caption, direct, modal);
                   const std::shared_ptr<report::RenderedReport> rendered = r->Render();
                   EXPECT_GE(rendered->PageCount(), 1) << name.toStdString();
                   r->SetDisplayProgressDialog(false);
                   r->PrintOut(false, 1);
                   r->ExportToPdf(out.filePath(name + ".pdf"));
                   r->ExportToXlsx(out.filePath(name + ".xlsx"));
                   done << name;
               }}))
    {
    }
    ~ViewPrintExport() { reports::SetReportEngine(before_); }
    ViewPrintExport(const ViewPrintExport&) = delete;
    ViewPrintExport& operator=(const ViewPrintExport&) = delete;

private:
    reports::ReportEngine before_;
};

} // namespace reportstest
