#include "EmbeddedBackend.h"

#include "../Currency.h"
#include "../LockWait.h"
#include "ApplicationName.h"
#include "CallParsing.h"
#include "EmbeddedServer.h"
#include "ProgramTables.h"
#include "Procedures.h"
#include "SqliteFunctions.h"
#include "StatementFiles.h"
#include "TSqlTranslator.h"
#include "WriterTurns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <sqlite3.h>
#include <strings.h>

namespace db::embedded {
namespace {

// The program reads the server's wall-clock dates as local times.  The local
// zone is read once: a QDateTime in local time would consult the zone file
// for every value.
QDateTime localDateTime(const QDateTime& wallClock)
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime(wallClock.date(), wallClock.time(), zone);
}

// How a result column's values read back, by its declared type; found once
// per statement, not for every value.
struct ColumnKind {
    bool declared = false;
    bool money = false;
    bool isDate = false;
    bool isBit = false;
};

ColumnKind kindOfColumn(sqlite3_stmt* st, int col)
{
    const char* declared = sqlite3_column_decltype(st, col);
    const QByteArray decl = declared ? QByteArray(declared).toLower() : QByteArray();
    ColumnKind kind;
    kind.declared = !decl.isEmpty();
    kind.money = decl.startsWith("money") || decl.startsWith("smallmoney") || decl.startsWith("decimal")
                 || decl.startsWith("numeric");
    kind.isDate = decl.startsWith("datetime") || decl.startsWith("smalldatetime") || decl == "date";
    kind.isBit = decl.startsWith("bit");
    return kind;
}

// Whether the text already read in a column is the value's UTF-8 bytes,
// compared without converting them: plain ASCII unit by unit, anything else
// is taken as different.
bool sameText(const QString& known, const char* bytes, int size)
{
    if (known.size() != size) return false;
    const char16_t* units = reinterpret_cast<const char16_t*>(known.constData());
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 || units[i] != b) return false;
    }
    return true;
}

// `previous`: the text last read in this column.  A list repeats its texts
// from row to row (a last name, a code, a section), and a repeated one
// shares the text already read instead of a copy of its own.
QVariant columnValue(sqlite3_stmt* st, int col, const ColumnKind& kind, QString& previous)
{
    const int type = sqlite3_column_type(st, col);
    if (type == SQLITE_NULL) return {};
    const bool money = kind.money, isDate = kind.isDate, isBit = kind.isBit;
    switch (type) {
    case SQLITE_INTEGER:
        if (money) return QVariant::fromValue(Currency::fromInt(sqlite3_column_int64(st, col)));
        if (isBit) return QVariant(sqlite3_column_int64(st, col) != 0);
        return QVariant(qlonglong(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        if (money) return QVariant::fromValue(Currency::fromDouble(sqlite3_column_double(st, col)));
        return QVariant(sqlite3_column_double(st, col));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col)));
    default: {
        const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        const int size = sqlite3_column_bytes(st, col);
        if (!previous.isNull() && sameText(previous, bytes, size)) {
            if (!isDate && !money && (kind.declared || size != 23)) return QVariant(previous);
        } else {
            previous = QString::fromUtf8(bytes, size);
        }
        const QString& text = previous;
        // Dates are stored as text; a date column, or an expression whose
        // text is exactly the stored date form, reads back as a date.
        static const QRegularExpression stored(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}$)");
        if (isDate || (!kind.declared && text.size() == 23 && stored.match(text).hasMatch())) {
            if (auto d = parseDateLiteral(text)) return QVariant(localDateTime(*d));
        }
        if (money) {
            if (auto c = Currency::parse(text)) return QVariant::fromValue(*c);
        }
        return QVariant(text);
    }
    }
}

// "SELECT raise_error(...)" and "SELECT print_message(...)" are checks of a
// procedure body, not its result.
bool isSideEffectSelect(const char* sql)
{
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
    if (strncasecmp(sql, "select", 6) != 0) return false;
    sql += 6;
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
    return strncasecmp(sql, "raise_error", 11) == 0 || strncasecmp(sql, "print_message", 13) == 0;
}

class EmbeddedBackend;

// The program's own connections, so that a lock wait can tell another
// terminal's save from one of this program.
QMutex g_backendsMutex;
QList<EmbeddedBackend*> g_backends;

class EmbeddedBackend final : public Backend {
public:
    EmbeddedBackend(QString folder, int busyTimeoutMs, const QString& programKey)
        : m_folder(std::move(folder)), m_busyTimeoutMs(busyTimeoutMs)
    {
        for (const QString& name : databaseNames()) {
            if (!QFileInfo::exists(fileOf(name)))
                throw DbException(4060, kSource,
                                  QString("Cannot open database \"%1\" requested by the login. The login failed. (%2)")
                                      .arg(name, QDir::toNativeSeparators(m_folder)));
        }
        ensurePrintBuffer(m_folder);
        // The main database is the folder's catalogue file, never ":memory:"
        // or a temporary file: only with a real main file does SQLite write
        // the super-journal that commits a transaction across the attached
        // files all or none.
        if (sqlite3_open_v2(catalogueFile(m_folder).toUtf8().constData(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_close(m_db);
            m_db = nullptr;
            throw DbException(ErrorNumber::GeneralError, kSource, why);
        }
        sqlite3_busy_handler(m_db, &EmbeddedBackend::busyWait, this);
        sqlite3_set_authorizer(m_db, &EmbeddedBackend::authorize, this);
        sqlite3_extended_result_codes(m_db, 1);
        registerFunctions(m_db, &m_call);
        registerApplicationName(m_db, programKey);
        m_order = databaseNames();
        attachAll();
        m_columns = readColumnTypes();
        m_turns = std::make_unique<WriterTurns>(m_folder);
        QMutexLocker lock(&g_backendsMutex);
        g_backends << this;
    }
    ~EmbeddedBackend() override
    {
        close();
        QMutexLocker lock(&g_backendsMutex);
        g_backends.removeAll(this);
    }

    ExecResult execute(const QString& sql) override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        const Translation& t = translated(sql);
        if (t.procedure) {
            std::vector<QVariant> args = t.procedure->arguments;
            return runProcedure(t.procedure->database, t.procedure->name, args, nullptr);
        }
        return runScript(t.sql, t.values, m_adHoc);
    }

    ExecResult callProcedure(const QString& name, std::vector<Parameter>& params) override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        const Translation& t = translated(name);
        if (!t.procedure) throw DbException(ErrorNumber::GeneralError, kSource, "Not a procedure name: " + name);
        std::vector<QVariant> args;
        for (const auto& p : params) {
            if (p.Direction == ParameterDirection::ReturnValue) continue;
            args.push_back(p.Direction == ParameterDirection::Output ? QVariant() : p.Value);
        }
        return runProcedure(t.procedure->database, t.procedure->name, args, &params);
    }

    // A transaction takes the write lock of every database's file as it
    // begins, waiting its turn behind other terminals there (first come,
    // first served: see WriterTurns).  Begun as SQLite
    // begins by default, it would read first and ask for the write lock at
    // its first write, which SQLite refuses at once, without waiting, while
    // another terminal writes: the save would fail halfway instead of
    // waiting.  The print buffer's file is left unlocked (SQLite's BEGIN
    // IMMEDIATE would lock it too): the program's own connection empties the
    // buffer while the screen's transaction is open.
    void beginTransaction() override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        takeTurn();
        if (m_lockProbes.empty()) m_lockProbes = lockProbes();
        runPlain("BEGIN");
        try {
            for (const QString& probe : m_lockProbes) runPlain(probe);
        } catch (...) {
            if (!sqlite3_get_autocommit(m_db)) {
                try {
                    runPlain("ROLLBACK");
                } catch (const DbException&) {
                }
            }
            throw;
        }
        m_ended = false;
    }

    // A write that changes nothing, on a table of each database's file: it
    // takes that file's write lock.  A file with no table yet has nothing
    // to lock.
    std::vector<QString> lockProbes()
    {
        std::vector<QString> probes;
        m_schemas.clear();
        for (const QString& database : m_order) {
            const QByteArray sql = QString("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT "
                                           "LIKE 'sqlite%' ORDER BY rowid LIMIT 1").arg(database).toUtf8();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
                probes.push_back(QString("DELETE FROM \"%1\".\"%2\" WHERE 0")
                                     .arg(database, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))));
                m_schemas.push_back(database.toUtf8());
            }
            sqlite3_finalize(st);
        }
        return probes;
    }
    void commit() override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        // A failure that ended the transaction early (a full disk, an I/O
        // error) has undone it: committing nothing is no success.
        if (sqlite3_get_autocommit(m_db)) {
            m_ended = false;
            throw DbException(ErrorNumber::GeneralError, kSource, endedTransaction());
        }
        try {
            runPlain("COMMIT");
        } catch (...) {
            // A commit refused for a busy file keeps its transaction, and may
            // keep the lock that stops readers until it is rolled back.
            m_commitKept = !sqlite3_get_autocommit(m_db);
            throw;
        }
        m_commitKept = false;
    }
    void rollback() override
    {
        requireOpen();
        const TurnEnd turnEnd{this};
        m_ended = false;
        m_commitKept = false;
        // A failed statement can have ended the transaction already.
        if (!sqlite3_get_autocommit(m_db)) runPlain("ROLLBACK");
    }

    void setDefaultDatabase(const QString& name) override
    {
        requireOpen();
        const QString wanted = canonicalName(name);
        if (wanted.isEmpty())
            throw DbException(911, kSource, QString("Database '%1' does not exist. Make sure that the name is entered correctly.").arg(name));
        if (m_order.first() == wanted) return;
        // Unqualified names resolve in the first attached database that has
        // them, so the default database is attached first.
        clearCache();
        m_translations.clear();
        m_shapes.clear();
        detachAll();
        m_order.removeAll(wanted);
        m_order.prepend(wanted);
        attachAll();
    }
    QString defaultDatabase() const override { return m_order.isEmpty() ? QString() : m_order.first(); }
    void setCommandTimeout(int) override {}
    bool isOpen() const override { return m_db != nullptr; }
    void close() override
    {
        if (!m_db) return;
        clearCache();
        m_translations.clear();
        m_shapes.clear();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        if (m_turns) m_turns->release();
    }

private:
    // Each distinct text is translated once per connection, and a statement
    // whose values can be lifted out once per shape.  A statement that
    // changes the tables makes the column types and the translations be made
    // again.
    const Translation& translated(const QString& tsql)
    {
        if (const Translation* call = translatedCall(tsql)) return *call;
        if (const Translation* lifted = translatedShape(tsql)) return *lifted;
        auto found = m_translations.constFind(tsql);
        if (found != m_translations.constEnd()) return found.value();
        if (m_translations.size() > 2048) m_translations.clear();
        // Read between transactions where it can: read inside one, the
        // tables' definitions would keep every file's read lock to its end.
        if (!m_columns) m_columns = readColumnTypes();
        static const QRegularExpression ddl(R"(\b(create|alter|drop)\s+(table|index|view)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
        if (ddl.match(tsql).hasMatch()) {
            m_columns.reset();
            m_lockProbes.clear();
            m_translations.clear();
            m_shapes.clear();
            m_pending = translate(tsql);
            return m_pending;
        }
        return m_translations.insert(tsql, translate(tsql, &*m_columns)).value();
    }

    // The program writes its values into its statements' text, so a receipt's
    // forty lines are forty texts of one statement.  Translated once per
    // shape, with the values bound, they share one translation and one
    // prepared statement.  A shape whose translation is not exactly the
    // statement's own with the values put back, or that SQLite cannot
    // prepare as it stands, is remembered as such and its statements are
    // translated text by text.
    const Translation* translatedShape(const QString& tsql)
    {
        std::optional<Shape> shape = liftLiterals(tsql);
        if (!shape) return nullptr;
        auto found = m_shapes.constFind(shape->text);
        if (found == m_shapes.constEnd()) {
            if (m_shapes.size() > 2048) m_shapes.clear();
            if (!m_columns) m_columns = readColumnTypes();
            std::optional<QString> sql = translateShape(*shape, tsql, &*m_columns);
            if (sql && !prepares(*sql)) sql.reset();
            found = m_shapes.insert(shape->text, sql);
        }
        if (!found.value()) return nullptr;
        m_lifted.sql = *found.value();
        m_lifted.values = std::move(shape->values);
        return &m_lifted;
    }
    bool prepares(const QString& sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, &tail);
        sqlite3_finalize(st);
        if (rc != SQLITE_OK || !st) return false;
        while (tail && (*tail == ' ' || *tail == '\t' || *tail == '\n' || *tail == '\r' || *tail == ';')) ++tail;
        return !tail || !*tail;
    }

    // A procedure call is known by its name part, translated once per
    // connection; only its arguments, literals that change from call to
    // call, are read anew.  Nothing when the text is not a plain call (the
    // full translation then decides).
    const Translation* translatedCall(const QString& tsql)
    {
        const qsizetype end = callNameEnd(tsql);
        if (end <= 0) return nullptr;
        const QStringView head = QStringView(tsql).left(end);
        auto found = m_calls.constFind(head.toString());
        if (found == m_calls.constEnd()) {
            if (m_calls.size() > 256) m_calls.clear();
            const QString name = head.toString();
            std::optional<ProcedureCall> call = translate(name).procedure;
            if (call && !call->arguments.empty()) call.reset();
            found = m_calls.insert(name, call);
        }
        if (!found.value()) return nullptr;
        std::vector<QVariant> arguments;
        arguments.reserve(32);
        if (!readCallArguments(QStringView(tsql).mid(end), arguments)) return nullptr;
        m_callTranslation.procedure = ProcedureCall{found.value()->database, found.value()->name, std::move(arguments)};
        return &m_callTranslation;
    }

    // The declared types of every column of the attached databases, one
    // query per database; the statements are not kept, as they run once.
    ColumnTypes readColumnTypes()
    {
        ColumnTypes types;
        for (const QString& database : attached()) {
            const QByteArray sql = QString("SELECT m.name, p.name, p.type FROM \"%1\".sqlite_master m "
                                           "JOIN pragma_table_info(m.name, '%1') p WHERE m.type = 'table'")
                                       .arg(database)
                                       .toUtf8();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
                const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
                sqlite3_finalize(st);
                throw DbException(ErrorNumber::GeneralError, kSource, why);
            }
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto text = [st](int col) {
                    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))).toLower();
                };
                const QString columnName = text(1);
                const QString type = text(2);
                types.tableColumns[text(0)] << columnName;
                types.columns.insert(columnName);
                if (type.startsWith("datetime") || type.startsWith("smalldatetime") || type == "date")
                    types.dateColumns.insert(columnName);
                if (type.startsWith("money") || type.startsWith("smallmoney")) types.moneyColumns.insert(columnName);
            }
            sqlite3_finalize(st);
        }
        return types;
    }

    // SQLite calls this while a lock another connection holds keeps a
    // statement from going on; answering 0 gives up.  Another terminal's
    // lock is waited for, up to the time-out.  A lock of this program's own
    // is not: this program cannot end its other transaction while this one
    // waits, so the wait would last the whole time-out for nothing.
    static int busyWait(void* self, int attempt)
    {
        auto* backend = static_cast<EmbeddedBackend*>(self);
        if (attempt == 0) {
            backend->m_heldHere = backend->heldByThisProgram();
            if (!backend->m_heldHere.isEmpty()) return 0;
            backend->m_waited.start();
            backend->m_waiting = true;
            notifyLockWait(true);
        }
        const qint64 waited = backend->m_waited.elapsed();
        const qint64 left = backend->m_busyTimeoutMs - waited;
        if (left <= 0) return 0;
        // Whoever looks first when the lock is let go takes it; the terminals
        // that take turns (see WriterTurns) meet here only a writer outside
        // them.  One that has waited longer looks more often.
        const qint64 pauseUs = attempt < 3 ? 1000 : waited < 20 ? 2000 : waited < 50 ? 1000 : waited < 100 ? 250 : 100;
        QThread::usleep(ulong(std::min<qint64>(pauseUs, left * 1000)));
        return 1;
    }
    void endWait()
    {
        if (!m_waiting) return;
        m_waiting = false;
        notifyLockWait(false);
    }

    // Collects, while a statement of runScript is prepared, the files it
    // reads and writes.  Statements prepared elsewhere (a function's body,
    // a statement prepared again after a change of the tables) are not
    // collected: the statement that runs them keeps what it collected.
    static int authorize(void* self, int action, const char*, const char*, const char* schema, const char*)
    {
        StatementFiles* files = static_cast<EmbeddedBackend*>(self)->m_collecting;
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

    // The statement running on this connection, for busyWait; kept as it
    // was around a nested run.
    struct Running {
        Running(EmbeddedBackend* b, StatementFiles files) : backend(b), saved(b->m_running) { b->m_running = files; }
        ~Running() { backend->m_running = saved; }
        EmbeddedBackend* backend;
        StatementFiles saved;
    };

    // The files the running statement needs locks on that another connection
    // of this program could hold: a write needs its file unread by them (its
    // commit needs every reader gone), a commit every file its transaction
    // wrote.  A read meets only a lock that keeps readers out, which this
    // program holds only while a commit of its own is refused and kept open
    // (cache spills, the other way, are turned off: see attachAll).
    FileMask writtenNow() const
    {
        FileMask writes = m_running.writes;
        if (m_running.commits)
            for (int k = 0; k < fileNames().size(); ++k)
                if (sqlite3_txn_state(m_db, fileNames()[k].constData()) == SQLITE_TXN_WRITE) writes |= FileMask(1) << k;
        return writes;
    }

    // The file of the running statement that another connection of this
    // program holds, as "database 'billing'"; empty when none does, and the
    // lock met is another terminal's.
    QString heldByThisProgram() const
    {
        const FileMask writes = writtenNow();
        const FileMask reads = m_running.reads & ~writes;
        QMutexLocker lock(&g_backendsMutex);
        for (const EmbeddedBackend* other : g_backends) {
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

    // A writer takes its turn among the terminals of the data folder, unless
    // another connection of this program writes or holds a turn: this
    // program's own cannot hand it on while this one waits.
    void takeTurn()
    {
        if (!m_turns || anotherConnectionWrites()) return;
        m_turns->take(m_busyTimeoutMs, [](bool waiting) { notifyLockWait(waiting); });
    }
    // The turn is handed on when the transaction it was taken for is over.
    struct TurnEnd {
        EmbeddedBackend* backend;
        ~TurnEnd()
        {
            if (backend->m_turns && backend->m_turns->holding() && (!backend->m_db || sqlite3_get_autocommit(backend->m_db)))
                backend->m_turns->release();
        }
    };

    // Another connection of this program in a transaction that has written,
    // or holding its turn among the writers.
    bool anotherConnectionWrites() const
    {
        QMutexLocker lock(&g_backendsMutex);
        for (const EmbeddedBackend* other : g_backends)
            if (other != this && other->m_folder == m_folder && other->m_db
                && (sqlite3_txn_state(other->m_db, nullptr) == SQLITE_TXN_WRITE
                    || (other->m_turns && other->m_turns->holding())))
                return true;
        return false;
    }

    // A body that reads a database file and then writes it could not wait for
    // another terminal's write lock on that file (SQLite refuses at once, as
    // the two would wait on each other), so the body takes its write locks,
    // waiting its turn, before it reads.
    void lockWrittenTables(const Procedure& proc)
    {
        for (const QString& table : tablesWrittenBy(proc)) {
            try {
                runScript("DELETE FROM " + table + " WHERE 0", {}, m_cache);
            } catch (const DbException& e) {
                if (e.Number() == ErrorNumber::Timeout) throw;
                // a table the body creates itself: its own statement tells
            }
        }
    }

    const QStringList& tablesWrittenBy(const Procedure& proc)
    {
        auto found = m_writtenTables.constFind(proc.body);
        if (found == m_writtenTables.constEnd())
            found = m_writtenTables.insert(proc.body, writtenTables(proc.body));
        return found.value();
    }

    // Whether the open transaction holds the write lock of every database's
    // file, as one begun by beginTransaction does: a body then has nothing
    // to wait for.
    bool holdsEveryWriteLock() const
    {
        if (sqlite3_get_autocommit(m_db) || m_schemas.empty()) return false;
        for (const QByteArray& schema : m_schemas)
            if (sqlite3_txn_state(m_db, schema.constData()) != SQLITE_TXN_WRITE) return false;
        return true;
    }

    static QString endedTransaction()
    {
        return QStringLiteral("The transaction was ended by an earlier error; nothing of it was committed.");
    }

    QString fileOf(const QString& name) const { return databaseFile(m_folder, name); }

    static QString canonicalName(const QString& name)
    {
        for (const QString& n : databaseNames())
            if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
        return {};
    }

    void requireOpen() const
    {
        if (!m_db) throw DbException(ErrorNumber::ObjectClosed, kSource, "Operation is not allowed when the object is closed.");
    }

    // The print buffer's file comes first: it holds nothing else, and an
    // unqualified name of the buffer in a procedure body finds it there.
    QStringList attached() const { return QStringList{printBufferFile()} + m_order; }

    void attachAll()
    {
        for (const QString& name : attached()) {
            runPlain(QString("ATTACH DATABASE '%1' AS \"%2\"").arg(QString(fileOf(name)).replace('\'', "''"), name));
            runPlain(QString("PRAGMA \"%1\".journal_mode = %2").arg(name, name == printBufferFile() ? "PERSIST" : "DELETE"));
            // The pages a look-up reads stay with the connection until another
            // connection writes their file.  The cache grows only as pages are
            // read.  Only the files the program names as looked up and seldom
            // written (see ProgramTables): a file another connection writes at
            // every save empties this connection's cache of it anyway.
            const ProgramTables& program = programTables();
            if (program.lookedUp.contains(name, Qt::CaseInsensitive))
                runPlain(QString("PRAGMA \"%1\".cache_size = -65536").arg(name));
            // Pages not yet in that cache are read where the system keeps the
            // file, without a read call and a copy each.
            if (program.mapped.contains(name, Qt::CaseInsensitive))
                runPlain(QString("PRAGMA \"%1\".mmap_size = 268435456").arg(name));
        }
        // The buffer is a copy of stored receipts: its writes are not worth
        // a disk flush, nor making and removing its journal file each time
        // (kept, the journal is only marked spent, and a crash still finds
        // what it must undo).
        runPlain(QString("PRAGMA \"%1\".synchronous = OFF").arg(printBufferFile()));
        // A transaction keeps its changes in memory to its commit: spilled to
        // the file halfway, they would take the lock that keeps readers out,
        // and this program's other connection could then wait on it.
        runPlain("PRAGMA cache_spill = OFF");
        m_schemas.clear();
        m_lockProbes.clear();
    }
    void detachAll()
    {
        for (const QString& name : attached()) runPlain(QString("DETACH DATABASE \"%1\"").arg(name));
    }

    void runPlain(const QString& sql) { runScript(sql, {}, m_cache); }

    [[noreturn]] void fail(int rc)
    {
        endWait();
        if (m_call.hasRaised) {
            Error e = m_call.raised;
            m_call.hasRaised = false;
            throw DbException(e);
        }
        throwFailure(rc, QString::fromUtf8(sqlite3_errmsg(m_db)),
                     {m_db, m_folder, attached(), std::exchange(m_heldHere, QString())});
    }

    // Prepared statements of a script, kept so that a procedure called again
    // and again (forty times in one receipt) is not parsed again each time.
    // Statements are prepared one by one as the script runs, since a later
    // statement may use a table that an earlier one creates.
    struct PreparedStatement {
        sqlite3_stmt* statement;
        bool isResult;   // its rows are the script's answer
        int nextOffset;  // where the following statement starts in the text
        StatementFiles files;
    };
    struct PreparedScript {
        std::vector<PreparedStatement> statements;
        bool complete = false;
    };

    static void clearCache(QHash<QByteArray, PreparedScript>& cache)
    {
        for (auto& script : cache)
            for (auto& p : script.statements) sqlite3_finalize(p.statement);
        cache.clear();
    }
    void clearCache()
    {
        clearCache(m_cache);
        clearCache(m_adHoc);
    }

    // Runs every statement of the text; the answer holds the rows of the last
    // statement that returned columns, or of the last that returned rows
    // where several did: a body answers in the shape of its mode, as a
    // server's procedure does with IF ... SELECT.
    // `cache` keeps the prepared statements: procedure bodies (a set that
    // stays small) apart from statement texts, whose literals change from
    // call to call and which are dropped together when they grow many.
    ExecResult runScript(const QString& sql, const std::vector<QVariant>& args, QHash<QByteArray, PreparedScript>& cache)
    {
        return runScript(sql.toUtf8(), args, cache);
    }
    ExecResult runScript(const QByteArray& utf8, const std::vector<QVariant>& args,
                         QHash<QByteArray, PreparedScript>& cache)
    {
        ExecResult out;
        if (cache.size() > 512) clearCache(cache);
        PreparedScript& script = cache[utf8];
        long affected = 0;
        bool wrote = false;
        bool resultHasRows = false;
        // The arguments' texts, made once for every statement of the script
        // and kept until it ends, so that SQLite reads them where they are.
        BoundTexts texts(args.size());
        m_call.hasRaised = false;
        int offset = 0;
        for (size_t k = 0;; ++k) {
            if (k == script.statements.size()) {
                if (script.complete) break;
                const char* start = utf8.constData() + offset;
                const char* next = nullptr;
                sqlite3_stmt* st = nullptr;
                StatementFiles files;
                m_collecting = &files;
                const int rc = sqlite3_prepare_v2(m_db, start, int(utf8.size() - offset), &st, &next);
                m_collecting = nullptr;
                if (rc != SQLITE_OK) {
                    sqlite3_finalize(st);
                    cache.remove(utf8);
                    fail(rc);
                }
                const int nextOffset = int(next - utf8.constData());
                if (!st) {  // only blanks or a comment were left
                    script.complete = true;
                    break;
                }
                files.commits = isEndOfTransaction(start);
                script.statements.push_back(
                    {st, sqlite3_column_count(st) > 0 && !isSideEffectSelect(start), nextOffset, files});
                if (nextOffset >= utf8.size()) script.complete = true;
            }
            const PreparedStatement& p = script.statements[k];
            offset = p.nextOffset;
            sqlite3_stmt* st = p.statement;
            // Written outside the transaction its caller still thinks open,
            // the statement would be stored on its own.
            if (m_ended && !sqlite3_stmt_readonly(st) && sqlite3_get_autocommit(m_db))
                throw DbException(ErrorNumber::GeneralError, kSource, endedTransaction());
            bind(st, args, texts);
            const int columns = sqlite3_column_count(st);
            ResultSet rs;
            std::vector<ColumnKind> kinds;
            std::vector<QString> previous;
            if (p.isResult) {
                rs.hasColumns = true;
                for (int c = 0; c < columns; ++c) {
                    rs.columns << QString::fromUtf8(sqlite3_column_name(st, c));
                    kinds.push_back(kindOfColumn(st, c));
                }
                previous.resize(size_t(columns));
            }
            int rc;
            const Running running(this, p.files);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                if (!p.isResult) continue;
                Row row;
                row.reserve(size_t(columns));
                for (int c = 0; c < columns; ++c)
                    row.push_back(columnValue(st, c, kinds[size_t(c)], previous[size_t(c)]));
                rs.rows.push_back(std::move(row));
            }
            const bool counts = !sqlite3_stmt_readonly(st) && columns == 0;
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (rc != SQLITE_DONE) fail(rc);
            if (p.isResult && (!rs.rows.empty() || !resultHasRows)) {
                resultHasRows = !rs.rows.empty();
                out.result = std::move(rs);
            }
            if (counts) {
                affected += sqlite3_changes(m_db);
                wrote = true;
            }
        }
        endWait();
        out.recordsAffected = wrote ? affected : -1;
        out.messages = std::move(m_call.messages);
        m_call.messages.clear();
        return out;
    }

    using BoundTexts = std::vector<std::optional<QByteArray>>;

    // Binds the arguments by position, a missing one as Null.  Texts are
    // bound without a copy: `texts` keeps them until the script has run, and
    // every statement is cleared of its bindings once it has.
    static void bind(sqlite3_stmt* st, const std::vector<QVariant>& args, BoundTexts& texts)
    {
        const int count = sqlite3_bind_parameter_count(st);
        for (int i = 1; i <= count; ++i) {
            if (size_t(i) > args.size()) {
                sqlite3_bind_null(st, i);
                continue;
            }
            const QVariant& v = args[size_t(i - 1)];
            if (v.isNull()) {
                sqlite3_bind_null(st, i);
            } else if (v.userType() == qMetaTypeId<Currency>()) {
                sqlite3_bind_double(st, i, v.value<Currency>().toDouble());
            } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int
                       || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong) {
                sqlite3_bind_int64(st, i, v.toLongLong());
            } else if (v.typeId() == QMetaType::Bool) {
                sqlite3_bind_int(st, i, v.toBool() ? 1 : 0);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(st, i, v.toDouble());
            } else {
                std::optional<QByteArray>& s = texts[size_t(i - 1)];
                if (!s) {
                    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
                        s = storedDate(v.toDateTime()).toUtf8();
                    else
                        s = v.toString().toUtf8();
                }
                sqlite3_bind_text(st, i, s->constData(), int(s->size()), SQLITE_STATIC);
            }
        }
    }

    ExecResult runProcedure(const QString& database, const QString& name, std::vector<QVariant>& args,
                            std::vector<Parameter>* params)
    {
        const Procedure* proc = findProcedure(database, name, defaultDatabase());
        if (!proc) {
            const QString shown = database.isEmpty() ? name : database + ".." + name;
            throw DbException(ErrorNumber::ProcedureNotFound, kSource,
                              QString("Could not find stored procedure '%1'.").arg(shown));
        }
        // A procedure either does all its work or none of it; a body of one
        // statement is that already.
        const bool guard = proc->severalStatements;
        const QByteArray body = proc->utf8;
        ExecResult r;
        if (!guard) {
            r = runScript(body, args, m_cache);
        } else if (holdsEveryWriteLock()) {
            r = runInHeldTransaction(*proc, args);
        } else {
            // Outside a transaction the savepoint is the transaction, and its
            // RELEASE the commit, which can meet a busy file like any commit.
            // A body that only reads takes no write lock and waits for no
            // writer: a look-up is not queued behind the other terminals'
            // saves.
            const bool outermost = sqlite3_get_autocommit(m_db) != 0;
            if (outermost && !tablesWrittenBy(*proc).isEmpty()) takeTurn();
            runPlain("SAVEPOINT procedure_call");
            try {
                lockWrittenTables(*proc);
                r = runScript(body, args, m_cache);
                runPlain("RELEASE procedure_call");
            } catch (...) {
                std::vector<Error> keep = std::move(m_call.messages);
                const bool raised = m_call.hasRaised;
                const Error error = m_call.raised;
                undoProcedure(outermost);
                m_call.messages = std::move(keep);
                m_call.hasRaised = raised;
                m_call.raised = error;
                throw;
            }
        }
        if (params) readOutputs(r, *params);
        return r;
    }

    // A body inside a transaction that holds every file's write lock has
    // nothing to wait for, and runs without a savepoint of its own (which
    // would copy every page it changes once more).  A body that fails
    // halfway then cannot be undone alone: the whole transaction is rolled
    // back, and the connection refuses to write until its caller ends the
    // transaction (its commit fails, its rollback clears the refusal), so
    // nothing of the transaction is stored, before or after the failed call.
    ExecResult runInHeldTransaction(const Procedure& proc, const std::vector<QVariant>& args)
    {
        try {
            return runScript(proc.utf8, args, m_cache);
        } catch (...) {
            std::vector<Error> keep = std::move(m_call.messages);
            const bool raised = m_call.hasRaised;
            const Error error = m_call.raised;
            m_ended = true;
            undoProcedure(true);
            m_call.messages = std::move(keep);
            m_call.hasRaised = raised;
            m_call.raised = error;
            throw;
        }
    }

    // Undoes a failed call so that no lock outlives it: the whole transaction
    // when the call opened it, else back to its savepoint.  A connection that
    // cannot undo is closed, which ends its transaction and locks for sure.
    void undoProcedure(bool outermost)
    {
        try {
            if (outermost) {
                if (!sqlite3_get_autocommit(m_db)) runPlain("ROLLBACK");
            } else {
                runPlain("ROLLBACK TO procedure_call");
                runPlain("RELEASE procedure_call");
            }
        } catch (const DbException& e) {
            close();
            throw DbException(Error{ErrorNumber::ConnectionLost, kSource,
                                    "A failed procedure call could not be undone (" + e.Description()
                                        + "); the connection was closed to release its locks.",
                                    ConnectionLostState});
        }
    }

    static void readOutputs(const ExecResult& r, std::vector<Parameter>& params)
    {
        const Row* last = r.result.rows.empty() ? nullptr : &r.result.rows.back();
        int position = 0;
        for (auto& p : params) {
            if (p.Direction == ParameterDirection::Input) continue;
            if (p.Direction == ParameterDirection::ReturnValue) {
                p.Value = 0;
                if (last) {
                    const int c = int(r.result.columns.indexOf(QRegularExpression("^RETURN_VALUE$", QRegularExpression::CaseInsensitiveOption)));
                    if (c >= 0) p.Value = (*last)[size_t(c)];
                }
                continue;
            }
            if (last) {
                QString bareName = p.Name;
                if (bareName.startsWith('@')) bareName.remove(0, 1);
                int c = -1;
                for (int k = 0; k < r.result.columns.size(); ++k)
                    if (r.result.columns[k].compare(bareName, Qt::CaseInsensitive) == 0) c = k;
                if (c < 0 && position < r.result.columns.size()) c = position;
                if (c >= 0) p.Value = (*last)[size_t(c)];
            }
            ++position;
        }
    }

    QString m_folder;
    int m_busyTimeoutMs;
    sqlite3* m_db = nullptr;
    QStringList m_order;
    std::vector<QByteArray> m_schemas;  // the databases a transaction locks as it begins
    std::vector<QString> m_lockProbes;  // see lockProbes; made again after a change of the tables
    CallContext m_call;
    QHash<QByteArray, PreparedScript> m_cache;   // procedure bodies and the server's own statements
    QHash<QByteArray, PreparedScript> m_adHoc;   // the program's statement texts
    QHash<QString, Translation> m_translations;
    QHash<QString, std::optional<ProcedureCall>> m_calls;  // by the name part of a call; none: not a call
    Translation m_callTranslation;  // the call last read
    QHash<QString, std::optional<QString>> m_shapes;  // SQLite text by shape; none: translated text by text
    Translation m_lifted;  // the statement last read by its shape
    std::optional<ColumnTypes> m_columns;
    Translation m_pending;  // a statement that changes the tables, not kept
    QHash<QString, QStringList> m_writtenTables;  // by procedure body
    QElapsedTimer m_waited;
    bool m_waiting = false;
    bool m_ended = false;  // a failed call rolled back the caller's open transaction
    bool m_commitKept = false;  // a refused commit left its transaction open
    StatementFiles* m_collecting = nullptr;  // see authorize
    StatementFiles m_running;  // the statement stepping now, see busyWait
    QString m_heldHere;  // what this program holds that the last refused wait needed
    std::unique_ptr<WriterTurns> m_turns;  // this connection's place among the data folder's writers
};

} // namespace

QString catalogueFile(const QString& dataFolder) { return QDir(dataFolder).filePath("catalogue.db"); }

QString databaseFile(const QString& dataFolder, const QString& name)
{
    return QDir(dataFolder).filePath(name.toLower() + ".db");
}

std::unique_ptr<Backend> openEmbeddedBackend(const QString& dataFolder, int busyTimeoutMs, const QString& programKey)
{
    return std::make_unique<EmbeddedBackend>(dataFolder, busyTimeoutMs, programKey);
}

} // namespace db::embedded
