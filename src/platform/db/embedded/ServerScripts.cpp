/*
 * Reads the SQL scripts under the server folder and turns them into statements, views and table
 * names. Schema scripts are listed in name order, assigned to a database by their file name and
 * cut into statements; from these come the view statements, with their stamp, and a database's
 * table names. Nothing is cached here, so each call looks up the folder and reads the files again.
 * Running SQL on a database file is a separate job with a connection of its own.
 */
#include "ServerScripts.h"

#include "EmbeddedServer.h"
#include "FolderChecks.h"
#include "FolderWork.h"
#include "SqliteFailures.h"
#include "SqliteFunctions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

#ifndef CASHIER_SERVER_DIR
#define CASHIER_SERVER_DIR ""
#endif

namespace db::embedded {
namespace folderwork {

QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbException(ErrorNumber::GeneralError, kSource, "Cannot read " + path);
    return QString::fromUtf8(f.readAll());
}

// A missing folder gives an empty list, not a failure; requireScripts relies on this. The name
// order also fixes the order of the views and so their stamp.
QFileInfoList scripts(const QString& sub)
{
    return QDir(QDir(serverScriptsFolder()).filePath(sub)).entryInfoList({"*.sql"}, QDir::Files, QDir::Name);
}

// Text columns compare as on the hospital's server (see the TSQL collation).
QString withServerCollation(QString ddl)
{
    static const QRegularExpression textType(
        R"(\b(n?varchar|n?char|n?text|sysname)\b(\s*\(\s*(\d+|max)\s*\))?(?!\s+collate))",
        QRegularExpression::CaseInsensitiveOption);
    // The length stays with its type: "varchar(20)" becomes "varchar(20) COLLATE TSQL".
    return ddl.replace(textType, "\\1\\2 COLLATE TSQL");
}

// Begins no transaction of its own: when a statement fails, those before it stay done unless `sql`
// opens a transaction itself.
void runDirect(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close; a handle is to
        // be closed even after a failed open.
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbException(ErrorNumber::GeneralError, kSource, why);
    }
    // The registered functions are given this address, so it must outlive the connection, which is
    // closed below before it goes out of scope.
    CallContext unused;
    registerFunctions(db, &unused);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString why = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DbException(ErrorNumber::GeneralError, kSource, why + " in " + file, failureOfSqlite(rc));
}

// Answers the name as databaseNames() or printBufferFile() spells it, whatever the case of the
// file's name.
QString databaseOfScript(const QFileInfo& f)
{
    const QString base = f.fileName();
    const QString db = base.left(base.indexOf('.'));
    for (const QString& n : databaseNames())
        if (n.compare(db, Qt::CaseInsensitive) == 0) return n;
    if (printBufferFile().compare(db, Qt::CaseInsensitive) == 0) return printBufferFile();
    throw DbException(ErrorNumber::GeneralError, kSource,
                      "Schema script " + base + " does not start with a database name");
}

// --- statements of a script ---------------------------------------------

// The statements of a script, each with its leading comments and blanks
// taken off.
QStringList statementsOf(const QString& script)
{
    static const QRegularExpression lead(R"(^(?:\s+|--[^\n]*(?:\n|$)|/\*.*?\*/)*)",
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    const QByteArray utf8 = script.toUtf8();
    qsizetype from = 0;
    for (qsizetype at = utf8.indexOf(';'); at >= 0; at = utf8.indexOf(';', at + 1)) {
        const QByteArray candidate = utf8.mid(from, at + 1 - from);
        // A semicolon inside a string, a comment or a trigger's body ends nothing. In "SELECT
        // 'a;b';" the first candidate, "SELECT 'a;", is incomplete, so `from` stays and the next
        // candidate runs to the last semicolon.
        if (!sqlite3_complete(candidate.constData())) continue;
        QString statement = QString::fromUtf8(candidate);
        statement.remove(lead);
        if (statement != ";" && !statement.isEmpty()) out << statement;
        from = at + 1;
    }
    // A last statement without its semicolon.
    QString rest = QString::fromUtf8(utf8.mid(from));
    // Comments after the last statement leave nothing here, so they make no statement.
    rest.remove(lead);
    if (!rest.trimmed().isEmpty()) out << rest;
    return out;
}

QString qualifiedView(const QString& statement, const QString& database)
{
    // Anchored at the start, so it needs statements whose leading comments statementsOf has taken
    // off.
    static const QRegularExpression createView(R"(^CREATE\s+VIEW\s+(?:IF\s+NOT\s+EXISTS\s+)?)",
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = createView.match(statement);
    if (!m.hasMatch()) return {};
    // The match ends just before the view's name: for database "Db", "CREATE VIEW v AS" becomes
    // "CREATE VIEW "Db".v AS".
    return QString(statement).insert(m.capturedEnd(), "\"" + database + "\".");
}

// A schema script's CREATE VIEW statements are the views: made again at any
// start whose scripts' views differ from the folder's, never a version of
// their own.  Everything else of the schema scripts (tables, indexes) is the
// schema that upgrade steps change.
std::vector<ViewStatement> viewStatements()
{
    std::vector<ViewStatement> views;
    for (const QFileInfo& f : scripts("schema")) {
        const QString database = databaseOfScript(f);
        for (const QString& statement : statementsOf(readFile(f.filePath()))) {
            const QString sql = qualifiedView(statement, database);
            if (!sql.isEmpty()) views.push_back({database, withServerCollation(sql)});
        }
    }
    return views;
}

// Covers the text with its collation and the order of the views, so a change to either gives
// another stamp, as does an edited comment inside a statement.
QByteArray viewsStamp(const std::vector<ViewStatement>& views)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const ViewStatement& v : views) {
        hash.addData(v.database.toUtf8());
        hash.addData(QByteArrayView("\n"));
        hash.addData(v.sql.toUtf8());
    }
    return hash.result().toHex();
}

void requireScripts()
{
    const QString folder = serverScriptsFolder();
    if (scripts("schema").isEmpty() || !QDir(folder).exists("procedures"))
        refuse(QString("The server's scripts are missing: %1 holds no schema or procedures folder. "
                       "Install the program again with its server folder; the data folder was left as it was.")
                   .arg(nativePath(folder)));
}

} // namespace folderwork

using namespace folderwork;

// A schema script named after no known database throws here, even when another database was asked
// for.
QStringList schemaTables(const QString& database)
{
    static const QRegularExpression createTable(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+))",
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QFileInfo& f : scripts("schema")) {
        if (databaseOfScript(f).compare(database, Qt::CaseInsensitive) != 0) continue;
        for (const QString& statement : statementsOf(readFile(f.filePath())))
            if (const QRegularExpressionMatch m = createTable.match(statement); m.hasMatch()) tables << m.captured(1);
    }
    return tables;
}

QString serverScriptsFolder()
{
    const QString env = qEnvironmentVariable("CASHIER_SERVER_DIR");
    // Taken without a look at what it holds; requireScripts refuses a folder that lacks the
    // scripts.
    if (!env.isEmpty()) return env;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("server");
        if (QDir(beside).exists("schema")) return beside;
    }
    return QStringLiteral(CASHIER_SERVER_DIR);
}

} // namespace db::embedded
