#pragma once
// Makes the main window open this folder's windows by name:
// "frmCreditMemo" and "frmCreditMemoDeposit".

namespace creditmemo {

void RegisterScreens();

} // namespace creditmemo
