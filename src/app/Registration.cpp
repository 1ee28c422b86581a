/*
 * Calls the registration function of one folder after another, with no result handed back and no
 * check in between. What these functions register is reached by name later on, so a folder whose
 * call is left out here is not registered by RegisterProgram.
 */
#include "Registration.h"

#include "corrections/RegisterScreens.h"
#include "creditmemo/RegisterScreens.h"
#include "doctors/RegisterScreens.h"
#include "payment/cash/RegisterScreens.h"
#include "payment/manual/RegisterScreens.h"
#include "payment/temporary/RegisterScreens.h"
#include "printing/RegisterScreens.h"
#include "reports/ReportLaunches.h"
#include "services/ServerTables.h"
#include "services/WayBackList.h"
#include "services/environment/TerminalSettings.h"

namespace app {

void RegisterProgram()
{
    services::registerServerTables();
    services::registerWayBackList();
    services::registerEnvironmentDialogs();
    doctors::RegisterScreens();
    payment::cash::RegisterScreens();
    payment::manual::RegisterScreens();
    payment::temporary::RegisterScreens();
    corrections::RegisterScreens();
    creditmemo::RegisterScreens();
    printing::RegisterScreens();
    reports::RegisterScreens();
    reports::RegisterLaunchers();
}

} // namespace app
