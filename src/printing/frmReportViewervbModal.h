#pragma once
// The report viewer as a modal window of its own (not inside the main
// window): the caller waits until it is closed, which releases the current
// report.

#include "ViewerWindow.h"

#include <QDialog>

namespace printing {

class frmReportViewervbModal : public QDialog, public detail::CurrentReportViewer {
    Q_OBJECT
public:
    explicit frmReportViewervbModal(QWidget* parent = nullptr);
};

} // namespace printing
