#pragma once
// "Professional Fees": the unpaid doctors' fees of a patient listed in a grid
// where the cashier may change each amount and its withholding tax; Accept
// keeps the fees with an amount above 0 in session::Working().SelectedFees.  The
// dialog writes nothing on the payment screen: its callers turn the fees into
// lines.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace controls {
class ctlGrid;
}

namespace payment::cash {

class frmPF : public QDialog
{
    Q_OBJECT
public:
    explicit frmPF(QWidget* parent = nullptr);

    // Set before the dialog is shown; shown in its header (IDNum, AccountNum,
    // PatientName) and run to list the fees (Query).
    void SetIDNum(const QString& value) { m_idNum = value; }
    void SetAccountNum(const QString& value) { m_accountNum = value; }
    void SetPatientName(const QString& value) { m_patientName = value; }
    void SetQuery(const QString& value) { m_query = value; }
    // True after Accept; False after Cancel or any other closing.
    bool Valid() const { return m_valid; }

    void InitGrid();
    void LoadFees();
    void ComputeTotalPF();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void afterValidate();
    void validateGrid(bool& cancel);
    void cmdAccept_Click();
    bool isFeeRow(int row) const;

    QString m_idNum, m_accountNum, m_patientName, m_query;
    bool m_valid = false;
    bool m_loaded = false;

    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    controls::ctlGrid* grdEntry = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace payment::cash
