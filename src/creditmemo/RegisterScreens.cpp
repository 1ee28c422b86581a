/*
 * Registers both names on one window class: each call of a factory makes a new frmCreditMemo,
 * differing only in its variant.
 */
#include "RegisterScreens.h"

#include "frmCreditMemo.h"

#include "session/Screens.h"

namespace creditmemo {

void RegisterScreens()
{
    session::Screens::registerFactory("frmCreditMemo", [] { return new frmCreditMemo(frmCreditMemo::Variant::Refund); });
    session::Screens::registerFactory("frmCreditMemoDeposit",
                                      [] { return new frmCreditMemo(frmCreditMemo::Variant::Deposit); });
}

} // namespace creditmemo
