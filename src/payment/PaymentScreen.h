#pragma once
// What the payment screens are alike in: their grids and private connection,
// the receipt number box over a series, the payment-code list's hint, the
// clearing for the next payment, and the blocks of fields they lay out the
// same way.  Each screen adds its own fields and says what differs: its
// series, its slip-grid columns, its hint, its layout of the blocks.

#include "LineAmounts.h"
#include "PaymentGrids.h"
#include "PaymentLists.h"
#include "ReceiptEntry.h"
#include "ReceiptSeries.h"
#include "TemporaryReceipts.h"
#include "TextGrid.h"

#include "platform/db/Connection.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace payment {

class FlexGrid;

class PaymentScreen : public QWidget
{
    Q_OBJECT
    // Read by the main window before it closes the screen (the name is
    // session::Screens::PendingEntryProperty).
    Q_PROPERTY(bool holdsPendingEntry READ HoldsPayment)
public:
    ~PaymentScreen() override;

    // The colour of a field with the focus (flag 1) or without it.
    static QColor FocusColor(int flag);

    // What each activation of the screen does (also run when it is shown).
    virtual void Activate() = 0;
    // Clears the screen for the next payment (the caller refills the number).
    virtual void ResetEntry() = 0;

    // Grids.
    void InitTable();
    void InitSlipTable();
    TextGrid& Slips() { return m_slips; }
    TextGrid& Items() { return m_items; }
    TextGrid& AppliedReceipts() { return m_trList; }
    int CurrentLine() const { return m_currentLine; }

    // The next free number of the screen's series, each used one announced.
    QString FindNextReceiptNumber();

    bool IsResetting() const { return m_isResetting; }
    db::ConnectionPtr EntryConnection() const { return m_entryConnection; }
    // The text of the status bar's first panel.
    QString StatusText() const;
    // Whether a payment is half entered: a payor typed or a line or a
    // temporary receipt listed.
    bool HoldsPayment() const;

    // What the Save does on the fields every payment screen has: the payment
    // as they hold it (a screen adds its own fields); the number box; the
    // total of charges disabled; the payor box enabled, unlocked and
    // focused; the slip box focused when it is enabled; the payment box a
    // refusal sends the cashier back to.
    ReceiptEntry SaveEntry();
    void SetReceiptNumber(const QString& number);
    void DisableTotalAmount();
    void FocusPayorForSave();
    void FocusSlipBoxForSave();
    void FocusPaymentBox(PaymentBox box);
    // After a stored receipt: the screen cleared (the payment-code list
    // left alone meanwhile) with the next free number, the payment code
    // enabled and focused, the gross amount enabled, the hospital bill
    // emptied.  A failing number look-up reaches the caller, with the screen
    // out of its resetting state.
    void ResetAfterSave();

    // The total payment: cash + card + check.
    void ComputeNetAmount();
    // The net of row `row` of the slip grid and the total of charges.
    virtual void ComputeLineTotals(int row) = 0;

protected:
    PaymentScreen(const char* name, const QString& caption, QWidget* parent);

    // The series the number box shows and checks.
    virtual ReceiptSeries currentSeries() const = 0;
    virtual const std::vector<GridColumn>& slipColumns() const = 0;
    // The status-bar hint of the payment-code list.
    virtual QString paymentCodeHint() const = 0;
    // What a screen clears after the shared Reset.
    virtual void afterReset() {}

    // Once the fields are built: the entry keys on every field, and the form
    // seeing every key before its fields.
    void takeKeysFirst();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Load: the private connection (false after a reported failure), the
    // lists, and the working values the screen shows.
    bool openEntryConnection(const QString& screenName);
    // Runs `read`, which fills the screen's lists; a list that cannot be read
    // is reported ("The lists of the <screenName> could not be read:") and
    // false returned: the screen is not to be opened.
    bool readLists(const QString& screenName, const std::function<void()>& read);
    void fillCards(CardChoice choice);
    // The same when the screen is cleared: a list that cannot be read is
    // reported and left empty.
    void reloadCards(CardChoice choice);
    // Fills the discount-class list; database errors reach the caller.
    QStringList fillDiscountClasses();
    void showWorkingValues();

    // Runs a step that asks the server: a statement the server refuses is
    // told to the cashier and the screen goes on.  False when it failed.
    bool serverStep(const std::function<void()>& step);
    void fillReceiptNumber();
    // The number box's check as it is left: false keeps the focus there.
    bool validateRefNum();
    void setStatus(const QString& text);
    // The Reset button: asked only with a payor, then cleared with the next
    // number and the payment-code list ready.
    void reset();
    // The part of ResetEntry both screens clear alike.
    void clearEntryFields();
    bool belongsHere(QObject* watched) const;
    // The focus work both screens do: the list's hint while it has the focus,
    // the number box filled from the counter when it is entered empty.
    void focusWork(QObject* watched, QEvent* event);

    // Modes of payment and applied temporary receipts, as both screens take
    // them.  A validate returns false to keep the focus in its box.
    static void showEntryMessage(const EntryMessage& message);
    // The refusal of a cash amount that is no money.
    virtual QString cashAmountRefusal() const;
    bool validateCashAmount();
    bool validateModeAmount(QLineEdit* box);
    // Entering the cash amount proposes what the check and card leave of the
    // charges; entering a blank tender proposes the applied receipts' total,
    // else the cash amount.
    void proposeCashAmount();
    void proposeCashTendered();
    bool validateSearch();
    // The withholding-tax and total-of-charges boxes as they are left.
    bool validateWTax();
    bool validateTotalAmount();
    // The discount typed into its box put on the current line, when there is
    // one (`onALine`); false when the text is no number.
    bool applyTypedDiscount(bool onALine);
    // A cell of the current line; false (nothing written) without one.
    virtual bool writeCurrentLine(int col, const QString& text) = 0;
    void cmdSearch_Click();
    void trAmountChanged();

    // Builders of the blocks; each sets the members it creates.
    QWidget* buildNumberBox();
    QWidget* buildInformation();
    // `quantity`, when given, stands beside the item code.
    QWidget* buildLineEntry(QLineEdit* quantity);
    struct TabCaptions
    {
        QString edit, remove, removeDetail;
    };
    // The slip and item tabs; `nextOnTab` puts Next beside the line buttons
    // (else the caller places it).
    QTabWidget* buildTabs(const TabCaptions& captions, bool nextOnTab, const QFont& totalFont);
    // `draweeList`, when given, lies on the drawee box and fills it.
    QGroupBox* buildModeOfPayment(QWidget* draweeList);
    QGroupBox* buildTemporaryReceipts();
    // "Total Payment" with its box, Save and Reset in a row.
    QLayout* buildTotals(double pointSize);
    // Spacing for a cashier's screen, the status bar under `body`.
    void finishLayout(QLayout* body);

    TextGrid m_slips{1};
    TextGrid m_items{1};
    TextGrid m_trList{0};
    TemporaryReceipts m_temporaryReceipts;

    db::ConnectionPtr m_entryConnection;
    int m_currentLine = 1;
    bool m_isResetting = false;
    bool m_loaded = false;
    bool m_validating = false;
    // The cash amount was just given the applied receipts' total.
    bool m_cashFromReceipts = false;

    // Payor block.
    QLineEdit* txtRefNum = nullptr;
    QComboBox* cboPaymentCode = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    QLineEdit* txtPrincipalOR = nullptr;
    QLineEdit* txtRemitDate = nullptr;
    QRadioButton* optBatch1 = nullptr;
    QRadioButton* optBatch2 = nullptr;

    // Information block.
    QLineEdit* txtTotalHospbill = nullptr;
    QLineEdit* txtCollector = nullptr;
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QLineEdit* txtCollectionDate = nullptr;
    QLineEdit* txtShift = nullptr;

    // Line entry block.
    QLabel* lblChargeSlip = nullptr;
    QLineEdit* txtChargeSlip = nullptr;
    QPushButton* cmdChargeSlip = nullptr;
    QLineEdit* txtTransCode = nullptr;
    QPushButton* cmdTransactionCode = nullptr;
    QLineEdit* txtItemCode = nullptr;
    QPushButton* cmdItemCode = nullptr;
    QPlainTextEdit* txtParticulars = nullptr;
    QGroupBox* fraDiscounts = nullptr;
    QComboBox* cboClass = nullptr;
    QLineEdit* txtPercent = nullptr;
    QRadioButton* optNone = nullptr;
    QLineEdit* txtGrossAmount = nullptr;
    QLineEdit* txtTotalDiscount = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtWTax = nullptr;
    QLineEdit* txtAccountCode = nullptr;
    QPushButton* cmdAccountCode = nullptr;

    // Tabs and grids.
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtTotalAmount = nullptr;
    FlexGrid* grdSlips = nullptr;
    FlexGrid* grdPentry = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveDetail = nullptr;
    QPushButton* cmdNext = nullptr;

    // Mode of payment.
    QLineEdit* txtDraweeBank = nullptr;
    QLineEdit* txtCheckNum = nullptr;
    QDateEdit* dtpCheckDate = nullptr;
    QLineEdit* txtCheckAmount = nullptr;
    QGroupBox* fraCard = nullptr;
    QComboBox* cboCard = nullptr;
    QLineEdit* txtApproval = nullptr;
    QDateEdit* dtpCardDate = nullptr;
    QLineEdit* txtCardAmount = nullptr;
    QLineEdit* txtCashAmount = nullptr;
    QLineEdit* txtCashTendered = nullptr;
    QLineEdit* txtChange = nullptr;

    // Temporary receipts.
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    FlexGrid* grdTR = nullptr;
    QLineEdit* txtTRAmount = nullptr;

    // Totals and buttons.
    QLineEdit* txtTotalPayment = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReset = nullptr;

    QStatusBar* sbarMessage = nullptr;
    QLabel* sbarPanel1 = nullptr;
};

} // namespace payment
