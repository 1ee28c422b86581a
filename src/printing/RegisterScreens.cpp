/*
 * Ties each screen name to a factory that builds a new window when it is called, so registering
 * constructs no window itself. The name strings must match those the callers ask for.
 */
#include "RegisterScreens.h"

#include "frmCashPosition.h"
#include "frmPrincipalOR.h"
#include "frmReceiptEntry.h"
#include "frmReceiptInquiry.h"
#include "frmReprintSlip.h"

#include "session/Screens.h"

namespace printing {

void RegisterScreens()
{
    using session::Screens;
    Screens::registerFactory("frmReceiptEntry", [] { return new frmReceiptEntry; });
    Screens::registerFactory("frmReceiptInquiry", [] { return new frmReceiptInquiry; });
    Screens::registerFactory("frmReprintSlip", [] { return new frmReprintSlip; });
    Screens::registerFactory("frmPrincipalOR", [] { return new frmPrincipalOR; });
    Screens::registerFactory("frmCashPosition", [] { return new frmCashPosition; });
}

} // namespace printing
