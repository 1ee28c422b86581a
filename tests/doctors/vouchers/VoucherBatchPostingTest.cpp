// A voucher batch's posting as the engine does it, with no screen: the
// vouchers stored under the batch number on a connection opened like the
// context's, all of them or none.
#include "doctors/VoucherBatch.h"

#include "services/PostingContext.h"
#include "support/PostingFaults.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

const std::vector<doctors::BatchVoucher> vouchers = {
    {"RF00000001", "", "260001", "0012-3456-78", "1785", "178.5714", "10", "12", "D001", "03/13/2026"},
    {"RF00000002", "", "260002", "0098-7654-32", "4500", "500", "10", "0", "D002", "03/14/2026"},
};

QStringList stored(const testsupport::TestServer& server)
{
    return server.rows("select VoucherNum, DoctorID, RefundAmount, BatchNo from billing..tbRefundVoucher "
                       "order by VoucherNum",
                       {"VoucherNum", "DoctorID", "RefundAmount", "BatchNo"});
}

services::PostingContext on(const testsupport::TestServer& server)
{
    services::PostingContext context;
    context.connection = server.connect();
    return context;
}

} // namespace

TEST(VoucherBatchPosting, TheBatchIsStoredWholeUnderItsNumber)
{
    const testsupport::TestServer server;
    const services::PostingResult result = doctors::SaveRefundVoucherBatch(vouchers, "202630001", on(server));
    ASSERT_TRUE(result.posted()) << result.error.toStdString();
    EXPECT_EQ(stored(server), QStringList({"RF00000001|D001|1785|202630001", "RF00000002|D002|4500|202630001"}));
}

// Without the program's connection nothing is tried; each statement failing
// in turn stores no voucher.
TEST(VoucherBatchPosting, NoConnectionOrAFailingStatementStoresNone)
{
    {
        const testsupport::TestServer server;
        const services::PostingResult result =
            doctors::SaveRefundVoucherBatch(vouchers, "202630001", services::PostingContext());
        EXPECT_FALSE(result.posted());
        EXPECT_EQ(result.error, "Not connected to the server.");
        EXPECT_TRUE(stored(server).isEmpty());
    }
    using namespace testsupport::postingfaults;
    std::vector<Sent> sent;
    {
        const testsupport::TestServer server;
        testsupport::Recorder rec;
        ASSERT_TRUE(doctors::SaveRefundVoucherBatch(vouchers, "202630001", on(server)).posted());
        sent = postingStatements(rec);
        // The vouchers' rows, then the read of the receipts whose fees they
        // pay for the books' check (these vouchers pay none on file).
        ASSERT_EQ(sent.size(), 6u);
    }
    for (const auto& [statement, fault] : faultsOf(sent)) {
        SCOPED_TRACE(describe(statement, fault));
        const testsupport::TestServer server;
        testsupport::Recorder rec;
        inject(rec, statement, fault);
        EXPECT_FALSE(doctors::SaveRefundVoucherBatch(vouchers, "202630001", on(server)).posted());
        EXPECT_TRUE(stored(server).isEmpty());
    }
}
