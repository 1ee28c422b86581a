/*
 * Plays the start and end of a lock wait and checks that the override cursor comes and goes with
 * it.
 */
#include "platform/db/LockWait.h"
#include "platform/ui/LockWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(LockWaitCursor, TheHourglassShowsWhileAStatementWaitsForAnotherTerminal)
{
    ui::ShowHourglassWhileWaitingForLocks();
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    db::notifyLockWait(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    db::notifyLockWait(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Takes the observer out again, so it does not outlast this test.
    db::setLockWaitObserver({});
}
