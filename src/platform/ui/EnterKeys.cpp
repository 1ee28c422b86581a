/*
 * Event filters owned by the field they watch: an Enter press is turned into an action and
 * swallowed, other events pass.
 */
#include "EnterKeys.h"

#include "EntryBehaviour.h"

#include <QAbstractButton>
#include <QKeyEvent>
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
    // Swallowed even when FocusNextField found no field to go to.
    return true;
}

EnterClicks::EnterClicks(QWidget* field, QAbstractButton* button) : QObject(field), button_(button)
{
    field->installEventFilter(this);
}

bool EnterClicks::eventFilter(QObject*, QEvent* event)
{
    // The QPointer turns null once the button is destroyed; Enter then passes on towards the
    // field.
    if (!IsEnterPress(event) || !button_) return false;
    button_->click();
    return true;
}

} // namespace ui
