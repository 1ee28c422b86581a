/*
 * Watches an entry box for loss of focus, waits until the focus has settled, then runs the check
 * and returns the focus if it refuses.
 */
#include "FocusLeaveCheck.h"

#include "platform/ui/FieldChecks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace doctors {

FocusLeaveCheck::FocusLeaveCheck(QLineEdit* box, QWidget* window, std::function<bool(QWidget* to)> applies,
                                 std::function<bool()> check)
    : QObject(box), box_(box), window_(window), applies_(std::move(applies)), check_(std::move(check))
{
    box->installEventFilter(this);
    ui::LeaveRule::of(box);
}

bool FocusLeaveCheck::eventFilter(QObject*, QEvent* event)
{
    // The timer belongs to this object, so a pending check is dropped if the box is deleted first.
    if (event->type() == QEvent::FocusOut
        && ui::LeaveRule::of(box_).runs(*static_cast<QFocusEvent*>(event), QApplication::focusWidget()))
        QTimer::singleShot(0, this, [this] { left(); });
    return false;
}

void FocusLeaveCheck::left()
{
    QWidget* now = QApplication::focusWidget();
    // No focus widget means the focus has left the application; then nothing is checked.
    if (!now || now == box_ || !window_->isAncestorOf(now) || !applies_(now)) return;
    const bool passed = check_();
    ui::LeaveRule::of(box_).checked(passed);
    if (!passed) box_->setFocus();
}

} // namespace doctors
