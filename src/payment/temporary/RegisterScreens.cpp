/*
 * Ties the names that screens are opened by to their widget types, the posting dialog through a
 * factory building a new one per call.
 */
#include "RegisterScreens.h"

#include "frmTRPosting.h"
#include "frmTemporaryReceipt.h"

#include "payment/RegisterPaymentScreen.h"
#include "session/Screens.h"

namespace payment::temporary {

void RegisterScreens()
{
    RegisterPaymentScreen<frmTemporaryReceipt>("frmTemporaryReceipt");
    session::Screens::registerFactory("frmTRPosting", [] { return new frmTRPosting; });
}

} // namespace payment::temporary
