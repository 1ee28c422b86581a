/*
 * Checks that formatting, SQL text and parsing keep the decimal point and English names while the
 * process runs under a German locale. The fixture switches the locales of Qt and the C library
 * before the test and restores both after it, since they are process-wide and would affect later
 * tests. The test confirms the switch first, then tries the writers and the readers.
 */
#include "TextTestSupport.h"

#include "platform/db/Currency.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Switches both Qt's default locale and the C library's to German, where the
// decimal separator is a comma, and puts them back afterwards.
class GermanLocale : public testing::Test {
protected:
    void SetUp() override
    {
        m_qtBefore = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A null name only queries the current locale. The text is copied because a later
        // setlocale call may overwrite the returned buffer.
        m_cBefore = std::setlocale(LC_ALL, nullptr);
        // Systems spell the name differently; the first one accepted wins, and a refused name
        // leaves the locale as it was.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_cGerman = true;
                break;
            }
        }
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, m_cBefore.c_str());
        QLocale::setDefault(m_qtBefore);
    }

    QLocale m_qtBefore;
    std::string m_cBefore;
    bool m_cGerman = false;
};

} // namespace

TEST_F(GermanLocale, NoLocaleSeparatorLeaks)
{
    // Prove the switch took: Qt now writes a decimal comma.
    ASSERT_EQ(QLocale().toString(1.5), "1,5");
    if (!m_cGerman)
        std::fprintf(stderr, "note: no German C locale installed; only Qt's locale is switched\n");
    else
        ASSERT_EQ(*std::localeconv()->decimal_point, ',');

    EXPECT_EQ(text::Format(1234.5, QStringLiteral("#,##0.00")), "1,234.50");
    EXPECT_EQ(text::Format(2.675, QStringLiteral("0.00")), "2.68");
    EXPECT_EQ(text::FormatNumber(1234567.891), "1,234,567.89");
    EXPECT_EQ(text::FormatDefault(1234.5), "1234.5");
    EXPECT_EQ(text::FormatDefault(1e-5), "1E-05");
    EXPECT_EQ(text::SqlNumber(0.5), "0.5");
    EXPECT_EQ(text::SqlNumber(*db::Currency::parse(u"0.5")), "0.5");
    EXPECT_EQ(db::Currency::fromDouble(1234.5).toFixed(2), "1234.50");
    EXPECT_EQ(db::Currency::fromDouble(0.5).toString(), "0.5");

    // Val stops at the comma and keeps the 1 before it.
    EXPECT_EQ(text::Val(QStringLiteral("1,5")), 1.0);
    EXPECT_EQ(text::Val(QStringLiteral("1.5")), 1.5);
    EXPECT_FALSE(text::IsNumeric(QStringLiteral("1,5")));
    EXPECT_TRUE(text::IsNumeric(QStringLiteral("1.5")));
    EXPECT_EQ(text::ToCurrency(QStringLiteral("1.234,5")).scaled(), 0);
    // scaled() counts ten-thousandths, so 1234.5 is 12345000; the comma here only groups digits.
    EXPECT_EQ(text::ToCurrency(QStringLiteral("1,234.5")).scaled(), 12345000);
    EXPECT_FALSE(db::Currency::parse(u"1,5").has_value());

    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(text::Format(when, QStringLiteral("mmmm dd, yyyy")), "March 05, 2024");
    EXPECT_EQ(text::Format(when, QStringLiteral("ddd")), "Tue");
    EXPECT_EQ(text::FormatDefault(when), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(text::ParseDate(QStringLiteral("3/5/2024 2:07:09 PM")), when);
}
