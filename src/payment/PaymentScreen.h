#pragma once
// What the payment screens are alike in: their grids and private connection,
// the receipt number box over a series, the payment-code list's hint, the
// clearing for the next payment, and the blocks of fields they lay out the
// same way.  Each screen adds its own fields and says what differs: its
// series, its slip-grid columns, its hint, its layout of the blocks.

#include "AppliedReceiptsBox.h"
#include "EntryGrids.h"
#include "EntryState.h"
#include "FieldChecks.h"
#include "FieldStates.h"
#include "PaymentBlocks.h"
#include "payment/entry/LineAmounts.h"
#include "LineBoxBinding.h"
#include "LineMoney.h"
#include "LineEntry.h"
#include "OtherSlipEntry.h"
#include "PaymentCodeBox.h"
#include "PaymentForm.h"
#include "payment/entry/PaymentGrids.h"
#include "PaymentLists.h"
#include "payment/entry/PaymentModes.h"
#include "payment/entry/ReceiptEntry.h"
#include "PayorDetails.h"
#include "PayorFound.h"
#include "PayorLookup.h"
#include "ReceiptNumberBox.h"
#include "SlipBox.h"
#include "SlipPayorBoxes.h"
#include "TenderBoxes.h"
#include "SlipLoader.h"
#include "TemporaryReceipts.h"
#include "payment/entry/Grids.h"
#include "controls/FlexGrid.h"

#include "platform/db/Connection.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QKeyEvent;
class QTabWidget;

namespace lookups {
class clsAssess;
}

namespace ui {
class LeaveCheck;
}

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

    // What each activation of the screen does (also run when it is shown):
    // once loaded, an empty number box gets the next free number and both
    // date pickers the server's date.
    virtual void Activate();
    // Clears the screen for the next payment (the caller refills the number):
    // the first payment code (its states applied only when not resetting),
    // every entry emptied, the cards read again, the grids set up anew.
    virtual void ResetEntry();

    // Grids.
    void InitTable();
    void InitSlipTable();
    TextGrid& Slips() { return m_grids.Slips(); }
    const TextGrid& Slips() const { return m_grids.Slips(); }
    TextGrid& Items() { return m_grids.Items(); }
    const TextGrid& Items() const { return m_grids.Items(); }
    TextGrid& AppliedReceipts() { return m_grids.AppliedReceipts(); }
    const TextGrid& AppliedReceipts() const { return m_grids.AppliedReceipts(); }
    int CurrentLine() const { return m_grids.CurrentLine(); }

    // The next free number of the screen's series, each used one announced.
    QString FindNextReceiptNumber();

    bool IsResetting() const { return m_state.IsResetting(); }
    // The screen's own connection, which its save's transaction holds: the
    // manual and temporary receipt screens call it ScreenConnection.
    db::ConnectionPtr EntryConnection() const { return m_state.Connection(); }
    // The text of the status bar's first panel.
    QString StatusText() const;
    // Whether a payment is half entered: a payor typed or a line or a
    // temporary receipt listed.
    bool HoldsPayment() const;

    // What the Save does on the fields every payment screen has: the payment
    // as they hold it, with the payor's details the look-ups kept (a screen
    // adds its own fields); the number box; the
    // total of charges disabled; the payor box enabled, unlocked and
    // focused; the slip box focused when it is enabled; the payment box a
    // refusal sends the cashier back to.
    ReceiptEntry SaveEntry();
    void SetReceiptNumber(const QString& number);
    void DisableTotalAmount();
    void FocusPayorForSave();
    void FocusSlipBoxForSave();
    void FocusPaymentBox(PaymentBox box);
    // An applied temporary receipt the save refused taken off the TR # list,
    // its amount off the total and the tender.
    void TakeOffAppliedReceipt(const QString& number);
    // After a stored receipt: the screen cleared (the payment-code list
    // left alone meanwhile) with the next free number, the payment code
    // enabled and focused, the gross amount enabled, the hospital bill
    // emptied.  A failing number look-up reaches the caller, with the screen
    // out of its resetting state.
    void ResetAfterSave();

    // The line's amounts and discounts, the line nets and the total of
    // charges, by the rules the screen gives.
    LineMoney& Money() { return m_money; }

    // The line entry: the typed line's codes and look-ups, moving on,
    // editing and removing lines and items, the same on every payment screen
    // under the rules the screen gives.
    LineEntry& Lines() { return m_lines; }
    // Next, and a slip's items taken off its line, as the fee look-ups and
    // the tests reach them.
    void cmdNext_Click() { m_lines.cmdNext_Click(); }
    void RemoveSlipItems(const QString& reference) { m_lines.RemoveSlipItems(reference); }
    void DeductSlipItem(const QString& reference, db::Currency amount, db::Currency discount)
    {
        m_lines.DeductSlipItem(reference, amount, discount);
    }

    // ---------------------------------------------------------------- payor and slips
    // The payor block (PayorLookup) and the slip box (SlipBox) as the
    // screens take them; each screen's rules say where it differs.

    // The payor's other details the look-ups found, kept for the save.
    PayorDetails& Details() { return m_details; }
    // The company class and the payor-box slip the look-ups left.  The
    // payor-box slip is PayorSlipNumber on the manual OR screen, PayorSlip
    // (LookedUpSlip where its payor check looks a name up) on the temporary
    // receipt screen; it is forgotten when the screen is cleared (after a
    // save too), as the company class is with each new line.
    PayorFound& Payor() { return m_payor; }

    // The slip box: its text by the payment code, the slips it loads into
    // the lines and the slip loaded last.
    SlipBox& SlipEntry() { return m_slipBox; }
    const SlipBox& SlipEntry() const { return m_slipBox; }

protected:
    // The pending-assessment look-up, created on first use: AssessLookup on
    // the manual OR screen.
    lookups::clsAssess& AssessSearch();
    void focusParticularsAtEnd();


    // The slip box given the boxes it fills and the screen's work it needs,
    // its "..." button connected.
    void bindSlipBox();
    // The slip box and the slip and payor boxes wired as the manual and
    // temporary screens have them; those two screens route their boxes'
    // checks, focus work and F1 through SlipAndPayor().
    void bindSlipAndPayor();
    SlipPayorBoxes& SlipAndPayor() { return m_slipPayor; }
    const SlipPayorBoxes& SlipAndPayor() const { return m_slipPayor; }

protected:
    PaymentScreen(const char* name, const QString& caption, ReceiptNumberBox::Rules number,
                  PayorDetails::Rules details, PayorFound::Rules payor, PayorLookup::Rules lookups,
                  SlipBox::Rules slip, LineEntry::Rules lines, PaymentCodeBox::Rules codes, LineMoney::Rules amounts,
                  QWidget* parent);

    virtual const std::vector<GridColumn>& slipColumns() const = 0;
    // What a screen clears after the shared Reset.
    virtual void afterReset() {}

    // The payment-code list, its codes under the screen's rules.
    PaymentCodeBox& Codes() { return m_codes; }
    const PaymentCodeBox& Codes() const { return m_codes; }
    // The states of the code chosen (`applyStates`) put on the entry.  What
    // was entered under a code of another kind (SamePaymentKind) goes first,
    // so that nothing of one payment is saved under the other's code; when
    // the states leave an ID box that may not stand for a loaded slip's
    // patient (the walk-in's "CASH" for an in-patient's), the lines go with
    // the payor they were brought for and the states apply again; slips that
    // stay keep the payor and ID they came with.
    void enterCode(const QString& code, const std::function<void()>& applyStates);

private:
    // The payor, the lines and the line boxes cleared; the number, the modes
    // of payment and the applied temporary receipts stay for the cashier to
    // see to.
    void clearPayorAndLines();

protected:

    // The frame of a screen of this kind: payor, information, line entry
    // and hidden controls on the left, the slip and item tabs on the right,
    // below them `besideModes` (when given), the modes of payment in a row
    // and the totals; the line boxes bound to the current line.
    void buildEntryScreen(const QString& numberCaption, bool withholding, QGroupBox* besideModes);
    // Each line box writes its text into its cell of the current line.
    void bindLineBoxes();

    // Load of a screen of this kind: the private connection, the cards and
    // discount classes, the payment codes (the first selected without its
    // states), the working values, the grids and the next free number.
    // False after a reported failure: the screen is not to be shown.
    bool loadEntryScreen(const QString& screenName, const QStringList& paymentCodes);

    // The fields' keys, focus and checks (PaymentScreenEvents.cpp): the
    // screen sees every key before its fields, and a field with a check runs
    // it as it is left; a refused check keeps the focus there.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The fields whose check runs when they are left.
    virtual bool validatesWhenLeft(QObject* watched) const;
    // The check of a field being left (`accepted` false keeps the focus
    // there); false when `field` has no check of the screen's.
    virtual bool validateField(QWidget* field, bool& accepted);
    // After a field's check accepted it.
    virtual void fieldLeft(QWidget* field) { (void)field; }
    // The focus entering a field (not when a refused check sends it back).
    virtual void fieldFocusIn(QObject* watched) { (void)watched; }
    // A key the screen's own boxes take (true: it goes no further).
    virtual bool fieldKey(QObject* watched, const QKeyEvent* key)
    {
        (void)watched;
        (void)key;
        return false;
    }
    // The check of a field being left, as the screen runs it: true when it
    // passes.
    virtual bool fieldChecked(QWidget* field);
    // After a field's check passed (`beforeUse`: before a save rather than
    // as the cashier left the field); where a look-up of the check named the
    // focus to go is still to be taken (takeFocusAfterCheck).
    virtual void fieldPassed(QWidget* field, bool beforeUse);
    // The leave checks of the fields, routed to the hooks above: the check
    // a field gets, a save's check of what was left unaccepted, and where
    // the focus goes after a check.
    FieldChecks& Checks() { return m_checks; }

    // Once the fields are built: the payor's look-ups bound to their boxes,
    // the entry keys on every field, and the form seeing every key before
    // its fields.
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
    // Fills the discount-class list; database errors reach the caller.
    QStringList fillDiscountClasses();
    void showWorkingValues();

    // Runs a step that asks the server: a statement the server refuses is
    // told to the cashier and the screen goes on.  False when it failed.
    bool serverStep(const std::function<void()>& step);
    void setStatus(const QString& text);
    // The Reset button: asked only with a payor, then cleared with the next
    // number and the payment-code list ready.
    void reset();
    // The part of ResetEntry both screens clear alike.
    void clearEntryFields();
    // The rules the save checks the tender by, which the change box shows
    // the change of.
    TenderRules tendering() const { return m_money.GetRules().tender; }
    // The change box shows `change` (0 for none).
    virtual void changeShown(db::Currency change) { (void)change; }
    bool belongsHere(QObject* watched) const;
    // The focus work both screens do: the list's hint while it has the focus,
    // the number box filled from the counter when it is entered empty.
    void focusWork(QObject* watched, QEvent* event);

    // Modes of payment and applied temporary receipts, as both screens take
    // them.  A validate returns false to keep the focus in its box.
    // Entering the cash amount proposes what the check and card leave of the
    // charges; entering a blank tender proposes the applied receipts' total,
    // else the cash amount.
    void proposeCashAmount();
    void proposeCashTendered();
    bool validateSearch();
    // The item amount box writing the current line's amount, the class list
    // its discount.
    void bindMoneyBoxes() { m_money.BindBoxes(this); }
    // The amount fields' and TR box's checks as they are left; false when
    // `field` is none of them.
    bool validateAmountField(QWidget* field, bool& accepted);
    // Enter in the class list, the approval number, the date pickers and
    // the applied receipts' total; true when the key was handled and goes no
    // further.
    bool amountFieldKey(QObject* watched, QKeyEvent* key);
    // A cell of the current line; false (nothing written) without one.
    bool writeCurrentLine(int col, const QString& text) { return m_lineBoxes.Write(col, text); }
    QString currentLineText(int col) const { return m_lineBoxes.Read(col); }
    // The slip-grid row that holds the current line: row CurrentLine, or in
    // cash-item mode row 1 while the first item is entered; 0 when there is
    // none (a later item of a walk-in payor has no slip-grid row of its own).
    int slipRowOfLine() const;

    // The line entry attached to the line boxes and buttons once the screen
    // has built them (PaymentScreenLines.cpp).
    void attachLineEntry();

    // The blocks of boxes the screen lays out (the screen arranges them).
    PaymentForm& Form() { return m_form; }
    QGroupBox* buildTemporaryReceipts();

    // The parts the screen is made of, as a screen reaches them.
    EntryState& State() { return m_state; }
    const EntryState& State() const { return m_state; }
    EntryGrids& Grids() { return m_grids; }
    ReceiptNumberBox& Number() { return m_number; }
    const ReceiptNumberBox& Number() const { return m_number; }
    PayorLookup& PayorLookups() { return m_payorLookup; }
    TenderBoxes& Tenders() { return m_tender; }
    const TenderBoxes& Tenders() const { return m_tender; }
    LineBoxBinding& LineBinding() { return m_lineBoxes; }
    // The boxes of the form by block (PaymentBlocks.h).
    PayorBlock& PayorBoxes() { return m_form.Payor(); }
    const PayorBlock& PayorBoxes() const { return m_form.Payor(); }
    LineBlock& LineBoxes() { return m_form.Line(); }
    const LineBlock& LineBoxes() const { return m_form.Line(); }
    AmountBlock& AmountBoxes() { return m_form.Amounts(); }
    const AmountBlock& AmountBoxes() const { return m_form.Amounts(); }
    GridBlock& GridBoxes() { return m_form.Grids(); }
    const GridBlock& GridBoxes() const { return m_form.Grids(); }
    ReceiptBlock& ReceiptBoxes() { return m_receipts.Boxes(); }
    const ReceiptBlock& ReceiptBoxes() const { return m_receipts.Boxes(); }
    FormBlock& FormBoxes() { return m_form.SaveAndStatus(); }
    const FormBlock& FormBoxes() const { return m_form.SaveAndStatus(); }

private:
    // Whether the screen is loaded or clearing itself, the code of the
    // entry, the walk-in's items, the screen's own connection.
    EntryState m_state;
    // The slips, items and applied receipts, and the current line.
    EntryGrids m_grids;
    // The OR or PR number the payment is stored under.
    ReceiptNumberBox m_number;
    // The payor's other details and the credit limit they show.
    PayorDetails m_details;
    // What the payor's look-ups leave for the lines.
    PayorFound m_payor;
    // The look-ups behind the payor's boxes.
    PayorLookup m_payorLookup;
    // The modes of payment, the tender and the total payment.
    TenderBoxes m_tender;
    // The applied temporary receipts and their boxes.
    AppliedReceiptsBox m_receipts;
    // The line boxes' writes into the current line, muted while code fills
    // or empties the boxes.
    LineBoxBinding m_lineBoxes{m_grids.Slips(), [this] { return slipRowOfLine(); }};
    // The line entry over the grids, the current line and the binding above.
    LineEntry m_lines;
    // The slip box and the slip loaded last.
    SlipBox m_slipBox;

    // The blocks of boxes, by block.
    PaymentForm m_form{{.screen = this,
                        .number = m_number,
                        .details = m_details,
                        .tender = m_tender,
                        .grids = m_grids,
                        .reset = [this] { reset(); }}};
    PaymentCodeBox m_codes;
    // The line's amounts and discounts over the form's amount boxes.
    LineMoney m_money;

    FieldChecks m_checks{{.window = this,
                          .checksWhenLeft = [this](QObject* field) { return validatesWhenLeft(field); },
                          .check = [this](QWidget* field) { return fieldChecked(field); },
                          .passed = [this](QWidget* field, bool beforeUse) { fieldPassed(field, beforeUse); }}};

    // The slip and payor boxes' routing of the manual and temporary screens.
    SlipPayorBoxes m_slipPayor{{.window = this,
                                .payor = m_form.Payor(),
                                .line = m_form.Line(),
                                .amounts = m_form.Amounts(),
                                .grids = m_form.Grids(),
                                .number = m_number,
                                .tenders = m_tender,
                                .lookups = m_payorLookup,
                                .found = m_payor,
                                .slip = m_slipBox,
                                .checks = m_checks,
                                .resetting = [this] { return IsResetting(); }}};

    std::unique_ptr<lookups::clsAssess> m_assessSearch;
    // What the line entry asks of the screen.
    LineEntry::Screen lineScreen();

public:
    // The line entry's revenue values under the names the screens and the
    // fee look-ups use (see LineEntry): the temporary receipt screen calls
    // the account code RevenueDrCr, the manual OR screen LineAccountCode.
    QString& RevenueWithItems = m_lines.RevenueWithItems;
    QString& RevenueAccountCode = m_lines.RevenueAccountCode;
    bool& FeeWithTax = m_lines.FeeWithTax;
    db::Currency& ItemRate = m_lines.ItemRate;
};

} // namespace payment
