// Dates typed into a date picker are taken as typed, in the order the
// picker shows them, with or without separators, however the picker was
// entered; anything that is no whole date leaves the date it had.
#include "platform/ui/DateTyping.h"

#include "support/DatePickerKeys.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

struct Form
{
    QWidget window;
    QLineEdit* before = new QLineEdit;
    QDateEdit* picker = new QDateEdit;
    QLineEdit* after = new QLineEdit;

    explicit Form(const QString& format)
    {
        ui::InstallDateTyping(qApp);
        before->setObjectName("txtBefore");
        picker->setObjectName("dtpDate");
        after->setObjectName("txtAfter");
        auto* layout = new QVBoxLayout(&window);
        picker->setDisplayFormat(format);
        picker->setCalendarPopup(true);
        for (QWidget* w : std::initializer_list<QWidget*>{before, picker, after}) layout->addWidget(w);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Enters the picker by Tab or by a click on its month, types and leaves.
    QString typeIn(const QString& typed, bool byClick)
    {
        picker->setDate(QDate(2026, 12, 13));
        if (byClick) {
            QTest::mouseClick(picker->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 4));
        } else {
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
        }
        settle();
        EXPECT_TRUE(picker->hasFocus());
        QTest::keyClicks(picker, typed);
        settle();
        shown = picker->findChild<QLineEdit*>()->text();
        after->setFocus();
        settle();
        return picker->date().toString("MM/dd/yyyy");
    }
    QString shown;
};

TEST(DateTyping, ADateTypedInTheShownOrderIsTakenAsTyped)
{
    Form form("MM/dd/yyyy");
    form.picker->setMinimumDate(QDate(2000, 1, 1));
    const struct
    {
        const char* typed;
        const char* date;
    } cases[] = {
        {"03/01/2026", "03/01/2026"},
        {"03012026", "03/01/2026"},
        {"3/1/2026", "03/01/2026"},
        {"02/29/2028", "02/29/2028"},
        {"02/30/2026", "12/13/2026"},  // no such day: the date it had
        {"13012026", "12/13/2026"},    // no such month
        {"03/01/26", "12/13/2026"},    // the year is typed whole
        {"0301", "12/13/2026"},        // left unfinished
        {"01011999", "12/13/2026"},    // before the picker's first date
    };
    for (bool byClick : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byClick ? " after a click" : " after Tab"));
            EXPECT_EQ(form.typeIn(c.typed, byClick), c.date);
            EXPECT_EQ(form.picker->text(), c.date);
        }
    }
}

TEST(DateTyping, ThePickerShowsWhatIsTypedAndBackspaceTakesItBack)
{
    Form form("MM/dd/yyyy");
    form.picker->setDate(QDate(2026, 12, 13));
    form.picker->setFocus();
    settle();
    QTest::keyClicks(form.picker, "03/0");
    EXPECT_EQ(form.picker->findChild<QLineEdit*>()->text(), "03/0");
    QTest::keyClick(form.picker, Qt::Key_Backspace);
    QTest::keyClicks(form.picker, "2/2026");
    EXPECT_EQ(form.picker->date(), QDate(2026, 3, 2));
    EXPECT_EQ(form.picker->findChild<QLineEdit*>()->text(), "03/02/2026");
    // The arrow keys still step the section they are in.
    QTest::keyClick(form.picker, Qt::Key_Up);
    EXPECT_NE(form.picker->date(), QDate(2026, 3, 2));
}

// Tab leaves the picker at once, with what was typed kept, rather than
// walking its month, day and year first; the arrows and separators walk them.
TEST(DateTyping, TabLeavesThePickerAndTheArrowsMoveBetweenItsSections)
{
    for (const char* format : {"MM/dd/yyyy", "MMMM d, yyyy"}) {
        SCOPED_TRACE(format);
        Form form(format);
        form.picker->setDate(QDate(2026, 12, 13));
        form.before->setFocus();
        QTest::keyClick(form.before, Qt::Key_Tab);
        QTest::keyClick(form.picker, Qt::Key_Tab);
        settle();
        EXPECT_TRUE(form.after->hasFocus());
        QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(form.picker, Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        EXPECT_TRUE(form.before->hasFocus());
        EXPECT_EQ(form.picker->date(), QDate(2026, 12, 13));
    }
    Form form("MM/dd/yyyy");
    // Enter, which entry screens turn into Tab, is the window's own here.
    testsupport::ExpectPickerKeys(form.window, {"dtpDate", "txtBefore", "txtAfter", false});
}

TEST(DateTyping, TheDayFirstOrderOfAPickerIsItsOwn)
{
    Form form("dd-MM-yyyy");
    EXPECT_EQ(form.typeIn("03-01-2026", false), "01/03/2026");
    EXPECT_EQ(form.typeIn("03012026", true), "01/03/2026");
}

} // namespace
