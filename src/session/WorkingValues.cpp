#include "WorkingValues.h"

namespace session {
namespace {
WorkingValues& instance()
{
    static WorkingValues values;
    return values;
}
} // namespace

WorkingValues& Working() { return instance(); }

void ResetWorkingValues() { instance() = WorkingValues{}; }

QString ReceiptTypeCode(int index)
{
    if (index == 0) return "A";
    if (index == 1) return "B";
    return QString();
}

} // namespace session
