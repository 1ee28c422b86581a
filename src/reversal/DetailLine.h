#pragma once
// One line of a stored receipt's detail result (billing..spCash_ORDetail),
// as the reversing windows show it and their postings give it back, and the
// SQL text that reverses such a line and posts it again under another
// number.  The builders only return text; the windows run it inside their
// posting's transaction.
//
// Every text is embedded with its apostrophes doubled, so a grid text can
// never end its value early; numbers are written in the plain form whatever
// the workstation's locale.

#include "platform/db/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
class Recordset;
}

namespace reversal {

struct DetailLine
{
    // The line read from the result's columns in their order, the first
    // column first (a shorter list reads as empty texts beyond its end).
    // The only place that knows which column holds what.
    static DetailLine FromColumns(const QStringList& columns);
    // The line of the record the result stands on, its columns in their order.
    static DetailLine FromRecord(const db::Recordset& record);

    // Whether the row is a real line (its line number is there).
    bool Real() const { return !lineNumber.isEmpty(); }

    QString lineNumber;
    QString revenueCode;
    QString discountCode;
    // What the line still holds: 0 when the text holds no number.
    db::Currency netAmount;
    // The receipt the line belongs to.
    QString receipt;
    QString hospitalNumber;
    QString drCr;
    QString group;
    QString idNumber;
    QString room;
    QString mssMark;
    // Empty when the text reads as no date.
    std::optional<QDateTime> lineDate;
    QString item;
    // What the stock card still has out (0 when the text holds no number).
    double quantity = 0;
    QString particulars;
    QString description;
    QString source;
    QString chargeSlip;
    // The amounts a reversal only passes on are kept as the result's texts.
    QString grossAmount;
    QString discountAmount;
    // 0 when the text holds no number.
    double discountPercent = 0;
    QString cardDiscount;
    QString cashPrice;
    QString cardDiscountPercent;
    // What the stock card takes back: 0 when the text holds no number.
    db::Currency stockValue;
};

// "billing..spCash_CancelORDetail_Slip": the line reversed under
// `receiptNumber` with its amount negated.  Sixteen values, or with
// `withAmounts` twenty-two: the gross amount, discount amount, discount
// percent (a number, without apostrophes), card discount, cash price and
// card discount percent follow.  A line without a date posts at the working
// value ServerDate (the server's clock read at start-up).
QString CancelDetailSQL(const DetailLine& line, const QString& receiptNumber, bool withAmounts);

// "billing..spCash_PostTR_Slip": the line posted again under
// `receiptNumber` with its own amount; the same sixteen values.
QString PostTemporaryDetailSQL(const DetailLine& line, const QString& receiptNumber);

// The statement that lists the receipt's lines for the patient type
// (billing..spCash_ORDetail); the number is made safe.
QString DetailLinesSQL(const QString& number, const QString& patientType);

// The receipt's lines as they stand now, read on `connection` (the
// posting's, inside its transaction): what the receipt still holds, in the
// rows a window's grid would show.
std::vector<DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                        const QString& patientType);

} // namespace reversal
