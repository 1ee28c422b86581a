// A credit revenue keyed on a cash line of the manual OR and the temporary
// receipt screens: the line's amount goes negative whether the amount is in
// the box before the code or typed after it, and loading the line into the
// boxes again does not turn it back into a debit.  One suite over both
// screens; the manual screen's charge-in lines, which negate nothing, are
// its own.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"


#include <gtest/gtest.h>

namespace {

using namespace payment;

class ManualCreditLine : public manualtest::ManualSlipFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    // Cash chosen with Enter, the code's states set.
    void cash() { PaymentScreenDriver::chooseCode(0); }
};

class TemporaryCreditLine : public temporarytest::TemporarySlipFixture
{
protected:
    void cash() { code(temporarytest::Cash); }
};

template <class Screen>
class CreditLine : public Screen
{
};

using Screens = ::testing::Types<ManualCreditLine, TemporaryCreditLine>;
TYPED_TEST_SUITE(CreditLine, Screens, paymenttest::ScreenNames<ManualCreditLine>);

TYPED_TEST(CreditLine, TheCreditCodeNegatesTheAmountAlreadyInTheBox)
{
    this->cash();
    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS1"));
    this->box("txtGrossAmount")->setText("250");
    // The demo's credit revenue.
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "AP"));
    EXPECT_EQ(this->slip(1, SlipCol::DrCr), "C");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "-250");
    EXPECT_EQ(this->total(), "-250.00");
}

TYPED_TEST(CreditLine, AnAmountTypedAfterTheCreditCodeIsNegatedAndStaysSoOnEdit)
{
    this->cash();
    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS1"));
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "AP"));
    ASSERT_TRUE(this->typeAndLeave("txtGrossAmount", "80"));
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "-80");
    EXPECT_EQ(this->total(), "-80.00");
    // Loading the line into the boxes again does not turn it into a debit.
    this->selectRow("grdSlips", 1);
    this->click("cmdEdit");
    EXPECT_EQ(this->box("txtGrossAmount")->text(), "-80");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "-80");
    EXPECT_EQ(this->total(), "-80.00");
}

} // namespace
