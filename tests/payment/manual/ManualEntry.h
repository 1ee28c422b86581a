/*
 * Prepares the state a test of the manual receipt screen starts from and takes it down again. The
 * members seed the server and set the current user, SetUp readies the terminal, and the test then
 * opens the screen itself through the driver base, so it can still change session values first.
 */
#pragma once
// The manual OR screen on a server of its own with the lists it reads, the
// manual numbers another cashier used before, and the demo terminal.

#include "payment/manual/frmManualOREntry.h"

#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"
#include "ManualTerminal.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace manualtest {

using namespace payment;
using namespace payment::manual;

class ManualEntry : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmManualOREntry>
{
protected:
    // Active and inactive rows are mixed, and card 02 goes in before 01, so a test can tell a
    // filtered or sorted list from the raw table.
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('SC', 'SENIOR CITIZEN DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('EM', 'EMPLOYEE DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('OD', 'OLD DISCOUNT', 'D', 'N', 0)",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('02', 'MASTERCARD', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('01', 'VISA', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('03', 'DINERS CLUB', 'I')",
        // Manual numbers another cashier wrote and stored before.
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) VALUES ('1002', 'RIZAL', 'JOSE', 'PONCE')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('OR00007I', 100, '1002', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('OR00008I', 250, '1002', '')",
    }};
    // Takes the server, so it must stay declared after it: members are built in declaration order.
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override { useDemoTerminal(); }

    void TearDown() override
    {
        // The screen belongs to the driver base, which is destroyed after this class's members;
        // without this reset it would outlive the server.
        screen.reset();
        session::ResetWorkingValues();
    }

    QComboBox* codes() const { return field<QComboBox>("cboPaymentCode"); }
    QString refNum() const { return box("txtRefNum")->text(); }
};

} // namespace manualtest
