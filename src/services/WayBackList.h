#pragma once
// What putting an upgrade's copy back must be told of this program's data:
// every document stored since the copy was taken, in the order made, each
// by the window and button that made it with what to do again in the
// program before, and the counters moved since, read from the folder's
// billing.db beside the copy's.  The platform's way back
// knows no receipts: it is given this at start-up, before the data folder
// is opened.

namespace services {

void registerWayBackList();

} // namespace services
