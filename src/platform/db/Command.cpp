/*
 * Collects typed parameters for one stored procedure and runs it over a shared connection.
 * Parameters are appended first, Execute hands the vector itself to the connection, and the back
 * end fills output and return values in place, so the same objects are read afterwards through
 * Parameters. The description built beside the call is text for recording; the values travel in
 * the vector.
 */
#include "Command.h"

#include "Connection.h"
#include "Error.h"
#include "Variant.h"

namespace db {

Command::Command(std::shared_ptr<Connection> connection, QString procedureName)
    : m_connection(std::move(connection)), m_name(std::move(procedureName))
{
}

Parameter& Command::Append(const QString& name, DataType type, ParameterDirection direction, int size,
                           const QVariant& value)
{
    // The returned reference points into the vector, so a later Append may move the elements and
    // leave it dangling.
    m_params.push_back(Parameter{name, type, direction, size, value});
    return m_params.back();
}

Parameter& Command::Parameters(const QString& name)
{
    for (auto& p : m_params)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return p;
    throw DbException(ErrorNumber::ItemNotFound, "Command",
                      "Item cannot be found in the collection corresponding to the requested name or ordinal.");
}

Parameter& Command::Parameters(int index)
{
    if (index < 0 || index >= int(m_params.size()))
        throw DbException(ErrorNumber::ItemNotFound, "Command",
                          "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return m_params[size_t(index)];
}

QString Command::describe() const
{
    QStringList args;
    // A return value has no place in the argument list. For spX with a return value and an output
    // @total, this gives "EXEC spX @total OUTPUT".
    for (const auto& p : m_params) {
        switch (p.Direction) {
        case ParameterDirection::ReturnValue: break;
        case ParameterDirection::Input: args << SqlLiteral(p.Value); break;
        case ParameterDirection::Output: args << p.Name + " OUTPUT"; break;
        case ParameterDirection::InputOutput: args << p.Name + " = " + SqlLiteral(p.Value) + " OUTPUT"; break;
        }
    }
    return "EXEC " + m_name + (args.isEmpty() ? QString() : " " + args.join(", "));
}

Recordset Command::Execute()
{
    if (!m_connection) throw DbException(ErrorNumber::ObjectClosed, "Command", "The command has no open connection.");
    ExecResult r = m_connection->runProcedure(m_name, m_params, describe());
    return Recordset(std::move(r.result), m_connection, LockType::ReadOnly, {});
}

} // namespace db
