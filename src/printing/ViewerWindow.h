#pragma once
// What the report viewer windows share: the viewer control filling the
// window under a menu "Options" with "Exit" (Ctrl+X) that closes it, and for
// the two windows of the current report, its loading and release.

#include "platform/report/ReportViewer.h"

#include <functional>

class QMenuBar;
class QWidget;

namespace printing::detail {

struct ViewerWindowParts {
    QMenuBar* menu = nullptr;
    report::ReportViewer* viewer = nullptr;
};

// Builds the parts into `window`; `close` runs on "Exit".
ViewerWindowParts BuildViewerWindow(QWidget* window, const QString& viewerName, std::function<void()> close);

// Maximizes the window; it also covers the screen where no window manager
// maximizes it.
void Maximize(QWidget* window);

// The viewer of the current report inside frmReportViewer (a child of the
// main window) and frmReportViewervbModal (a modal window of its own).  Its
// viewer control keeps its own report, so it goes on showing it after the
// engine opened another.  The window releases the current report when it is
// destroyed.
class CurrentReportViewer {
public:
    // Set before Load.
    bool ShowGroupTree = false;

    // Gives the viewer the current report and renders it; throws ReportError.
    void Load();

    report::ReportViewer* CRViewer1() const { return m_viewer; }

protected:
    CurrentReportViewer() = default;
    ~CurrentReportViewer();

    // Builds the viewer into `window`; `close` runs on "Exit".
    void BuildInto(QWidget* window, std::function<void()> close);

private:
    report::ReportViewer* m_viewer = nullptr;
};

} // namespace printing::detail
