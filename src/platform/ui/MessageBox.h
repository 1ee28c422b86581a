#pragma once

#include "MessageKinds.h"

#include <QString>

#include <optional>
#include <vector>

namespace ui {

// The answers a set of buttons offers, in their order.
std::vector<Answer> ButtonAnswers(Buttons buttons);

// The answer of the default button; a default beyond the last button falls
// back to the first one.
Answer DefaultAnswer(Buttons buttons, DefaultButton defaultButton);

// A message box as it is shown: the title is already the program's title
// when the caller gave none.
struct MessageRecord
{
    QString text;
    Buttons buttons = Buttons::OKOnly;
    Icon icon = Icon::None;
    QString title;
    DefaultButton defaultButton = DefaultButton::First;
};

// An input box as it is shown.
struct InputRecord
{
    QString prompt;
    QString title;
    QString defaultText;
};

// The answer to an input box: the text typed, or nullopt for Cancel.
struct InputReply
{
    std::optional<QString> text;
};

// Sees every message and input box before it is shown and may answer it in
// the user's place, in which case nothing is shown. Tests install one to
// assert the exact texts and to answer without a screen.
class MessageHook
{
public:
    virtual ~MessageHook() = default;
    // nullopt: not answered here, the box is shown.
    virtual std::optional<Answer> onMessage(const MessageRecord& box) = 0;
    virtual std::optional<InputReply> onInput(const InputRecord& box) = 0;
};

// Installs the process-wide hook (nullptr removes it); returns the one it
// replaces so that the caller can put it back.
MessageHook* SetMessageHook(MessageHook* hook);
MessageHook* CurrentMessageHook();

// Shows a message box and waits for the answer. An empty title shows the
// program's title. Text is shown as plain text, exactly as given.
Answer MsgBox(const QString& text,
              Buttons buttons = Buttons::OKOnly,
              Icon icon = Icon::None,
              const QString& title = QString(),
              DefaultButton defaultButton = DefaultButton::First);

// Asks for one line of text; nullopt when the user cancels. An empty title
// shows the program's title.
std::optional<QString> InputBox(const QString& prompt,
                                const QString& title = QString(),
                                const QString& defaultText = QString());

} // namespace ui
