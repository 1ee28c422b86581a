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
    LineBinding().Bind(AmountBoxes().txtGrossAmount, this, [this] {
        writeCurrentLine(SlipCol::Amount,
                         LineAmountText(AmountBoxes().txtGrossAmount->text(), LineBinding().Read(SlipCol::DrCr) == "C",
                                        Codes().Text(), Lines().CodeRules()));
    });
    connect(AmountBoxes().cboClass, &QComboBox::activated, this, [this] { chooseClass(true); });
}

db::Currency PaymentScreen::ComputeSlipDiscount(const QString& code, int row)
{
    const AmountRules rules = amountRules();
    DiscountContext context;
    context.slipBox = rules.pharmacyDiscounts ? LineBoxes().txtChargeSlip->text() : QString();
    context.clientName = session::Working().ClientName;
    context.folqDoctorsDiscounted = rules.folqDoctorsDiscounted;
    context.wholePercent = rules.wholePercent;
    if (rules.pharmacyDiscounts)
        context.pharmacyDiscount = [](const QString& slip, const QString& item) {
            return ReadPharmacyDiscount(*CurrentUserConnection(), slip, item);
        };
    return payment::ComputeSlipDiscount(Slips(), Items(), code, row, context);
}

db::Currency PaymentScreen::ApplyMSSDiscount(const QString& classEntry, int row)
{
    return payment::ApplyMSSDiscount(Slips(), Items(), row, ReadMssRates(*session::Working().DBConnection, classEntry));
}

void PaymentScreen::chooseClass(bool click)
{
    if (LineBinding().Muted() || IsResetting()) return;
    const QString entry = AmountBoxes().cboClass->currentText();
    if (slipRowOfLine() == 0) return;
    serverStep([&] {
        writeCurrentLine(SlipCol::DiscCode, entry.left(2));
        std::optional<db::Currency> discount;
        if (!entry.isEmpty())
            discount = ApplyMSSDiscount(entry, CurrentLine());
        else if (text::IsNumeric(AmountBoxes().txtPercent->text()))
            discount = ComputeSlipDiscount(LineBinding().Read(SlipCol::DiscCode), CurrentLine());
        if (discount) {
            LineBinding().WriteMoney(SlipCol::DiscAmount, *discount, Shown::Grouped);
            AmountBoxes().txtTotalDiscount->setText(LineBinding().Read(SlipCol::DiscAmount));
        }
        writeCurrentLine(SlipCol::MSS, entry);
    });
    if (click) ApplyLineDiscount();
}

void PaymentScreen::classEnter()
{
    chooseClass(true);
    const bool chosen = !AmountBoxes().cboClass->currentText().isEmpty();
    AmountBoxes().txtPercent->setEnabled(chosen);
    if (amountRules().classEnterSetsDiscountBox) AmountBoxes().txtTotalDiscount->setEnabled(chosen);
}

void PaymentScreen::SelectDiscountClass(const QString& entry)
{
    const int at = AmountBoxes().cboClass->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) return;
    AmountBoxes().cboClass->setCurrentIndex(at);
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
        LineBinding().WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
        AmountBoxes().txtPercent->clear();
        AmountBoxes().txtTotalDiscount->clear();
        return false;
    case PercentCheck::Outcome::Accepted:
        break;
    }
    if (slipRowOfLine() == 0) return true;
    bool read = false;
    serverStep([&] {
        writeCurrentLine(SlipCol::DiscPercent, check.percentText);
        const db::Currency discount = ComputeSlipDiscount(LineBinding().Read(SlipCol::DiscCode), CurrentLine());
        LineBinding().WriteMoney(SlipCol::DiscAmount, discount, Shown::Grouped);
        read = true;
    });
    AmountBoxes().txtPercent->setText(LineBinding().Read(SlipCol::DiscPercent));
    AmountBoxes().txtTotalDiscount->setText(LineBinding().Read(SlipCol::DiscAmount));
    return read;
}

bool PaymentScreen::validatePercent()
{
    if (!applyPercent(AmountBoxes().txtPercent->text())) return false;
    ComputeLineTotals(CurrentLine());
    return true;
}

void PaymentScreen::AutoDiscount(const QString& percent)
{
    applyPercent(percent);
    ComputeLineTotals(CurrentLine());
}

bool PaymentScreen::ApplyLineDiscount()
{
    return applyTypedDiscount(!LineBinding().Read(SlipCol::Reference).isEmpty());
}

void PaymentScreen::ComputeLineTotals(int row)
{
    const LineTotals totals = payment::ComputeLineTotals(Slips(), Items(), row, false, Codes().Text(), {});
    if (totals.netText) {
        // The line's net is in its cell already.
        LineBoxBinding::Mute mute(LineBinding());
        AmountBoxes().txtNetAmount->setText(*totals.netText);
    }
    GridBoxes().txtTotalAmount->setText(totals.totalText);
}

bool PaymentScreen::validateGrossAmount()
{
    const QString code = Codes().Text();
    const PaymentCodeRules rules = Lines().CodeRules();
    if (const auto refused = CheckLineAmount(AmountBoxes().txtGrossAmount->text(), code, rules)) {
        ShowEntryMessage(*refused);
        return false;
    }
    // The amount as the line keeps it: to the centavo.
    if (const QString shown = CentavoText(AmountBoxes().txtGrossAmount->text());
        shown != AmountBoxes().txtGrossAmount->text())
        AmountBoxes().txtGrossAmount->setText(shown);
    if (!AmountIsWholePayment(code, rules)) {
        ComputeLineTotals(CurrentLine());
        return true;
    }
    const QString total = MoneyText(AmountBoxes().txtGrossAmount->text());
    GridBoxes().txtTotalAmount->setText(total);
    AmountBoxes().txtNetAmount->setText(total);
    if (code.startsWith('P') || code.startsWith('D')) {
        writeCurrentLine(SlipCol::Amount, GridBoxes().txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, GridBoxes().txtTotalAmount->text());
    }
    return true;
}

bool PaymentScreen::validateAmountField(QWidget* field, bool& accepted)
{
    if (field == AmountBoxes().txtPercent)
        accepted = validatePercent();
    else if (field == AmountBoxes().txtTotalDiscount)
        accepted = ApplyLineDiscount();
    else if (field == AmountBoxes().txtGrossAmount)
        accepted = validateGrossAmount();
    else if (field == GridBoxes().txtTotalAmount)
        accepted = validateTotalAmount();
    else if (AmountBoxes().txtWTax && field == AmountBoxes().txtWTax)
        accepted = validateWTax();
    else if (const std::optional<bool> tender =
                 Tenders().CheckLeft(field, amountRules().tender, [this](const Tender& t) { Tenders().ShowTender(t); }))
        accepted = *tender;
    else if (ReceiptBoxes().txtSearch && field == ReceiptBoxes().txtSearch)
        accepted = validateSearch();
    else return false;
    return true;
}

bool PaymentScreen::amountFieldKey(QObject* watched, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (watched == AmountBoxes().cboClass) {
        classEnter();
        return false;
    }
    if (Tenders().EnterKey(watched)) return true;
    if (ReceiptBoxes().txtTRAmount && watched == ReceiptBoxes().txtTRAmount && Tenders().CashAmountShown()) {
        Tenders().FocusCashAmount();
        return true;
    }
    return false;
}

} // namespace payment
