// The line buttons of the manual OR and the temporary receipt screens as
// the cashier uses them on typed lines: Next adds one empty line or loads
// the one that is there, and removing the only line empties it.  One suite
// over both screens; the temporary screen's walk over Next, Edit and Remove
// with its discount options, and the manual screen's question for the slip
// of a typed line without one, stay with their screens' own cases.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"


#include <gtest/gtest.h>

namespace {

using namespace payment;

// The boxes of the line being entered that both screens have, and `own`.
QStringList withLineBoxes(const QStringList& own)
{
    return QStringList{"txtChargeSlip", "txtAccountCode", "txtTransCode", "txtItemCode"} + own +
           QStringList{"txtGrossAmount", "txtPercent", "txtTotalDiscount", "txtNetAmount"};
}

class ManualLineButtons : public manualtest::ManualSlipFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    // The screen as it opens: the first code shown.
    void ready() { session::Working().CodeLookup->SearchMode = true; }
    // The line's boxes, the doctor's withholding tax among them.
    static QStringList lineBoxes() { return withLineBoxes({"txtWTax"}); }
};

class TemporaryLineButtons : public temporarytest::TemporarySlipFixture
{
protected:
    void ready()
    {
        session::Working().CodeLookup->SearchMode = true;
        code(temporarytest::Cash);
    }
    // The line's boxes; this screen has no withholding tax box.
    static QStringList lineBoxes() { return withLineBoxes({}); }
};

template <class Screen>
class LineButtons : public Screen
{
};

using Screens = ::testing::Types<ManualLineButtons, TemporaryLineButtons>;
TYPED_TEST_SUITE(LineButtons, Screens, paymenttest::ScreenNames<ManualLineButtons>);

TYPED_TEST(LineButtons, NextAddsOneEmptyLineOrEditsTheOneThatIsThere)
{
    this->ready();
    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS100"));
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "LB"));
    ASSERT_TRUE(this->typeAndLeave("txtItemCode", "LB001"));
    this->screen->Payor().SetCompanyClass("Q");
    this->click("cmdNext");
    EXPECT_EQ(this->screen->CurrentLine(), 2);
    ASSERT_EQ(this->screen->Slips().Rows(), 3);
    EXPECT_EQ(this->screen->Payor().CompanyClass(), "");
    for (const QString& name : TestFixture::lineBoxes())
        EXPECT_EQ(this->box(qPrintable(name))->text(), "") << name.toStdString();
    EXPECT_EQ(this->particulars(), "");
    EXPECT_FALSE(this->box("txtTransCode")->isEnabled());
    EXPECT_FALSE(this->box("txtGrossAmount")->isEnabled());
    EXPECT_TRUE(this->box("txtChargeSlip")->hasFocus());
    for (int col = 0; col < this->screen->Slips().Cols(); ++col) EXPECT_EQ(this->slip(2, col), "") << col;
    // Emptying the boxes left line 1 alone.
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "MS100");
    EXPECT_EQ(this->slip(1, SlipCol::Description), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "250");

    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS200"));
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "XR"));
    ASSERT_TRUE(this->typeAndLeave("txtItemCode", "XR001"));
    EXPECT_EQ(this->total(), "700.00");

    // Back on line 1 and Next onto line 2, which is loaded unchanged.
    this->selectRow("grdSlips", 1);
    this->click("cmdEdit");
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "MS100");
    this->click("cmdNext");
    EXPECT_EQ(this->screen->CurrentLine(), 2);
    EXPECT_EQ(this->screen->Slips().Rows(), 3);
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "MS200");
    EXPECT_EQ(this->box("txtTransCode")->text(), "XR");
    EXPECT_EQ(this->particulars(), "CHEST PA");
    EXPECT_EQ(this->box("txtGrossAmount")->text(), "450");
    EXPECT_EQ(this->slip(2, SlipCol::Reference), "MS200");
    EXPECT_EQ(this->slip(2, SlipCol::ItemID), "XR001");
    EXPECT_EQ(this->total(), "700.00");
}

TYPED_TEST(LineButtons, RemovingTheOnlyLineEmptiesItSlipMarkIncluded)
{
    this->ready();
    this->loadedSlip();
    ASSERT_EQ(this->total(), "900.00");
    this->selectRow("grdSlips", 1);
    this->click("cmdRemove");
    ASSERT_EQ(this->screen->Slips().Rows(), 2);
    for (int col = 0; col < this->screen->Slips().Cols(); ++col) EXPECT_EQ(this->slip(1, col), "") << col;
    EXPECT_EQ(this->screen->Items().Rows(), 2);  // its items left with it, the last row emptied
    EXPECT_EQ(this->screen->Items().TextMatrix(1, ItemCol::SlipRef), "");
    EXPECT_EQ(this->total(), "0.00");
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "");

    // A line typed there afterwards is no loaded slip.
    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS100"));
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "LB"));
    EXPECT_EQ(this->slip(1, SlipCol::Mark), "");
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "MS100");
}

} // namespace
