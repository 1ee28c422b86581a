#pragma once
// The report viewer shown as a child window of the main window: shows the
// current report when it loads and releases it when it closes.

#include "ViewerWindow.h"

#include <QWidget>

namespace printing {

class frmReportViewer : public QWidget, public detail::CurrentReportViewer {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);
};

} // namespace printing
