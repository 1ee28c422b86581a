// The line entry of the cash-transaction screen: the boxes of a typed line and
// how they feed the current line, the line discounts and totals, Next, Edit
// Line and Remove Line, and the modes of payment with the change.  The
// amounts themselves are worked out by LineAmounts and PaymentModes.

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


bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// ---------------------------------------------------------------- binding

void frmDataEntry::bindLineEntry()
{
    LineBinding().Bind(LineBoxes().txtTransCode, this, [this] { lineBoxChanged(LineBox::TransCode); });
    LineBinding().Bind(AmountBoxes().txtGrossAmount, this, [this] { lineBoxChanged(LineBox::Gross); });
    LineBinding().Bind(AmountBoxes().txtNetAmount, this, [this] { lineBoxChanged(LineBox::Net); });
    LineBinding().Bind(LineBoxes().txtParticulars, this, [this] { lineBoxChanged(LineBox::Particulars); });
    LineBinding().Bind(LineBoxes().txtAccountCode, this, [this] { lineBoxChanged(LineBox::AccountCode); });
    LineBinding().Bind(AmountBoxes().txtWTax, this, [this] { lineBoxChanged(LineBox::WTax); });
    LineBinding().Bind(AmountBoxes().txtPercent, this, [this] { lineBoxChanged(LineBox::Percent); });

    // A class's rates are read from the server, also when a line is edited.
    connect(AmountBoxes().cboClass, &QComboBox::activated, this, [this] { serverStep([this] { chooseClass(); }); });
    attachLineEntry();
    connect(LineBoxes().cmdAccountCode, &QPushButton::clicked, this, &frmDataEntry::cmdAccountCode_Click);
}

void frmDataEntry::lineBoxChanged(LineBox box)
{
    const QString code = Codes().Text();
    switch (box) {
    case LineBox::TransCode:
        if (!State().CashItemMode()) writeCurrentLine(SlipCol::Code, LineBoxes().txtTransCode->text());
        break;
    case LineBox::Gross:
        writeCurrentLine(SlipCol::Amount, LineAmountText(AmountBoxes().txtGrossAmount->text(),
                                                         currentLineText(SlipCol::DrCr) == "C", code));
        if (State().CashItemMode()) {
            // The total shown is always the item grid's sum; the sub-total
            // follows the boxes.
            ComputeLineTotals(CurrentLine());
        } else if (code.startsWith("DE") || code.startsWith("OT") || code.startsWith("LU")) {
            AmountBoxes().txtNetAmount->setText(AmountBoxes().txtGrossAmount->text());
            GridBoxes().txtTotalAmount->setText(AmountBoxes().txtGrossAmount->text());
        }
        break;
    case LineBox::Net:
        if (!State().CashItemMode()) writeCurrentLine(SlipCol::Net, AmountBoxes().txtNetAmount->text());
        break;
    case LineBox::Particulars:
        if (State().CashItemMode()) {
            writeCurrentLine(SlipCol::Description, PayorBoxes().txtPatientName->text());
            Items().SetTextMatrix(CurrentLine(), ItemCol::Description, LineBoxes().txtParticulars->toPlainText());
        } else {
            writeCurrentLine(SlipCol::Description, LineBoxes().txtParticulars->toPlainText());
        }
        break;
    case LineBox::AccountCode:
        writeCurrentLine(SlipCol::AccountCode, LineBoxes().txtAccountCode->text());
        if (code.startsWith('L')) {
            LineBoxes().txtChargeSlip->setText(LineBoxes().txtAccountCode->text());
            LineBoxes().txtTransCode->setText(Payor().CompanyLineCode());
        }
        break;
    case LineBox::WTax:
        writeCurrentLine(SlipCol::WithholdingTax, AmountBoxes().txtWTax->text());
        break;
    case LineBox::Percent:
        if (writeCurrentLine(SlipCol::DiscPercent, AmountBoxes().txtPercent->text()))
            writeCurrentLine(SlipCol::DiscCode, AmountBoxes().cboClass->currentText().left(2));
        break;
    }
}

// ---------------------------------------------------------------- events

bool frmDataEntry::isLineField(QObject* watched) const
{
    return watched == LineBoxes().txtTransCode || watched == LineBoxes().txtItemCode || watched == txtQty
           || watched == AmountBoxes().txtGrossAmount || watched == LineBoxes().txtParticulars
           || watched == LineBoxes().txtAccountCode || watched == AmountBoxes().txtPercent
           || watched == AmountBoxes().txtTotalDiscount || watched == AmountBoxes().txtWTax
           || watched == GridBoxes().txtTotalAmount || Tenders().IsAmountBox(watched) || watched == cboBank;
}

bool frmDataEntry::validateLineField(QWidget* field, bool& accepted)
{
    if (!isLineField(field)) return false;
    if (field == LineBoxes().txtTransCode)
        accepted = validateTransCode();
    else if (field == LineBoxes().txtItemCode)
        accepted = Lines().validateItemCode();
    else if (field == txtQty) accepted = validateQty();
    else if (field == AmountBoxes().txtGrossAmount)
        accepted = validateGrossAmount();
    else if (field == LineBoxes().txtParticulars)
        accepted = Lines().validateParticulars();
    else if (field == LineBoxes().txtAccountCode)
        accepted = validateAccountCode();
    else if (field == AmountBoxes().txtPercent)
        accepted = validatePercent();
    else if (field == AmountBoxes().txtTotalDiscount)
        accepted = ApplyLineDiscount();
    else if (field == AmountBoxes().txtWTax)
        accepted = validateWTax();
    else if (field == GridBoxes().txtTotalAmount)
        accepted = validateTotalAmount();
    else if (const std::optional<bool> tender =
                 Tenders().CheckLeft(field, tenderRules(), [this](const Tender& t) { showTender(t); }))
        accepted = *tender;
    else if (field == cboBank)
        Tenders().SetDraweeBank(cboBank->currentText());
    return true;
}

void frmDataEntry::lineFieldFocusIn(QObject* watched)
{
    Lines().lineCodeFocusIn(watched);
    if (watched == txtQty) {
        QTimer::singleShot(0, txtQty, [this] { txtQty->selectAll(); });
    } else if (Tenders().IsCashAmount(watched)) {
        proposeCashAmount();
    } else if (Tenders().IsCashTendered(watched)) {
        proposeCashTendered();
    }
}

bool frmDataEntry::lineFieldKey(QObject* watched, QKeyEvent* key)
{
    if (Lines().particularsKey(watched, key)) return true;
    if (watched == AmountBoxes().cboClass && isEnter(key)) classEnter();
    if (watched == LineBoxes().txtAccountCode && isEnter(key) && Codes().Text().startsWith('L')
        && LineBoxes().txtAccountCode->text().trimmed().isEmpty()) {
        Tenders().FocusCashTendered();
        return true;
    }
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
        if ((code.startsWith("DE") || code.startsWith("OT") || code.startsWith("LU")) && Tenders().CashAmountEnabled())
            FieldChecks::FocusAfterLeaving(Tenders().CashAmount());
    } else if (Tenders().IsCardAmount(field) && Tenders().CashAmountShown()) {
        FieldChecks::FocusAfterLeaving(Tenders().CashAmount());
    }
}

// ---------------------------------------------------------------- typed lines

bool frmDataEntry::validateTransCode()
{
    if (Codes().Text().startsWith("CO")) return validateCompanyTransCode();

    if (LineBoxes().txtTransCode->text().isEmpty() && State().CashItemMode()) {
        if (CurrentLine() == 1) return false;
        // The walk-in payor's purchase is complete: on to the payment.
        CloseLineEntry();
        return true;
    }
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
    const QString typed = LineBoxes().txtTransCode->text().trimmed();
    if (typed == "HB" || typed == "CP") {
        Lines().enterHospitalBillCode();
        Checks().FocusAfterCheck(AmountBoxes().txtGrossAmount);
        SelectSeriesByRevenue();
        return true;
    }
    if (typed == "MD") {
        const QString query =
            ProfessionalFeeQuery(LineBoxes().txtChargeSlip->text().trimmed(), PayorBoxes().txtIDNum->text().trimmed());
        const db::Recordset fees = session::Working().DBConnection->OpenRecordset(query);
        if (fees.RecordCount() == 0) {
            ui::MsgBox("No professional fees found.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
            LineBoxes().txtTransCode->setEnabled(true);
            LineBoxes().txtTransCode->clear();
        } else if (SelectDoctorFeesByCode(LineBoxes().txtChargeSlip->text(), PayorBoxes().txtIDNum->text(),
                                          PayorBoxes().txtPatientName->text(), query)) {
            // The fees are the payment's lines now; the box stays refused
            // and no series is chosen.
            return false;
        } else {
            LineBoxes().txtTransCode->setEnabled(true);
        }
        SelectSeriesByRevenue();
        return false;
    }
    ui::MsgBox("Please type HB for Hospital Bill or MD for Professional Fee.", ui::Buttons::OKOnly, ui::Icon::Critical);
    SelectSeriesByRevenue();
    return false;
}

// A walk-in payor's item goes into the item grid.
bool frmDataEntry::settleWalkInItem()
{
    if (!State().CashItemMode()) return false;
    if (CurrentLine() == 1) Slips().SetTextMatrix(1, SlipCol::ItemID, LineBoxes().txtItemCode->text());
    if (CurrentLine() >= Items().Rows()) Items().SetRows(CurrentLine() + 1);
    Items().SetTextMatrix(CurrentLine(), ItemCol::ItemCode, LineBoxes().txtItemCode->text());
    SetNumber(Items(), CurrentLine(), ItemCol::Quantity, ToDouble(txtQty->text()), Shown::TwoDecimals);
    SetMoney(Items(), CurrentLine(), ItemCol::UnitCost, ItemRate, Shown::TwoDecimals);
    SetNumber(Items(), CurrentLine(), ItemCol::GrossAmount, ToDouble(AmountBoxes().txtGrossAmount->text()),
              Shown::TwoDecimals);
    ComputeLineTotals(CurrentLine());
    return true;
}

bool frmDataEntry::validateQty()
{
    if (ToDouble(txtQty->text()) <= 0 || LineBoxes().txtItemCode->text().isEmpty()) return false;
    AmountBoxes().txtGrossAmount->setText(text::FormatNumber(ItemRate.toDouble() * ToDouble(txtQty->text())));
    if (State().CashItemMode()) {
        SetTyped(Items(), CurrentLine(), ItemCol::Quantity, txtQty->text());
        SetTyped(Items(), CurrentLine(), ItemCol::GrossAmount, AmountBoxes().txtGrossAmount->text());
        ComputeLineTotals(CurrentLine());
    }
    return true;
}

bool frmDataEntry::validateGrossAmount()
{
    const QString code = Codes().Text();
    if (const auto refused = CheckLineAmount(AmountBoxes().txtGrossAmount->text(), code)) {
        ShowEntryMessage(*refused);
        return false;
    }
    // The amount as the line keeps it: to the centavo (the box's change
    // copies it into the line).
    if (const QString shown = CentavoText(AmountBoxes().txtGrossAmount->text());
        shown != AmountBoxes().txtGrossAmount->text())
        AmountBoxes().txtGrossAmount->setText(shown);
    if (!AmountIsWholePayment(code)) {
        writeCurrentLine(SlipCol::Amount, IsCashPaymentCode(code)
                                              ? LineAmountText(AmountBoxes().txtGrossAmount->text(),
                                                               currentLineText(SlipCol::DrCr) == "C", code)
                                              : AmountBoxes().txtGrossAmount->text());
        // A walk-in payor's item is charged what the cashier typed: the
        // total counts the item grid.
        if (State().CashItemMode() && CurrentLine() < Items().Rows())
            SetNumber(Items(), CurrentLine(), ItemCol::GrossAmount, ToDouble(AmountBoxes().txtGrossAmount->text()),
                      Shown::TwoDecimals);
        ComputeLineTotals(CurrentLine());
        return true;
    }
    const QString total = MoneyText(AmountBoxes().txtGrossAmount->text());
    GridBoxes().txtTotalAmount->setText(total);
    ChargesTotal = ToDouble(total);
    AmountBoxes().txtNetAmount->setText(total);
    if (!code.startsWith('L')) {
        writeCurrentLine(SlipCol::Amount, GridBoxes().txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, GridBoxes().txtTotalAmount->text());
    }
    return true;
}

bool frmDataEntry::validateAccountCode()
{
    // The box is hidden on this screen; its look-up runs only where shown.
    if (!LineBoxes().txtAccountCode->isVisible()) return true;
    lookups::clsAccountCode account;
    if (!account.Validate(LineBoxes().txtAccountCode->text())) return false;
    LineBoxes().txtAccountCode->setText(account.Code());
    if (LineBoxes().txtParticulars->toPlainText().trimmed().isEmpty())
        LineBoxes().txtParticulars->setPlainText(account.AccountName() + " " + LineBoxes().txtChargeSlip->text());
    if (LineBoxes().txtTransCode->isEnabled()) LineBoxes().txtTransCode->setText(account.RevenueID());
    writeCurrentLine(SlipCol::AccountCode, account.Code());
    writeCurrentLine(SlipCol::DefaultCode, account.RevenueID());
    writeCurrentLine(SlipCol::WithSubCode, account.WithSubCode() ? "Y" : "N");
    static const QStringList bankNoteCodes{"2", "4", "5", "6", "7"};
    if (currentLineText(SlipCol::SourceID) != "DI" && bankNoteCodes.contains(LineBoxes().txtAccountCode->text()))
        LineBoxes().txtParticulars->setPlainText("BN ");
    if (Codes().Text().startsWith('L')) LineBoxes().txtParticulars->setPlainText(account.AccountName());
    return true;
}

void frmDataEntry::cmdAccountCode_Click()
{
    lookups::clsAccountCode account;
    if (!account.Validate(QString())) return;
    LineBoxes().txtAccountCode->setText(account.Code());
    LineBoxes().txtAccountCode->setFocus();
    ui::FocusNextField(LineBoxes().txtAccountCode);
}

// ---------------------------------------------------------------- discounts

db::Currency frmDataEntry::ComputeSlipDiscount(const QString& code, int line)
{
    DiscountContext context;
    context.slipBox = LineBoxes().txtChargeSlip->text();
    context.clientName = session::Working().ClientName;
    context.pharmacyDiscount = [](const QString& slip, const QString& item) {
        return ReadPharmacyDiscount(*CurrentUserConnection(), slip, item);
    };
    return payment::ComputeSlipDiscount(Slips(), Items(), code, line, context);
}

db::Currency frmDataEntry::ApplyMSSDiscount(const QString& classEntry, int line)
{
    const MssRates rates = ReadMssRates(*session::Working().DBConnection, classEntry);
    return payment::ApplyMSSDiscount(Slips(), Items(), line, rates);
}

namespace {

// A later item of a walk-in payor has no slip-grid row: its discount is
// worked out on a stand-in line of the amount and percent boxes, which
// holds no item rows.
void fillStandInLine(TextGrid& line, const QString& amount, const QString& percent)
{
    line.Clear(2, SlipCol::Count);
    line.SetTextMatrix(1, SlipCol::Reference, "CASH");
    SetNumber(line, 1, SlipCol::Amount, ToDouble(amount), Shown::TwoDecimals);
    SetTyped(line, 1, SlipCol::DiscPercent, percent);
}

} // namespace

void frmDataEntry::chooseClass()
{
    if (LineBinding().Muted()) return;
    const QString entry = AmountBoxes().cboClass->currentText();
    const int row = slipRowOfLine();
    if (!State().CashItemMode()) writeCurrentLine(SlipCol::DiscCode, entry.left(2));

    std::optional<db::Currency> discount;
    const bool pharmacy = LineBoxes().txtChargeSlip->text().startsWith("PH");
    if (row == 0) {
        TextGrid line, noItems;
        fillStandInLine(line, AmountBoxes().txtGrossAmount->text(), AmountBoxes().txtPercent->text());
        if (!pharmacy && !entry.isEmpty())
            discount = payment::ApplyMSSDiscount(line, noItems, 1,
                                                       ReadMssRates(*session::Working().DBConnection, entry));
        else if (text::IsNumeric(AmountBoxes().txtPercent->text()))
            discount = payment::ComputeSlipDiscount(line, noItems, entry.left(2), 1, {});
    } else if (!pharmacy && !entry.isEmpty()) {
        discount = ApplyMSSDiscount(entry, row);
    } else if (text::IsNumeric(AmountBoxes().txtPercent->text())) {
        discount = ComputeSlipDiscount(Slips().TextMatrix(row, SlipCol::DiscCode), row);
    }
    if (discount) {
        const QString shown = text::FormatNumber(*discount);
        writeCurrentLine(SlipCol::DiscAmount, shown);
        AmountBoxes().txtTotalDiscount->setText(shown);
    }
    if (!State().CashItemMode()) writeCurrentLine(SlipCol::MSS, entry);
    ApplyLineDiscount();
}

void frmDataEntry::classEnter()
{
    chooseClass();
    const bool none = AmountBoxes().cboClass->currentIndex() <= 0;
    AmountBoxes().txtPercent->setEnabled(!none);
    AmountBoxes().txtTotalDiscount->setEnabled(!none);
    if (!none && AmountBoxes().cboClass->currentText().left(2) == "CF") AmountBoxes().txtPercent->setText("20");
}

void frmDataEntry::SelectDiscountClass(const QString& name)
{
    const QString code = name.left(2);
    for (int i = 0; i < AmountBoxes().cboClass->count(); ++i) {
        if (AmountBoxes().cboClass->itemText(i).left(2) != code) continue;
        AmountBoxes().cboClass->setCurrentIndex(i);
        chooseClass();
        return;
    }
}

// In cash-item mode a line's discount is its item's: the item grid is what
// the total counts and what the save posts.
void frmDataEntry::syncItemDiscount()
{
    if (!State().CashItemMode() || CurrentLine() >= Items().Rows()) return;
    SetNumber(Items(), CurrentLine(), ItemCol::Discount, ToDouble(AmountBoxes().txtTotalDiscount->text()),
              Shown::TwoDecimals);
}

void frmDataEntry::clearPercentDiscount()
{
    writeCurrentLine(SlipCol::DiscPercent, QString());
    AmountBoxes().txtPercent->clear();
    AmountBoxes().txtTotalDiscount->clear();
    LineBinding().WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
}

db::Currency frmDataEntry::percentDiscount(const QString& percentText)
{
    const int row = slipRowOfLine();
    if (row == 0) {
        // No line in the grid yet: the discount of a line made of the boxes.
        TextGrid line, noItems;
        fillStandInLine(line, AmountBoxes().txtGrossAmount->text(), percentText);
        return payment::ComputeSlipDiscount(line, noItems, QString(), 1, {});
    }
    writeCurrentLine(SlipCol::DiscPercent, percentText);
    return ComputeSlipDiscount(currentLineText(SlipCol::DiscCode), row);
}

bool frmDataEntry::validatePercent()
{
    const PercentCheck check = CheckPercent(AmountBoxes().txtPercent->text(), false);
    switch (check.outcome) {
    case PercentCheck::Outcome::Empty:
        break;
    case PercentCheck::Outcome::NotNumeric:
        ShowEntryMessage(*check.message);
        return false;
    case PercentCheck::Outcome::AboveHundred:
        ShowEntryMessage(*check.message);
        clearPercentDiscount();
        syncItemDiscount();
        return false;
    case PercentCheck::Outcome::Accepted: {
        const db::Currency discount = percentDiscount(check.percentText);
        AmountBoxes().txtPercent->setText(check.percentText);
        AmountBoxes().txtTotalDiscount->setText(text::FormatNumber(discount));
        writeCurrentLine(SlipCol::DiscAmount, AmountBoxes().txtTotalDiscount->text());
        syncItemDiscount();
        break;
    }
    }
    ComputeLineTotals(CurrentLine());
    return true;
}

void frmDataEntry::AutoDiscount(const QString& percent)
{
    const PercentCheck check = CheckPercent(percent, true);
    if (check.message) ShowEntryMessage(*check.message);
    if (check.outcome == PercentCheck::Outcome::AboveHundred) {
        clearPercentDiscount();
    } else if (check.outcome == PercentCheck::Outcome::Accepted) {
        const db::Currency discount = percentDiscount(check.percentText);
        LineBinding().WriteMoney(SlipCol::DiscAmount, discount, Shown::Grouped);
        AmountBoxes().txtPercent->setText(check.percentText);
        AmountBoxes().txtTotalDiscount->setText(text::FormatNumber(discount));
    }
    syncItemDiscount();
    ComputeLineTotals(CurrentLine());
}

bool frmDataEntry::ApplyLineDiscount()
{
    if (State().CashItemMode()) {
        // The walk-in's item is the line: its amount and tax are in the boxes.
        const db::Currency most =
            MostLineDiscount(ReadMoney(AmountBoxes().txtGrossAmount->text()).value_or(db::Currency()),
                             ReadMoney(AmountBoxes().txtWTax->text()).value_or(db::Currency()));
        const TypedDiscount typed = CheckTypedDiscount(AmountBoxes().txtTotalDiscount->text(), most);
        if (!typed.text) {
            ShowEntryMessage(typed.refusal);
            return false;
        }
        AmountBoxes().txtTotalDiscount->setText(*typed.text);
        writeCurrentLine(SlipCol::DiscAmount, *typed.text);
        syncItemDiscount();
        ComputeLineTotals(CurrentLine());
        return true;
    }
    return applyTypedDiscount(!currentLineText(SlipCol::Reference).isEmpty());
}

// ---------------------------------------------------------------- totals

void frmDataEntry::ComputeLineTotals(int line)
{
    const LineTotals totals = payment::ComputeLineTotals(
        Slips(), Items(), line, State().CashItemMode(), Codes().Text(),
        {AmountBoxes().txtGrossAmount->text(), AmountBoxes().txtTotalDiscount->text(), AmountBoxes().txtWTax->text()});
    if (totals.netText) {
        // The line's net is in its cell already.
        LineBoxBinding::Mute mute(LineBinding());
        AmountBoxes().txtNetAmount->setText(*totals.netText);
    }
    GridBoxes().txtTotalAmount->setText(totals.totalText);
    ChargesTotal = totals.total.toDouble();
}

// ---------------------------------------------------------------- modes of payment

void frmDataEntry::showTender(const Tender& tender)
{
    Tenders().ShowTender(tender);
}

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
    if (!forEdit) {
        txtDiscount->clear();
        cboDiscount->setCurrentIndex(0);
        ui::LeaveCheck::Settle({txtDiscount, cboDiscount});
    }
    cboDiscount->setEnabled(true);
}

void frmDataEntry::EditNextLine()
{
    Grids().SetCurrentLine(CurrentLine() + 1);
    Lines().stepGridRows(Slips(), GridBoxes().grdSlips);
    Lines().ClearLineForEdit();
    if (!Slips().TextMatrix(CurrentLine(), SlipCol::Reference).isEmpty()) {
        Lines().setGridCurrentRow(GridBoxes().grdSlips, CurrentLine());
        Lines().cmdEdit_Click();
    }
}

} // namespace payment::cash
