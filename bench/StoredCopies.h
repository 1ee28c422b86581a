#pragma once
// Copies of the receipts stored so far, written straight into the data
// folder's files (every row of every table of billing, INVENTORY and station
// that names one of them), each copy with receipt and slip numbers of its
// own and its dates moved back: a folder that holds a hospital's history in
// seconds instead of the hours its saves would take.

#include "platform/db/Connection.h"
#include "platform/db/embedded/Procedures.h"

#include <QString>
#include <QStringList>

namespace bench {

// Writes copies `first` .. `last` of the rows whose text columns (one of
// them) match one of the LIKE patterns `marks` and hold no "-": a marked
// text gets "-" and the copy's number, a date goes back `daysBack` (an SQL
// expression of the copy's number k) days; integer keys are numbered anew.
// A column of `unlinked` (a number pointing at another table's numbered
// row, which its copy does not know) is left empty in the copies, so that
// no copy hangs on to the row it was copied from.
inline void storeCopies(const db::ConnectionPtr& c, int first, int last, const QStringList& marks,
                        const QString& daysBack, const QStringList& unlinked = {})
{
    const QStringList databases = {"billing", "INVENTORY", "station"};
    for (const QString& database : databases) {
        db::embedded::defineProcedure("billing", "spBench_Tables",
                                      QString("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite%'").arg(database));
        QStringList names;
        for (db::Recordset rs = c->OpenRecordset("billing..spBench_Tables"); !rs.Eof(); rs.MoveNext())
            names << rs.Fields("name").Text();
        for (const QString& table : names) {
            db::embedded::defineProcedure("billing", "spBench_Columns",
                                          QString("SELECT name, type, pk FROM pragma_table_info('%1', '%2')")
                                              .arg(table, database));
            QStringList columns, values, marked;
            for (db::Recordset rs = c->OpenRecordset("billing..spBench_Columns"); !rs.Eof(); rs.MoveNext()) {
                const QString name = rs.Fields("name").Text();
                const QString type = rs.Fields("type").Text().toLower();
                if (rs.Fields("pk").Text() != "0" && type.startsWith("int")) continue;  // numbered anew
                columns << "\"" + name + "\"";
                if (unlinked.contains(name, Qt::CaseInsensitive)) {
                    values << "NULL";
                } else if (type.contains("char") || type.contains("text")) {
                    QStringList likes;
                    for (const QString& m : marks) likes << QString("\"%1\" LIKE '%2'").arg(name, m);
                    const QString mark = QString("((%1) AND \"%2\" NOT LIKE '%-%')").arg(likes.join(" OR "), name);
                    values << QString("CASE WHEN %1 THEN \"%2\" || '-' || k ELSE \"%2\" END").arg(mark, name);
                    marked << mark;
                } else if (type.startsWith("datetime")) {
                    values << QString("strftime('%Y-%m-%d %H:%M:%f', \"%1\", '-' || (%2) || ' days')")
                                  .arg(name, daysBack);
                } else {
                    values << "\"" + name + "\"";
                }
            }
            if (marked.isEmpty()) continue;
            db::embedded::defineProcedure(
                "billing", "spBench_Copy",
                QString("WITH RECURSIVE copies(k) AS (SELECT %1 UNION ALL SELECT k + 1 FROM copies WHERE k < %2) "
                        "INSERT INTO %3.\"%4\" (%5) SELECT %6 FROM %3.\"%4\", copies WHERE %7;")
                    .arg(first)
                    .arg(last)
                    .arg(database, table, columns.join(", "), values.join(", "), marked.join(" OR ")));
            c->BeginTrans();
            c->Execute("billing..spBench_Copy");
            c->CommitTrans();
        }
    }
}

} // namespace bench
