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
//   'text' + x                     -> 'text' || x  (string concatenation)
//   WITH (NOLOCK), (NOLOCK)        -> removed
//   '12/31/2026' and other literals that are a whole date (and time)
//                                  -> the stored form '2026-12-31 00:00:00.000'
// Bracketed names pass through: SQLite reads them as SQL Server does.

#include <QDateTime>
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
};

Translation translate(const QString& tsql);

// The stored form of a date literal, or nothing when the text is not a date.
std::optional<QString> normaliseDateLiteral(const QString& text);

// A date literal as a wall-clock value: the server's dates carry no time
// zone, so it is held in UTC terms and never goes through the local zone
// (whose conversion reads the zone file on every call).
std::optional<QDateTime> parseDateLiteral(const QString& text);

} // namespace db::embedded
