/*
 * Checks the readers that turn typed text into numbers, amounts and date-times, each by running a
 * table of texts through one function. They differ in how they treat bad input: Val keeps the
 * leading number it can read and otherwise gives 0, IsNumeric judges the whole text, ToCurrency
 * gives 0 for text that is not numeric but throws when a number is out of range, and ParseDate
 * returns an empty optional. The table loops name the current text in a trace, so a failure points
 * at its row.
 */
#include "TextTestSupport.h"

#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

TEST(Val, ReadsTheLeadingNumber)
{
    struct Case {
        const char16_t* text;
        double expected;
    };
    // Blanks go before the digits are read, so "1615 198th" becomes 1615198 and stops at the "t".
    // For hex and octal the size of the value picks the width: &HFFFF fits 16 bits, so its top bit
    // is a sign and 65535 becomes -1, while &H10000 needs 32 bits and stays 65536. &HFFFFFFFF is
    // -1 by the same rule at 32 bits, and &H100000000 is beyond both and stays positive.
    const Case cases[] = {
        {u"12", 12},
        {u"", 0},
        {u"abc", 0},
        {u"12abc", 12},
        {u"1,000", 1},
        {u"12,5", 12},
        {u"$5", 0},
        {u"-3.5", -3.5},
        {u"+4", 4},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"0.1", 0.1},
        {u"1.2.3", 1.2},
        {u"--5", 0},
        {u"-", 0},
        {u".", 0},
        // blanks, tabs and line feeds vanish wherever they are
        {u" 1 2", 12},
        {u"- 5", -5},
        {u"\t7\n8", 78},
        {u" 1615 198th Street N.E.", 1615198},
        {u"1 . 5", 1.5},
        // exponents, only when digits follow
        {u"1e3", 1000},
        {u"1.5E-2", 0.015},
        {u"2d2", 200},
        {u"2D+2", 200},
        {u"12e", 12},
        {u"12e+", 12},
        {u"12ex", 12},
        {u"1e-400", 0},
        // hex and octal with the old integer widths
        {u"&H1F", 31},
        {u"&hff", 255},
        {u"&HFFFF", -1},
        {u"&H8000", -32768},
        {u"&H7FFF", 32767},
        {u"&H10000", 65536},
        {u"&HFFFFFFFF", -1},
        {u"&H100000000", 4294967296.0},
        {u"&O17", 15},
        {u"&O177777", -1},
        {u"&H1Fz", 31},
        {u"&O8", 0},
        {u"&", 0},
        {u"&X1", 0},
        {u"-&H10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // The comparison is exact, so "0.1" must give the very double the literal gives. It can't
        // tell -0.0 from 0, so the sign of a zero result is not checked.
        EXPECT_EQ(text::Val(QString::fromUtf16(c.text)), c.expected);
    }
    // Too large a number turns into a signed infinity instead of throwing, whereas 1e-400 in the
    // table sinks to 0.
    EXPECT_EQ(text::Val(QStringLiteral("1e400")), INFINITY);
    EXPECT_EQ(text::Val(QStringLiteral("-1e400")), -INFINITY);
}

TEST(IsNumeric, AcceptsPlainNumbersOnly)
{
    // Blanks and tabs are allowed at the ends only. 1e-400 counts as numeric although its value
    // underflows to zero.
    const char16_t* numeric[] = {
        u"12", u" 12.5 ", u"-3", u"+3", u"0", u"12.", u".5", u"\t7\t",
        u"1,000", u"1,234,567.89", u"-12,345", u"123,456",
        u"1e5", u"1.5E-3", u"2D2", u"1e-400",
    };
    for (const char16_t* t : numeric) {
        SCOPED_TRACE(QString::fromUtf16(t).toStdString());
        EXPECT_TRUE(text::IsNumeric(QString::fromUtf16(t)));
    }
    // Several of these still give a value in Val, which reads 12 from "12,5" and 1000 from "1
    // 000", so a nonzero Val does not mean the text is numeric.
    const char16_t* notNumeric[] = {
        u"", u" ", u"abc", u"12abc", u".", u"-", u"+", u"--5", u"- 5", u"1 000", u"1.2.3",
        // commas only as thousands separators
        u"1,00", u",100", u"100,", u"1,,000", u"1000,000", u"12,5", u"1.000,50",
        // no currency symbols, trailing signs, brackets or radix prefixes
        u"$5", u"5-", u"(5)", u"&H10",
        // an exponent needs digits, and the number must fit a double
        u"1e", u"1e+", u"e5", u"1e400",
        u"\u0661\u0662",
    };
    for (const char16_t* t : notNumeric) {
        SCOPED_TRACE(QString::fromUtf16(t).toStdString());
        EXPECT_FALSE(text::IsNumeric(QString::fromUtf16(t)));
    }
}

TEST(ToCurrency, ConvertsNumericTextExactly)
{
    struct Case {
        const char16_t* text;
        // The amount in ten-thousandths: 12.5 is 125000.
        std::int64_t scaled;
    };
    // A fifth decimal is rounded with ties to even: 0.00015 is 1.5 steps and goes to 2, 0.00025 is
    // 2.5 steps and also goes to 2. The exponent is applied before rounding, so 123456E-5 is
    // 12345.6 steps and gives 12346.
    const Case cases[] = {
        {u"1,234.565", 12345650},
        {u" 12.5 ", 125000},
        {u"-2.5", -25000},
        {u"0.00015", 2},
        {u"0.00025", 2},
        {u"0.00005", 0},
        {u"1e2", 1000000},
        {u"1.23456e2", 1234560},
        {u"123456E-5", 12346},
        {u"1e-9", 0},
        {u"922,337,203,685,477.5807", 9223372036854775807},
        // not numeric: nothing
        {u"abc", 0},
        {u"12abc", 0},
        {u"", 0},
        {u"1,00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(text::ToCurrency(QString::fromUtf16(c.text)).scaled(), c.scaled);
    }
    // Both texts are numeric, so they must not fall back to 0 as "abc" does. The second is just
    // one step above the largest amount.
    EXPECT_THROW(text::ToCurrency(QStringLiteral("1e20")), std::overflow_error);
    EXPECT_THROW(text::ToCurrency(QStringLiteral("922337203685477.5808")), std::overflow_error);
}

TEST(ParseDate, ReadsUsAndIsoDates)
{
    struct Case {
        const char16_t* text;
        QDateTime expected;
    };
    // Day and month differ and are both at most 12, so reading the parts in the wrong order would
    // give 3 May and fail.
    const QDate march5(2024, 3, 5);
    // With AM or PM, hour 12 is the start of its half day: 12:00 AM is 0:00 and 12:30 PM stays
    // 12:30. Fraction digits count from the left, so .5 is 500 ms and .99 is 990 ms.
    const Case cases[] = {
        {u"03/05/2024", QDateTime(march5, QTime(0, 0))},
        {u"3/5/2024", QDateTime(march5, QTime(0, 0))},
        {u" 3/5/2024 ", QDateTime(march5, QTime(0, 0))},
        {u"3/5/2024 2:07 PM", QDateTime(march5, QTime(14, 7))},
        {u"3/5/2024 2:07PM", QDateTime(march5, QTime(14, 7))},
        {u"3/5/2024 11:59:58 pm", QDateTime(march5, QTime(23, 59, 58))},
        {u"3/5/2024 12:00 AM", QDateTime(march5, QTime(0, 0))},
        {u"3/5/2024 12:30 PM", QDateTime(march5, QTime(12, 30))},
        {u"3/5/2024 14:07", QDateTime(march5, QTime(14, 7))},
        {u"03/05/2024 23:59:59.99", QDateTime(march5, QTime(23, 59, 59, 990))},
        {u"3/5/2024 11:59:59.5 PM", QDateTime(march5, QTime(23, 59, 59, 500))},
        {u"02/29/2024", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {u"2024-03-05", QDateTime(march5, QTime(0, 0))},
        {u"2024-03-05 14:07:09", QDateTime(march5, QTime(14, 7, 9))},
        {u"2024-03-05 14:07", QDateTime(march5, QTime(14, 7))},
        {u"2024-03-05 14:07:09.123", QDateTime(march5, QTime(14, 7, 9, 123))},
        {u"2024-03-05T14:07:09.5", QDateTime(march5, QTime(14, 7, 9, 500))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto parsed = text::ParseDate(QString::fromUtf16(c.text));
        // Ends the test at the first text that is refused, because the next line dereferences the
        // optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }

    // Covers days missing from the calendar (2023 has no 29 February), years without exactly four
    // digits, hours that clash with AM or PM, and fractions that lack seconds or have more than
    // three digits.
    const char16_t* refused[] = {
        u"", u"abc", u"02/30/2024", u"02/29/2023", u"13/01/2024", u"1/2/24", u"1/2/20245",
        u"2024-3-5", u"2024/03/05", u"05.03.2024",
        u"1/2/2024 13:00 PM", u"1/2/2024 0:30 AM", u"1/2/2024 25:00", u"1/2/2024 2:7",
        u"1/2/2024 2:07 XM", u"1/2/2024 2:60", u"2024-03-05 14:07:09.1234", u"2024-03-05 24:00:00",
        u"3/5/2024 14:07.50", u"3/5/2024 23:59:59.1234", u"3/5/2024 23:59:59.",
        u"3/5/2024 2:07 PM extra",
    };
    for (const char16_t* t : refused) {
        SCOPED_TRACE(QString::fromUtf16(t).toStdString());
        EXPECT_FALSE(text::ParseDate(QString::fromUtf16(t)).has_value());
    }
}
