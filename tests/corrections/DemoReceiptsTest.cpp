// Every receipt of the demo hospital is stored as the program's saves store
// receipts, so that a newcomer can walk any of them through the windows:
// its lines hold what its header says it holds, and OR Cancellation looks
// it up on its own collection date and cancels it, giving back all of it
// (a cancelled or posted one is refused as such); every card transaction
// goes the same way through Card Transaction Maintenance.
#include "CancellationWindow.h"
#include "CorrectionsWorld.h"

#include "corrections/frmCardCancel.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString Question = "This will CANCEL the receipt. Do you want to proceed?";

class DemoReceipts : public ::testing::Test
{
protected:
    testsupport::TestServer server{{}, /*withDemo=*/true};
    testsupport::CurrentUserFixture user{"2001", server};
    correctionstest::WorkingDay day{"AS"};

    // Rows of a query, each "a|b".
    QStringList rows(const QString& sql) const
    {
        QStringList out;
        for (db::Recordset rs = server.connect()->OpenRecordset(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i) cells << rs.Fields(i).Text();
            out << cells.join('|');
        }
        return out;
    }
    // What the receipt's lines still hold, as the reversing windows list
    // them, to the cent.
    double linesHeld(const QString& receipt) const
    {
        double lines = 0;
        for (db::Recordset rs = server.connect()->OpenRecordset("billing..spCash_ORDetail '" + receipt + "', ''");
             !rs.Eof(); rs.MoveNext())
            lines += rs.Fields("Amount").Number();
        return std::round(lines * 100) / 100;
    }
    // The column Amount of a query's first row, to the cent.
    double amount(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        return rs.Eof() ? -1 : std::round(rs.Fields("Amount").Number() * 100) / 100;
    }
};

TEST_F(DemoReceipts, EveryDemoReceiptIsHeldByItsLinesAndCancelledInTheWindows)
{
    struct Receipt
    {
        QString number, status;
        QDateTime collected;
    };
    std::vector<Receipt> receipts;
    for (db::Recordset rs = server.connect()->OpenRecordset(
             "select RefNum, ifnull(Status, '') as Status, CutOffDate from billing..tbCashORMaster order by RefNum");
         !rs.Eof(); rs.MoveNext())
        receipts.push_back({rs.Fields("RefNum").Text(), rs.Fields("Status").Text(),
                            QDateTime(rs.Fields("CutOffDate").DateTime().value_or(QDateTime()).date(), QTime())});
    ASSERT_GE(receipts.size(), 20u);
    for (const auto& [receipt, status, collected] : receipts) {
        SCOPED_TRACE(receipt.toStdString());
        // Cancelled on its own collection date, as the window requires.
        session::Working().CutOffDate = collected;
        if (status == "C" || status == "P") {
            EXPECT_EQ(correctionstest::CancelInWindow(receipt, 0), QStringList({receipt + " is already cancelled."}));
            continue;
        }
        // What the header holds: its amount less its credit memos.
        const double lines = linesHeld(receipt);
        EXPECT_GT(lines, 0);
        EXPECT_DOUBLE_EQ(lines, amount("billing..sp_Cash_LoadORNumber '" + receipt + "'"));
        EXPECT_EQ(correctionstest::CancelInWindow(receipt, 0), QStringList({Question, "OR has been CANCELLED."}));
        EXPECT_EQ(rows("select Status from billing..tbCashORMaster where RefNum = '" + receipt + "'"),
                  QStringList({"C"}));
        EXPECT_EQ(rows("select count(*) from billing..vwHeldLines where RefNum = '" + receipt + "' and Held <> 0"),
                  QStringList({"0"}));
    }

    const QStringList cards = rows("select RefNum, ifnull(Status, '') from billing..tbCashCardMaster "
                                   "where RefNum like 'CC%' order by RefNum");
    ASSERT_FALSE(cards.isEmpty());
    for (const QString& row : cards) {
        const QString transaction = row.section('|', 0, 0);
        SCOPED_TRACE(transaction.toStdString());
        corrections::frmCardCancel window;
        MessageBoxScript told;
        window.findChild<QLineEdit*>("txtSearch")->setText(transaction);
        if (row.section('|', 1, 1) == "C") {
            EXPECT_FALSE(window.ValidateSearch());
            EXPECT_EQ(told.texts(), QStringList({"This transaction has already been cancelled."}));
            continue;
        }
        const double lines = linesHeld(transaction);
        EXPECT_GT(lines, 0);
        EXPECT_DOUBLE_EQ(lines, amount("select Amount from billing..tbCashCardMaster where RefNum = '" + transaction + "'"));
        ASSERT_TRUE(window.ValidateSearch()) << told.texts().join(" | ").toStdString();
        told.answerNext(ui::Answer::Yes);
        window.cmdCancel_Click(0);
        EXPECT_EQ(told.texts(), QStringList({Question, "OR has been CANCELLED."}));
    }
}

} // namespace
