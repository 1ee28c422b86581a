/*
 * Turns the rows of a receipt's detail result into typed lines and builds the statements that
 * reverse such a line or post it again. Both builders rely on slipValues for the sixteen values
 * they share, and ReadDetailLines runs the listing statement and converts each row through
 * FromRecord.
 */
#include "DetailLine.h"

#include "services/SqlValues.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

namespace reversal {

namespace {

// The head must end with the apostrophe that opens the first value. Thirteen values are joined and
// three appended, and the sixteenth is left without its closing apostrophe, so each caller can end
// the statement there or carry on with more values.
QString slipValues(const QString& head, const DetailLine& line, const QString& receiptNumber, db::Currency amount,
                   const QDateTime& undated)
{
    const auto safe = [](const QString& value) { return text::SqlSafe(value); };
    const QDateTime date = line.lineDate ? *line.lineDate : undated;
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

DetailLine DetailLine::FromRecord(const db::Recordset& record)
{
    // The result's columns in their order, the first column first.
    const auto column = [&record](int k) {
        // Counts from 1, so column(1) is Fields(0); a column past the record's end gives an empty
        // field instead of an access out of range.
        return k >= 1 && k <= record.FieldCount() ? record.Fields(k - 1) : db::Field(QString(), QVariant());
    };
    // Keeps Null apart from zero, because CancelDetailSQL sends the one as an empty value and the
    // other as a number.
    const auto money = [&column](int k) {
        const db::Field field = column(k);
        return field.IsNull() ? std::nullopt : std::optional<db::Currency>(field.Money());
    };
    DetailLine line;
    line.lineNumber = column(1).Text();
    line.revenueCode = column(2).Text();
    line.discountCode = column(3).Text();
    line.netAmount = column(4).Money();
    line.receipt = column(5).Text();
    line.hospitalNumber = column(6).Text();
    line.drCr = column(7).Text();
    line.group = column(8).Text();
    line.idNumber = column(9).Text();
    line.room = column(10).Text();
    line.mssMark = column(11).Text();
    const db::Field date = column(12);
    // The date may arrive as text, which has to be parsed, or as a real date value, which is taken
    // directly.
    line.lineDate = date.Value().typeId() == QMetaType::QString ? text::ParseDate(date.Text()) : date.DateTime();
    line.item = column(13).Text();
    line.quantity = column(14).Number();
    line.particulars = column(15).Text();
    line.description = column(16).Text();
    line.source = column(17).Text();
    line.chargeSlip = column(18).Text();
    line.grossAmount = money(19);
    line.discountAmount = money(20);
    line.discountPercent = column(21).Number();
    line.cardDiscount = money(22);
    line.cashPrice = money(23);
    line.cardDiscountPercent = money(24);
    line.stockValue = column(25).Money();
    return line;
}

QString CancelDetailSQL(const DetailLine& line, const QString& receiptNumber, bool withAmounts,
                        const QDateTime& undated)
{
    // The sign is turned here: a line still holding 250 goes out as -250.
    QString sql = slipValues("billing..spCash_CancelORDetail_Slip '", line, receiptNumber, -line.netAmount, undated);
    if (!withAmounts) return sql + "'";
    // A Null amount goes as the empty value it always went as.
    const auto money = [](const std::optional<db::Currency>& amount) {
        return amount ? services::sql::Number(*amount) : QString();
    };
    // Starts by closing the sixteenth value. The discount percent stands outside apostrophes, so
    // the pieces around it close and reopen them.
    return sql + "', '" + money(line.grossAmount) + "', '" + money(line.discountAmount) + "', "
           + services::sql::Number(line.discountPercent) + ", '" + money(line.cardDiscount) + "','"
           + money(line.cashPrice) + "','" + money(line.cardDiscountPercent) + "'";
}

QString PostTemporaryDetailSQL(const DetailLine& line, const QString& receiptNumber, const QDateTime& undated)
{
    // The amount keeps its sign, and only the closing apostrophe is missing.
    return slipValues("billing..spCash_PostTR_Slip '", line, receiptNumber, line.netAmount, undated) + "'";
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
    // Rows without a line number are kept too; Real() tells them apart.
    for (; !rs.Eof(); rs.MoveNext()) lines.push_back(DetailLine::FromRecord(rs));
    return lines;
}

} // namespace reversal
