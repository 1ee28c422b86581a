/*
 * Turns a query's rows into sorted texts that can be compared across connections.
 */
#include "OwnRows.h"

#include "platform/db/Transaction.h"

namespace doctors {

QStringList OwnRows(db::Connection& connection, const QString& sql)
{
    db::Recordset rs = connection.OpenRecordset(sql);
    db::CheckStatement(connection);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        // Nulls get a mark of their own, so they differ from empty texts: "12|<null>|A" against
        // "12||A".
        for (int c = 0; c < rs.FieldCount(); ++c) cells << (rs.Fields(c).IsNull() ? "<null>" : rs.Fields(c).Text());
        rows << cells.join('|');
    }
    rows.sort();
    return rows;
}

} // namespace doctors
