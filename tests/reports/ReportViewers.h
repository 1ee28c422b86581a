#pragma once
// The modeless report viewers the report items open, as a test reads them:
// the text one shows and closing them all.

#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReportViewer.h"

#include <QApplication>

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

} // namespace reportstest
