#pragma once
// "Receipt Adjustment": a cashier refunds chosen items of one of their own
// official receipts of the current collection date.  The number is
// completed to "OR" and seven digits; a receipt not on file, of another
// cashier or of another collection date is refused.  Items are picked into
// the grid from the receipt's own item list (F1 or Enter in the cell
// editor), and "&Save Changes" posts the refund: each item reversed (a
// patient's payment line or a walk-in's cash line, stock items returned to
// the stock card, a walk-in's discount reversed), the paid item revoked,
// each charge slip deducted by its refunded totals with its payment and
// discount lines for a patient, and the receipt deducted by the net total.
//
// Beyond the bare posting: the posting runs in one transaction on a
// connection of its own, and a failure rolls it all back and says so, the
// window staying usable; the payment mode is that of the completed number;
// validating another receipt empties the grid; Save needs a validated
// receipt and a line; every text embedded in a statement is made safe; the
// refund posts the items as the server's rows gave them (ItemRefund), what
// each was paid, never the texts its grid shows of them.

#include "ItemRefund.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class ctlGrid;
}
namespace lookups {
class clsOfficialReceipt;
}

namespace corrections {

class frmReceiptAdjustment : public QDialog
{
    Q_OBJECT
public:
    explicit frmReceiptAdjustment(QWidget* parent = nullptr);
    ~frmReceiptAdjustment() override;

    // "OR" and seven digits for a number typed as digits: "45" -> "OR0000045";
    // any other text as typed.
    static QString CompleteNumber(const QString& typed);

    // The look-up of the number in the box; false when it was refused (the
    // focus then stays in the box).  An empty box is accepted unchecked.
    bool ValidateRefNum();
    // Enter or F1 in the cell editor: in the Charge Slip column the
    // receipt's item list, the item chosen written into the row; then on to
    // the next row's Charge Slip cell.  False when the item was refused (the
    // editor stays on its cell).
    bool EntryValidate();
    void ShowCellEditor();
    void ComputeRefundTotal();
    bool IsItemNotEntered(const QString& assessID, int row) const;
    void cmdRemove_Click();
    void cmdSave_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The grid's own editor, which takes the cell editor's part.
    bool isCellEditor(const QWidget* widget) const;
    void clearGrid();
    // A refused number: nothing of the receipt shown before, no line picked.
    void showNoReceipt();
    // The item picked on a line (none on an empty line), as the server's
    // row gave it: what the line shows and the refund posts.
    std::optional<RefundItem>& picked(int row);
    void showItem(int row, const RefundItem& item);
    // The line taken out of the grid with its item (the last line emptied).
    void removeLine(int row);
    // The items picked, in the grid's order.
    std::vector<RefundItem> pickedItems() const;
    void updateSave();
    // The receipt validated last read again (into `read` when given):
    // false when it was cancelled or applied meanwhile (another terminal),
    // the window then showing none of it, as its look-up would, and the
    // cashier told why when `tell`.
    bool stillHeld(bool tell, lookups::clsOfficialReceipt* read = nullptr);
    // After a refusal of what the receipt no longer holds: the receipt's
    // amount and each picked item as the server now holds them, or no
    // receipt at all when it was cancelled or applied meanwhile.
    void reloadHeld();

    QLineEdit* txtRefNum = nullptr;
    QLineEdit* txtPaymentFrom = nullptr;
    QLineEdit* txtCutOffDate = nullptr;
    QLineEdit* txtTransDate = nullptr;
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtCashierName = nullptr;
    QLineEdit* txtPrincipalOR = nullptr;
    QLineEdit* txtAmount = nullptr;
    controls::ctlGrid* flexDetails = nullptr;
    QLabel* lblReminder = nullptr;
    QLineEdit* txtRefund = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;

    // By grid row: the item picked on it.
    std::vector<std::optional<RefundItem>> m_picked;
    QString m_accepted;       // the receipt validated last
    QString m_gridReceipt;    // the receipt the grid's lines are of
    QString m_paymentMode;
    // The grid was entered with Tab: the editor opens once the focus is in.
    bool m_tabbedIn = false;
};

} // namespace corrections
