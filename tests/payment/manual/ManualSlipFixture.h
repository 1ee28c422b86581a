#pragma once
// The manual OR screen open on the demo hospital for a cashier naming slips
// and payors, as the shared slip-screen fixture opens it, with the choice of
// the three-code or the nine-code list.

#include "../SlipScreenFixture.h"
#include "ManualTerminal.h"

namespace manualtest {

using namespace payment;
using namespace payment::manual;

using LinedScreen = paymenttest::LinedScreen<frmManualOREntry>;

class ManualSlipFixture : public paymenttest::SlipScreenFixture<ManualScreen>
{
protected:
    using SlipScreenFixture::SlipScreenFixture;

    // `uvak` false: the nine-code list.
    void openScreen(bool uvak = true)
    {
        m_uvak = uvak;
        SlipScreenFixture::openScreen();
    }
    void beforeOpen() override { session::Working().UVAKEdition = m_uvak; }

private:
    bool m_uvak = true;
};

} // namespace manualtest
