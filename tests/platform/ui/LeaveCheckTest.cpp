// The one leave check of every window's boxes, on two MDI sub-windows of a
// main window: when leaving a box runs its check (within its window, with
// changed text or Enter), what a refusal does (the focus stays, the click is
// dropped), what is remembered (the accepted text; text left for another
// window stays to be checked before it is used).
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A screen of two boxes, a button and a Close button that skips the check;
// the first box is checked: "bad" is refused.
struct Screen
{
    QWidget* widget = new QWidget;
    QLineEdit* checked = new QLineEdit(widget);
    QLineEdit* other = new QLineEdit(widget);
    QPushButton* button = new QPushButton("Go", widget);
    QPushButton* close = new QPushButton("Close", widget);
    QStringList checks;   // the text each check ran on
    int clicks = 0;

    explicit Screen(const QString& name)
    {
        widget->setObjectName(name);
        auto* layout = new QVBoxLayout(widget);
        for (QWidget* w : {static_cast<QWidget*>(checked), static_cast<QWidget*>(other),
                           static_cast<QWidget*>(button), static_cast<QWidget*>(close)})
            layout->addWidget(w);
        ui::LeaveCheck::on(checked, [this] {
            checks << checked->text();
            return checked->text() != "bad";
        }).skipCheckFor(close);
        QObject::connect(button, &QPushButton::clicked, widget, [this] { ++clicks; });
    }
};

class LeaveCheckTest : public ::testing::Test
{
protected:
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    std::unique_ptr<Screen> one = std::make_unique<Screen>("one");
    std::unique_ptr<Screen> two = std::make_unique<Screen>("two");
    QMdiSubWindow* subOne = nullptr;
    QMdiSubWindow* subTwo = nullptr;

    void SetUp() override
    {
        main.setCentralWidget(area);
        subOne = area->addSubWindow(one->widget);
        subTwo = area->addSubWindow(two->widget);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        area->setActiveSubWindow(subOne);
        settle();
        one->checked->setFocus();
        settle();
    }
    void clickOn(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
    void typeOver(const QString& text)
    {
        one->checked->selectAll();
        QTest::keyClicks(one->checked, text);
    }
};

TEST_F(LeaveCheckTest, RunsWhenTheBoxIsLeftWithinItsWindowWithChangedTextOrEnter)
{
    // Unchanged text left: no check.
    clickOn(one->other);
    EXPECT_EQ(one->checks, QStringList());
    // Changed text, left with Tab, a click, and for the Close button.
    struct Case
    {
        QString typed;
        std::function<void()> leave;
        QStringList checks;
    };
    const Case cases[] = {
        {"a", [&] { QTest::keyClick(one->checked, Qt::Key_Tab); }, {"a"}},
        {"b", [&] { clickOn(one->other); }, {"b"}},
        {"c", [&] { clickOn(one->close); }, {}},
        // The same text she typed over with itself is typed all the same.
        {"c", [&] { clickOn(one->other); }, {"c"}},
        // Enter takes the box as it stands, unchanged too.
        {"", [&] { ui::FocusNextField(one->checked); }, {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        one->checks.clear();
        clickOn(one->checked);
        if (!c.typed.isEmpty()) typeOver(c.typed);
        c.leave();
        settle();
        EXPECT_EQ(one->checks, c.checks);
    }
}

TEST_F(LeaveCheckTest, ARefusalKeepsTheFocusAndDropsTheClick)
{
    typeOver("bad");
    clickOn(one->button);
    EXPECT_EQ(one->checks, QStringList({"bad"}));
    EXPECT_EQ(QApplication::focusWidget(), one->checked);
    EXPECT_EQ(one->clicks, 0);
    // Still hers to put right: leaving again checks it again.
    clickOn(one->other);
    EXPECT_EQ(one->checks, QStringList({"bad", "bad"}));
    typeOver("good");
    clickOn(one->button);
    EXPECT_EQ(one->checks.last(), "good");
    EXPECT_EQ(one->clicks, 1);
    // Accepted: left again unchanged, nothing is checked.
    clickOn(one->checked);
    clickOn(one->other);
    EXPECT_EQ(one->checks.size(), 3);
}

TEST_F(LeaveCheckTest, AnotherWindowRunsNoCheckAndTheTextIsCheckedBeforeUse)
{
    typeOver("bad");
    // Another sub-window, then a window of its own: no check, and coming
    // back finds the focus in the box.
    area->setActiveSubWindow(subTwo);
    settle();
    two->other->setFocus();
    settle();
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    area->setActiveSubWindow(subOne);
    settle();
    EXPECT_EQ(one->checks, QStringList());
    EXPECT_EQ(QApplication::focusWidget(), one->checked);

    // Entering it again settles nothing: the text was never accepted.
    clickOn(one->other);
    EXPECT_EQ(one->checks, QStringList({"bad"}));
    EXPECT_EQ(QApplication::focusWidget(), one->checked);

    // Left for another window again, then used: checked first, refused.
    area->setActiveSubWindow(subTwo);
    settle();
    EXPECT_FALSE(ui::LeaveCheck::CheckBeforeUse(one->widget));
    EXPECT_EQ(one->checks, QStringList({"bad", "bad"}));
    typeOver("good");
    EXPECT_TRUE(ui::LeaveCheck::CheckBeforeUse(one->widget));
    EXPECT_TRUE(ui::LeaveCheck::CheckBeforeUse(one->widget));
    EXPECT_EQ(one->checks, QStringList({"bad", "bad", "good"}));
}

TEST_F(LeaveCheckTest, UnsettledOrSettledByTheWindow)
{
    // What the text means changed beside it: checked when left, unchanged.
    ui::LeaveCheck::of(one->checked)->Unsettle();
    clickOn(one->other);
    EXPECT_EQ(one->checks, QStringList({""}));
    // Text the window put in itself is accepted as it stands.
    clickOn(one->checked);
    one->checked->setText("loaded");
    ui::LeaveCheck::Settle(one->widget);
    clickOn(one->other);
    EXPECT_EQ(one->checks, QStringList({""}));
}

TEST_F(LeaveCheckTest, OnceMovedTheCheckRunsWhereTheFocusWent)
{
    QWidget* seen = nullptr;
    ui::LeaveCheck::on(two->checked, [&] {
        seen = QApplication::focusWidget();
        return two->checked->text() != "bad";
    }).runOnceMoved();
    area->setActiveSubWindow(subTwo);
    settle();
    two->checked->setFocus();
    settle();
    QTest::keyClicks(two->checked, "bad");
    clickOn(two->other);
    settle();
    EXPECT_EQ(seen, two->other);
    EXPECT_EQ(QApplication::focusWidget(), two->checked);
}

// A button pressed by its key, without the focus coming to it, checks the
// box she is in as a click on it would: a refusal keeps the focus and
// leaves the button unpressed; a button that checks nothing checks nothing.
TEST_F(LeaveCheckTest, AButtonPressedByItsKeyChecksTheBoxAsAClickWould)
{
    one->button->setText("&Go");
    one->close->setText("&Close");
    int closes = 0;
    QObject::connect(one->close, &QPushButton::clicked, one->widget, [&] { ++closes; });
    struct Case
    {
        QString typed;  // empty: the box left as accepted
        Qt::Key key;
        QStringList checks;
        int clicks, closes;
    };
    const Case cases[] = {
        {"bad", Qt::Key_G, {"bad"}, 0, 0},
        // Still refused: pressed again, checked again.
        {"", Qt::Key_G, {"bad"}, 0, 0},
        {"good", Qt::Key_G, {"good"}, 1, 0},
        {"", Qt::Key_G, {}, 1, 0},
        {"bad", Qt::Key_C, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + QKeySequence(c.key).toString().toStdString());
        one->checks.clear();
        one->clicks = closes = 0;
        one->checked->setFocus();
        settle();
        if (!c.typed.isEmpty()) typeOver(c.typed);
        QTest::keyClick(one->checked, c.key, Qt::AltModifier);
        QTest::qWait(300);  // a key's press is shown before it clicks
        EXPECT_EQ(one->checks, c.checks);
        EXPECT_EQ(one->clicks, c.clicks);
        EXPECT_EQ(closes, c.closes);
        if (c.checks.value(0) == "bad") {
            EXPECT_EQ(QApplication::focusWidget(), one->checked);
        }
    }
}

// Enter reaching a dialog presses its default button: the box she is in is
// checked first, and a refusal keeps the button unpressed.
TEST(LeaveCheckDefaultButton, EnterPressesTheDefaultButtonOnlyOnceTheBoxPassed)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(ok);
    ok->setDefault(true);
    QStringList checks;
    int oks = 0;
    ui::LeaveCheck::on(box, [&] {
        checks << box->text();
        return box->text() != "bad";
    });
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { ++oks; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    settle();
    QTest::keyClicks(box, "bad");
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(checks, QStringList({"bad"}));
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    QTest::keyClicks(box, "good");
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(checks, QStringList({"bad", "good"}));
    EXPECT_EQ(oks, 1);
}

} // namespace
