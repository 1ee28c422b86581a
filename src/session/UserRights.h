#pragma once
// The rights of the user at work, as the windows ask for them: the letters
// of the log-in's rights that start-up keeps in the working value
// CurrentUserRights (the logged-in user's own when start-up has not set it).

namespace session {

// Whether the user holds the supervisor's right over official receipts: a
// capital "S" among the rights letters.
bool HasOfficialReceiptRight();

} // namespace session
