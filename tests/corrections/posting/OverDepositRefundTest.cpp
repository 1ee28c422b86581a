// The over-deposit refund as the engine posts it, with no screen: the
// statements of a refund with two doctors' fees, and the read-back after a
// commit error, which finds the refund by what it wrote, not by its number.
#include "LoggedInDay.h"

#include "corrections/OverDepositRefund.h"

#include "platform/db/Transaction.h"
#include "services/Posting.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

// Cashier C01 logged in on 03/12/2026, shift 1 of batch 2 under principal
// OR 0000500.
struct World
{
    testsupport::TestServer server;
    postingtest::LoggedInDay day{"C01", server};

    World()
    {
        day.context.shift = "1";
        day.context.batch = "2";
        day.context.principalOR = "0000500";
        day.context.uvakEdition = true;
    }
};

// OR555 for in-patient 260010, refund 1000, fees of 600 (D001) and 300
// (D002) in rows 0 and 2.
corrections::OverDepositRefund example()
{
    corrections::OverDepositRefund refund;
    refund.receiptNumber = "OR555";
    refund.idNum = "260010";
    refund.patientName = "O'BRIEN, MAE";
    refund.paymentLetter = "I";
    refund.refund = db::Currency::fromInt(1000);
    refund.fees = {{"D001", db::Currency::fromInt(600), "10"},
                   {"", {}, ""},
                   {"D002", db::Currency::fromInt(300), "15"}};
    return refund;
}

} // namespace

TEST(OverDepositRefund, TheExampleIsAHeaderAtTheFeesLessTheRefundADOLineAndTwoPOLines)
{
    World world;
    services::PostingContext& context = world.day.context;
    corrections::OverDepositRefund refund = example();
    EXPECT_EQ(corrections::OverDepositRefundSQL(refund, context),
              QStringList({
                  "billing..spCash_SaveOR_Master'OR555', '03/12/2026', '-100', '-100', '', '', '0', '', '0', 'C01', "
                  "'260010', '', 'O`BRIEN, MAE', 'I', 'I','OVER DEPOSIT REFUND', '1','0000500','2', 'C01', "
                  "'OVER DEPOSIT REFUND', 'DO', '', '', '', '', '0', '0', '0', 'I'",
                  "billing..spCash_SavePayment_Discount 'O''BRIEN, MAE', '', '', '-1000', 'C01', 'C', '', '', '', '', "
                  "'03/12/2026', '260010', 'DO', '', 'I', 'OR555', '', '',  1.00, '', 0.00, 'I', '', '260010', 'N', "
                  "'N', '0', '', '',''",
                  "billing..spCash_SavePayment_Discount 'O''BRIEN, MAE', '', '', '600', 'C01', 'P', '', '', '', '', "
                  "'03/12/2026', '260010', 'PO', 'D001', 'I', 'OR555', '', '',  1.00, '', 0.00, 'I', '', '260010', "
                  "'N', 'N', '10', '', '',''",
                  "billing..spCash_SavePayment_Discount 'O''BRIEN, MAE', '', '', '300', 'C01', 'P', '', '', '', '', "
                  "'03/12/2026', '260010', 'PO', 'D002', 'I', 'OR555', '', '',  1.00, '', 0.00, 'I', '', '260010', "
                  "'N', 'N', '15', '', '',''",
              }));

    // No refund: no "DO" line; an out-patient's number gives "O".
    refund.refund = {};
    refund.idNum = "O260011";
    context.uvakEdition = false;
    const QStringList without = corrections::OverDepositRefundSQL(refund, context);
    ASSERT_EQ(without.size(), 3);
    EXPECT_TRUE(without[0].contains("'900', '900'") && without[0].endsWith("'0', '0', '0', ''")) << without[0].toStdString();
    EXPECT_TRUE(without[1].contains("'PO', 'D001', 'O'"));
}

// After a commit error the refund counts as stored only when its own header
// is there: the same number under another patient or amount is another
// terminal's receipt.
TEST(OverDepositRefund, TheReadBackFindsOnlyThisRefundsHeader)
{
    const struct
    {
        const char* name;
        const char* stored;   // what stands under OR555, or nothing
        bool found;
    } cases[] = {
        {"nothing", nullptr, false},
        {"this refund", "posted", true},
        {"another patient", "'OR555', -100, -100, 'C01', '260011', 'ANOTHER PATIENT'", false},
        {"another amount", "'OR555', -200, -200, 'C01', '260010', 'O''BRIEN, MAE'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        const corrections::OverDepositRefund refund = example();
        if (c.stored && QString(c.stored) == "posted") {
            const services::PostingResult posted = services::RunPosting(
                world.day.context.connection,
                [&](db::Connection& connection) {
                    for (const QString& sql : corrections::OverDepositRefundSQL(refund, world.day.context))
                        db::ExecuteChecked(connection, sql);
                },
                [](db::Connection&) { return false; });
            ASSERT_TRUE(posted.posted()) << posted.error.toStdString();
        } else if (c.stored) {
            world.server.exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, UserID, IDNum, "
                              "PaymentFrom) VALUES (" + QString(c.stored) + ")");
        }
        EXPECT_EQ(corrections::OverDepositRefundStored(*world.day.context.connection, refund, world.day.context),
                  c.found);
    }
}
