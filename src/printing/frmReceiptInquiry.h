#pragma once
// "Receipt Inquiry": the official receipts issued on the collection date (or
// before it too) that match a search text, and the lines of one of them.
// Only reads.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace printing {

class frmReceiptInquiry : public QDialog {
    Q_OBJECT
public:
    explicit frmReceiptInquiry(QWidget* parent = nullptr);

    // Fills the issued list for the search text; the detail list stays
    // unless nothing was found.
    void cmdSearch_Click();
    // Shows the lines of the receipt selected in the issued list.
    void ShowReceiptDetails();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QCheckBox* chkPast = nullptr;
    QTreeWidget* lvwIssued = nullptr;
    QGroupBox* fraReceiptDetails = nullptr;
    QTreeWidget* lvwDetails = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace printing
