#pragma once
// The report viewer as a modal window of its own (not inside the main
// window): the caller waits until it is closed, which releases the current
// report.

#include "platform/report/ReportViewer.h"

#include <QDialog>

namespace printing {

class frmReportViewervbModal : public QDialog {
    Q_OBJECT
public:
    explicit frmReportViewervbModal(QWidget* parent = nullptr);
    ~frmReportViewervbModal() override;

    bool ShowGroupTree = false;
    void Load();
    report::ReportViewer* CRViewer1() const { return m_viewer; }

private:
    report::ReportViewer* m_viewer = nullptr;
};

} // namespace printing
