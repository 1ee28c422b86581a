#pragma once

#include "platform/ui/MessageBox.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// Stands in for the user in front of the program's message and input boxes
// while it lives: records every box in the order shown, with its exact text,
// title, icon and buttons, and answers from a queue of scripted answers.
// With the queue empty a box gets its default (the default button; the
// default text of an input box), so a test never waits for a click.
// A scripted answer that does not fit the box (Yes to an OK-only box, text to
// a message box) and answers left unused at the end fail the test.
//
//     MessageBoxScript boxes;
//     boxes.answerNext(ui::Answer::No).inputNext("ABC");
//     ... drive the screen ...
//     EXPECT_EQ(boxes.texts(), QStringList({"Save the receipt?", ...}));
class MessageBoxScript final : public ui::MessageHook
{
public:
    enum class Kind { Message, Input };

    struct Shown
    {
        Kind kind = Kind::Message;
        QString text;  // the message, or the input box's prompt
        QString title;  // as shown: the program's title when the caller gave none
        ui::Buttons buttons = ui::Buttons::OKOnly;
        ui::Icon icon = ui::Icon::None;
        ui::DefaultButton defaultButton = ui::DefaultButton::First;
        QString defaultText;  // input boxes
        ui::Answer answer = ui::Answer::OK;  // how a message box was answered
        std::optional<QString> input;  // how an input box was answered; nullopt = Cancel
    };

    MessageBoxScript();
    ~MessageBoxScript() override;
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    MessageBoxScript& answerNext(ui::Answer answer);
    MessageBoxScript& inputNext(const QString& text);
    MessageBoxScript& cancelNextInput();

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    // The last box shown; fails the test when none was.
    const Shown& last() const;

    std::optional<ui::Answer> onMessage(const ui::MessageRecord& box) override;
    std::optional<ui::InputReply> onInput(const ui::InputRecord& box) override;

private:
    struct Scripted
    {
        Kind kind;
        ui::Answer answer;
        std::optional<QString> input;
    };

    ui::MessageHook* previous_ = nullptr;
    std::deque<Scripted> script_;
    std::vector<Shown> shown_;
};
