#pragma once
// Makes the main window open this folder's screen by name.

namespace payment::manual {

// Registers "frmManualOREntry" (opened maximized; a screen whose load fails
// reports it and is not opened).
void RegisterScreens();

} // namespace payment::manual
