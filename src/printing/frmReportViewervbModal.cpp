#include "frmReportViewervbModal.h"

#include "ViewerWindow.h"
#include "modReports.h"

namespace printing {

frmReportViewervbModal::frmReportViewervbModal(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReportViewervbModal");
    setWindowTitle("Form1");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_viewer = detail::BuildViewerWindow(this, "CRViewer1", [this] { reject(); }).viewer;
    connect(this, &QDialog::finished, this, [] { ReleaseCurrentReport(); });
}

frmReportViewervbModal::~frmReportViewervbModal() { ReleaseCurrentReport(); }

void frmReportViewervbModal::Load()
{
    m_viewer->SetReportSource(CurrentReport());
    m_viewer->SetZoom(1);
    m_viewer->SetDisplayGroupTree(ShowGroupTree);
    m_viewer->SetEnableGroupTree(ShowGroupTree);
    m_viewer->ViewReport();
}

} // namespace printing
