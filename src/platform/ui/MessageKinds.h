#pragma once
// What a message box is made of, by name: its buttons, icon, default button
// and the answer.  Plain values with no screen, so that the engine's checks
// can say which message they would show (payment/entry's EntryMessage); the
// box itself is MessageBox.h's.

namespace ui {

// The sets of buttons a message box can carry, as the screens ask for them.
enum class Buttons { OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

enum class Icon { None, Critical, Question, Exclamation, Information };

// Which button Enter presses: counted from the left in the order of Buttons'
// names (OK, Cancel / Abort, Retry, Ignore / Yes, No, Cancel ...).
enum class DefaultButton { First, Second, Third };

// The button the user answered with.
enum class Answer { OK, Cancel, Abort, Retry, Ignore, Yes, No };

} // namespace ui
