#pragma once
// The leave checks of a payment screen's fields: which field is checked as
// it is left, the ui::LeaveCheck each gets on first entry, the check a save
// runs on every field left unaccepted, and where the focus goes once a check
// has passed.  The screen says which fields it checks, how, and what a
// passed check does; the routing is the same on every payment screen.

#include <functional>
#include <utility>

class QEvent;
class QObject;
class QWidget;

namespace ui {
class LeaveCheck;
}

namespace payment {

class FieldChecks
{
public:
    struct Screen
    {
        // The screen's window: its fields' checks run within it.
        QWidget* window = nullptr;
        // Whether the field's check runs as it is left.
        std::function<bool(QObject* field)> checksWhenLeft;
        // The field's check: true when it passes.
        std::function<bool(QWidget* field)> check;
        // After a field's check passed (`beforeUse`: before a save rather
        // than as the cashier left it).
        std::function<void(QWidget* field, bool beforeUse)> passed;
    };
    explicit FieldChecks(Screen screen) : m_screen(std::move(screen)) {}
    FieldChecks(const FieldChecks&) = delete;
    FieldChecks& operator=(const FieldChecks&) = delete;

    // The field's leave check, made when the field is first entered.  A
    // refused check forgets where a look-up inside it meant the focus to go.
    ui::LeaveCheck& Of(QWidget* field);
    // The screen's part in the leave check of a field it checks, as the
    // application's events pass: true when the focus is being given back to
    // the field by its refused check (its entering work does not run again).
    bool Event(QObject* watched, QEvent* event);
    // Before a save: every field whose text was changed and never accepted
    // is checked (the focused one first), so that its own refusal shows
    // rather than the save's; false while one refuses what it holds.
    bool AllowSave() const;

    // Where a check that passed sends the focus next, unless the cashier
    // left the field with a click: the focus then stays where she clicked.
    static void FocusAfterLeaving(QWidget* field);
    // Where the focus goes once a check is over: a look-up inside a running
    // check names it (taken by TakeFocusAfterCheck); out of a check it goes
    // there as soon as the events allow.
    void FocusAfterCheck(QWidget* field);
    QWidget* TakeFocusAfterCheck();

private:
    Screen m_screen;
    QWidget* m_focusAfterCheck = nullptr;
};

} // namespace payment
