// The keys, focus and checks of a payment screen's fields: the screen sees
// every key before its fields (the payment-code letters, Enter in a few
// boxes), paints and prepares the field that gets the focus, and gives each
// field it checks its ui::LeaveCheck, which says when the check runs and
// what a refusal does.
// A screen says which fields it checks and how through the hooks.
#include "PaymentScreen.h"

#include "ScreenParts.h"

#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FocusEntry.h"
#include "platform/ui/LeaveCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace payment {

bool PaymentScreen::validatesWhenLeft(QObject* watched) const
{
    (void)watched;
    return false;
}

bool PaymentScreen::validateField(QWidget* field, bool& accepted)
{
    return validateAmountField(field, accepted);
}

bool PaymentScreen::fieldChecked(QWidget* field)
{
    bool accepted = true;
    const bool answered = serverStep([&] {
        if (field == Number().Box())
            accepted = Number().Validate();
        else if (field == PayorBoxes().cboPaymentCode)
            accepted = !PayorBoxes().cboPaymentCode->currentText().trimmed().isEmpty();
        else
            validateField(field, accepted);
    });
    return answered && accepted;
}

void PaymentScreen::fieldPassed(QWidget* field, bool beforeUse)
{
    (void)beforeUse;
    fieldLeft(field);
}

bool PaymentScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (!belongsHere(watched)) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && watched == PayorBoxes().cboPaymentCode && isActiveWindow()
        && Codes().Key(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && isActiveWindow()
        && (Lines().particularsKey(watched, static_cast<QKeyEvent*>(event))
            || fieldKey(watched, static_cast<QKeyEvent*>(event))
            || amountFieldKey(watched, static_cast<QKeyEvent*>(event))))
        return true;
    // A refused check giving the focus back, or the screen regaining the
    // focus (back from another screen or a message): the field was never left.
    if (!m_checks.Event(watched, event) && !ui::FocusCameBack(event)) {
        focusWork(watched, event);
        if (event->type() == QEvent::FocusIn) fieldFocusIn(watched);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace payment
