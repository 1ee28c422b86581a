#include "StatementValues.h"

#include "../Currency.h"
#include "SqliteFunctions.h"
#include "TSqlTranslator.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <sqlite3.h>

namespace db::embedded {
namespace {

// The program reads the server's wall-clock dates as local times.  The local
// zone is read once: a QDateTime in local time would consult the zone file
// for every value.
QDateTime localDateTime(const QDateTime& wallClock)
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime(wallClock.date(), wallClock.time(), zone);
}

// Whether the text already read in a column is the value's UTF-8 bytes,
// compared without converting them: plain ASCII unit by unit, anything else
// is taken as different.
bool sameText(const QString& known, const char* bytes, int size)
{
    if (known.size() != size) return false;
    const char16_t* units = reinterpret_cast<const char16_t*>(known.constData());
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 || units[i] != b) return false;
    }
    return true;
}

} // namespace

ColumnKind kindOfColumn(sqlite3_stmt* st, int col)
{
    const char* declared = sqlite3_column_decltype(st, col);
    const QByteArray decl = declared ? QByteArray(declared).toLower() : QByteArray();
    ColumnKind kind;
    kind.declared = !decl.isEmpty();
    kind.money = decl.startsWith("money") || decl.startsWith("smallmoney") || decl.startsWith("decimal")
                 || decl.startsWith("numeric");
    kind.isDate = decl.startsWith("datetime") || decl.startsWith("smalldatetime") || decl == "date";
    kind.isBit = decl.startsWith("bit");
    return kind;
}

// A list repeats its texts from row to row (a last name, a code, a
// section), and a repeated one shares the text already read instead of a
// copy of its own.
QVariant columnValue(sqlite3_stmt* st, int col, const ColumnKind& kind, QString& previous)
{
    const int type = sqlite3_column_type(st, col);
    if (type == SQLITE_NULL) return {};
    const bool money = kind.money, isDate = kind.isDate, isBit = kind.isBit;
    switch (type) {
    case SQLITE_INTEGER:
        if (money) return QVariant::fromValue(Currency::fromInt(sqlite3_column_int64(st, col)));
        if (isBit) return QVariant(sqlite3_column_int64(st, col) != 0);
        return QVariant(qlonglong(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        if (money) return QVariant::fromValue(Currency::fromDouble(sqlite3_column_double(st, col)));
        return QVariant(sqlite3_column_double(st, col));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col)));
    default: {
        const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        const int size = sqlite3_column_bytes(st, col);
        if (!previous.isNull() && sameText(previous, bytes, size)) {
            if (!isDate && !money && (kind.declared || size != 23)) return QVariant(previous);
        } else {
            previous = QString::fromUtf8(bytes, size);
        }
        const QString& text = previous;
        // Dates are stored as text; a date column, or an expression whose
        // text is exactly the stored date form, reads back as a date.
        static const QRegularExpression stored(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}$)");
        if (isDate || (!kind.declared && text.size() == 23 && stored.match(text).hasMatch())) {
            if (auto d = parseDateLiteral(text)) return QVariant(localDateTime(*d));
        }
        if (money) {
            if (auto c = Currency::parse(text)) return QVariant::fromValue(*c);
        }
        return QVariant(text);
    }
    }
}

// Texts are bound without a copy: `texts` keeps them until the script has
// run, and every statement is cleared of its bindings once it has.
void bindArguments(sqlite3_stmt* st, const std::vector<QVariant>& args, BoundTexts& texts)
{
    const int count = sqlite3_bind_parameter_count(st);
    const int currency = qMetaTypeId<Currency>();
    for (int i = 1; i <= count; ++i) {
        if (size_t(i) > args.size()) {
            sqlite3_bind_null(st, i);
            continue;
        }
        const QVariant& v = args[size_t(i - 1)];
        // The type asked once: a call's values are mostly texts.
        const int type = v.typeId();
        if (v.isNull()) {
            sqlite3_bind_null(st, i);
        } else if (type == QMetaType::QString) {
            std::optional<QByteArray>& s = texts[size_t(i - 1)];
            if (!s) s = static_cast<const QString*>(v.constData())->toUtf8();
            sqlite3_bind_text(st, i, s->constData(), int(s->size()), SQLITE_STATIC);
        } else if (type == currency) {
            sqlite3_bind_double(st, i, v.value<Currency>().toDouble());
        } else if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt
                   || type == QMetaType::ULongLong) {
            sqlite3_bind_int64(st, i, v.toLongLong());
        } else if (type == QMetaType::Bool) {
            sqlite3_bind_int(st, i, v.toBool() ? 1 : 0);
        } else if (type == QMetaType::Double) {
            sqlite3_bind_double(st, i, v.toDouble());
        } else {
            std::optional<QByteArray>& s = texts[size_t(i - 1)];
            if (!s) {
                if (type == QMetaType::QDateTime || type == QMetaType::QDate)
                    s = storedDate(v.toDateTime()).toUtf8();
                else
                    s = v.toString().toUtf8();
            }
            sqlite3_bind_text(st, i, s->constData(), int(s->size()), SQLITE_STATIC);
        }
    }
}

} // namespace db::embedded
