#pragma once
// The temporary receipt screen for the money of a receipt: the discount
// classes and their rates, the terminal, a line loaded as a slip leaves it,
// and what a box's refusal shows.

#include "payment/entry/CellValues.h"
#include "payment/temporary/frmTemporaryReceipt.h"

#include "platform/ui/ProgramTitle.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"
#include "TemporaryTerminal.h"

#include <gtest/gtest.h>

#include <vector>

namespace temporarytest {

using namespace payment;
using namespace payment::temporary;

// Department, gross amount, senior discount, stock location, procedure flag.
struct Item
{
    QString dept, gross, senior = {}, location = {}, qfs = {};
    operator paymenttest::SlipItem() const { return {dept, "", gross, senior, location, qfs}; }
};

class TemporaryMoney : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmTemporaryReceipt>
{
protected:
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('SM', 'SENIOR (ITEMIZED)', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('C2', 'MSS CLASS C2', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('MO', 'MOTHER''S CLASS', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('NR', 'NO RATES', 'D', 'Y', 0)",
        "INSERT INTO billing..tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('C2-MSS CLASS C2', 0.25, 0.10)",
        "INSERT INTO billing..tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('MO-MOTHER''S CLASS', 0.5, 0.5)",
    }};
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override { temporarytest::useTerminal(); }
    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    // Opened with the payment code of this list entry chosen; the focus
    // stays in the list, so no payor look-up runs.
    void openWithCode(int entry)
    {
        ASSERT_NO_FATAL_FAILURE(open());
        pickCode(entry);
    }
    // Line 1 as a loaded slip "AS1" of this amount with these items.
    void loadedLine(const QString& amount, const std::vector<Item>& items)
    {
        slipLine("AS1", std::vector<paymenttest::SlipItem>(items.begin(), items.end()));
        payment::SetTyped(screen->Slips(), 1, SlipCol::Amount, amount);
    }
    // What a refusal shows: its message with its icon and no title of its
    // own, the focus kept in the box; an acceptance shows nothing.
    void expectOutcome(const char* name, const char* message, ui::Icon icon, size_t before)
    {
        if (!message) {
            EXPECT_EQ(boxes.shown().size(), before) << name;
            return;
        }
        ASSERT_EQ(boxes.shown().size(), before + 1) << name;
        EXPECT_EQ(boxes.last().text, message);
        EXPECT_EQ(boxes.last().icon, icon);
        EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        EXPECT_TRUE(focusIn(name)) << name;
    }
};

} // namespace temporarytest
