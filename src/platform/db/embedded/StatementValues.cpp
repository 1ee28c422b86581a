#include "StatementValues.h"

#include "../Currency.h"
#include "../Utf8Bytes.h"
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

void BoundValues::append(BoundValue& out, const QString& text)
{
    const qsizetype n = text.size();
    // Room for the longest UTF-8 the text can take, three bytes a unit:
    // made at once for a call's texts (see make), so seldom here.
    if (m_used + 3 * n > m_buffer.size()) m_buffer.resize(m_used + 3 * n);
    // Where it starts, until every text is made and the buffer moves no more
    // (see place).
    out.kind = BoundValue::Text;
    out.at = m_used;
    out.size = int(writeUtf8(text, m_buffer.data() + m_used));
    m_used += out.size;
    m_madeHere.push_back(&out - m_values.data());
}

// Nearly every value of a call is a text: bound without asking the other
// kinds.  Every value not null that is not one of the kinds bound as numbers
// is bound as its text.
void BoundValues::value(BoundValue& out, const QVariant& v)
{
    const int type = v.typeId();
    if (type == QMetaType::QString) {
        append(out, *static_cast<const QString*>(v.constData()));
    } else if (v.isNull()) {
        out.kind = BoundValue::Null;
    } else if (type == qMetaTypeId<Currency>()) {
        out.kind = BoundValue::Real;
        out.real = v.value<Currency>().toDouble();
    } else if (type == QMetaType::Double) {
        out.kind = BoundValue::Real;
        out.real = v.toDouble();
    } else if (type == QMetaType::Bool) {
        out.kind = BoundValue::Integer;
        out.integer = v.toBool() ? 1 : 0;
    } else if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt
               || type == QMetaType::ULongLong) {
        out.kind = BoundValue::Integer;
        out.integer = v.toLongLong();
    } else if (type == QMetaType::QDateTime || type == QMetaType::QDate) {
        append(out, storedDate(v.toDateTime()));
    } else {
        append(out, v.toString());
    }
}

// The texts made in the buffer are pointed at once it is whole.
void BoundValues::place()
{
    for (const qsizetype i : m_madeHere) m_values[size_t(i)].text = m_buffer.constData() + m_values[size_t(i)].at;
}

void BoundValues::make(const std::vector<QVariant>& args)
{
    m_used = 0;
    m_madeHere.clear();
    m_count = args.size();
    if (m_values.size() < m_count) m_values.resize(m_count);
    qsizetype room = 0;
    for (const QVariant& v : args)
        if (v.typeId() == QMetaType::QString) room += 3 * static_cast<const QString*>(v.constData())->size();
    // Only grows: the buffer keeps its room from call to call.
    if (room > m_buffer.size()) m_buffer.resize(room);
    for (size_t i = 0; i < args.size(); ++i) value(m_values[i], args[i]);
    place();
}

void BoundValues::make(const Call& call)
{
    m_used = 0;
    m_madeHere.clear();
    const size_t n = call.count();
    m_count = n;
    if (m_values.size() < n) m_values.resize(n);
    for (size_t i = 0; i < n; ++i) {
        BoundValue& out = m_values[i];
        switch (call.kind(i)) {
        case Call::Kind::Text: {
            const QByteArrayView bytes = call.utf8(i);
            out.kind = BoundValue::Text;
            out.size = int(bytes.size());
            out.text = bytes.data();
            break;
        }
        case Call::Kind::Integer:
            out.kind = BoundValue::Integer;
            out.integer = call.integer(i);
            break;
        case Call::Kind::Real:
            out.kind = BoundValue::Real;
            out.real = call.real(i);
            break;
        case Call::Kind::Null:
            out.kind = BoundValue::Null;
            break;
        case Call::Kind::Other:
            value(out, call.other(i));
            break;
        }
    }
    // The texts of the other kinds were made in the buffer.
    place();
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

// Texts are bound without a copy: they stay where they are until the
// script has run.  Every parameter the statement reads is bound here at each
// run, so what an earlier run bound is never read once its texts are gone.
void bindArguments(sqlite3_stmt* st, const BoundValues& args, const std::vector<int>& parameters)
{
    for (const int i : parameters) {
        if (size_t(i) > args.size()) {
            sqlite3_bind_null(st, i);
            continue;
        }
        const BoundValue& v = args[size_t(i - 1)];
        switch (v.kind) {
        case BoundValue::Text: sqlite3_bind_text(st, i, v.text, v.size, SQLITE_STATIC); break;
        case BoundValue::Integer: sqlite3_bind_int64(st, i, v.integer); break;
        case BoundValue::Real: sqlite3_bind_double(st, i, v.real); break;
        case BoundValue::Null: sqlite3_bind_null(st, i); break;
        }
    }
}

} // namespace db::embedded
