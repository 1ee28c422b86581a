/*
 * Checks Currency, an amount held as a 64-bit count of ten-thousandths, from reading and rounding
 * through arithmetic to text and QVariant. Two tie rules live side by side: parse, fromDouble,
 * products and quotients round ties to even, while toFixed, rounded and fromDoubleRounded round
 * them away from zero. Failure also has two forms, since parse returns an empty optional but the
 * other operations throw, overflow_error for a result out of range and domain_error for NaN or a
 * zero divisor. Most checks compare scaled(), which shows the stored count without any formatting.
 */
#include "TextTestSupport.h"

#include "platform/db/Currency.h"
#include "platform/text/Format.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using db::Currency;

namespace {

// The ends of the scaled count, which as amounts are 922337203685477.5807 and
// -922337203685477.5808. The negative side reaches one step further, and several checks below
// depend on that.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

} // namespace

TEST(Currency, ParseReadsPlainDecimalTextExactly)
{
    struct Case {
        const char16_t* text;
        std::int64_t scaled;
    };
    // All dropped digits count, however far out: 0.00025 is a tie at 2.5 steps and goes to 2, but
    // a lone 1 in the 24th decimal lifts it to 3. Leading zeros use up no range. The last row is
    // beyond kMax as typed, yet the dropped .4999 of a step rounds down and it fits.
    const Case cases[] = {
        {u"1234.5", 12345000},
        {u" -0.25 ", -2500},
        {u"\t12\t", 120000},
        {u"+3", 30000},
        {u".25", 2500},
        {u"12.", 120000},
        {u"0000000000000000000000001.5", 15000},
        // fifth decimal and beyond: ties to even, anything above half up
        {u"0.00005", 0},
        {u"0.00015", 2},
        {u"0.00025", 2},
        {u"0.000250000000000000000001", 3},
        {u"-0.00015", -2},
        {u"1.99995", 20000},
        {u"922337203685477.5807", kMax},
        {u"-922337203685477.5808", kMin},
        {u"922337203685477.58074999", kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto parsed = Currency::parse(c.text);
        // Must stop the test here, since the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->scaled(), c.scaled);
    }
}

TEST(Currency, ParseRefusesAnythingButPlainDecimalText)
{
    // Stricter than text::ToCurrency, which takes thousands separators and exponents. The range is
    // checked after rounding: -922337203685477.58086 rounds to ...5809, one step below kMin, and
    // is refused with an empty result, not an exception.
    const char16_t* refused[] = {
        u"", u"   ", u"-", u".", u"+.", u"1e3", u"1E3", u"1,000", u"1 000", u"- 5", u"1.2.3",
        u"12a", u"$5", u"5-", u"(5)", u"&H10", u"\u0661\u0662", // Arabic-Indic digits
        u"922337203685477.5808", u"-922337203685477.58086", u"99999999999999999999",
    };
    for (const char16_t* text : refused) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_FALSE(Currency::parse(text).has_value());
    }
}

TEST(Currency, FromDoubleRoundsTiesToEvenAtFourDecimals)
{
    struct Case {
        double value;
        std::int64_t scaled;
    };
    // A double is judged by its short decimal form, not its exact binary value. 1.23455 is 12345.5
    // steps and goes to the even 12346, 1.23445 is 12344.5 steps and goes to 12344, and 0.1 + 0.2
    // loses its binary noise and gives 3000.
    const Case cases[] = {
        {2.5, 25000},
        {0.00015, 2}, // a tie as typed, although its double is a hair below
        {0.00025, 2},
        {0.00005, 0},
        {-0.00015, -2},
        {1.23456, 12346},
        {1.23455, 12346},
        {1.23445, 12344},
        {0.1 + 0.2, 3000},
        {-0.0, 0},
        {922337203685477.0, 9223372036854770000},
        // whole centavos, whose doubles lie off the product by 100
        {0.07, 700},
        {1.15, 11500},
        {-1234.56, -12345600},
        {12345678.91, 123456789100},
        {999999999999.99, 9999999999999900},
        {-0.005, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency::fromDouble(c.value).scaled(), c.scaled);
    }
    // The limit is about 9.22e14, so 1e15 is already too large. Infinity counts as out of range,
    // NaN as no number at all.
    EXPECT_THROW(Currency::fromDouble(1e15), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(-1e300), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(INFINITY), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(NAN), std::domain_error);
}

TEST(Currency, TextForms)
{
    // Each fixedN is the text expected from toFixed(N). A null fixed0 means that toFixed(0) must
    // throw for that amount.
    struct Case {
        std::int64_t scaled;
        const char* shortest;
        const char* fixed0;
        const char* fixed2;
        const char* fixed4;
    };
    // Rounding can carry through all the digits, as 9.9999 shows with 10.00. It starts from the
    // exact count, so 2.675 is a true tie and gives 2.68.
    const Case cases[] = {
        {12345000, "1234.5", "1235", "1234.50", "1234.5000"},
        {120000, "12", "12", "12.00", "12.0000"},
        {-2500, "-0.25", "0", "-0.25", "-0.2500"},
        {0, "0", "0", "0.00", "0.0000"},
        {1, "0.0001", "0", "0.00", "0.0001"},
        // ties away from zero in the fixed forms
        {25000, "2.5", "3", "2.50", "2.5000"},
        {-25000, "-2.5", "-3", "-2.50", "-2.5000"},
        {1250, "0.125", "0", "0.13", "0.1250"},
        {-1250, "-0.125", "0", "-0.13", "-0.1250"},
        {26750, "2.675", "3", "2.68", "2.6750"},
        {9999500, "999.95", "1000", "999.95", "999.9500"},
        {99999, "9.9999", "10", "10.00", "9.9999"},
        // a negative amount that rounds to nothing shows no sign
        {-40, "-0.004", "0", "0.00", "-0.0040"},
        {kMin, "-922337203685477.5808", nullptr, "-922337203685477.58", "-922337203685477.5808"},
        {kMax, "922337203685477.5807", nullptr, "922337203685477.58", "922337203685477.5807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaled);
        const Currency v = Currency::fromScaled(c.scaled);
        EXPECT_EQ(v.toString(), c.shortest);
        // Only kMin and kMax take the throwing branch: .5807 rounds up to 922337203685478, whose
        // count would pass the 64-bit limit. At two decimals .58 still fits, so fixed2 has a text
        // for them.
        if (c.fixed0)
            EXPECT_EQ(v.toFixed(0), c.fixed0);
        else
            EXPECT_THROW(v.toFixed(0), std::overflow_error) << "rounds beyond the range";
        EXPECT_EQ(v.toFixed(2), c.fixed2);
        EXPECT_EQ(v.toFixed(4), c.fixed4);
    }
    // Places past the fourth are filled with zeros, since the count holds nothing finer.
    EXPECT_EQ(Currency::fromScaled(12345).toFixed(6), "1.234500");
}

TEST(Currency, RoundedGoesHalfAwayFromZero)
{
    struct Case {
        std::int64_t scaled;
        int decimals;
        std::int64_t expected;
    };
    // The result keeps the same scale, so 0.125 to two decimals is 1300, not 13. 2.5 to no
    // decimals gives 3, where ties to even would give 2. Four decimals change nothing.
    const Case cases[] = {
        {1250, 2, 1300},  {-1250, 2, -1300}, {1249, 2, 1200}, {-1249, 2, -1200},
        {25000, 0, 30000}, {-25000, 0, -30000}, {15000, 0, 20000}, {14999, 0, 10000},
        {12345, 4, 12345}, {12345, 3, 12350}, {12344, 3, 12340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaled << " to " << c.decimals);
        EXPECT_EQ(Currency::fromScaled(c.scaled).rounded(c.decimals).scaled(), c.expected);
    }
}

// A worked-out amount rounded to the centavo gives what the "0.00" format
// showed for it: rounded once, from the number's 15 significant digits.
TEST(Currency, FromDoubleRoundedMatchesTheMoneyFormat)
{
    struct Case {
        double value;
        int decimals;
        std::int64_t expected;
    };
    // The product row works out to about 1.00496 and must round down just as the literal does.
    // 99999999999.995 is a tie at 14 digits and carries to 100000000000.00, which is a count of
    // 1000000000000000.
    const Case cases[] = {
        {1.00496, 2, 10000},          // to four decimals first would give 1.01
        {-1.00496, 2, -10000},
        {10.0496 * 10 / 100, 2, 10000},
        {0.1 * 3, 2, 3000},
        {1.005, 2, 10100},            // 1.00499999999999989... at 15 digits is a tie
        {-1.005, 2, -10100},
        {2.675, 2, 26800},
        {0.004999, 2, 0},
        {0.005, 2, 100},
        {0.5, 0, 10000},
        {-0.5, 0, -10000},
        {123456.78915, 4, 1234567892},
        {0, 2, 0},
        {-0.0, 2, 0},
        {0.0001, 2, 0},
        {99999999999.995, 2, 1000000000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        const Currency rounded = Currency::fromDoubleRounded(c.value, c.decimals);
        EXPECT_EQ(rounded.scaled(), c.expected);
        // Ties the two roundings together, so a change to one alone fails here. The pattern is
        // chosen for 2 and 0 decimals and is "0.0000" for anything else, so a row with another
        // count needs its own pattern.
        EXPECT_EQ(rounded.toFixed(c.decimals), text::Format(c.value, c.decimals == 2 ? "0.00" : c.decimals == 0 ? "0" : "0.0000"));
    }
    EXPECT_THROW(Currency::fromDoubleRounded(1e300, 2), std::overflow_error);
    EXPECT_THROW(Currency::fromDoubleRounded(std::nan(""), 2), std::domain_error);
}

TEST(Currency, SumsAreExactAndNeverWrap)
{
    // A default-constructed amount is zero, which the running total relies on.
    Currency total;
    for (int i = 0; i < 1000; ++i)
        total += *Currency::parse(u"0.1");
    EXPECT_EQ(total, Currency::fromInt(100));

    // Many large amounts: exact where a double would lose the cents.
    Currency big;
    for (int i = 0; i < 1000; ++i)
        big += *Currency::parse(u"123456789012.34");
    EXPECT_EQ(big.toString(), "123456789012340");
    // Near 1.2e14 neighbouring doubles are 1/64 apart, too coarse to hold this one-cent
    // difference.
    EXPECT_EQ((big - *Currency::parse(u"0.01")).toString(), "123456789012339.99");

    const Currency max = Currency::fromScaled(kMax);
    const Currency min = Currency::fromScaled(kMin);
    EXPECT_THROW(max + Currency::fromScaled(1), std::overflow_error);
    EXPECT_THROW(min - Currency::fromScaled(1), std::overflow_error);
    // kMin has no positive counterpart: its magnitude is kMax + 1.
    EXPECT_THROW(-min, std::overflow_error);
    Currency acc = max;
    // The range has to be checked before the total is stored, or the next check would find a
    // changed value.
    EXPECT_THROW(acc += Currency::fromScaled(1), std::overflow_error);
    EXPECT_EQ(acc, max) << "a failed sum leaves the total as it was";
    // The argument is in whole units and gets multiplied by 10000, so kMax / 1000 ends up about
    // ten times too large.
    EXPECT_THROW(Currency::fromInt(kMax / 1000), std::overflow_error);
}

TEST(Currency, ProductsAndQuotientsRoundTiesToEven)
{
    // Dereferences without a check, so it must only be given text that parse accepts.
    const auto c = [](const char16_t* text) { return *Currency::parse(text); };
    struct Case {
        const char* what;
        Currency result;
        std::int64_t expected;
    };
    // Ties are worked out on the scaled counts: 1.2345 * 0.5 is 6172.5 and goes to 6172, 1.2355 *
    // 0.5 is 6177.5 and goes to 6178. A product of two amounts carries the scale twice and is
    // divided by 10000 once: 15000 * 10001 / 10000 is 15001.5, which gives 15002. The results are
    // computed while the table is built, so an exception there ends the whole test, not one row.
    const Case cases[] = {
        {"12.35 * 0.1", c(u"12.35") * 0.1, 12350},
        {"1.2345 * 0.5", c(u"1.2345") * 0.5, 6172},
        {"1.2355 * 0.5", c(u"1.2355") * 0.5, 6178},
        {"-1.2355 * 0.5", c(u"-1.2355") * 0.5, -6178},
        {"100 * 1e-30", c(u"100") * 1e-30, 0},
        {"1.5 * 1.0001", c(u"1.5") * c(u"1.0001"), 15002},
        {"1.5 * 1.0003", c(u"1.5") * c(u"1.0003"), 15004},
        {"-2 * 3.25", c(u"-2") * c(u"3.25"), -65000},
        {"10 / 3", c(u"10") / c(u"3"), 33333},
        {"2 / 3", c(u"2") / c(u"3"), 6667},
        {"-10 / 3", c(u"-10") / c(u"3"), -33333},
        {"0.0001 / 2", c(u"0.0001") / c(u"2"), 0},
        {"0.0003 / 2", c(u"0.0003") / c(u"2"), 2},
        {"100 / 3.0", c(u"100") / 3.0, 333333},
        {"1 / 0.5", c(u"1") / 0.5, 20000},
        {"0.0005 / 10", c(u"0.0005") / 10.0, 0},
        {"0.0015 / 10", c(u"0.0015") / 10.0, 2},
        {"5 / 1e300", c(u"5") / 1e300, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.result.scaled(), k.expected);
    }
    // A zero divisor is a domain error for both the Currency and the double overload, and so is
    // NaN. A tiny divisor such as 1e-20 is legal, and only its quotient is out of range.
    EXPECT_THROW(c(u"1") / Currency(), std::domain_error);
    EXPECT_THROW(c(u"1") / 0.0, std::domain_error);
    EXPECT_THROW(c(u"1") / NAN, std::domain_error);
    EXPECT_THROW(Currency::fromScaled(kMax) * 2.0, std::overflow_error);
    EXPECT_THROW(Currency::fromScaled(kMax) * Currency::fromInt(2), std::overflow_error);
    EXPECT_THROW(c(u"1") / 1e-20, std::overflow_error);
}

TEST(Currency, TravelsInQVariant)
{
    const QVariant v = QVariant::fromValue(*Currency::parse(u"1234.5"));
    EXPECT_EQ(v.value<Currency>().scaled(), 12345000);
    // For a type of one's own, QVariant can make a string or a double only through converters
    // registered with QMetaType, so these must be in place before the two calls. value<Currency>()
    // above needs none.
    EXPECT_EQ(v.toString(), "1234.5");
    EXPECT_DOUBLE_EQ(v.toDouble(), 1234.5);
}
