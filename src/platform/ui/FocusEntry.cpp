/*
 * Sorts focus changes by exclusion: a reason not listed here, such as Qt::OtherFocusReason, counts
 * as the cashier's own move.
 */
#include "FocusEntry.h"

#include <QFocusEvent>

namespace ui {

bool CashierMovedFocus(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

bool FocusCameBack(const QEvent* event)
{
    // The type test comes first because only focus events may be cast.
    return event->type() == QEvent::FocusIn
           && !CashierMovedFocus(static_cast<const QFocusEvent*>(event)->reason());
}

} // namespace ui
