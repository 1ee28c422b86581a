#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace ui {

// The colour of the entry field that has the focus: &HFFFF00 in the old
// platform's BGR notation, which is cyan.
QColor FocusColour();

// Moves the focus from `from` to the next field in tab order, as Tab does
// (to the previous one, as Shift+Tab does, when `forward` is false), staying
// inside `from`'s window (or MDI sub-window). False when there is no other
// field to go to.
bool FocusNextField(QWidget* from, bool forward = true);

// The key handling every entry screen shares, installed once per form:
//  - Enter or Return moves to the next field in tab order, except on a push
//    button, which it clicks, and inside a multi-line text box, where it
//    starts a new line;
//  - the apostrophe key is ignored;
//  - typed letters become capitals;
//  - the field with the focus is painted in FocusColour(), and gets its own
//    colours back when it loses the focus; a read-only box keeps its look,
//    as it takes no typing, unless LockedFocusColourProperty says otherwise.
// Line edits, combo boxes, spin boxes and date edits, multi-line text boxes,
// check boxes, radio buttons and push buttons take part; widgets added to the
// form later too. Grid cells (anything inside an item view) keep their own
// keys.
// A form whose KeysOnlyProperty is true before the install gets the keys
// without the focus colour.
// Per widget, a true property turns off:
//  - KeepCaseProperty: the upper-casing (passwords and other case-sensitive text);
//  - NoEntryBehaviourProperty: all of it, for the widget and what it contains.
// A true LockedFocusColourProperty paints a read-only box in the focus colour
// all the same (a screen whose locked boxes show where the focus is).
class EntryBehaviour : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* KeepCaseProperty = "keepCase";
    static constexpr const char* NoEntryBehaviourProperty = "noEntryBehaviour";
    static constexpr const char* KeysOnlyProperty = "entryKeysOnly";
    static constexpr const char* LockedFocusColourProperty = "focusColourWhenLocked";

    // Installs the behaviour on `form` and everything in it; installing it a
    // second time returns the first installation.
    static EntryBehaviour* install(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EntryBehaviour(QWidget* form);

    void watch(QWidget* widget);
    QWidget* fieldOf(QObject* watched) const;
    bool keyPress(QObject* watched, QKeyEvent* event);
    void focusIn(QObject* watched);
    void focusOut(QObject* watched, Qt::FocusReason reason);
    void paint(QWidget* field);
    void restore();

    QPointer<QWidget> form_;
    bool paintsFocus_ = true;

    // The field painted in the focus colour and what it looked like before.
    QPointer<QWidget> painted_;
    QPalette savedPalette_;
    bool savedAutoFill_ = false;
};

} // namespace ui
