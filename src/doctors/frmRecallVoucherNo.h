#pragma once
// One dialog recalls, releases or re-dates the processed refund vouchers of
// a number range; the opener says which by the OK button's caption
// ("Recall", "Release" or "Change") and fills both boxes with its start
// number.  The range runs one stored procedure on the server, in one
// transaction with the books' check of the receipts whose fees the range's
// vouchers pay: a breach stores nothing.

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doctors {

// A range the server is asked about: both ends given and the start not
// after the end in a case-sensitive comparison of the texts by character
// code (so "RF9" comes after "RF10").
bool VoucherRangeInOrder(const QString& start, const QString& end);

// The statement of an OK caption, the range and the date "MM/dd/yyyy" made
// safe between their apostrophes; empty for an unknown caption.
QString VoucherRangeSQL(const QString& okCaption, const QString& start, const QString& end, const QString& date);

class frmRecallVoucherNo : public QDialog
{
    Q_OBJECT
public:
    frmRecallVoucherNo(const QString& caption, const QString& okCaption, const QString& startNumber,
                       QWidget* parent = nullptr);

    // The server refused a range while the dialog was open: the vouchers
    // stand otherwise than the list showed (another terminal recalled or
    // released them), so the window lists them again however it closes.
    bool ServerRefused() const { return m_serverRefused; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    QLineEdit* m_txtStart = nullptr;
    QLineEdit* m_txtEnd = nullptr;
    QLabel* m_lblRelease = nullptr;
    QDateEdit* m_dtpRelease = nullptr;
    QPushButton* m_cmdOK = nullptr;
    bool m_serverRefused = false;
};

} // namespace doctors
