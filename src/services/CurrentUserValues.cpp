/*
 * Takes the user from the shared working values on each call and caches nothing, so a change of
 * user takes effect at once.
 */
#include "CurrentUserValues.h"

#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <stdexcept>

namespace services {

QString CurrentEmployeeCode()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeCode() : QString();
}

db::Connection& CurrentUserConnection()
{
    const auto& user = session::Working().CurrentUser;
    // A missing user and a user without a connection both end in the throw below.
    db::ConnectionPtr conn = user ? user->SQLConnection() : nullptr;
    if (!conn)
        throw std::logic_error("No user is logged in");
    return *conn;
}

} // namespace services
