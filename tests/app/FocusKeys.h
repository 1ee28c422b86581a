#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

// Keys typed into whatever has the focus, as the keyboard does, for the
// tests that drive the whole main window.
namespace apptest {

inline void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline void press(Qt::Key key)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key);
    settle();
}

inline void type(const QString& text)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
    settle();
}

}  // namespace apptest
