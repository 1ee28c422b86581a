// A stored receipt's detail line read from its record, and the text that
// reverses it and posts it again: each column lands in its field, the values
// in their places and separators, stored texts made safe, the amounts in the
// plain number form (the net amount negated), a Null amount passed on empty,
// the line date or the server's.
#include "reversal/DetailLine.h"

#include "platform/db/Recordset.h"
#include "services/PrintQString.h"

#include <gtest/gtest.h>

namespace {

db::Currency money(std::int64_t tenThousandths) { return db::Currency::fromScaled(tenThousandths); }

// The server's clock read at start-up: the date of a line without one.
const QDateTime startUp(QDate(2026, 3, 12), QTime(9, 0));

// A result of one row, its values as the server types them.
std::vector<QVariant> values()
{
    std::vector<QVariant> v;
    for (int k = 1; k <= 25; ++k) v.push_back(QString("c%1").arg(k));
    v[3] = QVariant::fromValue(money(12505000));                  // 4 amount
    v[11] = QDateTime(QDate(2026, 3, 12), QTime(9, 5));          // 12 line date
    v[13] = 2.0;                                                  // 14 quantity
    v[14] = QString("O'NEIL");                                    // 15 particulars
    v[18] = QVariant::fromValue(money(15000000));                 // 19 gross
    v[19] = 249.5;                                                // 20 discount, a computed double
    v[20] = 10;                                                   // 21 discount percent
    v[21] = QVariant::fromValue(money(0));                        // 22 card discount
    v[22] = QVariant::fromValue(money(1234500));                  // 23 cash price
    v[23] = QVariant::fromValue(money(25000));                    // 24 card discount percent
    v[24] = QVariant::fromValue(money(802500));                   // 25 stock value
    return v;
}

reversal::DetailLine lineOf(const std::vector<QVariant>& row)
{
    db::ResultSet data;
    data.hasColumns = true;
    for (std::size_t k = 1; k <= row.size(); ++k) data.columns << QString("col%1").arg(k);
    data.rows.push_back(row);
    const db::Recordset record(data, nullptr, db::LockType::ReadOnly, QString());
    return reversal::DetailLine::FromRecord(record);
}

TEST(DetailLine, TheCallsCarryTheirValuesInPlace)
{
    const reversal::DetailLine line = lineOf(values());
    const QString head16 = "'c2', 'OR1', 'c5', 'c6', '%1', 'c3', 'c7', 'c8', 'c9', 'c10', 'c11', "
                           "'3/12/2026 9:05:00 AM', 'O''NEIL','c13','c17','c18'";
    EXPECT_EQ(reversal::CancelDetailSQL(line, "OR1", false, startUp),
              "billing..spCash_CancelORDetail_Slip " + head16.arg("-1250.5"));
    EXPECT_EQ(reversal::CancelDetailSQL(line, "OR1", true, startUp),
              "billing..spCash_CancelORDetail_Slip " + head16.arg("-1250.5")
                  + ", '1500', '249.5', 10, '0','123.45','2.5'");
    EXPECT_EQ(reversal::PostTemporaryDetailSQL(line, "OR1", startUp), "billing..spCash_PostTR_Slip " + head16.arg("1250.5"));
    // What the postings read besides the calls: the goods still out and
    // their value, the line's number and description.
    EXPECT_EQ(line.lineNumber, "c1");
    EXPECT_EQ(line.quantity, 2);
    EXPECT_EQ(line.description, "c16");
    EXPECT_EQ(line.stockValue, money(802500));
}

TEST(DetailLine, NullColumnsReadAsZeroEmptyAmountsAndTheServerDate)
{
    std::vector<QVariant> row = values();
    for (int k : {4, 12, 14, 19, 20, 21, 22, 23, 24, 25}) row[std::size_t(k - 1)] = QVariant();
    const reversal::DetailLine line = lineOf(row);
    EXPECT_TRUE(line.netAmount.isZero());
    EXPECT_TRUE(line.stockValue.isZero());
    EXPECT_EQ(line.quantity, 0);
    EXPECT_FALSE(line.lineDate);
    EXPECT_EQ(reversal::CancelDetailSQL(line, "OR1", true, startUp),
              "billing..spCash_CancelORDetail_Slip 'c2', 'OR1', 'c5', 'c6', '0', 'c3', 'c7', 'c8', 'c9', 'c10', "
              "'c11', '3/12/2026 9:00:00 AM', 'O''NEIL','c13','c17','c18', '', '', 0, '','',''");

    // A date the server gives as text reads as that date.
    row = values();
    row[11] = QString("2026-03-12 09:05:00.000");
    EXPECT_EQ(lineOf(row).lineDate, QDateTime(QDate(2026, 3, 12), QTime(9, 5)));

    // A line beyond its columns reads as empty, and an empty first column
    // marks no line.
    const reversal::DetailLine shortLine = lineOf({QString(), QString("PH")});
    EXPECT_FALSE(shortLine.Real());
    EXPECT_EQ(shortLine.revenueCode, "PH");
    EXPECT_EQ(shortLine.chargeSlip, "");
    EXPECT_TRUE(shortLine.stockValue.isZero());
    EXPECT_FALSE(shortLine.grossAmount);
    EXPECT_TRUE(lineOf({QString("7")}).Real());
}

} // namespace
