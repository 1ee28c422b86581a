#pragma once
// What a posting wrote, read back inside its own transaction, so that after
// a commit that reported an error the very same rows can be looked for on a
// new connection.  The rows as the posting left them (values only it wrote)
// tell its document from one that another terminal stored meanwhile under
// the same number or key.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

namespace doctors {

// Every row the query answers, its columns' texts joined with "|", sorted:
// the same rows read on two connections compare equal.  A message the
// server leaves on the query fails it.
QStringList OwnRows(db::Connection& connection, const QString& sql);

} // namespace doctors
