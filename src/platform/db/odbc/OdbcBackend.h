#pragma once
// The ODBC back end: the hospital's own SQL Server through unixODBC and the
// FreeTDS driver.  SQL text goes to the server as it is (T-SQL, no
// translation); every result is read whole before the call returns.
//
// The ODBC headers stay out of this file: they define macros and names that
// have no business in the rest of the program.

#include "../Backend.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {

class OdbcBackend : public Backend {
public:
    // Connects with SQLDriverConnect, the connection string passed unchanged;
    // throws DbException with the driver's message when it cannot.
    OdbcBackend(const QString& connectionString, int connectionTimeoutSeconds);
    ~OdbcBackend() override;

    OdbcBackend(const OdbcBackend&) = delete;
    OdbcBackend& operator=(const OdbcBackend&) = delete;

    ExecResult execute(const QString& sql) override;
    ExecResult callProcedure(const QString& name, std::vector<Parameter>& params) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    void setDefaultDatabase(const QString& name) override;
    QString defaultDatabase() const override;
    void setCommandTimeout(int seconds) override;
    void close() override;
    bool isOpen() const override;

private:
    struct Handles;
    Handles& handles();
    template <class Work>
    ExecResult watched(Work&& work);
    // The driver says the link to the server is gone.
    bool linkDead() const;

    std::unique_ptr<Handles> m_handles;
    QString m_defaultDatabase;
    int m_commandTimeout = 0;
    bool m_inTransaction = false;
    bool m_lost = false;  // the link was reported lost (SQL state class 08)
};

// Called by openBackend for connection strings that name a Driver or a DSN.
std::unique_ptr<Backend> openOdbcBackend(const QString& connectionString, int connectionTimeoutSeconds);

} // namespace db
