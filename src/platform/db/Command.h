#pragma once
// A stored-procedure command with typed input, output and return-value
// parameters, read back after Execute.

#include "Recordset.h"
#include "Result.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {

class Connection;

class Command {
public:
    Command(std::shared_ptr<Connection> connection, QString procedureName);

    Parameter& Append(const QString& name, DataType type, ParameterDirection direction,
                      int size = 0, const QVariant& value = {});
    Parameter& Parameters(const QString& name);
    Parameter& Parameters(int index);
    int ParameterCount() const { return int(m_params.size()); }

    // Runs the procedure; answers its result rows (maybe none).
    Recordset Execute();
    // The call as the recorder sees it: "EXEC name 'in', @out OUTPUT, ...".
    QString describe() const;

private:
    std::shared_ptr<Connection> m_connection;
    QString m_name;
    std::vector<Parameter> m_params;
};

} // namespace db
