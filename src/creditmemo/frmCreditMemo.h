#pragma once
// The credit memo screens, for items a payor returns: "Credit Memo" (a
// refund, with the cashier on duty and the shift) and its variant "Credit
// Memo (Apply as Deposit)" (the memo goes to an in-patient's bill).  Both
// name the source of the returned items, a posted official receipt or a
// credit advice, in the number box: leaving it looks the number up (a
// receipt's lines are then picked in the grid's ITEMID; an advice's lines
// are loaded into the grid), refusing one not on file or already posted;
// the deposit screen takes pharmacy advices only.  The returned-item grid
// keeps its lines until "Clear Grid".
//
// The main window sets what it opens the screen with (CancelMode, Caller,
// the caption, "&Process All" shown, the number box made editable).

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace creditmemo {

class ReturnedItemGrid;

class frmCreditMemo : public QDialog
{
    Q_OBJECT
public:
    enum class Variant { Refund, Deposit };

    explicit frmCreditMemo(Variant variant = Variant::Refund, QWidget* parent = nullptr);

    Variant Kind() const { return m_variant; }

    // The look-up of the number box when the focus leaves it; false when
    // the number was refused (the focus then stays in the box).
    bool LookUpSource();
    // The cashier look-up of the credit memo screen: an employee ID, or the
    // beginning of a last name offered in a list; the shift follows.
    void SearchCashier();
    // The shifts of the build into the shift box, nothing selected.
    void LoadShifts();
    // Selects the shift of the cashier in the cashier box, when known.
    void GetShift();
    // The deposit screen's in-patient look-up of the admission box; the
    // processing buttons follow what it finds.
    bool SearchInpatient();
    void Clear_Grid();

    // The checks a processing button runs, in order, ending with the
    // cashier's confirmation; false when one refused (its message shown).
    // The deposit screen asks Process All for its patient instead of the
    // cashier on duty and the shift.
    bool CheckBeforeProcessing(bool processAll = true);

    // The shift number of each item of the shift box, in item order.
    const QStringList& ShiftNumbers() const { return m_shiftNumbers; }
    ReturnedItemGrid& Grid() const { return *m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ProcessAllItems(int index);
    void ProcessSelectedItem();
    // Posts the grid's rows under a memo number of their own, tells the
    // cashier, prints and closes; a failure is told and the screen stays.
    bool process(const std::vector<int>& rows, bool individually);
    void printMemo(const QString& memoNumber);
    // After a refusal: each row at what its line of the receipt still holds.
    void keepHeld();
    bool lookUpReceipt(const QString& number);
    bool lookUpAdvice(const QString& number);
    void showLabel();
    void failed(const std::exception& e);
    bool confirmProcessing();

    Variant m_variant;
    QStringList m_shiftNumbers;
    ReturnedItemGrid* m_grid = nullptr;

    QLabel* lblNumber = nullptr;
    // Where the items of a receipt come from, shown while the OR number is
    // chosen.
    QLabel* lblItemHint = nullptr;
    QLineEdit* txtORNumber = nullptr;
    QRadioButton* optOR = nullptr;
    QRadioButton* optCreditAdvise = nullptr;
    QLineEdit* txtReceivedFrom = nullptr;
    QCheckBox* chkPrint = nullptr;
    QLineEdit* txtCollectorID = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtCollectorName = nullptr;
    QComboBox* cmbShift = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdProcessInv = nullptr;
    QPushButton* cmdProcessAll = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace creditmemo
