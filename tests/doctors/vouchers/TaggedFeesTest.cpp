// The refund vouchers' numbering as the engine does it, with no screen: the
// tagged fees handed in typed, each numbered in their order and recorded in
// one Save, or nothing numbered at all, whatever the server refuses.
#include "VoucherServer.h"

#include "doctors/RefundNumbering.h"

#include "services/PostingContext.h"
#include "support/Recorder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace doctors;
using namespace refundtest;

namespace {

// A cashier's posting context on the server: its connection is all the
// numbering takes of it.
services::PostingContext on(const testsupport::TestServer& server)
{
    services::PostingContext context;
    context.connection = server.connect();
    return context;
}

} // namespace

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
        const ProcessResult result = ProcessRefunds(c.fees, "03/12/2026", on(server));
        EXPECT_EQ(result.processed, c.numbers.size() > 0);
        EXPECT_EQ(result.numbers, c.numbers);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(newVouchers(server), c.paid);
        EXPECT_EQ(lastNumber(server), c.numbers.isEmpty() ? "RF00000125" : c.numbers.last());
    }
}

// What the server holds by now refuses a Save whole: a fee another terminal
// vouchered since the list was read, a number it issued meanwhile, or any
// statement failing or leaving a message.  Nothing is numbered, the last
// number stays, and the refusal says why.
TEST(TaggedFees, ASaveTheServerRefusesNumbersNothing)
{
    const std::vector<TaggedFee> fee = {{"03/11/2026", "260001", "D001"}};
    using Server = testsupport::TestServer;
    const struct
    {
        const char* name;
        std::function<void(const Server&)> before;           // another terminal's work since the list
        std::function<void(testsupport::Recorder&)> fault;   // on the Save's own statements
        const char* error;
        bool stale;   // refused for what the server holds: the list is to be read again
    } cases[] = {
        {"the fee vouchered meanwhile",
         [&](const Server& server) { ASSERT_TRUE(ProcessRefunds(fee, "03/12/2026", on(server)).processed); }, {},
         "The fee of 260001 for D001 on 03/11/2026 is not pending.", true},
        {"the number issued meanwhile",
         [](const Server& server) {
             server.exec("Billing..spCash_UpdateVoucherNo 'RF00000126', '03/11/2026', '03/11/2026', '260001', "
                         "'D002', '03/12/2026' ");
         },
         {}, "Refund voucher RF00000126 is already used.", false},
        {"a statement failing", {},
         [](testsupport::Recorder& rec) { rec.failMatching(QRegularExpression("spCash_UpdateVoucherNo")); },
         "Simulated failure", false},
        // BEGIN, the counter's lock, its read, then the voucher's own statement.
        {"a statement leaving a message", {},
         [](testsupport::Recorder& rec) { rec.messageAt(4, "Informational message"); }, "Informational message",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Server server(lastUsed("RF00000125"), true);
        if (c.before) c.before(server);
        const QStringList vouchers = newVouchers(server);
        const QString last = lastNumber(server);
        testsupport::Recorder rec;
        if (c.fault) c.fault(rec);
        const ProcessResult result = ProcessRefunds(fee, "03/12/2026", on(server));
        EXPECT_FALSE(result.processed);
        EXPECT_FALSE(result.inDoubt);
        EXPECT_EQ(result.stale, c.stale);
        EXPECT_EQ(result.error.toStdString(), c.error);
        EXPECT_TRUE(result.numbers.isEmpty());
        EXPECT_EQ(newVouchers(server), vouchers);
        EXPECT_EQ(lastNumber(server), last);
    }
}
