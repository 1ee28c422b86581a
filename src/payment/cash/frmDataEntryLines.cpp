// The line entry of the cash-transaction screen: the boxes of a typed line and
// how they feed the current line, Next, Edit Line and Remove Line, and the
// change.  The line's amounts, discounts and totals are the payment
// screens' (LineMoney), under this screen's rules.

#include "frmDataEntry.h"

#include "payment/entry/PaymentModes.h"
#include "ProfessionalFees.h"
#include "payment/SlipItems.h"
#include "frmChange.h"

#include "payment/entry/Grids.h"
#include "payment/ScreenParts.h"
#include "payment/ServerStep.h"
#include "session/WorkingValues.h"
#include "lookups/clsAccountCode.h"
#include "lookups/clsRevenue.h"
#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "services/modRevenue.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsCurrentUser.h"
#include "suite/clsMenthar.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

namespace payment::cash {

namespace {

using services::ToDouble;


// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// ---------------------------------------------------------------- binding

void frmDataEntry::bindLineEntry()
{
    // Changes to these seven boxes all end in lineBoxChanged, whether typed or set by code.
    // Quantity, item code and charge slip are not bound here, so the methods that set them must
    // write them to the grid themselves.
    LineBinding().Bind(LineBoxes().txtTransCode, this, [this] { lineBoxChanged(LineBox::TransCode); });
    LineBinding().Bind(AmountBoxes().txtGrossAmount, this, [this] { lineBoxChanged(LineBox::Gross); });
    LineBinding().Bind(AmountBoxes().txtNetAmount, this, [this] { lineBoxChanged(LineBox::Net); });
    LineBinding().Bind(LineBoxes().txtParticulars, this, [this] { lineBoxChanged(LineBox::Particulars); });
    LineBinding().Bind(LineBoxes().txtAccountCode, this, [this] { lineBoxChanged(LineBox::AccountCode); });
    LineBinding().Bind(AmountBoxes().txtWTax, this, [this] { lineBoxChanged(LineBox::WTax); });
    LineBinding().Bind(AmountBoxes().txtPercent, this, [this] { lineBoxChanged(LineBox::Percent); });

    // A class's rates are read from the server, also when a line is edited.
    connect(AmountBoxes().cboClass, &QComboBox::activated, this, [this] { Money().ChooseClass(); });
    attachLineEntry();
    connect(LineBoxes().cmdAccountCode, &QPushButton::clicked, this, &frmDataEntry::cmdAccountCode_Click);
}

// Copies a changed box into the current line and updates the boxes that depend on it. Setting
// another bound box from here enters this method again for that box. In cash item mode the
// purchase is kept in the item grid, and the slip line takes only part of the values.
void frmDataEntry::lineBoxChanged(LineBox box)
{
    // Taken once, before a case changes any box, so the tests below all see the same code.
    const QString code = Codes().Text();
    switch (box) {
    case LineBox::TransCode:
        // In cash item mode a typed code is not copied; validateTransCode deals with the line
        // through MarkCashItemLine and enterRevenue.
        if (!State().CashItemMode()) writeCurrentLine(SlipCol::Code, LineBoxes().txtTransCode->text());
        break;
    case LineBox::Gross:
        // The text stored depends on whether the line is a credit ("C") and on the payment's code,
        // so the box's text is not copied as it stands.
        writeCurrentLine(SlipCol::Amount, LineAmountText(AmountBoxes().txtGrossAmount->text(),
                                                         currentLineText(SlipCol::DrCr) == "C", code));
        if (State().CashItemMode()) {
            // The total shown is always the item grid's sum; the sub-total
            // follows the boxes.
            Money().ComputeLineTotals(CurrentLine());
        } else if (code.startsWith("DE") || code.startsWith("OT") || code.startsWith("LU")) {
            // For these codes the one line is the whole payment: a gross of 500.00 is also the net
            // and the total. The net reaches the grid through its own box's case.
            AmountBoxes().txtNetAmount->setText(AmountBoxes().txtGrossAmount->text());
            GridBoxes().txtTotalAmount->setText(AmountBoxes().txtGrossAmount->text());
        }
        break;
    case LineBox::Net:
        if (!State().CashItemMode()) writeCurrentLine(SlipCol::Net, AmountBoxes().txtNetAmount->text());
        break;
    case LineBox::Particulars:
        if (State().CashItemMode()) {
            // In cash item mode the slip line is described by the patient's name, and the typed
            // particulars go to the item row with the same number.
            writeCurrentLine(SlipCol::Description, PayorBoxes().txtPatientName->text());
            Items().SetTextMatrix(CurrentLine(), ItemCol::Description, LineBoxes().txtParticulars->toPlainText());
        } else {
            writeCurrentLine(SlipCol::Description, LineBoxes().txtParticulars->toPlainText());
        }
        break;
    case LineBox::AccountCode:
        writeCurrentLine(SlipCol::AccountCode, LineBoxes().txtAccountCode->text());
        if (code.startsWith('L')) {
            // For codes starting with L the account code doubles as the charge slip, and the
            // line's code becomes the company's. Code that needs other values in these two boxes
            // must set them after the account code.
            LineBoxes().txtChargeSlip->setText(LineBoxes().txtAccountCode->text());
            LineBoxes().txtTransCode->setText(Payor().CompanyLineCode());
        }
        break;
    case LineBox::WTax:
        writeCurrentLine(SlipCol::WithholdingTax, AmountBoxes().txtWTax->text());
        break;
    case LineBox::Percent:
        // The class code is the first two characters of the chosen class, so "01 Staff" is stored
        // as "01". It is written only if the percentage was, which keeps the two together.
        if (writeCurrentLine(SlipCol::DiscPercent, AmountBoxes().txtPercent->text()))
            writeCurrentLine(SlipCol::DiscCode, AmountBoxes().cboClass->currentText().left(2));
        break;
    }
}

// ---------------------------------------------------------------- events

bool frmDataEntry::isLineField(QObject* watched) const
{
    // validateLineField turns away any control not listed here. A new field of the line entry
    // needs an entry in this list as well as its check.
    return watched == LineBoxes().txtTransCode || watched == LineBoxes().txtItemCode || watched == txtQty
           || watched == AmountBoxes().txtGrossAmount || watched == LineBoxes().txtParticulars
           || watched == LineBoxes().txtAccountCode || watched == AmountBoxes().txtPercent
           || watched == AmountBoxes().txtTotalDiscount || watched == AmountBoxes().txtWTax
           || watched == GridBoxes().txtTotalAmount || Tenders().IsAmountBox(watched) || watched == cboBank;
}

// Two answers: the return value tells whether the field belongs to the line entry, and accepted
// whether its content passed. When false is returned, accepted has not been touched.
bool frmDataEntry::validateLineField(QWidget* field, bool& accepted)
{
    if (!isLineField(field)) return false;
    if (field == LineBoxes().txtTransCode)
        accepted = validateTransCode();
    else if (field == LineBoxes().txtItemCode)
        accepted = Lines().validateItemCode();
    else if (field == txtQty) accepted = validateQty();
    else if (field == LineBoxes().txtParticulars)
        accepted = Lines().validateParticulars();
    else if (field == LineBoxes().txtAccountCode)
        accepted = validateAccountCode();
    else if (Money().CheckLeft(field, accepted))
        return true;
    else if (field == cboBank)
        Tenders().SetDraweeBank(cboBank->currentText());
    // Also reached by a listed field that no branch checks; accepted then keeps the value the
    // caller gave it.
    return true;
}

void frmDataEntry::lineFieldFocusIn(QObject* watched)
{
    Lines().lineCodeFocusIn(watched);
    if (watched == txtQty) {
        // Delayed until the focus event is over, because a mouse click that brings the focus would
        // place the cursor afterwards and drop the selection.
        QTimer::singleShot(0, txtQty, [this] { txtQty->selectAll(); });
    } else if (Tenders().IsCashAmount(watched)) {
        proposeCashAmount();
    } else if (Tenders().IsCashTendered(watched)) {
        proposeCashTendered();
    }
}

// True means the key is used up here. False lets it go on to the ordinary handling, even where
// something was already done for it.
bool frmDataEntry::lineFieldKey(QObject* watched, QKeyEvent* key)
{
    if (Lines().particularsKey(watched, key)) return true;
    // The class is handled, but the key is not used up, so Enter still has its usual effect.
    if (watched == AmountBoxes().cboClass && isEnter(key)) Money().ClassEnter();
    // With an L code an empty account code means that no more accounts follow: Enter goes on to
    // the cash tendered. With a code typed, Enter behaves as usual.
    if (watched == LineBoxes().txtAccountCode && isEnter(key) && Codes().Text().startsWith('L')
        && LineBoxes().txtAccountCode->text().trimmed().isEmpty()) {
        Tenders().FocusCashTendered();
        return true;
    }
    // The key itself is passed on and moves the focus as usual. The queued step runs after that
    // and moves it once more, so it must ask for the focused widget at that time, which may be
    // none.
    if (Tenders().IsCashTendered(watched) && isEnter(key) && session::Working().ClientName == "KRA") {
        // Past the change box to the Save button.
        QTimer::singleShot(0, this, [] {
            if (QWidget* at = QApplication::focusWidget()) ui::FocusNextField(at);
        });
    }
    return false;
}

void frmDataEntry::lineFieldLeft(QWidget* field)
{
    if (field == AmountBoxes().txtGrossAmount) {
        const QString code = Codes().Text();
        // These codes have a single amount, copied to net and total by lineBoxChanged, so the
        // entry can go straight to the cash amount, provided that box is enabled.
        if ((code.startsWith("DE") || code.startsWith("OT") || code.startsWith("LU")) && Tenders().CashAmountEnabled())
            FieldChecks::FocusAfterLeaving(Tenders().CashAmount());
    } else if (Tenders().IsCardAmount(field) && Tenders().CashAmountShown()) {
        FieldChecks::FocusAfterLeaving(Tenders().CashAmount());
    }
}

// ---------------------------------------------------------------- typed lines

bool frmDataEntry::validateTransCode()
{
    // Company payments accept a fixed set of codes and do not look them up as revenues, so they
    // branch off before the general rules.
    if (Codes().Text().startsWith("CO")) return validateCompanyTransCode();

    if (LineBoxes().txtTransCode->text().isEmpty() && State().CashItemMode()) {
        if (CurrentLine() == 1) return false;
        // The walk-in payor's purchase is complete: on to the payment.
        CloseLineEntry();
        return true;
    }
    // findRevenue must come first, as enterRevenue below works with a revenue that was found. The
    // series is chosen for an unknown code too, but the code is refused.
    if (!Lines().findRevenue()) {
        SelectSeriesByRevenue();
        return false;
    }
    if (State().CashItemMode()) {
        MarkCashItemLine();
        if (CurrentLine() > 1) return true;
    }
    Lines().enterRevenue(State().CashItemMode() ? 1 : CurrentLine());
    SelectSeriesByRevenue();
    return true;
}

// Company payments: a hospital bill ("HB", "CP") or doctors' fees ("MD").
bool frmDataEntry::validateCompanyTransCode()
{
    // What is typed in the line's box, not the payment's own code that validateTransCode tested
    // for "CO".
    const QString typed = LineBoxes().txtTransCode->text().trimmed();
    if (typed == "HB" || typed == "CP") {
        Lines().enterHospitalBillCode();
        Checks().FocusAfterCheck(AmountBoxes().txtGrossAmount);
        SelectSeriesByRevenue();
        return true;
    }
    if (typed == "MD") {
        // The charge slip comes first and the ID number second; SelectDoctorFeesByCode hands them
        // to the dialog in the same order, so the check and the dialog concern the same fees.
        const QString query =
            ProfessionalFeeQuery(LineBoxes().txtChargeSlip->text().trimmed(), PayorBoxes().txtIDNum->text().trimmed());
        const db::Recordset fees = session::Working().DBConnection->OpenRecordset(query);
        if (fees.RecordCount() == 0) {
            ui::MsgBox("No professional fees found.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
            // Unlocked and emptied so that the cashier can type another code.
            LineBoxes().txtTransCode->setEnabled(true);
            LineBoxes().txtTransCode->clear();
        } else if (SelectDoctorFeesByCode(LineBoxes().txtChargeSlip->text(), PayorBoxes().txtIDNum->text(),
                                          PayorBoxes().txtPatientName->text(), query)) {
            // The fees are the payment's lines now; the box stays refused
            // and no series is chosen.
            return false;
        } else {
            // The dialog was cancelled, but SelectDoctorFeesByCode has locked the box all the
            // same; without this no other code could be typed.
            LineBoxes().txtTransCode->setEnabled(true);
        }
        // Shared by "none found" and "cancelled": the series is chosen, yet the code is refused as
        // no line was made.
        SelectSeriesByRevenue();
        return false;
    }
    // An empty code ends here as well.
    ui::MsgBox("Please type HB for Hospital Bill or MD for Professional Fee.", ui::Buttons::OKOnly, ui::Icon::Critical);
    SelectSeriesByRevenue();
    return false;
}

// A walk-in payor's item goes into the item grid.
bool frmDataEntry::settleWalkInItem()
{
    // False tells the caller that this is no walk-in purchase and the item is still to be settled.
    if (!State().CashItemMode()) return false;
    // The slip line carries the first item's code only; later items appear in the item grid alone.
    if (CurrentLine() == 1) Slips().SetTextMatrix(1, SlipCol::ItemID, LineBoxes().txtItemCode->text());
    if (CurrentLine() >= Items().Rows()) Items().SetRows(CurrentLine() + 1);
    Items().SetTextMatrix(CurrentLine(), ItemCol::ItemCode, LineBoxes().txtItemCode->text());
    SetNumber(Items(), CurrentLine(), ItemCol::Quantity, ToDouble(txtQty->text()), Shown::TwoDecimals);
    // The cost comes from ItemRate, the rate that validateQty multiplies by, and not from a box.
    SetMoney(Items(), CurrentLine(), ItemCol::UnitCost, ItemRate, Shown::TwoDecimals);
    SetNumber(Items(), CurrentLine(), ItemCol::GrossAmount, ToDouble(AmountBoxes().txtGrossAmount->text()),
              Shown::TwoDecimals);
    // The total is summed from the item grid, so the row has to be complete first.
    Money().ComputeLineTotals(CurrentLine());
    return true;
}

// A quantity of zero or less is refused, and so is any quantity while no item is chosen, since
// there is then no rate to multiply.
bool frmDataEntry::validateQty()
{
    if (ToDouble(txtQty->text()) <= 0 || LineBoxes().txtItemCode->text().isEmpty()) return false;
    // A rate of 12.50 and a quantity of 3 give 37.50. Setting the box also runs the Gross case of
    // lineBoxChanged.
    AmountBoxes().txtGrossAmount->setText(text::FormatNumber(ItemRate.toDouble() * ToDouble(txtQty->text())));
    if (State().CashItemMode()) {
        // The Gross case computed its totals while the item row still held the old amount, so the
        // row is updated here and the totals are computed again.
        SetTyped(Items(), CurrentLine(), ItemCol::Quantity, txtQty->text());
        SetTyped(Items(), CurrentLine(), ItemCol::GrossAmount, AmountBoxes().txtGrossAmount->text());
        Money().ComputeLineTotals(CurrentLine());
    }
    return true;
}

bool frmDataEntry::validateAccountCode()
{
    // The box is hidden on this screen; its look-up runs only where shown.
    if (!LineBoxes().txtAccountCode->isVisible()) return true;
    lookups::clsAccountCode account;
    if (!account.Validate(LineBoxes().txtAccountCode->text())) return false;
    // The look-up's own form of the code replaces the typed one. For an L code this also resets
    // the charge slip and the code box, which the lines below read.
    LineBoxes().txtAccountCode->setText(account.Code());
    if (LineBoxes().txtParticulars->toPlainText().trimmed().isEmpty())
        LineBoxes().txtParticulars->setPlainText(account.AccountName() + " " + LineBoxes().txtChargeSlip->text());
    // A locked code box belongs to a line whose code is already settled, such as a doctor's fee,
    // and keeps it.
    if (LineBoxes().txtTransCode->isEnabled()) LineBoxes().txtTransCode->setText(account.RevenueID());
    // The revenue and the sub-code flag have no box of their own, so this is where they enter the
    // line.
    writeCurrentLine(SlipCol::AccountCode, account.Code());
    writeCurrentLine(SlipCol::DefaultCode, account.RevenueID());
    writeCurrentLine(SlipCol::WithSubCode, account.WithSubCode() ? "Y" : "N");
    static const QStringList bankNoteCodes{"2", "4", "5", "6", "7"};
    // The particulars are settled by order, the last rule winning: account name and slip if empty,
    // then "BN " for these codes unless the source is "DI", then the bare account name for an L
    // code. Account 4 on an L payment therefore ends with its name, not with "BN ".
    if (currentLineText(SlipCol::SourceID) != "DI" && bankNoteCodes.contains(LineBoxes().txtAccountCode->text()))
        LineBoxes().txtParticulars->setPlainText("BN ");
    if (Codes().Text().startsWith('L')) LineBoxes().txtParticulars->setPlainText(account.AccountName());
    return true;
}

void frmDataEntry::cmdAccountCode_Click()
{
    // Starts from an empty code and not from the box's text. If no account results, the boxes stay
    // as they are.
    lookups::clsAccountCode account;
    if (!account.Validate(QString())) return;
    LineBoxes().txtAccountCode->setText(account.Code());
    // The focus enters the box and leaves it again, so that the chosen code is checked on leaving
    // like a typed one.
    LineBoxes().txtAccountCode->setFocus();
    ui::FocusNextField(LineBoxes().txtAccountCode);
}

// ---------------------------------------------------------------- modes of payment

// The change dialog shown after a save tells what the change box showed,
// the change the save stored.
void frmDataEntry::changeShown(db::Currency change)
{
    frmChange::Instance().setCurChange(change);
}

// ---------------------------------------------------------------- Next, Edit Line, Remove Line

// The overall discount is the cash screen's own.
void frmDataEntry::clearOwnLineBoxes(bool forEdit)
{
    // The overall discount applies to the payment and not to one line, so opening a line for
    // editing must not lose it. The list is enabled in both cases.
    if (!forEdit) {
        txtDiscount->clear();
        cboDiscount->setCurrentIndex(0);
        ui::LeaveCheck::Settle({txtDiscount, cboDiscount});
    }
    cboDiscount->setEnabled(true);
}

void frmDataEntry::EditNextLine()
{
    // Moved first, because the steps below all work on the new current line.
    Grids().SetCurrentLine(CurrentLine() + 1);
    Lines().stepGridRows(Slips(), GridBoxes().grdSlips);
    Lines().ClearLineForEdit();
    // A reference marks a line that was already filled. It is selected in the grid before Edit
    // loads it; a line without one stays blank for new entry.
    if (!Slips().TextMatrix(CurrentLine(), SlipCol::Reference).isEmpty()) {
        Lines().setGridCurrentRow(GridBoxes().grdSlips, CurrentLine());
        Lines().cmdEdit_Click();
    }
}

} // namespace payment::cash
