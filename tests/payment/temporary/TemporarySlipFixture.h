#pragma once
// The temporary receipt screen open on the demo hospital for a cashier
// naming payors, slips and lines, as the shared slip-screen fixture opens
// it, before every test; its codes picked by their place in the list.

#include "../SlipScreenFixture.h"
#include "TemporaryTerminal.h"

namespace temporarytest {

using namespace payment;
using namespace payment::temporary;

// The list entries by the letter of their code.
enum Code { Cash = 0, Deposit = 1, Inpatient = 2, Outpatient = 3, LumpSum = 4 };

using LinedScreen = paymenttest::LinedScreen<frmTemporaryReceipt>;

class TemporarySlipFixture : public paymenttest::SlipScreenFixture<TemporaryScreen>
{
protected:
    using SlipScreenFixture::SlipScreenFixture;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }

    // The code chosen; the focus stays in the list, so no look-up runs.
    void code(Code entry) { pickCode(int(entry)); }
    // How many item rows carry this slip reference.
    int itemsOf(const QString& reference) const
    {
        int n = 0;
        for (int r = 1; r < screen->Items().Rows(); ++r) n += item(r, ItemCol::SlipRef) == reference;
        return n;
    }
};

} // namespace temporarytest
