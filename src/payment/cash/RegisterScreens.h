#pragma once
// Makes the main window open this folder's screens by name.

namespace payment::cash {

// Registers "frmDataEntry" (opened maximized; a screen whose load fails
// reports it and is not opened), the cash and card discount dialog
// "frmDiscount" and the card build file "frmCard".
void RegisterScreens();

} // namespace payment::cash
