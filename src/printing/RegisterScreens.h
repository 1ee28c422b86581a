#pragma once
// Makes the main window open this folder's screens by name: "frmReceiptEntry",
// "frmReceiptInquiry", "frmReprintSlip", "frmPrincipalOR", "frmCashPosition".

namespace printing {

void RegisterScreens();

} // namespace printing
