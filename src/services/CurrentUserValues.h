#pragma once
// What the save calls and look-ups read of the logged-in user, at the moment
// they need it.

#include "platform/db/Connection.h"
#include <memory>

#include <QString>

namespace services {

// The employee code of the logged-in user; empty when nobody is logged in.
QString CurrentEmployeeCode();

// The logged-in user's own connection.  Throws std::logic_error when nobody
// is logged in: a programming error, not a cashier's.
db::Connection& CurrentUserConnection();

} // namespace services
