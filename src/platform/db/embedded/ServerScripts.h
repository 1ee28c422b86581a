#pragma once
// The server's scripts as the embedded server reads them (server/schema,
// server/upgrade, server/demo): each file's text, its statements, the
// database a schema script makes, and the views the schema scripts hold.
// Used by the start, the upgrade and the way back of a data folder alone.

#include <QByteArray>
#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::embedded::folderwork {

QString readFile(const QString& path);

// The scripts of a folder of the server's scripts ("schema", "upgrade",
// "demo"), by name.
QFileInfoList scripts(const QString& sub);

QString withServerCollation(QString ddl);

// Runs `sql` on `file` on a connection of its own, the server's functions
// registered.
void runDirect(const QString& file, const QString& sql);

// The database a schema script makes, from its name ("billing.sql").
QString databaseOfScript(const QFileInfo& f);

QStringList statementsOf(const QString& script);

struct ViewStatement {
    QString database;
    QString sql;  // the name qualified by its database, with the server's collation
};

// The views of the schema scripts, and the stamp a folder records of them.
std::vector<ViewStatement> viewStatements();
QByteArray viewsStamp(const std::vector<ViewStatement>& views);

} // namespace db::embedded::folderwork
