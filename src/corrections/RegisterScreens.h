#pragma once
// Makes the main window open this folder's windows by name: "frmORDisplay"
// (receipt cancellation) and "frmCardCancel" (card transactions),
// "frmORDetailedCancellation" (receipt lines) and "frmReceiptAdjustment"
// (items refunded).

namespace corrections {

void RegisterScreens();

} // namespace corrections
