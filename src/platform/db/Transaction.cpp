#include "Transaction.h"

#include "Error.h"

namespace db {

TransactionGuard::TransactionGuard(Connection& connection) : m_connection(connection)
{
    m_connection.BeginTrans();
}

TransactionGuard::~TransactionGuard()
{
    if (!m_open) return;
    try {
        m_connection.RollbackTrans();
    } catch (...) {
        // The connection forgets the transaction whatever the rollback
        // answers, and closes its link when the rollback fails, so the
        // server keeps neither the transaction nor its locks.
    }
}

void TransactionGuard::Commit()
{
    m_connection.CommitTrans();
    m_open = false;
}

void CheckStatement(const Connection& connection)
{
    const Errors& errors = connection.Errors();
    if (errors.Count() > 0) throw DbException(errors[0]);
}

void ExecuteChecked(Connection& connection, const QString& sql)
{
    connection.Execute(sql);
    CheckStatement(connection);
}

void ExecuteChecked(Connection& connection, const Call& call)
{
    connection.Execute(call);
    CheckStatement(connection);
}

} // namespace db
