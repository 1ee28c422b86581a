#pragma once
// What going back from an upgrade must be told of this program's data: the
// receipts issued, the corrections made and the counters moved since the
// copy was taken, read from the folder's billing.db beside the copy's, with
// what to do about each in the program before.  The platform's way back
// knows no receipts: it is given this at start-up, before the data folder
// is opened.

namespace services {

void registerWayBackList();

} // namespace services
