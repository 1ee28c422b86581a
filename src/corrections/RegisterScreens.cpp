/*
 * Ties each window of this folder to a name and a factory in session::Screens, so that registering
 * builds no window; one is constructed only when its factory runs.
 */
#include "RegisterScreens.h"

#include "frmCardCancel.h"
#include "frmORDisplay.h"
#include "frmMiscellaneousCancellation.h"
#include "frmReceiptUpdate.h"
#include "frmRefund.h"
#include "frmORDetailedCancellation.h"
#include "frmReceiptAdjustment.h"

#include "session/Screens.h"

namespace corrections {

void RegisterScreens()
{
    // Each factory returns a new window made without a parent, so whoever runs it receives the
    // pointer and has to see to its lifetime.
    session::Screens::registerFactory("frmORDisplay", [] { return new frmORDisplay; });
    session::Screens::registerFactory("frmCardCancel", [] { return new frmCardCancel; });
    session::Screens::registerFactory("frmReceiptUpdate", [] { return new frmReceiptUpdate; });
    session::Screens::registerFactory("frmMiscellaneousCancellation", [] { return new frmMiscellaneousCancellation; });
    session::Screens::registerFactory("frmRefund", [] { return new frmRefund; });
    session::Screens::registerFactory("frmORDetailedCancellation", [] { return new frmORDetailedCancellation; });
    session::Screens::registerFactory("frmReceiptAdjustment", [] { return new frmReceiptAdjustment; });
}

} // namespace corrections
