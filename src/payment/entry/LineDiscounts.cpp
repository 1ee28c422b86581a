/*
 * Picks which discount a line gets and hands the arithmetic to ComputeSlipDiscount and
 * ApplyMSSDiscount. A line with a row is worked out on the screen's own grids, whose item rows
 * those calls write even though the methods here are const; row 0 is worked out on throwaway grids
 * instead. The sources are asked afresh on every call, so no answer is kept from one call to the
 * next.
 */
#include "LineDiscounts.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"
#include "services/Module1.h"
#include "platform/text/Convert.h"

namespace payment {

namespace {

QString asked(const std::function<QString()>& source)
{
    // An unset source reads as empty text, since calling an empty std::function throws.
    return source ? source() : QString();
}

// The stand-in line: one row of the amount and percent boxes, no items.
void fillStandInLine(TextGrid& line, const QString& amount, const QString& percent)
{
    // Row 0 is the heading and row 1 the line; Mark is left unset, so the row is not taken for a
    // loaded slip with items.
    line.Clear(2, SlipCol::Count);
    line.SetTextMatrix(1, SlipCol::Reference, "CASH");
    SetNumber(line, 1, SlipCol::Amount, services::ToDouble(amount), Shown::TwoDecimals);
    SetTyped(line, 1, SlipCol::DiscPercent, percent);
}

} // namespace

LineDiscounts::LineDiscounts(Rules rules, Sources sources, TextGrid& slips, TextGrid& items)
    : m_rules(rules), m_sources(std::move(sources)), m_slips(slips), m_items(items)
{
}

DiscountContext LineDiscounts::context() const
{
    DiscountContext context;
    context.clientName = asked(m_sources.clientName);
    context.folqDoctorsDiscounted = m_rules.folqDoctorsDiscounted;
    context.wholePercent = m_rules.wholePercent;
    // Without this rule slipBox stays empty, so no slip is recognised by its "PH" and the stored
    // discounts are not looked up.
    if (m_rules.pharmacyDiscounts) {
        context.slipBox = asked(m_sources.slipBox);
        context.pharmacyDiscount = m_sources.pharmacyDiscount;
    }
    return context;
}

db::Currency LineDiscounts::SlipDiscount(const QString& classCode, int row) const
{
    return ComputeSlipDiscount(m_slips, m_items, classCode, row, context());
}

db::Currency LineDiscounts::ClassDiscount(const QString& classEntry, int row) const
{
    const MssRates rates = m_sources.classRates ? m_sources.classRates(classEntry) : MssRates{};
    return ApplyMSSDiscount(m_slips, m_items, row, rates);
}

std::optional<db::Currency> LineDiscounts::ChosenClassDiscount(const QString& classEntry, int row,
                                                               const QString& amountBox,
                                                               const QString& percentBox) const
{
    if (row == 0 && !m_rules.standInLine) return std::nullopt;
    const bool takesClass =
        !classEntry.isEmpty() && !(m_rules.pharmacySlipTakesNoClass && asked(m_sources.slipBox).startsWith("PH"));
    const bool percent = text::IsNumeric(percentBox);
    if (row == 0) {
        TextGrid line, noItems;
        fillStandInLine(line, amountBox, percentBox);
        if (takesClass) {
            const MssRates rates = m_sources.classRates ? m_sources.classRates(classEntry) : MssRates{};
            return ApplyMSSDiscount(line, noItems, 1, rates);
        }
        // classEntry is non-empty here only when a pharmacy slip held the class back; its first
        // two characters then serve as the class code.
        if (percent) return ComputeSlipDiscount(line, noItems, classEntry.left(2), 1, context());
        return std::nullopt;
    }
    if (takesClass) return ClassDiscount(classEntry, row);
    // percentBox only decides whether a percent applies; the figure used is the one already in the
    // row's DiscPercent.
    if (percent) return SlipDiscount(m_slips.TextMatrix(row, SlipCol::DiscCode), row);
    return std::nullopt;
}

db::Currency LineDiscounts::PercentDiscount(int row, const QString& amountBox, const QString& percent) const
{
    if (row != 0) return SlipDiscount(m_slips.TextMatrix(row, SlipCol::DiscCode), row);
    TextGrid line, noItems;
    fillStandInLine(line, amountBox, percent);
    return ComputeSlipDiscount(line, noItems, QString(), 1, context());
}

} // namespace payment
