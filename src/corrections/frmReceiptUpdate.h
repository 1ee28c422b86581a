#pragma once
// "Receipt Maintenance": shows one official receipt of the collector whose
// collections are being recorded and saves its principal OR and batch back
// to the receipt header.  The cashier types a number; the window completes
// it ("OR" and seven digits when the rest is a number), refuses a receipt
// not on file or of another cashier, and shows payor, cashier, amount,
// collection and remittance dates.  The boxes for a new principal OR and
// batch are hidden, so what "&Save Changes" sends is what was loaded.
//
// Beyond the bare update: "&Save Changes" sends nothing unless a receipt is
// shown for the number in the box, and a failing update is told the cashier
// instead of the success message, the receipt staying on the window.

#include "lookups/clsOfficialReceipt.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace corrections {

class frmReceiptUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit frmReceiptUpdate(QWidget* parent = nullptr);

    // "OR" put in front of a number without it; a numeric rest written with
    // seven digits: "123" -> "OR0000123", "OR000123I" stays.
    static QString CompleteNumber(const QString& typed);

    // The look-up of the number in the box; false when it was refused.
    bool ValidateRefNum();
    // The checks of the (hidden) new principal OR and batch boxes.
    bool ValidateNewPrincipalOR();
    bool ValidateNewBatch();

    void cmdSave_Click();
    void cmdIgnore_Click();
    void cmdClose_Click();
    void ClearReceiptFields();

    // The employee code of the cashier of the receipt shown; empty when none.
    QString ReceiptOwner() const { return m_receiptOwner; }

public slots:
    // Esc and the window's close box press "&Close".
    void reject() override;

private:
    bool abandon();

    QLineEdit* txtRefNum = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtPaymentFrom = nullptr;
    QLineEdit* txtCashierName = nullptr;
    QLineEdit* txtPrincipalOR = nullptr;
    QLineEdit* txtBatch = nullptr;
    QLineEdit* txtCutOffDate = nullptr;
    QLineEdit* txtRemitDate = nullptr;
    QLineEdit* txtNewPrincipalOR = nullptr;
    QLineEdit* txtNewBatch = nullptr;
    QLineEdit* txtNewCollectionDate = nullptr;
    QLineEdit* txtNewRemitDate = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdClose = nullptr;

    // Nothing of a receipt shown beside the number box (a number refused).
    void showNoReceipt();

    lookups::clsOfficialReceipt m_receipt;
    QString m_receiptOwner;
    QString m_shown;  // the number of the receipt shown
};

} // namespace corrections
