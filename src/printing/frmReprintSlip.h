#pragma once
// Reprints a credit memo (ReportType 1) or an assessment slip (any other
// ReportType) from its number, in the report viewer beside the main window.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace printing {

class frmReprintSlip : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportType READ ReportType WRITE SetReportType)
public:
    explicit frmReprintSlip(QWidget* parent = nullptr);

    int ReportType() const { return m_reportType; }
    void SetReportType(int type) { m_reportType = type; }

    // The values handed to each report, in the order of its parameter fields.
    static QVariantList CreditMemoValues(const QString& number);
    static QVariantList AssessSlipValues(const QString& number);

    // The View button: opens the report for the number as typed, closes the
    // dialog and shows the report.  A report that cannot be opened is shown
    // to the cashier.
    void cmdView_Click();

private:
    int m_reportType = 0;
    QLineEdit* txtRefNum = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace printing
