#include "RegisterScreens.h"

#include "frmCardCancel.h"
#include "frmORDisplay.h"
#include "frmORDetailedCancellation.h"
#include "frmReceiptAdjustment.h"

#include "session/Screens.h"

namespace corrections {

void RegisterScreens()
{
    session::Screens::registerFactory("frmORDisplay", [] { return new frmORDisplay; });
    session::Screens::registerFactory("frmCardCancel", [] { return new frmCardCancel; });
    session::Screens::registerFactory("frmORDetailedCancellation", [] { return new frmORDetailedCancellation; });
    session::Screens::registerFactory("frmReceiptAdjustment", [] { return new frmReceiptAdjustment; });
}

} // namespace corrections
