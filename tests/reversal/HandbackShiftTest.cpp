// A cashier who worked the first shift logs in again for the second: her
// log-in writes the second shift in her terminal row, and every save she
// makes then (cash, manual, temporary, a temporary receipt posted) keeps it
// there.  Each handback she makes afterwards, of a receipt of her first
// shift, by the refund window and by the line adjustment window, is booked
// in the second shift, and the day's reports of each shift agree with the
// stored rows.  The charge slip the refund gave back is paid again by her
// next receipt.
#include "session/WorkingValues.h"
#include "../reports/DayOfReceipts.h"

#include "../corrections/RefundWindow.h"

#include "support/Recorder.h"

#include <QTreeWidget>

using namespace reportstest;

namespace {

// The same cashier, logged in for the second shift, her counters where the
// first shift left them and beyond.
const Collector SantosLater = {"1001", "2", 1211, 60, 811, "I", "Maria L. Santos", 41};

// The laboratory's charge slip CS000301 of the in-patient DELA CRUZ, JUAN
// (370.00) paid in cash.
void inPatientsSlip(savetest::FakeScreen& s)
{
    DayOfReceipts::chargeSlip(s, "CS000301");
    s.entry.paymentCode = "CI - INPATIENT";
    s.entry.accountNum = "H000101";
}

TEST(HandbackShift, HandbacksAfterHerSavesAreBookedInTheShiftSheWorks)
{
    session::Working().CurrentUserRights = "AS";
    DayOfReceipts day;
    const auto read = [&day](const QString& sql) { return day.read(sql); };
    const auto terminalShift = [&] {
        return read("select Shift from billing..tbCashReceiptTerminal where TerminalID = '1001'");
    };

    day.logIn(Santos);
    day.server.exec("UPDATE billing..tbCashReceiptTerminal SET Shift = '1' WHERE TerminalID = '1001'");
    day.cashReceipt(inPatientsSlip);
    const QString paid = day.saved.last();
    ASSERT_EQ(read("select Shift, Amount from billing..tbCashORMaster where RefNum = '" + paid + "'"), "1|370");
    ASSERT_EQ(read("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'"),
              "P|" + paid);
    day.cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::deposit(s, "DAN UY", "700.00", DayOfReceipts::Tender::Cash);
    });
    const QString deposit = day.saved.last();

    // The second shift: her log-in writes it; each save sends it and leaves it.
    day.logIn(SantosLater);
    day.server.exec("UPDATE billing..tbCashReceiptTerminal SET Shift = '2' WHERE TerminalID = '1001'");
    {
        testsupport::Recorder rec;
        const std::pair<const char*, std::function<void()>> saves[] = {
            {"cash", [&] {
                 day.cashReceipt([](savetest::FakeScreen& s) {
                     DayOfReceipts::deposit(s, "ANA CRUZ", "500.00", DayOfReceipts::Tender::Cash);
                 });
             }},
            {"manual", [&] { day.manualReceipt(DayOfReceipts::typedFee); }},
            {"temporary", [&] { day.temporaryReceipt(DayOfReceipts::twoDeposits); }},
            {"temporary posted", [&] { day.postTemporaryReceipt(day.saved.last()); }},
        };
        for (const auto& [kind, save] : saves) {
            SCOPED_TRACE(kind);
            const qsizetype before = rec.matching(QRegularExpression("spCash_UpdateReceipt3")).size();
            save();
            const QStringList counters = rec.matching(QRegularExpression("spCash_UpdateReceipt3"));
            ASSERT_GT(counters.size(), before);
            EXPECT_TRUE(counters.last().endsWith(", '2'")) << counters.last().toStdString();
            EXPECT_EQ(terminalShift(), "2");
        }
    }
    // The credit memo window proposes the shift her terminal is in.
    EXPECT_EQ(read("billing..spCash_GetShiftName '1001'"), "2nd Shift (2:00 PM - 10:00 PM)");

    // Her handbacks of the first shift's receipts: the slip's line refunded,
    // the deposit's line adjusted.
    EXPECT_EQ(correctionstest::RefundOneItem(paid, "CS000301"),
              QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(AdjustLines(deposit, [](const QTreeWidgetItem&) { return true; }).value(1), "OR has been Adjusted.");
    EXPECT_EQ(read("select RefNum, Kind, Amount, UserID, Shift from billing..tbCashRefunds order by RefundID"),
              paid + "|R|370|1001|2 " + deposit + "|A|700|1001|2");

    // Each shift's reports hold the handbacks booked in it, as the rows do.
    for (const QString shift : {"1", "2"}) {
        SCOPED_TRACE(shift.toStdString());
        const QString handedBack = QString::number(
            0.0 - day.number("select total(Amount) from billing..tbCashRefunds where UserID = '1001' and Shift = '"
                             + shift + "'"),
            'f', 1);
        EXPECT_EQ(handedBack, shift == "2" ? "-1070.0" : "0.0");
        const auto sum = [&](const QString& call, const QString& column, const QString& handback) {
            db::Recordset rs = day.server.connect()->OpenRecordset(call);
            double total = 0;
            for (; !rs.Eof(); rs.MoveNext())
                if (handback == "Receipts" ? rs.Fields("Receipts").Number() == 0 : !rs.Fields(handback).IsNull())
                    total += rs.Fields(column).Number();
            return QString::number(total, 'f', 1);
        };
        EXPECT_EQ(sum("billing..spReport_DailyReceipts '03/12/2026', '', '1001', '" + shift + "', '', ''", "Total",
                      "Receipts"),
                  handedBack);
        EXPECT_EQ(sum("billing..spReport_DailyReceiptLines '03/12/2026', '1001', '" + shift + "'", "Amount",
                      "HandbackID"),
                  handedBack);
        EXPECT_EQ(sum("billing..spReport_DepartmentLines '03/12/2026', '03/12/2026', '1001', '" + shift + "'",
                      "NetAmount", "HandbackID"),
                  handedBack);
    }

    // The slip, given back whole, is open and paid by her next receipt.
    EXPECT_EQ(read("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'"), "|");
    day.cashReceipt(inPatientsSlip);
    EXPECT_EQ(read("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'"),
              "P|" + day.saved.last());
    EXPECT_EQ(read("select Shift, Amount from billing..tbCashORMaster where RefNum = '" + day.saved.last() + "'"),
              "2|370");
}

// The figures of one drawer (a collector, a shift, or both; empty: any) in
// the three collection reports of the day: the receipts' totals, their
// lines by revenue and by department.
QStringList reported(DayOfReceipts& day, const QString& collector, const QString& shift)
{
    const auto sum = [&](const QString& call, const QString& column) {
        db::Recordset rs = day.server.connect()->OpenRecordset(call);
        double total = 0;
        for (; !rs.Eof(); rs.MoveNext()) total += rs.Fields(column).Number();
        return QString::number(total, 'f', 2);
    };
    return {sum("billing..spReport_DailyReceipts '03/12/2026', '', '" + collector + "', '" + shift + "', '', ''",
                "Total"),
            sum("billing..spReport_DailyReceiptLines '03/12/2026', '" + collector + "', '" + shift + "'", "Amount"),
            sum("billing..spReport_DepartmentLines '03/12/2026', '03/12/2026', '" + collector + "', '" + shift + "'",
                "NetAmount")};
}

// Santos takes three payments in the first shift; in the second, Cruz
// cancels one whole and adjusts another's line.  The first shift and Santos
// keep all they took; the second shift and Cruz show what he gave back, the
// cancellation too; each report of each drawer equals the drawer.  A
// receipt Santos cancels herself in her own shift is void there, as before.
TEST(HandbackShift, AWholeCancellationIsBookedInTheDrawerThatGaveItBack)
{
    session::Working().CurrentUserRights = "AS";
    DayOfReceipts day;
    day.logIn(Santos);
    day.server.exec("UPDATE billing..tbCashReceiptTerminal SET Shift = '1' WHERE TerminalID = '1001'");
    day.cashReceipt(inPatientsSlip);
    day.cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::deposit(s, "DAN UY", "700.00", DayOfReceipts::Tender::Cash);
    });
    const QString deposit = day.saved.last();
    day.cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::deposit(s, "ANA CRUZ", "1500.00", DayOfReceipts::Tender::Cash);
    });
    const QString large = day.saved.last();
    day.cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::deposit(s, "LEA UY", "80.00", DayOfReceipts::Tender::Cash);
    });
    const QString voided = day.saved.last();
    day.cancelReceipt(voided);
    EXPECT_EQ(day.read("select CancelledBy, ifnull(CancelShift, '-') from billing..tbCashORMaster where RefNum = '"
                       + voided + "'"),
              "1001|-");

    day.logIn(Cruz);
    day.cancelReceipt(large);
    EXPECT_EQ(AdjustLines(deposit, [](const QTreeWidgetItem&) { return true; }).value(1), "OR has been Adjusted.");
    EXPECT_EQ(day.read("select CancelledBy, CancelShift from billing..tbCashORMaster where RefNum = '" + large + "'"),
              "2001|2");

    const QStringList took = {"2570.00", "2570.00", "2570.00"};
    const QStringList gaveBack = {"-2200.00", "-2200.00", "-2200.00"};
    EXPECT_EQ(reported(day, "1001", "1"), took);
    EXPECT_EQ(reported(day, "1001", ""), took);
    EXPECT_EQ(reported(day, "", "1"), took);
    EXPECT_EQ(reported(day, "2001", "2"), gaveBack);
    EXPECT_EQ(reported(day, "2001", ""), gaveBack);
    EXPECT_EQ(reported(day, "", "2"), gaveBack);
    EXPECT_EQ(reported(day, "", ""), QStringList({"370.00", "370.00", "370.00"}));
    // The cancellation stands in the second shift, marked, as a handback.
    EXPECT_EQ(day.read("select RefNum, Mark, Total, Receipts from billing..vwReportReceipts where UserID = '2001' "
                       "and HandbackID = 0"),
              large + "|CANCELLED|-1500|0");
    EXPECT_EQ(day.read("select Mark, Total from billing..vwReportReceipts where RefNum = '" + large
                       + "' and HandbackID is null"),
              "|1500");
}

// A save of a terminal that names no shift (the release before sends an
// empty one) leaves the shift of her log-in on her terminal row.
TEST(HandbackShift, ASaveNamingNoShiftKeepsTheOneOnRecord)
{
    DayOfReceipts day;
    day.server.exec("UPDATE billing..tbCashReceiptTerminal SET Shift = '2' WHERE TerminalID = '1001'");
    day.server.exec("billing..spCash_UpdateReceipt3 '1001','0','99999999','1202','I','0001200','1','Maria L. Santos',"
                    "'A', ' 301', ' 0', '801', 'I', '0','V', ''");
    EXPECT_EQ(day.read("select ORNumber, Shift from billing..tbCashReceiptTerminal where TerminalID = '1001'"),
              "1202|2");
    day.server.exec("billing..spCash_UpdateReceipt3 '1001','0','99999999','1203','I','0001200','1','Maria L. Santos',"
                    "'A', ' 301', ' 0', '801', 'I', '0','V', '3'");
    EXPECT_EQ(day.read("select ORNumber, Shift from billing..tbCashReceiptTerminal where TerminalID = '1001'"),
              "1203|3");
}

} // namespace
