#pragma once
// The SQL text that reverses the lines of a stored receipt and posts them
// again under another number.  A line is one row of the receipt's detail
// result (billing..spCash_ORDetail) as the reversing windows show it: the
// result's first column is column 1.  The builders only return text; the
// windows run it inside their posting's transaction.
//
// Every column text is embedded with its apostrophes doubled, so a grid text
// can never end its value early; numbers are written in the plain form
// whatever the workstation's locale.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace reversal {

// One line of a receipt's detail result: the texts of columns 1 to 25 (a
// shorter list reads as empty texts beyond its end).
class DetailLine
{
public:
    explicit DetailLine(QStringList columns) : m_columns(std::move(columns)) {}
    // Column k (from 1) as text; empty beyond the line's columns.
    QString Column(int k) const;
    // Column k as a number: 0 when it is empty or holds no number.
    double Number(int k) const;
    // Whether the line is a real one (column 1 holds something).
    bool Real() const { return !Column(1).isEmpty(); }
    // The line date: column 12 when it reads as a date, else the working
    // value ServerDate (the server's clock read at start-up).
    QDateTime LineDate() const;

private:
    QStringList m_columns;
};

// "billing..spCash_CancelORDetail_Slip": the line reversed under
// `receiptNumber` with its amount negated.  Sixteen values, or with
// `withAmounts` twenty-two: columns 19 to 24 follow (the third of them, a
// number, without apostrophes: 0 when it holds no number).
QString CancelDetailSQL(const DetailLine& line, const QString& receiptNumber, bool withAmounts);

// "billing..spCash_PostTR_Slip": the line posted again under
// `receiptNumber` with its own amount; the same sixteen values.
QString PostTemporaryDetailSQL(const DetailLine& line, const QString& receiptNumber);

} // namespace reversal
