#pragma once
// The OR Cancellation window as the main window opens it and the cashier
// works it: the receipt number typed and looked up, one of its three
// buttons pressed and the question answered Yes; and Card Transaction
// Maintenance worked the same way.

#include "corrections/frmCardCancel.h"
#include "corrections/frmORDisplay.h"

#include "support/MessageBoxScript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace correctionstest {

// The number typed into the box `box` of a reversal window, looked up with
// `lookUp`, the button of `index` pressed and its question answered Yes: the
// messages shown, the question first; only the look-up's refusal when the
// number was refused.
template <class Window>
QStringList LookUpAndPress(Window& window, const char* box, bool (Window::*lookUp)(), const QString& number, int index)
{
    auto* edit = window.template findChild<QLineEdit*>(box);
    edit->setReadOnly(false);
    edit->clear();
    QTest::keyClicks(edit, number);
    MessageBoxScript told;
    if (!(window.*lookUp)()) return told.texts();
    told.answerNext(ui::Answer::Yes);
    window.template findChild<QPushButton*>(qPrintable(QString("cmdCancel(%1)").arg(index)))->click();
    return told.texts();
}

// `receipt` reversed in OR Cancellation with the button of `index` (0
// "&Cancel OR", 1 "&Adjust", 2 "C&orrection").
inline QStringList CancelInWindow(const QString& receipt, int index)
{
    corrections::frmORDisplay window;
    window.setProperty("CancelMode", true);
    window.setWindowTitle("OR Cancellation");
    for (const char* name : {"cmdCancel(0)", "cmdCancel(1)"}) window.findChild<QPushButton*>(name)->setVisible(true);
    return LookUpAndPress(window, "txtORNumber", &corrections::frmORDisplay::ValidateORNumber, receipt, index);
}

// The card transaction `number` given back in Card Transaction Maintenance
// with the button of `index` (0 "&Cancel", 1 "&Adjust").
inline QStringList CardCancelInWindow(const QString& number, int index)
{
    corrections::frmCardCancel window;
    return LookUpAndPress(window, "txtSearch", &corrections::frmCardCancel::ValidateSearch, number, index);
}

} // namespace correctionstest
