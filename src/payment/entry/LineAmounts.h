#pragma once
// The amounts of a payment's lines: the line discounts (percent, senior
// citizen, pharmacy and social-service classification), the line nets and
// the payment total, and the checks of what the cashier types into the
// amount, percent, discount, withholding-tax and total boxes.  Plain
// functions over the slip and item grids, so that every screen taking a
// payment this way computes it alike and tests run without a window.
//
// Money: a floating-point product becomes money at the nearest ten-
// thousandth, a tie going to the even digit; rounding to the centavo
// (totals, senior and classification discounts) also ties to the even
// centavo; texts written with "0.00" or "#####0.00" round ties away from zero.

#include "payment/entry/CellValues.h"
#include "payment/entry/Grids.h"

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"
#include "platform/ui/MessageKinds.h"

#include <QString>

#include <functional>
#include <optional>

namespace payment {

// Money rounded to the centavo, a tie going to the even centavo:
// 0.125 -> 0.12, 0.135 -> 0.14, -0.125 -> -0.12.
db::Currency RoundCentavo(db::Currency value);

// A floating-point result made money (ties to even at the ten-thousandth).
db::Currency ToMoney(double value);

// The largest amount a payment takes, either way of zero.  Amounts reach the
// server and the printed receipt through double-precision numbers, which
// keep fifteen significant digits: beyond this their centavos would be lost,
// and what is stored would differ from what the cashier saw.
inline constexpr db::Currency MoneyLimit = db::Currency::fromScaled(99999999999999900);  // 9,999,999,999,999.99

// Money typed into a box, as the program takes it: the number rounded to the
// centavo, a half going away from zero as the "0.00" format writes it
// ("0.005" -> 0.01); nothing when the text is not a number or its amount lies
// beyond MoneyLimit.
std::optional<db::Currency> ReadMoney(const QString& text);
// The same of a cell's value.
std::optional<db::Currency> ReadMoney(const CellValue& value);

// An accepted amount as the check, card and total boxes show it: rounded to
// the centavo (ReadMoney) in the number format ("1,500.00"); "0.00" for a
// text that is no money.
QString MoneyText(const QString& text);

// The text a money box shows once its check accepted it: unchanged when the
// typed amount is whole centavos, else the amount rounded (ReadMoney) in the
// number format, so that what is shown is what is stored.  `text` must be
// one that ReadMoney reads.
QString CentavoText(const QString& text);

// Text read as a whole number, a half going to the even neighbour
// ("12.5" -> 12, "13.5" -> 14); 0 when the text is not numeric.
int WholeNumber(const QString& text);
int WholeNumber(const CellValue& value);

// A refused entry: the message to show (no title).
struct EntryMessage
{
    QString text;
    ui::Icon icon = ui::Icon::None;
    ui::Buttons buttons = ui::Buttons::OKOnly;
};

// ------------------------------------------------------------ discounts

// What the discount rules read besides the grids.
struct DiscountContext
{
    // The slip box as the cashier left it: a number beginning "PH" is a
    // pharmacy slip whose items carry their stored discounts.
    QString slipBox;
    QString clientName;
    // The stored discount of an item of a pharmacy slip; nullopt when none
    // is stored (the item then gets 0.00).
    std::function<std::optional<db::Currency>(const QString& slip, const QString& itemID)> pharmacyDiscount;
    // The FOLQ client's doctors' items take the line's percent; false where
    // no client's doctors' items take a discount.
    bool folqDoctorsDiscounted = true;
    // The line's percent read as a whole number (a half to the even one), as
    // the percent box leaves it, also while a fraction is still typed there;
    // each item's percent discount rounded to the centavo with a half going
    // to the even centavo.
    bool wholePercent = false;
};

// The discount of slip-grid row `row` under the class code: the percent of
// the line (column 7) on a line without item rows; on a loaded slip ("*")
// the sum of its items' discounts, each written into the item's column 8
// ("SM": the items' own senior discounts; a pharmacy slip: the stored
// discounts; otherwise the percent, doctors' items excepted unless the
// client is FOLQ).  Rounded to the centavo.
db::Currency ComputeSlipDiscount(const TextGrid& slips, TextGrid& items, const QString& classCode, int row,
                                 const DiscountContext& context);

// The social-service classification rates of a class: multipliers of the
// gross amount (0.25 takes a quarter off), read as single precision.
struct MssRates
{
    float procedures = 0;
    float supplies = 0;
};

// The rates of the class entry (the whole list text); both 0 when the
// class has no row.  Database errors reach the caller.
MssRates ReadMssRates(db::Connection& connection, const QString& classEntry);

// The stored discount of an item of a pharmacy assessment; nullopt when no
// line is stored.  Database errors reach the caller.
std::optional<db::Currency> ReadPharmacyDiscount(db::Connection& connection, const QString& slip,
                                                 const QString& itemID);

// The classification discount of slip-grid row `row`: on a line without item
// rows the amount times its whole-number percent; on a loaded slip the sum
// of its items' discounts (doctors' items none; a non-stock item flagged as
// a procedure at the procedure rate, every other item at the supply rate),
// each written into the item's column 8.  Rounded to the centavo.
db::Currency ApplyMSSDiscount(const TextGrid& slips, TextGrid& items, int row, const MssRates& rates);

// A percent confirmed in the percent box (`whole` false: kept with two
// decimals, "12.50") or given by a caller (`whole` true: a whole number,
// "12").  A whole percent is held in 16 bits: one beyond that is refused
// like a text that is no number, or (`beyondRangeAboveHundred`) taken as
// above 100.
struct PercentCheck
{
    enum class Outcome { Empty, NotNumeric, AboveHundred, Accepted };
    Outcome outcome = Outcome::Empty;
    QString percentText;               // column 7 when accepted
    std::optional<EntryMessage> message;
};
PercentCheck CheckPercent(const QString& text, bool whole, bool beyondRangeAboveHundred = false);

// The discount typed into the total-discount box as column 8 holds it:
// "0.00" for a blank box, the number in the number format; nullopt (with
// the message InvalidDiscountMessage) when the text is not a number.
std::optional<QString> TypedDiscountText(const QString& box);
EntryMessage InvalidDiscountMessage();

// The most a line's discount may take off: what it discounts, the line's
// amount (a credit line's without its sign) less the tax a company payment
// withholds from it, never below zero; so no line, and no receipt, comes out
// negative.
db::Currency MostLineDiscount(db::Currency amount, db::Currency withheld = {});
// The refusal of a discount above `most`, naming it.
EntryMessage DiscountAboveLineMessage(db::Currency most);
// The discount typed into the total-discount box as column 8 holds it
// (TypedDiscountText), or the refusal: InvalidDiscountMessage for a text that
// is not a number, DiscountAboveLineMessage for one above `most`.
struct TypedDiscount
{
    std::optional<QString> text;
    EntryMessage refusal;
};
TypedDiscount CheckTypedDiscount(const QString& box, db::Currency most);

// ------------------------------------------------------------ line amounts

// Where a screen's payment codes differ: which codes hold the whole payment
// in the amount box and which negate a credit line.
struct PaymentCodeRules
{
    // "OT" holds the whole payment, like "P...", "L..." and "D...".
    bool otIsWholePayment = true;
    // "CI" negates a credit line's amount, like "CA".
    bool ciNegatesCredit = true;
    // A negated amount that is not negative (a credit line typed as zero or
    // less) is written with a leading blank, as a number's text is.
    bool blankBeforeUnsigned = false;
};

// Payment codes whose amount box holds the whole payment ("OT", "P...",
// "L...", "D...").
bool AmountIsWholePayment(const QString& paymentCode, const PaymentCodeRules& rules = {});
// CA and CI hold a credit line's amount negated.
bool IsCashPaymentCode(const QString& paymentCode, const PaymentCodeRules& rules = {});

// A line's column 5 from the amount box: on CA and CI a credit line takes
// the amount at two decimals, negated, as plain text ("150" -> "-150").
QString LineAmountText(const QString& box, bool creditLine, const QString& paymentCode,
                       const PaymentCodeRules& rules = {});

// The check of the amount box; nullopt when accepted.  An amount beyond
// MoneyLimit is refused as no valid number.
std::optional<EntryMessage> CheckLineAmount(const QString& text, const QString& paymentCode,
                                            const PaymentCodeRules& rules = {});
// The same check of a line's or item's amount as its cell holds it.
std::optional<EntryMessage> CheckLineAmount(const CellValue& value, const QString& paymentCode,
                                            const PaymentCodeRules& rules = {});

// ------------------------------------------------------------ totals

struct LineBoxes
{
    QString gross, discount, withholding;
};

struct LineTotals
{
    // The sub-total to show for the line being entered; nullopt when the
    // line holds no reference (left alone).
    std::optional<QString> netText;
    db::Currency total;                // rounded to the centavo
    QString totalText;                 // number format
    // False when an amount or the total lies beyond MoneyLimit: the total
    // is then 0 and its text empty (the save refuses an empty total), and
    // a net beyond it shows empty.
    bool withinLimit = true;
};

// Whether a row of the slip grid is a line of the payment, counted in its
// total and checked by its save: a row holding a reference, or under a
// deposit or partial payment (whose one line names no slip) a row with an
// amount.
bool IsPaymentLine(const TextGrid& slips, int row, const QString& paymentCode);

// The net of the line being entered and the payment total.  In cash-item
// mode the sub-total is the boxes' gross less discount and withholding, the
// total sums the item grid (gross less discount) and slip row 1, the one line
// of the purchase, takes the item grid's sums as its amount (column 5),
// discount (column 8) and net (column 4); otherwise row `row`
// gets its net in column 4 when it holds a reference and the total sums the
// payment's lines (IsPaymentLine).  Withholding lowers a line's net only under codes "CO...".
LineTotals ComputeLineTotals(TextGrid& slips, const TextGrid& items, int row, bool cashItemMode,
                             const QString& paymentCode, const LineBoxes& boxes);

// The check of the withholding-tax box; nullopt when accepted.
std::optional<EntryMessage> CheckWithholdingTax(const QString& box, const QString& slipBox, const QString& grossBox,
                                                const QString& discountBox);

// The check of a total typed into the total box; nullopt when accepted.
// Also the check of the check and card amounts.
std::optional<EntryMessage> CheckTypedTotal(const QString& text);
std::optional<EntryMessage> CheckTypedTotal(const CellValue& value);

// The payment total of the lines as ComputeLineTotals works it out, without
// writing anything; nullopt when it lies beyond MoneyLimit.
std::optional<db::Currency> LinesTotal(const TextGrid& slips, const TextGrid& items, bool cashItemMode,
                                       const QString& paymentCode);

} // namespace payment
