#pragma once
// Makes the main window open this folder's windows by name: "frmORDisplay"
// (receipt cancellation), "frmCardCancel" (card transactions),
// "frmORDetailedCancellation" (receipt lines), "frmReceiptAdjustment" (items
// refunded), and the receipt maintenance windows "frmReceiptUpdate",
// "frmMiscellaneousCancellation" and "frmRefund".

namespace corrections {

void RegisterScreens();

} // namespace corrections
