#include "StatementValues.h"

#include "../Currency.h"
#include "SqliteFunctions.h"
#include "TSqlTranslator.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <cstring>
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

namespace {

// The kinds of value bound as numbers; every other value not null is bound
// as its text.
bool boundAsNumber(const QVariant& v)
{
    const int type = v.typeId();
    return type == qMetaTypeId<Currency>() || type == QMetaType::LongLong || type == QMetaType::Int
           || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Bool
           || type == QMetaType::Double;
}

} // namespace

void BoundTexts::append(size_t i, const QString& text)
{
    const qsizetype n = text.size();
    // Room for the longest UTF-8 the text can take, three bytes a unit:
    // made at once for a call's texts (see make), so seldom here.
    if (m_used + 3 * n > m_buffer.size()) m_buffer.resize(m_used + 3 * n);
    char* out = m_buffer.data() + m_used;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype k = 0;
    for (; k < n && units[k] < 0x80; ++k) out[k] = char(units[k]);
    if (k < n) {
        // Not plain ASCII: converted as a text's own conversion does.
        const QByteArray utf8 = text.toUtf8();
        std::memcpy(out, utf8.constData(), size_t(utf8.size()));
        k = utf8.size();
    }
    m_at[i] = m_used;
    m_size[i] = int(k);
    m_used += k;
}

void BoundTexts::make(const std::vector<QVariant>& args)
{
    m_used = 0;
    m_at.assign(args.size(), -1);
    m_size.assign(args.size(), 0);
    qsizetype room = 0;
    for (const QVariant& v : args)
        if (v.typeId() == QMetaType::QString) room += 3 * static_cast<const QString*>(v.constData())->size();
    // Only grows: the buffer keeps its room from call to call.
    if (room > m_buffer.size()) m_buffer.resize(room);
    for (size_t i = 0; i < args.size(); ++i) {
        const QVariant& v = args[i];
        // Nearly every value of a call is a text: bound without asking the
        // other kinds.
        const int type = v.typeId();
        if (type == QMetaType::QString) {
            append(i, *static_cast<const QString*>(v.constData()));
            continue;
        }
        if (v.isNull() || boundAsNumber(v)) continue;
        if (type == QMetaType::QDateTime || type == QMetaType::QDate) append(i, storedDate(v.toDateTime()));
        else append(i, v.toString());
    }
}

std::vector<int> parametersRead(sqlite3_stmt* st)
{
    const int count = sqlite3_bind_parameter_count(st);
    std::vector<int> read;
    read.reserve(size_t(count));
    // A position without a name is one that ?NNN numbering skipped, unless
    // the statement has a bare "?", whose positions have no name either:
    // then every position is bound.
    bool bare = false;
    if (const char* sql = sqlite3_sql(st)) {
        for (const char* c = sql; *c && !bare; ++c) {
            if (*c == '\'' || *c == '"' || *c == '[' || *c == '`') {
                const char close = *c == '[' ? ']' : *c;
                while (*++c && *c != close) {}
                if (!*c) break;
            } else if (c[0] == '-' && c[1] == '-') {
                while (*c && *c != '\n') ++c;
                if (!*c) break;
            } else if (c[0] == '/' && c[1] == '*') {
                c += 2;
                while (*c && !(c[0] == '*' && c[1] == '/')) ++c;
                if (!*c) break;
                ++c;
            } else if (*c == '?' && !(c[1] >= '0' && c[1] <= '9')) {
                bare = true;
            }
        }
    }
    for (int i = 1; i <= count; ++i)
        if (bare || sqlite3_bind_parameter_name(st, i)) read.push_back(i);
    return read;
}

// Texts are bound without a copy: `texts` keeps them until the script has
// run.  Every parameter the statement reads is bound here at each run, so
// what an earlier run bound is never read once its texts are gone.
void bindArguments(sqlite3_stmt* st, const std::vector<QVariant>& args, const BoundTexts& texts,
                   const std::vector<int>& parameters)
{
    for (const int i : parameters) {
        if (size_t(i) > args.size()) {
            sqlite3_bind_null(st, i);
            continue;
        }
        const size_t k = size_t(i - 1);
        if (const char* text = texts.data(k)) {
            sqlite3_bind_text(st, i, text, texts.size(k), SQLITE_STATIC);
            continue;
        }
        // Not a text: null, or one of the kinds bound as numbers.
        const QVariant& v = args[k];
        const int type = v.typeId();
        if (v.isNull()) sqlite3_bind_null(st, i);
        else if (type == qMetaTypeId<Currency>()) sqlite3_bind_double(st, i, v.value<Currency>().toDouble());
        else if (type == QMetaType::Bool) sqlite3_bind_int(st, i, v.toBool() ? 1 : 0);
        else if (type == QMetaType::Double) sqlite3_bind_double(st, i, v.toDouble());
        else sqlite3_bind_int64(st, i, v.toLongLong());
    }
}

} // namespace db::embedded
