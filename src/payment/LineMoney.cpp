/*
 * Keeps the money boxes of a payment line in step with the slip grid's cells and, for a walk-in
 * payor, with the item grid. CheckLeft hands a box being left to its check, which either shows a
 * message and answers false or writes the settled text to box and cell. Class and percent both end
 * in the discount amount, which ApplyLineDiscount holds to the most the line allows.
 * ComputeLineTotals then refreshes net and total, so it runs after the cells are written. The
 * screen's current line and its cash-item mode decide which cells are meant.
 */
#include "LineMoney.h"

#include "ScreenParts.h"
#include "TenderBoxes.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Format.h"
#include "services/Module1.h"

#include <QComboBox>
#include <QLineEdit>

namespace payment {

// m_discounts is built from the members, not from the parameters, which have been moved from by
// then. This relies on m_rules and m_screen being declared ahead of it in the class.
LineMoney::LineMoney(Rules rules, LineDiscounts::Sources sources, Screen screen)
    : m_rules(std::move(rules)), m_screen(std::move(screen)),
      m_discounts(m_rules.discounts, std::move(sources), m_screen.slips, m_screen.items)
{
}

void LineMoney::BindBoxes(QObject* context)
{
    // The payment code and the line's DrCr cell are read at each change, so the same typed amount
    // follows the line and code current at that moment.
    m_screen.binding.Bind(m_screen.amounts.txtGrossAmount, context, [this] {
        write(SlipCol::Amount, LineAmountText(m_screen.amounts.txtGrossAmount->text(), read(SlipCol::DrCr) == "C",
                                              m_screen.paymentCode(), m_screen.codeRules()));
    });
    // QComboBox emits activated for the user's choice only, so code that selects an entry has to
    // call ChooseClass itself.
    QObject::connect(m_screen.amounts.cboClass, &QComboBox::activated, context, [this] { ChooseClass(); });
}

// ---------------------------------------------------------------- discounts

void LineMoney::ChooseClass()
{
    // Boxes being filled or reset by the program must not write back into the line.
    if (m_screen.binding.Muted() || m_screen.resetting()) return;
    const AmountBlock& boxes = m_screen.amounts;
    const QString entry = boxes.cboClass->currentText();
    const int row = m_screen.slipRowOfLine();
    if (row == 0 && !m_rules.discounts.standInLine) return;
    // A refused statement cuts the step short: a class code written before it stays, while the
    // discount and the full entry are left as they were.
    m_screen.serverStep([&] {
        // A walk-in's purchase keeps no class on its line.
        if (!m_screen.cashItemMode) write(SlipCol::DiscCode, entry.left(2));
        // When the class yields no discount, the amount already in the cell and the box stays.
        if (const std::optional<db::Currency> discount =
                m_discounts.ChosenClassDiscount(entry, row, boxes.txtGrossAmount->text(), boxes.txtPercent->text())) {
            m_screen.binding.WriteMoney(SlipCol::DiscAmount, *discount, Shown::Grouped);
            boxes.txtTotalDiscount->setText(text::FormatNumber(*discount));
        }
        if (!m_screen.cashItemMode) write(SlipCol::MSS, entry);
    });
    // Runs after a refusal too. It takes the discount from the box in walk-in or grid mode alike,
    // checks it against the line's limit and works the totals out.
    ApplyLineDiscount();
}

void LineMoney::ClassEnter()
{
    const AmountBlock& boxes = m_screen.amounts;
    ChooseClass();
    const bool chosen = !boxes.cboClass->currentText().isEmpty();
    boxes.txtPercent->setEnabled(chosen);
    if (m_rules.classEnterSetsDiscountBox) boxes.txtTotalDiscount->setEnabled(chosen);
    // The percent goes in after ChooseClass has run, so the discount just worked out did not use
    // it.
    if (chosen && !m_rules.classCodeWithPercent.isEmpty()
        && boxes.cboClass->currentText().left(2) == m_rules.classCodeWithPercent)
        boxes.txtPercent->setText(m_rules.classPercent);
}

// Selects an entry as if the user had picked it. By code, the first entry with the same two
// leading characters wins, so "02 A" finds "02 B"; otherwise the whole text must match, case
// included. Without a match, list and line stay untouched.
void LineMoney::SelectDiscountClass(const QString& entry)
{
    QComboBox* list = m_screen.amounts.cboClass;
    int at = -1;
    if (m_rules.classFoundByCode) {
        for (int i = 0; i < list->count() && at < 0; ++i)
            if (list->itemText(i).left(2) == entry.left(2)) at = i;
    } else {
        at = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    if (at < 0) return;
    list->setCurrentIndex(at);
    ChooseClass();
}

void LineMoney::clearPercentDiscount()
{
    write(SlipCol::DiscPercent, QString());
    m_screen.binding.WriteMoney(SlipCol::DiscAmount, db::Currency(), Shown::TwoDecimals);
    m_screen.amounts.txtPercent->clear();
    m_screen.amounts.txtTotalDiscount->clear();
}

// Answers whether the percent box may be left. An empty percent passes and changes nothing, a
// non-numeric one is refused with the line untouched, and one above the range also wipes the
// line's percent and discount.
bool LineMoney::applyPercent(const QString& percent, bool whole)
{
    const AmountBlock& boxes = m_screen.amounts;
    const PercentCheck check = CheckPercent(percent, whole, m_rules.percentBeyondRangeAboveHundred);
    if (check.message) ShowEntryMessage(*check.message);
    switch (check.outcome) {
    case PercentCheck::Outcome::Empty:
        return true;
    case PercentCheck::Outcome::NotNumeric:
        return false;
    case PercentCheck::Outcome::AboveHundred:
        // Clearing comes first because syncItemDiscount copies the discount box into the item
        // grid.
        clearPercentDiscount();
        syncItemDiscount();
        return false;
    case PercentCheck::Outcome::Accepted:
        break;
    }
    const int row = m_screen.slipRowOfLine();
    if (row == 0 && !m_rules.discounts.standInLine) return true;
    bool worked = false;
    QString shown;
    m_screen.serverStep([&] {
        if (row != 0) write(SlipCol::DiscPercent, check.percentText);
        const db::Currency discount =
            m_discounts.PercentDiscount(row, boxes.txtGrossAmount->text(), check.percentText);
        m_screen.binding.WriteMoney(SlipCol::DiscAmount, discount, Shown::Grouped);
        shown = text::FormatNumber(discount);
        // Set last, so a step refused at any point before it makes the method answer false.
        worked = true;
    });
    // A line in the grid shows what its cells hold, also after a refusal.
    boxes.txtPercent->setText(row != 0 ? read(SlipCol::DiscPercent) : check.percentText);
    // Without a grid row there is no cell to read back; the box then gets the discount worked out
    // above, or an empty text after a refusal.
    boxes.txtTotalDiscount->setText(row != 0 ? read(SlipCol::DiscAmount) : shown);
    syncItemDiscount();
    return worked;
}

bool LineMoney::validatePercent()
{
    if (!applyPercent(m_screen.amounts.txtPercent->text(), !m_rules.percentWithDecimals)) return false;
    ComputeLineTotals(m_screen.currentLine);
    return true;
}

void LineMoney::AutoDiscount(const QString& percent)
{
    // The answer is not used: the totals are worked out even when the percent was refused. The
    // percent is checked as a whole number whatever the screen's rule for typed ones.
    applyPercent(percent, true);
    ComputeLineTotals(m_screen.currentLine);
}

void LineMoney::syncItemDiscount()
{
    // In cash-item mode the item grid's row has the same number as the current line; a line the
    // grid has no row for yet is skipped.
    if (!m_screen.cashItemMode || m_screen.currentLine >= m_screen.items.Rows()) return;
    SetNumber(m_screen.items, m_screen.currentLine, ItemCol::Discount,
              services::ToDouble(m_screen.amounts.txtTotalDiscount->text()), Shown::TwoDecimals);
}

bool LineMoney::ApplyLineDiscount()
{
    if (!m_screen.cashItemMode) return applyTypedDiscount();
    // The walk-in's item is the line: its amount and tax are in the boxes.
    const AmountBlock& boxes = m_screen.amounts;
    // An amount or tax that cannot be read counts as zero, as does the tax on a screen without
    // that box.
    const db::Currency most = MostLineDiscount(
        ReadMoney(boxes.txtGrossAmount->text()).value_or(db::Currency()),
        boxes.txtWTax ? ReadMoney(boxes.txtWTax->text()).value_or(db::Currency()) : db::Currency());
    const TypedDiscount typed = CheckTypedDiscount(boxes.txtTotalDiscount->text(), most);
    if (!typed.text) {
        ShowEntryMessage(typed.refusal);
        return false;
    }
    // The box is set before syncItemDiscount, which reads it.
    boxes.txtTotalDiscount->setText(*typed.text);
    write(SlipCol::DiscAmount, *typed.text);
    syncItemDiscount();
    ComputeLineTotals(m_screen.currentLine);
    return true;
}

bool LineMoney::applyTypedDiscount()
{
    // A line without a slip reference passes unchecked and nothing is written.
    if (read(SlipCol::Reference).isEmpty()) return true;
    const bool company = m_screen.paymentCode().left(2) == "CO";
    // Here the limit comes from the line's cells, not the boxes, and withholding tax counts only
    // under codes starting with "CO".
    const db::Currency most = MostLineDiscount(
        ReadMoney(read(SlipCol::Amount)).value_or(db::Currency()),
        company ? ReadMoney(read(SlipCol::WithholdingTax)).value_or(db::Currency()) : db::Currency());
    const TypedDiscount typed = CheckTypedDiscount(m_screen.amounts.txtTotalDiscount->text(), most);
    if (!typed.text) {
        ShowEntryMessage(typed.refusal);
        return false;
    }
    write(SlipCol::DiscAmount, *typed.text);
    m_screen.amounts.txtTotalDiscount->setText(*typed.text);
    ComputeLineTotals(m_screen.currentLine);
    return true;
}

// ---------------------------------------------------------------- totals

void LineMoney::ComputeLineTotals(int row)
{
    const AmountBlock& boxes = m_screen.amounts;
    // The namespace is needed: unqualified, the name would find this method and hide the free
    // function.
    const LineTotals totals = payment::ComputeLineTotals(
        m_screen.slips, m_screen.items, row, m_screen.cashItemMode, m_screen.paymentCode(),
        {boxes.txtGrossAmount->text(), boxes.txtTotalDiscount->text(),
         boxes.txtWTax ? boxes.txtWTax->text() : QString()});
    // Without a net text the net box keeps what it shows; the total is replaced either way.
    if (totals.netText) {
        // The line's net is in its cell already.
        LineBoxBinding::Mute mute(m_screen.binding);
        boxes.txtNetAmount->setText(*totals.netText);
    }
    m_screen.grids.txtTotalAmount->setText(totals.totalText);
}

// ---------------------------------------------------------------- checks as the boxes are left

bool LineMoney::validateGrossAmount()
{
    const AmountBlock& boxes = m_screen.amounts;
    QLineEdit* gross = boxes.txtGrossAmount;
    const QString code = m_screen.paymentCode();
    const PaymentCodeRules codes = m_screen.codeRules();
    if (const auto refused = CheckLineAmount(gross->text(), code, codes)) {
        ShowEntryMessage(*refused);
        return false;
    }
    // The amount as the line keeps it: to the centavo (the box's change
    // copies it into the line).
    if (const QString shown = CentavoText(gross->text()); shown != gross->text()) gross->setText(shown);
    if (!AmountIsWholePayment(code, codes)) {
        // Written here as well, since a text already to the centavo raises no change above.
        write(SlipCol::Amount, LineAmountText(gross->text(), read(SlipCol::DrCr) == "C", code, codes));
        // A walk-in payor's item is charged what the cashier typed: the
        // total counts the item grid.
        if (m_screen.cashItemMode && m_screen.currentLine < m_screen.items.Rows())
            SetNumber(m_screen.items, m_screen.currentLine, ItemCol::GrossAmount, services::ToDouble(gross->text()),
                      Shown::TwoDecimals);
        ComputeLineTotals(m_screen.currentLine);
        return true;
    }
    // For a whole payment the typed amount is itself both total and net, so no line totals are
    // worked out.
    QLineEdit* total = m_screen.grids.txtTotalAmount;
    total->setText(MoneyText(gross->text()));
    boxes.txtNetAmount->setText(total->text());
    // P and D codes reach the line under either rule, L codes under neither, and other codes only
    // when the rule is set.
    const bool onTheLine = m_rules.wholePaymentOnLineButLumpSum ? !code.startsWith('L')
                                                                : code.startsWith('P') || code.startsWith('D');
    if (onTheLine) {
        write(SlipCol::Amount, total->text());
        write(SlipCol::Net, total->text());
    }
    return true;
}

bool LineMoney::ValidateWTax()
{
    const AmountBlock& boxes = m_screen.amounts;
    // The tax box is used untested, so callers must know the screen has one; CheckLeft makes sure
    // of it.
    if (const auto refused = CheckWithholdingTax(boxes.txtWTax->text(), m_screen.line.txtChargeSlip->text(),
                                                 boxes.txtGrossAmount->text(), boxes.txtTotalDiscount->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    if (m_screen.paymentCode().startsWith("CO") && !boxes.txtWTax->text().trimmed().isEmpty())
        ComputeLineTotals(m_screen.currentLine);
    return true;
}

bool LineMoney::ValidateTotalAmount()
{
    QLineEdit* total = m_screen.grids.txtTotalAmount;
    // A total the user cannot type into needs no check.
    if (!total->isEnabled() || total->isReadOnly()) return true;
    if (const auto refused = CheckTypedTotal(total->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    total->setText(MoneyText(total->text()));
    const QString code = m_screen.paymentCode();
    if (code.startsWith('P') || code.startsWith('D')) {
        write(SlipCol::Amount, total->text());
        write(SlipCol::Net, total->text());
    }
    return true;
}

// The return value says whether the field is one of the money or tender boxes, and `accepted`
// whether it may be left; for another field `accepted` stays as the caller set it. The tender
// boxes are asked last.
bool LineMoney::CheckLeft(QWidget* field, bool& accepted)
{
    const AmountBlock& boxes = m_screen.amounts;
    if (field == boxes.txtPercent)
        accepted = validatePercent();
    else if (field == boxes.txtTotalDiscount)
        accepted = ApplyLineDiscount();
    else if (field == boxes.txtGrossAmount)
        accepted = validateGrossAmount();
    else if (field == m_screen.grids.txtTotalAmount)
        accepted = ValidateTotalAmount();
    else if (boxes.txtWTax && field == boxes.txtWTax)
        accepted = ValidateWTax();
    else if (const std::optional<bool> tender = m_screen.tenders.CheckLeft(
                 field, m_rules.tender, [this](const Tender& t) { m_screen.tenders.ShowTender(t); }))
        accepted = *tender;
    else return false;
    return true;
}

} // namespace payment
