#include "CurrentUserValues.h"

#include "app/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <stdexcept>

namespace services {

QString CurrentEmployeeCode()
{
    const auto& user = app::Working().CurrentUser;
    return user ? user->EmployeeCode() : QString();
}

db::Connection& CurrentUserConnection()
{
    const auto& user = app::Working().CurrentUser;
    db::ConnectionPtr conn = user ? user->SQLConnection() : nullptr;
    if (!conn)
        throw std::logic_error("No user is logged in");
    return *conn;
}

} // namespace services
