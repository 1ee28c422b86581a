// The server's procedures that no screen's test drives: the receipt
// header's cancellation through its two entry points, and the look-ups and
// report procedures, each called as the program or its report calls it on a
// small fixture whose answer is known.
#include "platform/db/Error.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using testsupport::TestServer;

namespace {

const QStringList kHeaders = {
    // an open receipt, one cancelled, one posted, one paid by card
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) VALUES "
    "('ORH1', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'ONE', ''), "
    "('ORH2', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'TWO', 'C'), "
    "('ORH3', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'THREE', 'P'), "
    "('ORH4', '03/12/2026 09:00:00', '03/12/2026', 100, '1001', 'FOUR', '')",
    "INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, Payor, Status) "
    "VALUES ('ORH4', 'VISA', '03/12/2026 09:00:00', 100, '1001', 'FOUR', '')",
};

// The number of the error a call raised, 0 when none.
long errorOf(const TestServer& server, const QString& call)
{
    try {
        server.connect()->Execute(call);
    } catch (const db::DbException& e) {
        return e.Number();
    }
    return 0;
}

} // namespace

// One header procedure, the kind a value: each entry point marks the
// receipt (and its card payment) cancelled of its own kind, and refuses
// alike what cannot be cancelled.
TEST(ServerProcedures, TheReceiptHeadersEntryPointsMarkTheirKind)
{
    const struct {
        const char* call;
        long error;
        const char* receipt;      // after the call: Status|CancelKind|CancelledBy
        const char* card;         // the card payment of ORH4: Status|CancelKind
    } cases[] = {
        {"billing..spCash_CancelORHeader 'ORH1', 'U1'", 0, "C|C|U1", "|"},
        {"billing..spCash_AdjustORHeader 'ORH1', 'U2'", 0, "C|A|U2", "|"},
        {"billing..spCash_MarkORHeaderCancelled 'ORH1', 'U3', 'A'", 0, "C|A|U3", "|"},
        {"billing..spCash_AdjustORHeader 'ORH4', 'U1'", 0, "C|A|U1", "C|A"},
        {"billing..spCash_CancelORHeader 'ORH4', 'U1'", 0, "C|C|U1", "C|C"},
        {"billing..spCash_CancelORHeader 'NOSUCH', 'U1'", 50010, "", "|"},
        {"billing..spCash_AdjustORHeader 'ORH2', 'U1'", 50011, "C||", "|"},
        {"billing..spCash_CancelORHeader 'ORH3', 'U1'", 50011, "P||", "|"},
    };
    for (const auto& c : cases) {
        const TestServer server(kHeaders);
        EXPECT_EQ(errorOf(server, c.call), c.error) << c.call;
        const QString call = QString::fromUtf8(c.call);
        const QString receipt = call.section('\'', 1, 1);
        const QStringList rows = server.rows(
            "select Status, CancelKind, CancelledBy from billing..tbCashORMaster where RefNum = '" + receipt + "'",
            {"Status", "CancelKind", "CancelledBy"});
        EXPECT_EQ(rows.value(0), QString::fromUtf8(c.receipt)) << c.call;
        EXPECT_EQ(server.rows("select Status, CancelKind from billing..tbCashCardMaster where RefNum = 'ORH4'",
                              {"Status", "CancelKind"}),
                  QStringList{QString::fromUtf8(c.card)})
            << c.call;
        // No other receipt is touched.
        EXPECT_EQ(server.count("select RefNum from billing..tbCashORMaster where Status = 'C' and RefNum <> '"
                               + receipt + "' and RefNum <> 'ORH2'"),
                  0)
            << c.call;
    }
}
