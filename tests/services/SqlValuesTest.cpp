// How values are written into SQL text.
#include "services/SqlValues.h"

#include "platform/text/Format.h"

#include <QLocale>
#include <cmath>
#include "PrintQString.h"
#include <gtest/gtest.h>
#include <limits>

using namespace services;

// Checks the writers that turn values into pieces of SQL text. The first test compares samples of
// each form under a German locale, the second holds the amount writer to the general formatter,
// and the third expects an exception for numbers that SQL text cannot express.
TEST(SqlValues, WritesEachForm)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case { QString written; QString expected; };
    // The texts are made while this array is filled, so the locale must be set before it. A
    // currency unit is 1/10000: -25 is -0.0025 and gives 0.00 without a minus sign, while -50 is
    // -0.005 and gives -0.01.
    const Case cases[] = {
        {sql::Text("O'Brien"), "'O''Brien'"},
        {sql::Text(""), "''"},
        {sql::FreeText("O'Brien's"), "'O`Brien`s'"},
        {sql::Money(1500.0), "1500.00"},
        {sql::Money(1234567.891), "1234567.89"},
        {sql::Money(db::Currency::fromScaled(-25)), "0.00"},
        {sql::Money(db::Currency::fromScaled(-50)), "-0.01"},
        {sql::Whole(99999999.0), "99999999"},
        {sql::Whole(2.5), "3"},
        {sql::Whole(-7), "-7"},
        {sql::Number(1500.0), "1500"},
        {sql::Number(12.5), "12.5"},
        {sql::Number(0.00001), "0.00001"},
        {sql::Number(*db::Currency::parse(u"2.50")), "2.5"},
        {sql::Quoted(sql::Whole(0.0)), "'0'"},
        {sql::Flag(true) + sql::Flag(false), "'1''0'"},
        {sql::DateText(QDate(2026, 3, 5)), "'03/05/2026'"},
        {sql::DateText(QDate()), "''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected);
    QLocale::setDefault(QLocale::c());
}

// Amounts are written without the general formatter; the text must stay
// the formatter's to the character, halves rounded away from zero.
TEST(SqlValues, AmountsAreWrittenAsTheFormatterWritesThem)
{
    // 9950 is 0.995, which must carry over to 1.00. The lowest 64-bit value is left out; its
    // magnitude does not fit the type.
    for (const std::int64_t scaled :
         {std::int64_t(0), std::int64_t(1), std::int64_t(49), std::int64_t(50), std::int64_t(-49), std::int64_t(-50),
          std::int64_t(-51), std::int64_t(9950), std::int64_t(-9950), std::int64_t(1234567), std::int64_t(-1000000),
          std::int64_t(999999999950), std::numeric_limits<std::int64_t>::max(),
          std::numeric_limits<std::int64_t>::min() + 1}) {
        const db::Currency c = db::Currency::fromScaled(scaled);
        EXPECT_EQ(sql::Money(c), text::Format(c, "0.00")) << scaled;
    }
    for (const double d : {0.0, -0.0, 1.0, -1.0, 7.0, 1500.0, -5000.0, 0.005, -0.005, 2.675, 12.5, 1e14, -1e14,
                           999999999999999.0, 1e15, 1e20, 123456.789})
        EXPECT_EQ(sql::Money(d), text::Format(d, "0.00")) << d;
}

TEST(SqlValues, RefusesNumbersWithoutASqlForm)
{
    // NaN and infinity must throw, or their names would end up in a statement.
    EXPECT_THROW(sql::Money(std::nan("")), std::invalid_argument);
    EXPECT_THROW(sql::Number(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(sql::Whole(-std::numeric_limits<double>::infinity()), std::invalid_argument);
}
