#pragma once
// What the credit memo's posting tests share, with no screen: the demo
// hospital (its receipt OR0000650I: 10 x PH0001 at 1,000.00 less 100.00
// with 6 already returned, 3 x PH0003 at 1,500.00 and LB001 at 250.00),
// cashier 1001 logged in, and the context she posts under: her code and the
// program's connection.

#include "services/LoggedInUser.h"
#include "services/PostingContext.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "support/TestServer.h"

namespace creditmemotest {

// The context cashier `user` posts under on `connection`, on no day of its
// own (the memo's lines carry their dates).
inline services::PostingContext CashierContext(const QString& user, db::ConnectionPtr connection)
{
    services::PostingContext context;
    context.connection = std::move(connection);
    context.user = user;
    context.uvakEdition = true;
    return context;
}

struct World
{
    testsupport::TestServer server{{}, true};
    testsupport::LoggedInUser user{"1001", server};
    services::PostingContext context = CashierContext("1001", session::Working().CurrentUser->SQLConnection());

    ~World() { session::ResetWorkingValues(); }
};

} // namespace creditmemotest
