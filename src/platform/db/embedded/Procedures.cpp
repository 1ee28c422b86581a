#include "Procedures.h"

#include "EmbeddedServer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <atomic>
#include <mutex>

namespace db::embedded {
namespace {

std::mutex g_mutex;
bool g_loaded = false;
std::atomic<quint64> g_generation{1};  // moves whenever a found procedure may have moved or changed
QHash<QString, Procedure> g_byKey;    // "database.name" in lower case
QHash<QString, Procedure> g_defined;  // defined in this process, kept over reloads

QString canonical(const QString& database)
{
    for (const QString& n : databaseNames())
        if (n.compare(database, Qt::CaseInsensitive) == 0) return n;
    return database;
}

// A body's text with each parameter ?n replaced by the n-th of the given
// SQL expressions (Null beyond them); strings, quoted names and comments are
// left as they are.
QString withArguments(const QString& body, const QStringList& arguments)
{
    QString out;
    out.reserve(body.size());
    for (qsizetype i = 0; i < body.size();) {
        const QChar c = body[i];
        qsizetype end = i + 1;
        if (c == '\'' || c == '"' || c == '[') {
            const QChar close = c == '[' ? QChar(']') : c;
            end = body.indexOf(close, i + 1);
            end = end < 0 ? body.size() : end + 1;
        } else if (c == '-' && body.mid(i, 2) == "--") {
            end = body.indexOf('\n', i);
            end = end < 0 ? body.size() : end;
        } else if (c == '/' && body.mid(i, 2) == "/*") {
            end = body.indexOf("*/", i + 2);
            end = end < 0 ? body.size() : end + 2;
        } else if (c == '?') {
            while (end < body.size() && body[end].isDigit()) ++end;
            const int n = end > i + 1 ? body.mid(i + 1, end - i - 1).toInt() : 0;
            if (n > 0) {
                out += n <= arguments.size() ? "(" + arguments[n - 1] + ")" : QStringLiteral("NULL");
                i = end;
                continue;
            }
        }
        out += body.mid(i, end - i);
        i = end;
    }
    return out;
}

// The arguments of an entry point's call, split at the commas between them.
QStringList argumentsOf(const QString& list)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (const QChar c : list) {
        if (c == '\'') quoted = !quoted;
        if (c == ',' && !quoted) {
            out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty() || !out.isEmpty()) out << current.trimmed();
    return out;
}

// A body that is one "EXEC <procedure> <arguments>" of a procedure of its own
// database is an entry point: the other procedure's body, run with those
// arguments (the entry point's own parameters ?1, ?2 ... among them).  So a
// procedure that differs from another only by a value is written once.
void expandEntryPoints()
{
    static const QRegularExpression comments(R"(--[^\n]*|/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression call(R"(^\s*EXEC(?:UTE)?\s+(\w+)\s*(.*?)\s*;?\s*$)",
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, Procedure> expanded;
    for (auto it = g_byKey.constBegin(); it != g_byKey.constEnd(); ++it) {
        Procedure p = it.value();
        QStringList seen{it.key()};
        for (;;) {
            const QRegularExpressionMatch m = call.match(QString(p.body).remove(comments));
            if (!m.hasMatch()) break;
            const QString key = (p.database + '.' + m.captured(1)).toLower();
            const auto target = g_byKey.constFind(key);
            if (target == g_byKey.constEnd() || seen.contains(key)) {
                p = Procedure{p.database, p.name,
                              QString("SELECT raise_error(2812, 'Could not find stored procedure ''%1''.');")
                                  .arg(m.captured(1))};
                break;
            }
            seen << key;
            p = Procedure{p.database, p.name, withArguments(target->body, argumentsOf(m.captured(2)))};
        }
        if (p.body != it.value().body) expanded.insert(it.key(), p);
    }
    for (auto it = expanded.constBegin(); it != expanded.constEnd(); ++it) g_byKey.insert(it.key(), it.value());
}

void load()
{
    g_byKey.clear();
    const QDir dir(QDir(serverScriptsFolder()).filePath("procedures"));
    for (const QFileInfo& f : dir.entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        const QString base = f.completeBaseName();
        const int dot = int(base.indexOf('.'));
        if (dot <= 0) continue;
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        Procedure p{canonical(base.left(dot)), base.mid(dot + 1), QString::fromUtf8(file.readAll())};
        g_byKey.insert((p.database + '.' + p.name).toLower(), p);
    }
    expandEntryPoints();
    for (auto it = g_defined.constBegin(); it != g_defined.constEnd(); ++it) g_byKey.insert(it.key(), it.value());
    g_loaded = true;
    ++g_generation;
}

} // namespace

Procedure::Procedure(QString database_, QString name_, QString body_)
    : database(std::move(database_)), name(std::move(name_)), body(std::move(body_)), utf8(body.toUtf8()),
      severalStatements(body.count(';') > 1 || !body.trimmed().endsWith(';'))
{
}

const Procedure* findProcedure(const QString& database, const QString& name, const QString& defaultDatabase)
{
    std::lock_guard lock(g_mutex);
    if (!g_loaded) load();
    if (!database.isEmpty()) {
        auto it = g_byKey.constFind((database + '.' + name).toLower());
        return it == g_byKey.constEnd() ? nullptr : &it.value();
    }
    // As on the server, a name without its database is looked for in the
    // connection's default database only: a call that works here for want of
    // a qualification would fail there.
    auto it = g_byKey.constFind((defaultDatabase + '.' + name).toLower());
    return it == g_byKey.constEnd() ? nullptr : &it.value();
}

void defineProcedure(const QString& database, const QString& name, const QString& body)
{
    std::lock_guard lock(g_mutex);
    Procedure p{canonical(database), name, body};
    const QString key = (p.database + '.' + p.name).toLower();
    g_defined.insert(key, p);
    if (g_loaded) g_byKey.insert(key, p);
    ++g_generation;
}

void reloadProcedures()
{
    std::lock_guard lock(g_mutex);
    g_loaded = false;
    ++g_generation;
}

quint64 proceduresGeneration() { return g_generation.load(); }

} // namespace db::embedded
