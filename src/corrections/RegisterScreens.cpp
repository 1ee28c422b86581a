#include "RegisterScreens.h"

#include "frmCardCancel.h"
#include "frmORDisplay.h"
#include "frmMiscellaneousCancellation.h"
#include "frmReceiptUpdate.h"
#include "frmRefund.h"

#include "session/Screens.h"

namespace corrections {

void RegisterScreens()
{
    session::Screens::registerFactory("frmORDisplay", [] { return new frmORDisplay; });
    session::Screens::registerFactory("frmCardCancel", [] { return new frmCardCancel; });
    session::Screens::registerFactory("frmReceiptUpdate", [] { return new frmReceiptUpdate; });
    session::Screens::registerFactory("frmMiscellaneousCancellation", [] { return new frmMiscellaneousCancellation; });
    session::Screens::registerFactory("frmRefund", [] { return new frmRefund; });
}

} // namespace corrections
