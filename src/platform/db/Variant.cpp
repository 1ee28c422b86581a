/*
 * Turns a QVariant into display text or into a literal for SQL. Both conversions test null first,
 * then Currency, then switch on the built-in type, with the variant's own string as fallback. No
 * state is kept between calls.
 */
#include "Variant.h"

#include "Currency.h"

#include <QRegularExpression>

namespace db {

QString DateTimeText(const QDateTime& value)
{
    if (!value.isValid()) return {};
    if (value.time() == QTime(0, 0)) return value.toString("M/d/yyyy");
    // Qt's "h" without an AM/PM mark counts to 23, so the hour is worked out here: 0 gives 12 AM,
    // 13 gives 1 PM.
    int hour = value.time().hour() % 12;
    if (hour == 0) hour = 12;
    return value.toString("M/d/yyyy ") + QString::number(hour) + value.toString(":mm:ss ")
           + (value.time().hour() < 12 ? "AM" : "PM");
}

QString VariantText(const QVariant& value)
{
    if (value.isNull()) return {};
    // Currency's type id is registered at run time, so it cannot be a case label below.
    if (value.userType() == qMetaTypeId<Currency>()) return value.value<Currency>().toString();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? "True" : "False";
    case QMetaType::Double: {
        // Fifteen significant digits, as the old conversion shows a double.
        QString s = QString::number(value.toDouble(), 'g', 15);
        // Exponent form is rewritten: 1e-05 becomes "0.000010000000000", then "0.00001".
        if (s.contains('e')) s = QString::number(value.toDouble(), 'f', 15).remove(QRegularExpression("\\.?0+$"));
        return s;
    }
    case QMetaType::QDateTime: return DateTimeText(value.toDateTime());
    case QMetaType::QDate: return value.toDate().toString("M/d/yyyy");
    default: return value.toString();
    }
}

QString SqlLiteral(const QVariant& value)
{
    if (value.isNull()) return "NULL";
    if (value.userType() == qMetaTypeId<Currency>()) return value.value<Currency>().toString();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? "1" : "0";
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return QString::number(value.toLongLong());
    // Seventeen digits let a double read back exactly; 0.1 is written 0.10000000000000001.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDateTime: return "'" + value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "'";
    case QMetaType::QDate: return "'" + value.toDate().toString("yyyy-MM-dd") + "'";
    default: {
        QString s = value.toString();
        s.replace('\'', "''");
        return "'" + s + "'";
    }
    }
}

} // namespace db
