#pragma once
// The discounts of a payment's lines as a payment screen works them out: the
// percent and class discounts of a slip-grid row under the screen's rules,
// and the discount of a line that has no row yet (a later item of a walk-in
// payor), worked out on a stand-in line made of the amount and percent
// boxes.  What the rules read besides the grids (the slip box, the client,
// the stored pharmacy discounts, the class rates) comes from the sources the
// screen gives, so that the discounts are worked out alike on every screen
// and without one.

#include "payment/entry/Grids.h"
#include "payment/entry/LineAmounts.h"

#include "platform/db/Currency.h"

#include <QString>

#include <functional>
#include <optional>

namespace payment {

class LineDiscounts
{
public:
    // Where the screens' discounts differ.
    struct Rules
    {
        // A pharmacy slip's items take their stored discounts.
        bool pharmacyDiscounts = true;
        // The FOLQ client's doctors' items take the line's percent.
        bool folqDoctorsDiscounted = false;
        // The slip discount reads the line's percent as a whole number.
        bool wholePercent = false;
        // A class chosen on a pharmacy slip's line gives no rates: the line
        // keeps its percent discount.
        bool pharmacySlipTakesNoClass = false;
        // A line without a slip-grid row of its own is discounted on a
        // stand-in line of the amount and percent boxes (else it has none).
        bool standInLine = false;
    };

    // What the discounts read besides the grids, each asked when needed.
    struct Sources
    {
        // The slip box as the cashier left it.
        std::function<QString()> slipBox;
        std::function<QString()> clientName;
        // The stored discount of a pharmacy slip's item; nullopt when none
        // is stored.  Database errors reach the caller.
        std::function<std::optional<db::Currency>(const QString& slip, const QString& itemID)> pharmacyDiscount;
        // The rates of a class entry.  Database errors reach the caller.
        std::function<MssRates(const QString& classEntry)> classRates;
    };

    LineDiscounts(Rules rules, Sources sources, TextGrid& slips, TextGrid& items);

    const Rules& GetRules() const { return m_rules; }

    // The percent discount of slip-grid row `row` under the class code,
    // written into the items of a loaded slip (ComputeSlipDiscount).
    db::Currency SlipDiscount(const QString& classCode, int row) const;
    // The class discount of the class entry on row `row`, at the class's
    // rates (ApplyMSSDiscount).
    db::Currency ClassDiscount(const QString& classEntry, int row) const;

    // The discount a class chosen in the list gives the line of row `row`
    // (0: the line has no row): the class's when one is chosen and the rules
    // let it, else the percent's when the percent box holds a number;
    // nullopt when neither applies or the line has no row and no stand-in.
    // The class code of the row is what the percent discount is taken under.
    std::optional<db::Currency> ChosenClassDiscount(const QString& classEntry, int row, const QString& amountBox,
                                                    const QString& percentBox) const;
    // The discount of an accepted percent on the line of row `row` (0: the
    // stand-in line of the amount box and this percent; the row itself must
    // already hold the percent).
    db::Currency PercentDiscount(int row, const QString& amountBox, const QString& percent) const;

private:
    DiscountContext context() const;

    Rules m_rules;
    Sources m_sources;
    TextGrid& m_slips;
    TextGrid& m_items;
};

} // namespace payment
