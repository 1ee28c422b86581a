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
    m_lineBoxes.Bind(txtTransCode, this, [this] { lineBoxChanged(LineBox::TransCode); });
    m_lineBoxes.Bind(txtGrossAmount, this, [this] { lineBoxChanged(LineBox::Gross); });
    m_lineBoxes.Bind(txtNetAmount, this, [this] { lineBoxChanged(LineBox::Net); });
    m_lineBoxes.Bind(txtParticulars, this, [this] { lineBoxChanged(LineBox::Particulars); });
    m_lineBoxes.Bind(txtAccountCode, this, [this] { lineBoxChanged(LineBox::AccountCode); });
    m_lineBoxes.Bind(txtWTax, this, [this] { lineBoxChanged(LineBox::WTax); });
    m_lineBoxes.Bind(txtPercent, this, [this] { lineBoxChanged(LineBox::Percent); });

    // A class's rates are read from the server, also when a line is edited.
    connect(cboClass, &QComboBox::activated, this, [this] { serverStep([this] { chooseClass(); }); });
    attachLineEntry();
    connect(cmdAccountCode, &QPushButton::clicked, this, &frmDataEntry::cmdAccountCode_Click);
}

void frmDataEntry::lineBoxChanged(LineBox box)
{
    const QString code = paymentCode();
    switch (box) {
    case LineBox::TransCode:
        if (!m_isCashItemMode) writeCurrentLine(SlipCol::Code, txtTransCode->text());
        break;
    case LineBox::Gross:
        writeCurrentLine(SlipCol::Amount, LineAmountText(txtGrossAmount->text(), currentLineText(SlipCol::DrCr) == "C",
                                                         code));
        if (m_isCashItemMode) {
            // The total shown is always the item grid's sum; the sub-total
            // follows the boxes.
            ComputeLineTotals(m_currentLine);
        } else if (code.startsWith("DE") || code.startsWith("OT") || code.startsWith("LU")) {
            txtNetAmount->setText(txtGrossAmount->text());
            txtTotalAmount->setText(txtGrossAmount->text());
        }
        break;
    case LineBox::Net:
        if (!m_isCashItemMode) writeCurrentLine(SlipCol::Net, txtNetAmount->text());
        break;
    case LineBox::Particulars:
        if (m_isCashItemMode) {
            writeCurrentLine(SlipCol::Description, txtPatientName->text());
            m_items.SetTextMatrix(m_currentLine, ItemCol::Description, txtParticulars->toPlainText());
        } else {
            writeCurrentLine(SlipCol::Description, txtParticulars->toPlainText());
        }
        break;
    case LineBox::AccountCode:
        writeCurrentLine(SlipCol::AccountCode, txtAccountCode->text());
        if (code.startsWith('L')) {
            txtChargeSlip->setText(txtAccountCode->text());
            txtTransCode->setText(m_payor.CompanyLineCode());
        }
        break;
    case LineBox::WTax:
        writeCurrentLine(SlipCol::WithholdingTax, txtWTax->text());
        break;
    case LineBox::Percent:
        if (writeCurrentLine(SlipCol::DiscPercent, txtPercent->text()))
            writeCurrentLine(SlipCol::DiscCode, cboClass->currentText().left(2));
        break;
    }
}

// ---------------------------------------------------------------- events

bool frmDataEntry::isLineField(QObject* watched) const
{
    return watched == txtTransCode || watched == txtItemCode || watched == txtQty || watched == txtGrossAmount
           || watched == txtParticulars || watched == txtAccountCode || watched == txtPercent
           || watched == txtTotalDiscount || watched == txtWTax || watched == txtTotalAmount
           || m_tender.IsAmountBox(watched) || watched == cboBank;
}

bool frmDataEntry::validateLineField(QWidget* field, bool& accepted)
{
    if (!isLineField(field)) return false;
    if (field == txtTransCode) accepted = validateTransCode();
    else if (field == txtItemCode) accepted = m_lines.validateItemCode();
    else if (field == txtQty) accepted = validateQty();
    else if (field == txtGrossAmount) accepted = validateGrossAmount();
    else if (field == txtParticulars) accepted = m_lines.validateParticulars();
    else if (field == txtAccountCode) accepted = validateAccountCode();
    else if (field == txtPercent) accepted = validatePercent();
    else if (field == txtTotalDiscount) accepted = ApplyLineDiscount();
    else if (field == txtWTax) accepted = validateWTax();
    else if (field == txtTotalAmount) accepted = validateTotalAmount();
    else if (const std::optional<bool> tender =
                 m_tender.CheckLeft(field, tenderRules(), [this](const Tender& t) { showTender(t); }))
        accepted = *tender;
    else if (field == cboBank) m_tender.SetDraweeBank(cboBank->currentText());
    return true;
}

void frmDataEntry::lineFieldFocusIn(QObject* watched)
{
    m_lines.lineCodeFocusIn(watched);
    if (watched == txtQty) {
        QTimer::singleShot(0, txtQty, [this] { txtQty->selectAll(); });
    } else if (m_tender.IsCashAmount(watched)) {
        proposeCashAmount();
    } else if (m_tender.IsCashTendered(watched)) {
        proposeCashTendered();
    }
}

bool frmDataEntry::lineFieldKey(QObject* watched, QKeyEvent* key)
{
    if (m_lines.particularsKey(watched, key)) return true;
    if (watched == cboClass && isEnter(key)) classEnter();
    if (watched == txtAccountCode && isEnter(key) && paymentCode().startsWith('L')
        && txtAccountCode->text().trimmed().isEmpty()) {
        m_tender.FocusCashTendered();
        return true;
    }
    if (m_tender.IsCashTendered(watched) && isEnter(key) && session::Working().ClientName == "KRA") {
        // Past the change box to the Save button.
        QTimer::singleShot(0, this, [] {
            if (QWidget* at = QApplication::focusWidget()) ui::FocusNextField(at);
        });
    }
    return false;
}

void frmDataEntry::lineFieldLeft(QWidget* field)
{
    if (field == txtGrossAmount) {
        const QString code = paymentCode();
        if ((code.startsWith("DE") || code.startsWith("OT") || code.startsWith("LU")) && m_tender.CashAmountEnabled())
            focusAfterLeaving(m_tender.CashAmount());
    } else if (m_tender.IsCardAmount(field) && m_tender.CashAmountShown()) {
        focusAfterLeaving(m_tender.CashAmount());
    }
}

// ---------------------------------------------------------------- typed lines

bool frmDataEntry::validateTransCode()
{
    if (paymentCode().startsWith("CO")) return validateCompanyTransCode();

    if (txtTransCode->text().isEmpty() && m_isCashItemMode) {
        if (m_currentLine == 1) return false;
        // The walk-in payor's purchase is complete: on to the payment.
        CloseLineEntry();
        return true;
    }
    if (!m_lines.findRevenue()) {
        SelectSeriesByRevenue();
        return false;
    }
    if (m_isCashItemMode) {
        MarkCashItemLine();
        if (m_currentLine > 1) return true;
    }
    m_lines.enterRevenue(m_isCashItemMode ? 1 : m_currentLine);
    SelectSeriesByRevenue();
    return true;
}

// Company payments: a hospital bill ("HB", "CP") or doctors' fees ("MD").
bool frmDataEntry::validateCompanyTransCode()
{
    const QString typed = txtTransCode->text().trimmed();
    if (typed == "HB" || typed == "CP") {
        m_lines.enterHospitalBillCode();
        focusAfterCheck(txtGrossAmount);
        SelectSeriesByRevenue();
        return true;
    }
    if (typed == "MD") {
        const QString query = ProfessionalFeeQuery(txtChargeSlip->text().trimmed(), txtIDNum->text().trimmed());
        const db::Recordset fees = session::Working().DBConnection->OpenRecordset(query);
        if (fees.RecordCount() == 0) {
            ui::MsgBox("No professional fees found.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
            txtTransCode->setEnabled(true);
            txtTransCode->clear();
        } else if (SelectDoctorFeesByCode(txtChargeSlip->text(), txtIDNum->text(), txtPatientName->text(), query)) {
            // The fees are the payment's lines now; the box stays refused
            // and no series is chosen.
            return false;
        } else {
            txtTransCode->setEnabled(true);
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
    if (!m_isCashItemMode) return false;
    if (m_currentLine == 1) m_slips.SetTextMatrix(1, SlipCol::ItemID, txtItemCode->text());
    if (m_currentLine >= m_items.Rows()) m_items.SetRows(m_currentLine + 1);
    m_items.SetTextMatrix(m_currentLine, ItemCol::ItemCode, txtItemCode->text());
    SetNumber(m_items, m_currentLine, ItemCol::Quantity, ToDouble(txtQty->text()), Shown::TwoDecimals);
    SetMoney(m_items, m_currentLine, ItemCol::UnitCost, ItemRate, Shown::TwoDecimals);
    SetNumber(m_items, m_currentLine, ItemCol::GrossAmount, ToDouble(txtGrossAmount->text()), Shown::TwoDecimals);
    ComputeLineTotals(m_currentLine);
    return true;
}

bool frmDataEntry::validateQty()
{
    if (ToDouble(txtQty->text()) <= 0 || txtItemCode->text().isEmpty()) return false;
    txtGrossAmount->setText(text::FormatNumber(ItemRate.toDouble() * ToDouble(txtQty->text())));
    if (m_isCashItemMode) {
        SetTyped(m_items, m_currentLine, ItemCol::Quantity, txtQty->text());
        SetTyped(m_items, m_currentLine, ItemCol::GrossAmount, txtGrossAmount->text());
        ComputeLineTotals(m_currentLine);
    }
    return true;
}

bool frmDataEntry::validateGrossAmount()
{
    const QString code = paymentCode();
    if (const auto refused = CheckLineAmount(txtGrossAmount->text(), code)) {
        ShowEntryMessage(*refused);
        return false;
    }
    // The amount as the line keeps it: to the centavo (the box's change
    // copies it into the line).
    if (const QString shown = CentavoText(txtGrossAmount->text()); shown != txtGrossAmount->text())
        txtGrossAmount->setText(shown);
    if (!AmountIsWholePayment(code)) {
        writeCurrentLine(SlipCol::Amount,
                         IsCashPaymentCode(code)
                             ? LineAmountText(txtGrossAmount->text(), currentLineText(SlipCol::DrCr) == "C", code)
                             : txtGrossAmount->text());
        // A walk-in payor's item is charged what the cashier typed: the
        // total counts the item grid.
        if (m_isCashItemMode && m_currentLine < m_items.Rows())
            SetNumber(m_items, m_currentLine, ItemCol::GrossAmount, ToDouble(txtGrossAmount->text()),
                      Shown::TwoDecimals);
        ComputeLineTotals(m_currentLine);
        return true;
    }
    const QString total = MoneyText(txtGrossAmount->text());
    txtTotalAmount->setText(total);
    ChargesTotal = ToDouble(total);
    txtNetAmount->setText(total);
    if (!code.startsWith('L')) {
        writeCurrentLine(SlipCol::Amount, txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, txtTotalAmount->text());
    }
    return true;
}

bool frmDataEntry::validateAccountCode()
{
    // The box is hidden on this screen; its look-up runs only where shown.
    if (!txtAccountCode->isVisible()) return true;
    lookups::clsAccountCode account;
    if (!account.Validate(txtAccountCode->text())) return false;
    txtAccountCode->setText(account.Code());
    if (txtParticulars->toPlainText().trimmed().isEmpty())
        txtParticulars->setPlainText(account.AccountName() + " " + txtChargeSlip->text());
    if (txtTransCode->isEnabled()) txtTransCode->setText(account.RevenueID());
    writeCurrentLine(SlipCol::AccountCode, account.Code());
    writeCurrentLine(SlipCol::DefaultCode, account.RevenueID());
    writeCurrentLine(SlipCol::WithSubCode, account.WithSubCode() ? "Y" : "N");
    static const QStringList bankNoteCodes{"2", "4", "5", "6", "7"};
    if (currentLineText(SlipCol::SourceID) != "DI" && bankNoteCodes.contains(txtAccountCode->text()))
        txtParticulars->setPlainText("BN ");
    if (paymentCode().startsWith('L')) txtParticulars->setPlainText(account.AccountName());
    return true;
}

void frmDataEntry::cmdAccountCode_Click()
{
    lookups::clsAccountCode account;
    if (!account.Validate(QString())) return;
    txtAccountCode->setText(account.Code());
    txtAccountCode->setFocus();
    ui::FocusNextField(txtAccountCode);
}

// ---------------------------------------------------------------- discounts

db::Currency frmDataEntry::ComputeSlipDiscount(const QString& code, int line)
{
    DiscountContext context;
    context.slipBox = txtChargeSlip->text();
    context.clientName = session::Working().ClientName;
    context.pharmacyDiscount = [](const QString& slip, const QString& item) {
        return ReadPharmacyDiscount(*CurrentUserConnection(), slip, item);
    };
    return payment::ComputeSlipDiscount(m_slips, m_items, code, line, context);
}

db::Currency frmDataEntry::ApplyMSSDiscount(const QString& classEntry, int line)
{
    const MssRates rates = ReadMssRates(*session::Working().DBConnection, classEntry);
    return payment::ApplyMSSDiscount(m_slips, m_items, line, rates);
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
    if (m_lineBoxes.Muted()) return;
    const QString entry = cboClass->currentText();
    const int row = slipRowOfLine();
    if (!m_isCashItemMode) writeCurrentLine(SlipCol::DiscCode, entry.left(2));

    std::optional<db::Currency> discount;
    const bool pharmacy = txtChargeSlip->text().startsWith("PH");
    if (row == 0) {
        TextGrid line, noItems;
        fillStandInLine(line, txtGrossAmount->text(), txtPercent->text());
        if (!pharmacy && !entry.isEmpty())
            discount = payment::ApplyMSSDiscount(line, noItems, 1,
                                                       ReadMssRates(*session::Working().DBConnection, entry));
        else if (text::IsNumeric(txtPercent->text()))
            discount = payment::ComputeSlipDiscount(line, noItems, entry.left(2), 1, {});
    } else if (!pharmacy && !entry.isEmpty()) {
        discount = ApplyMSSDiscount(entry, row);
    } else if (text::IsNumeric(txtPercent->text())) {
        discount = ComputeSlipDiscount(m_slips.TextMatrix(row, SlipCol::DiscCode), row);
    }
    if (discount) {
        const QString shown = text::FormatNumber(*discount);
        writeCurrentLine(SlipCol::DiscAmount, shown);
        txtTotalDiscount->setText(shown);
    }
    if (!m_isCashItemMode) writeCurrentLine(SlipCol::MSS, entry);
    ApplyLineDiscount();
}

void frmDataEntry::classEnter()
{
    chooseClass();
    const bool none = cboClass->currentIndex() <= 0;
    txtPercent->setEnabled(!none);
    txtTotalDiscount->setEnabled(!none);
    if (!none && cboClass->currentText().left(2) == "CF") txtPercent->setText("20");
}

void frmDataEntry::SelectDiscountClass(const QString& name)
{
    const QString code = name.left(2);
    for (int i = 0; i < cboClass->count(); ++i) {
        if (cboClass->itemText(i).left(2) != code) continue;
        cboClass->setCurrentIndex(i);
        chooseClass();
        return;
    }
}

// In cash-item mode a line's discount is its item's: the item grid is what
// the total counts and what the save posts.
void frmDataEntry::syncItemDiscount()
{
    if (!m_isCashItemMode || m_currentLine >= m_items.Rows()) return;
    SetNumber(m_items, m_currentLine, ItemCol::Discount, ToDouble(txtTotalDiscount->text()), Shown::TwoDecimals);
}

void frmDataEntry::clearPercentDiscount()
{
    writeCurrentLine(SlipCol::DiscPercent, QString());
    txtPercent->clear();
    txtTotalDiscount->clear();
    m_lineBoxes.WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
}

db::Currency frmDataEntry::percentDiscount(const QString& percentText)
{
    const int row = slipRowOfLine();
    if (row == 0) {
        // No line in the grid yet: the discount of a line made of the boxes.
        TextGrid line, noItems;
        fillStandInLine(line, txtGrossAmount->text(), percentText);
        return payment::ComputeSlipDiscount(line, noItems, QString(), 1, {});
    }
    writeCurrentLine(SlipCol::DiscPercent, percentText);
    return ComputeSlipDiscount(currentLineText(SlipCol::DiscCode), row);
}

bool frmDataEntry::validatePercent()
{
    const PercentCheck check = CheckPercent(txtPercent->text(), false);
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
        txtPercent->setText(check.percentText);
        txtTotalDiscount->setText(text::FormatNumber(discount));
        writeCurrentLine(SlipCol::DiscAmount, txtTotalDiscount->text());
        syncItemDiscount();
        break;
    }
    }
    ComputeLineTotals(m_currentLine);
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
        m_lineBoxes.WriteMoney(SlipCol::DiscAmount, discount, Shown::Grouped);
        txtPercent->setText(check.percentText);
        txtTotalDiscount->setText(text::FormatNumber(discount));
    }
    syncItemDiscount();
    ComputeLineTotals(m_currentLine);
}

bool frmDataEntry::ApplyLineDiscount()
{
    if (m_isCashItemMode) {
        // The walk-in's item is the line: its amount and tax are in the boxes.
        const db::Currency most = MostLineDiscount(ReadMoney(txtGrossAmount->text()).value_or(db::Currency()),
                                                   ReadMoney(txtWTax->text()).value_or(db::Currency()));
        const TypedDiscount typed = CheckTypedDiscount(txtTotalDiscount->text(), most);
        if (!typed.text) {
            ShowEntryMessage(typed.refusal);
            return false;
        }
        txtTotalDiscount->setText(*typed.text);
        writeCurrentLine(SlipCol::DiscAmount, *typed.text);
        syncItemDiscount();
        ComputeLineTotals(m_currentLine);
        return true;
    }
    return applyTypedDiscount(!currentLineText(SlipCol::Reference).isEmpty());
}

// ---------------------------------------------------------------- totals

void frmDataEntry::ComputeLineTotals(int line)
{
    const LineTotals totals = payment::ComputeLineTotals(
        m_slips, m_items, line, m_isCashItemMode, paymentCode(),
        {txtGrossAmount->text(), txtTotalDiscount->text(), txtWTax->text()});
    if (totals.netText) {
        // The line's net is in its cell already.
        LineBoxBinding::Mute mute(m_lineBoxes);
        txtNetAmount->setText(*totals.netText);
    }
    txtTotalAmount->setText(totals.totalText);
    ChargesTotal = totals.total.toDouble();
}

// ---------------------------------------------------------------- modes of payment

void frmDataEntry::showTender(const Tender& tender)
{
    m_tender.ShowTender(tender);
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
    ++m_currentLine;
    m_lines.stepGridRows(m_slips, grdSlips);
    m_lines.ClearLineForEdit();
    if (!m_slips.TextMatrix(m_currentLine, SlipCol::Reference).isEmpty()) {
        m_lines.setGridCurrentRow(grdSlips, m_currentLine);
        m_lines.cmdEdit_Click();
    }
}

} // namespace payment::cash
