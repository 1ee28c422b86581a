// The money of a manual receipt: line discounts, withholding tax, the line
// nets and the total of charges, and the cash, check, card and temporary
// receipts that pay it.  The rules are the payment screens' shared ones; what
// differs here is given to them as options.
#include "frmManualOREntry.h"

#include "payment/Grids.h"
#include "payment/LineAmounts.h"
#include "payment/PaymentModes.h"
#include "payment/ScreenParts.h"
#include "payment/SlipItems.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace payment::manual {

namespace {


bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

QString frmManualOREntry::cashAmountRefusal() const
{
    return "Invalid entry for Total Payment.";
}

void frmManualOREntry::bindAmountBoxes()
{
    m_lineBoxes.Bind(txtGrossAmount, this, [this] {
        writeCurrentLine(SlipCol::Amount, LineAmountText(txtGrossAmount->text(),
                                                          m_lineBoxes.Read(SlipCol::DrCr) == "C", paymentCode(),
                                                          ManualCodes));
    });
    connect(cboClass, &QComboBox::activated, this, [this] { chooseClass(true); });
    connect(txtCheckAmount, &QLineEdit::textChanged, this, &frmManualOREntry::ComputeNetAmount);
    connect(txtCardAmount, &QLineEdit::textChanged, this, &frmManualOREntry::ComputeNetAmount);
    connect(txtTRAmount, &QLineEdit::textChanged, this, &frmManualOREntry::trAmountChanged);
    connect(cmdSearch, &QPushButton::clicked, this, &frmManualOREntry::cmdSearch_Click);
}

// ---------------------------------------------------------------- slips

bool frmManualOREntry::loadSlip(const std::function<bool(SlipLoader&, const QString& lineReference)>& load)
{
    // Each load starts from nothing: a failed read leaves no earlier slip's
    // values (its discount class above all) behind.
    m_slip.ClearLoaded();
    SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName,
                      {.zelChargeSlipRate = false, .zelPackageAmount = false, .assessmentExtras = false});
    bool loaded = false;
    serverStep([&] { loaded = load(loader, m_slips.TextMatrix(m_currentLine, SlipCol::Reference)); });
    return loaded;
}

SlipLoad frmManualOREntry::LoadChargeSlip(const QString& slipNumber)
{
    // A read that failed was reported: the check of the number ends there,
    // it is not offered as a manual slip.
    SlipLoad outcome = SlipLoad::Refused;
    loadSlip([&](SlipLoader& loader, const QString& lineReference) {
        const bool loaded = loader.LoadChargeSlip(slipNumber, lineReference, [](const SlipMessage& m) {
            ui::MsgBox(m.text, ui::Buttons::OKOnly, m.icon);
        });
        outcome = ChargeSlipOutcome(loaded, loader);
        return loaded;
    });
    return outcome;
}

bool frmManualOREntry::LoadAssessment(const QString& slipNumber)
{
    return loadSlip([&](SlipLoader& loader, const QString& lineReference) {
        return loader.LoadAssessment(slipNumber, lineReference);
    });
}

// ---------------------------------------------------------------- discounts

db::Currency frmManualOREntry::ComputeSlipDiscount(const QString& code, int row)
{
    DiscountContext context;
    context.slipBox = txtChargeSlip->text();
    context.clientName = session::Working().ClientName;
    context.folqDoctorsDiscounted = false;
    context.pharmacyDiscount = [](const QString& slip, const QString& item) {
        return ReadPharmacyDiscount(*CurrentUserConnection(), slip, item);
    };
    return payment::ComputeSlipDiscount(m_slips, m_items, code, row, context);
}

db::Currency frmManualOREntry::ApplyMSSDiscount(const QString& classEntry, int row)
{
    return payment::ApplyMSSDiscount(m_slips, m_items, row,
                                     ReadMssRates(*session::Working().DBConnection, classEntry));
}

void frmManualOREntry::chooseClass(bool click)
{
    if (m_lineBoxes.Muted() || m_isResetting) return;
    const QString entry = cboClass->currentText();
    if (slipRowOfLine() == 0) return;
    serverStep([&] {
        writeCurrentLine(SlipCol::DiscCode, entry.left(2));
        std::optional<db::Currency> discount;
        if (!entry.isEmpty()) discount = ApplyMSSDiscount(entry, m_currentLine);
        else if (text::IsNumeric(txtPercent->text()))
            discount = ComputeSlipDiscount(m_lineBoxes.Read(SlipCol::DiscCode), m_currentLine);
        if (discount) {
            writeCurrentLine(SlipCol::DiscAmount, text::FormatNumber(*discount));
            txtTotalDiscount->setText(m_lineBoxes.Read(SlipCol::DiscAmount));
        }
        writeCurrentLine(SlipCol::MSS, entry);
    });
    if (click) ApplyLineDiscount();
}

void frmManualOREntry::classEnter()
{
    chooseClass(true);
    const bool chosen = !cboClass->currentText().isEmpty();
    txtPercent->setEnabled(chosen);
    txtTotalDiscount->setEnabled(chosen);
}

void frmManualOREntry::SelectDiscountClass(const QString& entry)
{
    const int at = cboClass->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) return;
    cboClass->setCurrentIndex(at);
    chooseClass(true);
}

bool frmManualOREntry::applyPercent(const QString& percent)
{
    const PercentCheck check = CheckPercent(percent, true);
    if (check.message) showEntryMessage(*check.message);
    switch (check.outcome) {
    case PercentCheck::Outcome::Empty:
        return true;
    case PercentCheck::Outcome::NotNumeric:
        return false;
    case PercentCheck::Outcome::AboveHundred:
        writeCurrentLine(SlipCol::DiscPercent, QString());
        writeCurrentLine(SlipCol::DiscAmount, "0.00");
        txtPercent->clear();
        txtTotalDiscount->clear();
        return false;
    case PercentCheck::Outcome::Accepted:
        break;
    }
    if (slipRowOfLine() == 0) return true;
    bool read = false;
    serverStep([&] {
        writeCurrentLine(SlipCol::DiscPercent, check.percentText);
        const db::Currency discount = ComputeSlipDiscount(m_lineBoxes.Read(SlipCol::DiscCode), m_currentLine);
        writeCurrentLine(SlipCol::DiscAmount, text::FormatNumber(discount));
        read = true;
    });
    txtPercent->setText(m_lineBoxes.Read(SlipCol::DiscPercent));
    txtTotalDiscount->setText(m_lineBoxes.Read(SlipCol::DiscAmount));
    return read;
}

bool frmManualOREntry::validatePercent()
{
    if (!applyPercent(txtPercent->text())) return false;
    ComputeLineTotals(m_currentLine);
    return true;
}

void frmManualOREntry::AutoDiscount(const QString& percent)
{
    applyPercent(percent);
    ComputeLineTotals(m_currentLine);
}

bool frmManualOREntry::ApplyLineDiscount()
{
    return applyTypedDiscount(!m_lineBoxes.Read(SlipCol::Reference).isEmpty());
}

// ---------------------------------------------------------------- amounts and totals

void frmManualOREntry::ComputeLineTotals(int row)
{
    const LineTotals totals = payment::ComputeLineTotals(m_slips, m_items, row, false, paymentCode(), {});
    if (totals.netText) {
        // The line's net is in its cell already.
        LineBoxBinding::Mute mute(m_lineBoxes);
        txtNetAmount->setText(*totals.netText);
    }
    txtTotalAmount->setText(totals.totalText);
}

bool frmManualOREntry::validateGrossAmount()
{
    const QString code = paymentCode();
    if (const auto refused = CheckLineAmount(txtGrossAmount->text(), code, ManualCodes)) {
        showEntryMessage(*refused);
        return false;
    }
    // The amount as the line keeps it: to the centavo.
    if (const QString shown = CentavoText(txtGrossAmount->text()); shown != txtGrossAmount->text())
        txtGrossAmount->setText(shown);
    if (!AmountIsWholePayment(code, ManualCodes)) {
        ComputeLineTotals(m_currentLine);
        return true;
    }
    const QString total = MoneyText(txtGrossAmount->text());
    txtTotalAmount->setText(total);
    txtNetAmount->setText(total);
    txtChange->clear();
    if (code.startsWith('P') || code.startsWith('D')) {
        writeCurrentLine(SlipCol::Amount, txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, txtTotalAmount->text());
    }
    return true;
}

// ---------------------------------------------------------------- modes of payment

bool frmManualOREntry::validateCashTendered()
{
    const Tender tender = CheckCashTendered(txtCashTendered->text(), txtCashAmount->text(), ManualTender);
    if (tender.message) {
        showEntryMessage(*tender.message);
        return false;
    }
    if (tender.computed) {
        txtCashTendered->setText(tender.tenderedText);
        txtChange->setText(tender.changeText);
    }
    return true;
}

// ---------------------------------------------------------------- events

bool frmManualOREntry::validateAmountField(QWidget* field, bool& accepted)
{
    if (field == txtPercent) accepted = validatePercent();
    else if (field == txtTotalDiscount) accepted = ApplyLineDiscount();
    else if (field == txtGrossAmount) accepted = validateGrossAmount();
    else if (field == txtTotalAmount) accepted = validateTotalAmount();
    else if (field == txtWTax) accepted = validateWTax();
    else if (field == txtCheckAmount || field == txtCardAmount) accepted = validateModeAmount(static_cast<QLineEdit*>(field));
    else if (field == txtCashAmount) accepted = validateCashAmount();
    else if (field == txtCashTendered) accepted = validateCashTendered();
    else if (field == txtSearch) accepted = validateSearch();
    else return false;
    return true;
}

// An accepted card amount moves on to the cash; a refused one keeps the
// focus in its box.
void frmManualOREntry::amountFieldLeft(QWidget* field)
{
    if (field == txtCardAmount && txtCashAmount->isVisible())
        QTimer::singleShot(0, txtCashAmount, [this] { txtCashAmount->setFocus(); });
}

void frmManualOREntry::amountFieldFocusIn(QObject* watched)
{
    if (watched == txtCashAmount) proposeCashAmount();
    else if (watched == txtCashTendered) proposeCashTendered();
    else if (watched == grdTR && txtSearch->isVisible())
        QTimer::singleShot(0, txtSearch, [this] { txtSearch->setFocus(); });
}

// True when the key was handled and goes no further.
bool frmManualOREntry::amountFieldKey(QObject* watched, QKeyEvent* key)
{
    if (!isEnter(key)) return false;
    if (watched == cboClass) {
        classEnter();
        return false;
    }
    if (watched == txtApproval) {
        dtpCardDate->setFocus();
        return true;
    }
    if (watched == dtpCardDate || watched == dtpCheckDate) {
        ui::FocusNextField(static_cast<QWidget*>(watched));
        return true;
    }
    if (watched == txtTRAmount && txtCashAmount->isVisible()) {
        txtCashAmount->setFocus();
        return true;
    }
    return false;
}

} // namespace payment::manual
