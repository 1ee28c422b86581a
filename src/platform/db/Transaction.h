#pragma once
// Writing in one transaction, with every statement's messages checked: what
// every path that posts money stands on.

#include "Connection.h"

#include <QString>

namespace db {

// Rolls the transaction back when it leaves scope without Commit: by an
// exception or by an early return.  Opens the transaction itself.
class TransactionGuard
{
public:
    explicit TransactionGuard(Connection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    // A commit that fails leaves the transaction to the destructor.
    void Commit();

private:
    Connection& m_connection;
    bool m_open = true;
};

// Throws the first error or message the connection's last statement left
// in its Errors: the server's informational messages do not raise by
// themselves, and a posting that met one must not go on as if stored.
void CheckStatement(const Connection& connection);

// Executes and then checks the statement as CheckStatement does.
void ExecuteChecked(Connection& connection, const QString& sql);
void ExecuteChecked(Connection& connection, const Call& call);

} // namespace db
