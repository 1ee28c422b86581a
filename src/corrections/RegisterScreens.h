#pragma once
// Makes the main window open this folder's windows by name: "frmORDisplay"
// (receipt cancellation) and "frmCardCancel" (card transactions).

namespace corrections {

void RegisterScreens();

} // namespace corrections
