/*
 * Works out and checks the money on payment lines: discounts, withholding tax, nets and the
 * payment total. Typed text becomes a CellValue and then money, and readers give nothing when it
 * is unusable. The discount functions take either a percent of the slip line or a sum over its
 * items, writing each item's discount back to the item grid. The totals add those cells up, and
 * one amount beyond MoneyLimit voids the whole total. The checks return a message to show, or
 * nothing when the entry is acceptable.
 */
#include "LineAmounts.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/Module1.h"

#include <cmath>

namespace payment {

// Rounds to two decimals with a half going to the even centavo, in whole numbers so that no binary
// fraction interferes. The scaled value has four decimals: 12350 (1.2350) gives 123 centavos and
// rest 50, and as 123 is odd it becomes 1.24; 12450 (1.2450) stays at the even 1.24. Negative
// values mirror this, since quotient and rest both carry the sign.
db::Currency RoundCentavo(db::Currency value)
{
    const std::int64_t scaled = value.scaled();
    std::int64_t centavos = scaled / 100;
    const std::int64_t rest = scaled % 100;  // carries the sign of the value
    const bool odd = centavos % 2 != 0;
    if (rest > 50 || (rest == 50 && odd)) ++centavos;
    else if (rest < -50 || (rest == -50 && odd)) --centavos;
    return db::Currency::fromScaled(centavos * 100);
}

// Throws when the double lies beyond the money type's range, so the discount calculations built on
// it can throw too.
db::Currency ToMoney(double value)
{
    return db::Currency::fromDouble(value);
}

namespace {

bool withinLimit(db::Currency value)
{
    // The limit itself is allowed, on both sides of zero.
    return value <= MoneyLimit && value >= -MoneyLimit;
}

// An amount of a line or item as the totals count it: 0 when the cell holds
// no number; nothing when it lies beyond MoneyLimit.
std::optional<db::Currency> countedMoney(const CellValue& value)
{
    if (!value.IsNumber()) return db::Currency();
    const std::optional<db::Currency> money = value.Money();
    if (!money || !withinLimit(*money)) return std::nullopt;
    return money;
}

std::optional<db::Currency> countedMoney(const QString& text) { return countedMoney(CellValue::Typed(text)); }

} // namespace

// Reads an amount rounded to centavos. The limit is tested after rounding, so the number tested is
// the one callers get. Rounding can itself overflow at the edge of the range, which also counts as
// unreadable.
std::optional<db::Currency> ReadMoney(const CellValue& value)
{
    const std::optional<db::Currency> money = value.Money();
    if (!money) return std::nullopt;
    try {
        const db::Currency rounded = money->rounded(2);
        if (!withinLimit(rounded)) return std::nullopt;
        return rounded;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

std::optional<db::Currency> ReadMoney(const QString& text) { return ReadMoney(CellValue::Typed(text)); }

// Text that cannot be read as money is shown as a formatted zero.
QString MoneyText(const QString& text)
{
    return text::FormatNumber(ReadMoney(text).value_or(db::Currency()));
}

QString CentavoText(const QString& text)
{
    const std::optional<db::Currency> value = ReadMoney(text);
    // Text that is unreadable or already exact to the centavo is returned as typed, keeping the
    // cashier's own spelling; "12.346" becomes "12.35". The conversion to money comes second
    // because ReadMoney has by then established that the text fits.
    if (!value || text::ToCurrency(text) == *value) return text;
    return text::FormatNumber(*value);
}

int WholeNumber(const CellValue& value)
{
    // The default rounding mode of the floating-point unit is to the nearest,
    // a half going to the even neighbour.
    return int(std::nearbyint(value.Number()));
}

int WholeNumber(const QString& text) { return WholeNumber(CellValue::Typed(text)); }

namespace {

// A row's amount as money when numeric, else 0; likewise its percent.
db::Currency rowAmount(const TextGrid& slips, int row)
{
    // Throws std::overflow_error when the cell holds a number beyond the money type's range.
    return ValueAt(slips, row, SlipCol::Amount).MoneyOrZero();
}

double rowPercent(const TextGrid& slips, int row, bool whole)
{
    const CellValue percent = ValueAt(slips, row, SlipCol::DiscPercent);
    return whole ? WholeNumber(percent) : percent.Number();
}

bool isDoctorItem(const TextGrid& items, int item)
{
    return items.TextMatrix(item, ItemCol::DeptCode) == "MD";
}

} // namespace

// Returns a slip line's discount. A line without the "*" mark takes its percent of the line
// amount; a marked line adds up the discounts of the items that share its reference and stores
// each one in the item grid. The slip grid is not changed, so the caller has to store the returned
// sum.
db::Currency ComputeSlipDiscount(const TextGrid& slips, TextGrid& items, const QString& classCode, int row,
                                 const DiscountContext& context)
{
    const QString ref = slips.TextMatrix(row, SlipCol::Reference);
    const db::Currency amount = rowAmount(slips, row);
    const double percent = rowPercent(slips, row, context.wholePercent);
    // At 10 percent, a line of 250.00 gives 25.00.
    if (slips.TextMatrix(row, SlipCol::Mark) != "*") return RoundCentavo(ToMoney((percent * 0.01) * amount.toDouble()));

    db::Currency total;
    // Without this return, an empty reference would match every item whose own slip reference is
    // blank and overwrite its discount.
    if (ref.isEmpty()) return total;
    const bool pharmacy = context.slipBox.left(2) == "PH";
    for (int item = 1; item < items.Rows(); ++item) {
        if (items.TextMatrix(item, ItemCol::SlipRef) != ref) continue;
        db::Currency d;
        // Class "SM" uses the discount stored with the item and ignores the percent; doctors'
        // items get 0 there. This test comes first, so the pharmacy and client rules below do not
        // apply to that class.
        if (classCode == "SM") {
            if (!isDoctorItem(items, item)) d = RoundCentavo(ToMoney(ValueAt(items, item, ItemCol::SeniorDiscount).Number()));
        } else if (isDoctorItem(items, item) && !(context.folqDoctorsDiscounted && context.clientName == "FOLQ")) {
            d = db::Currency();
        } else if (pharmacy && !isDoctorItem(items, item)) {
            std::optional<db::Currency> stored;
            // The lookup may be unset or find no row; either way the item's discount is 0, not the
            // percent.
            if (context.pharmacyDiscount)
                stored = context.pharmacyDiscount(context.slipBox, items.TextMatrix(item, ItemCol::ItemCode));
            d = stored.value_or(db::Currency());
        } else {
            const double discount = (percent * 0.01) * ValueAt(items, item, ItemCol::GrossAmount).Number();
            // The whole-percent way goes through four-decimal money and then to the even centavo;
            // the other rounds the double to two decimals in one step. The two can differ by a
            // centavo on a half, so they are not interchangeable.
            d = context.wholePercent ? RoundCentavo(ToMoney(discount))
                                     : db::Currency::fromDoubleRounded(discount, 2);
        }
        // Written for every matching item, zeros included, so a discount from an earlier
        // calculation does not linger.
        SetMoney(items, item, ItemCol::Discount, d, Shown::TwoDecimals);
        total += d;
    }
    // A stored pharmacy discount may carry more than two decimals, so the sum can still need
    // rounding.
    return RoundCentavo(total);
}

// Returns default rates when the classification has no row. ApplyMSSDiscount multiplies by the
// rates directly, so they act as fractions, not percents.
MssRates ReadMssRates(db::Connection& connection, const QString& classEntry)
{
    // The class entry comes from the build file; a name with an apostrophe
    // must still read its row.
    const db::Recordset rs = connection.OpenRecordset(
        "SELECT * FROM billing..tbMSSClassification where Type = '" + text::SqlSafe(classEntry) + "'");
    if (rs.Eof()) return {};
    return {float(rs.Fields("Procedures2").Number()), float(rs.Fields("Supplies2").Number())};
}

// Nothing means that no row exists, which differs from a stored discount of 0; ComputeSlipDiscount
// counts both as 0. Only the first matching row is read.
std::optional<db::Currency> ReadPharmacyDiscount(db::Connection& connection, const QString& slip,
                                                 const QString& itemID)
{
    // The assessment's lines are stored under its number (RefNum).  The slip
    // box text is typed, so an apostrophe in it must not end the value.
    const db::Recordset rs = connection.OpenRecordset("Select Discount from billing..tbcashassessment where refnum = '"
                                                      + text::SqlSafe(slip) + "' and ItemID = '"
                                                      + text::SqlSafe(itemID) + "'");
    if (rs.Eof()) return std::nullopt;
    return ToMoney(rs.Fields("Discount").Number());
}

// Follows the same two paths as ComputeSlipDiscount, but marked lines use the classification's
// rates in place of the line's percent. Doctors' items are written with a discount of 0.
db::Currency ApplyMSSDiscount(const TextGrid& slips, TextGrid& items, int row, const MssRates& rates)
{
    const QString ref = slips.TextMatrix(row, SlipCol::Reference);
    if (slips.TextMatrix(row, SlipCol::Mark) != "*") {
        // The percent is always taken whole here: 12.5 counts as 12, so 200.00 gives 24.00.
        const int wholePercent = WholeNumber(ValueAt(slips, row, SlipCol::DiscPercent));
        return RoundCentavo(ToMoney(rowAmount(slips, row).toDouble() * (wholePercent * 0.01)));
    }
    db::Currency total;
    if (ref.isEmpty()) return total;
    for (int item = 1; item < items.Rows(); ++item) {
        if (items.TextMatrix(item, ItemCol::SlipRef) != ref) continue;
        db::Currency d;
        if (!isDoctorItem(items, item)) {
            // A stock item is a supply, whatever its procedure flag.
            const bool procedure = items.TextMatrix(item, ItemCol::Location).isEmpty()
                                   && items.TextMatrix(item, ItemCol::QFSFlag) == "Y";
            const float rate = procedure ? rates.procedures : rates.supplies;
            // A gross of 200.00 at a rate of 0.25 gives 50.00.
            d = RoundCentavo(ToMoney(ValueAt(items, item, ItemCol::GrossAmount).Number() * double(rate)));
        }
        SetMoney(items, item, ItemCol::Discount, d, Shown::TwoDecimals);
        total += d;
    }
    return RoundCentavo(total);
}

// Checks a typed discount percent and, when accepted, returns the text to show. Blank text returns
// the untouched default result. With whole set, the limit applies after rounding: 100.4 counts as
// 100 and passes, while 100.6 becomes 101 and is refused.
PercentCheck CheckPercent(const QString& text, bool whole, bool beyondRangeAboveHundred)
{
    PercentCheck check;
    if (text.trimmed().isEmpty()) return check;
    if (!text::IsNumeric(text)) {
        check.outcome = PercentCheck::Outcome::NotNumeric;
        check.message = EntryMessage{"Invalid entry.", ui::Icon::Information};
        return check;
    }
    const double typed = services::ToDouble(text);
    // Whole percents must fit a signed 16-bit number. Testing the rounded double first keeps
    // WholeNumber below from casting a value an int cannot hold. The caller's flag decides which
    // of the two refusals such a number gets.
    const bool beyondRange = whole && !(std::nearbyint(typed) >= -32768 && std::nearbyint(typed) <= 32767);
    if (beyondRange && beyondRangeAboveHundred) {
        check.outcome = PercentCheck::Outcome::AboveHundred;
        check.message = EntryMessage{"Discount must not be greater than 100 percent.", ui::Icon::Information};
        return check;
    }
    if (beyondRange) {
        check.outcome = PercentCheck::Outcome::NotNumeric;
        check.message = EntryMessage{"Invalid entry.", ui::Icon::Information};
        return check;
    }
    const double percent = whole ? double(WholeNumber(text)) : typed;
    if (percent > 100) {
        check.outcome = PercentCheck::Outcome::AboveHundred;
        check.message = EntryMessage{"Discount must not be greater than 100 percent.", ui::Icon::Information};
        return check;
    }
    check.outcome = PercentCheck::Outcome::Accepted;
    // An entry of 12.5 comes back as "12" when whole and as "12.50" otherwise.
    check.percentText = text::Format(percent, whole ? "0" : "0.00");
    return check;
}

// A blank box is a valid discount of zero; nothing is returned only for text that cannot be read
// as money within the limit.
std::optional<QString> TypedDiscountText(const QString& box)
{
    if (box.trimmed().isEmpty()) return QString("0.00");
    const std::optional<db::Currency> discount = ReadMoney(box);
    if (!discount) return std::nullopt;
    return text::FormatNumber(*discount);
}

EntryMessage InvalidDiscountMessage()
{
    return {"Invalid entry for discount. Please check your entry.", ui::Icon::Exclamation};
}

// The largest discount that does not push the line below zero. The sign of the amount is dropped
// because credit lines may be negative: -500.00 with 50.00 withheld allows 450.00. It is 0 when
// the tax exceeds the amount.
db::Currency MostLineDiscount(db::Currency amount, db::Currency withheld)
{
    const db::Currency zero;
    const db::Currency most = (amount < zero ? zero - amount : amount) - withheld;
    return most < zero ? zero : most;
}

EntryMessage DiscountAboveLineMessage(db::Currency most)
{
    return {"Discount must not be greater than " + text::FormatNumber(most) + ", the amount it discounts.",
            ui::Icon::Exclamation};
}

// Fills either the refusal or the text, never both. A discount equal to the most allowed passes,
// and the comparison uses the amount already rounded to centavos.
TypedDiscount CheckTypedDiscount(const QString& box, db::Currency most)
{
    TypedDiscount checked;
    const std::optional<QString> text = TypedDiscountText(box);
    if (!text) {
        checked.refusal = InvalidDiscountMessage();
        return checked;
    }
    // Unreadable text has been refused above, so the fallback to zero serves the blank box only.
    if (ReadMoney(box).value_or(db::Currency()) > most) {
        checked.refusal = DiscountAboveLineMessage(most);
        return checked;
    }
    checked.text = text;
    return checked;
}

bool AmountIsWholePayment(const QString& paymentCode, const PaymentCodeRules& rules)
{
    return (rules.otIsWholePayment && paymentCode.left(2) == "OT") || paymentCode.startsWith('P') || paymentCode.startsWith('L')
           || paymentCode.startsWith('D');
}

bool IsCashPaymentCode(const QString& paymentCode, const PaymentCodeRules& rules)
{
    return paymentCode.startsWith("CA") || (rules.ciNegatesCredit && paymentCode.startsWith("CI"));
}

// Negates the typed amount on a credit line paid under a cash code; any other text comes back
// unchanged. Typing 1234.567 gives -1234.57, and a typed negative turns positive, so applying this
// twice to the same box undoes the sign.
QString LineAmountText(const QString& box, bool creditLine, const QString& paymentCode,
                       const PaymentCodeRules& rules)
{
    if (!creditLine || !IsCashPaymentCode(paymentCode, rules)) return box;
    const double typed = services::ToDouble(box);
    // From 10^14 up the number's fifteen digits hold no decimals to round
    // (and it lies beyond money's range): it is shown as typed.
    const double shown = std::fabs(typed) < 1e14 ? db::Currency::fromDoubleRounded(typed, 2).toDouble() : typed;
    // Subtracting from 0.0 keeps a zero entry at plain zero, where a unary minus would give
    // negative zero.
    const double negated = 0.0 - shown;
    return (rules.blankBeforeUnsigned && negated >= 0 ? " " : "") + text::FormatDefault(negated);
}

std::optional<EntryMessage> CheckLineAmount(const QString& text, const QString& paymentCode,
                                            const PaymentCodeRules& rules)
{
    return CheckLineAmount(CellValue::Typed(text), paymentCode, rules);
}

// Codes whose amount is the whole payment get the total's check and wording instead. The amount is
// rounded before the comparison, so 0.004 counts as zero and is refused.
std::optional<EntryMessage> CheckLineAmount(const CellValue& value, const QString& paymentCode,
                                            const PaymentCodeRules& rules)
{
    if (AmountIsWholePayment(paymentCode, rules)) return CheckTypedTotal(value);
    const std::optional<db::Currency> amount = ReadMoney(value);
    if (!amount) return EntryMessage{"Amount entered is not a valid number.", ui::Icon::Exclamation};
    if (*amount <= db::Currency()) return EntryMessage{"Amount must not be equal or less than zero."};
    return std::nullopt;
}

namespace {

// Thrown inside the totals when an amount lies beyond MoneyLimit.
struct BeyondLimit
{
};

// Throwing lets one amount beyond the limit abandon a whole sum at once; each caller up the chain
// would otherwise have to test every term.
db::Currency counted(const CellValue& value)
{
    const std::optional<db::Currency> money = countedMoney(value);
    if (!money) throw BeyondLimit();
    return *money;
}

db::Currency counted(const QString& text) { return counted(CellValue::Typed(text)); }

// A slip line's amount less its discount and, under codes "CO...", its
// withholding tax.
db::Currency lineNet(const TextGrid& slips, int row, bool company)
{
    const db::Currency withheld = company ? counted(ValueAt(slips, row, SlipCol::WithholdingTax)) : db::Currency();
    // For 1,000.00 with a discount of 100.00 and tax of 50.00, a "CO" code gives 850.00 and any
    // other code 900.00.
    return counted(ValueAt(slips, row, SlipCol::Amount)) - (counted(ValueAt(slips, row, SlipCol::DiscAmount)) + withheld);
}

struct Sums
{
    // Gross and discount are filled in cash-item mode only; for slip lines just the total is.
    db::Currency gross, discount, total;
};

} // namespace

// A row with a reference always counts. Under codes starting with D or P a row without one counts
// too, provided its amount is not zero.
bool IsPaymentLine(const TextGrid& slips, int row, const QString& paymentCode)
{
    if (!slips.TextMatrix(row, SlipCol::Reference).isEmpty()) return true;
    const bool deposit = paymentCode.startsWith('D') || paymentCode.startsWith('P');
    return deposit && ValueAt(slips, row, SlipCol::Amount).Number() != 0;
}

namespace {

// The payment total, before rounding: in cash-item mode the item grid's
// gross less discount (with both sums), else the nets of the payment's lines
// (IsPaymentLine).  Throws BeyondLimit (or std::overflow_error).
Sums sumLines(const TextGrid& slips, const TextGrid& items, bool cashItemMode, const QString& paymentCode)
{
    const bool company = paymentCode.left(2) == "CO";
    Sums sums;
    if (cashItemMode) {
        for (int item = 1; item < items.Rows(); ++item) {
            sums.gross += counted(ValueAt(items, item, ItemCol::GrossAmount));
            sums.discount += counted(ValueAt(items, item, ItemCol::Discount));
        }
        sums.total = sums.gross - sums.discount;
        return sums;
    }
    // Nets are worked out again from amount, discount and tax, not read from the Net column, so a
    // blank or outdated Net cell cannot affect the total.
    for (int r = 1; r < slips.Rows(); ++r) {
        if (!IsPaymentLine(slips, r, paymentCode)) continue;
        sums.total += lineNet(slips, r, company);
    }
    return sums;
}

// An amount worked out from the boxes or cells; nothing beyond the limit.
std::optional<db::Currency> limited(const std::function<db::Currency()>& amount)
{
    // An amount over the limit, a term over the limit and an overflow all end in the same empty
    // result.
    try {
        const db::Currency value = amount();
        if (withinLimit(value)) return value;
    } catch (const BeyondLimit&) {
    } catch (const std::overflow_error&) {
    }
    return std::nullopt;
}

} // namespace

// Works out the current row's net and then the payment total, updating the slip grid on the way.
// The two are judged separately: the row's net can be blank or valid whatever becomes of the
// total. In cash-item mode the net comes from the boxes and is only returned, not stored in a
// cell.
LineTotals ComputeLineTotals(TextGrid& slips, const TextGrid& items, int row, bool cashItemMode,
                             const QString& paymentCode, const LineBoxes& boxes)
{
    const bool company = paymentCode.left(2) == "CO";
    LineTotals totals;
    if (cashItemMode) {
        const std::optional<db::Currency> net =
            limited([&] { return counted(boxes.gross) - (counted(boxes.discount) + counted(boxes.withholding)); });
        totals.netText = net ? text::FormatNumber(*net) : QString();
    } else if (!slips.TextMatrix(row, SlipCol::Reference).isEmpty()) {
        if (const std::optional<db::Currency> net = limited([&] { return lineNet(slips, row, company); }))
            SetMoney(slips, row, SlipCol::Net, *net, Shown::Grouped);
        else
            slips.SetTextMatrix(row, SlipCol::Net, QString());
        totals.netText = slips.TextMatrix(row, SlipCol::Net);
    }

    try {
        const Sums sums = sumLines(slips, items, cashItemMode, paymentCode);
        // The walk-in purchase is the one slip line of row 1: the save takes
        // its amount, discount and net for the receipt, so they stand for
        // all the items, not for the first one typed.
        if (cashItemMode && slips.Rows() > 1) {
            SetMoney(slips, 1, SlipCol::Amount, sums.gross, Shown::Grouped);
            SetMoney(slips, 1, SlipCol::DiscAmount, sums.discount, Shown::Grouped);
            SetMoney(slips, 1, SlipCol::Net, sums.total, Shown::Grouped);
        }
        totals.total = RoundCentavo(sums.total);
        totals.withinLimit = withinLimit(totals.total);
    } catch (const BeyondLimit&) {
        totals.withinLimit = false;
    } catch (const std::overflow_error&) {
        totals.withinLimit = false;
    }
    if (!totals.withinLimit) {
        // Nothing the cashier could pay: an empty total, never a stale one.
        totals.total = db::Currency();
        // Row 1 may hold sums from an earlier call, or the ones just written before the total
        // failed the limit, so its three cells are blanked together.
        if (cashItemMode && slips.Rows() > 1)
            for (int col : {int(SlipCol::Amount), int(SlipCol::DiscAmount), int(SlipCol::Net)})
                slips.SetTextMatrix(1, col, QString());
        return totals;
    }
    totals.totalText = text::FormatNumber(totals.total);
    return totals;
}

// Gives the same total as ComputeLineTotals but leaves the grids untouched, so it suits callers
// that only need the number. Nothing is returned when any counted amount or the total itself is
// beyond the limit.
std::optional<db::Currency> LinesTotal(const TextGrid& slips, const TextGrid& items, bool cashItemMode,
                                       const QString& paymentCode)
{
    try {
        const db::Currency total = RoundCentavo(sumLines(slips, items, cashItemMode, paymentCode).total);
        if (!withinLimit(total)) return std::nullopt;
        return total;
    } catch (const BeyondLimit&) {
        return std::nullopt;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// Accepts a blank box. Otherwise the tax must be readable, must not exceed 100.00 when the slip
// text starts with "MD", and must not exceed gross less discount. A gross or discount box that
// cannot be read counts as 0, so a tax above zero is refused while the gross is blank.
std::optional<EntryMessage> CheckWithholdingTax(const QString& box, const QString& slipBox, const QString& grossBox,
                                                const QString& discountBox)
{
    if (box.trimmed().isEmpty()) return std::nullopt;
    if (!ReadMoney(box)) return EntryMessage{"Invalid entry for withholding tax.", ui::Icon::Exclamation};
    auto boxAmount = [](const QString& text) { return countedMoney(text.trimmed()).value_or(db::Currency()); };
    const db::Currency withheld = boxAmount(box);
    if (slipBox.trimmed().startsWith("MD") && withheld > db::Currency::fromInt(100))
        return EntryMessage{"Withholding tax must not be greater than 100!", ui::Icon::Critical};
    // Compared as money, so that 0.30 less 0.10 still allows 0.20.
    if (boxAmount(grossBox) - boxAmount(discountBox) >= withheld) return std::nullopt;
    return EntryMessage{"Withholding tax must not be greater than Gross Amount!", ui::Icon::Critical};
}

std::optional<EntryMessage> CheckTypedTotal(const QString& text) { return CheckTypedTotal(CellValue::Typed(text)); }

// The total is rounded to centavos before the zero test: 0.004 is refused, while 0.006 counts as
// 0.01 and passes.
std::optional<EntryMessage> CheckTypedTotal(const CellValue& value)
{
    const std::optional<db::Currency> amount = ReadMoney(value);
    if (!amount) return EntryMessage{"Invalid entry for Total Payment.", ui::Icon::Exclamation};
    if (*amount <= db::Currency())
        return EntryMessage{"Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation};
    return std::nullopt;
}

} // namespace payment
