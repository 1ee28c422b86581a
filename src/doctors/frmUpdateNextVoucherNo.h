#pragma once
// The dialog of the refund window's File menu that shows the last refund
// voucher number used and lets the user change it.  Only a full number
// ("RF" and eight digits) is stored: any other text would make the next
// Save start again at RF00000001 and issue used numbers again.

#include <QDialog>

class QLineEdit;

namespace doctors {

class frmUpdateNextVoucherNo : public QDialog
{
    Q_OBJECT
public:
    explicit frmUpdateNextVoucherNo(QWidget* parent = nullptr);

    const QString& LoadedVoucherNo() const { return m_loaded; }

private:
    void save();

    QLineEdit* m_txtVoucherNo = nullptr;
    QString m_loaded;
};

} // namespace doctors
