// The revenue codes that carry VAT, searched as the cash screen searches them.
#include "payment/cash/EntryLists.h"

#include <gtest/gtest.h>

using payment::cash::VatRevenueList;

TEST(VatRevenueList, IsSearchedAsItsText)
{
    const VatRevenueList list({"112", "PH", "LB"});
    EXPECT_EQ(list.Text(), "112,PH,LB");
    EXPECT_TRUE(list.Occurs("PH"));
    EXPECT_TRUE(list.Occurs("112"));
    // The first two characters of a transaction code inside a longer code,
    // or across the comma, are found too.
    EXPECT_TRUE(list.Occurs("12"));
    EXPECT_TRUE(list.Occurs("11"));
    EXPECT_TRUE(list.Occurs("H,"));
    EXPECT_FALSE(list.Occurs("ph"));
    EXPECT_FALSE(list.Occurs("XR"));
    EXPECT_FALSE(list.Occurs(""));
    EXPECT_EQ(VatRevenueList({"PH"}).Text(), "PH");
    EXPECT_TRUE(VatRevenueList().Text().isEmpty());
}
