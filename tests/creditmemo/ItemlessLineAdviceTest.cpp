// What the credit memo tells the one at the keyboard about a receipt line
// that names no item (an assessment's or a charge slip's one line): the
// windows she may open that take it back for that receipt on that day, each
// with what it gives back, or that none does and who may.  The readers are
// the demo's cashier 1001 (no supervisor's right, no OR Cancellation) and
// supervisor 2001 (both); each receipt is of one of them.
#include "CreditMemoWorld.h"

#include "creditmemo/CreditMemoProcessing.h"

#include "services/CurrentUserFixture.h"
#include "services/CurrentUserValues.h"
#include "session/WorkingValues.h"
#include "support/TestServer.h"
#include "services/LogInContext.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

// Two receipts of 03/10/2026, one of each reader, each holding an
// assessment's line (its items on the receipt's requests, so that Per Item
// Adjustment lists them one by one) and a department's charge slip as one
// line each.
QStringList receipts()
{
    QStringList rows;
    const struct
    {
        const char* receipt;
        const char* cashier;
        const char* assessment;
        int firstItem;
        const char* slip;
    } of[] = {{"OR0001162I", "1001", "AS000901", 9901, "CS-0901"}, {"OR0001163I", "2001", "AS000902", 9903, "CS-0902"}};
    for (const auto& r : of) {
        rows << QString("INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, PaymentFrom, Status) "
                        "VALUES ('%1', '03/10/2026', 570, '%2', 'NAVARRO, PEDRO', '')")
                    .arg(r.receipt, r.cashier)
             << QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                        "DiscountAmount, NetAmount, Particulars, IDNum) VALUES "
                        "('%1', '%2', 'LB', '', 370, 0, 370, 'LABORATORY %2', 'CASH'), "
                        "('%1', '%3', 'ER', '', 200, 0, 200, 'EMERGENCY ROOM FEE %3', 'CASH')")
                    .arg(r.receipt, r.assessment, r.slip);
        const struct
        {
            const char* item;
            const char* name;
            int amount;
        } items[] = {{"LB001", "COMPLETE BLOOD COUNT", 250}, {"LB002", "URINALYSIS", 120}};
        for (int i = 0; i < 2; ++i)
            rows << QString("INSERT INTO billing..tbCashAssessment (LineID, RefNum, AssessDate, PayorName, IDNum, "
                            "RevenueID, ItemID, Description, Quantity, Amount, Status, ReceiptNum) VALUES "
                            "(%1, '%2', '03/10/2026', 'NAVARRO, PEDRO', 'CASH', 'LB', '%3', '%4', 1, %5, 'P', '%6')")
                        .arg(r.firstItem + i)
                        .arg(r.assessment, items[i].item, items[i].name)
                        .arg(items[i].amount)
                        .arg(r.receipt)
                 << QString("INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, "
                            "AssessUserID, ItemID, SourceID, AssessID, NetAmount, TransDate) VALUES "
                            "('LB', '%1', 'NAVARRO, PEDRO', %2, 1, '1001', '%3', 'LB', '%4', %2, '03/10/2026')")
                        .arg(r.receipt)
                        .arg(items[i].amount)
                        .arg(items[i].item)
                        .arg(r.firstItem + i);
    }
    return rows;
}

// What each window is called in the advice.
const QStringList kWindows = {"Per Item Adjustment", "Individual Adjustment", "OR Cancellation"};

} // namespace

TEST(ItemlessLineAdvice, NamesOnlyTheWindowsTheReaderMayOpenForThatReceiptOnThatDay)
{
    const QString later = "Per Item Adjustment and OR Cancellation take back only a receipt of the current collection "
                          "date, and %1 is of 03/10/2026: none of the windows you may open gives it back; a "
                          "supervisor may, by Individual Adjustment.";
    const QString notHers = "None of the windows you may open gives it back: its own cashier 2001 may, by Per Item "
                            "Adjustment (%1), and a supervisor by Individual Adjustment or, with the whole receipt, by "
                            "OR Cancellation.";
    struct Case
    {
        const char* reader;
        const char* receipt;
        bool receiptsDay;  // else two days later
        bool assessment;   // else the charge slip
        // The windows that reader opens for that receipt on that day and
        // that take the line back: Per Item Adjustment only for a receipt
        // of her own on its day, Individual Adjustment only for the
        // supervisor, OR Cancellation for the supervisor on the receipt's
        // day.
        QStringList windows;
        QString advice;
    };
    const Case cases[] = {
        {"1001", "OR0001162I", true, false, {"Per Item Adjustment"}, "Per Item Adjustment gives back the whole slip."},
        {"1001", "OR0001162I", true, true, {"Per Item Adjustment"},
         "Per Item Adjustment gives back its items one by one."},
        {"1001", "OR0001162I", false, false, {}, later.arg("OR0001162I")},
        {"1001", "OR0001162I", false, true, {}, later.arg("OR0001162I")},
        {"1001", "OR0001163I", true, false, {}, notHers.arg("the whole slip")},
        {"1001", "OR0001163I", true, true, {}, notHers.arg("its items one by one")},
        {"1001", "OR0001163I", false, true, {}, later.arg("OR0001163I")},
        {"2001", "OR0001162I", true, false, {"Individual Adjustment", "OR Cancellation"},
         "Individual Adjustment gives back the whole slip; OR Cancellation gives back the whole receipt."},
        {"2001", "OR0001162I", true, true, {"Individual Adjustment", "OR Cancellation"},
         "Individual Adjustment gives back the whole slip; OR Cancellation gives back the whole receipt."},
        {"2001", "OR0001162I", false, true, {"Individual Adjustment"}, "Individual Adjustment gives back the whole slip."},
        {"2001", "OR0001163I", true, false, {"Per Item Adjustment", "Individual Adjustment", "OR Cancellation"},
         "Per Item Adjustment and Individual Adjustment give back the whole slip, and OR Cancellation the whole "
         "receipt."},
        {"2001", "OR0001163I", true, true, {"Per Item Adjustment", "Individual Adjustment", "OR Cancellation"},
         "Per Item Adjustment gives back its items one by one; Individual Adjustment gives back the whole slip; OR "
         "Cancellation gives back the whole receipt."},
        {"2001", "OR0001163I", false, false, {"Individual Adjustment"}, "Individual Adjustment gives back the whole slip."},
        {"2001", "OR0001163I", false, true, {"Individual Adjustment"}, "Individual Adjustment gives back the whole slip."},
    };
    testsupport::TestServer server{receipts(), true};
    for (const Case& c : cases) {
        const QString slip = c.receipt == QString("OR0001162I") ? (c.assessment ? "AS000901" : "CS-0901")
                                                                  : (c.assessment ? "AS000902" : "CS-0902");
        SCOPED_TRACE(QString("%1 reads %2 of %3 on %4").arg(c.reader, slip, c.receipt,
                                                               c.receiptsDay ? "its day" : "a later day")
                         .toStdString());
        testsupport::CurrentUserFixture user{c.reader, server};
        session::Working().CutOffDate = QDateTime(QDate(2026, 3, c.receiptsDay ? 10 : 12), QTime(0, 0));
        const QString why = QString("%1 holds charge slip %2 as one line, which names none of the slip's items: a "
                                    "credit memo returns only an item that a receipt line names. ")
                                .arg(c.receipt, slip);
        const QString refusal = creditmemo::ItemlessLineRefusal(services::CurrentUserConnection(), c.receipt, slip,
                                                                 services::LogInContext());
        EXPECT_EQ(refusal, why + c.advice);
        // Where windows take it back, those named are hers, each of them;
        // where none does, none is offered to her.
        const QString advice = refusal.mid(why.size());
        if (c.windows.isEmpty()) {
            EXPECT_TRUE(advice.contains("none of the windows you may open", Qt::CaseInsensitive));
        } else {
            for (const QString& window : kWindows)
                EXPECT_EQ(advice.contains(window), c.windows.contains(window)) << window.toStdString();
        }
        session::ResetWorkingValues();
    }
}

// An advice naming such a line reaches the memo window's processing, which
// the supervisor does with a cashier on duty named: the posting refuses it
// telling her what takes it back for her, not for the cashier on duty, and
// nothing is stored.
TEST(ItemlessLineAdvice, AnAdviceOfSuchALineIsRefusedInTheWordsOfTheOneProcessingIt)
{
    World world{"2001"};
    for (const QString& row : receipts()) world.server.exec(row);
    world.server.exec("INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, "
                      "ItemID, Quantity) VALUES ('CA0000105', 'NAVARRO, PEDRO', 'LB', 'OR0001162I', 'AS000901', '', 1)");
    session::WorkingValues& w = session::Working();
    w.CurrentUserRights = w.CurrentUser->UserRights();
    w.CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    w.Shift = "1";
    {
        Screen s;
        MessageBoxScript boxes;
        s.lookUp("CA0000105", true);
        ASSERT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
        ASSERT_EQ(s.grid()->GetText(1, col::OR), "OR0001162I");
        ASSERT_EQ(s.grid()->GetText(1, col::ItemID), "");
        s.box("txtCollectorID")->setText("1001");
        QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
        s.shifts()->setCurrentIndex(0);
        s.dialog.findChild<QCheckBox*>("chkPrint")->setChecked(false);
        boxes.answerNext(ui::Answer::Yes);
        QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
        EXPECT_EQ(boxes.last().text,
                  "OR0001162I holds charge slip AS000901 as one line, which names none of the slip's items: a credit "
                  "memo returns only an item that a receipt line names. Individual Adjustment gives back the whole "
                  "slip; OR Cancellation gives back the whole receipt.");
        EXPECT_TRUE(s.dialog.isVisible());
        EXPECT_EQ(world.server.count("SELECT * FROM billing..tbCashCreditMemo WHERE RefNum = 'OR0001162I'"), 0);
    }
}
