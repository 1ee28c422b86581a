#pragma once
// Receipt cancellation: reverses a whole stored receipt, an official ("OR")
// or a temporary ("PR") one.  The cashier types the number; the window
// refuses one not on file, cancelled or posted, or of another collection
// date, shows the payor, collection date and lines, and offers "&Cancel OR",
// "&Adjust" and "C&orrection".  A confirmed button (for an OR only with the
// supervisor's right) posts the reversal in one transaction on a connection
// of its own: the receipt's assessment receipt cancelled (not for a
// correction), the header cancelled or adjusted, every line reversed with
// its amount negated and stock items returned to the stock card.
//
// The main window sets what it opens the window with (CancelMode, Caller,
// the caption, the buttons shown, the number box made editable).  Opened
// with CancelMode false it only displays the properties ORNumber,
// CutOffDate, ReceivedFrom and the lines the property Query answers.
//
// Beyond the bare posting: a failure rolls everything back and says so,
// the window stays open with its button enabled; the posting reverses the
// receipt that was looked up, whatever the box holds by then, and gives
// back what the window lists, which the receipt must still hold when its
// transaction posts: it carries what it showed, and a refund, line
// adjustment or credit memo made since (here or at another terminal)
// refuses it, stores nothing and leaves the window listing what is held,
// for a second press to give back; a receipt that holds nothing any more
// is refused.

#include "reversal/ReceiptDetailGrid.h"

#include <QDialog>

#include <memory>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace corrections {

class frmORDisplay : public QDialog
{
    Q_OBJECT
public:
    explicit frmORDisplay(QWidget* parent = nullptr);

    // The look-up of the number in the box; false when it was refused.
    bool ValidateORNumber();
    // Checks the right, asks, then posts.
    void cmdCancel_Click(int index);
    // The reversal of the accepted receipt: 0 cancel, 1 adjust, 2 correction.
    void CancelOrAdjustOR(int index);
    // Whether the listed lines hold anything to give back.
    bool holdsLines() const;
    // The window holds no receipt: no name, date or lines, no action.
    void showNoReceipt();
    // After a final refusal: the receipt's lines as it still holds them, or
    // nothing when it holds none or stands cancelled.
    void showWhatIsHeld(const QString& number);
    // Reads what the receipt holds, then lists its lines; the server's
    // refusal instead, listing nothing, when nothing is left of it.
    QString listHeld(const QString& number);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtORNumber = nullptr;
    QLineEdit* txtCutOffDate = nullptr;
    QLineEdit* txtReceivedFrom = nullptr;
    std::vector<QPushButton*> cmdCancel;
    QPushButton* cmdClose = nullptr;
    std::unique_ptr<reversal::ReceiptDetailGrid> m_details;

    bool m_loaded = false;
    QString m_accepted;
    QString m_idNum;
    QString m_hospnum;
    QString m_patientType;
    // What the receipt held when the window listed it, for the posting to
    // carry (reversal::HeldDocument::held).
    QString m_shown;
};

} // namespace corrections
