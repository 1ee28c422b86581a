#pragma once
// Another program (another cashier's terminal) can hold the data a statement
// needs for the length of its own save; the statement then waits its turn, up
// to the connection's busy time-out, before it fails.  The screens show the
// hourglass while that lasts: the layer that knows screens installs the
// observer, the database layer only says when a wait begins and ends.

#include <functional>

namespace db {

// Called with true when a statement begins to wait for a lock and with false
// when the wait is over (whether the statement then ran or timed out).
// Passing an empty function removes it.
void setLockWaitObserver(std::function<void(bool waiting)> observer);

// For the back ends.
void notifyLockWait(bool waiting);

} // namespace db
