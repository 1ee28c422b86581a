// The way back from an upgrade as history grows: a folder of schema version 5
// (the version-5 release's fixture, its receipts copied until it holds the given
// number, straight into the files), upgraded by this program's start, then
// taken back to version 5 (takeDataFolderBack, as "cashier --way-back" does)
// in a process of its own, so that its peak memory (ru_maxrss) is the way
// back's alone.  Beside it, on a twin of the upgraded folder, the same work
// raw: the steps' ways back, the copy's views and record, in one SQLite
// transaction over the attached files, without the program's checks (the
// start lock, every file's check and integrity, the room).
//
//   bench_way_back [receipts ...]   (30000 300000)
#include "StoredCopies.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "platform/db/embedded/TakeBack.h"
#include "platform/db/embedded/WayBack.h"
#include "services/ServerTables.h"
#include "support/DataFolders.h"
#include "support/ReleaseFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

long maxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void execOrDie(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "raw: %s\n", error ? error : "failed");
        std::exit(1);
    }
}

// The same work raw, from the folder's version down to the copy's.
void rawWayBack(const QString& folder, const QString& copy, int from, int to)
{
    sqlite3* db = nullptr;
    sqlite3_open(QDir(folder).filePath("catalogue.db").toUtf8().constData(), &db);
    // The server's collation and functions, which the tables and views name.
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    for (const QString& name : db::embedded::databaseNamesWithPrintBuffer())
        execOrDie(db, QString("ATTACH DATABASE '%1' AS \"%2\"").arg(QDir(folder).filePath(name.toLower() + ".db"), name));
    execOrDie(db, "BEGIN IMMEDIATE");
    const QDir upgrade(QDir(db::embedded::serverScriptsFolder()).filePath("upgrade"));
    for (int v = from; v > to; --v)
        for (const QString& back : upgrade.entryList({QString("%1-*.back.sql").arg(v, 4, 10, QChar('0'))})) {
            QFile f(upgrade.filePath(back));
            f.open(QIODevice::ReadOnly);
            execOrDie(db, QString::fromUtf8(f.readAll()));
        }
    for (const QString& name : db::embedded::databaseNamesWithPrintBuffer()) {
        QStringList drops, makes;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, QString("SELECT name FROM \"%1\".sqlite_master WHERE type = 'view'").arg(name).toUtf8().constData(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            drops << QString("DROP VIEW \"%1\".\"%2\"").arg(name, reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3* c = nullptr;
        sqlite3_open_v2(QDir(copy).filePath(name.toLower() + ".db").toUtf8().constData(), &c, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(c, "SELECT sql FROM sqlite_master WHERE type = 'view' ORDER BY rowid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            makes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                         .replace(QRegularExpression("^CREATE VIEW "), QString("CREATE VIEW \"%1\".").arg(name));
        sqlite3_finalize(st);
        sqlite3_close(c);
        for (const QString& sql : drops + makes) execOrDie(db, sql);
    }
    execOrDie(db, QString("UPDATE main.server_schema SET version = %1").arg(to));
    execOrDie(db, "COMMIT");
    sqlite3_close(db);
}

// Runs this program on `folder` in a process of its own: its time and peak memory.
QString child(const QString& mode, const QString& folder)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {mode, folder});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

qint64 folderBytes(const QString& folder)
{
    qint64 size = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.db"}, QDir::Files)) size += f.size();
    return size;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    services::registerServerTables();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0].startsWith("--")) {
        const QString folder = args[1];
        const QString copy = db::embedded::newestCopy(folder);
        QElapsedTimer t;
        t.start();
        if (args[0] == "--take-back") db::embedded::takeDataFolderBack(folder);
        else rawWayBack(folder, copy, db::embedded::folderSchemaVersion(folder), 5);
        std::printf("%.0f ms, %ld MB\n", double(t.nsecsElapsed()) / 1e6, maxRssKb() / 1024);
        return 0;
    }
    QList<long> sizes;
    for (const QString& a : args) sizes << a.toLong();
    if (sizes.isEmpty()) sizes = {30000, 300000};

    std::printf("| receipts | files | way back (program) | raw |\n|---|---|---|---|\n");
    for (const long size : sizes) {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath("folder");
        testsupport::LoadReleaseFolder(folder, 5);
        {
            auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
            const long receipts =
                c->OpenRecordset("SELECT count(*) AS n FROM billing..tbCashORMaster").Fields("n").Value().toLongLong();
            const int copies = int(size / receipts);
            bench::storeCopies(c, 1, copies - 1, {"OR%", "PR%", "AS%", "CC%", "CM%", "CS-%", "RF%", "CB%", "RV%"},
                               "k", {"HandbackID", "FeeLine"}, "~");
            bench::relinkVouchers(c, "~");
        }
        db::embedded::prepareDataFolder(folder);
        auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
        const long receipts =
            c->OpenRecordset("SELECT count(*) AS n FROM billing..tbCashORMaster").Fields("n").Value().toLongLong();
        c.reset();
        // The twin for the raw side, its copy with it.
        const QString twin = QDir(dir.path()).filePath("twin");
        QProcess::execute("cp", {"-a", folder, twin});
        const QString program = child("--take-back", folder);
        const QString raw = child("--raw", twin);
        std::printf("| %ld | %lld MB | %s | %s |\n", receipts, folderBytes(folder) >> 20, qPrintable(program),
                    qPrintable(raw));
        std::fflush(stdout);
    }
    return 0;
}
