#pragma once
// "Card Transaction Maintenance": cancels or adjusts a stored credit-card
// transaction ("CC" and at least six digits).  The cashier types the
// number; the window refuses one not on file or already cancelled, shows
// its date, card, payor and lines, and "&Cancel" or "&Adjust" posts the
// reversal after a confirmation, in one transaction on a connection of its
// own: the assessment receipt, the header, the lines, the stock items.
//
// Beyond the bare posting: a failure rolls everything back and says so,
// the window stays open with its button enabled; the posting reverses the
// transaction that was looked up, whatever the box holds by then, and
// carries what the transaction held when the window listed it: a memo,
// refund or adjustment of it made since (here or at another terminal)
// refuses the posting, which stores nothing and leaves the window showing
// the transaction as it stands, for a second press to give it back.

#include <QDialog>

#include <vector>

namespace db {
class Recordset;
}
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace corrections {

class frmCardCancel : public QDialog
{
    Q_OBJECT
public:
    explicit frmCardCancel(QWidget* parent = nullptr);

    // "CC" put in front of a number without it, a numeric tail written
    // with at least six digits: "123" -> "CC000123".
    static QString CompleteNumber(const QString& typed);

    // The look-up of the number in the box; false when it was refused.
    bool ValidateSearch();
    void cmdCancel_Click(int index);
    // The reversal of the accepted transaction: 0 cancel, 1 adjust.
    void CancelOrAdjustCardTransaction(int index);

private:
    // The transaction of `header` (its spCash_CardHeader row) and its lines
    // shown, both buttons enabled, what it holds read first; the server's
    // refusal when nothing of it is left, else empty.
    QString showTransaction(const QString& number, const db::Recordset& header);
    // No transaction: empty boxes and list, the buttons disabled.
    void showNothing();
    // After a final refusal at a button: the transaction as it stands now,
    // or nothing when it is cancelled or nothing of it is left.
    void showWhatIsHeld(const QString& number);

    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtCutOffDate = nullptr;
    QLineEdit* txtCardType = nullptr;
    QLineEdit* txtReceivedFrom = nullptr;
    QGroupBox* fraReceiptDetails = nullptr;
    QTreeWidget* lvwDetails = nullptr;
    std::vector<QPushButton*> cmdCancel;
    QPushButton* cmdClose = nullptr;

    QString m_accepted;
    // What the transaction held when the window listed it, for the posting
    // to carry (reversal::HeldDocument::held).
    QString m_shown;
};

} // namespace corrections
