#include "OdbcBackend.h"

#include "../Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

// How text crosses the ODBC boundary is chosen per connection:
// - SQL Server (FreeTDS) gets the wide ("W") calls and UTF-16 data.  FreeTDS
//   answers them itself in UCS-2, as SQL Server keeps nvarchar, whatever
//   client character set freetds.conf names.
// - Any other driver gets the narrow calls and UTF-8.  SQLite's driver has
//   only narrow calls, in UTF-8; were it called wide, the driver manager
//   would convert through the process locale's character set and drop every
//   letter outside ASCII (an "N with tilde" in a patient's name) under the
//   C locale.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC wide characters must be UTF-16 code units");

namespace db {

namespace {

const QString kSource = QStringLiteral("ODBC");

// SQL Server's time(n) column type, which FreeTDS reports with its own code.
constexpr SQLSMALLINT kSqlServerTime = -154;

// Characters (or bytes) read per SQLGetData call; longer values come in
// several pieces.
constexpr SQLLEN kTextChunkChars = 4096;
// Plain decimal text of a decimal/numeric/money value: 38 digits, sign, point.
constexpr SQLLEN kDecimalTextBytes = 64;
// Room for a text output parameter whose size the caller left open
// (the longest nvarchar that is not nvarchar(max)).
constexpr int kDefaultOutputTextChars = 4000;

std::vector<SQLWCHAR> wide(const QString& text)
{
    std::vector<SQLWCHAR> out(size_t(text.size()) + 1, 0);
    std::memcpy(out.data(), text.utf16(), size_t(text.size()) * sizeof(SQLWCHAR));
    return out;
}

QString fromWide(const SQLWCHAR* text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

QByteArray narrow(const QString& text)
{
    return text.toUtf8();
}

SQLCHAR* sqlText(QByteArray& bytes)
{
    return reinterpret_cast<SQLCHAR*>(bytes.data());
}

// A handle and how text is spoken on it, for reading its diagnostics.
struct DiagSource {
    SQLSMALLINT type;
    SQLHANDLE handle;
    bool wide;
};

// All diagnostic records of a handle, in the driver's order.
std::vector<Error> diagnostics(const DiagSource& from)
{
    std::vector<Error> records;
    if (!from.handle)
        return records;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLRETURN rc;
        QString state, message;
        if (from.wide) {
            SQLWCHAR stateText[6] = {};
            std::vector<SQLWCHAR> text(1024, 0);
            rc = SQLGetDiagRecW(from.type, from.handle, record, stateText, &native, text.data(), SQLSMALLINT(text.size()), &length);
            if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
                // The message was cut short: ask again with room for all of it.
                text.assign(size_t(length) + 1, 0);
                rc = SQLGetDiagRecW(from.type, from.handle, record, stateText, &native, text.data(), SQLSMALLINT(text.size()), &length);
            }
            state = fromWide(stateText, 5);
            message = fromWide(text.data(), std::min<qsizetype>(length, qsizetype(text.size()) - 1));
        } else {
            SQLCHAR stateText[6] = {};
            std::vector<SQLCHAR> text(1024, 0);
            rc = SQLGetDiagRec(from.type, from.handle, record, stateText, &native, text.data(), SQLSMALLINT(text.size()), &length);
            if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
                text.assign(size_t(length) + 1, 0);
                rc = SQLGetDiagRec(from.type, from.handle, record, stateText, &native, text.data(), SQLSMALLINT(text.size()), &length);
            }
            state = QString::fromLatin1(reinterpret_cast<const char*>(stateText), 5);
            message = QString::fromUtf8(reinterpret_cast<const char*>(text.data()),
                                        std::min<qsizetype>(length, qsizetype(text.size()) - 1));
        }
        if (!SQL_SUCCEEDED(rc))
            break;
        Error e;
        e.Number = long(native);
        e.Source = kSource;
        e.Description = message;
        e.SQLState = state;
        records.push_back(std::move(e));
    }
    return records;
}

// Raises the failure that a handle's diagnostics describe.  The first record
// that is not a warning (class 01) is the error; the warnings before it are
// the server's chatter on the way there.
[[noreturn]] void fail(const DiagSource& from, const QString& whatFailed)
{
    const std::vector<Error> records = diagnostics(from);
    auto it = std::find_if(records.begin(), records.end(),
                           [](const Error& e) { return !e.SQLState.startsWith(QLatin1String("01")); });
    if (it == records.end() && !records.empty())
        it = records.begin();
    if (it == records.end())
        throw DbException(ErrorNumber::GeneralError, kSource, whatFailed);
    Error e = *it;
    // A query or login time-out is raised as the layer's time-out, so callers
    // tell "the server is busy" from "the statement is wrong".  Some drivers
    // time a query out by having the server cancel it, and pass on the
    // server's "query canceled" state (57014) instead of HYT00.
    if (e.SQLState == QLatin1String("HYT00") || e.SQLState == QLatin1String("HYT01")
        || e.SQLState == QLatin1String("57014"))
        e.Number = ErrorNumber::Timeout;
    else if (e.Number == 0)
        e.Number = ErrorNumber::GeneralError;
    // SQL Server's own numbers for a full data file (1105: its filegroup is
    // full) and a full transaction log (9002).
    if (e.Number == 1105 || e.Number == 9002) e.Kind = Failure::DiskFull;
    throw DbException(std::move(e));
}

// Checks the answer of an ODBC call; informational diagnostics are collected
// into `messages` when given.
SQLRETURN check(SQLRETURN rc, const DiagSource& from, const QString& whatFailed,
                std::vector<Error>* messages = nullptr)
{
    if (rc == SQL_ERROR || rc == SQL_INVALID_HANDLE)
        fail(from, whatFailed);
    if (rc == SQL_SUCCESS_WITH_INFO && messages) {
        std::vector<Error> info = diagnostics(from);
        messages->insert(messages->end(), std::make_move_iterator(info.begin()), std::make_move_iterator(info.end()));
    }
    return rc;
}

// A statement handle that is freed however the statement ends.
class Statement {
public:
    Statement(SQLHDBC connection, bool wide, int queryTimeoutSeconds) : m_wide(wide)
    {
        db::check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_handle), DiagSource{SQL_HANDLE_DBC, connection, wide},
                  QStringLiteral("Could not allocate an ODBC statement."));
        if (queryTimeoutSeconds > 0) {
            // A driver that cannot time a query out still runs it; that is
            // no reason to refuse the statement.
            SQLSetStmtAttrW(m_handle, SQL_ATTR_QUERY_TIMEOUT,
                            reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(queryTimeoutSeconds)), SQL_IS_UINTEGER);
        }
    }
    ~Statement()
    {
        if (m_handle)
            SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    SQLHSTMT get() const { return m_handle; }
    bool wide() const { return m_wide; }
    SQLRETURN check(SQLRETURN rc, const QString& whatFailed, std::vector<Error>* messages = nullptr) const
    {
        return db::check(rc, DiagSource{SQL_HANDLE_STMT, m_handle, m_wide}, whatFailed, messages);
    }

private:
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    bool m_wide = true;
};

// How a column's values are read, from the SQL type that the driver reports.
enum class ColumnKind { Integer, Money, Double, DateTime, Time, Boolean, Binary, Text };

ColumnKind kindOf(SQLSMALLINT sqlType, SQLSMALLINT scale)
{
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return ColumnKind::Integer;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // SQL Server's money and smallmoney arrive as decimal with 4 places and
        // go exactly into the currency type; a finer column (a rate, a factor)
        // would lose places there, so it is read as a number.
        return scale <= 4 ? ColumnKind::Money : ColumnKind::Double;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ColumnKind::Double;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP:
        return ColumnKind::DateTime;
    case SQL_TYPE_TIME:
    case SQL_TIME:
    case kSqlServerTime:
        return ColumnKind::Time;
    case SQL_BIT:
        return ColumnKind::Boolean;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return ColumnKind::Binary;
    default:
        return ColumnKind::Text;
    }
}

// A time of day without a date is put on 30 December 1899, the zero of date
// values, where a bare time has always been kept in a date.
QDate timeOnlyDate() { return QDate(1899, 12, 30); }

QDateTime toDateTime(const SQL_TIMESTAMP_STRUCT& ts)
{
    return QDateTime(QDate(ts.year, ts.month, ts.day),
                     QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000)));
}

// Decimal text as a Currency, exactly.  A value beyond what Currency holds
// (a numeric(38) total, say) is still shown, as a double, rather than lost.
QVariant moneyFromText(const QByteArray& text)
{
    const QString s = QString::fromLatin1(text);
    if (std::optional<Currency> value = Currency::parse(s))
        return QVariant::fromValue(*value);
    return QVariant(s.toDouble());
}

QString currencyText(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toString();
    if (value.metaType().id() == QMetaType::QString) {
        if (std::optional<Currency> parsed = Currency::parse(value.toString()))
            return parsed->toString();
    }
    return Currency::fromDouble(value.toDouble()).toString();
}

// Reads a character or binary column in pieces, so a value of any length
// comes whole.  `cType` is SQL_C_WCHAR, SQL_C_CHAR or SQL_C_BINARY.
QByteArray readLong(const Statement& stmt, SQLUSMALLINT column, SQLSMALLINT cType, bool& isNull)
{
    const SQLLEN unit = cType == SQL_C_WCHAR ? SQLLEN(sizeof(SQLWCHAR)) : 1;
    // Character data is always followed by a terminator in the buffer.
    const SQLLEN terminator = cType == SQL_C_BINARY ? 0 : unit;
    const SQLLEN bufferBytes = kTextChunkChars * unit;
    std::vector<char> buffer(size_t(bufferBytes), 0);
    QByteArray value;
    isNull = false;
    for (bool first = true;; first = false) {
        SQLLEN indicator = 0;
        SQLRETURN rc = SQLGetData(stmt.get(), column, cType, buffer.data(), bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            break;   // the previous piece was the last one
        stmt.check(rc, QStringLiteral("Could not read column %1.").arg(column));
        if (indicator == SQL_NULL_DATA) {
            isNull = first;
            break;
        }
        const bool truncated = indicator == SQL_NO_TOTAL || indicator > bufferBytes - terminator;
        const SQLLEN bytes = truncated ? (bufferBytes - terminator) / unit * unit : indicator;
        value.append(buffer.data(), qsizetype(bytes));
        if (!truncated)
            break;
    }
    return value;
}

QVariant readValue(const Statement& stmt, SQLUSMALLINT column, ColumnKind kind)
{
    const QString failed = QStringLiteral("Could not read column %1.").arg(column);
    SQLLEN indicator = 0;
    switch (kind) {
    case ColumnKind::Integer: {
        SQLBIGINT v = 0;
        stmt.check(SQLGetData(stmt.get(), column, SQL_C_SBIGINT, &v, sizeof v, &indicator), failed);
        return indicator == SQL_NULL_DATA ? QVariant() : QVariant(qlonglong(v));
    }
    case ColumnKind::Money: {
        char text[kDecimalTextBytes] = {};
        stmt.check(SQLGetData(stmt.get(), column, SQL_C_CHAR, text, sizeof text, &indicator), failed);
        if (indicator == SQL_NULL_DATA)
            return {};
        return moneyFromText(QByteArray(text, qsizetype(std::strlen(text))));
    }
    case ColumnKind::Double: {
        double v = 0;
        stmt.check(SQLGetData(stmt.get(), column, SQL_C_DOUBLE, &v, sizeof v, &indicator), failed);
        return indicator == SQL_NULL_DATA ? QVariant() : QVariant(v);
    }
    case ColumnKind::DateTime: {
        SQL_TIMESTAMP_STRUCT ts = {};
        stmt.check(SQLGetData(stmt.get(), column, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator), failed);
        return indicator == SQL_NULL_DATA ? QVariant() : QVariant(toDateTime(ts));
    }
    case ColumnKind::Time: {
        SQL_TIME_STRUCT t = {};
        stmt.check(SQLGetData(stmt.get(), column, SQL_C_TYPE_TIME, &t, sizeof t, &indicator), failed);
        if (indicator == SQL_NULL_DATA)
            return {};
        return QVariant(QDateTime(timeOnlyDate(), QTime(t.hour, t.minute, t.second)));
    }
    case ColumnKind::Boolean: {
        unsigned char v = 0;
        stmt.check(SQLGetData(stmt.get(), column, SQL_C_BIT, &v, sizeof v, &indicator), failed);
        return indicator == SQL_NULL_DATA ? QVariant() : QVariant(v != 0);
    }
    case ColumnKind::Binary: {
        bool isNull = false;
        QByteArray bytes = readLong(stmt, column, SQL_C_BINARY, isNull);
        return isNull ? QVariant() : QVariant(bytes);
    }
    case ColumnKind::Text: {
        bool isNull = false;
        // Pieces are joined before decoding: a piece may end inside a character.
        const QByteArray bytes = readLong(stmt, column, stmt.wide() ? SQL_C_WCHAR : SQL_C_CHAR, isNull);
        if (isNull)
            return {};
        // Empty text stays empty text, never Null.
        QString text(QLatin1String(""));
        if (stmt.wide())
            text.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                           bytes.size() / qsizetype(sizeof(SQLWCHAR))));
        else
            text.append(QString::fromUtf8(bytes));
        return QVariant(text);
    }
    }
    return {};
}

ResultSet readResultSet(const Statement& stmt, SQLSMALLINT columnCount, std::vector<Error>& messages)
{
    ResultSet rs;
    rs.hasColumns = true;
    std::vector<ColumnKind> kinds;
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columnCount); ++c) {
        SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        const QString failed = QStringLiteral("Could not describe column %1.").arg(c);
        if (stmt.wide()) {
            SQLWCHAR name[256] = {};
            stmt.check(SQLDescribeColW(stmt.get(), c, name, SQLSMALLINT(std::size(name)), &nameLength, &sqlType,
                                       &size, &digits, &nullable), failed);
            rs.columns.append(fromWide(name, std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1)));
        } else {
            SQLCHAR name[512] = {};
            stmt.check(SQLDescribeCol(stmt.get(), c, name, SQLSMALLINT(std::size(name)), &nameLength, &sqlType,
                                      &size, &digits, &nullable), failed);
            rs.columns.append(QString::fromUtf8(reinterpret_cast<const char*>(name),
                                                std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1)));
        }
        kinds.push_back(kindOf(sqlType, digits));
    }
    for (;;) {
        const SQLRETURN rc = stmt.check(SQLFetch(stmt.get()), QStringLiteral("Could not fetch a row."), &messages);
        if (rc == SQL_NO_DATA)
            break;
        Row row;
        row.reserve(kinds.size());
        for (size_t c = 0; c < kinds.size(); ++c)
            row.push_back(readValue(stmt, SQLUSMALLINT(c + 1), kinds[c]));
        rs.rows.push_back(std::move(row));
    }
    return rs;
}

// Reads every result the executed statement has, so that output parameters
// and later messages arrive.  The answer is the first result set that had
// columns, the one a recordset opened on a procedure shows; records affected
// add up over the statements that wrote (a SELECT's row count is not a count
// of records affected).
void readAllResults(const Statement& stmt, SQLRETURN rc, ExecResult& out)
{
    bool anyCount = false;
    long affected = 0;
    for (;;) {
        SQLSMALLINT columns = 0;
        stmt.check(SQLNumResultCols(stmt.get(), &columns), QStringLiteral("Could not read the result."));
        if (columns > 0) {
            ResultSet rs = readResultSet(stmt, columns, out.messages);
            if (!out.result.hasColumns) out.result = std::move(rs);
        } else {
            SQLLEN count = -1;
            if (SQL_SUCCEEDED(SQLRowCount(stmt.get(), &count)) && count >= 0) {
                affected += long(count);
                anyCount = true;
            } else if (rc == SQL_NO_DATA) {
                // A searched UPDATE or DELETE that found nothing to change.
                anyCount = true;
            }
        }
        rc = stmt.check(SQLMoreResults(stmt.get()), QStringLiteral("Could not read the next result."), &out.messages);
        if (rc == SQL_NO_DATA)
            break;
    }
    out.recordsAffected = anyCount ? affected : -1;
}

ExecResult executeDirect(const Statement& stmt, const QString& sql)
{
    ExecResult out;
    const QString failed = QStringLiteral("The statement failed.");
    SQLRETURN rc;
    if (stmt.wide()) {
        std::vector<SQLWCHAR> text = wide(sql);
        rc = stmt.check(SQLExecDirectW(stmt.get(), text.data(), SQL_NTS), failed, &out.messages);
    } else {
        QByteArray text = narrow(sql);
        rc = stmt.check(SQLExecDirect(stmt.get(), sqlText(text), SQL_NTS), failed, &out.messages);
    }
    readAllResults(stmt, rc, out);
    return out;
}

// A procedure parameter bound to the statement: its buffer must live until
// the last result has been read, when output values are in place.
struct BoundParameter {
    Parameter* param = nullptr;
    SQLSMALLINT ioType = SQL_PARAM_INPUT;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 0;
    SQLSMALLINT digits = 0;
    std::vector<char> buffer;
    SQLLEN indicator = SQL_NULL_DATA;
};

SQLSMALLINT ioTypeOf(ParameterDirection direction)
{
    switch (direction) {
    case ParameterDirection::Input: return SQL_PARAM_INPUT;
    case ParameterDirection::Output: return SQL_PARAM_OUTPUT;
    case ParameterDirection::InputOutput: return SQL_PARAM_INPUT_OUTPUT;
    case ParameterDirection::ReturnValue: return SQL_PARAM_OUTPUT;
    }
    return SQL_PARAM_INPUT;
}

template <typename T>
void store(BoundParameter& b, const T& value)
{
    b.buffer.assign(sizeof(T), 0);
    std::memcpy(b.buffer.data(), &value, sizeof(T));
}

template <typename T>
T load(const BoundParameter& b)
{
    T value{};
    std::memcpy(&value, b.buffer.data(), sizeof(T));
    return value;
}

BoundParameter bind(Parameter& p, bool wideText)
{
    BoundParameter b;
    b.param = &p;
    b.ioType = ioTypeOf(p.Direction);
    const bool sendsValue = b.ioType != SQL_PARAM_OUTPUT && !p.Value.isNull();
    switch (p.Type) {
    case DataType::Text: {
        const QString text = sendsValue ? p.Value.toString() : QString();
        int chars = std::max(p.Size, int(text.size()));
        if (b.ioType != SQL_PARAM_INPUT && p.Size <= 0)
            chars = std::max(chars, kDefaultOutputTextChars);
        chars = std::max(chars, 1);
        b.columnSize = SQLULEN(chars);
        if (wideText) {
            b.cType = SQL_C_WCHAR;
            b.sqlType = chars > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            b.buffer.assign((size_t(chars) + 1) * sizeof(SQLWCHAR), 0);
            std::memcpy(b.buffer.data(), text.utf16(), size_t(text.size()) * sizeof(SQLWCHAR));
            b.indicator = SQLLEN(text.size()) * SQLLEN(sizeof(SQLWCHAR));
        } else {
            // Up to three UTF-8 bytes for each UTF-16 unit.
            const QByteArray bytes = text.toUtf8();
            b.cType = SQL_C_CHAR;
            b.sqlType = chars > 8000 ? SQL_LONGVARCHAR : SQL_VARCHAR;
            b.buffer.assign(size_t(chars) * 3 + 1, 0);
            std::memcpy(b.buffer.data(), bytes.constData(), size_t(bytes.size()));
            b.indicator = SQLLEN(bytes.size());
        }
        break;
    }
    case DataType::Integer: {
        const qlonglong v = sendsValue ? p.Value.toLongLong() : 0;
        b.cType = SQL_C_SBIGINT;
        // Procedures take int parameters; only a value beyond int goes as bigint.
        const bool fitsInt = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
        b.sqlType = fitsInt ? SQL_INTEGER : SQL_BIGINT;
        b.columnSize = fitsInt ? 10 : 19;
        store(b, SQLBIGINT(v));
        b.indicator = sizeof(SQLBIGINT);
        break;
    }
    case DataType::Double:
        b.cType = SQL_C_DOUBLE;
        b.sqlType = SQL_DOUBLE;
        b.columnSize = 15;
        store(b, sendsValue ? p.Value.toDouble() : 0.0);
        b.indicator = sizeof(double);
        break;
    case DataType::Currency: {
        // Sent and read back as decimal text, so no amount passes through a double.
        const QByteArray text = sendsValue ? currencyText(p.Value).toLatin1() : QByteArray();
        b.cType = SQL_C_CHAR;
        b.sqlType = SQL_DECIMAL;
        b.columnSize = 19;
        b.digits = 4;
        b.buffer.assign(size_t(kDecimalTextBytes), 0);
        std::memcpy(b.buffer.data(), text.constData(), size_t(std::min<qsizetype>(text.size(), kDecimalTextBytes - 1)));
        b.indicator = SQL_NTS;
        break;
    }
    case DataType::Date: {
        SQL_TIMESTAMP_STRUCT ts = {};
        if (sendsValue) {
            const QDateTime dt = p.Value.toDateTime();
            ts.year = SQLSMALLINT(dt.date().year());
            ts.month = SQLUSMALLINT(dt.date().month());
            ts.day = SQLUSMALLINT(dt.date().day());
            ts.hour = SQLUSMALLINT(dt.time().hour());
            ts.minute = SQLUSMALLINT(dt.time().minute());
            ts.second = SQLUSMALLINT(dt.time().second());
            ts.fraction = SQLUINTEGER(dt.time().msec()) * 1000000u;
        }
        b.cType = SQL_C_TYPE_TIMESTAMP;
        b.sqlType = SQL_TYPE_TIMESTAMP;
        b.columnSize = 23;
        b.digits = 3;
        store(b, ts);
        b.indicator = sizeof(ts);
        break;
    }
    case DataType::Boolean:
        b.cType = SQL_C_BIT;
        b.sqlType = SQL_BIT;
        b.columnSize = 1;
        store(b, static_cast<unsigned char>(sendsValue && p.Value.toBool() ? 1 : 0));
        b.indicator = 1;
        break;
    }
    if (!sendsValue && b.ioType != SQL_PARAM_OUTPUT)
        b.indicator = SQL_NULL_DATA;
    return b;
}

QVariant readBack(const BoundParameter& b)
{
    if (b.indicator == SQL_NULL_DATA)
        return {};
    switch (b.param->Type) {
    case DataType::Text: {
        const bool wideText = b.cType == SQL_C_WCHAR;
        const SQLLEN unit = wideText ? SQLLEN(sizeof(SQLWCHAR)) : 1;
        const SQLLEN room = SQLLEN(b.buffer.size()) - unit;
        const SQLLEN bytes = (b.indicator == SQL_NO_TOTAL || b.indicator > room) ? room : b.indicator;
        QString text(QLatin1String(""));
        if (wideText)
            text.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(b.buffer.data()),
                                           qsizetype(bytes) / qsizetype(sizeof(SQLWCHAR))));
        else
            text.append(QString::fromUtf8(b.buffer.data(), qsizetype(bytes)));
        return text;
    }
    case DataType::Integer:
        return QVariant(qlonglong(load<SQLBIGINT>(b)));
    case DataType::Double:
        return QVariant(load<double>(b));
    case DataType::Currency:
        return moneyFromText(QByteArray(b.buffer.data(), qsizetype(std::strlen(b.buffer.data()))));
    case DataType::Date:
        return QVariant(toDateTime(load<SQL_TIMESTAMP_STRUCT>(b)));
    case DataType::Boolean:
        return QVariant(load<unsigned char>(b) != 0);
    }
    return {};
}

QString bracketed(const QString& name)
{
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        return name;
    QString escaped = name;
    escaped.replace(QLatin1String("]"), QLatin1String("]]"));
    return QLatin1Char('[') + escaped + QLatin1Char(']');
}

} // namespace

struct OdbcBackend::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    bool sqlServer = false;
    // Wide calls until the driver is known: the driver manager's own
    // messages are plain ASCII either way.
    bool wideText = true;

    ~Handles() { release(); }

    DiagSource onConnection() const { return DiagSource{SQL_HANDLE_DBC, dbc, wideText}; }

    void setAutocommit(bool on, const QString& whatFailed) const
    {
        check(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT,
                                reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                                SQL_IS_UINTEGER),
              onConnection(), whatFailed);
    }

    void release()
    {
        if (connected)
            SQLDisconnect(dbc);
        connected = false;
        if (dbc)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        dbc = SQL_NULL_HDBC;
        if (env)
            SQLFreeHandle(SQL_HANDLE_ENV, env);
        env = SQL_NULL_HENV;
    }
};

OdbcBackend::OdbcBackend(const QString& connectionString, int connectionTimeoutSeconds)
    : m_handles(std::make_unique<Handles>())
{
    Handles& h = *m_handles;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env)))
        throw DbException(ErrorNumber::GeneralError, kSource, QStringLiteral("Could not start the ODBC driver manager."));
    const DiagSource onEnv{SQL_HANDLE_ENV, h.env, true};
    check(SQLSetEnvAttr(h.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0), onEnv,
          QStringLiteral("Could not select ODBC version 3."));
    check(SQLAllocHandle(SQL_HANDLE_DBC, h.env, &h.dbc), onEnv, QStringLiteral("Could not allocate an ODBC connection."));
    if (connectionTimeoutSeconds > 0) {
        SQLSetConnectAttr(h.dbc, SQL_ATTR_LOGIN_TIMEOUT,
                          reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(connectionTimeoutSeconds)), SQL_IS_UINTEGER);
    }
    std::vector<SQLWCHAR> text = wide(connectionString);
    SQLSMALLINT outLength = 0;
    check(SQLDriverConnectW(h.dbc, nullptr, text.data(), SQL_NTS, nullptr, 0, &outLength, SQL_DRIVER_NOPROMPT),
          h.onConnection(), QStringLiteral("Could not connect to the database server."));
    h.connected = true;

    SQLCHAR dbms[128] = {};
    SQLSMALLINT dbmsLength = 0;
    if (SQL_SUCCEEDED(SQLGetInfo(h.dbc, SQL_DBMS_NAME, dbms, sizeof dbms, &dbmsLength)))
        h.sqlServer = QString::fromLatin1(reinterpret_cast<const char*>(dbms)).contains(QLatin1String("SQL Server"), Qt::CaseInsensitive);
    h.wideText = h.sqlServer;
    if (h.sqlServer) {
        // The login's database is where unqualified names go until told otherwise.
        SQLWCHAR catalog[256] = {};
        SQLINTEGER catalogLength = 0;
        if (SQL_SUCCEEDED(SQLGetConnectAttrW(h.dbc, SQL_ATTR_CURRENT_CATALOG, catalog, sizeof catalog - sizeof(SQLWCHAR), &catalogLength)))
            m_defaultDatabase = fromWide(catalog, std::clamp<qsizetype>(catalogLength / qsizetype(sizeof(SQLWCHAR)), 0, qsizetype(std::size(catalog)) - 1));
    }
}

OdbcBackend::~OdbcBackend()
{
    close();
}

OdbcBackend::Handles& OdbcBackend::handles()
{
    if (!m_handles || !m_handles->connected)
        throw DbException(ErrorNumber::ObjectClosed, kSource, QStringLiteral("The connection is closed."));
    return *m_handles;
}

// Notes a lost link in what a call raised or reported, so that a commit on it
// is never taken for one.  Not every driver reports a lost link in the
// connection class: one passes on the server's own state for a session it
// ended (an operator's kill, a shutdown).  When a call fails, the driver is
// asked whether the link is still there, and a dead one is raised as lost,
// with the driver's number and text.
template <class Work>
ExecResult OdbcBackend::watched(Work&& work)
{
    try {
        ExecResult r = work();
        for (const Error& m : r.messages)
            if (IsConnectionLost(m))
                m_lost = true;
        return r;
    } catch (const DbException& e) {
        if (IsConnectionLost(e.error())) {
            m_lost = true;
            throw;
        }
        if (!linkDead())
            throw;
        m_lost = true;
        Error lost = e.error();
        lost.SQLState = QString::fromLatin1(ConnectionLostState);
        throw DbException(std::move(lost));
    }
}

bool OdbcBackend::linkDead() const
{
    if (!m_handles || !m_handles->connected)
        return false;
    SQLUINTEGER dead = SQL_CD_FALSE;
    // A driver that cannot tell is taken at its word that the link is there.
    return SQL_SUCCEEDED(SQLGetConnectAttr(m_handles->dbc, SQL_ATTR_CONNECTION_DEAD, &dead, SQL_IS_UINTEGER, nullptr))
        && dead == SQL_CD_TRUE;
}

ExecResult OdbcBackend::execute(const QString& sql)
{
    Handles& h = handles();
    Statement stmt(h.dbc, h.wideText, m_commandTimeout);
    return watched([&] { return executeDirect(stmt, sql); });
}

ExecResult OdbcBackend::callProcedure(const QString& name, std::vector<Parameter>& params)
{
    Handles& h = handles();
    Statement stmt(h.dbc, h.wideText, m_commandTimeout);

    // The return value is the first marker of the call, wherever it stands in the list.
    std::vector<BoundParameter> bound;
    bound.reserve(params.size());
    for (Parameter& p : params)
        if (p.Direction == ParameterDirection::ReturnValue)
            bound.push_back(bind(p, h.wideText));
    const bool hasReturn = !bound.empty();
    for (Parameter& p : params)
        if (p.Direction != ParameterDirection::ReturnValue)
            bound.push_back(bind(p, h.wideText));

    QString call = hasReturn ? QStringLiteral("{? = call ") : QStringLiteral("{call ");
    call += name;
    const size_t argumentCount = bound.size() - (hasReturn ? 1 : 0);
    if (argumentCount > 0) {
        QStringList markers;
        for (size_t i = 0; i < argumentCount; ++i)
            markers << QStringLiteral("?");
        call += QLatin1Char('(') + markers.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    call += QLatin1Char('}');

    for (size_t i = 0; i < bound.size(); ++i) {
        BoundParameter& b = bound[i];
        stmt.check(SQLBindParameter(stmt.get(), SQLUSMALLINT(i + 1), b.ioType, b.cType, b.sqlType, b.columnSize,
                                    b.digits, b.buffer.data(), SQLLEN(b.buffer.size()), &b.indicator),
                   QStringLiteral("Could not bind parameter %1 of %2.").arg(b.param->Name, name));
    }

    ExecResult out = watched([&] { return executeDirect(stmt, call); });
    // Output values are in their buffers only now that every result has been read.
    for (const BoundParameter& b : bound)
        if (b.ioType != SQL_PARAM_INPUT)
            b.param->Value = readBack(b);
    return out;
}

void OdbcBackend::beginTransaction()
{
    Handles& h = handles();
    watched([&] {
        h.setAutocommit(false, QStringLiteral("Could not begin a transaction."));
        return ExecResult{};
    });
    m_inTransaction = true;
}

// A failed commit or rollback leaves autocommit off on purpose: switching it
// back on commits whatever is pending, which after a failed commit is half a
// posting.  The caller rolls back (or closes, which rolls back).
void OdbcBackend::commit()
{
    Handles& h = handles();
    // Some drivers answer a commit on a dead link with success and nothing
    // stored: once the link was reported lost, the commit is not asked for.
    if (m_lost)
        throw DbException(Error{ErrorNumber::ConnectionLost, kSource,
                                QStringLiteral("The connection to the server was lost during the transaction; "
                                               "it was not committed."),
                                QString::fromLatin1(ConnectionLostState)});
    watched([&] {
        check(SQLEndTran(SQL_HANDLE_DBC, h.dbc, SQL_COMMIT), h.onConnection(),
              QStringLiteral("Could not commit the transaction."));
        return ExecResult{};
    });
    // Committed, whatever follows.  A link that then cannot return to
    // autocommit is in a state nobody can vouch for: it is closed, and the
    // connection opens a new one at its next use.
    m_inTransaction = false;
    try {
        h.setAutocommit(true, QStringLiteral("Could not return to autocommit."));
    } catch (const DbException&) {
        close();
    }
}

void OdbcBackend::rollback()
{
    Handles& h = handles();
    check(SQLEndTran(SQL_HANDLE_DBC, h.dbc, SQL_ROLLBACK), h.onConnection(),
          QStringLiteral("Could not roll back the transaction."));
    m_inTransaction = false;
    h.setAutocommit(true, QStringLiteral("Could not return to autocommit."));
}

void OdbcBackend::setDefaultDatabase(const QString& name)
{
    Handles& h = handles();
    if (h.sqlServer) {
        // A database that does not exist or may not be used is an error the
        // cashier must see.
        Statement stmt(h.dbc, h.wideText, m_commandTimeout);
        executeDirect(stmt, QStringLiteral("USE ") + bracketed(name));
        m_defaultDatabase = name;
        return;
    }
    QByteArray catalog = narrow(name);
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(h.dbc, SQL_ATTR_CURRENT_CATALOG, sqlText(catalog), SQLINTEGER(catalog.size())))) {
        try {
            Statement stmt(h.dbc, h.wideText, m_commandTimeout);
            executeDirect(stmt, QStringLiteral("USE ") + name);
        } catch (const DbException&) {
            // Neither worked: the driver has no databases to switch between.
        }
    }
    // A driver without databases of its own (SQLite's: one file is one
    // database, and it accepts a catalog only to ignore it) has nothing to
    // switch, which is no failure; the name is kept so the connection answers
    // what it was asked to use.
    m_defaultDatabase = name;
}

QString OdbcBackend::defaultDatabase() const
{
    return m_defaultDatabase;
}

bool OdbcBackend::isOpen() const
{
    return m_handles && m_handles->connected;
}

void OdbcBackend::setCommandTimeout(int seconds)
{
    m_commandTimeout = std::max(seconds, 0);
}

void OdbcBackend::close()
{
    if (!m_handles)
        return;
    if (m_handles->connected && m_inTransaction) {
        // What the server would do with work never committed; and a driver
        // refuses to disconnect while a transaction is open.
        SQLEndTran(SQL_HANDLE_DBC, m_handles->dbc, SQL_ROLLBACK);
        m_inTransaction = false;
    }
    m_handles->release();
    m_handles.reset();
}

std::unique_ptr<Backend> openOdbcBackend(const QString& connectionString, int connectionTimeoutSeconds)
{
    return std::make_unique<OdbcBackend>(connectionString, connectionTimeoutSeconds);
}

} // namespace db
