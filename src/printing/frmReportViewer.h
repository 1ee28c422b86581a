#pragma once
// The report viewer shown as a child window of the main window: shows the
// current report when it loads and releases it when it closes.  Its viewer
// control keeps its own report, so it goes on showing it after the engine
// opened another.

#include "platform/report/ReportViewer.h"

#include <QWidget>

namespace printing {

class frmReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);
    ~frmReportViewer() override;

    // Set before Load.
    bool ShowGroupTree = false;

    // Gives the viewer the current report and renders it; throws ReportError.
    void Load();

    report::ReportViewer* CRViewer1() const { return m_viewer; }

private:
    report::ReportViewer* m_viewer = nullptr;
};

} // namespace printing
