#pragma once
// "Company Viewing": the cashier looks up a company account by name while
// taking a payment.  A viewer only: it lists, and closing it returns nothing.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class ctlGrid;
}

namespace lookups {

class frmCompanyViewing : public QDialog
{
    Q_OBJECT
public:
    explicit frmCompanyViewing(QWidget* parent = nullptr);

    // Four columns (nothing, account number, name, class) under their
    // headings, read-only.
    void InitializeGrid();
    // Lists the companies whose name holds the text of the name box, one row
    // per company; nothing found leaves one empty row.
    void LoadCompany();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblLabel = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    controls::ctlGrid* grdCompany = nullptr;
    QLabel* Label3 = nullptr;
};

} // namespace lookups
