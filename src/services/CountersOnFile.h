#pragma once
// The terminal's receipt counters as the file holds them, after a save or
// posting whose outcome stayed unknown: its commit reported an error and the
// server could not be asked, so the counters it stored may have moved in the
// terminal record while the working values did not follow.  The next number
// is then proposed from the counters read again, never from memory.

namespace db {
class Connection;
}

namespace services {

// The counters in memory may differ from the terminal record.
void MarkCountersUnknown();
bool CountersUnknown();

// When marked: the OR, VAT OR, PR and manual OR counters of the current
// user's terminal record become the working values, and the mark goes.
// Database errors reach the caller and the mark stays.
void ReadCountersIfUnknown(db::Connection& connection);

} // namespace services
