/*
 * Gives a test its own PostgreSQL database and ways to look into it and end its sessions from
 * outside. The fixture names the database after the running test, and TestDatabase builds its
 * connection strings from the state file, creates the database and drops it at the end. `scalar`
 * and `count` open a new connection for each call, so they see committed work only.
 */
#include "PostgresServer.h"

#include "platform/db/Recordset.h"

#include <QFile>
#include <QThread>
#include <stdexcept>

namespace pgtest {
namespace {

QString connectionStringFor(const QString& database)
{
    QFile state(QStringLiteral(CASHIER_POSTGRES_STATE));
    if (!state.open(QIODevice::ReadOnly))
        throw std::runtime_error("no PostgreSQL server for the tests: " + state.fileName().toStdString()
                                 + " is missing (run the tests with ctest, which starts it)");
    QString folder, port;
    for (const QByteArray& line : state.readAll().split('\n')) {
        if (line.startsWith("folder=")) folder = QString::fromUtf8(line.mid(7));
        if (line.startsWith("port=")) port = QString::fromUtf8(line.mid(5));
    }
    return QStringLiteral("Driver={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;UID=postgres")
        .arg(folder, port, database);
}

QString testDatabaseName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // PostgreSQL folds unquoted names to lower case and keeps 63 bytes of them, so the name is
    // given that form here and the connection string matches it. Tests alike in their first 63
    // characters would share one database.
    return QStringLiteral("t_%1_%2").arg(info->test_suite_name(), info->name()).toLower().left(63);
}

} // namespace

TestDatabase::TestDatabase(const QString& name)
    : m_name(name.toLower()), m_connectionString(connectionStringFor(m_name)),
      m_adminConnectionString(connectionStringFor(QStringLiteral("postgres")))
{
    auto admin = db::Connection::Open(m_adminConnectionString);
    admin->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    // Sent apart from the DROP: CREATE DATABASE is refused inside a transaction block, which
    // several statements in one string would form.
    admin->Execute(QStringLiteral("CREATE DATABASE %1").arg(m_name));
}

TestDatabase::~TestDatabase()
{
    // A destructor must not throw; a database left behind is dropped by the next constructor given
    // its name.
    try {
        db::Connection::Open(m_adminConnectionString)
            ->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
    }
}

db::ConnectionPtr TestDatabase::connect() const { return db::Connection::Open(m_connectionString); }

QVariant TestDatabase::scalar(const QString& sql) const
{
    db::Recordset rs = connect()->OpenRecordset(sql);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
}

long long TestDatabase::count(const QString& fromWhere) const
{
    return scalar(QStringLiteral("SELECT count(*) FROM ") + fromWhere).toLongLong();
}

void TestDatabase::terminate(int pid) const
{
    auto admin = db::Connection::Open(m_adminConnectionString);
    admin->Execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    // pg_terminate_backend only signals the process, so its end is polled for: 500 times 10 ms,
    // about five seconds.
    for (int i = 0; i < 500; ++i) {
        if (admin->OpenRecordset(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = %1").arg(pid)).Eof())
            return;
        QThread::msleep(10);
    }
    throw std::runtime_error("the server process did not end");
}

int backendPid(db::Connection& connection)
{
    return int(connection.OpenRecordset(QStringLiteral("SELECT pg_backend_pid()")).Fields(0).Integer());
}

PostgresTest::PostgresTest() : m_db(testDatabaseName()) {}

} // namespace pgtest
