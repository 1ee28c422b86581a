#pragma once
// What the reversal windows' tests share: a small hospital with cashier C01
// logged in (collection date 03/12/2026) and the stored documents to
// reverse, each as the saves store them:
//   OR0000200I  open: a pharmacy item with a discount that moved the stock
//               card by 3, a laboratory test, an assessment item it paid
//   PR0000020I  an open temporary receipt of one line
//   OR0000201I  cancelled; PR0000021I posted; OR0000202I of 03/11/2026
//   CC000101    an open card transaction: two lines, a stock movement of 2,
//               an assessment item it paid
//   CC000102    a cancelled card transaction; CC000103 one without a date
// and a main window whose rights the test sets.

#include "services/CurrentUserFixture.h"
#include "services/PrintQString.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/JournalFault.h"
#include "support/PostingFaults.h"
#include "support/TestServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace correctionstest {

using namespace testsupport::postingfaults;

inline QString line(const QString& receipt, const QString& revenue, const QString& item, const QString& gross,
                    const QString& discount, const QString& percent, const QString& net, const QString& particulars)
{
    return "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, "
           "DiscountPercent, DiscountAmount, NetAmount, RefNo, UserID, Particulars, DrCr, IDNum, SourceID, TransDate, "
           "TransactionType) VALUES ('" + receipt + "', 'CS-" + item + "', '" + revenue + "', '" + item + "', " + gross
           + ", '" + (discount == "0" ? "" : "SC") + "', " + percent + ", " + discount + ", " + net + ", 'CS-" + item
           + "', 'C01', '" + particulars + "', 'CR', '260001', '" + revenue + "', '03/12/2026 09:05', '" + revenue
           + "')";
}

inline const QStringList rows = {
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('C01', 'MARIA', 'SANTOS')",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('PH', 'PHARMACY', 'PH1')",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('LB', 'LABORATORY', '')",
    "INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, IDNum, Hospnum, PaymentFrom, Status) "
    "VALUES ('OR0000200I', '03/12/2026', 295, 'C01', '260001', 'H000101', 'DELA CRUZ, JUAN', '')",
    line("OR0000200I", "PH", "PH0002", "50", "5", "10", "45", "AMOXICILLIN"),
    line("OR0000200I", "LB", "LB001", "250", "0", "0", "250", "O''NEIL PANEL"),
    "INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount) VALUES ('PH', 'PH0002', "
    "'OR0000200I', 3, 45)",
    "INSERT INTO billing..tbCashAssessment (RefNum, ItemID, Amount, Status, ReceiptNum) VALUES ('AS0001', 'LB001', "
    "250, 'P', 'OR0000200I')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, IDNum, PaymentFrom, Status) "
    "VALUES ('PR0000020I', '03/12/2026', 250, 'C01', 'CASH', 'REYES, ANA', '')",
    line("PR0000020I", "LB", "LB001", "250", "0", "0", "250", "CBC"),
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('OR0000201I', '03/12/2026', 1, 'C01', 'C')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('PR0000021I', '03/12/2026', 1, 'C01', 'P')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('OR0000202I', '03/11/2026', 1, 'C01', '')",
    "INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, Payor, Status) VALUES ('CC000101', "
    "'VISA', '03/12/2026 10:15', 340, 'C01', 'GARCIA, ELENA', '')",
    line("CC000101", "PH", "PH0001", "90", "0", "0", "90", "PARACETAMOL 500MG TABLET"),
    line("CC000101", "LB", "LB001", "250", "0", "0", "250", "CBC"),
    "INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount, PostedBy) VALUES ('PH', "
    "'PH0001', 'CC000101', 2, 90, 'spCash_SaveToStockCard')",
    "INSERT INTO billing..tbCashAssessment (RefNum, ItemID, Amount, Status, ReceiptNum) VALUES ('AS0002', 'LB001', "
    "250, 'P', 'CC000101')",
    "INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, Payor, Status) VALUES ('CC000102', "
    "'MASTERCARD', '03/12/2026 11:30', 120, 'C01', 'SANTOS, ROSA', 'C')",
    "INSERT INTO billing..tbCashCardMaster (RefNum, Card, Amount, UserID, Payor, Status) VALUES ('CC000103', "
    "'BANCNET', 10, 'C01', 'CRUZ, LEA', '')",
};

// One row of a query's answer as "a>b>c"; "-" when none.
inline QString first(const testsupport::TestServer& server, const QString& sql)
{
    db::Recordset rs = server.connect()->OpenRecordset(sql);
    if (rs.Eof()) return "-";
    QStringList texts;
    for (int i = 0; i < rs.FieldCount(); ++i) texts << rs.Fields(i).Text();
    return texts.join('>');
}

// What is stored of a document: its header's status and kind, its lines
// (count and net sum), its stock movement and the assessment items open.
inline QString stored(const testsupport::TestServer& server, const QString& number)
{
    const QString q = "'" + number + "'";
    const QString header = number.startsWith("CC") ? "billing..tbCashCardMaster" : "billing..tbCashORMaster";
    return QString("header %1 lines %2>%3 stock %4 open-items %5")
        .arg(first(server, "select Status, CancelKind from " + header + " where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashChargeSlips where RefNum = " + q))
        .arg(first(server, "select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = " + q),
             first(server, "select sum(Quantity) from INVENTORY..tbStockCard where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashAssessment where Status = ''"));
}

// What a crash left of a posting, as CrashOutcomes wants it named.
inline QString WholeOrNone(const QString& now, const QString& whole, const QString& none)
{
    return now == whole ? QString("whole") : now == none ? QString("none") : now;
}

// The crashes, from the first journal deletion of the commit to the
// posting completed, left all of it or nothing, at least `least` times.
inline void ExpectWholeOrNothing(const QStringList& outcomes, int least)
{
    ASSERT_GE(outcomes.size(), least) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(outcomes.first(), "none");
    EXPECT_EQ(outcomes.last(), "completed:whole");
    for (const QString& outcome : outcomes)
        EXPECT_TRUE(outcome.endsWith("whole") || outcome == "none") << outcome.toStdString();
}

// The working values of the user logged in (with `rights`) on the
// collection date 03/12/2026, on the user's connection, for as long as it
// lives; reset after.
struct WorkingDay
{
    explicit WorkingDay(const QString& rights)
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.ServerDate = "03/12/2026 09:00:00";
        w.CurrentUserRights = rights;
    }
    ~WorkingDay() { session::ResetWorkingValues(); }
    WorkingDay(const WorkingDay&) = delete;
    WorkingDay& operator=(const WorkingDay&) = delete;
};

struct World
{
    testsupport::TestServer server{rows};
    testsupport::CurrentUserFixture user{"C01", server};
    WorkingDay day;

    explicit World(const QString& rights = "AS") : day(rights) {}
};

// The crashes of a window's posting (CrashOutcomes), each in a world and a
// window made afresh: `readied` gets the window ready to post, `post` posts
// as the window does, and `now` reads what is stored, named "whole" when it
// is `whole` and "none" when it is `none`.  The messages of each stage go to
// a script of their own: `post` may answer its questions.
template <class TheWorld, class Window>
QStringList WindowCrashOutcomes(const std::function<void(Window&)>& readied,
                                const std::function<void(Window&, MessageBoxScript&)>& post,
                                const std::function<QString(const testsupport::TestServer&)>& now,
                                const QString& whole, const QString& none)
{
    std::optional<TheWorld> world;
    std::optional<Window> window;
    return CrashOutcomes(
        [&] {
            window.reset();
            world.reset();
            world.emplace();
            window.emplace();
            MessageBoxScript boxes;
            readied(*window);
        },
        [&] {
            MessageBoxScript boxes;
            post(*window, boxes);
        },
        [&] { return WholeOrNone(now(world->server), whole, none); });
}

// The money tests every reversal window runs alike, for a window that looks
// a document up (`lookUp`) and posts its reversal (`post`): each statement
// failing in turn, a commit that takes effect but reports an error, and a
// crash between the database files' commits.
template <class Window>
struct ReversalFaults
{
    QString number;                         // the document reversed
    std::function<void(Window&)> post;      // the reversal as the window posts it
    QString open, reversed;                 // stored() before and after
    QString button;                         // stays usable after a failure
    size_t statements = 0;                  // the posting's, BEGIN and COMMIT included
    QString told;                           // the message of a reversal done

    // Every statement failing, each way: the document whole, the failure
    // told, the window usable and not closed as done.
    void ExpectEachStatementFailingStoresNothing() const
    {
        std::vector<Sent> sent;
        {
            World world;
            Window window;
            MessageBoxScript boxes;
            ASSERT_TRUE(window.lookUp(number));
            testsupport::Recorder rec;
            post(window);
            sent = postingStatements(rec);
            ASSERT_EQ(sent.size(), statements);
        }
        for (const auto& [statement, fault] : faultsOf(sent)) {
            SCOPED_TRACE(describe(statement, fault));
            World world;
            Window window;
            MessageBoxScript boxes;
            ASSERT_TRUE(window.lookUp(number));
            testsupport::Recorder rec;
            inject(rec, statement, fault);
            post(window);
            EXPECT_EQ(stored(world.server, number), open);
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_TRUE(boxes.last().text.startsWith("Posting of " + number + " was not successful and nothing was stored."))
                << boxes.last().text.toStdString();
            EXPECT_TRUE(window.button(qPrintable(button))->isEnabled());
            EXPECT_NE(window.dialog.result(), QDialog::Accepted);
        }
    }

    // The commit takes effect and then reports an error, through the
    // recorder and for real (the super-journal deleted, then an I/O error):
    // the document is read back reversed, the cashier told so, reversed once.
    void ExpectACommitThatTookEffectIsToldDoneOnce() const
    {
        for (bool real : {false, true}) {
            SCOPED_TRACE(real ? "I/O error" : "recorder");
            World world;
            Window window;
            MessageBoxScript boxes;
            ASSERT_TRUE(window.lookUp(number));
            testsupport::Recorder rec;
            std::unique_ptr<testsupport::JournalFault> io = FailCommitAfterItRan(rec, real);
            post(window);
            io.reset();
            EXPECT_EQ(boxes.texts(), QStringList({told}));
            EXPECT_EQ(stored(world.server, number), reversed);
            EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
        }
    }

    // Two terminals reverse the document: the second is refused by the
    // server and told only that it is done (`alreadyDone`), never that
    // nothing was stored.  And a commit in doubt (the check cannot be made)
    // is told in those words (`inDoubt`); clicking again is told done.
    // Reversed once either way.
    void ExpectADocumentReversedAlreadyIsToldDone(const QString& alreadyDone, const QString& inDoubt) const
    {
        {
            World world;
            Window first, second;
            MessageBoxScript boxes;
            ASSERT_TRUE(first.lookUp(number));
            ASSERT_TRUE(second.lookUp(number));
            post(second);
            ASSERT_EQ(boxes.texts(), QStringList({told}));
            post(first);
            EXPECT_EQ(boxes.texts(), QStringList({told, alreadyDone}));
            EXPECT_EQ(stored(world.server, number), reversed);
            EXPECT_NE(first.dialog.result(), QDialog::Accepted);
        }
        World world;
        Window window;
        MessageBoxScript boxes;
        ASSERT_TRUE(window.lookUp(number));
        {
            testsupport::Recorder rec;
            rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
            rec.failMatching(QRegularExpression("^select Status, CancelKind "));
            post(window);
        }
        EXPECT_EQ(boxes.texts(), QStringList({inDoubt}));
        post(window);
        EXPECT_EQ(boxes.texts(), QStringList({inDoubt, alreadyDone}));
        EXPECT_EQ(stored(world.server, number), reversed);
    }

    // A crash at each journal deletion of the commit: all or nothing.
    void ExpectACrashKeepsAllOrNothing() const
    {
        const QStringList outcomes = WindowCrashOutcomes<World, Window>(
            [&](Window& window) { EXPECT_TRUE(window.lookUp(number)); },
            [&](Window& window, MessageBoxScript&) { post(window); },
            [&](const testsupport::TestServer& server) { return stored(server, number); }, reversed, open);
        ExpectWholeOrNothing(outcomes, 3);
    }
};

} // namespace correctionstest
