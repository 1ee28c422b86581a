#pragma once
// The check of an entry box as the cashier leaves it: one rule for every
// window of the program.
//
// When it runs: the cashier moves from the box to another control of the
// box's own window (an MDI sub-window is a window of its own) and
//  - its text differs from what its check last accepted (or from what it
//    held when she entered it, when nothing of hers was left unaccepted), or
//    she typed in it since (a slip typed over with itself), or
//  - she left it with Enter (FocusNextField), which takes what the box holds
//    as it stands: an empty slip box ends the lines that way.
// It never runs for the focus going to another screen, a dialog, a message
// box or another program, for the window losing or regaining the focus, nor
// for text that did not change.  Text left unaccepted that way stays the
// cashier's to put right: it is checked when she leaves the box within its
// window later, and before anything uses it (CheckBeforeUse: a list load, a
// save, a posting).
//
// What a refusal does: the focus stays in the box (what sends it back is no
// new entry), and the click that left it is not carried out.
//
// What is remembered of a box: the text its check last accepted.
//
// A box made of several controls (a grid with its floating editor) that
// takes no focus itself is one box: moves among its parts are no leaving,
// a refusal gives the focus back to the part she left, and its text is its
// user property.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>

class QFocusEvent;
class QWidget;

namespace ui {

// A property of a button that runs no leave checks before its click (Reset,
// Cancel): leaving a box for it checks nothing, and the text stays unaccepted.
inline constexpr const char* CausesValidation = "causesValidation";
// Whether `widget` is such a button (CausesValidation set false).
bool ChecksNothing(const QWidget* widget);

class LeaveCheck : public QObject
{
    Q_OBJECT
public:
    using Check = std::function<bool()>;

    // How the cashier left the box, for what a passed check does next.
    struct Leaving
    {
        QPointer<QWidget> to;  // null when the check ran before a use
        bool byClick = false;  // a click chose where the focus goes
    };

    // The box's check, made on first use; a second call gives the same
    // object with the new check, and keeps what it remembers of the box.
    static LeaveCheck& on(QWidget* field, Check check);
    // The box's check; nullptr when it has none.
    static LeaveCheck* of(const QWidget* field);

    // The focus may go to `widget` without the check (a Close or Cancel
    // button, a look-up button that takes the box as it stands).
    LeaveCheck& skipCheckFor(QWidget* widget);
    LeaveCheck& skipCheckFor(std::initializer_list<QWidget*> widgets);
    template <class Widgets>
        requires requires(const Widgets& widgets) { widgets.begin(); }
    LeaveCheck& skipCheckFor(const Widgets& widgets)
    {
        for (QWidget* widget : widgets) skipCheckFor(widget);
        return *this;
    }
    LeaveCheck& skipCheckWhen(std::function<bool(const QWidget* to)> skip);
    // Controls beside the box that choose what its text means (another
    // kind of number): choosing one unsettles the text (see Unsettle), and
    // once the text has been refused as it stands, a click that leaves the
    // box for one of them runs no check: the choice is how she puts the
    // refusal right, and the text is checked under its new meaning when she
    // leaves the box again or before it is used.
    LeaveCheck& meaningChosenBy(std::initializer_list<QWidget*> widgets);
    // The check runs once the focus has come where the cashier sent it, so
    // that a pick list it opens comes up over the window as it stands.
    LeaveCheck& runOnceMoved();
    // What a passed check does next (a screen that sends the focus on after
    // a look-up).
    LeaveCheck& onPassed(std::function<void(const Leaving&)> passed);
    // While a check or what its passing does runs: the cashier left the box
    // with a click on another control, so the focus stays where she clicked
    // rather than going where the check would send it.
    static bool LeftByClick();
    // Whether the check of a box of `window` (its own window, as WindowOf
    // tells) is running now, not what its passing does: a look-up inside
    // it names where the focus goes after, rather than moving it in the
    // middle of the check.
    static bool CheckingIn(const QWidget* window);

    // The focus entered the box.  A window that watches its boxes from the
    // application (and so sees the focus enter before this object does)
    // calls it itself, before its own work on entering changes the text;
    // the second call for the same entry does nothing.
    void Entered(const QFocusEvent& focusIn);

    // Whether the box holds text its check has not accepted.
    bool changed() const;
    // Runs the check now when the text is changed, before anything uses it;
    // a refusal puts the focus in the box.  True when the text may be used.
    bool CheckBeforeUse();
    // The same for every box of `window` (the focused one first); stops at
    // the first refusal.
    static bool CheckBeforeUse(const QWidget* window);
    // A button pressed without the focus coming to it (its mnemonic or
    // shortcut, the default button taking Enter) runs first what a click on
    // it runs: the check of the box the cashier is in (and of the box it is
    // part of), as though she left it for the button.  False when refused:
    // the press is then not carried out.  Every window gets this from the
    // one filter the first box's check sets up; a window whose function key
    // presses a button's work calls it itself.
    static bool BeforePress(QWidget* button);
    // As Enter in the box does: the check runs whatever the box holds and,
    // when it passes, the focus moves to the next field (without checking
    // again); otherwise it stays in the box.
    bool moveOn();
    // The window put this text in the box itself: accepted as it stands.
    void Settle();
    // The same for every box of `window` (a window cleared or loaded anew).
    static void Settle(const QWidget* window);
    // The same for those of `fields` that have a check (boxes the window
    // emptied itself); a null field is skipped.
    static void Settle(std::initializer_list<QWidget*> fields);
    // What the text means has changed (another kind of number chosen beside
    // it): the next leave within the window checks it, even unchanged.
    void Unsettle();
    // A refused check is giving the focus back to the box: its entering
    // work is not to run again, as the cashier never left it.
    bool Returning() const { return returning_; }

    // The text of a box as its check reads it (a line edit's, a list's
    // current entry, a date picker's text...).
    static QString TextOf(const QWidget* field);
    // The window a control belongs to: its top-level window, or the MDI
    // sub-window it lies in.
    static const QWidget* WindowOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LeaveCheck(QWidget* field);

    bool runs(const QFocusEvent& focusOut, const QWidget* to) const;
    bool skips(const QWidget* to) const;
    // `to` chooses what the box's text means, and the text stands as it was
    // refused: choosing is how she puts it right, so it checks nothing.
    bool choosingAfterRefusal(const QWidget* to) const;
    void left(const QFocusEvent& focusOut);
    bool run(const Leaving& leaving);
    void refused(const Leaving& leaving);
    void accept();
    void dropNextClick(QWidget* widget);
    void stopDropping();
    bool holdsFocus() const;
    bool partOf(const QObject* watched) const;

    QPointer<QWidget> field_;
    // A box of several controls, and the part of it the focus last left.
    bool composite_ = false;
    QPointer<QWidget> leftFrom_;
    Check check_;
    std::function<void(const Leaving&)> passed_;
    QList<QPointer<QWidget>> skip_;
    QList<QPointer<QWidget>> choosers_;
    std::function<bool(const QWidget*)> skipWhen_;
    bool onceMoved_ = false;

    // The text the check last accepted, or the box held on entry.
    QString settled_;
    // The cashier typed in the box since its check last ran.
    bool typed_ = false;
    // Changed text left without its check (another window) or refused.
    bool pending_ = false;
    // Unsettle was called and no check has accepted the text since.
    bool unsettled_ = false;
    // The check refused the text the box holds, and nothing was typed since.
    bool refusedAsItStands_ = false;
    QString refusedText_;
    bool entered_ = false;
    bool returning_ = false;
    bool checking_ = false;
    QList<QPointer<QWidget>> dropping_;
};

} // namespace ui
