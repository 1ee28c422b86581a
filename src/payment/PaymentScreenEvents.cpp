// The keys, focus and checks of a payment screen's fields: the screen sees
// every key before its fields (the payment-code letters, Enter in a few
// boxes), paints and prepares the field that gets the focus, and runs the
// check of a field that is being left (ui::LeaveRule says when); a refused
// check keeps the focus in it.
// A screen says which fields it checks and how through the hooks.
#include "PaymentScreen.h"

#include "ScreenParts.h"

#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FieldChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace payment {

void PaymentScreen::choosePaymentCode()
{
    if (m_isResetting) return;
    const QString code = paymentCodeOf(cboPaymentCode->currentText());
    ApplyFieldStates(this, fieldStatesFor(code), session::Working().ClientName);
    session::Working().PaymentTypeCode = code;
}

// Enter applies the entry shown and moves on; a code letter chooses its
// entry (the key goes no further); any other key is the list's own.
bool PaymentScreen::paymentCodeKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        choosePaymentCode();
        ui::FocusNextField(cboPaymentCode);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key->text().size() != 1) return false;
    const QString letters = paymentCodeLetters();
    const int at = letters.isEmpty() ? -1 : letters.indexOf(key->text().at(0).toUpper());
    if (at < 0) return false;
    if (at < cboPaymentCode->count()) {
        cboPaymentCode->setCurrentIndex(at);
        choosePaymentCode();
    }
    return true;
}

bool PaymentScreen::validatesWhenLeft(QObject* watched) const
{
    (void)watched;
    return false;
}

bool PaymentScreen::validateField(QWidget* field, bool& accepted)
{
    return validateAmountField(field, accepted);
}

bool PaymentScreen::checkField(QWidget* field)
{
    bool accepted = true;
    m_validating = true;
    const bool answered = serverStep([&] {
        if (field == txtRefNum) accepted = validateRefNum();
        else if (field == cboPaymentCode) accepted = !cboPaymentCode->currentText().trimmed().isEmpty();
        else validateField(field, accepted);
    });
    m_validating = false;
    ui::LeaveRule::of(field, false).checked(answered && accepted);
    if (answered && accepted) {
        fieldLeft(field);
        return true;
    }
    // A look-up the refused check showed may have named where the focus
    // was to go: the refusal keeps it here instead.
    takeFocusAfterCheck();
    m_returningTo = field;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return false;
}

bool PaymentScreen::focusedFieldAllowsSave()
{
    if (m_returningTo) return false;
    QWidget* focused = QApplication::focusWidget();
    // A box whose text did not change since the cashier entered it was
    // checked already, or holds what the screen put there.
    return !(focused && belongsHere(focused) && validatesWhenLeft(focused)
             && ui::LeaveRule::of(focused, false).changed() && !checkField(focused));
}

void PaymentScreen::focusAfterLeaving(QWidget* field)
{
    if (m_leftByClick || !field) return;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

bool PaymentScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (!belongsHere(watched)) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && watched == cboPaymentCode && isActiveWindow()
        && paymentCodeKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && isActiveWindow()
        && (particularsKey(watched, static_cast<QKeyEvent*>(event))
            || fieldKey(watched, static_cast<QKeyEvent*>(event))
            || amountFieldKey(watched, static_cast<QKeyEvent*>(event))))
        return true;
    // The rule of the field's check learns of the entry before the screen's
    // own work on entering changes what the field holds.
    if (event->type() == QEvent::FocusIn && validatesWhenLeft(watched))
        ui::LeaveRule::of(static_cast<QWidget*>(watched), false).Entered(*static_cast<QFocusEvent*>(event));
    if (event->type() == QEvent::FocusIn && watched == m_returningTo) {
        m_returningTo = nullptr;
    } else {
        focusWork(watched, event);
        if (event->type() == QEvent::FocusIn) fieldFocusIn(watched);
    }
    if (event->type() == QEvent::FocusOut && validatesWhenLeft(watched) && !m_validating
        && LeavingRunsChecks(static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event))) {
        // A click chose where the focus goes; the check does not send it on.
        m_leftByClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        checkField(static_cast<QWidget*>(watched));
        m_leftByClick = false;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace payment
