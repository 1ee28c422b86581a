// The payment-code list without a screen: the letters that choose entries by
// position, Enter, the states and working payment type a choice leaves, the
// screen clearing itself choosing nothing, and the hint while the list has
// the focus.
#include "payment/PaymentCodeBox.h"

#include "session/WorkingValues.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace payment;

namespace {

// A form of the list, a label the codes' states caption and a box after
// the list; the codes are an entry's first letter, "X" captions the label.
struct Form
{
    // Declared first and so destroyed last: the list, label and box are its children and are
    // deleted with it, after `codes`, which works on them, is gone.
    QWidget widget;
    QComboBox* list = new QComboBox(&widget);
    QLabel* label = new QLabel("Admission No.", &widget);
    QLineEdit* next = new QLineEdit(&widget);
    PayorBlock boxes;
    bool resetting = false;
    QStringList entered;   // the codes the entry was made under
    QString status = "before";
    // Built while `boxes` still has no list in it; the constructor's body puts the list there
    // afterwards, so the tests count on `codes` seeing the block as it stands later, not as it was
    // at this point.
    PaymentCodeBox codes{{.hint = "[A] Cash | [B] Bill",
                          .letters = "ABX",
                          .codeOf = [](const QString& entry) { return entry.left(1); },
                          .statesFor =
                              [](const QString& code) {
                                  // Under "A" or "B" there is no state to set, so the label keeps
                                  // its caption; a changed caption therefore shows that the states
                                  // of "X" were applied.
                                  return code == "X" ? std::vector<FieldState>{SetText("lblAdmission", "Employee")}
                                                     : std::vector<FieldState>{};
                              }},
                         {.form = &widget,
                          .resetting = [this] { return resetting; },
                          .enterCode =
                              [this](const QString& code, const std::function<void()>& apply) {
                                  // Stands in for the screen's part of a choice: the code is
                                  // noted, then the work handed over is run at once, so its
                                  // results can be read as soon as the call returns.
                                  entered << code;
                                  apply();
                              },
                          .setStatus = [this](const QString& text) { status = text; }},
                         boxes};

    Form()
    {
        // The working values are shared by the whole program, not held by the form. They are reset
        // here and again in the destructor, so that a payment type chosen in one test is not found
        // by the next.
        session::ResetWorkingValues();
        // The states name their target by object name, so this has to match the "lblAdmission" in
        // `statesFor`.
        label->setObjectName("lblAdmission");
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(list);
        layout->addWidget(label);
        layout->addWidget(next);
        // Two entries against the three letters "ABX": X stands for position 2, which the list
        // lacks until a test adds it. Filling an empty combo box also makes its first entry
        // current, so a form starts at index 0.
        list->addItems({"A-CASH", "B-BILL"});
        boxes.cboPaymentCode = list;
    }
    ~Form() { session::ResetWorkingValues(); }

    bool key(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event goes straight to `Key` and the list itself does not get it, so the result
        // tells whether the key was taken, and a key not taken leaves the index as it was.
        const QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        return codes.Key(&press);
    }
};

TEST(PaymentCodeBox, LettersChooseEntriesByPosition)
{
    // One form serves every case, so the order of the rows matters: index and codes carry over. B
    // is second in "ABX", giving index 1 and code "B" from "B-BILL"; the next three rows must
    // leave both alone, and the last adds "A" at index 0.
    Form form;
    const struct {
        const char* name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool taken;
        int index;
        QStringList entered;
    } cases[] = {
        {"a letter of the list", Qt::Key_B, "b", Qt::NoModifier, true, 1, {"B"}},
        {"a letter beyond the list's end is taken, chooses nothing", Qt::Key_X, "x", Qt::NoModifier, true, 1, {"B"}},
        {"a letter that is no code's is the list's own", Qt::Key_Q, "q", Qt::NoModifier, false, 1, {"B"}},
        {"with Ctrl it is the list's own", Qt::Key_A, "a", Qt::ControlModifier, false, 1, {"B"}},
        {"the first letter", Qt::Key_A, "A", Qt::NoModifier, true, 0, {"B", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form.key(c.key, c.text, c.modifiers), c.taken);
        EXPECT_EQ(form.list->currentIndex(), c.index);
        EXPECT_EQ(form.entered, c.entered);
    }
    EXPECT_EQ(session::Working().PaymentTypeCode, "A");
}

TEST(PaymentCodeBox, AChoicePutsTheCodesStatesOnTheFormUnlessItClearsItself)
{
    Form form;
    // Gives the letter X its entry at position 2, and with it a code that has a state to show.
    form.list->addItem("X-EMPLOYEE");
    form.list->setCurrentIndex(2);
    // Set before the choice: while it is true, `Choose` returns false and leaves codes, label and
    // working payment type untouched, though an entry is current.
    form.resetting = true;
    EXPECT_FALSE(form.codes.Choose());
    EXPECT_TRUE(form.entered.isEmpty());
    EXPECT_EQ(form.label->text(), "Admission No.");
    EXPECT_TRUE(session::Working().PaymentTypeCode.isEmpty());

    // The same entry is still current, so the flag alone accounts for the different outcome. Enter
    // takes the current entry: "X-EMPLOYEE" gives code "X", which captions the label "Employee".
    form.resetting = false;
    EXPECT_TRUE(form.key(Qt::Key_Return, "\r"));
    EXPECT_EQ(form.entered, QStringList{"X"});
    EXPECT_EQ(form.label->text(), "Employee");
    EXPECT_EQ(session::Working().PaymentTypeCode, "X");
    EXPECT_EQ(form.codes.Text(), "X-EMPLOYEE");
}

TEST(PaymentCodeBox, TheHintShowsWhileTheListHasTheFocus)
{
    Form form;
    // Made by hand, so the test needs no shown or active window to move the focus.
    const QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    form.codes.FocusWork(form.next, &in);
    EXPECT_EQ(form.status, "before");
    form.codes.FocusWork(form.list, &in);
    EXPECT_EQ(form.status, "[A] Cash | [B] Bill");
    // Leaving empties the status; the "before" that stood there ahead of the hint is not brought
    // back.
    form.codes.FocusWork(form.list, &out);
    EXPECT_EQ(form.status, "");
}

} // namespace
