#include "frmReportViewer.h"

namespace printing {

frmReportViewer::frmReportViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmReportViewer");
    setWindowTitle("Form1");
    BuildInto(this, [this] {
        if (parentWidget()) parentWidget()->close();  // the main window's sub-window around it
        else close();
    });
}

} // namespace printing
