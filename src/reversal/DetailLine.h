#pragma once
// One line of a stored receipt's detail result (billing..spCash_ORDetail),
// as the reversing windows show it and their postings give it back, and the
// SQL text that reverses such a line and posts it again under another
// number.  The builders only return text; the windows run it inside their
// posting's transaction.
//
// Every text is embedded with its apostrophes doubled, so a stored text can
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
    // The line of the record the result stands on, its columns read by
    // position in their order (a shorter record reads as empty beyond its
    // end).  The only place that knows which column holds what.
    static DetailLine FromRecord(const db::Recordset& record);

    // Whether the row is a real line (its line number is there).
    bool Real() const { return !lineNumber.isEmpty(); }

    QString lineNumber;
    QString revenueCode;
    QString discountCode;
    // What the line still holds (0 for none).
    db::Currency netAmount;
    // The receipt the line belongs to.
    QString receipt;
    QString hospitalNumber;
    QString drCr;
    QString group;
    QString idNumber;
    QString room;
    QString mssMark;
    // Empty when the column holds no date.
    std::optional<QDateTime> lineDate;
    QString item;
    // What the stock card still has out (0 for none).
    double quantity = 0;
    QString particulars;
    QString description;
    QString source;
    QString chargeSlip;
    // The amounts a reversal only passes on; none when the column is Null,
    // which the call passes on as an empty value.
    std::optional<db::Currency> grossAmount;
    std::optional<db::Currency> discountAmount;
    // 0 for none.
    double discountPercent = 0;
    std::optional<db::Currency> cardDiscount;
    std::optional<db::Currency> cashPrice;
    std::optional<db::Currency> cardDiscountPercent;
    // What the stock card takes back (0 for none).
    db::Currency stockValue;
};

// "billing..spCash_CancelORDetail_Slip": the line reversed under
// `receiptNumber` with its amount negated.  Sixteen values, or with
// `withAmounts` twenty-two: the gross amount, discount amount, discount
// percent (a number, without apostrophes), card discount, cash price and
// card discount percent follow.  A line without a date posts at `undated`
// (the server's clock read at start-up).
QString CancelDetailSQL(const DetailLine& line, const QString& receiptNumber, bool withAmounts,
                        const QDateTime& undated);

// "billing..spCash_PostTR_Slip": the line posted again under
// `receiptNumber` with its own amount; the same sixteen values.
QString PostTemporaryDetailSQL(const DetailLine& line, const QString& receiptNumber, const QDateTime& undated);

// The statement that lists the receipt's lines for the patient type
// (billing..spCash_ORDetail); the number is made safe.
QString DetailLinesSQL(const QString& number, const QString& patientType);

// The receipt's lines as they stand now, read on `connection` (the
// posting's, inside its transaction): what the receipt still holds, in the
// rows a window's grid would show.
std::vector<DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                        const QString& patientType);

} // namespace reversal
