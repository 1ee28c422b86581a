// A stored receipt's detail line read by name, and the text that reverses
// it and posts it again: each column lands in its field, the values in their
// places and separators, grid texts made safe, the amount negated in the
// plain number form, the line date or the server's.
#include "reversal/DetailLine.h"

#include "services/PrintQString.h"
#include "platform/text/Convert.h"
#include "session/WorkingValues.h"

#include <gtest/gtest.h>

namespace {

QStringList columns()
{
    QStringList c;
    for (int k = 1; k <= 25; ++k) c << QString("c%1").arg(k);
    c[3] = "1,250.50";                 // 4 amount
    c[11] = "03/12/2026 09:05";        // 12 line date
    c[13] = "2";                       // 14 quantity
    c[14] = "O'NEIL";                  // 15 particulars
    c[20] = "10";                      // 21 discount percent, bare
    c[24] = "80.25";                   // 25 stock value
    return c;
}

TEST(DetailLine, TheCallsCarryTheirValuesInPlace)
{
    session::Working().ServerDate = "03/12/2026 09:00:00";
    const reversal::DetailLine line = reversal::DetailLine::FromColumns(columns());
    const QString head16 = "'c2', 'OR1', 'c5', 'c6', '%1', 'c3', 'c7', 'c8', 'c9', 'c10', 'c11', "
                           "'3/12/2026 9:05:00 AM', 'O''NEIL','c13','c17','c18'";
    EXPECT_EQ(reversal::CancelDetailSQL(line, "OR1", false),
              "billing..spCash_CancelORDetail_Slip " + head16.arg("-1250.5"));
    EXPECT_EQ(reversal::CancelDetailSQL(line, "OR1", true),
              "billing..spCash_CancelORDetail_Slip " + head16.arg("-1250.5") + ", 'c19', 'c20', 10, 'c22','c23','c24'");
    EXPECT_EQ(reversal::PostTemporaryDetailSQL(line, "OR1"), "billing..spCash_PostTR_Slip " + head16.arg("1250.5"));
    // What the postings read besides the calls: the goods still out and
    // their value, the line's number and description.
    EXPECT_EQ(line.lineNumber, "c1");
    EXPECT_EQ(line.quantity, 2);
    EXPECT_EQ(line.description, "c16");
    EXPECT_EQ(line.stockValue, db::Currency::fromScaled(802500));
}

TEST(DetailLine, TextsThatAreNoNumberOrNoDateReadAsZeroAndTheServerDate)
{
    session::Working().ServerDate = "03/12/2026 09:00:00";
    struct Case
    {
        const char* text;
        double number;
    };
    for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"12abc", 0}, Case{"-45", -45}, Case{"1,000.50", 1000.5}}) {
        QStringList cells = columns();
        cells[24] = c.text;
        cells[20] = c.text;
        cells[11] = c.text;
        const reversal::DetailLine line = reversal::DetailLine::FromColumns(cells);
        EXPECT_EQ(line.stockValue, db::Currency::fromDouble(c.number)) << c.text;
        EXPECT_FALSE(line.lineDate) << c.text;
        const QString sql = reversal::CancelDetailSQL(line, "OR1", true);
        EXPECT_TRUE(sql.contains("'c11', '3/12/2026 9:00:00 AM', 'O''NEIL'")) << sql.toStdString();
        // The bare value never breaks the statement.
        EXPECT_TRUE(sql.contains(QString("'c20', %1, 'c22'").arg(text::IsNumeric(c.text) ? QString::number(c.number)
                                                                                        : QString("0"))))
            << sql.toStdString();
    }
    // A line beyond its columns reads as empty, and an empty first column
    // marks no line.
    const reversal::DetailLine shortLine = reversal::DetailLine::FromColumns({"", "PH"});
    EXPECT_FALSE(shortLine.Real());
    EXPECT_EQ(shortLine.revenueCode, "PH");
    EXPECT_EQ(shortLine.chargeSlip, "");
    EXPECT_TRUE(shortLine.stockValue.isZero());
    EXPECT_TRUE(reversal::DetailLine::FromColumns({"7"}).Real());
}

} // namespace
