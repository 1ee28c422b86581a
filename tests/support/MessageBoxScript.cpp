/*
 * Stands in for the user at message and input boxes: it installs itself as the ui message hook,
 * answers each box from a queue of scripted replies and records what was shown. Replies are used
 * strictly in the order they were added, across both kinds of box. A mismatch between script and
 * box is reported as a test failure, not thrown, so the code under test carries on.
 */
#include "MessageBoxScript.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char* AnswerName(ui::Answer answer)
{
    switch (answer) {
    case ui::Answer::OK: return "OK";
    case ui::Answer::Cancel: return "Cancel";
    case ui::Answer::Abort: return "Abort";
    case ui::Answer::Retry: return "Retry";
    case ui::Answer::Ignore: return "Ignore";
    case ui::Answer::Yes: return "Yes";
    case ui::Answer::No: return "No";
    }
    return "?";
}

} // namespace

MessageBoxScript::MessageBoxScript()
    : previous_(ui::SetMessageHook(this))
{
}

MessageBoxScript::~MessageBoxScript()
{
    // Putting the earlier hook back lets scripts nest, provided the inner one ends first.
    ui::SetMessageHook(previous_);
    if (!script_.empty()) {
        ADD_FAILURE() << script_.size() << " scripted answer(s) to message or input boxes were never used; "
                      << shown_.size() << " box(es) shown";
    }
}

MessageBoxScript& MessageBoxScript::answerNext(ui::Answer answer)
{
    script_.push_back({Kind::Message, answer, std::nullopt});
    return *this;
}

MessageBoxScript& MessageBoxScript::inputNext(const QString& text)
{
    script_.push_back({Kind::Input, ui::Answer::OK, text});
    return *this;
}

MessageBoxScript& MessageBoxScript::cancelNextInput()
{
    // The missing text is what marks the cancel; onInput does not read the answer field.
    script_.push_back({Kind::Input, ui::Answer::Cancel, std::nullopt});
    return *this;
}

QStringList MessageBoxScript::texts() const
{
    QStringList result;
    for (const Shown& box : shown_)
        result << box.text;
    return result;
}

const MessageBoxScript::Shown& MessageBoxScript::last() const
{
    // Static, so the reference returned after the failure stays valid.
    static const Shown none;
    if (shown_.empty()) {
        ADD_FAILURE() << "no message or input box was shown";
        return none;
    }
    return shown_.back();
}

// Starts from the box's default button and changes it only for a scripted answer that fits. With
// an empty script, or a scripted Yes on a box offering only OK, the default is returned.
std::optional<ui::Answer> MessageBoxScript::onMessage(const ui::MessageRecord& box)
{
    Shown shown;
    shown.kind = Kind::Message;
    shown.text = box.text;
    shown.title = box.title;
    shown.buttons = box.buttons;
    shown.icon = box.icon;
    shown.defaultButton = box.defaultButton;
    shown.answer = ui::DefaultAnswer(box.buttons, box.defaultButton);

    if (!script_.empty()) {
        const Scripted next = script_.front();
        // Taken off before it is checked, so a reply that does not fit is used up and the next box
        // gets the one after it.
        script_.pop_front();
        const std::vector<ui::Answer> offered = ui::ButtonAnswers(box.buttons);
        if (next.kind != Kind::Message) {
            ADD_FAILURE() << "an input box was scripted, but a message box came: \""
                          << box.text.toStdString() << "\"";
        } else if (std::find(offered.begin(), offered.end(), next.answer) == offered.end()) {
            ADD_FAILURE() << "scripted answer " << AnswerName(next.answer)
                          << " is not a button of the message box \"" << box.text.toStdString() << "\"";
        } else {
            shown.answer = next.answer;
        }
    }
    shown_.push_back(shown);
    return shown.answer;
}

// Without a script the box's default text is returned, as if accepted unchanged. After
// cancelNextInput the reply holds no text, which is different from an empty text given through
// inputNext.
std::optional<ui::InputReply> MessageBoxScript::onInput(const ui::InputRecord& box)
{
    Shown shown;
    shown.kind = Kind::Input;
    shown.text = box.prompt;
    shown.title = box.title;
    shown.defaultText = box.defaultText;
    shown.input = box.defaultText;

    if (!script_.empty()) {
        const Scripted next = script_.front();
        script_.pop_front();
        if (next.kind != Kind::Input) {
            ADD_FAILURE() << "a message box answer was scripted, but an input box came: \""
                          << box.prompt.toStdString() << "\"";
        } else {
            shown.input = next.input;
        }
    }
    shown_.push_back(shown);
    return ui::InputReply{shown.input};
}
