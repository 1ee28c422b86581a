// The money of a payment on the screens that take it alike: line discounts,
// the line nets and the total of charges, the item amount and the cash
// tendered.  The rules are the shared ones of LineAmounts and PaymentModes;
// where a screen differs it says so in its AmountRules.
#include "PaymentScreen.h"

#include "payment/entry/PaymentModes.h"
#include "ScreenParts.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace payment {

void PaymentScreen::bindMoneyBoxes()
{
    m_lineBoxes.Bind(txtGrossAmount, this, [this] {
        writeCurrentLine(SlipCol::Amount, LineAmountText(txtGrossAmount->text(), m_lineBoxes.Read(SlipCol::DrCr) == "C",
                                                          paymentCode(), m_lines.CodeRules()));
    });
    connect(cboClass, &QComboBox::activated, this, [this] { chooseClass(true); });
}

db::Currency PaymentScreen::ComputeSlipDiscount(const QString& code, int row)
{
    const AmountRules rules = amountRules();
    DiscountContext context;
    context.slipBox = rules.pharmacyDiscounts ? txtChargeSlip->text() : QString();
    context.clientName = session::Working().ClientName;
    context.folqDoctorsDiscounted = rules.folqDoctorsDiscounted;
    context.wholePercent = rules.wholePercent;
    if (rules.pharmacyDiscounts)
        context.pharmacyDiscount = [](const QString& slip, const QString& item) {
            return ReadPharmacyDiscount(*CurrentUserConnection(), slip, item);
        };
    return payment::ComputeSlipDiscount(m_slips, m_items, code, row, context);
}

db::Currency PaymentScreen::ApplyMSSDiscount(const QString& classEntry, int row)
{
    return payment::ApplyMSSDiscount(m_slips, m_items, row,
                                     ReadMssRates(*session::Working().DBConnection, classEntry));
}

void PaymentScreen::chooseClass(bool click)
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
            m_lineBoxes.WriteMoney(SlipCol::DiscAmount, *discount, Shown::Grouped);
            txtTotalDiscount->setText(m_lineBoxes.Read(SlipCol::DiscAmount));
        }
        writeCurrentLine(SlipCol::MSS, entry);
    });
    if (click) ApplyLineDiscount();
}

void PaymentScreen::classEnter()
{
    chooseClass(true);
    const bool chosen = !cboClass->currentText().isEmpty();
    txtPercent->setEnabled(chosen);
    if (amountRules().classEnterSetsDiscountBox) txtTotalDiscount->setEnabled(chosen);
}

void PaymentScreen::SelectDiscountClass(const QString& entry)
{
    const int at = cboClass->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) return;
    cboClass->setCurrentIndex(at);
    chooseClass(true);
}

bool PaymentScreen::applyPercent(const QString& percent)
{
    const PercentCheck check = CheckPercent(percent, true, amountRules().percentBeyondRangeAboveHundred);
    if (check.message) ShowEntryMessage(*check.message);
    switch (check.outcome) {
    case PercentCheck::Outcome::Empty:
        return true;
    case PercentCheck::Outcome::NotNumeric:
        return false;
    case PercentCheck::Outcome::AboveHundred:
        writeCurrentLine(SlipCol::DiscPercent, QString());
        m_lineBoxes.WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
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
        m_lineBoxes.WriteMoney(SlipCol::DiscAmount, discount, Shown::Grouped);
        read = true;
    });
    txtPercent->setText(m_lineBoxes.Read(SlipCol::DiscPercent));
    txtTotalDiscount->setText(m_lineBoxes.Read(SlipCol::DiscAmount));
    return read;
}

bool PaymentScreen::validatePercent()
{
    if (!applyPercent(txtPercent->text())) return false;
    ComputeLineTotals(m_currentLine);
    return true;
}

void PaymentScreen::AutoDiscount(const QString& percent)
{
    applyPercent(percent);
    ComputeLineTotals(m_currentLine);
}

bool PaymentScreen::ApplyLineDiscount()
{
    return applyTypedDiscount(!m_lineBoxes.Read(SlipCol::Reference).isEmpty());
}

void PaymentScreen::ComputeLineTotals(int row)
{
    const LineTotals totals = payment::ComputeLineTotals(m_slips, m_items, row, false, paymentCode(), {});
    if (totals.netText) {
        // The line's net is in its cell already.
        LineBoxBinding::Mute mute(m_lineBoxes);
        txtNetAmount->setText(*totals.netText);
    }
    txtTotalAmount->setText(totals.totalText);
}

bool PaymentScreen::validateGrossAmount()
{
    const QString code = paymentCode();
    const PaymentCodeRules rules = m_lines.CodeRules();
    if (const auto refused = CheckLineAmount(txtGrossAmount->text(), code, rules)) {
        ShowEntryMessage(*refused);
        return false;
    }
    // The amount as the line keeps it: to the centavo.
    if (const QString shown = CentavoText(txtGrossAmount->text()); shown != txtGrossAmount->text())
        txtGrossAmount->setText(shown);
    if (!AmountIsWholePayment(code, rules)) {
        ComputeLineTotals(m_currentLine);
        return true;
    }
    const QString total = MoneyText(txtGrossAmount->text());
    txtTotalAmount->setText(total);
    txtNetAmount->setText(total);
    if (code.startsWith('P') || code.startsWith('D')) {
        writeCurrentLine(SlipCol::Amount, txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, txtTotalAmount->text());
    }
    return true;
}

bool PaymentScreen::validateAmountField(QWidget* field, bool& accepted)
{
    if (field == txtPercent) accepted = validatePercent();
    else if (field == txtTotalDiscount) accepted = ApplyLineDiscount();
    else if (field == txtGrossAmount) accepted = validateGrossAmount();
    else if (field == txtTotalAmount) accepted = validateTotalAmount();
    else if (txtWTax && field == txtWTax) accepted = validateWTax();
    else if (const std::optional<bool> tender = m_tender.CheckLeft(
                 field, amountRules().tender, [this](const Tender& t) { m_tender.ShowTender(t); }))
        accepted = *tender;
    else if (txtSearch && field == txtSearch) accepted = validateSearch();
    else return false;
    return true;
}

bool PaymentScreen::amountFieldKey(QObject* watched, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (watched == cboClass) {
        classEnter();
        return false;
    }
    if (m_tender.EnterKey(watched)) return true;
    if (txtTRAmount && watched == txtTRAmount && m_tender.CashAmountShown()) {
        m_tender.FocusCashAmount();
        return true;
    }
    return false;
}

} // namespace payment
