#pragma once
// The OR Cancellation window as the main window opens it and the cashier
// works it: the receipt number typed and looked up, one of its three
// buttons pressed and the question answered Yes; and Card Transaction
// Maintenance worked the same way.

#include "corrections/frmCardCancel.h"
#include "corrections/frmMiscellaneousCancellation.h"
#include "corrections/frmORDisplay.h"

#include "support/MessageBoxScript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace correctionstest {

// A button of a window still to be pressed: presses it and answers its
// question Yes, or says the look-up's refusal; the messages shown.
using Press = std::function<QStringList()>;

// The number typed into the box `box` of a reversal window and looked up
// with `lookUp` now; the button of `index` pressed when the press runs:
// the messages shown then, the question first; only the look-up's refusal
// when the number was refused.
template <class Window>
Press LookUpThenPress(std::shared_ptr<Window> window, const char* box, bool (Window::*lookUp)(), const QString& number,
                      int index)
{
    auto* edit = window->template findChild<QLineEdit*>(box);
    edit->setReadOnly(false);
    edit->clear();
    QTest::keyClicks(edit, number);
    MessageBoxScript told;
    if (!((*window).*lookUp)()) return [refused = told.texts()] { return refused; };
    return [window, index] {
        MessageBoxScript told;
        told.answerNext(ui::Answer::Yes);
        window->template findChild<QPushButton*>(qPrintable(QString("cmdCancel(%1)").arg(index)))->click();
        return told.texts();
    };
}

// The OR Cancellation window as the main window opens it: in cancel mode,
// with its three buttons.
inline std::shared_ptr<corrections::frmORDisplay> OpenCancellation()
{
    auto window = std::make_shared<corrections::frmORDisplay>();
    window->setProperty("CancelMode", true);
    window->setWindowTitle("OR Cancellation");
    for (const char* name : {"cmdCancel(0)", "cmdCancel(1)"}) window->findChild<QPushButton*>(name)->setVisible(true);
    return window;
}

// `receipt` looked up in OR Cancellation, to be reversed with the button of
// `index` (0 "&Cancel OR", 1 "&Adjust", 2 "C&orrection").
inline Press CancelLater(const QString& receipt, int index)
{
    return LookUpThenPress(OpenCancellation(), "txtORNumber", &corrections::frmORDisplay::ValidateORNumber, receipt,
                           index);
}
// ... reversed at once.
inline QStringList CancelInWindow(const QString& receipt, int index) { return CancelLater(receipt, index)(); }

// The card transaction `number` looked up in Card Transaction Maintenance,
// to be given back with the button of `index` (0 "&Cancel", 1 "&Adjust").
inline Press CardCancelLater(const QString& number, int index)
{
    return LookUpThenPress(std::make_shared<corrections::frmCardCancel>(), "txtSearch",
                           &corrections::frmCardCancel::ValidateSearch, number, index);
}
// ... given back at once.
inline QStringList CardCancelInWindow(const QString& number, int index) { return CardCancelLater(number, index)(); }

// A miscellaneous cancellation of `amount` of the revenue `code`, typed and
// saved in its window as the cashier does it; the messages it showed.
inline QStringList CancelMiscellaneousInWindow(const QString& code, const QString& amount)
{
    corrections::frmMiscellaneousCancellation window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        ADD_FAILURE() << "the miscellaneous cancellation's window is not active";
        return {};
    }
    MessageBoxScript told;
    auto* codeBox = window.findChild<QLineEdit*>("txtCode");
    codeBox->setFocus();
    QTest::keyClicks(codeBox, code);
    QTest::keyClick(codeBox, Qt::Key_Return);
    QTest::keyClicks(window.findChild<QLineEdit*>("txtAmount"), amount);
    QTest::mouseClick(window.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    return told.texts();
}

} // namespace correctionstest
