#include "FieldChecks.h"

#include "platform/ui/LeaveCheck.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace payment {

ui::LeaveCheck& FieldChecks::Of(QWidget* field)
{
    if (ui::LeaveCheck* check = ui::LeaveCheck::of(field)) return *check;
    return ui::LeaveCheck::on(field,
                              [this, field] {
                                  const bool passed = m_screen.check(field);
                                  // A look-up of a refused check may have named where the
                                  // focus was to go: the refusal keeps it in the field.
                                  if (!passed) TakeFocusAfterCheck();
                                  return passed;
                              })
        .onPassed([this, field](const ui::LeaveCheck::Leaving& left) { m_screen.passed(field, !left.to); });
}

bool FieldChecks::Event(QObject* watched, QEvent* event)
{
    if (!m_screen.checksWhenLeft(watched)) return false;
    auto* field = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn) {
        // The field's check learns of the entry before the screen's own work
        // on entering changes what the field holds (a proposed amount).
        ui::LeaveCheck& check = Of(field);
        const bool returning = check.Returning();
        check.Entered(*static_cast<QFocusEvent*>(event));
        return returning;
    }
    return false;
}

bool FieldChecks::AllowSave() const
{
    return ui::LeaveCheck::CheckBeforeUse(m_screen.window);
}

void FieldChecks::FocusAfterLeaving(QWidget* field)
{
    // A click chose where the focus goes; the check does not send it on.
    if (ui::LeaveCheck::LeftByClick() || !field) return;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

void FieldChecks::FocusAfterCheck(QWidget* field)
{
    if (ui::LeaveCheck::CheckingIn(m_screen.window)) m_focusAfterCheck = field;
    else QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

QWidget* FieldChecks::TakeFocusAfterCheck()
{
    return std::exchange(m_focusAfterCheck, nullptr);
}

} // namespace payment
