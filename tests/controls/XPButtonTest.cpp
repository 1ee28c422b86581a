// The drawn button driven with the mouse and the keyboard in a small window,
// its events recorded in the order it raises them.

#include "controls/XPButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using controls::XPButton;
using Look = XPButton::Look;

namespace {

// The button stands between two line edits, and the events it raises are collected in a list. The
// three are created in the order before, button, after, which is also Qt's tab order; the arrow
// key test relies on it.
struct Host
{
    QWidget window;
    QLineEdit* before = nullptr;
    XPButton* button = nullptr;
    QLineEdit* after = nullptr;
    QStringList events;

    // The connections stand before show(), so nothing raised while the window comes up is missed.
    // The window has to be active before a test goes on, since a widget gets the keyboard focus
    // only in an active window.
    explicit Host(int height = 27)
    {
        window.resize(300, 120);
        before = new QLineEdit(&window);
        before->setGeometry(5, 5, 80, 20);
        button = new XPButton(&window);
        button->setObjectName("XPButton1");
        button->setGeometry(100, 40, 75, height);
        after = new QLineEdit(&window);
        after->setGeometry(200, 5, 80, 20);
        button->SetCaption("&Save");
        QObject::connect(button, &XPButton::Click, [this] { events << "Click"; });
        QObject::connect(button, &XPButton::MouseOver, [this] { events << "MouseOver"; });
        QObject::connect(button, &XPButton::MouseOut, [this] { events << "MouseOut"; });
        // The arguments come by reference; the slot only reads the button number. It is 1 for
        // left, 2 for right and 0 for a move with no button held.
        QObject::connect(button, &XPButton::MouseDown, [this](int& b, int&, float&, float&) {
            events << QString("MouseDown %1").arg(b);
        });
        QObject::connect(button, &XPButton::MouseUp, [this](int& b, int&, float&, float&) {
            events << QString("MouseUp %1").arg(b);
        });
        QObject::connect(button, &XPButton::MouseMove, [this](int& b, int&, float&, float&) {
            events << QString("MouseMove %1").arg(b);
        });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The event is built by hand and sent straight to the button, so one call is one move,
    // wherever the real pointer stands. A move is caused by no button, so NoButton comes first and
    // the buttons held down second.
    void move(QPoint pos, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(pos), button->mapToGlobal(QPointF(pos)),
                      Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
};

} // namespace

TEST(XPButton, LeftClickRaisesDownUpAndClickInThatOrderAndShowsThePressedFaceWhileHeld)
{
    Host host;
    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(host.button->CurrentLook(), Look::Pressed);
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    // No MouseOver is expected: a press sent without a move before it starts no hover.
    EXPECT_EQ(host.events, QStringList({"MouseDown 1", "MouseUp 1", "Click"}));
    EXPECT_NE(host.button->CurrentLook(), Look::Pressed);
}

TEST(XPButton, RightClickRaisesDownAndUpButNoClickAndNoPressedFace)
{
    Host host;
    QTest::mousePress(host.button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_NE(host.button->CurrentLook(), Look::Pressed);
    QTest::mouseRelease(host.button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(host.events, QStringList({"MouseDown 2", "MouseUp 2"}));
}

TEST(XPButton, ReleasingOutsideTheButtonIsNoClick)
{
    Host host;
    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    // The button is 75 pixels wide, so x = 200 lies past its right edge. The release still goes to
    // the button, as Qt sends it to the widget that was pressed, so MouseUp is raised and just the
    // Click is missing.
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(host.events, QStringList({"MouseDown 1", "MouseUp 1"}));
}

TEST(XPButton, DisabledButtonIgnoresPressesAndGreysItsCaption)
{
    Host host;
    host.button->SetEnabled(false);
    QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    host.button->setFocus();
    QTest::keyClick(&host.window, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(host.events.isEmpty());
    EXPECT_EQ(host.button->CurrentLook(), Look::Disabled);
    EXPECT_EQ(host.button->CaptionColor(), QColor(161, 161, 146));
    // Disabled, it draws no frame: its own border colour stands at the edge.
    EXPECT_EQ(host.button->Image().pixelColor(10, 0), QColor(201, 199, 186));

    host.button->SetEnabled(true);
    QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(host.events.contains("Click"));
    EXPECT_EQ(host.button->Image().pixelColor(10, 0), QColor(0, 60, 116));
}

TEST(XPButton, MouseOverOnTheFirstMoveThenMovesAreDampedUntilMouseOut)
{
    Host host;
    host.button->SetForeColor(QColor(0, 0, 255));
    host.button->SetForeHover(QColor(0, 0, 0));
    host.move({5, 5});
    EXPECT_EQ(host.button->CurrentLook(), Look::Hover);
    EXPECT_EQ(host.button->CaptionColor(), QColor(0, 0, 0));
    host.move({6, 5});
    host.move({7, 5});
    host.move({8, 5});
    // Four moves give two MouseMove events: the first raises MouseOver and then its own MouseMove,
    // and the three after it add only one more.
    EXPECT_EQ(host.events, QStringList({"MouseOver", "MouseMove 0", "MouseMove 0"}));

    host.leave();
    EXPECT_EQ(host.events.last(), "MouseOut");
    EXPECT_EQ(host.button->CaptionColor(), QColor(0, 0, 255));
    EXPECT_EQ(host.button->CurrentLook(), Look::Normal);
    host.events.clear();
    host.move({5, 5});
    // Leaving ends the damping together with the hover, so the next first move raises both events
    // at once.
    EXPECT_EQ(host.events, QStringList({"MouseOver", "MouseMove 0"}));
}

TEST(XPButton, SpaceAndEnterClickOnReleaseOfTheKeyPressed)
{
    Host host;
    host.button->setFocus();
    EXPECT_EQ(host.button->CurrentLook(), Look::Focus);

    QTest::keyPress(host.button, Qt::Key_Space);
    EXPECT_EQ(host.button->CurrentLook(), Look::Pressed);
    QTest::keyRelease(host.button, Qt::Key_Space);
    EXPECT_EQ(host.events, QStringList({"Click"}));
    EXPECT_EQ(host.button->CurrentLook(), Look::Focus);

    // keyClick is a press and a release of the same key, so the list grows from one Click to two.
    // The mixed pair below has to leave it at two.
    QTest::keyClick(host.button, Qt::Key_Return);
    EXPECT_EQ(host.events.size(), 2);

    // Enter goes down, Space comes up: no click.
    QTest::keyPress(host.button, Qt::Key_Return);
    QTest::keyRelease(host.button, Qt::Key_Space);
    EXPECT_EQ(host.events.size(), 2);
}

TEST(XPButton, ArrowsMoveTheFocusForwardAndBackward)
{
    const struct { Qt::Key key; bool forward; } cases[] = {
        {Qt::Key_Left, true}, {Qt::Key_Right, true}, {Qt::Key_Up, false}, {Qt::Key_Down, false}};
    for (const auto& c : cases) {
        // Each key needs a new Host, since the key before has moved the focus off the button. Left
        // and Right go on to the field after it, Up and Down back to the one before.
        Host host;
        host.button->setFocus();
        QTest::keyClick(host.button, c.key);
        EXPECT_TRUE((c.forward ? host.after : host.before)->hasFocus()) << c.key;
    }
}

TEST(XPButton, AccessKeyClicksTheButton)
{
    Host host;
    host.before->setFocus();
    QTest::keyClick(&host.window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(host.events, QStringList({"Click"}));

    host.button->SetCaption("Save && Exit");
    QTest::keyClick(&host.window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(host.events.size(), 1);
}

TEST(XPButton, AccessKeyOfCaptions)
{
    // A doubled "&&" stands for a plain ampersand and marks nothing, so in "A&&B&C" the pair is
    // passed over and &C gives 'c'. "&&&&x" is two such pairs, and a single & at the end has no
    // letter to mark. Keys come back in lower case; a null QChar means there is none.
    const struct { const char* caption; QChar key; } cases[] = {
        {"&Save", 's'}, {"Save &As", 'a'}, {"Save && Exit", QChar()}, {"A&&B&C", 'c'},
        {"&", QChar()}, {"Save&", QChar()}, {"Plain", QChar()}, {"&&&&x", QChar()},
        {"a&&b&", QChar()}};
    for (const auto& c : cases)
        EXPECT_EQ(XPButton::AccessKeyOf(c.caption), c.key) << c.caption;
}

TEST(XPButton, WindowIsClippedAtItsFourCornerPixels)
{
    Host host;
    const QRegion mask = host.button->mask();
    const int w = host.button->width();
    const int h = host.button->height();
    for (const QPoint& corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(mask.contains(QPoint(1, 0)));
    EXPECT_TRUE(mask.contains(QPoint(w / 2, h / 2)));
}

TEST(XPButton, FaceGradientFollowsTheHeight)
{
    // A tall face reaches the gradient's last colour; a short one stops before.
    Host tall(60);
    EXPECT_EQ(tall.button->Image().pixelColor(20, 40), QColor(231, 231, 229));
    Host low(20);
    EXPECT_EQ(low.button->Image().pixelColor(20, 3), QColor(255, 255, 253));
    // Row 15 of 20 is near the bottom and still has more blue than the 229 of the last colour: the
    // gradient is not squeezed to fit a short face.
    EXPECT_GT(low.button->Image().pixelColor(20, 15).blue(), 229);
}

TEST(XPButton, StoredDesignTakesTheHostDefaults)
{
    Host host;
    XPButton::Ambient ambient{QFont("Arial", 9), QColor(0, 0, 0), "XPButton12"};

    XPButton fresh;
    fresh.InitProperties(ambient);
    EXPECT_EQ(fresh.Caption(), "Command12");
    EXPECT_TRUE(fresh.Enabled());

    // Only ForeColor is stored, so the hover colour follows that red and not the host's black,
    // while caption and font come from the host.
    host.button->ReadProperties({{"ForeColor", QColor(255, 0, 0)}}, ambient);
    EXPECT_EQ(host.button->Caption(), "XPButton12");
    EXPECT_EQ(host.button->ForeHover(), QColor(255, 0, 0));
    EXPECT_EQ(host.button->Font(), ambient.font);

    // On writing, a hover colour equal to the host's fore colour counts as the default and is left
    // out. Caption, font and enabled state are at their defaults too, so ForeColor is the one key
    // written.
    host.button->SetForeHover(ambient.foreColor);
    const QVariantMap written = host.button->WriteProperties(ambient);
    EXPECT_EQ(written.keys(), QStringList({"ForeColor"}));

    host.button->SetCaption("&Go");
    host.button->SetEnabled(false);
    host.button->SetForeHover(QColor(192, 0, 0));
    const QVariantMap all = host.button->WriteProperties(ambient);
    EXPECT_EQ(all.value("Caption").toString(), "&Go");
    EXPECT_EQ(all.value("Enabled").toBool(), false);
    EXPECT_EQ(all.value("ForeHover").value<QColor>(), QColor(192, 0, 0));
}

TEST(XPButton, DoubleClickPressesAgainButClicksOnce)
{
    Host host;
    // The system's sequence: press, release, double click, release.
    QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(10, 10),
                      host.button->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(host.button, &twice);
    EXPECT_EQ(host.button->CurrentLook(), Look::Pressed);
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(10, 10));
    // The double click takes the place of the second press and raises MouseDown; the release after
    // it raises MouseUp but no second Click.
    EXPECT_EQ(host.events.join(", "), "MouseDown 1, MouseUp 1, Click, MouseDown 1, MouseUp 1");
    EXPECT_NE(host.button->CurrentLook(), Look::Pressed);
}
