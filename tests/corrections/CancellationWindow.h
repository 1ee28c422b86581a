#pragma once
// The OR Cancellation window as the main window opens it and the cashier
// works it: the receipt number typed and looked up, one of its three
// buttons pressed and the question answered Yes.

#include "corrections/frmCardCancel.h"
#include "corrections/frmORDisplay.h"

#include "support/MessageBoxScript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace correctionstest {

// `receipt` reversed with the button of `index` (0 "&Cancel OR", 1
// "&Adjust", 2 "C&orrection"): the messages shown, the question first; only
// the look-up's refusal when the number was refused.
inline QStringList CancelInWindow(const QString& receipt, int index)
{
    corrections::frmORDisplay window;
    window.setProperty("CancelMode", true);
    window.setWindowTitle("OR Cancellation");
    for (const char* name : {"cmdCancel(0)", "cmdCancel(1)"}) window.findChild<QPushButton*>(name)->setVisible(true);
    auto* box = window.findChild<QLineEdit*>("txtORNumber");
    box->setReadOnly(false);
    box->clear();
    QTest::keyClicks(box, receipt);
    MessageBoxScript told;
    if (!window.ValidateORNumber()) return told.texts();
    told.answerNext(ui::Answer::Yes);
    window.findChild<QPushButton*>(qPrintable(QString("cmdCancel(%1)").arg(index)))->click();
    return told.texts();
}

// The card transaction `number` given back in Card Transaction Maintenance
// with the button of `index` (0 "&Cancel", 1 "&Adjust"): the messages
// shown, the question first; only the look-up's refusal when the number was
// refused.
inline QStringList CardCancelInWindow(const QString& number, int index)
{
    corrections::frmCardCancel window;
    auto* box = window.findChild<QLineEdit*>("txtSearch");
    box->clear();
    QTest::keyClicks(box, number);
    MessageBoxScript told;
    if (!window.ValidateSearch()) return told.texts();
    told.answerNext(ui::Answer::Yes);
    window.findChild<QPushButton*>(qPrintable(QString("cmdCancel(%1)").arg(index)))->click();
    return told.texts();
}

} // namespace correctionstest
