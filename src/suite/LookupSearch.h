#pragma once
// The search both look-up components share: an exact code first, then, when
// a pick list is allowed, every entry whose code or name begins with what was
// typed, for the cashier to choose one.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace suite::detail {

struct LookupSource
{
    QString caption;    // of the pick list
    QString select;     // "select <code> as ResultCode, <name> as Name, ... from ... where <filter>"
    QString codeColumn; // compared with the criteria
    QString nameColumn; // searched by its beginning in the pick list
};

// The chosen entry as the current row of the recordset; nothing when no code
// matched and the pick list was not allowed, found nothing or was cancelled.
// Database errors reach the caller.
std::optional<db::Recordset> FindEntry(const db::ConnectionPtr& connection, const LookupSource& source,
                                       const QString& criteria, bool allowPickList);

// A date column as the look-ups hand it on: "MM/dd/yyyy", empty for Null.
QString DateText(const db::Field& field);

} // namespace suite::detail
