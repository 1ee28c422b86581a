#include "StatementFiles.h"

#include "EmbeddedServer.h"
#include "WriterTurns.h"

#include <QMutex>
#include <QRegularExpression>
#include <cstring>
#include <sqlite3.h>
#include <strings.h>

namespace db::embedded {

// A body's statement keeps the comments written above it in its text.
const char* statementStart(const char* sql)
{
    for (;;) {
        while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
        if (sql[0] == '-' && sql[1] == '-') {
            while (*sql && *sql != '\n') ++sql;
        } else if (sql[0] == '/' && sql[1] == '*') {
            const char* end = std::strstr(sql + 2, "*/");
            sql = end ? end + 2 : sql + std::strlen(sql);
        } else {
            return sql;
        }
    }
}

// COMMIT, END or RELEASE: a statement that can end a transaction, and then
// needs the write lock of every file the transaction wrote.
bool isEndOfTransaction(const char* sql)
{
    sql = statementStart(sql);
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

namespace {

// The program's own connections, so that a lock wait can tell another
// terminal's save from one of this program.
QMutex g_connectionsMutex;
QList<const ConnectionFiles*> g_connections;

} // namespace

ConnectionFiles::ConnectionFiles(QString folder) : m_folder(std::move(folder)) {}

ConnectionFiles::~ConnectionFiles()
{
    QMutexLocker lock(&g_connectionsMutex);
    g_connections.removeAll(this);
}

void ConnectionFiles::opened(sqlite3* db, const WriterTurns* turns)
{
    m_db = db;
    m_turns = turns;
    m_everyWriteLockHeld = false;
    // Every end of a transaction that wrote, by COMMIT, ROLLBACK or SQLite
    // rolling back on its own after an error: the locks it held are gone.
    // (A commit refused as busy keeps them, and they are only asked again.)
    sqlite3_commit_hook(
        db,
        [](void* self) {
            static_cast<ConnectionFiles*>(self)->m_everyWriteLockHeld = false;
            return 0;
        },
        this);
    sqlite3_rollback_hook(
        db, [](void* self) { static_cast<ConnectionFiles*>(self)->m_everyWriteLockHeld = false; }, this);
    QMutexLocker lock(&g_connectionsMutex);
    if (!g_connections.contains(this)) g_connections << this;  // a connection kept and taken again
}

void ConnectionFiles::closed() { m_db = nullptr; }

int ConnectionFiles::authorize(void* self, int action, const char*, const char*, const char* schema, const char*)
{
    StatementFiles* files = static_cast<ConnectionFiles*>(self)->m_collecting;
    if (!files) return SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        files->writes |= fileBit(schema);
        break;
    case SQLITE_READ:
        files->reads |= fileBit(schema);
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

ConnectionFiles::Running::Running(ConnectionFiles& files, StatementFiles running)
    : m_files(files), m_saved(files.m_running)
{
    files.m_running = running;
}

ConnectionFiles::Running::~Running() { m_files.m_running = m_saved; }

// The files the running statement needs locks on that another connection
// of this program could hold: a write needs its file unread by them (its
// commit needs every reader gone), a commit every file its transaction
// wrote.  A read meets only a lock that keeps readers out, which this
// program holds only while a commit of its own is refused and kept open
// (cache spills, the other way, are turned off: see the backend's
// attachAll).
FileMask ConnectionFiles::writtenNow() const
{
    FileMask writes = m_running.writes;
    if (m_running.commits)
        for (int k = 0; k < fileNames().size(); ++k)
            if (sqlite3_txn_state(m_db, fileNames()[k].constData()) == SQLITE_TXN_WRITE) writes |= FileMask(1) << k;
    return writes;
}

QString ConnectionFiles::heldByThisProgram() const
{
    const FileMask writes = writtenNow();
    const FileMask reads = m_running.reads & ~writes;
    QMutexLocker lock(&g_connectionsMutex);
    for (const ConnectionFiles* other : g_connections) {
        if (other == this || other->m_folder != m_folder || !other->m_db) continue;
        for (int k = 0; k < fileNames().size(); ++k) {
            const FileMask bit = FileMask(1) << k;
            if (!((writes | reads) & bit)) continue;
            const int state = sqlite3_txn_state(other->m_db, fileNames()[k].constData());
            if ((writes & bit) ? state != SQLITE_TXN_NONE : (state == SQLITE_TXN_WRITE && other->m_commitKept))
                return QString("database '%1'").arg(QString::fromUtf8(fileNames()[k]));
        }
    }
    return {};
}

bool ConnectionFiles::anotherConnectionWrites() const
{
    QMutexLocker lock(&g_connectionsMutex);
    for (const ConnectionFiles* other : g_connections)
        if (other != this && other->m_folder == m_folder && other->m_db
            && (sqlite3_txn_state(other->m_db, nullptr) == SQLITE_TXN_WRITE
                || (other->m_turns && other->m_turns->holding())))
            return true;
    return false;
}

// A write that changes nothing, on a table of each database's file: it
// takes that file's write lock.  A file with no table yet has nothing to
// lock.
const std::vector<QString>& ConnectionFiles::lockProbes(const QStringList& databases)
{
    if (!m_lockProbes.empty()) return m_lockProbes;
    m_everyWriteLockHeld = false;
    m_schemas.clear();
    for (const QString& database : databases) {
        const QByteArray sql = QString("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT "
                                       "LIKE 'sqlite%' ORDER BY rowid LIMIT 1").arg(database).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            m_lockProbes.push_back(QString("DELETE FROM \"%1\".\"%2\" WHERE 0")
                                       .arg(database, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))));
            m_schemas.push_back(database.toUtf8());
        }
        sqlite3_finalize(st);
    }
    return m_lockProbes;
}

void ConnectionFiles::tablesChanged() { m_lockProbes.clear(); }

void ConnectionFiles::databasesAttached()
{
    m_everyWriteLockHeld = false;
    m_schemas.clear();
    m_lockProbes.clear();
}

bool ConnectionFiles::holdsEveryWriteLock() const
{
    if (sqlite3_get_autocommit(m_db) || m_schemas.empty()) return false;
    if (m_everyWriteLockHeld) return true;
    for (const QByteArray& schema : m_schemas)
        if (sqlite3_txn_state(m_db, schema.constData()) != SQLITE_TXN_WRITE) return false;
    m_everyWriteLockHeld = true;
    return true;
}

const QStringList& ConnectionFiles::tablesWrittenBy(const QString& body)
{
    auto found = m_writtenTables.constFind(body);
    if (found == m_writtenTables.constEnd()) found = m_writtenTables.insert(body, writtenTables(body));
    return found.value();
}

} // namespace db::embedded
