/*
 * Checks how free text and numbers become parts of SQL statements, and how words are capitalised.
 * The apostrophe table feeds each text to three functions side by side, the number table expects
 * literals without exponent or grouping, and the last table covers word capitals. Each test stands
 * alone.
 */
#include "TextTestSupport.h"

#include "platform/text/Case.h"
#include "platform/text/SqlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

TEST(SqlText, ApostrophesInFreeText)
{
    struct Case {
        const char16_t* text;
        const char16_t* backQuoted;
        const char16_t* safe;
        const char16_t* quoted;
    };
    // BackQuote swaps an apostrophe for a backquote and keeps the length, SqlSafe doubles it, and
    // SqlQuoted also adds the outer quotes. A lone ' therefore becomes '' and then ''''.
    const Case cases[] = {
        {u"O'Brien", u"O`Brien", u"O''Brien", u"'O''Brien'"},
        {u"", u"", u"", u"''"},
        {u"no apostrophe", u"no apostrophe", u"no apostrophe", u"'no apostrophe'"},
        {u"'", u"`", u"''", u"''''"},
        {u"a''b", u"a``b", u"a''''b", u"'a''''b'"},
        {u"'; DROP TABLE x; --", u"`; DROP TABLE x; --", u"''; DROP TABLE x; --", u"'''; DROP TABLE x; --'"},
        {u"Pe\u00f1a's", u"Pe\u00f1a`s", u"Pe\u00f1a''s", u"'Pe\u00f1a''s'"},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromUtf16(c.text);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(text::BackQuote(t), QString::fromUtf16(c.backQuoted));
        EXPECT_EQ(text::SqlSafe(t), QString::fromUtf16(c.safe));
        EXPECT_EQ(text::SqlQuoted(t), QString::fromUtf16(c.quoted));
    }
}

TEST(SqlText, NumbersArePlainLiterals)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Where FormatDefault would turn to an exponent, these literals are written out: 1.5e-7
    // becomes 0.00000015.
    const Case cases[] = {
        {1234.5, "1234.5"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789.125, "123456789.125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text::SqlNumber(c.value), c.expected);
    }
    // NaN and infinity have no plain numeric literal, so they are refused.
    EXPECT_THROW(text::SqlNumber(NAN), std::invalid_argument);
    EXPECT_THROW(text::SqlNumber(INFINITY), std::invalid_argument);
    EXPECT_EQ(text::SqlNumber(*db::Currency::parse(u"-1234.5")), "-1234.5");
    EXPECT_EQ(text::SqlNumber(db::Currency()), "0");
}

TEST(ProperCase, CapitalisesEachBlankSeparatedWord)
{
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    };
    // A blank starts a new word, but a hyphen, tab, full stop or apostrophe does not. A leading
    // bracket or digit uses up the capital, as in (juan). The row beyond 16 bits needs a surrogate
    // pair to be treated as one letter.
    const Case cases[] = {
        {u"JUAN DELA CRUZ", u"Juan Dela Cruz"},
        {u"juan dela cruz", u"Juan Dela Cruz"},
        {u"O'BRIEN", u"O'brien"},
        {u"MARY-ANN", u"Mary-ann"},
        {u"TWENTY-ONE PESOS", u"Twenty-one Pesos"},
        {u"3RD STREET", u"3rd Street"},
        {u"(JUAN) DE LA CRUZ", u"(juan) De La Cruz"},
        {u"  two  spaces ", u"  Two  Spaces "},
        {u"tab\tsep", u"Tab\tsep"},
        {u"a.b,c", u"A.b,c"},
        {u"\u00d1O\u00d1O ni\u00f1o", u"\u00d1o\u00f1o Ni\u00f1o"},
        {u"\U00010400\U00010400 \U00010428", u"\U00010400\U00010428 \U00010400"},   // beyond 16 bits
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(text::ProperCase(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
    }
}
