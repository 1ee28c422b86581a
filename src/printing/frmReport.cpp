#include "frmReport.h"

#include "ViewerWindow.h"

#include <QAction>
#include <QMenuBar>

namespace printing {

QPointer<frmReport> frmReport::s_instance;

frmReport::frmReport()
{
    setObjectName("frmReport");
    setWindowTitle("Report");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    const auto parts = detail::BuildViewerWindow(this, "crvReport", [this] { reject(); });
    m_viewer = parts.viewer;
    m_menu = parts.menu;
    // The menu is hidden, and with it its Ctrl+X: the close box closes the window.
    m_menu->setVisible(false);
    for (QAction* a : actions()) removeAction(a);
}

frmReport& frmReport::Instance()
{
    if (!s_instance) s_instance = new frmReport;
    return *s_instance;
}

void frmReport::ShowModal()
{
    detail::Maximize(this);
    exec();
    if (s_instance == this) s_instance = nullptr;
    deleteLater();
}

} // namespace printing
