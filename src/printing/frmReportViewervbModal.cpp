/*
 * Puts the shared report viewer into a dialog whose close action is reject().
 */
#include "frmReportViewervbModal.h"

#include "modReports.h"

namespace printing {

frmReportViewervbModal::frmReportViewervbModal(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReportViewervbModal");
    setWindowTitle("Form1");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    BuildInto(this, [this] { reject(); });
    // finished follows reject() and the title bar's close box alike, so both release the report.
    connect(this, &QDialog::finished, this, [] { ReleaseCurrentReport(); });
}

} // namespace printing
