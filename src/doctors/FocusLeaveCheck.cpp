#include "FocusLeaveCheck.h"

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
}

bool FocusLeaveCheck::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] { left(); });
    return false;
}

void FocusLeaveCheck::left()
{
    QWidget* now = QApplication::focusWidget();
    if (!now || now == box_ || !window_->isAncestorOf(now) || !applies_(now)) return;
    if (!check_()) box_->setFocus();
}

} // namespace doctors
