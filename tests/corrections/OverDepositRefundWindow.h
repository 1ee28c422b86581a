#pragma once
// The over-deposit refund window as the cashier works it: the receipt
// number typed, the in-patient's payment code and ID number, the refund's
// gross amount, and a doctor's code and fee in each row given; saved with
// "Save && Exit".

#include "corrections/frmRefund.h"

#include "support/MessageBoxScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace correctionstest {

struct OverDepositFee
{
    int row;
    QString doctor;
    QString amount;
};

// The messages the window showed.
inline QStringList RefundOverDepositInWindow(const QString& number, const QString& idNum, const QString& gross,
                                             const std::vector<OverDepositFee>& fees)
{
    corrections::frmRefund dialog;
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        ADD_FAILURE() << "the over-deposit refund's window is not active";
        return {};
    }
    MessageBoxScript told;
    const auto type = [&dialog](const QString& name, const QString& text) {
        QLineEdit* box = dialog.findChild<QLineEdit*>(name);
        box->clear();
        QTest::keyClicks(box, text);
    };
    type("txtRefNum", number);
    if (!dialog.ValidateRefNum()) return told.texts();
    auto* code = dialog.findChild<QComboBox*>("cboPaymentCode");
    code->setFocus();
    QTest::keyClicks(code, "i");
    type("txtIDNum", idNum);
    if (!dialog.ValidateIDNum()) return told.texts();
    type("txtGrossAmount", gross);
    for (const OverDepositFee& fee : fees) {
        type(QString("txtItemCode(%1)").arg(fee.row), fee.doctor);
        if (!dialog.ValidateItemCode(fee.row)) return told.texts();
        type(QString("txtPFAmount(%1)").arg(fee.row), fee.amount);
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSaveExit"), Qt::LeftButton);
    return told.texts();
}

} // namespace correctionstest
