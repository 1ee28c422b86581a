/*
 * Ties the name "frmManualOREntry" to its screen class for opening by name.
 */
#include "RegisterScreens.h"

#include "frmManualOREntry.h"

#include "payment/RegisterPaymentScreen.h"

namespace payment::manual {

void RegisterScreens()
{
    RegisterPaymentScreen<frmManualOREntry>("frmManualOREntry");
}

} // namespace payment::manual
