/*
 * Shows message and input boxes through Qt while the callers deal only in the program's own Answer
 * values. Each request is first packed into a record, with the title already resolved, and offered
 * to the installed hook; a Qt dialog is built only when the hook gives no answer. ButtonAnswers is
 * the one table of which buttons a set holds and in what order, and the dialog's buttons, the
 * default and the reading of the click all rest on it.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/ProgramTitle.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Borrowed, not owned: nothing here deletes the hook, so it has to stay alive until another one or
// nullptr replaces it.
MessageHook* g_hook = nullptr;

QMessageBox::StandardButton StandardButtonFor(Answer answer)
{
    switch (answer) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    // Reached only by a value outside the enumeration, as every named answer returns above.
    return QMessageBox::NoButton;
}

QMessageBox::Icon QtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QString TitleOrProgram(const QString& title)
{
    return title.isEmpty() ? ProgramTitle() : title;
}

} // namespace

std::vector<Answer> ButtonAnswers(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OKOnly: return {Answer::OK};
    case Buttons::OKCancel: return {Answer::OK, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::OK};
}

Answer DefaultAnswer(Buttons buttons, DefaultButton defaultButton)
{
    const std::vector<Answer> answers = ButtonAnswers(buttons);
    const auto index = static_cast<std::size_t>(defaultButton);
    // The enumerator serves as a zero-based index: with YesNo, Second is 1 and gives No, while
    // Third is 2, past the two answers, and gives Yes.
    return index < answers.size() ? answers[index] : answers.front();
}

MessageHook* SetMessageHook(MessageHook* hook)
{
    MessageHook* previous = g_hook;
    g_hook = hook;
    return previous;
}

MessageHook* CurrentMessageHook()
{
    return g_hook;
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
              DefaultButton defaultButton)
{
    const MessageRecord box{text, buttons, icon, TitleOrProgram(title), defaultButton};
    if (g_hook) {
        if (const std::optional<Answer> answer = g_hook->onMessage(box))
            return *answer;
    }

    QMessageBox dialog(QApplication::activeWindow());
    dialog.setWindowTitle(box.title);
    // Qt would otherwise guess the format, and text that looks like markup would be rendered
    // instead of shown as written.
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(box.text);
    dialog.setIcon(QtIcon(icon));
    const std::vector<Answer> answers = ButtonAnswers(buttons);
    for (const Answer answer : answers)
        dialog.addButton(StandardButtonFor(answer));
    dialog.setDefaultButton(StandardButtonFor(DefaultAnswer(buttons, defaultButton)));
    dialog.exec();

    // When no button was clicked this is NoButton, which matches none of the answers, so the loop
    // below falls through.
    const auto clicked = dialog.standardButton(dialog.clickedButton());
    for (const Answer answer : answers) {
        if (StandardButtonFor(answer) == clicked)
            return answer;
    }
    // Closed without a button (only possible where Escape is allowed):
    // treat it as Cancel when the box has one.
    for (const Answer answer : answers) {
        if (answer == Answer::Cancel)
            return answer;
    }
    // Left for sets without Cancel: a YesNo box with Second as its default gives No here.
    return DefaultAnswer(buttons, defaultButton);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    const InputRecord box{prompt, TitleOrProgram(title), defaultText};
    if (g_hook) {
        // Two levels of optional: an empty reply means the hook did not answer and the dialog is
        // shown, while a reply holding empty text is an answer of Cancel.
        if (const std::optional<InputReply> reply = g_hook->onInput(box))
            return reply->text;
    }

    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(box.prompt);
    dialog.setTextValue(box.defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepting an empty line returns an empty string, which callers can tell from the nullopt of
    // a cancel.
    return dialog.textValue();
}

} // namespace ui
