#pragma once
// A fresh embedded server in a temporary folder: the schema of server/, then
// the statements of a small fixture (T-SQL, as the program writes it).

#include "platform/db/Connection.h"

#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class TestServer {
public:
    // withDemo adds the demo hospital of server/demo before the fixture.
    explicit TestServer(const QStringList& fixture = {}, bool withDemo = false);
    // The server of another terminal: a folder another test made, whose
    // connections wait their turn behind that terminal's as a cashier's do.
    struct Existing
    {
    };
    TestServer(Existing, const QString& folder);

    QString folder() const { return m_existing.isEmpty() ? m_dir.path() : m_existing; }
    QString connectionString() const;
    // A new connection with the given default database.
    db::ConnectionPtr connect(const QString& defaultDatabase = "BILLING") const;
    // A connection of another running program on this server: it carries
    // its own program key (application name), so the report rows it
    // prepares are its own.
    db::ConnectionPtr connectAsProgram(const QString& programKey, const QString& defaultDatabase = "BILLING") const;
    // Runs T-SQL on a connection of its own.
    void exec(const QString& sql) const;
    // Number of rows a query answers, read on a connection of its own.
    long count(const QString& sql) const;
    // The rows a query answers, each its columns joined with "|", read on a
    // connection of its own.
    QStringList rows(const QString& sql, const QStringList& columns) const;

private:
    QTemporaryDir m_dir;
    QString m_existing;
};

} // namespace testsupport
