#pragma once
// "Select Receipt": reprints a stored official receipt.  The number is checked
// against the receipt headers when the cashier leaves the box; View rebuilds
// the user's receipt print buffer from the stored lines and opens the receipt
// in "Receipt Viewing", from which it can be printed.

#include "ReceiptInfo.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace printing {

class frmReceiptEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmReceiptEntry(QWidget* parent = nullptr);

    // Puts "OR" in front of a number without it, then refuses a number not on
    // file or cancelled with a message; true when the receipt may be reprinted.
    bool CheckReceiptNumber();
    // The View button: reprints the receipt in the box (checked first when it
    // has not passed the check yet).  Database and report errors are shown.
    void cmdView_Click();

    void LoadORInfo(const QString& receiptNumber) { m_orInfo.Load(receiptNumber); }
    void LoadOtherInfo(const QString& idNumber) { m_otherInfo.Load(idNumber); }

private:
    void Reprint();

    QLineEdit* txtReceipt = nullptr;
    QCheckBox* chkLogo = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

    // The number that passed the check, and the payor of its header.
    QString m_checkedNumber;
    QString m_payor;
    ORInfo m_orInfo;
    OtherInfo m_otherInfo;
};

} // namespace printing
