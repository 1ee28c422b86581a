/*
 * Keeps one process-wide callback and passes it the begin and end of lock waits; with none
 * installed a notice does nothing.
 */
#include "LockWait.h"

namespace db {
namespace {
std::function<void(bool)>& observer()
{
    static std::function<void(bool)> instance;
    return instance;
}
} // namespace

void setLockWaitObserver(std::function<void(bool waiting)> o) { observer() = std::move(o); }

void notifyLockWait(bool waiting)
{
    if (observer()) observer()(waiting);
}

} // namespace db
