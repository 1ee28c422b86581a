#include "StatementFiles.h"

#include "EmbeddedServer.h"

#include <QRegularExpression>
#include <strings.h>

namespace db::embedded {

// COMMIT, END or RELEASE: a statement that can end a transaction, and then
// needs the write lock of every file the transaction wrote.
bool isEndOfTransaction(const char* sql)
{
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
    return strncasecmp(sql, "commit", 6) == 0 || strncasecmp(sql, "end", 3) == 0 || strncasecmp(sql, "release", 7) == 0;
}

const QList<QByteArray>& fileNames()
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> list{"main", printBufferFile().toUtf8()};
        for (const QString& name : databaseNames()) list << name.toUtf8();
        return list;
    }();
    return names;
}

FileMask fileBit(const char* schema)
{
    if (!schema) return 0;
    const QList<QByteArray>& names = fileNames();
    for (int k = 0; k < names.size(); ++k)
        if (strcasecmp(names[k].constData(), schema) == 0) return FileMask(1) << k;
    return 0;  // "temp": this connection's own
}

// The tables a procedure body writes, for taking their files' write locks
// before the body reads anything.
QStringList writtenTables(const QString& body)
{
    static const QRegularExpression write(
        R"(\b(?:insert\s+(?:or\s+\w+\s+)?into|replace\s+into|update|delete\s+from)\s+((?:\w+\.)?\w+))",
        QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (auto it = write.globalMatch(body); it.hasNext();) {
        const QString table = it.next().captured(1);
        if (!tables.contains(table, Qt::CaseInsensitive)) tables << table;
    }
    return tables;
}

} // namespace db::embedded
