/*
 * Hands the screen registry a factory for each window name. No window is built here: a factory
 * makes a new one whenever it is called and passes its pointer to the caller.
 */
#include "RegisterScreens.h"

#include "frmBuildDV.h"
#include "frmDoctorsRefund.h"
#include "frmUnionBank.h"
#include "frmUpdateNextVoucherNo.h"

#include "session/Screens.h"

namespace doctors {

void RegisterScreens()
{
    session::Screens::registerFactory("frmDoctorsRefund", [] { return new frmDoctorsRefund; });
    session::Screens::registerFactory("frmBuildDV", [] { return new frmBuildDV; });
    session::Screens::registerFactory("frmUpdateNextVoucherNo", [] { return new frmUpdateNextVoucherNo; });
    session::Screens::registerFactory("frmUnionBank", [] { return new frmUnionBank; });
}

} // namespace doctors
