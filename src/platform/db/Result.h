#pragma once
// What a back end answers for one statement: the rows of its last result set
// (read whole), the number of records affected, and the server's
// informational messages.

#include "Error.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

using Row = std::vector<QVariant>;

struct ResultSet {
    bool hasColumns = false;      // the statement produced a result set (maybe empty)
    QStringList columns;
    std::vector<Row> rows;
};

struct ExecResult {
    ResultSet result;
    long recordsAffected = -1;    // -1 when nothing was written
    std::vector<Error> messages;  // informational: go to Errors, nothing thrown
};

// A value of a procedure parameter.
enum class ParameterDirection { Input, Output, InputOutput, ReturnValue };
enum class DataType { Text, Integer, Double, Currency, Date, Boolean };

struct Parameter {
    QString Name;
    DataType Type = DataType::Text;
    ParameterDirection Direction = ParameterDirection::Input;
    int Size = 0;
    QVariant Value;   // null until set or read back
};

} // namespace db
