#include "Procedures.h"

#include "EmbeddedServer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <mutex>

namespace db::embedded {
namespace {

std::mutex g_mutex;
bool g_loaded = false;
QHash<QString, Procedure> g_byKey;    // "database.name" in lower case
QHash<QString, Procedure> g_defined;  // defined in this process, kept over reloads

QString canonical(const QString& database)
{
    for (const QString& n : databaseNames())
        if (n.compare(database, Qt::CaseInsensitive) == 0) return n;
    return database;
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
    for (auto it = g_defined.constBegin(); it != g_defined.constEnd(); ++it) g_byKey.insert(it.key(), it.value());
    g_loaded = true;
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
}

void reloadProcedures()
{
    std::lock_guard lock(g_mutex);
    g_loaded = false;
}

} // namespace db::embedded
