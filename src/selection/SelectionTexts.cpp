/*
 * Turns a picked date or time into text; the fixed forms need exact midnight or noon, so 00:00:30
 * gives "00:00".
 */
#include "SelectionTexts.h"

#include "platform/text/Format.h"

namespace selection {

QString DateText(QDate date) { return text::Format(date, "mm/dd/yyyy"); }

QString EndTime(QTime time)
{
    if (time == QTime(0, 0)) return "23:59:59.99";
    if (time == QTime(12, 0)) return "12:00:00";
    return time.toString("HH:mm");
}

} // namespace selection
