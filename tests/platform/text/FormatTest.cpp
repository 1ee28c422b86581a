/*
 * Pins the exact text that the number, currency and date formatters produce, and the patterns they
 * refuse. Tables of rows feed a value, often with a pattern, to a formatter and compare the result
 * with a fixed string; a scoped trace names the row that fails. Doubles and currency amounts each
 * have their own table, and a further test plays the two overloads against each other over a wide
 * range. The tests share no state.
 */
#include "TextTestSupport.h"

#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

using db::Currency;

TEST(Format, NumberPatterns)
{
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // A double such as 2.675 is stored slightly below its written value, so rounding the stored
    // number would give 2.67; the table demands 2.68, the rounding of the decimal digits. A 0 in a
    // pattern forces a digit and a # does not: 41.5 under 00000# rounds to 42 and is padded to
    // 000042, while 0.5 under #####.00 has nothing before the point.
    const Case cases[] = {
        {1234.5, "0.00", "1234.50"},
        {0, "0.00", "0.00"},
        // ties away from zero, decided on the decimal value
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {0.995, "0.00", "1.00"},
        {0.1 + 0.2, "0.00", "0.30"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.5, "0", "4"},
        {9.5, "0", "10"},
        {0.4, "0", "0"},
        // what rounds to zero carries no sign
        {-0.4, "0", "0"},
        {-0.004, "0.00", "0.00"},
        // zero-padded numbers
        {42, "00000#", "000042"},
        {0, "00000#", "000000"},
        {1234567, "00000#", "1234567"},
        {41.5, "00000#", "000042"},
        {42, "0000000", "0000042"},
        {7, "00000", "00007"},
        {-7, "00000", "-00007"},
        // grouped amounts
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "#,##0.00", "0.50"},
        {123, "#,##0.00", "123.00"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {999.995, "#,##0.00", "1,000.00"},
        {1234567890.125, "###,###,##0.00", "1,234,567,890.13"},
        {0, "###,###,##0.00", "0.00"},
        {100000, "###,###,##0.00", "100,000.00"},
        // no leading zero
        {0.5, "#####.00", ".50"},
        {0, "#####.00", ".00"},
        {-0.5, "#####.00", "-.50"},
        {12345.678, "#####.00", "12345.68"},
        {123456.7, "#####.00", "123456.70"},
        // large and tiny values are not limited by the currency range
        {1e20, "0", "100000000000000000000"},
        {1e20, "#,##0", "100,000,000,000,000,000,000"},
        {1e-20, "0.00", "0.00"},
        // no pattern: the default text
        {1234.5, "", "1234.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " as " << c.pattern);
        EXPECT_EQ(text::Format(c.value, QString::fromLatin1(c.pattern)), c.expected);
    }
}

TEST(Format, CurrencyPatternsAreExact)
{
    struct Case {
        const char16_t* amount;
        const char* pattern;
        const char* expected;
    };
    // The two extremes are the largest and smallest 64-bit counts of ten-thousandths. Their 19
    // digits are more than a double holds, so those rows need exact arithmetic, and the smallest
    // has no positive counterpart in 64 bits. -0.0049 under #,### rounds to zero, has no 0 to
    // print and loses its sign, which leaves empty text.
    const Case cases[] = {
        {u"0.125", "0.00", "0.13"},
        {u"-0.125", "0.00", "-0.13"},
        {u"2.675", "0.00", "2.68"},
        {u"-2.5", "0", "-3"},
        {u"0.0049", "0.00", "0.00"},
        {u"0.005", "0.00", "0.01"},
        {u"1234567.8951", "#,##0.00", "1,234,567.90"},
        {u"1", "00000#", "000001"},
        {u"0.5", "#####.00", ".50"},
        {u"922337203685477.5807", "###,###,##0.00", "922,337,203,685,477.58"},
        {u"-922337203685477.5808", "0", "-922337203685478"},
        {u"12.5", "", "12.5"},
        // a carry through every digit and into a new group; a negative that rounds to zero
        {u"999999.995", "#,##0.00", "1,000,000.00"},
        {u"-0.0049", "0.00", "0.00"},
        {u"-0.0049", "#,###", ""},
        {u"-0.005", "#,##0.00", "-0.01"},
        {u"1234.5", "#,##0.0000", "1,234.5000"},
        {u"-1234.5678", "0.000000", "-1234.567800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.amount).toStdString() << " as " << c.pattern);
        EXPECT_EQ(text::Format(*Currency::parse(c.amount), QString::fromLatin1(c.pattern)), c.expected);
    }
}

// An amount rounds as the same number given as a double does (its four
// decimals are exact in 15 digits): ties, carries and signs across the range.
TEST(Format, CurrencyRoundsAsTheSameDouble)
{
    // Counts of ten-thousandths around rounding limits: 4999 is 0.4999 and goes to 0 under the
    // pattern 0, 5000 is 0.5 and goes to 1, and 9995 is 0.9995 and carries to 1.000 under 0.000.
    std::vector<std::int64_t> scaled = {0, 1, -1, 4999, 5000, -5000, 5001, 9995, -9995, 99999995, 1234567890123};
    // Runs 7, 96, 1253 and so on, for amounts of growing size. The bound keeps each value within
    // 14 digits, which a double can carry, and keeps v * 13 far below the 64-bit limit.
    for (std::int64_t v = 7; v < 100000000000000; v = v * 13 + 5) {
        scaled.push_back(v);
        scaled.push_back(-v);
    }
    for (const std::int64_t v : scaled)
        for (const char* pattern : {"#,##0.00", "0", "#,###.0", "0.000", "00000#", "#,##0.0000"}) {
            SCOPED_TRACE(testing::Message() << v << " as " << pattern);
            const Currency c = Currency::fromScaled(v);
            // The double overload supplies the expected text, so this checks agreement only; the
            // literal results are held by the two tables above.
            EXPECT_EQ(text::Format(c, QString::fromLatin1(pattern)), text::Format(c.toDouble(), QString::fromLatin1(pattern)));
        }
}

TEST(Format, RefusesPatternsItDoesNotKnow)
{
    // Optional decimals, a percent sign, a currency sign, a second point, letters, no digit place
    // and a separate negative section must each throw, not print in part.
    for (const char* pattern : {"0.0#", "0%", "$#,##0.00", "0.00.0", "abc", ".", "#,##0.00;(#,##0.00)"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(text::Format(1.0, QString::fromLatin1(pattern)), std::invalid_argument);
        EXPECT_THROW(text::Format(Currency::fromInt(1), QString::fromLatin1(pattern)), std::invalid_argument);
    }
    // A known letter repeated too often or an unsupported number of times is refused like an
    // unknown letter: dddd is a day name, ddddd is nothing. The date is valid, so the exception
    // comes from the pattern.
    for (const char* pattern : {"yyy", "q", "ddddd", "mmmmm", "hhh", "c", "x"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(text::Format(QDate(2024, 3, 5), QString::fromLatin1(pattern)), std::invalid_argument);
    }
}

TEST(Format, DatePatterns)
{
    const QDate march5(2024, 3, 5); // a Tuesday
    struct Case {
        QDateTime value;
        const char* pattern;
        const char* expected;
    };
    // The letter m means month or minute by its place: in mm/dd/yyyy hh:mm the first mm gives 03
    // and the one after hh gives 07. An AM/PM mark puts the hour on the 12-hour clock, so 14
    // becomes 02, and both 0 and 12 become 12.
    const Case cases[] = {
        {QDateTime(march5, QTime(14, 7, 9)), "MM/dd/yyyy", "03/05/2024"},
        {QDateTime(march5, QTime(14, 7, 9)), "mm/dd/yyyy", "03/05/2024"},
        {QDateTime(march5, QTime(14, 7, 9)), "MMddyyyy", "03052024"},
        {QDateTime(march5, QTime(14, 7, 9)), "mmmm dd, yyyy", "March 05, 2024"},
        {QDateTime(QDate(2024, 12, 25), QTime(0, 0)), "mmmm dd, yyyy", "December 25, 2024"},
        {QDateTime(march5, QTime(14, 7, 9)), "mm/dd/yyyy hh:mmAM/PM", "03/05/2024 02:07PM"},
        {QDateTime(march5, QTime(0, 5)), "mm/dd/yyyy hh:mmAM/PM", "03/05/2024 12:05AM"},
        {QDateTime(march5, QTime(12, 0)), "mm/dd/yyyy hh:mmAM/PM", "03/05/2024 12:00PM"},
        {QDateTime(march5, QTime(9, 30)), "mm/dd/yyyy hh:mmAM/PM", "03/05/2024 09:30AM"},
        {QDateTime(march5, QTime(14, 7, 9)), "m/d/yy", "3/5/24"},
        {QDateTime(march5, QTime(14, 7, 9)), "hh:nn:ss", "14:07:09"},
        {QDateTime(march5, QTime(14, 7, 9)), "hh:mm:ss", "14:07:09"},
        {QDateTime(march5, QTime(14, 7, 9)), "h:mm:ss am/pm", "2:07:09 pm"},
        {QDateTime(march5, QTime(14, 7, 9)), "h:mm a/p", "2:07 p"},
        {QDateTime(march5, QTime(14, 7, 9)), "ddd, mmm d", "Tue, Mar 5"},
        {QDateTime(march5, QTime(14, 7, 9)), "dddd", "Tuesday"},
        {QDateTime(QDate(905, 1, 2), QTime(0, 0)), "mm/dd/yyyy", "01/02/0905"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.toString(Qt::ISODate).toStdString() << " as " << c.pattern);
        EXPECT_EQ(text::Format(c.value, QString::fromLatin1(c.pattern)), c.expected);
    }
    EXPECT_EQ(text::Format(march5, QStringLiteral("MM/dd/yyyy")), "03/05/2024");
    // A plain date counts as midnight, which the 12-hour clock writes as 12:00AM.
    EXPECT_EQ(text::Format(march5, QStringLiteral("mm/dd/yyyy hh:mmAM/PM")), "03/05/2024 12:00AM");
    EXPECT_EQ(text::Format(QDateTime(), QStringLiteral("MM/dd/yyyy")), "");
    EXPECT_EQ(text::Format(QDate(), QStringLiteral("MM/dd/yyyy")), "");
}

TEST(FormatNumber, UsesFixedGroupedStyle)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // The count fixes the number of places: with 3 decimals 1234.5 gains zeros, and with 0 it
    // loses its point and the tie rounds to 1,235.
    const Case cases[] = {
        {1234.5, 2, "1,234.50"},
        {0.5, 2, "0.50"},
        {-0.125, 2, "-0.13"},
        {1234567.891, 2, "1,234,567.89"},
        {1234.5, 0, "1,235"},
        {1234.5, 3, "1,234.500"},
        {0, 2, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
        EXPECT_EQ(text::FormatNumber(c.value, c.decimals), c.expected);
    }
    EXPECT_EQ(text::FormatNumber(1234.5), "1,234.50");
    EXPECT_EQ(text::FormatNumber(*Currency::parse(u"1234567.505")), "1,234,567.51");
    EXPECT_EQ(text::FormatNumber(*Currency::parse(u"-0.5"), 0), "-1");
}

TEST(FormatDefault, NumbersAsTheOldRuntimeWroteThem)
{
    struct Case {
        double value;
        const char* expected;
    };
    // At most 15 significant digits are written, which hides binary noise: 0.1 + 0.2 prints 0.3,
    // and the 16-digit 1234567890123456 becomes 1.23456789012346E+15. Plain digits reach down to
    // 0.0001, while 1e15 and 0.00001 take an exponent with a sign and at least two digits.
    const Case cases[] = {
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {12, "12"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text::FormatDefault(c.value), c.expected);
    }
}

TEST(FormatDefault, Dates)
{
    const QDate march5(2024, 3, 5);
    // At exactly midnight the time is left out; one second later it is back, as 12:00:01 AM.
    EXPECT_EQ(text::FormatDefault(QDateTime(march5, QTime(0, 0))), "3/5/2024");
    EXPECT_EQ(text::FormatDefault(QDateTime(march5, QTime(14, 7, 9))), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(text::FormatDefault(QDateTime(march5, QTime(0, 0, 1))), "3/5/2024 12:00:01 AM");
    EXPECT_EQ(text::FormatDefault(QDateTime(QDate(2024, 11, 25), QTime(10, 0))), "11/25/2024 10:00:00 AM");
    EXPECT_EQ(text::FormatDefault(QDateTime()), "");
}
