#include "EmbeddedServer.h"

#include "../Error.h"
#include "EmbeddedBackend.h"
#include "Procedures.h"
#include "SqliteFunctions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <QRegularExpression>
#include <mutex>
#include <sqlite3.h>

#ifndef CASHIER_SERVER_DIR
#define CASHIER_SERVER_DIR ""
#endif

namespace db::embedded {
namespace {

std::mutex g_clockMutex;
std::function<QDateTime()> g_clock;

QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot read " + path);
    return QString::fromUtf8(f.readAll());
}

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
    return ddl.replace(textType, "\\1\\2 COLLATE TSQL");
}

void runDirect(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", why);
    }
    CallContext unused;
    registerFunctions(db, &unused);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString why = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", why + " in " + file);
}

QString databaseOfScript(const QFileInfo& f)
{
    const QString base = f.fileName();
    const QString db = base.left(base.indexOf('.'));
    for (const QString& n : databaseNames())
        if (n.compare(db, Qt::CaseInsensitive) == 0) return n;
    if (printBufferFile().compare(db, Qt::CaseInsensitive) == 0) return printBufferFile();
    throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                      "Schema script " + base + " does not start with a database name");
}

QByteArray scriptsStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* sub : {"schema", "demo"}) {
        for (const QFileInfo& f : scripts(sub)) {
            hash.addData(f.fileName().toUtf8());
            QFile file(f.filePath());
            if (file.open(QIODevice::ReadOnly)) hash.addData(file.readAll());
        }
    }
    return hash.result().toHex();
}

} // namespace

const QStringList& databaseNames()
{
    static const QStringList names = {"billing", "BUILD_FILE", "PASSWORD", "patient_Data", "station", "INVENTORY", "accounting"};
    return names;
}

const QString& printBufferFile()
{
    static const QString name = QStringLiteral("print_buffer");
    return name;
}

QString attachedNameOf(const QString& database, const QString& table)
{
    if (database.compare("billing", Qt::CaseInsensitive) == 0 && table.compare("tbCashDumpOR", Qt::CaseInsensitive) == 0)
        return printBufferFile();
    return database;
}

void ensurePrintBuffer(const QString& dataFolder)
{
    const QString file = QDir(dataFolder).filePath(printBufferFile() + ".db");
    if (QFile::exists(file)) return;
    // A data folder made before the buffer had a file of its own.
    const QString partial = file + ".new";
    QFile::remove(partial);
    QString ddl;
    for (const QFileInfo& f : scripts("schema"))
        if (databaseOfScript(f) == printBufferFile()) ddl += withServerCollation(readFile(f.filePath())) + "\n";
    runDirect(partial, ddl + "PRAGMA user_version = 1;");
    if (!QFile::rename(partial, file) && !QFile::exists(file))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot create " + file);
    QFile::remove(partial);
}

QString serverScriptsFolder()
{
    const QString env = qEnvironmentVariable("CASHIER_SERVER_DIR");
    if (!env.isEmpty()) return env;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("server");
        if (QDir(beside).exists("schema")) return beside;
    }
    return QStringLiteral(CASHIER_SERVER_DIR);
}

void createServer(const QString& dataFolder, const QStringList& dataScripts)
{
    QDir dir(dataFolder);
    if (!dir.mkpath(".")) throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot create " + dataFolder);
    for (const QString& name : databaseNames() + QStringList{printBufferFile()}) {
        const QString file = dir.filePath(name.toLower() + ".db");
        QFile::remove(file);
        QFile::remove(file + "-journal");
    }
    // The catalogue: the main database of every connection, naming the
    // databases attached to it.
    QFile::remove(catalogueFile(dataFolder));
    QFile::remove(catalogueFile(dataFolder) + "-journal");
    QStringList rows;
    for (const QString& name : databaseNames())
        rows << QString("('%1', '%2')").arg(name, name.toLower() + ".db");
    runDirect(catalogueFile(dataFolder), "CREATE TABLE server_databases (name TEXT PRIMARY KEY, file TEXT NOT NULL); "
                                         "INSERT INTO server_databases VALUES " + rows.join(", ") + ";");
    for (const QFileInfo& f : scripts("schema"))
        runDirect(dir.filePath(databaseOfScript(f).toLower() + ".db"), withServerCollation(readFile(f.filePath())));
    // Databases with no tables yet still exist, as on the server.
    for (const QString& name : databaseNames() + QStringList{printBufferFile()})
        runDirect(dir.filePath(name.toLower() + ".db"), "PRAGMA user_version = 1;");

    if (dataScripts.isEmpty()) return;
    auto backend = openEmbeddedBackend(dataFolder, 5000);
    for (const QString& script : dataScripts) {
        try {
            backend->execute(readFile(script));
        } catch (const DbException& e) {
            throw DbException(e.Number(), e.Source(), e.Description() + " (in " + QFileInfo(script).fileName() + ")");
        }
    }
}

bool ensureDemoServer(const QString& dataFolder)
{
    const QByteArray stamp = scriptsStamp();
    QFile stampFile(QDir(dataFolder).filePath("server.stamp"));
    bool current = stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == stamp;
    stampFile.close();
    for (const QString& name : databaseNames())
        current = current && QFile::exists(QDir(dataFolder).filePath(name.toLower() + ".db"));
    if (current) return false;
    QStringList demo;
    for (const QFileInfo& f : scripts("demo")) demo << f.filePath();
    createServer(dataFolder, demo);
    if (stampFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) stampFile.write(stamp);
    return true;
}

void setServerClock(std::function<QDateTime()> clock)
{
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(clock);
}

QDateTime serverNow()
{
    {
        std::lock_guard lock(g_clockMutex);
        if (g_clock) return g_clock();
    }
    // The server's dates are wall-clock times held in UTC terms (see
    // parseDateLiteral).  The local zone's offset is looked up once a
    // minute: QDateTime::currentDateTime() reads the zone file at every
    // call, and GETDATE() is called for every row a statement reads or
    // writes.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    thread_local qint64 minute = -1;
    thread_local qint64 offsetMs = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now / 60000 != minute) {
        minute = now / 60000;
        offsetMs = qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC))) * 1000;
    }
    return QDateTime::fromMSecsSinceEpoch(now + offsetMs, Qt::UTC);
}

} // namespace db::embedded
