#pragma once
// Drives a payment screen as the cashier does: a fresh screen loaded, shown
// and active, its fields found by object name, events let through between
// steps.

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// An item of a loaded slip as the item grid holds it.
struct SlipItem
{
    QString dept, itemID, gross, senior, location = {}, qfs = {};
};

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
    // The payment code chosen with the mouse: the focus stays in the list
    // rather than moving on to the payor's boxes, whose look-ups a test may
    // not answer.
    void pickCode(int entry)
    {
        auto* codes = field<QComboBox>("cboPaymentCode");
        codes->setFocus();
        codes->setCurrentIndex(entry);
        emit codes->activated(entry);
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
        emit box("txtRefNum")->textEdited(number);
        box("txtAccountNum")->setFocus();
        settle();
    }

    // Line 1 as a typed line of this amount.
    void typedLine(const QString& amount)
    {
        payment::TextGrid& slips = screen->Slips();
        slips.SetTextMatrix(1, payment::SlipCol::Reference, "T1");
        payment::SetTyped(slips, 1, payment::SlipCol::Amount, amount);
        screen->Money().ComputeLineTotals(1);
    }
    // Line 1 as a loaded slip with these items.
    void slipLine(const QString& reference, const std::vector<SlipItem>& items)
    {
        using namespace payment;
        TextGrid& slips = screen->Slips();
        slips.SetTextMatrix(1, SlipCol::Mark, "*");
        slips.SetTextMatrix(1, SlipCol::Reference, reference);
        TextGrid& grid = screen->Items();
        grid.SetRows(int(items.size()) + 1);
        for (size_t i = 0; i < items.size(); ++i) {
            const int row = int(i) + 1;
            const SlipItem& it = items[i];
            grid.SetTextMatrix(row, ItemCol::DeptCode, it.dept);
            grid.SetTextMatrix(row, ItemCol::ItemCode, it.itemID);
            payment::SetTyped(grid, row, ItemCol::GrossAmount, it.gross);
            payment::SetTyped(grid, row, ItemCol::SeniorDiscount, it.senior);
            grid.SetTextMatrix(row, ItemCol::Location, it.location);
            grid.SetTextMatrix(row, ItemCol::QFSFlag, it.qfs);
            grid.SetTextMatrix(row, ItemCol::SlipRef, reference);
        }
    }
    // Line 1 as the loaded slip CS0001 of two items, 600 and 400 with a
    // tenth off each, worked out.
    void loadedSlip()
    {
        using namespace payment;
        TextGrid& slips = screen->Slips();
        slips.SetTextMatrix(1, SlipCol::Mark, "*");
        slips.SetTextMatrix(1, SlipCol::Reference, "CS0001");
        payment::SetTyped(slips, 1, SlipCol::Amount, "1,000.00");
        payment::SetTyped(slips, 1, SlipCol::DiscAmount, "100.00");
        TextGrid& items = screen->Items();
        items.SetRows(3);
        const char* amounts[][2] = {{"600", "60"}, {"400", "40"}};
        for (int row = 1; row <= 2; ++row) {
            payment::SetTyped(items, row, ItemCol::GrossAmount, amounts[row - 1][0]);
            payment::SetTyped(items, row, ItemCol::Discount, amounts[row - 1][1]);
            items.SetTextMatrix(row, ItemCol::SlipRef, "CS0001");
        }
        screen->Money().ComputeLineTotals(1);
    }
    QStringList itemDiscounts() const
    {
        QStringList d;
        for (int r = 1; r < screen->Items().Rows(); ++r)
            d << screen->Items().TextMatrix(r, payment::ItemCol::Discount);
        return d;
    }
    // A cell of line 1.
    QString cell(int col) const { return screen->Slips().TextMatrix(1, col); }

    // Types into a box and leaves it for a field that runs no check; the
    // focus is where the check left it.
    void type(const char* name, const QString& text)
    {
        QLineEdit* b = box(name);
        b->setEnabled(true);
        b->setFocus();
        settle();
        b->clear();
        b->setText(text);
        // As typed: a text typed over with itself is a change all the same.
        emit b->textEdited(text);
        field<QPlainTextEdit>("txtParticulars")->setFocus();
        settle();
    }
    // Back in the screen after a pick list, which took the window's focus.
    void backFromList()
    {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        settle();
    }
    QString slip(int line, int col) const { return screen->Slips().TextMatrix(line, col); }
    QString item(int row, int col) const { return screen->Items().TextMatrix(row, col); }
    QString particulars() const { return field<QPlainTextEdit>("txtParticulars")->toPlainText(); }
    bool focusIn(const char* name) const
    {
        QWidget* w = field(name);
        return QTest::qWaitFor([w] { return w->hasFocus(); }, 500);
    }
    // A discount class chosen in the list as the cashier clicks it.
    void chooseClass(const QString& entry)
    {
        auto* list = field<QComboBox>("cboClass");
        list->setCurrentIndex(list->findText(entry));
        emit list->activated(list->currentIndex());
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

} // namespace paymenttest
