#pragma once
// The manual OR screen on the demo hospital for the money of a receipt: two
// temporary receipts of the cashier's to apply, the demo terminal, and the
// refusal of a box as the screen shows it.

#include "payment/manual/frmManualOREntry.h"

#include "platform/ui/ProgramTitle.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"
#include "ManualTerminal.h"

#include <gtest/gtest.h>

namespace manualtest {

using namespace payment;
using namespace payment::manual;

class ManualMoney : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmManualOREntry>
{
protected:
    testsupport::TestServer server{{
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000901I', 300, '1001', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000902I', 200.50, '1001', '')",
    }, true};
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override { manualtest::useDemoTerminal(); }
    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    // A refusal: its message, icon and no title, the focus kept in the box.
    void expectRefused(const char* name, const QString& text, ui::Icon icon, size_t before)
    {
        ASSERT_EQ(boxes.shown().size(), before + 1) << name;
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().icon, icon);
        EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        EXPECT_TRUE(focusIn(name)) << name;
    }
};

} // namespace manualtest
