#pragma once
// The temporary receipt screen on a server of its own with the lists it
// reads, the PR numbers another cashier used before, and the terminal.

#include "payment/temporary/frmTemporaryReceipt.h"

#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"
#include "TemporaryTerminal.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace temporarytest {

using namespace payment;
using namespace payment::temporary;

class TemporaryEntry : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmTemporaryReceipt>
{
protected:
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('SC', 'SENIOR CITIZEN DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('SM', 'SENIOR (ITEMIZED)', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('OD', 'OLD DISCOUNT', 'D', 'N', 0)",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('02', 'MASTERCARD', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('01', 'VISA', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('03', 'DINERS CLUB', 'I')",
        // Temporary receipts another cashier issued before.
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) VALUES ('1002', 'RIZAL', 'JOSE', 'PONCE')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000042I', 100, '1002', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000043I', 250, '1002', '')",
    }};
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override { useTerminal(); }

    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    QComboBox* codes() const { return field<QComboBox>("cboPaymentCode"); }
    QString refNum() const { return box("txtRefNum")->text(); }
    QString cell(int row, int col) const { return screen->Slips().TextMatrix(row, col); }
    QString particulars() const { return field<QPlainTextEdit>("txtParticulars")->toPlainText(); }

    // A line as the cashier leaves it in the boxes: the slip number, then
    // the amount typed and left, so that its check runs (the slip box's
    // check may send the focus on before she goes to the amount).
    void enterLine(const QString& slip, const QString& amount)
    {
        box("txtChargeSlip")->setText(slip);
        box("txtGrossAmount")->setEnabled(true);
        box("txtGrossAmount")->setFocus();
        settle();
        typeAndLeave("txtGrossAmount", amount);
    }
    void click(const char* name)
    {
        QTest::mouseClick(field<QPushButton>(name), Qt::LeftButton);
        settle();
    }
    void selectSlipRow(int row)
    {
        auto* grid = field<QTableView>("grdSlips");
        grid->setCurrentIndex(grid->model()->index(row - 1, 1));
    }
};

} // namespace temporarytest
