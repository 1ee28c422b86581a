/*
 * Turns a choice in the payment-code list into the working payment type and the field states of
 * that code. Key sends Enter and the code letters through Choose, which has the screen enter the
 * code before storing it.
 */
#include "PaymentCodeBox.h"

#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

namespace payment {

QString PaymentCodeBox::Text() const
{
    return m_boxes.cboPaymentCode->currentText();
}

bool PaymentCodeBox::Choose()
{
    if (m_screen.resetting()) return false;
    const QString code = m_rules.codeOf(Text());
    // The states are handed over as a callback, so the screen decides when they are applied within
    // its own change of code.
    m_screen.enterCode(code, [&] {
        if (m_rules.statesFor)
            ApplyFieldStates(m_screen.form, m_rules.statesFor(code), session::Working().ClientName);
    });
    session::Working().PaymentTypeCode = code;
    return true;
}

bool PaymentCodeBox::Key(const QKeyEvent* key)
{
    QComboBox* list = m_boxes.cboPaymentCode;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Choose();
        ui::FocusNextField(list);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key->text().size() != 1) return false;
    // Case is ignored: with letters "AB", a typed "b" gives 1, the second entry.
    const int at = m_rules.letters.isEmpty() ? -1 : m_rules.letters.indexOf(key->text().at(0).toUpper());
    if (at < 0) return false;
    if (at < list->count()) {
        list->setCurrentIndex(at);
        Choose();
    }
    return true;
}

void PaymentCodeBox::FocusWork(const QObject* watched, const QEvent* event)
{
    if (watched != m_boxes.cboPaymentCode) return;
    if (event->type() == QEvent::FocusIn) m_screen.setStatus(m_rules.hint);
    if (event->type() == QEvent::FocusOut) m_screen.setStatus(QString());
}

} // namespace payment
