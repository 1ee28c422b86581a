#pragma once
// What a call of a procedure raised: its error's number (0 when none) and text.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

struct Raised {
    long number = 0;
    QString text;
};

inline Raised raisedBy(db::Connection& connection, const QString& call)
{
    try {
        connection.Execute(call);
    } catch (const db::DbException& e) {
        return {e.Number(), e.Description()};
    }
    return {};
}
