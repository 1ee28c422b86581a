/*
 * Tests message and input boxes in two ways: with a MessageBoxScript, which hooks in to record
 * each box and answer it, and without one, where the real Qt dialog opens. A script works for as
 * long as it lives, so it is declared before the first box it is to catch. A real dialog blocks
 * its caller, so the steps to take on it are queued beforehand and run from the dialog's own event
 * loop.
 */
#include "support/MessageBoxScript.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using ui::Answer;
using ui::Buttons;
using ui::DefaultButton;
using ui::Icon;

TEST(MessageBoxScript, RecordsEachBoxAsShown)
{
    MessageBoxScript boxes;
    ui::MsgBox("Amount must be greater than zero.", Buttons::OKOnly, Icon::Exclamation);
    ui::MsgBox("Save this receipt?", Buttons::YesNoCancel, Icon::Question, "Official Receipt");
    ui::InputBox("Enter the reason for cancelling:", QString(), "WRONG PAYOR");
    ui::MsgBox("  two\r\nlines  ");

    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(boxes.shown().size(), 4u);
    const auto& first = boxes.shown()[0];
    EXPECT_EQ(first.kind, MessageBoxScript::Kind::Message);
    // No title was passed, so the program's own title stands in.
    EXPECT_EQ(first.title, ui::ProgramTitle());
    EXPECT_EQ(first.buttons, Buttons::OKOnly);
    EXPECT_EQ(first.icon, Icon::Exclamation);
    const auto& second = boxes.shown()[1];
    EXPECT_EQ(second.title, "Official Receipt");
    EXPECT_EQ(second.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(second.icon, Icon::Question);
    const auto& input = boxes.shown()[2];
    EXPECT_EQ(input.kind, MessageBoxScript::Kind::Input);
    EXPECT_EQ(input.title, ui::ProgramTitle());
    EXPECT_EQ(input.defaultText, "WRONG PAYOR");
    EXPECT_EQ(boxes.texts(), QStringList({"Amount must be greater than zero.", "Save this receipt?",
                                          "Enter the reason for cancelling:", "  two\r\nlines  "}));
    // The text is recorded untouched, with its outer spaces and its CR LF.
    EXPECT_EQ(boxes.last().text, "  two\r\nlines  ");
    EXPECT_EQ(ui::ProgramTitle(), "Cashier");
}

TEST(MessageBoxScript, AnswersInOrderThenWithTheDefault)
{
    MessageBoxScript boxes;
    // One queue in the order the boxes will come: a button, a text, a cancelled input, a button.
    // Cancelling gives nullopt, which a caller can tell from any text.
    boxes.answerNext(Answer::No).inputNext("abc").cancelNextInput().answerNext(Answer::Ignore);

    EXPECT_EQ(ui::MsgBox("1", Buttons::YesNo), Answer::No);
    EXPECT_EQ(ui::InputBox("2", "", "default"), std::optional<QString>("abc"));
    EXPECT_EQ(ui::InputBox("3", "", "default"), std::nullopt);
    EXPECT_EQ(ui::MsgBox("4", Buttons::AbortRetryIgnore), Answer::Ignore);
    EXPECT_EQ(boxes.shown()[0].answer, Answer::No);
    EXPECT_EQ(boxes.shown()[2].input, std::nullopt);

    // Queue used up: each box gets what Enter would give it.
    struct Case { Buttons buttons; DefaultButton defaultButton; Answer expected; };
    const Case cases[] = {
        {Buttons::OKOnly, DefaultButton::First, Answer::OK},
        {Buttons::OKCancel, DefaultButton::First, Answer::OK},
        {Buttons::YesNo, DefaultButton::Second, Answer::No},
        {Buttons::YesNoCancel, DefaultButton::Third, Answer::Cancel},
        {Buttons::RetryCancel, DefaultButton::Third, Answer::Retry},  // no third: the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::MsgBox("?", c.buttons, Icon::None, "", c.defaultButton), c.expected)
            << static_cast<int>(c.buttons) << "/" << static_cast<int>(c.defaultButton);
    // An input box with nothing scripted hands back its default text, as if accepted unchanged.
    EXPECT_EQ(ui::InputBox("5", "", "KEPT"), std::optional<QString>("KEPT"));
}

TEST(MessageBoxScript, ScriptThatDoesNotFitFailsTheTest)
{
    // Passes only if the block raises exactly one nonfatal failure whose message contains the
    // given words. Yes is not on an OK box, so the script complains, and the box must still answer
    // OK: otherwise the inner EXPECT_EQ would add a second failure.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript boxes;
            boxes.answerNext(Answer::Yes);
            EXPECT_EQ(ui::MsgBox("Posted.", Buttons::OKOnly), Answer::OK);
        },
        "not a button");
    // The kind must fit as well as the order: a text queued for an input box does not suit a
    // message box.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript boxes;
            boxes.inputNext("X");
            ui::MsgBox("Posted.");
        },
        "input box was scripted");
    // No box is opened here, so the failure can only come when the script goes out of scope with
    // its answer still queued.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript boxes;
            boxes.answerNext(Answer::OK);
        },
        "never used");
}

TEST(MessageBoxScript, NestedScriptGivesTheHookBack)
{
    MessageBoxScript outer;
    {
        // The inner script takes the hook over, and its end must put the outer one back. Each list
        // then holds only the box shown while its script was in charge.
        MessageBoxScript inner;
        ui::MsgBox("inner");
        EXPECT_EQ(inner.texts(), QStringList({"inner"}));
    }
    ui::MsgBox("outer");
    EXPECT_EQ(outer.texts(), QStringList({"outer"}));
    EXPECT_EQ(ui::CurrentMessageHook(), &outer);
}

namespace {

// Runs `act` on the modal dialog as soon as it is up.
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> act)
{
    // The timer fires once an event loop runs, normally the one inside the dialog, so this must be
    // called before the call that opens it. If no modal dialog of the wanted type is active yet,
    // it queues itself again. The function is captured by copy because the parameter is gone by
    // then.
    QTimer::singleShot(0, [act]() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenShown<Dialog>(act);
            return;
        }
        // The function has to close the dialog, or the call that opened it does not return.
        act(dialog);
    });
}

} // namespace

// Without a hook the real box is shown: its buttons, default, icon and title,
// and the answer of the button clicked.
TEST(MsgBox, ShowsTheBoxAndReturnsTheButtonClicked)
{
    using SB = QMessageBox::StandardButton;
    struct Case {
        Buttons buttons;
        DefaultButton defaultButton;
        Icon icon;
        QMessageBox::StandardButtons expectedButtons;
        SB expectedDefault;
        QMessageBox::Icon expectedIcon;
        SB click;
        Answer expected;
    };
    // In the AbortRetryIgnore, YesNoCancel and RetryCancel rows the button clicked is not the
    // default, so the answer must come from the click. YesNo with a third default has no such
    // button and falls back to Yes.
    const Case cases[] = {
        {Buttons::OKOnly, DefaultButton::First, Icon::None, SB::Ok, SB::Ok, QMessageBox::NoIcon, SB::Ok, Answer::OK},
        {Buttons::OKCancel, DefaultButton::Second, Icon::Critical, SB::Ok | SB::Cancel, SB::Cancel, QMessageBox::Critical, SB::Cancel, Answer::Cancel},
        {Buttons::AbortRetryIgnore, DefaultButton::Third, Icon::Exclamation, SB::Abort | SB::Retry | SB::Ignore, SB::Ignore, QMessageBox::Warning, SB::Retry, Answer::Retry},
        {Buttons::YesNoCancel, DefaultButton::First, Icon::Question, SB::Yes | SB::No | SB::Cancel, SB::Yes, QMessageBox::Question, SB::No, Answer::No},
        {Buttons::YesNo, DefaultButton::Third, Icon::Information, SB::Yes | SB::No, SB::Yes, QMessageBox::Information, SB::Yes, Answer::Yes},
        {Buttons::RetryCancel, DefaultButton::First, Icon::None, SB::Retry | SB::Cancel, SB::Retry, QMessageBox::NoIcon, SB::Cancel, Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        // Holding the case by reference is fine: the box is opened and closed within the same turn
        // of the loop.
        WhenShown<QMessageBox>([&c](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), ui::ProgramTitle());
            // The text looks like markup on purpose: it must arrive as typed and be shown as plain
            // text.
            EXPECT_EQ(box->text(), "<b>not bold</b>");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->standardButtons(), c.expectedButtons);
            EXPECT_EQ(box->defaultButton(), box->button(c.expectedDefault));
            EXPECT_EQ(box->icon(), c.expectedIcon);
            // The click ends the dialog's loop and lets MsgBox return.
            box->button(c.click)->click();
        });
        EXPECT_EQ(ui::MsgBox("<b>not bold</b>", c.buttons, c.icon, "", c.defaultButton), c.expected);
    }
}

TEST(InputBox, ShowsTheDialogAndReturnsTextOrNothing)
{
    WhenShown<QInputDialog>([](QInputDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Void");
        EXPECT_EQ(dialog->labelText(), "Reason:");
        EXPECT_EQ(dialog->textValue(), "OLD");
        // Changed before accepting, so the result must be the edited text and not the default
        // "OLD".
        dialog->setTextValue("NEW");
        dialog->accept();
    });
    EXPECT_EQ(ui::InputBox("Reason:", "Void", "OLD"), std::optional<QString>("NEW"));

    WhenShown<QInputDialog>([](QInputDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), ui::ProgramTitle());
        // Rejecting gives nullopt, even though the dialog has a text value.
        dialog->reject();
    });
    EXPECT_EQ(ui::InputBox("Reason:"), std::nullopt);
}
