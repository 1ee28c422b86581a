/*
 * Builds data folders for tests, reads their contents back through SQLite, lays out scripts
 * folders and runs the server program on a folder. The readers of tables share two helpers:
 * onFolder opens a folder as one connection and lends it to a lambda, and column turns a
 * one-column query into a list. FolderRows takes its tables from FolderColumns, so the two maps
 * use the same "database.table" keys. Errors raised here go through fail as std::runtime_error.
 */
#include "DataFolders.h"
#include "ReleaseFolders.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/SqliteFunctions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {
namespace {

[[noreturn]] void fail(const QString& why) { throw std::runtime_error(why.toStdString()); }

void writeText(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) fail("cannot write " + path);
}

// The data folder's files as a connection attaches them.
QStringList attachedNames()
{
    // "main" is SQLite's own name for the file a connection was opened on, here catalogue.db. It
    // must stay first, because onFolder drops it with mid(1) to get the databases it still has to
    // attach.
    return QStringList{"main"} + db::embedded::databaseNamesWithPrintBuffer();
}

// The connection exists only while f runs, so f has to copy out what it wants to keep. Opening is
// read-only, which means SQLITE_OPEN_CREATE is not given and a missing catalogue.db is an error,
// not a new empty file.
template <typename F>
void onFolder(const QString& folder, F f)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QDir(folder).filePath("catalogue.db").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        fail("cannot open " + folder);
    // The functions are registered with the address of this local, so it has to stay in scope
    // until the connection is closed below.
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    for (const QString& name : attachedNames().mid(1)) {
        // The file name is the lower-cased database name, while the alias keeps its case: BILLING
        // would be billing.db attached as "BILLING".
        const QString sql = QString("ATTACH DATABASE '%1' AS \"%2\"").arg(QDir(folder).filePath(name.toLower() + ".db"), name);
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    f(db);
    sqlite3_close(db);
}

// Only the first column of each row is read, so callers that want several values join them in the
// SQL. A NULL comes out as a null QString. SQL that does not compile throws with SQLite's message
// and the statement itself.
QStringList column(sqlite3* db, const QString& sql)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(db)) + " in " + sql);
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(st);
    return out;
}

} // namespace

void LoadVersionOneFolder(const QString& folder) { LoadReleaseFolder(folder, 1); }

void MakeFolderOfVersion(const QString& folder, int version)
{
    LoadVersionOneFolder(folder);
    // The fixture already is version 1, so only a higher target runs upgrade steps: 3 loads
    // version 1 and then upgrades to 3.
    if (version > 1) db::embedded::upgradeDataFolder(folder, version);
}

// Comparing two of these maps shows an added or removed file as a differing key and a rewritten
// one as a differing hash.
QMap<QString, QByteArray> FolderFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (f.fileName().endsWith("-journal") || f.fileName().endsWith(".lock")) continue;
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + f.filePath());
        files[f.fileName()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
    }
    return files;
}

// Columns are listed in their declared order (cid), and SQLite's internal sqlite_ tables are left
// out. Tables of catalogue.db get keys that start with "main.".
QMap<QString, QStringList> FolderColumns(const QString& folder)
{
    QMap<QString, QStringList> columns;
    onFolder(folder, [&](sqlite3* db) {
        for (const QString& name : attachedNames())
            for (const QString& table :
                 column(db, QString("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite_%' ORDER BY name").arg(name)))
                columns[name + "." + table] =
                    column(db, QString("SELECT name FROM pragma_table_info('%1', '%2') ORDER BY cid").arg(table, name));
    });
    return columns;
}

QMap<QString, QStringList> FolderRows(const QString& folder, const QMap<QString, QStringList>& columnsOf)
{
    // This opens and closes a connection of its own before the one below is opened.
    const QMap<QString, QStringList> columns = FolderColumns(folder);
    QMap<QString, QStringList> rows;
    onFolder(folder, [&](sqlite3* db) {
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            // A table added since columnsOf was taken is skipped. One that has since gone is
            // simply absent from the result, so a comparison with the earlier rows still shows the
            // loss.
            if (!columnsOf.isEmpty() && !columnsOf.contains(it.key())) continue;
            const QStringList cols = columnsOf.isEmpty() ? it.value() : columnsOf[it.key()];
            QStringList quoted;
            // quote() keeps values of different types apart and turns NULL into the text NULL; a
            // bare NULL would make the whole || chain NULL. A row of 1, 'a' and NULL reads
            // 1|'a'|NULL.
            for (const QString& c : cols) quoted << QString("quote(\"%1\")").arg(c);
            const QString database = it.key().section('.', 0, 0);
            // Everything after the first dot is the table, so a table name that itself has a dot
            // stays whole.
            const QString table = it.key().section('.', 1);
            // Sorting by rowid gives the rows a fixed order, so two readings can be compared as
            // lists.
            rows[it.key()] = column(db, QString("SELECT %1 FROM \"%2\".\"%3\" ORDER BY rowid")
                                            .arg(quoted.join(" || '|' || "), database, table));
        }
    });
    return rows;
}

QStringList FolderFaults(const QString& folder)
{
    QStringList faults;
    onFolder(folder, [&](sqlite3* db) {
        for (const QString& name : attachedNames()) {
            // A sound database answers with the single row "ok". Any other answer, even no rows,
            // is reported as a fault.
            const QStringList found = column(db, QString("PRAGMA \"%1\".integrity_check").arg(name));
            if (found != QStringList{"ok"}) faults << name + ": " + found.join("; ");
        }
    });
    return faults;
}

// The earlier value of CASHIER_SERVER_DIR is kept before anything else happens, and the variable
// is set only as the last step, so serverScriptsFolder() is asked under the earlier value and a
// constructor that throws leaves the environment alone.
ScriptsWithSteps::ScriptsWithSteps(const QMap<QString, QString>& steps, const QMap<QString, QString>& schema)
    : m_before(qgetenv("CASHIER_SERVER_DIR"))
{
    if (!m_dir.isValid()) fail("no temporary folder");
    const QDir server(db::embedded::serverScriptsFolder());
    const QDir dir(m_dir.path());
    // These two folders are used unchanged, so links are enough. schema and upgrade become real
    // folders holding copies, because writing through a link would alter the server's own scripts.
    for (const QString& sub : {QString("procedures"), QString("demo")})
        if (!QFile::link(server.filePath(sub), dir.filePath(sub))) fail("cannot link " + sub);
    dir.mkpath("schema");
    dir.mkpath("upgrade");
    for (const QFileInfo& f : QDir(server.filePath("schema")).entryInfoList({"*.sql"}, QDir::Files))
        QFile::copy(f.filePath(), dir.filePath("schema/" + f.fileName()));
    for (const QFileInfo& f : QDir(server.filePath("upgrade")).entryInfoList({"*.sql"}, QDir::Files))
        QFile::copy(f.filePath(), dir.filePath("upgrade/" + f.fileName()));
    // writeText truncates, so a name that matches a copied script replaces it and a new name adds
    // one.
    for (auto it = schema.begin(); it != schema.end(); ++it) writeText(dir.filePath("schema/" + it.key()), it.value());
    for (auto it = steps.begin(); it != steps.end(); ++it) writeText(dir.filePath("upgrade/" + it.key()), it.value());
    qputenv("CASHIER_SERVER_DIR", m_dir.path().toUtf8());
}

ScriptsWithSteps::~ScriptsWithSteps()
{
    // qgetenv gives an empty value both for an unset variable and for one set to nothing; either
    // way the variable ends up unset.
    if (m_before.isEmpty()) qunsetenv("CASHIER_SERVER_DIR");
    else qputenv("CASHIER_SERVER_DIR", m_before);
}

// Returns once the process has started, not when it is done. The caller owns it, and destroying a
// QProcess kills a process that is still running. Standard error goes straight to the test's own,
// while standard output is left for the caller to read.
std::unique_ptr<QProcess> StartProgramOn(const QString& folder)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(CASHIER_SERVER_START, {folder});
    if (!p->waitForStarted(10000)) fail("cannot start " + QString(CASHIER_SERVER_START));
    return p;
}

QString StartProgramOnAFullDisk(const QString& folder, int freeKb, bool wayBack)
{
    // Tries whether a user namespace mapped to root (-U, -r) with its own mounts (-m) can be had
    // at all. The script needs both to mount a tmpfs without real root rights.
    if (QProcess::execute("unshare", {"-Urm", "true"}) != 0) return {};
    // The folder's files with their bytes' hash, and every other entry by
    // name: what the start must leave as it was.  The lock is the start's.
    const QString script = R"sh(
set -e
disk=$1; start=$3
mount -t tmpfs -o size=16m tmpfs "$disk"
cp -a "$2"/. "$disk"/
cd "$disk"
kept() { find . -mindepth 1 ! -name filler ! -name server.lock | sort
         find . -maxdepth 1 -type f ! -name filler ! -name server.lock | sort | xargs sha1sum; }
before=$(kept)
dd if=/dev/zero of=filler bs=4k 2>/dev/null || true
if [ "$4" -gt 0 ]; then truncate -s -"$4"K filler; fi
"$start" "$disk" || true
if [ "$(kept)" = "$before" ]; then echo "files kept"; else echo "files changed"; fi
)sh";
    // The tmpfs is mounted over this folder inside the namespace only, so the copy and the filler
    // vanish with the process and this side sees an empty folder.
    QTemporaryDir disk;
    if (!disk.isValid()) fail("no temporary folder");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The else branch matters too: a value inherited from the test's own environment would
    // otherwise reach the program.
    if (wayBack) environment.insert("CASHIER_WAY_BACK", "1");
    else environment.remove("CASHIER_WAY_BACK");
    p.setProcessEnvironment(environment);
    // The "sh" after the script becomes $0, so the disk is $1, the folder $2, the program $3 and
    // freeKb $4. dd writes filler until no space is left, then truncate gives back $4 kilobytes:
    // 64 shortens filler by 64K, and 0 leaves the disk full.
    p.start("unshare", {"-Urm", "sh", "-c", script, "sh", disk.path(), folder, CASHIER_SERVER_START,
                        QString::number(freeKb)});
    if (!p.waitForFinished(120000)) fail("the start on a full disk did not end");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace testsupport
