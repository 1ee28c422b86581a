#pragma once
// The modal window for a report its caller opened itself (receipts and the
// like): the caller sets the caption, gives crvReport its report, calls
// ViewReport and shows the window.  One window for the whole program,
// loaded when shown and unloaded when closed; the report stays the caller's.

#include "platform/report/ReportViewer.h"

#include <QDialog>
#include <QPointer>

class QMenuBar;

namespace printing {

class frmReport : public QDialog {
    Q_OBJECT
public:
    // The window, loaded anew after it was closed.
    static frmReport& Instance();

    report::ReportViewer* crvReport() const { return m_viewer; }
    // Shows the window maximized and returns when the cashier closes it;
    // the window is then unloaded.
    void ShowModal();

private:
    frmReport();
    report::ReportViewer* m_viewer = nullptr;
    QMenuBar* m_menu = nullptr;
    static QPointer<frmReport> s_instance;
};

} // namespace printing
