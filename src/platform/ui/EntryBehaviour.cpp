#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MovingOn.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace ui {

namespace {

enum class FieldKind {
    None,
    Button,     // push and tool buttons: Enter clicks
    Choice,     // check boxes and radio buttons
    List,       // a combo box without an edit line
    Line,       // line edits, editable combo boxes, spin boxes, date edits
    MultiLine,  // multi-line text boxes: Enter starts a new line
};

FieldKind KindOf(QWidget* widget)
{
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
        return FieldKind::Line;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable() ? FieldKind::Line : FieldKind::List;
    if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget))
        return FieldKind::MultiLine;
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return FieldKind::Choice;
    if (qobject_cast<QAbstractButton*>(widget))
        return FieldKind::Button;
    return FieldKind::None;
}

// A box that shows a value and takes no typing.
bool IsReadOnly(QWidget* field)
{
    if (auto* box = qobject_cast<QLineEdit*>(field))
        return box->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        return spin->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit() && combo->lineEdit()->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(field))
        return rich->isReadOnly();
    return false;
}

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The nearest ancestor that Tab keeps the focus within.
QWidget* FocusScope(QWidget* widget)
{
    QWidget* scope = widget;
    while (!scope->isWindow() && scope->windowType() != Qt::SubWindow && scope->parentWidget())
        scope = scope->parentWidget();
    return scope;
}

// Whether `widget` is `owner` or inside it, counting the popup windows that
// `owner` opens as inside it.
bool BelongsTo(const QWidget* widget, const QWidget* owner)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == owner)
            return true;
    }
    return false;
}

} // namespace

QColor FocusColour()
{
    return QColor(0, 255, 255);
}

bool FocusNextField(QWidget* from, bool forward)
{
    if (!from)
        return false;
    QWidget* scope = FocusScope(from);
    auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* next = step(from); next && next != from; next = step(next)) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && !next->focusProxy() && next->window() == from->window()
            && (next == scope || scope->isAncestorOf(next)) && next->isVisibleTo(scope)
            && next->isEnabled()) {
            const QPointer<QWidget> leaving = from;
            leaving->setProperty(MovingOnProperty, true);
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (leaving) leaving->setProperty(MovingOnProperty, QVariant());
            return true;
        }
    }
    return false;
}

EntryBehaviour* EntryBehaviour::install(QWidget* form)
{
    if (!form)
        return nullptr;
    if (auto* existing = form->findChild<EntryBehaviour*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new EntryBehaviour(form);
}

EntryBehaviour::EntryBehaviour(QWidget* form)
    : QObject(form)
    , form_(form)
    , paintsFocus_(!form->property(KeysOnlyProperty).toBool())
{
    watch(form);
}

void EntryBehaviour::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

// `watched` when the behaviour applies to it, otherwise null. (The edit line
// inside a combo or spin box never sees keys or focus itself: the box does.)
QWidget* EntryBehaviour::fieldOf(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !form_ || widget->window() != form_->window())
        return nullptr;  // also the popups of combo boxes and date edits
    if (KindOf(widget) == FieldKind::None)
        return nullptr;
    for (QWidget* level = widget; level; level = level->parentWidget()) {
        if (level->property(NoEntryBehaviourProperty).toBool())
            return nullptr;
        if (level == form_)
            return widget;
        if (qobject_cast<QAbstractItemView*>(level))
            return nullptr;
    }
    return nullptr;  // not inside the form
}

bool EntryBehaviour::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
        break;
    }
    case QEvent::KeyPress:
        return keyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        focusIn(watched);
        break;
    case QEvent::FocusOut:
        focusOut(watched, static_cast<QFocusEvent*>(event)->reason());
        break;
    default:
        break;
    }
    return false;
}

bool EntryBehaviour::keyPress(QObject* watched, QKeyEvent* event)
{
    QWidget* field = fieldOf(watched);
    if (!field)
        return false;
    const FieldKind kind = KindOf(field);
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

    if (IsEnter(event)) {
        if (commandKey || kind == FieldKind::MultiLine)
            return false;
        if (kind == FieldKind::Button) {
            auto* button = static_cast<QAbstractButton*>(field);
            if (button->isEnabled())
                button->click();
            return true;
        }
        FocusNextField(field);
        return true;
    }
    if (kind == FieldKind::Button)
        return false;

    const QString typed = event->text();
    // The apostrophe would break the SQL that typed text ends up in.
    if (typed.contains(QLatin1Char('\'')))
        return true;

    const bool takesText = kind == FieldKind::Line || kind == FieldKind::MultiLine;
    if (!takesText || commandKey || field->property(KeepCaseProperty).toBool())
        return false;
    const QString upper = typed.toUpper();
    if (upper == typed)
        return false;
    // Hand the widget the same key with capital text, so that its own rules
    // (maximum length, validators, completion) still decide what it takes.
    QKeyEvent capital(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), upper,
                      event->isAutoRepeat(), event->count());
    QApplication::sendEvent(watched, &capital);
    return true;
}

void EntryBehaviour::focusIn(QObject* watched)
{
    if (painted_ && BelongsTo(qobject_cast<QWidget*>(watched), painted_))
        return;  // the field itself again, or its own popup
    QWidget* field = fieldOf(watched);
    restore();
    if (!field || !paintsFocus_ || KindOf(field) == FieldKind::Button)
        return;
    if (IsReadOnly(field) && !field->property(LockedFocusColourProperty).toBool())
        return;
    paint(field);
}

void EntryBehaviour::focusOut(QObject* watched, Qt::FocusReason reason)
{
    if (!painted_)
        return;
    // A combo box's list or a date edit's calendar opening keeps the colour:
    // the focus goes to a popup that belongs to the field.
    if (reason == Qt::PopupFocusReason || BelongsTo(QApplication::focusWidget(), painted_))
        return;
    QWidget* field = fieldOf(watched);
    if (field == painted_) {
        restore();
    } else if (watched == painted_.data()) {
        // The field is being destroyed: nothing left to restore.
        painted_ = nullptr;
    }
}

void EntryBehaviour::paint(QWidget* field)
{
    painted_ = field;
    savedPalette_ = field->palette();
    savedAutoFill_ = field->autoFillBackground();

    QPalette focused = field->palette();
    focused.setColor(QPalette::Base, FocusColour());
    switch (KindOf(field)) {
    case FieldKind::List:
        // Drawn like a button by most styles.
        focused.setColor(QPalette::Button, FocusColour());
        break;
    case FieldKind::Choice:
        focused.setColor(QPalette::Window, FocusColour());
        field->setAutoFillBackground(true);
        break;
    default:
        break;
    }
    field->setPalette(focused);
}

void EntryBehaviour::restore()
{
    if (!painted_)
        return;
    QWidget* field = painted_;
    painted_ = nullptr;
    // A palette the widget only inherited comes back as inherited.
    field->setPalette(savedPalette_);
    field->setAutoFillBackground(savedAutoFill_);
}

} // namespace ui
