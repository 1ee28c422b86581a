#include "LeaveCheck.h"

#include "EntryBehaviour.h"
#include "FocusEntry.h"
#include "MovingOn.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// The box a refused check is giving the focus back to.  A box the focus
// passes through meanwhile is not checked on the way: its cashier never
// left it.
QPointer<QWidget>& givingBackTo()
{
    static QPointer<QWidget> box;
    return box;
}

// A check is running: the focus it moves (a look-up filling the window, a
// pick list) leaves no box in the cashier's name.
int& checksRunning()
{
    static int running = 0;
    return running;
}

// The box whose check runs (not its passing); the innermost one.
QPointer<QWidget>& checkingField()
{
    static QPointer<QWidget> box;
    return box;
}

// How the box whose check (or passing) runs was left.
const LeaveCheck::Leaving*& leavingNow()
{
    static const LeaveCheck::Leaving* leaving = nullptr;
    return leaving;
}

// Sees every button pressed without taking the focus, in every window, and
// lets the press through only once the box the cashier is in passed its
// check, as a click on the button would have it.
class PressGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::Shortcut) {
            // An ambiguous shortcut only moves the focus, which checks by itself.
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
            return button->isEnabled() && !LeaveCheck::BeforePress(button);
        }
        if (event->type() == QEvent::KeyPress) {
            // Enter reaching a dialog presses its default button.
            auto* dialog = qobject_cast<QDialog*>(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!dialog || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
            if (qobject_cast<QPushButton*>(QApplication::focusWidget())) return false;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault() && button->isVisible() && button->isEnabled()
                    && LeaveCheck::WindowOf(button) == dialog)
                    return !LeaveCheck::BeforePress(button);
        }
        return false;
    }
};

} // namespace

bool ChecksNothing(const QWidget* widget)
{
    const QVariant causes = widget->property(CausesValidation);
    return causes.isValid() && !causes.toBool();
}

LeaveCheck::LeaveCheck(QWidget* field) : QObject(field), field_(field), settled_(TextOf(field))
{
    static QPointer<PressGate> gate;
    if (!gate && qApp) {
        gate = new PressGate(qApp);
        qApp->installEventFilter(gate);
    }
    field->installEventFilter(this);
    // A box that takes no focus itself is made of parts that do.
    QList<QWidget*> parts{field};
    if (field->focusPolicy() == Qt::NoFocus) {
        const QList<QWidget*> inside = field->findChildren<QWidget*>();
        composite_ = !inside.isEmpty();
        parts += inside;
    }
    for (QWidget* part : parts) {
        if (part != field) part->installEventFilter(this);
        if (auto* box = qobject_cast<QLineEdit*>(part))
            connect(box, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    }
}

LeaveCheck& LeaveCheck::on(QWidget* field, Check check)
{
    LeaveCheck* leave = of(field);
    if (!leave) leave = new LeaveCheck(field);
    leave->check_ = std::move(check);
    return *leave;
}

LeaveCheck* LeaveCheck::of(const QWidget* field)
{
    return field ? field->findChild<LeaveCheck*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

LeaveCheck& LeaveCheck::skipCheckFor(QWidget* widget)
{
    skip_ << widget;
    return *this;
}

LeaveCheck& LeaveCheck::skipCheckFor(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) skip_ << widget;
    return *this;
}

LeaveCheck& LeaveCheck::skipCheckWhen(std::function<bool(const QWidget*)> skip)
{
    skipWhen_ = std::move(skip);
    return *this;
}

LeaveCheck& LeaveCheck::meaningChosenBy(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) {
        choosers_ << widget;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this, &LeaveCheck::Unsettle);
    }
    return *this;
}

LeaveCheck& LeaveCheck::runOnceMoved()
{
    onceMoved_ = true;
    return *this;
}

LeaveCheck& LeaveCheck::onPassed(std::function<void(const Leaving&)> passed)
{
    passed_ = std::move(passed);
    return *this;
}

QString LeaveCheck::TextOf(const QWidget* field)
{
    if (auto* box = qobject_cast<const QLineEdit*>(field)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(field)) return list->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(field)) return spin->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return plain->toPlainText();
    const QMetaProperty user = field->metaObject()->userProperty();
    return user.isValid() ? user.read(field).toString() : QString();
}

const QWidget* LeaveCheck::WindowOf(const QWidget* widget)
{
    while (widget && !widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget)) widget = widget->parentWidget();
    return widget;
}

bool LeaveCheck::changed() const
{
    return field_ && (typed_ || pending_ || unsettled_ || TextOf(field_) != settled_);
}

void LeaveCheck::Settle()
{
    accept();
}

void LeaveCheck::Settle(const QWidget* window)
{
    if (!window) return;
    for (LeaveCheck* check : window->findChildren<LeaveCheck*>()) check->accept();
}

void LeaveCheck::Settle(std::initializer_list<QWidget*> fields)
{
    for (QWidget* field : fields)
        if (LeaveCheck* check = of(field)) check->accept();
}

void LeaveCheck::Unsettle()
{
    unsettled_ = true;
    refusedAsItStands_ = false;
}

void LeaveCheck::accept()
{
    if (!field_) return;
    settled_ = TextOf(field_);
    typed_ = false;
    pending_ = false;
    unsettled_ = false;
    refusedAsItStands_ = false;
}

void LeaveCheck::Entered(const QFocusEvent& focusIn)
{
    if (entered_ || !field_) return;
    entered_ = true;
    const Qt::FocusReason reason = focusIn.reason();
    // Back from a refusal (its own, or that of the box it is part of), a
    // message box or another window: the same entry.
    const bool givenBack = givingBackTo() && givingBackTo() != field_ && givingBackTo()->isAncestorOf(field_);
    if (std::exchange(returning_, false) || givenBack || !CashierMovedFocus(reason)) return;
    // What she left unaccepted stays to be checked, whatever the box holds
    // now; otherwise what the box holds as she enters is its settled text.
    if (pending_ || unsettled_) return;
    settled_ = TextOf(field_);
    typed_ = false;
}

bool LeaveCheck::skips(const QWidget* to) const
{
    if (!to) return true;
    if (skip_.contains(const_cast<QWidget*>(to))) return true;
    if (skipWhen_ && skipWhen_(to)) return true;
    return ChecksNothing(to);
}

bool LeaveCheck::runs(const QFocusEvent& focusOut, const QWidget* to) const
{
    if (!field_ || !to || to == field_ || field_->isAncestorOf(to) || !check_) return false;
    if (givingBackTo() && givingBackTo() != field_ && !givingBackTo()->isAncestorOf(field_)) return false;
    if (checksRunning() > 0) return false;
    const Qt::FocusReason reason = focusOut.reason();
    if (!CashierMovedFocus(reason)) return false;
    // A message box, pick list or dialog is a window of its own, as is
    // another screen of the main window: the cashier has not left the box
    // for it.  Nor has she while the box's window is not the active one
    // (another screen chosen is being brought to the front).
    const QWidget* window = WindowOf(field_);
    if (WindowOf(to) != window) return false;
    // Her window is being hidden (another screen brought to the front): Qt
    // moves the focus on inside it, not the cashier.
    if (!field_->isVisible() || !to->isVisible()) return false;
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window); sub && sub->mdiArea()
        && sub->mdiArea()->activeSubWindow() != sub)
        return false;
    if (skips(to)) return false;
    if (reason == Qt::MouseFocusReason && choosingAfterRefusal(to)) return false;
    return field_->property(MovingOnProperty).toBool() || changed();
}

bool LeaveCheck::choosingAfterRefusal(const QWidget* to) const
{
    return choosers_.contains(const_cast<QWidget*>(to)) && refusedAsItStands_ && !typed_
           && TextOf(field_) == refusedText_;
}

void LeaveCheck::left(const QFocusEvent& focusOut)
{
    QWidget* to = QApplication::focusWidget();
    const bool byClick = focusOut.reason() == Qt::MouseFocusReason;
    if (!runs(focusOut, to)) {
        if (changed()) pending_ = true;
        return;
    }
    if (!onceMoved_) {
        run({to, byClick});
        return;
    }
    // The text is held as left until the check has run.
    pending_ = pending_ || changed();
    const bool movingOn = field_->property(MovingOnProperty).toBool();
    QTimer::singleShot(0, this, [this, byClick, movingOn] {
        QWidget* now = QApplication::focusWidget();
        if (!field_ || !now || holdsFocus() || WindowOf(now) != WindowOf(field_) || skips(now)) return;
        if (!movingOn && !changed()) return;
        run({now, byClick});
    });
}

bool LeaveCheck::LeftByClick()
{
    const Leaving* leaving = leavingNow();
    return leaving && leaving->byClick && leaving->to;
}

bool LeaveCheck::CheckingIn(const QWidget* window)
{
    const QWidget* field = checkingField();
    return field && window && WindowOf(field) == WindowOf(window);
}

bool LeaveCheck::run(const Leaving& leaving)
{
    if (!field_ || !check_ || checking_) return true;
    const Leaving* outer = std::exchange(leavingNow(), &leaving);
    const auto restore = qScopeGuard([outer] { leavingNow() = outer; });
    checking_ = true;
    ++checksRunning();
    const QPointer<QWidget> outerField = std::exchange(checkingField(), field_);
    const bool passed = check_();
    checkingField() = outerField;
    --checksRunning();
    checking_ = false;
    if (!field_) return passed;
    if (!passed) {
        refused(leaving);
        return false;
    }
    accept();
    if (passed_) passed_(leaving);
    return true;
}

void LeaveCheck::refused(const Leaving& leaving)
{
    // A refused text left in the box is still the cashier's to put right;
    // one the check put back as the box held it is settled.
    pending_ = typed_ || TextOf(field_) != settled_;
    typed_ = false;
    refusedAsItStands_ = true;
    refusedText_ = TextOf(field_);
    if (leaving.byClick && leaving.to && !onceMoved_) dropNextClick(leaving.to);
    if (holdsFocus()) return;
    QPointer<QWidget> back = field_;
    if (composite_ && leftFrom_ && field_->isAncestorOf(leftFrom_) && leftFrom_->isVisible()) back = leftFrom_;
    returning_ = true;
    givingBackTo() = field_;
    back->setFocus(Qt::OtherFocusReason);
    // A message box of the check may give the focus back to where she
    // clicked once it has closed: the box takes it again then.
    QTimer::singleShot(0, field_, [this, field = field_, back] {
        if (givingBackTo() == field) givingBackTo() = nullptr;
        if (!field || !back || holdsFocus() || !back->isVisible() || !back->isEnabled()) return;
        const QWidget* now = QApplication::focusWidget();
        if (now && WindowOf(now) == WindowOf(field)) back->setFocus(Qt::OtherFocusReason);
    });
    if (holdsFocus()) returning_ = false;
}

bool LeaveCheck::CheckBeforeUse()
{
    if (!field_ || checking_ || !changed()) return true;
    return run({nullptr, true});
}

bool LeaveCheck::CheckBeforeUse(const QWidget* window)
{
    if (!window) return true;
    QList<LeaveCheck*> checks = window->findChildren<LeaveCheck*>();
    // The box she is in first: its own refusal is the one she expects.
    const QWidget* focused = QApplication::focusWidget();
    if (LeaveCheck* here = of(focused); here && checks.removeOne(here)) checks.prepend(here);
    for (LeaveCheck* check : checks) {
        const QWidget* field = check->field_;
        if (!field || !field->isVisible() || !field->isEnabled()) continue;
        // An empty box other than hers holds no value to be used: the save's
        // own checks tell what is missing, and a box the screen emptied for a
        // new line opens no look-up.
        if (field != focused && TextOf(field).trimmed().isEmpty()) continue;
        if (!check->CheckBeforeUse()) return false;
    }
    return true;
}

bool LeaveCheck::BeforePress(QWidget* button)
{
    if (!button || ChecksNothing(button)) return true;
    QWidget* focused = QApplication::focusWidget();
    const QWidget* window = WindowOf(button);
    if (!focused || focused == button || WindowOf(focused) != window) return true;
    // The innermost box first (a grid's editor, then the grid), as leaving
    // them for the button checks them.
    for (QWidget* part = focused; part && part != window; part = part->parentWidget()) {
        LeaveCheck* check = of(part);
        if (!check || !check->holdsFocus() || part->isAncestorOf(button) || check->skips(button)
            || check->choosingAfterRefusal(button))
            continue;
        if (!check->CheckBeforeUse()) return false;
    }
    return true;
}

bool LeaveCheck::moveOn()
{
    if (!field_) return false;
    if (!run({nullptr, false})) return false;
    field_->setFocus(Qt::OtherFocusReason);
    FocusNextField(field_);
    return true;
}

bool LeaveCheck::holdsFocus() const
{
    const QWidget* now = QApplication::focusWidget();
    return field_ && (field_->hasFocus() || (composite_ && now && field_->isAncestorOf(now)));
}

bool LeaveCheck::partOf(const QObject* watched) const
{
    if (!field_ || !watched) return false;
    if (watched == field_) return true;
    return composite_ && watched->isWidgetType() && field_->isAncestorOf(static_cast<const QWidget*>(watched));
}

void LeaveCheck::dropNextClick(QWidget* widget)
{
    // The press arrives right after the focus change, before the event loop
    // runs again, at the control clicked or at a part of it (a list's
    // viewport); a release without its press clicks nothing.
    stopDropping();
    QList<QWidget*> targets{widget};
    targets += widget->findChildren<QWidget*>();
    for (QWidget* target : targets) {
        if (!partOf(target)) target->installEventFilter(this);
        dropping_ << target;
    }
    QTimer::singleShot(0, this, [this] { stopDropping(); });
}

void LeaveCheck::stopDropping()
{
    for (const QPointer<QWidget>& target : std::exchange(dropping_, {}))
        if (target && !partOf(target)) target->removeEventFilter(this);
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && watched->isWidgetType() && dropping_.contains(QPointer<QWidget>(static_cast<QWidget*>(watched)))) {
        stopDropping();
        return true;
    }
    if (!partOf(watched)) return false;
    if (event->type() == QEvent::FocusIn) Entered(*static_cast<QFocusEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
        // A move among the parts of one box is no leaving of it.
        if (composite_) {
            QWidget* now = QApplication::focusWidget();
            if (now && (now == field_ || field_->isAncestorOf(now))) return false;
            leftFrom_ = static_cast<QWidget*>(watched);
        }
        entered_ = false;
        if (!checking_) left(*static_cast<QFocusEvent*>(event));
    }
    return false;
}

} // namespace ui
