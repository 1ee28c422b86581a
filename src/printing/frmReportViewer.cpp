#include "frmReportViewer.h"

#include "ViewerWindow.h"
#include "modReports.h"

namespace printing {

frmReportViewer::frmReportViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmReportViewer");
    setWindowTitle("Form1");
    m_viewer = detail::BuildViewerWindow(this, "CRViewer1", [this] {
        if (parentWidget()) parentWidget()->close();  // the main window's sub-window around it
        else close();
    }).viewer;
}

frmReportViewer::~frmReportViewer() { ReleaseCurrentReport(); }

void frmReportViewer::Load()
{
    m_viewer->SetReportSource(CurrentReport());
    m_viewer->SetZoom(1);
    m_viewer->SetDisplayGroupTree(ShowGroupTree);
    m_viewer->SetEnableGroupTree(ShowGroupTree);
    m_viewer->ViewReport();
}

} // namespace printing
