/*
 * Ties each screen name to a way of creating that screen; the two dialog factories build a new
 * object on each call.
 */
#include "RegisterScreens.h"

#include "frmCard.h"
#include "frmDataEntry.h"
#include "frmDiscount.h"

#include "payment/RegisterPaymentScreen.h"

namespace payment::cash {

void RegisterScreens()
{
    RegisterPaymentScreen<frmDataEntry>("frmDataEntry");
    session::Screens::registerFactory("frmDiscount", [] { return new frmDiscount; });
    session::Screens::registerFactory("frmCard", [] { return new frmCard; });
}

} // namespace payment::cash
