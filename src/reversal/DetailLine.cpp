#include "DetailLine.h"

#include "services/Module1.h"
#include "services/SqlValues.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "session/WorkingValues.h"

namespace reversal {

namespace {

QString slipValues(const QString& head, const DetailLine& line, const QString& receiptNumber, double amount)
{
    auto col = [&](int k) { return text::SqlSafe(line.Column(k)); };
    const QStringList first = {
        col(2), text::SqlSafe(receiptNumber), col(5), col(6), services::sql::Number(amount), col(3), col(7),
        col(8), col(9), col(10), col(11), text::SqlSafe(text::FormatDefault(line.LineDate())), col(15),
    };
    return head + first.join("', '") + "','" + col(13) + "','" + col(17) + "','" + col(18);
}

} // namespace

QString DetailLine::Column(int k) const
{
    return k >= 1 && k <= m_columns.size() ? m_columns[k - 1] : QString();
}

double DetailLine::Number(int k) const
{
    return services::ToDouble(Column(k));
}

QDateTime DetailLine::LineDate() const
{
    if (const auto date = text::ParseDate(Column(12))) return *date;
    return text::ParseDate(session::Working().ServerDate).value_or(QDateTime());
}

QString CancelDetailSQL(const DetailLine& line, const QString& receiptNumber, bool withAmounts)
{
    QString sql = slipValues("billing..spCash_CancelORDetail_Slip '", line, receiptNumber, -line.Number(4));
    if (!withAmounts) return sql + "'";
    const QString bare =
        text::IsNumeric(line.Column(21)) ? services::sql::Number(line.Number(21)) : QStringLiteral("0");
    return sql + "', '" + text::SqlSafe(line.Column(19)) + "', '" + text::SqlSafe(line.Column(20)) + "', " + bare
           + ", '" + text::SqlSafe(line.Column(22)) + "','" + text::SqlSafe(line.Column(23)) + "','"
           + text::SqlSafe(line.Column(24)) + "'";
}

QString PostTemporaryDetailSQL(const DetailLine& line, const QString& receiptNumber)
{
    return slipValues("billing..spCash_PostTR_Slip '", line, receiptNumber, line.Number(4)) + "'";
}

} // namespace reversal
