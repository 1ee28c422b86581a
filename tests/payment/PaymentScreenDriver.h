#pragma once
// Drives a payment screen as the cashier does: a fresh screen loaded, shown
// and active, its fields found by object name, events let through between
// steps.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace paymenttest {

// Types into a box as the cashier does (its text replaced key by key) and
// leaves it for `next`, events let through on the way.
inline void TypeAndLeave(QLineEdit* edit, const QString& text, QWidget* next)
{
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    next->setFocus();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

template <class Screen>
class PaymentScreenDriver
{
protected:
    std::unique_ptr<Screen> screen;

    // A load that fails fails the test.
    void open()
    {
        screen = std::make_unique<Screen>();
        ASSERT_TRUE(screen->Load());
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        settle();
    }

    // A field that is not there fails the test.
    template <class T = QWidget>
    T* field(const char* name) const
    {
        T* found = screen->template findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit* box(const char* name) const { return field<QLineEdit>(name); }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

} // namespace paymenttest
