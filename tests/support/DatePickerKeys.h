#pragma once
// A date picker of a real window as the cashier uses it: a date typed into
// it is kept however she leaves it (Tab, Enter where the window turns Enter
// into Tab, the mouse), Tab and Shift+Tab leave it for the fields beside it
// at once, and Left, Right and a separator move between its month, day and
// year.

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

struct PickerKeys
{
    QString picker;
    QString previous;           // where Shift+Tab goes
    QString next;               // where Tab, and Enter, go
    bool enterMovesOn = true;   // false where Enter presses the window's default button
};

inline void ExpectPickerKeys(QWidget& window, const PickerKeys& keys)
{
    SCOPED_TRACE(keys.picker.toStdString());
    auto* picker = window.findChild<QDateTimeEdit*>(keys.picker);
    auto* previous = window.findChild<QWidget*>(keys.previous);
    auto* next = window.findChild<QWidget*>(keys.next);
    ASSERT_TRUE(picker && previous && next);
    const auto focused = [] {
        return (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("(none)")).toStdString();
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    // Into the picker by a click on its month.
    const auto enter = [&] {
        QTest::mouseClick(picker->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 4));
        settle();
        ASSERT_EQ(focused(), keys.picker.toStdString());
    };

    enum class Leave { Tab, Enter, Mouse };
    int day = 10;
    for (Leave leave : {Leave::Tab, Leave::Enter, Leave::Mouse}) {
        if (leave == Leave::Enter && !keys.enterMovesOn) continue;
        SCOPED_TRACE(leave == Leave::Tab ? "Tab" : leave == Leave::Enter ? "Enter" : "mouse");
        enter();
        const QDate typed(2026, 3, day++);
        QTest::keyClicks(picker, typed.toString("MMddyyyy"));
        if (leave == Leave::Tab) QTest::keyClick(picker, Qt::Key_Tab);
        else if (leave == Leave::Enter) QTest::keyClick(picker, Qt::Key_Return);
        else next->setFocus(Qt::MouseFocusReason);
        settle();
        EXPECT_EQ(picker->date(), typed);
        EXPECT_EQ(focused(), keys.next.toStdString());
    }

    enter();
    QTest::keyClick(picker, Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(focused(), keys.previous.toStdString());

    enter();
    EXPECT_EQ(picker->currentSectionIndex(), 0);
    const QDate shown = picker->date();
    const std::pair<QString, int> steps[] = {{"Right", 1}, {"Right", 2}, {"Right", 2}, {"Left", 1},
                                             {"Left", 0},  {"/", 1},     {"/", 2}};
    for (const auto& [key, section] : steps) {
        if (key == "Right") QTest::keyClick(picker, Qt::Key_Right);
        else if (key == "Left") QTest::keyClick(picker, Qt::Key_Left);
        else QTest::keyClick(picker, key.at(0).toLatin1());
        EXPECT_EQ(picker->currentSectionIndex(), section) << key.toStdString();
    }
    EXPECT_EQ(focused(), keys.picker.toStdString());
    EXPECT_EQ(picker->date(), shown);
}

} // namespace testsupport
