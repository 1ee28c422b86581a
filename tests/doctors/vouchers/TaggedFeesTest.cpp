// The refund vouchers' numbering as the engine does it, with no screen: the
// tagged fees handed in typed, each numbered in their order and recorded in
// one Save, or nothing numbered at all.
#include "../RefundFixture.h"

#include "session/WorkingValues.h"

#include <gtest/gtest.h>

using namespace doctors;
using namespace refundtest;

TEST(TaggedFees, EachFeeIsNumberedInItsOrderAndPaidAtItsOwnAmount)
{
    const struct
    {
        const char* name;
        std::vector<TaggedFee> fees;
        QStringList numbers;
        QStringList paid;
        const char* error;
    } cases[] = {
        {"two fees", {{"03/11/2026", "260001", "D001"}, {"03/11/2026", "O260001", "D003"}},
         {"RF00000126", "RF00000127"}, {"RF00000126 D001 260001 1428", "RF00000127 D003 O260001 1009.8"}, ""},
        {"the other order", {{"03/11/2026", "O260001", "D003"}, {"03/11/2026", "260001", "D001"}},
         {"RF00000126", "RF00000127"}, {"RF00000126 D003 O260001 1009.8", "RF00000127 D001 260001 1428"}, ""},
        {"none", {}, {}, {}, "No transaction is tagged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TestServer server(lastUsed("RF00000125"), true);
        session::Working().DBConnection = server.connect();
        const ProcessResult result = ProcessRefunds(c.fees, "03/12/2026");
        EXPECT_EQ(result.processed, c.numbers.size() > 0);
        EXPECT_EQ(result.numbers, c.numbers);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(newVouchers(server), c.paid);
        EXPECT_EQ(lastNumber(server), c.numbers.isEmpty() ? "RF00000125" : c.numbers.last());
        session::ResetWorkingValues();
    }
}
