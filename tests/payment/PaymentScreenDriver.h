#pragma once
// Drives a payment screen as the cashier does: a fresh screen loaded, shown
// and active, its fields found by object name, events let through between
// steps.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace paymenttest {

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

    // Types into a box as the cashier does and leaves it for the check
    // number, which runs no check; true when the focus could leave.
    bool typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        edit->setFocus();
        settle();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        box("txtCheckNum")->setFocus();
        settle();
        return !edit->hasFocus();
    }
    // The payment code at this entry of the list, confirmed with Enter.
    void chooseCode(int entry)
    {
        auto* codes = field<QComboBox>("cboPaymentCode");
        codes->setFocus();
        codes->setCurrentIndex(entry);
        settle();
        QTest::keyClick(codes, Qt::Key_Return);
        settle();
    }

    // A key typed in the payment-code list.
    void keyInList(Qt::Key key)
    {
        auto* codes = field<QComboBox>("cboPaymentCode");
        codes->setFocus();
        settle();
        QTest::keyClick(codes, key);
        settle();
    }
    // Puts a number in the locked number box (as the system does) and
    // leaves it for the account number.
    void leaveNumberBox(const QString& number)
    {
        box("txtRefNum")->setFocus();
        settle();
        box("txtRefNum")->setText(number);
        box("txtAccountNum")->setFocus();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

} // namespace paymenttest
