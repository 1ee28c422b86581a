#include "FieldChecks.h"

#include "EntryBehaviour.h"

#include <QAbstractButton>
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

LeaveCheck::LeaveCheck(QWidget* field, std::function<bool()> check)
    : QObject(field), field_(field), check_(std::move(check))
{
    field->installEventFilter(this);
}

void LeaveCheck::skipCheckFor(QWidget* widget) { skip_ << widget; }

bool LeaveCheck::moveOn()
{
    if (!field_) return false;
    checking_ = true;
    const bool passed = check_();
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
    const bool moved = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                       || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason
                       || reason == Qt::OtherFocusReason;
    if (!moved || !next || next == field_ || next->window() != field_->window() || skip_.contains(next)) return false;
    // A field inside the checked one (a date picker's own editor) is no move.
    if (field_->isAncestorOf(next)) return false;
    checking_ = true;
    const bool passed = check_();
    checking_ = false;
    if (!passed && field_) {
        if (reason == Qt::MouseFocusReason) dropNextClick(next);
        field_->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

} // namespace ui
