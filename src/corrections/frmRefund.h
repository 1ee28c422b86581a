#pragma once
// "Over Deposit Refund": records the use of a patient's over-deposit, the
// part the hospital refunds and the doctors' fees paid out of it.  The
// cashier types the receipt number, chooses the patient's kind, picks the
// patient, types the refund and up to 15 doctor rows (code, amount, tax),
// and saves: a receipt header at the fees less the refund, a "DO" line with
// the refund negated and a "PO" line per fee.  Each field is checked when
// the cashier leaves it.
//
// Beyond the bare save: the header and its lines are posted in one
// transaction on a connection of their own, all or nothing, and a failure
// is told the cashier with the entry kept; the save refuses an entry
// without receipt number, patient or amount, and checks the number (and
// every field) again; the fees' total follows every change of a row's
// amount, a blanked one too; a doctor without a rate gets the tax "0"; a
// patient without a bill shows an empty bill.

#include "lookups/clsRevenue.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corrections {

struct OverDepositRefund;

class frmRefund : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DoctorRows = 15;

    explicit frmRefund(QWidget* parent = nullptr);
    ~frmRefund() override;

    // "OR" put in front of a number that begins with neither "OR" nor "PR";
    // the digits are not zero-filled.
    static QString CompleteNumber(const QString& typed);

    // The checks made when the cashier leaves a field; false when refused.
    bool ValidateRefNum();
    bool ValidatePaymentCode();
    bool ValidateIDNum();
    bool ValidateGrossAmount();
    bool ValidateItemCode(int row);
    bool ValidatePFAmount(int row);
    bool ValidateWTax(int row);

    // The patient look-up of the chosen kind; true when a patient was picked.
    bool SearchInpatient();
    bool SearchOutpatient();

    // The choice of a payment code (a click, Enter, or the letter typed).
    void PaymentCodeClick();

    // Checks the entry and posts it; true when stored.
    bool SaveOverDepositRefund();
    void ClearRefundEntry();

    void cmdSaveExit_Click();
    void cmdSaveNext_Click();

private:
    struct DoctorRow;

    bool refuse(QWidget* field, const QString& message);
    bool checkEntry();
    OverDepositRefund entry() const;
    void showFeeTotal();
    QString paymentLetter() const;
    lookups::clsRevenue& revenue();

    QLineEdit* txtRefNum = nullptr;
    QComboBox* cboPaymentCode = nullptr;
    QLabel* lblAdmission = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    QRadioButton* optBatch1 = nullptr;
    QRadioButton* optBatch2 = nullptr;
    QLineEdit* txtCollector = nullptr;
    QLineEdit* txtTotalHospbill = nullptr;
    QLineEdit* txtShift = nullptr;
    QLineEdit* txtCollectionDate = nullptr;
    QLineEdit* txtGrossAmount = nullptr;
    QLineEdit* txtPFPayment = nullptr;
    std::vector<DoctorRow*> m_rows;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSaveExit = nullptr;
    QPushButton* cmdSaveNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* m_pressed = nullptr;

    std::unique_ptr<lookups::clsRevenue> m_revenue;
    QString m_patientID;  // the ID number the patient look-up gave
};

} // namespace corrections
