#include "FieldChecks.h"

#include "EntryBehaviour.h"
#include "MovingOn.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

bool IsEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

EnterMovesOn::EnterMovesOn(QWidget* field) : QObject(field) { field->installEventFilter(this); }

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsEnterPress(event)) return false;
    FocusNextField(static_cast<QWidget*>(watched));
    return true;
}

EnterClicks::EnterClicks(QWidget* field, QAbstractButton* button) : QObject(field), button_(button)
{
    field->installEventFilter(this);
}

bool EnterClicks::eventFilter(QObject*, QEvent* event)
{
    if (!IsEnterPress(event) || !button_) return false;
    button_->click();
    return true;
}

LeaveRule::LeaveRule(QWidget* field, bool watch) : QObject(field), field_(field), settled_(TextOf(field))
{
    if (watch) field->installEventFilter(this);
    if (auto* box = qobject_cast<QLineEdit*>(field))
        connect(box, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

LeaveRule& LeaveRule::of(QWidget* field, bool watch)
{
    if (auto* rule = field->findChild<LeaveRule*>(QString(), Qt::FindDirectChildrenOnly)) return *rule;
    return *new LeaveRule(field, watch);
}

QString LeaveRule::TextOf(const QWidget* field)
{
    if (auto* box = qobject_cast<const QLineEdit*>(field)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(field)) return list->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(field)) return spin->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return plain->toPlainText();
    const QMetaProperty user = field->metaObject()->userProperty();
    return user.isValid() ? user.read(field).toString() : QString();
}

const QWidget* LeaveRule::WindowOf(const QWidget* widget)
{
    while (widget && !widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget)) widget = widget->parentWidget();
    return widget;
}

bool LeaveRule::changed() const
{
    // A slip typed over with itself is typed all the same.
    return field_ && (typed_ || unsettled_ || TextOf(field_) != settled_);
}

bool LeaveRule::runs(const QFocusEvent& focusOut, const QWidget* next) const
{
    if (!field_ || !next || next == field_ || field_->isAncestorOf(next)) return false;
    const Qt::FocusReason reason = focusOut.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;
    // A message box or pick list is a window of its own, as is another
    // screen of the main window: the cashier has not left the field for it.
    if (WindowOf(next) != WindowOf(field_)) return false;
    return field_->property(MovingOnProperty).toBool() || changed();
}

void LeaveRule::checked(bool accepted)
{
    if (!field_) return;
    if (accepted) {
        settled_ = TextOf(field_);
        typed_ = false;
        unsettled_ = false;
        return;
    }
    // A refused text left in the field is still the cashier's to put right:
    // whatever she leaves it with is checked.  One the check put back as the
    // field held it on entry is settled.
    typed_ = TextOf(field_) != settled_;
    returning_ = !field_->hasFocus();
}

void LeaveRule::Unsettle() { unsettled_ = true; }

void LeaveRule::Entered(const QFocusEvent& focusIn)
{
    const Qt::FocusReason reason = focusIn.reason();
    // Back from a refusal, a message box or another window: the same entry.
    if (returning_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        returning_ = false;
        return;
    }
    if (!field_) return;
    settled_ = TextOf(field_);
    typed_ = false;
}

bool LeaveRule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && event->type() == QEvent::FocusIn) Entered(*static_cast<QFocusEvent*>(event));
    return false;
}

LeaveCheck::LeaveCheck(QWidget* field, std::function<bool()> check)
    : QObject(field), field_(field), check_(std::move(check))
{
    field->installEventFilter(this);
    LeaveRule::of(field);
}

void LeaveCheck::skipCheckFor(QWidget* widget) { skip_ << widget; }

bool LeaveCheck::moveOn()
{
    if (!field_) return false;
    checking_ = true;
    const bool passed = check_();
    if (field_) LeaveRule::of(field_).checked(passed);
    field_->setFocus(Qt::OtherFocusReason);
    if (passed) FocusNextField(field_);
    checking_ = false;
    return passed;
}

void LeaveCheck::dropNextClick(QWidget* widget)
{
    // The press arrives right after the focus change, before the event loop
    // runs again; a release without its press clicks nothing.
    dropping_ = widget;
    widget->installEventFilter(this);
    QTimer::singleShot(0, this, [this, guard = QPointer<QWidget>(widget)] {
        if (guard) guard->removeEventFilter(this);
        dropping_ = nullptr;
    });
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (dropping_ && watched == dropping_
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        dropping_->removeEventFilter(this);
        dropping_ = nullptr;
        return true;
    }
    if (watched != field_ || event->type() != QEvent::FocusOut || checking_) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* next = QApplication::focusWidget();
    if (skip_.contains(next) || !LeaveRule::of(field_).runs(*static_cast<QFocusEvent*>(event), next)) return false;
    checking_ = true;
    const bool passed = check_();
    checking_ = false;
    if (field_) LeaveRule::of(field_).checked(passed);
    if (!passed && field_) {
        if (reason == Qt::MouseFocusReason) dropNextClick(next);
        field_->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

} // namespace ui
