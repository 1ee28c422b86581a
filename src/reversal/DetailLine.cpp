#include "DetailLine.h"

#include "services/Module1.h"
#include "services/SqlValues.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "session/WorkingValues.h"

namespace reversal {

namespace {

QString slipValues(const QString& head, const DetailLine& line, const QString& receiptNumber, db::Currency amount)
{
    const auto safe = [](const QString& value) { return text::SqlSafe(value); };
    const QDateTime date =
        line.lineDate ? *line.lineDate : text::ParseDate(session::Working().ServerDate).value_or(QDateTime());
    const QStringList first = {
        safe(line.revenueCode), safe(receiptNumber), safe(line.receipt), safe(line.hospitalNumber),
        services::sql::Number(amount), safe(line.discountCode), safe(line.drCr), safe(line.group),
        safe(line.idNumber), safe(line.room), safe(line.mssMark), safe(text::FormatDefault(date)),
        safe(line.particulars),
    };
    return head + first.join("', '") + "','" + safe(line.item) + "','" + safe(line.source) + "','"
           + safe(line.chargeSlip);
}

} // namespace

DetailLine DetailLine::FromColumns(const QStringList& columns)
{
    // The result's columns in their order, the first column first.
    const auto column = [&columns](int k) { return k >= 1 && k <= columns.size() ? columns[k - 1] : QString(); };
    DetailLine line;
    line.lineNumber = column(1);
    line.revenueCode = column(2);
    line.discountCode = column(3);
    line.netAmount = db::Currency::fromDouble(services::ToDouble(column(4)));
    line.receipt = column(5);
    line.hospitalNumber = column(6);
    line.drCr = column(7);
    line.group = column(8);
    line.idNumber = column(9);
    line.room = column(10);
    line.mssMark = column(11);
    line.lineDate = text::ParseDate(column(12));
    line.item = column(13);
    line.quantity = services::ToDouble(column(14));
    line.particulars = column(15);
    line.description = column(16);
    line.source = column(17);
    line.chargeSlip = column(18);
    line.grossAmount = column(19);
    line.discountAmount = column(20);
    line.discountPercent = services::ToDouble(column(21));
    line.cardDiscount = column(22);
    line.cashPrice = column(23);
    line.cardDiscountPercent = column(24);
    line.stockValue = db::Currency::fromDouble(services::ToDouble(column(25)));
    return line;
}

DetailLine DetailLine::FromRecord(const db::Recordset& record)
{
    QStringList columns;
    for (int c = 0; c < record.FieldCount(); ++c) columns << record.Fields(c).Text();
    return FromColumns(columns);
}

QString CancelDetailSQL(const DetailLine& line, const QString& receiptNumber, bool withAmounts)
{
    QString sql = slipValues("billing..spCash_CancelORDetail_Slip '", line, receiptNumber, -line.netAmount);
    if (!withAmounts) return sql + "'";
    return sql + "', '" + text::SqlSafe(line.grossAmount) + "', '" + text::SqlSafe(line.discountAmount) + "', "
           + services::sql::Number(line.discountPercent) + ", '" + text::SqlSafe(line.cardDiscount) + "','"
           + text::SqlSafe(line.cashPrice) + "','" + text::SqlSafe(line.cardDiscountPercent) + "'";
}

QString PostTemporaryDetailSQL(const DetailLine& line, const QString& receiptNumber)
{
    return slipValues("billing..spCash_PostTR_Slip '", line, receiptNumber, line.netAmount) + "'";
}

QString DetailLinesSQL(const QString& number, const QString& patientType)
{
    return "billing..spCash_ORDetail '" + text::SqlSafe(number) + "', '" + text::SqlSafe(patientType) + "'";
}

std::vector<DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                        const QString& patientType)
{
    std::vector<DetailLine> lines;
    db::Recordset rs = connection.OpenRecordset(DetailLinesSQL(number, patientType));
    // A posting reads what it gives back as it checks what it writes.
    db::CheckStatement(connection);
    for (; !rs.Eof(); rs.MoveNext()) lines.push_back(DetailLine::FromRecord(rs));
    return lines;
}

} // namespace reversal
