/*
 * Holds one shared set of values, made on first use; a reset assigns fresh defaults in place, so
 * references from Working() stay valid.
 */
#include "WorkingValues.h"

namespace app {
namespace {
WorkingValues& instance()
{
    static WorkingValues values;
    return values;
}
} // namespace

WorkingValues& Working() { return instance(); }

void ResetWorkingValues() { instance() = WorkingValues{}; }

} // namespace app
