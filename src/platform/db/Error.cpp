/*
 * Formats an exception's text once, when it is built, and classifies errors by SQL state or
 * number.
 */
#include "Error.h"

namespace db {

DbException::DbException(Error e) : m_error(std::move(e))
{
    m_what = QString("[%1] %2: %3").arg(m_error.Number).arg(m_error.Source, m_error.Description).toStdString();
}

DbException::DbException(long number, const QString& source, const QString& description, Failure kind)
    : DbException(Error{number, source, description, {}, kind})
{
}

bool IsConnectionLost(const Error& e)
{
    // Either mark is enough. The "08" prefix also takes in 08001, so an unreachable server counts
    // as lost too.
    return e.SQLState.startsWith(QLatin1String("08")) || e.Number == ErrorNumber::ConnectionLost;
}

bool IsServerUnreachable(const Error& e)
{
    return e.SQLState == QLatin1String(ServerUnreachableState);
}

} // namespace db
