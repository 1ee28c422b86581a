#include "Error.h"

namespace db {

DbException::DbException(Error e) : m_error(std::move(e))
{
    m_what = QString("[%1] %2: %3").arg(m_error.Number).arg(m_error.Source, m_error.Description).toStdString();
}

DbException::DbException(long number, const QString& source, const QString& description)
    : DbException(Error{number, source, description, {}})
{
}

} // namespace db
