#pragma once
// Makes the main window open this folder's windows by name: "frmORDisplay"
// (receipt cancellation) and "frmCardCancel" (card transactions).
// Also the receipt maintenance windows: "frmReceiptUpdate",
// "frmMiscellaneousCancellation" and "frmRefund".

namespace corrections {

void RegisterScreens();

} // namespace corrections
