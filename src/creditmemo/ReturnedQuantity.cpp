/*
 * Reads quantity cells as whole numbers, judges a returned quantity against what was received and
 * what may still come back, and works out the money that goes with it. CheckReturnedQuantity()
 * settles on the first test that hits, so the order of its tests decides which message is told.
 * Nothing here keeps state between calls.
 */
#include "ReturnedQuantity.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace creditmemo {

double CellNumber(const QString& text)
{
    try {
        return text::ToCurrency(text.trimmed()).toDouble();
    } catch (const std::overflow_error&) {
        // More digits than any quantity: beyond every limit.
        return text.trimmed().startsWith('-') ? -std::numeric_limits<double>::infinity()
                                              : std::numeric_limits<double>::infinity();
    }
}

int WholeQuantity(double value)
{
    // 2.5 becomes 2 and 3.5 becomes 4. The range is tested before the cast, because CellNumber()
    // can hand over an infinity, which has no int value.
    const double whole = std::nearbyint(value);  // the default rounding mode: halves to even
    if (whole > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    if (whole < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return int(whole);
}

QString OverIssuedMessage()
{
    return "INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED.";
}

ReturnCheck CheckReturnedQuantity(const QString& received, const QString& returned, const QString& status)
{
    const int rec = WholeQuantity(CellNumber(received));
    const double entered = CellNumber(returned);
    const int ret = WholeQuantity(entered);
    // An empty status also reads as 0 below, so without this flag a line with no limit would count
    // as returned in full.
    const bool limited = !status.isEmpty();
    const int left = WholeQuantity(CellNumber(status));

    ReturnCheck check;
    check.quantity = ret;
    auto correct = [&](ReturnCheck::Verdict verdict, const QString& message, int quantity) {
        check.verdict = verdict;
        check.message = message;
        check.quantity = quantity;
        check.corrected = true;
        return check;
    };
    if (ret == 0) {
        check.verdict = ReturnCheck::ZeroQuantity;
        check.message = "INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED.";
        return check;
    }
    if (limited && left <= 0) {
        check.verdict = ReturnCheck::AllReturned;
        check.message = "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.";
        return check;
    }
    // With 10 received, 3 left and 5 entered, the message tells of 7 returned before and the
    // quantity becomes 3.
    if (limited && left < ret && left < rec)
        return correct(ReturnCheck::OverRemaining,
                       "INVALID ENTRY. THERE ARE " + text::FormatDefault(double(rec - left))
                           + " PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN EQUAL TO "
                           + text::FormatDefault(double(left)) + ".",
                       left);
    if (ret > rec) return correct(ReturnCheck::OverIssued, OverIssuedMessage(), rec);
    // A fraction is taken as its whole number, so that the cell, the
    // amounts and what is posted agree.
    check.corrected = double(ret) != entered;
    return check;
}

db::Currency Prorate(db::Currency original, int received, int returned)
{
    if (received == 0) return db::Currency();
    // In ten-thousandths over cents: the share rounded once.
    constexpr std::int64_t cent = db::Currency::Scale / 100;
    // Multiplying before dividing keeps the share exact: 100.00 over 3 units for 2 is 2000000 /
    // 300, that is 6666 cents with a rest of 200, rounded up to 66.67. A product too large for 64
    // bits throws instead of wrapping.
    std::int64_t numerator = 0, denominator = 0;
    if (__builtin_mul_overflow(original.scaled(), std::int64_t(returned), &numerator)
        || __builtin_mul_overflow(std::int64_t(received), cent, &denominator))
        throw std::overflow_error("Currency overflow");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t cents = numerator / denominator;
    const std::int64_t rest = numerator % denominator;
    if (2 * (rest < 0 ? -rest : rest) >= denominator) cents += numerator < 0 ? -1 : 1;
    return db::Currency::fromScaled(cents * cent);
}

} // namespace creditmemo
