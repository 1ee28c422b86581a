// The routing of a payment screen's leave checks, on a window of two boxes
// without a screen: the checked box gets its check as it is entered, the
// other none; a refusal keeps the focus and forgets where a look-up meant it
// to go; a save checks what was left unaccepted; a passed check is told how
// the box was left.
#include "payment/FieldChecks.h"

#include "platform/ui/LeaveCheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The amount box is checked ("bad" is refused); the other box is not.  The
// window sees the application's events as a payment screen does.
class Window : public QWidget
{
public:
    QLineEdit* amount = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    QStringList checked;                  // the text each check ran on
    QList<std::pair<QString, bool>> passed;  // the text and beforeUse of each passing
    std::function<void()> duringCheck;    // what a look-up inside the check does
    QWidget* afterPassing = nullptr;      // where the passing was told to send the focus
    payment::FieldChecks checks{{.window = this,
                                 .checksWhenLeft = [this](QObject* field) { return field == amount; },
                                 .check =
                                     [this](QWidget*) {
                                         checked << amount->text();
                                         if (duringCheck) duringCheck();
                                         return amount->text() != "bad";
                                     },
                                 .passed =
                                     [this](QWidget*, bool beforeUse) {
                                         passed.append({amount->text(), beforeUse});
                                         afterPassing = checks.TakeFocusAfterCheck();
                                     }}};

    Window()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(amount);
        layout->addWidget(other);
        qApp->installEventFilter(this);
    }
    ~Window() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == amount || watched == other) checks.Event(watched, event);
        return QWidget::eventFilter(watched, event);
    }
};

class FieldChecksTest : public ::testing::Test
{
protected:
    Window window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.amount->setFocus();
        settle();
    }
    void typeOver(const QString& text)
    {
        window.amount->selectAll();
        QTest::keyClicks(window.amount, text);
    }
    void tabOut()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
};

TEST_F(FieldChecksTest, OnlyTheCheckedBoxIsCheckedAsItIsLeft)
{
    EXPECT_NE(ui::LeaveCheck::of(window.amount), nullptr);
    typeOver("bad");
    tabOut();
    EXPECT_EQ(window.checked, QStringList{"bad"});
    EXPECT_EQ(QApplication::focusWidget(), window.amount);
    EXPECT_TRUE(window.passed.isEmpty());

    typeOver("12");
    tabOut();
    EXPECT_EQ(QApplication::focusWidget(), window.other);
    EXPECT_EQ(window.passed, (QList<std::pair<QString, bool>>{{"12", false}}));
    // The other box has no check and gets none by being entered and left.
    window.other->setText("anything");
    window.amount->setFocus();
    settle();
    EXPECT_EQ(ui::LeaveCheck::of(window.other), nullptr);
    EXPECT_EQ(window.checked, (QStringList{"bad", "12"}));
}

TEST_F(FieldChecksTest, ASaveChecksWhatWasLeftUnaccepted)
{
    typeOver("bad");
    EXPECT_FALSE(window.checks.AllowSave());
    EXPECT_EQ(QApplication::focusWidget(), window.amount);
    typeOver("7");
    EXPECT_TRUE(window.checks.AllowSave());
    EXPECT_EQ(window.passed, (QList<std::pair<QString, bool>>{{"7", true}}));
    // Accepted once, it is not checked again before the next save.
    EXPECT_TRUE(window.checks.AllowSave());
    EXPECT_EQ(window.checked, (QStringList{"bad", "7"}));
}

// A look-up inside the check names where the focus goes: the passing takes
// it, a refusal forgets it; outside a check the focus goes there at once.
TEST_F(FieldChecksTest, TheFocusALookUpNamesWaitsForTheCheck)
{
    window.duringCheck = [this] { window.checks.FocusAfterCheck(window.other); };
    typeOver("bad");
    tabOut();
    EXPECT_EQ(QApplication::focusWidget(), window.amount);
    EXPECT_EQ(window.checks.TakeFocusAfterCheck(), nullptr);

    typeOver("5");
    EXPECT_TRUE(window.checks.AllowSave());
    EXPECT_EQ(window.afterPassing, window.other);
    EXPECT_EQ(window.checks.TakeFocusAfterCheck(), nullptr);

    window.checks.FocusAfterCheck(window.other);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), window.other);
}

} // namespace
