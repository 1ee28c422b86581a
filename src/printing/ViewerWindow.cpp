/*
 * Assembles the common viewer window and drives the display of the current report in it. BuildInto
 * creates the controls and keeps the viewer pointer, Load then hands the report over and renders
 * it, and the destructor lets the current report go. The widgets are children of the window, which
 * deletes them.
 */
#include "ViewerWindow.h"

#include "modReports.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace printing::detail {

ViewerWindowParts BuildViewerWindow(QWidget* window, const QString& viewerName, std::function<void()> close)
{
    ViewerWindowParts parts;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    parts.menu = new QMenuBar(window);
    parts.menu->setObjectName("mnuBar");
    QMenu* options = parts.menu->addMenu("&Options");
    options->setObjectName("mnuOptions");
    QAction* exit = options->addAction("E&xit");
    exit->setObjectName("mnuExit");
    exit->setShortcut(QKeySequence("Ctrl+X"));
    exit->setShortcutContext(Qt::WindowShortcut);
    // The window carries the action too, so the shortcut does not depend on the menu bar alone.
    window->addAction(exit);
    // With the window as context object the connection ends when the window is destroyed, so the
    // callback cannot run after that.
    QObject::connect(exit, &QAction::triggered, window, std::move(close));
    layout->setMenuBar(parts.menu);
    parts.viewer = new report::ReportViewer(window);
    parts.viewer->setObjectName(viewerName);
    layout->addWidget(parts.viewer);
    return parts;
}

void Maximize(QWidget* window)
{
    if (QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
    // Adding the flag with OR keeps the other window states that are already set.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

CurrentReportViewer::~CurrentReportViewer() { ReleaseCurrentReport(); }

void CurrentReportViewer::BuildInto(QWidget* window, std::function<void()> close)
{
    m_viewer = BuildViewerWindow(window, "CRViewer1", std::move(close)).viewer;
}

// Needs BuildInto first, since m_viewer is null until then. ShowGroupTree is read here, before
// rendering; a later change has no effect until the next Load.
void CurrentReportViewer::Load()
{
    m_viewer->SetReportSource(CurrentReport());
    m_viewer->SetZoom(1);
    m_viewer->SetDisplayGroupTree(ShowGroupTree);
    m_viewer->SetEnableGroupTree(ShowGroupTree);
    m_viewer->ViewReport();
}

} // namespace printing::detail
