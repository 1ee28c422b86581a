#include "RegisterScreens.h"

#include "frmTemporaryReceipt.h"

#include "payment/RegisterPaymentScreen.h"

namespace payment::temporary {

void RegisterScreens()
{
    RegisterPaymentScreen<frmTemporaryReceipt>("frmTemporaryReceipt");
}

} // namespace payment::temporary
