#pragma once
// What the credit memo's posting tests share, with no screen: the demo
// hospital (its receipt OR0000650I: 10 x PH0001 at 1,000.00 less 100.00
// with 6 already returned, 3 x PH0003 at 1,500.00 and LB001 at 250.00),
// cashier 1001 logged in and the program's connection.

#include "services/LoggedInUser.h"
#include "session/WorkingValues.h"
#include "support/TestServer.h"

namespace creditmemotest {

struct World
{
    testsupport::TestServer server{{}, true};
    testsupport::LoggedInUser user{"1001", server};

    World()
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.UVAKEdition = true;
    }
    ~World() { session::ResetWorkingValues(); }
};

} // namespace creditmemotest
