#pragma once
// "Principal O.R.": takes a principal OR number and shows its listing
// (OR_SERIES.rpt) with its report and remittance dates.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace printing {

class frmPrincipalOR : public QDialog {
    Q_OBJECT
public:
    explicit frmPrincipalOR(QWidget* parent = nullptr);

    // The View button: reads the principal OR's dates and shows its listing.
    // Errors of the database or the report runtime are shown to the cashier.
    void cmdView_Click();

private:
    QLineEdit* txtPrincipalOR = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace printing
