/*
 * Keeps one mark for the whole process that the receipt counters in memory may be stale, and
 * reloads them from the current user's terminal row when it is set.
 */
#include "CountersOnFile.h"

#include "CurrentUserValues.h"

#include "platform/db/Connection.h"
#include "platform/text/SqlText.h"
#include "session/WorkingValues.h"

namespace services {

namespace {

bool& unknown()
{
    static bool marked = false;
    return marked;
}

} // namespace

void MarkCountersUnknown() { unknown() = true; }

bool CountersUnknown() { return unknown(); }

void ReadCountersIfUnknown(db::Connection& connection)
{
    if (!unknown()) return;
    db::Recordset terminal = connection.OpenRecordset(
        "select ORNumber, ORNumberV, PRNumber, ManualORNumber from billing..tbCashReceiptTerminal where TerminalID = "
        + text::SqlQuoted(CurrentEmployeeCode()));
    if (!terminal.Eof()) {
        session::WorkingValues& w = session::Working();
        w.ORNumber = terminal.Fields("ORNumber").Number();
        w.ORNumberV = terminal.Fields("ORNumberV").Number();
        w.PRNumber = terminal.Fields("PRNumber").Number();
        w.ManualORNumber = terminal.Fields("ManualORNumber").Number();
    }
    // Cleared last: an exception from the query or a field read skips this line, so the next call
    // reads again.
    unknown() = false;
}

} // namespace services
