#pragma once
// Makes the main window open this folder's screen by name.

namespace payment::temporary {

// Registers "frmTemporaryReceipt" (opened maximized; a screen whose load
// fails reports it and is not opened) and the "TR Posting" dialog
// "frmTRPosting".
void RegisterScreens();

} // namespace payment::temporary
