#pragma once
// "Update Report Period": the doctors' bank report window.  Its first tab
// views the per-doctor list of a period (and exports it as text for the
// bank) or uploads it under a DV batch key; the second collects refund
// vouchers into a voucher batch; the third marks one doctor's receipt line
// as excluded from withholding tax.  A free window beside the main window.

#include "BankUpload.h"
#include "VoucherBatch.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace controls {
class ctlGrid;
}
namespace selection {
class PartsPanel;
}
namespace doctors {

class frmUnionBank : public QWidget
{
    Q_OBJECT
    // "1" the detailed report, "2" the summary; set by the opener.
    Q_PROPERTY(QString strReport READ strReport WRITE setStrReport)

public:
    explicit frmUnionBank(QWidget* parent = nullptr);

    const QString& strReport() const { return m_strReport; }
    void setStrReport(const QString& value) { m_strReport = value; }

    // The grid's columns: 0 holds nothing, 1 to 10 the voucher boxes' texts.
    enum GridCol { ColVoucherNum = 1, ColDoctor, ColIDNum, ColAccount, ColRefund, ColWTax, ColWRate, ColVatRate,
                   ColDoctorID, ColDateIssue, GridCols };
    controls::ctlGrid& Grid() const { return *m_grid; }
    // The number of vouchers listed in the grid, in rows 1 and on.
    int LineCount() const { return m_lines; }

    void View();
    void Upload();
    void AddVoucher();
    void RemoveGridRow();
    void SaveBatch();
    void ClearVoucherBatch();
    void TagNewEntry();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Clear_All();
    void Initialize_Grid();
    BankReportChoice Choice() const;
    // The upload's question about an earlier upload under the key: false
    // stops the upload; `replace` tells the upload to take the earlier rows out.
    bool Check_Upload(const QString& key, bool& replace);
    // The steps of adding a voucher.
    bool IsVoucherListed(const QString& number) const;
    bool Validate_Voucher(const QString& number);
    void AddGridRow();
    void Clear_Refund();
    bool HasVouchers() const;
    bool LookUpVoucher();
    bool LookUpReceipt();
    void UpdateWTaxExclusion(bool excluded);
    std::vector<BatchVoucher> GridVouchers() const;

    QString m_strReport;
    int m_lines = 0;
    // The vouchers of grid rows 1 to m_lines, as their boxes held them.
    std::vector<BatchVoucher> m_batch;

    QTabWidget* m_tabs = nullptr;
    selection::PartsPanel* m_period = nullptr;
    QLineEdit* m_txtYear = nullptr;
    QLineEdit* m_txtMonth = nullptr;
    QLineEdit* m_txtBatch = nullptr;
    QCheckBox* m_chkVat = nullptr;

    QLineEdit* m_txtVoucherNum = nullptr;
    std::vector<QLineEdit*> m_voucherBoxes;  // the ten boxes in the grid's column order
    controls::ctlGrid* m_grid = nullptr;
    QLineEdit* m_txtRefundYear = nullptr;
    QLineEdit* m_txtRefundMonth = nullptr;
    QLineEdit* m_txtRefundBatch = nullptr;
    QString m_voucherFound;  // the number the last look-up filled in

    QLineEdit* m_txtOR = nullptr;
    QLineEdit* m_txtORDoctorID = nullptr;
    QLineEdit* m_txtORAmount = nullptr;
    QLineEdit* m_txtORIDNum = nullptr;
    QLineEdit* m_txtORDoctor = nullptr;
    QLineEdit* m_txtORDate = nullptr;
    QCheckBox* m_chkWTax = nullptr;
    QString m_receiptFound;
};

} // namespace doctors
