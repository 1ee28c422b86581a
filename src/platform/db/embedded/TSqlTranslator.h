#pragma once
// Turns the T-SQL text the program sends into SQLite text for the embedded
// server, or recognises it as a stored-procedure call.
//
// What it rewrites:
//   db..table, db.dbo.table        -> db.table (databases are attached by name)
//   SELECT TOP n ...               -> SELECT ... LIMIT n (at the same nesting level)
//   N'text'                        -> 'text'
//   LEFT( RIGHT( LEN( ISNULL( GETDATE( HOST_NAME( SUBSTRING( CHARINDEX(
//                                  -> functions the embedded server registers
//   DATEPART(hour, x) and kin      -> tsql_datepart('hour', x)
//   CONVERT(varchar(10), x, 101)   -> tsql_convert('varchar(10)', x, 101)
//   CAST(x AS datetime)            -> tsql_todate(x)
//   a + b, a - b                   -> tsql_add(a, b), tsql_subtract(a, b): joined,
//                                     added or moved by days by the values' types
//   DELETE table WHERE ...         -> DELETE FROM table WHERE ...
//   CAST(x AS decimal(p, s))       -> tsql_decimal(x, p, s) (rounded)
//   x LIKE '[a-c]%'                -> tsql_like(x, '[a-c]%') (character classes)
//   WITH (NOLOCK), (NOLOCK)        -> removed
//   '12/31/2026' and other literals that are a whole date (and time), where
//   they meet a date column        -> the stored form '2026-12-31 00:00:00.000'
// Bracketed names pass through: SQLite reads them as SQL Server does.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db::embedded {

struct ProcedureCall {
    QString database;   // empty when the call names no database
    QString name;
    // Arguments as literals: text (QString), integer (qlonglong), decimal
    // (double, kept with its original text) or Null (invalid QVariant).
    std::vector<QVariant> arguments;
};

struct Translation {
    std::optional<ProcedureCall> procedure;   // set when the text is a procedure call
    QString sql;                              // SQLite text otherwise
    std::vector<QVariant> values;             // bound to its ?1, ?2 ... (see Shape)
};

// What the translation knows of the tables: the declared types of their
// columns.  A date-looking literal becomes the stored date form where it
// meets a date column (compared, assigned, inserted) and stays text where it
// meets a text column; money cast to text keeps its two decimals.  Without
// it (or for a name it does not know) every date-looking literal is taken
// as a date.
struct ColumnTypes {
    QSet<QString> columns;       // every column name, in lower case
    QSet<QString> dateColumns;   // of those, the datetime ones
    QSet<QString> moneyColumns;  // and the money ones
    QHash<QString, QStringList> tableColumns;  // table (lower case) -> its columns in order
};

Translation translate(const QString& tsql, const ColumnTypes* columns = nullptr);

// A statement's shape: its text with the literals that stand as plain values
// (compared with, assigned, inserted) replaced by the parameters @p1, @p2 ...,
// and those values in order (text as QString, whole numbers as qlonglong,
// other numbers as double).  Statements that differ only in such values share
// one shape, which the embedded server translates and prepares once.
// Date-looking texts and LIKE patterns with character classes stay in the
// shape: how they translate depends on what they hold.
struct Shape {
    QString text;
    std::vector<QVariant> values;
    QStringList written;  // the lifted literals as the statement wrote them
};

// Nothing when the text is not one SELECT, INSERT, UPDATE or DELETE, holds
// parameters of its own, or has no literal to lift.
std::optional<Shape> liftLiterals(const QString& tsql);

// The SQLite text of a shape with its values as ?1, ?2 ..., when putting the
// values of `instance` (a statement the shape was lifted from) back into it
// gives exactly the instance's own translation; nothing otherwise, and the
// statement is then translated text by text.
std::optional<QString> translateShape(const Shape& shape, const QString& instance, const ColumnTypes* columns);

// The stored form of a date literal, or nothing when the text is not a date.
std::optional<QString> normaliseDateLiteral(const QString& text);

// A date literal as a wall-clock value: the server's dates carry no time
// zone, so it is held in UTC terms and never goes through the local zone
// (whose conversion reads the zone file on every call).
std::optional<QDateTime> parseDateLiteral(const QString& text);

} // namespace db::embedded
