/*
 * Holds the working values in one static, made on first use, which Working() hands out by
 * reference.
 */
#include "WorkingValues.h"

#include <stdexcept>

namespace session {
namespace {
WorkingValues& instance()
{
    static WorkingValues values;
    return values;
}
} // namespace

WorkingValues& Working() { return instance(); }

db::Connection& programConnection()
{
    const db::ConnectionPtr& connection = instance().DBConnection;
    if (!connection) throw std::logic_error("The program's connection is not open");
    return *connection;
}

// Assigns over the same object, so references from Working() stay valid and see the start values.
void ResetWorkingValues() { instance() = WorkingValues{}; }

QString ReceiptTypeCode(int index)
{
    if (index == 0) return "A";
    if (index == 1) return "B";
    return QString();
}

} // namespace session
