/*
 * Builds a server in a temporary folder, or points at an existing one, and opens connections to
 * it. The query helpers go through connect(), which ends in connectAsProgram(), so they share the
 * folder but each call opens a new connection, and a transaction cannot span two calls.
 */
#include "TestServer.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QDir>
#include <stdexcept>

namespace testsupport {

TestServer::TestServer(const QStringList& fixture, bool withDemo)
{
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
    QStringList demo;
    if (withDemo) {
        const QDir dir(QDir(db::embedded::serverScriptsFolder()).filePath("demo"));
        for (const QFileInfo& f : dir.entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) demo << f.filePath();
    }
    db::embedded::createServer(m_dir.path(), demo);
    if (!fixture.isEmpty()) {
        // One connection runs the whole fixture in list order. If a statement throws, construction
        // ends and m_dir removes its folder.
        auto c = connect();
        for (const QString& sql : fixture) c->Execute(sql);
    }
}

// A non-empty m_existing is what marks this kind: with an empty folder, folder() would fall back
// to m_dir, where no server was created.
TestServer::TestServer(Existing, const QString& folder) : m_existing(folder) {}

// A short busy time-out: a test that makes one connection wait on another
// learns it at once.
QString TestServer::connectionString() const
{
    return db::ConnectionString::embedded(folder()) + (m_existing.isEmpty() ? ";Busy Timeout=0.2" : ";Busy Timeout=30");
}

db::ConnectionPtr TestServer::connect(const QString& defaultDatabase) const
{
    return connectAsProgram({}, defaultDatabase);
}

db::ConnectionPtr TestServer::connectAsProgram(const QString& programKey, const QString& defaultDatabase) const
{
    auto c = db::Connection::Open(connectionString()
                                  + (programKey.isEmpty() ? QString() : ";Application Name=" + programKey));
    if (!defaultDatabase.isEmpty()) c->SetDefaultDatabase(defaultDatabase);
    return c;
}

void TestServer::exec(const QString& sql) const { connect()->Execute(sql); }

long TestServer::count(const QString& sql) const { return connect()->OpenRecordset(sql).RecordCount(); }

QStringList TestServer::rows(const QString& sql, const QStringList& columns) const
{
    QStringList out;
    db::Recordset rs = connect()->OpenRecordset(sql);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        // Cells follow the order of columns, not of the query: values 7 and x give "7|x".
        for (const QString& c : columns) cells << rs.Fields(c).Text();
        out << cells.join('|');
    }
    return out;
}

} // namespace testsupport
