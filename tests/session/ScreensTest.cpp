/*
 * Checks that Screens keeps one MDI subwindow for a screen name and builds it from the factory
 * registered under that name. Screens is used through static calls, so the fixture hands it a new
 * QMdiArea and registers its factories before each test. Reuse is judged by the returned pointer
 * and by how often a factory ran.
 */
#include "session/Screens.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

using session::Screens;

namespace {

class ScreenRegistry : public ::testing::Test
{
protected:
    QMdiArea area;
    int made = 0;

    void SetUp() override
    {
        Screens::setArea(&area);
        Screens::registerFactory("frmTestA", [this] {
            ++made;
            auto* w = new QWidget;
            w->setWindowTitle("Screen A");
            return w;
        });
        Screens::registerFactory("frmTestB", [] { return new QWidget; });
    }
    void TearDown() override { Screens::setArea(nullptr); }
};

} // namespace

TEST_F(ScreenRegistry, ShowingAnOpenScreenBringsItToTheFront)
{
    QMdiSubWindow* a = Screens::showChild("frmTestA");
    ASSERT_NE(a, nullptr);
    QMdiSubWindow* b = Screens::showChild("frmTestB");
    EXPECT_EQ(area.activeSubWindow(), b);

    EXPECT_EQ(Screens::showChild("frmTestA"), a);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow(), a);
    EXPECT_EQ(a->windowTitle(), "Screen A");
    EXPECT_EQ(a->widget()->objectName(), "frmTestA");
}

TEST_F(ScreenRegistry, AClosedScreenOpensAfresh)
{
    QPointer<QMdiSubWindow> a = Screens::showChild("frmTestA");
    EXPECT_TRUE(Screens::isShown("frmTestA"));
    EXPECT_TRUE(Screens::close("frmTestA"));
    EXPECT_FALSE(Screens::isShown("frmTestA"));
    EXPECT_TRUE(Screens::close("frmTestA"));  // not open: nothing to do

    QMdiSubWindow* again = Screens::showChild("frmTestA");
    // A QPointer turns null when its window is deleted, so a new window at a reused address cannot
    // pass for the old one.
    EXPECT_NE(again, a.data());
    EXPECT_EQ(made, 2);
}

TEST_F(ScreenRegistry, ALaterRegistrationReplacesTheStandIn)
{
    Screens::registerDefault("frmTestC", [] {
        auto* w = new QWidget;
        w->setWindowTitle("stand-in");
        return w;
    });
    Screens::registerFactory("frmTestC", [] {
        auto* w = new QWidget;
        w->setWindowTitle("real");
        return w;
    });
    // A default that comes after a real factory must not displace it; its bare widget would have
    // no title.
    Screens::registerDefault("frmTestC", [] { return new QWidget; });
    EXPECT_EQ(Screens::showChild("frmTestC")->windowTitle(), "real");
    EXPECT_EQ(Screens::showChild("frmNobody"), nullptr);
}
