#pragma once
// Behaviours of a form's entry fields that several windows share.
//  - EnterMovesOn: Enter in the field moves to the next field, as Tab does.
//  - EnterClicks: Enter in the field clicks a button (a dialog's default
//    action); made after EntryBehaviour::install, it sees Enter first.
//  - LeaveRule: when leaving a field runs its check, for every window that
//    checks its fields as they are left.
//  - LeaveCheck: the field's check as the focus leaves it for another control
//    of its window (not when the window itself loses the focus, nor for a
//    control that skips the check, such as a Cancel button). A refused check
//    keeps the focus in the field, and the click that moved the focus is not
//    carried out.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QFocusEvent;
class QWidget;

namespace ui {

class EnterMovesOn : public QObject
{
public:
    explicit EnterMovesOn(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class EnterClicks : public QObject
{
public:
    EnterClicks(QWidget* field, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractButton> button_;
};

// The one rule of the checks that run as a field is left.  The check runs
// when the cashier moves from the field to another control of the field's
// own window (an MDI sub-window is a window of its own) and
//  - its text differs from what it held when she entered it (or from what
//    its check last accepted), or she typed in it since she entered it or
//    since its check last ran (a slip typed over with itself), or
//  - she left it with Enter (FocusNextField), which takes what the field
//    holds as it stands: an empty slip box ends the lines that way.
// It never runs for the focus going to another window or a message box, for
// the window losing or regaining the focus, nor for text that did not
// change: a box whose slip is loaded is not loaded again because she clicked
// through it.  A refused check sends the focus back to the field; that return
// is no new entry, so the refused text is checked again when it is left.
class LeaveRule : public QObject
{
    Q_OBJECT
public:
    // The field's rule, made on first use; it sees the focus enter the
    // field itself.  A window that watches its fields from the application
    // (and so sees the focus enter before any object's filter) tells the
    // rule itself, with Entered, before its own work on entering (a proposed
    // amount) changes the text: `watch` false.
    static LeaveRule& of(QWidget* field, bool watch = true);

    // The focus entered the field.
    void Entered(const QFocusEvent& focusIn);

    // Whether this focus-out of the field runs its check; `next` is the
    // widget the focus went to (QApplication::focusWidget() during the
    // focus-out).
    bool runs(const QFocusEvent& focusOut, const QWidget* next) const;
    // Whether the field's text differs from what it held when entered or
    // last accepted.
    bool changed() const;
    // What became of the check: accepted, the text is the field's settled
    // text; refused, the focus about to come back to the field is no new
    // entry.
    void checked(bool accepted);
    // The field's text is no longer accepted, whatever it holds: what it
    // means has changed (another kind of number chosen beside it).  The next
    // leave within the window checks it, even unchanged, until a check
    // accepts it.
    void Unsettle();

    // The text of a field as its check reads it (a line edit's, a list's
    // current entry, a date picker's text...).
    static QString TextOf(const QWidget* field);
    // The window a control belongs to: its top-level window, or the MDI
    // sub-window it lies in.
    static const QWidget* WindowOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveRule(QWidget* field, bool watch);

    QPointer<QWidget> field_;
    QString settled_;
    // The cashier typed in the field since she entered it or since its
    // check last ran (a line edit tells; other fields go by their text).
    bool typed_ = false;
    bool returning_ = false;
    // Unsettle was called and no check has accepted the text since.
    bool unsettled_ = false;
};

class LeaveCheck : public QObject
{
public:
    // check answers whether the focus may leave the field.
    LeaveCheck(QWidget* field, std::function<bool()> check);

    // The focus may move to this widget without the check.
    void skipCheckFor(QWidget* widget);

    // As Enter in the field does: the check runs and, when it passes, the
    // focus moves to the next field (without checking again); otherwise it
    // stays in the field. Also while the window waits to be active again,
    // after a dialog of the check has closed.
    bool moveOn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next mouse press on the widget is dropped.
    void dropNextClick(QWidget* widget);

    QPointer<QWidget> field_;
    std::function<bool()> check_;
    QList<QPointer<QWidget>> skip_;
    bool checking_ = false;
    QPointer<QWidget> dropping_;
};

} // namespace ui
