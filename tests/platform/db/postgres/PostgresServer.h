#pragma once
// The throwaway PostgreSQL server of this test run (started and removed by
// tests/support/postgres-server as a CTest fixture), and a database of its
// own for each test, so the tests run side by side on one server.

#include "platform/db/Connection.h"

#include <QString>
#include <gtest/gtest.h>

namespace pgtest {

class TestDatabase {
public:
    // Creates the database `name` afresh; a test fails (never skips) when
    // the server is not there.
    explicit TestDatabase(const QString& name);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The program's form of connection string for this database.
    const QString& connectionString() const { return m_connectionString; }
    db::ConnectionPtr connect() const;

    // Ends the server process behind a session as an operator would, on a
    // connection of its own, and waits until it is gone.
    void terminate(int backendPid) const;
    // Runs SQL on a connection of its own; answers the first column of the
    // first row, or an invalid value.
    QVariant scalar(const QString& sql) const;
    // Rows of "SELECT count(*) FROM <fromWhere>", on a connection of its own.
    long long count(const QString& fromWhere) const;

private:
    QString m_name;
    QString m_connectionString;
    QString m_adminConnectionString;
};

// The server-side process id of a connection's current link.
int backendPid(db::Connection& connection);

// A database named after the running test.
class PostgresTest : public ::testing::Test {
protected:
    PostgresTest();
    TestDatabase m_db;
};

} // namespace pgtest
