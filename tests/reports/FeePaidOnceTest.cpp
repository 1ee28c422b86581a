// A doctor's fee is paid once, to its doctor, through the program's own
// saves and windows on the demo hospital: a fee given back to the payor
// (refunded, its line adjusted, returned in part by a credit memo) is
// pending for a voucher at what it still holds, or not at all; a fee a
// voucher pays is given back by no window until the voucher is recalled;
// and a fee taken from the patient's professional-fee charges, which keep
// the doctor's code, names its doctor in the pending list and is vouchered
// to him.
#include "DayOfReceiptsTest.h"
#include "PendingFees.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"
#include "../payment/save/screen/SaveWorld.h"
#include "support/DataFolders.h"
#include "support/RaceTerminals.h"

#include "platform/db/Error.h"
#include "platform/db/embedded/TakeBack.h"
#include "platform/db/embedded/WayBack.h"
#include "services/WayBackList.h"
#include "services/PrintQString.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace reportstest;

namespace {

const QDate TheDay(2026, 3, 12);
const QString Refunded = "Refund has been posted and receipt has been updated.";

class FeePaidOnce : public DayOfReceiptsTest
{
protected:
    void fresh() override
    {
        DayOfReceiptsTest::fresh();
        // The lump sum's doctor, on file so that the list names him.
        day->server.exec("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount) "
                         "VALUES ('DR015', 'UY', 'PAZ', '0077-0000-15')");
        day->logIn(Cruz);
    }

    // A company's lump sum of a hospital bill of 1,000.00 and Dr. Uy's fee
    // of 300.00, in cash.
    QString lumpSum()
    {
        day->cashReceipt(DayOfReceipts::companyWithDoctorsFee);
        return day->saved.value(day->saved.size() - 1);
    }
    // The doctor's fees pending on the day: "patient|fee" each.
    static QStringList pendingOf(const QString& doctorName)
    {
        QStringList rows;
        for (const QString& row : PendingFees(TheDay, TheDay))
            if (row.startsWith(doctorName + "|")) rows << row.section('|', 1, 2);
        return rows;
    }
    // Dr. Uy's fees pending on the day.
    QStringList pendingOfUy() const { return pendingOf("DR. UY, PAZ"); }
    QStringList refundFee(const QString& receipt)
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
        window.pickHolding(1, "DR015", nullptr);
        window.save();
        return told.texts();
    }
    QStringList adjustFee(const QString& receipt)
    {
        return AdjustLines(receipt, [](const QTreeWidgetItem& row) { return row.text(2) == "DR015"; });
    }
    // The voucher numbering of the pending fee of the lump sum's patient, as
    // the window sends it for its row; the server's refusal, empty when it
    // was numbered.
    QString voucher(const QString& number) { return voucherOf(number, "ACME-01", "DR015"); }
    // ... of the patient's fee of the doctor.
    QString voucherOf(const QString& number, const QString& patient, const QString& doctor)
    {
        try {
            day->server.connect()->Execute("Billing..spCash_UpdateVoucherNo '" + number + "', '03/12/2026', "
                                           "'03/12/2026', '" + patient + "', '" + doctor + "', '03/12/2026' ");
            return QString();
        } catch (const db::DbException& e) {
            return e.Description();
        }
    }
};

// Refunded, its line adjusted, or returned in part by a memo: the fee is
// pending at what it still holds, and no voucher is numbered for what was
// given back.
TEST_F(FeePaidOnce, AFeeGivenBackIsPendingOnlyForWhatItStillHolds)
{
    const QString refunded = lumpSum(), adjusted = lumpSum(), memo = lumpSum();
    ASSERT_EQ(pendingOfUy(), QStringList({"ACME-01|300.00", "ACME-01|300.00", "ACME-01|300.00"}));

    ASSERT_EQ(refundFee(refunded), QStringList({Refunded}));
    ASSERT_EQ(adjustFee(adjusted), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    // A memo line returning 200.00 of the fee, as the memo window sends it.
    day->server.connect()->Execute("Billing..spCash_ProcessCMAdvise 'FP', 'CM901', 'ACME-01', '', '200', '2001', '', "
                                   "'', '', '', '', '03/12/2026', 'O', 'DR015','','MD015', '', '', 0, '','','', 1, "
                                   "'03/12/2026', '2', '" + memo + "', '2001', '2'");

    EXPECT_EQ(pendingOfUy(), QStringList({"ACME-01|100.00"}));
    EXPECT_EQ(voucher("RF00000901"), "");
    EXPECT_EQ(day->read("select FeeAmount from billing..tbBillRefundVoucher where VoucherNum = 'RF00000901'"), "100");
    EXPECT_EQ(voucher("RF00000902"), "The fee of ACME-01 for DR015 on 03/12/2026 is not pending.");
    EXPECT_EQ(pendingOfUy(), QStringList());
}

// A fee a voucher pays is refused by every window that gives money back,
// each naming the voucher, and nothing is stored; once the voucher is
// recalled the refund goes through and the fee is pending nowhere.  A
// temporary receipt's fee a voucher pays keeps the receipt from being
// applied.
TEST_F(FeePaidOnce, AFeeAVoucherPaysIsGivenBackByNoWindowUntilTheVoucherIsRecalled)
{
    const QString lump = lumpSum();
    ASSERT_EQ(voucher("RF00000903"), "");
    const QString refused = "DR015 PROFESSIONAL FEE of " + lump
                            + " is paid to its doctor by refund voucher RF00000903. Recall the voucher in Refund to "
                              "Doctors before giving the fee back.";
    const auto stands = [&] {
        return day->read("select m.Amount, m.Status, (select count(*) from billing..tbCashRefunds h where h.RefNum = "
                         "m.RefNum), (select count(*) from billing..tbCashCreditMemo c where c.RefNum = m.RefNum) "
                         "from billing..tbCashORMaster m where m.RefNum = '" + lump + "'");
    };
    ASSERT_EQ(stands(), "1300||0|0");

    struct Path
    {
        const char* name;
        std::function<QStringList()> giveBack;
        QStringList told;
    };
    const Path paths[] = {
        {"refund", [&] { return refundFee(lump); }, {refused}},
        {"line adjustment", [&] { return adjustFee(lump); },
         {"Are you sure you want to adjust these item(s)?", refused}},
        {"credit memo", [&] { return creditmemotest::ProcessReceiptMemo(lump, "DR015", "2001", true); },
         {"Are you sure you want to process the Credit Memo Advise?", refused}},
        {"cancellation", [&] { return correctionstest::CancelInWindow(lump, 0); },
         {"This will CANCEL the receipt. Do you want to proceed?", refused}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        EXPECT_EQ(path.giveBack(), path.told);
        EXPECT_EQ(stands(), "1300||0|0");
    }

    day->server.connect()->Execute("Billing..spCash_RecallVoucherNo 'RF00000903', 'RF00000903' ");
    EXPECT_EQ(refundFee(lump), QStringList({Refunded}));
    EXPECT_EQ(stands(), "1000||1|0");
    EXPECT_EQ(pendingOfUy(), QStringList());

    // A temporary receipt whose fee a voucher pays is not applied to an
    // official receipt either: its closing, in the receipt's save, refuses.
    const QString pr = day->temporaryReceipt(DayOfReceipts::feeOnTemporaryReceipt);
    day->server.connect()->Execute("Billing..spCash_UpdateVoucherNo 'RF00000904', '03/12/2026', '03/12/2026', "
                                   "'2600123', 'DR015', '03/12/2026' ");
    try {
        day->server.connect()->Execute("Billing..spCash_CancelPR '" + pr + "', '2001', 'OR0099999'");
        ADD_FAILURE() << "applied";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.Number(), 50070);
        EXPECT_EQ(e.Description(), "DR015 PROFESSIONAL FEE of " + pr
                                       + " is paid to its doctor by refund voucher RF00000904. Recall the voucher in "
                                         "Refund to Doctors before giving the fee back.");
    }
    EXPECT_EQ(day->read("select Status from billing..tbCashORMaster where RefNum = '" + pr + "'"), "");
}

// The fee taken through the MD look-up of the temporary receipt screen
// keeps the doctor's code, as the patient's professional-fee charges do
// (Dr. Reyes is D001 on file, UB1001 at the bank): the pending list names
// him, his ID filters it, and the voucher is his.
TEST_F(FeePaidOnce, AFeeTakenThroughTheMDLookUpNamesItsDoctorAndIsVoucheredToHim)
{
    const QString pr = day->temporaryReceipt(DayOfReceipts::feeThroughTheMDLookUp);
    ASSERT_EQ(day->read("select ItemID from billing..tbBillDailyBill where RefNum = '" + pr + "' and TransCode = 'FP'"),
              "UB1001");
    EXPECT_EQ(PendingFees(TheDay, TheDay), QStringList({"DR. REYES, JOSE|260001|500.00|D001"}));
    EXPECT_TRUE(day->read("billing..sp_Bill_xDoctorsReport '03/12/2026','03/12/2026','D001',''")
                    .contains("|DR. REYES, JOSE|D001|"));
    EXPECT_EQ(VoucherPendingFees(TheDay, TheDay, TheDay),
              QStringList({"Refund transactions have been processed and updated. Click OK to exit the program."}));
    EXPECT_EQ(day->read("select DoctorID, FeeAmount, AccountNum from billing..tbBillRefundVoucher where TransDate >= "
                        "'2026-03-12'"),
              "D001|500|0012-3456-78");
}

// Two fees of one doctor typed on one receipt (300.00 and 200.00) are two
// lines, each paying its own fee: the second line adjusted takes its fee
// off the pending list and leaves the first; once the first is vouchered,
// its line alone is refused.
TEST_F(FeePaidOnce, TwoFeesOfOneDoctorOnOneReceiptAreEachTiedToTheirOwnLine)
{
    day->cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::companyWithDoctorsFee(s);
        for (const auto& [row, amount] : {std::pair{1, "300.00"}, std::pair{2, "200.00"}})
            s.line(row, {{SlipCol::Reference, "MD015"}, {SlipCol::Code, "FP"}, {SlipCol::ItemID, "DR015"},
                         {SlipCol::Description, "PROFESSIONAL FEE"}, {SlipCol::DiscCode, ""},
                         {SlipCol::DiscAmount, ""}, {SlipCol::Amount, amount}, {SlipCol::Net, amount}});
        DayOfReceipts::pay(s.entry, "500.00", DayOfReceipts::Tender::Cash);
    });
    const QString r = day->saved.last();
    ASSERT_EQ(pendingOfUy(), QStringList({"ACME-01|300.00", "ACME-01|200.00"}));
    // The line of the doctor's fee of that amount, as the list shows it.
    const auto lineOf = [](const QString& amount) {
        return [amount](const QTreeWidgetItem& row) { return row.text(2) == "DR015" && row.text(4) == amount; };
    };
    const QString asked = "Are you sure you want to adjust these item(s)?";

    EXPECT_EQ(AdjustLines(r, lineOf("200")), QStringList({asked, "OR has been Adjusted."}));
    EXPECT_EQ(pendingOfUy(), QStringList({"ACME-01|300.00"}));
    ASSERT_EQ(voucher("RF00000951"), "");
    EXPECT_EQ(AdjustLines(r, lineOf("300")),
              QStringList({asked, "DR015 PROFESSIONAL FEE of " + r + " is paid to its doctor by refund voucher "
                                  "RF00000951. Recall the voucher in Refund to Doctors before giving the fee back."}));
    EXPECT_EQ(day->read("select count(*) from billing..tbBillRefundVoucher v where v.VoucherNum = 'RF00000951' and "
                        "not exists (select 1 from billing..vwDoctorFeeLines f where f.FeeLine = v.FeeLine)"),
              "0");
}

// The same fee taken at 400.00, below the 500.00 PHIC part of the in-patient
// 260001's house case: tagged and saved, its voucher pays the doctor 0.00,
// with no share, VAT, withholding or capital stock, never a negative amount.
TEST_F(FeePaidOnce, AFeeBelowItsPHICPartIsVoucheredAtZero)
{
    day->temporaryReceipt([](temporarysave::FakeTemporaryScreen& s) {
        DayOfReceipts::feeThroughTheMDLookUp(s);
        s.line(1, {{SlipCol::Net, "400.00"}, {SlipCol::Amount, "400.00"}});
        DayOfReceipts::pay(s.entry, "400.00", DayOfReceipts::Tender::Cash);
    });
    EXPECT_EQ(PendingFees(TheDay, TheDay), QStringList({"DR. REYES, JOSE|260001|400.00|D001"}));
    EXPECT_EQ(VoucherPendingFees(TheDay, TheDay, TheDay),
              QStringList({"Refund transactions have been processed and updated. Click OK to exit the program."}));
    EXPECT_EQ(day->read("select FeeAmount, PHICAmount, HospShare, GrossRefund, VatAmount, NetOfVat, WTaxAmount, "
                        "NetOfTax, CapitalStock, NetAmount, RefundAmount from billing..tbBillRefundVoucher "
                        "where TransDate >= '2026-03-12'"),
              "400|500|0|0|0|0|0|0|0|0|0");
}

// The item of the receipt holding `text` refunded in Per Item Adjustment;
// the messages shown.
QStringList refundItemOf(const QString& receipt, const QString& text)
{
    MessageBoxScript told;
    correctionstest::RefundWindow window;
    EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
    window.pickHolding(1, text, nullptr);
    window.save();
    return told.texts();
}

// A department's charge slip of the emergency room holding its fee and Dr.
// Lim's fee as an item of group "F", paid on the cash screen: the receipt
// keeps the slip as one line naming no item and the fee as a fee line of
// its own keeping the slip's number.  The same receipt holds a fee of Dr.
// Lim typed as a line of its own (as a bill's payment posts it), so that a
// fee tied to its doctor alone would be mixed up with the other.
class SlipFeePaidOnce : public FeePaidOnce
{
protected:
    void fresh() override
    {
        FeePaidOnce::fresh();
        for (const char* sql :
             {"INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, "
              "LocationID, LGRP, CashierActive, VAT) SELECT 'DF', 'DOCTORS FEES', 'D', 'PF', 'N', 'CR', '', 'F', 'Y', 0 "
              "WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = 'DF')",
              "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, "
              "AccountCode, Status) VALUES ('CS009901', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'ER', "
              "'D', '')",
              "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) "
              "VALUES ('CS009901', 'ER', 'ER001', 'EMERGENCY ROOM FEE', 1, 500), "
              "('CS009901', 'DF', 'D002', 'PROFESSIONAL FEE', 1, 1000)"})
            day->server.exec(sql);
    }

    // The receipt of the slip (1,500.00) and, unless `typed` is false, the
    // typed fee (300.00).
    QString slipAndTypedFee(bool typed = true)
    {
        day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::chargeSlip(s, "CS009901"); });
        const QString r = day->saved.last();
        if (!typed) return r;
        for (const char* sql :
             {"INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, "
              "DiscountPercent, DiscountAmount, NetAmount, RefNo, UserID, Particulars, IDNum, TransDate, "
              "TransactionType) SELECT RefNum, 'MDD002', 'FP', 'D002', 300, '', 0, 0, 300, RefNo, UserID, "
              "'PROFESSIONAL FEE', IDNum, TransDate, 'FP' FROM billing..tbCashChargeSlips WHERE RefNum = '%1'",
              "INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, TransDate, PayorIDNum, "
              "TransCode, ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark, PostedAt) SELECT IDNum, "
              "Payor, 300, UserID, 'P', TransDate, PayorIDNum, 'FP', 'D002', PatientType, RefNum, PaymentLetter, 'N', "
              "'N', PostedAt FROM billing..tbBillOpDailyOut WHERE RefNum = '%1' AND TransCode = 'FP'",
              "UPDATE billing..tbCashORMaster SET Amount = Amount + 300, CashAmount = CashAmount + 300, "
              "CashTendered = CashTendered + 300 WHERE RefNum = '%1'"})
            day->server.exec(QString(sql).arg(r));
        return r;
    }
    // Dr. Lim's fees pending on the day: "patient|fee" each.
    QStringList pendingOfLim() const { return pendingOf("DR. LIM, ANGELA"); }
    QString voucherOfLim(const QString& number) { return voucherOf(number, "O260001", "D002"); }
    // The receipt's amount and status, and what was handed back of it.
    QString stands(const QString& receipt) const
    {
        return day->read("select m.Amount, ifnull(m.Status, ''), (select ifnull(sum(h.Amount), 0) from "
                         "billing..tbCashRefunds h where h.RefNum = m.RefNum) from billing..tbCashORMaster m "
                         "where m.RefNum = '" + receipt + "'");
    }
    // Dr. Lim's fees in the doctors' report of the day: "receipt|gross"
    // each.
    QStringList reportedOfLim() const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "billing..spReport_DoctorFees '03/12/2026', '03/12/2026', '', '', 'R'");
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext())
            if (rs.Fields("DoctorID").Text() == "D002")
                rows << rs.Fields("RefNum").Text() + "|" + text::Format(rs.Fields("Gross").Number(), "#,##0.00");
        return rows;
    }
    // Dr. Lim's vouchers standing whose fee was given back to the payor: a
    // fee paid to both.
    QString paidToBoth() const
    {
        return day->read("select count(*) from billing..tbBillRefundVoucher v where v.DoctorID = 'D002' and "
                         "v.IDNum = 'O260001' and ifnull(v.Status, '') <> 'R' and "
                         "not exists (select 1 from billing..vwDoctorFeeLines f where f.FeeLine = v.FeeLine)");
    }
};

// The line a way of giving back takes: the slip's, the typed fee's, or the
// whole receipt.
enum class Takes { Slip, Typed, Receipt };

struct GivingBack
{
    const char* name;
    Takes takes;
    // Gives the receipt's line back; `refused`: the posting is to be refused
    // (no memo printout to close).
    std::function<QStringList(const QString&, bool refused)> giveBack;
    QStringList asked;  // before the posting
    QStringList done;   // after it
    QString handedBack; // what tbCashRefunds holds of the receipt
};

const QString Slip = "CS009901";

std::vector<GivingBack> waysOfGivingBack()
{
    // The line of Individual Adjustment's list with a cell holding `text`.
    const auto adjustLine = [](const QString& text) {
        return [text](const QString& r, bool) {
            return AdjustLines(r, [text](const QTreeWidgetItem& row) {
                for (int c = 0; c < row.columnCount(); ++c)
                    if (row.text(c).contains(text)) return true;
                return false;
            });
        };
    };
    const auto refundItem = [](const QString& text) {
        return [text](const QString& r, bool) { return refundItemOf(r, text); };
    };
    const QString cancelAsked = "This will CANCEL the receipt. Do you want to proceed?";
    const QString adjustAsked = "This will ADJUST the receipt. Do you want to proceed?";
    const QString adjustLineAsked = "Are you sure you want to adjust these item(s)?";
    return {
        {"Per Item Adjustment of the slip", Takes::Slip, refundItem(Slip), {}, {Refunded}, "1500"},
        {"Per Item Adjustment of the typed fee", Takes::Typed, refundItem("MDD002"), {}, {Refunded}, "300"},
        {"Individual Adjustment of the slip", Takes::Slip, adjustLine(Slip), {adjustLineAsked},
         {"OR has been Adjusted."}, "1500"},
        {"Individual Adjustment of the typed fee", Takes::Typed, adjustLine("D002"), {adjustLineAsked},
         {"OR has been Adjusted."}, "300"},
        {"credit memo of the typed fee", Takes::Typed,
         [](const QString& r, bool refused) { return creditmemotest::ProcessReceiptMemo(r, "D002", "2001", refused); },
         {"Are you sure you want to process the Credit Memo Advise?"}, {"Credit Memo Advise has been processed."}, "0"},
        {"Cancel OR", Takes::Receipt, [](const QString& r, bool) { return correctionstest::CancelInWindow(r, 0); },
         {cancelAsked}, {"OR has been CANCELLED."}, "0"},
        {"Adjust", Takes::Receipt, [](const QString& r, bool) { return correctionstest::CancelInWindow(r, 1); },
         {adjustAsked}, {"OR has been ADJUSTED."}, "0"},
        {"Correction", Takes::Receipt, [](const QString& r, bool) { return correctionstest::CancelInWindow(r, 2); },
         {adjustAsked}, {"OR has been ADJUSTED."}, "0"},
    };
}

// Each way of giving back, the fee's line given back first: the fee it
// paid leaves the pending list, the other fee stays and is vouchered, and
// no voucher is numbered for what was given back.
TEST_F(SlipFeePaidOnce, AFeeGivenBackWithItsLineIsPendingNoMore)
{
    for (const GivingBack& way : waysOfGivingBack()) {
        SCOPED_TRACE(way.name);
        fresh();
        const QString r = slipAndTypedFee();
        ASSERT_EQ(pendingOfLim(), QStringList({"O260001|1,000.00", "O260001|300.00"}));

        EXPECT_EQ(way.giveBack(r, false), way.asked + way.done);
        EXPECT_EQ(stands(r).section('|', 2), way.handedBack);
        const QStringList left = way.takes == Takes::Slip    ? QStringList({"O260001|300.00"})
                                 : way.takes == Takes::Typed ? QStringList({"O260001|1,000.00"})
                                                             : QStringList();
        EXPECT_EQ(pendingOfLim(), left);
        QStringList reported;
        for (const QString& fee : left) reported << r + "|" + fee.section('|', 1);
        EXPECT_EQ(reportedOfLim(), reported);
        EXPECT_EQ(voucherOfLim("RF00000911"), left.isEmpty() ? "The fee of O260001 for D002 on 03/12/2026 is not pending." : "");
        EXPECT_EQ(voucherOfLim("RF00000912"), "The fee of O260001 for D002 on 03/12/2026 is not pending.");
        EXPECT_EQ(pendingOfLim(), QStringList());
        EXPECT_EQ(paidToBoth(), "0");
    }
}

// Each way of giving back, both fees vouchered first: the way that gives
// back a fee's line is refused naming that fee's voucher, nothing stored;
// once that voucher is recalled it goes through, while the other fee's
// voucher stands and stops nothing.
TEST_F(SlipFeePaidOnce, ALineWhoseFeeAVoucherPaysIsGivenBackOnlyOnceTheVoucherIsRecalled)
{
    const QString refusal = "D002 PROFESSIONAL FEE of %1 is paid to its doctor by refund voucher %2. Recall the "
                            "voucher in Refund to Doctors before giving the fee back.";
    for (const GivingBack& way : waysOfGivingBack()) {
        SCOPED_TRACE(way.name);
        fresh();
        const QString r = slipAndTypedFee();
        ASSERT_EQ(voucherOfLim("RF00000921"), "");  // the slip's fee, the first
        ASSERT_EQ(voucherOfLim("RF00000922"), "");  // the typed fee
        ASSERT_EQ(day->read("select v.VoucherNum, v.FeeAmount from billing..tbBillRefundVoucher v "
                            "where v.VoucherNum like 'RF0000092%' order by v.VoucherNum"),
                  "RF00000921|1000 RF00000922|300");
        const QString before = stands(r);

        const QString paying = way.takes == Takes::Typed ? "RF00000922" : "RF00000921";
        EXPECT_EQ(way.giveBack(r, true), way.asked + QStringList({refusal.arg(r, paying)}));
        EXPECT_EQ(stands(r), before);

        const QStringList recalled = way.takes == Takes::Receipt ? QStringList({"RF00000921", "RF00000922"})
                                                                 : QStringList({paying});
        for (const QString& v : recalled)
            day->server.connect()->Execute("Billing..spCash_RecallVoucherNo '" + v + "', '" + v + "'");
        EXPECT_EQ(way.giveBack(r, false), way.asked + way.done);
        EXPECT_EQ(pendingOfLim(), QStringList());
        EXPECT_EQ(paidToBoth(), "0");
    }
}

// Two terminals at once on the slip's receipt: the supervisor adjusts the
// slip's line in Individual Adjustment while the doctors' clerk numbers the
// fee's voucher, one or the other first, round by round.  Exactly one of
// them goes through: the fee is paid to the patient or to its doctor.
TEST_F(SlipFeePaidOnce, TwoTerminalsGivingTheSlipBackAndVoucheringItsFeeOneGoesThrough)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        fresh();
        const QString r = slipAndTypedFee(false);
        testsupport::RaceTerminals terminals("SlipFeeRace.DISABLED_Terminal");
        for (const QString part : {"adjust", "voucher"}) {
            const bool late = (part == "adjust") == (round % 2 == 0);
            terminals.start({{"CASHIER_RACE_FOLDER", day->server.folder()},
                             {"CASHIER_RACE_PART", part},
                             {"CASHIER_RACE_RECEIPT", r},
                             {"CASHIER_RACE_DELAY", QString::number(late ? 50 + (round / 2) * 100 : 0)}});
        }
        ASSERT_TRUE(terminals.run());
        const QString said = terminals.said();
        const bool adjusted = said.contains("race: adjust OR has been Adjusted.");
        const bool vouchered = said.contains("race: voucher numbered");
        EXPECT_NE(adjusted, vouchered) << said.toStdString();
        EXPECT_EQ(day->read("select count(*) from billing..tbBillRefundVoucher where VoucherNum = 'RF00000931'"),
                  vouchered ? "1" : "0");
        EXPECT_EQ(stands(r), adjusted ? "0||1500" : "1500||0");
        EXPECT_EQ(paidToBoth(), "0");
        EXPECT_EQ(pendingOfLim(), QStringList());
    }
}

// A fee an assessment carries (Dr. Lim's, an item of group "F" beside a
// laboratory test, posted under its department code) is owed to its doctor:
// listed pending and vouchered.  It is tied to its own item: the test's
// refund leaves it whole, and while its voucher pays it, its own refund is
// refused until the voucher is recalled.  The doctors' report of the day
// lists it as the pending list does.
TEST_F(SlipFeePaidOnce, AFeeAnAssessmentCarriesIsOwedToItsDoctorAndGoesBackWithItsItemAlone)
{
    day->server.exec("INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, "
                     "ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID) "
                     "VALUES ('AS009902', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'LB', 'LB001', 'CBC', 1, "
                     "250, '', 'D', 'LB', '1002', '1001'), ('AS009902', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', "
                     "'H000103', 'DF', 'D002', 'PROFESSIONAL FEE', 1, 800, '', 'D', 'LB', '1002', '1001')");
    day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS009902"); });
    const QString r = day->saved.last();
    EXPECT_EQ(pendingOfLim(), QStringList({"O260001|800.00"}));
    EXPECT_EQ(reportedOfLim(), QStringList({r + "|800.00"}));
    ASSERT_EQ(voucherOfLim("RF00000941"), "");
    EXPECT_EQ(day->read("select FeeAmount from billing..tbBillRefundVoucher where VoucherNum = 'RF00000941'"), "800");

    EXPECT_EQ(refundItemOf(r, "LB001"), QStringList({Refunded}));
    EXPECT_EQ(paidToBoth(), "0");
    const QString refused = "D002 PROFESSIONAL FEE of " + r
                            + " is paid to its doctor by refund voucher RF00000941. Recall the voucher in Refund to "
                              "Doctors before giving the fee back.";
    const QString before = stands(r);
    EXPECT_EQ(refundItemOf(r, "D002"), QStringList({refused}));
    EXPECT_EQ(stands(r), before);

    day->server.connect()->Execute("Billing..spCash_RecallVoucherNo 'RF00000941', 'RF00000941'");
    EXPECT_EQ(pendingOfLim(), QStringList({"O260001|800.00"}));
    EXPECT_EQ(refundItemOf(r, "D002"), QStringList({Refunded}));
    EXPECT_EQ(pendingOfLim(), QStringList());
    EXPECT_EQ(voucherOfLim("RF00000942"), "The fee of O260001 for D002 on 03/12/2026 is not pending.");
}


// A folder that the release before left (schema version 7), whose
// emergency room charged Dr. Lim's fee on its slip and whose laboratory
// assessment carries Dr. Bautista's, brought up by this program's start.
class FeesOfAFolderBefore : public SlipFeePaidOnce
{
protected:
    std::unique_ptr<QTemporaryDir> folder;

    void fresh() override
    {
        day.reset();
        folder = std::make_unique<QTemporaryDir>();
        testsupport::MakeFolderOfVersion(folder->path(), 7);
        day = std::make_unique<DayOfReceipts>(folder->path());
        for (const char* sql :
             {"INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, "
              "LocationID, LGRP, CashierActive, VAT) VALUES ('DF', 'DOCTORS FEES', 'D', 'PF', 'N', 'CR', '', 'F', 'Y', 0)",
              "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, "
              "AccountCode, Status) VALUES ('CS009901', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'ER', "
              "'D', '')",
              "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) "
              "VALUES ('CS009901', 'ER', 'ER001', 'EMERGENCY ROOM FEE', 1, 500), "
              "('CS009901', 'DF', 'D002', 'PROFESSIONAL FEE', 1, 1000)",
              "INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, "
              "Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID) VALUES "
              "('AS009902', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'LB', 'LB001', 'CBC', 1, 250, '', "
              "'D', 'LB', '1002', '1001'), ('AS009902', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'DF', "
              "'D003', 'READING FEE', 1, 400, '', 'D', 'LB', '1002', '1001')"})
            day->server.exec(sql);
        ASSERT_EQ(db::embedded::prepareDataFolder(folder->path()).did, db::embedded::FolderStart::Upgraded);
        day->logIn(Santos);
    }
    // The program's connections on the folder let go, as when it closes.
    void close()
    {
        day->user.reset();
        session::Working().DBConnection.reset();
    }
    // The release before's own refusals of a handback, as its procedures
    // ask them of the folder's views (those of its version once the folder
    // is taken back): a whole receipt's cancellation refuses for any voucher
    // its fee view shows on the receipt; a line's handback for one on a fee
    // of the doctor the line names as its item.
    QString refusedByTheReleaseBefore(const QString& receipt, const QString& lineOf = {}) const
    {
        if (lineOf.isEmpty())
            return day->read("SELECT v.VoucherNum FROM billing..vwFeeVouchers v WHERE v.RefNum = '" + receipt + "'");
        return day->read("SELECT v.VoucherNum FROM billing..tbCashChargeSlips c JOIN billing..vwFeeVouchers v "
                         "ON v.RefNum = '" + receipt + "' AND v.ItemID = c.ItemID WHERE c.RefNum = '" + receipt
                         + "' AND (c.ChargeSlip = '" + lineOf + "' OR c.ItemID = '" + lineOf
                         + "') AND IFNULL(c.ItemID, '') <> ''");
    }
};

// Paid and vouchered in this program: the slip's fee (its line names no
// item), the fee the assessment carries, and a fee of Dr. Lim typed on the
// slip's receipt.  The release before sees only the typed fee's voucher, so
// the way back names the other two, with their receipts and doctors, and is
// refused, every byte as it was.  Once those two are recalled the folder
// goes back, and the release before's refusals stop every handback of what
// the voucher left standing pays, and nothing else.
TEST_F(FeesOfAFolderBefore, AVoucherTheReleaseBeforeCannotSeeKeepsTheFolderFromGoingBackUntilRecalled)
{
    const QString slip = slipAndTypedFee();
    day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS009902"); });
    const QString assessed = day->saved.last();
    ASSERT_EQ(voucherOfLim("RF00000951"), "");  // the slip's fee, the first
    ASSERT_EQ(voucherOfLim("RF00000952"), "");  // the typed fee
    ASSERT_EQ(voucherOf("RF00000953", "O260001", "D003"), "");
    ASSERT_EQ(day->read("SELECT VoucherNum, FeeAmount FROM billing..tbBillRefundVoucher WHERE VoucherNum LIKE "
                        "'RF0000095%' ORDER BY VoucherNum")
                  .toStdString(),
              "RF00000951|1000 RF00000952|300 RF00000953|400");
    close();

    const QMap<QString, QByteArray> files = testsupport::FolderFiles(folder->path());
    QString refused;
    try {
        db::embedded::takeDataFolderBack(folder->path());
    } catch (const db::embedded::DataFolderRefused& e) {
        refused = e.Description();
    }
    EXPECT_TRUE(refused.contains(QString("refund voucher RF00000951 pays DR. LIM, ANGELA 1,000.00 for the fee on %1 of "
                                         "charge slip CS009901; refund voucher RF00000953 pays DR. BAUTISTA, CARLOS "
                                         "400.00 for the fee on %2 carried by AS009902: the program of version 7 does "
                                         "not see a voucher on such a fee")
                                     .arg(slip, assessed)))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains("RF00000952")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("Recall each voucher that is not released in Refund to Doctors")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("Every file was left as it was.")) << refused.toStdString();
    // The documents in the reader's words, not the step's file.
    EXPECT_FALSE(refused.contains(".sql")) << refused.toStdString();
    // No voucher released: nothing the program before must never give back.
    EXPECT_FALSE(refused.contains("never cancel")) << refused.toStdString();
    EXPECT_EQ(testsupport::FolderFiles(folder->path()), files);
    EXPECT_EQ(db::embedded::folderSchemaVersion(folder->path()), db::embedded::scriptsSchemaVersion());

    for (const char* voucher : {"RF00000951", "RF00000953"})
        day->server.connect()->Execute(QString("Billing..spCash_RecallVoucherNo '%1', '%1'").arg(voucher));
    EXPECT_EQ(db::embedded::takeDataFolderBack(folder->path()).toVersion, 7);
    EXPECT_EQ(db::embedded::folderSchemaVersion(folder->path()), 7);

    // The voucher left standing is refused by every handback of its fee
    // (the receipt's cancellation and the typed line's), and the fees whose
    // vouchers were recalled go back, as they should, with nothing paying
    // them.
    EXPECT_EQ(refusedByTheReleaseBefore(slip).toStdString(), "RF00000952");
    EXPECT_EQ(refusedByTheReleaseBefore(slip, "MDD002").toStdString(), "RF00000952");
    EXPECT_EQ(refusedByTheReleaseBefore(slip, "CS009901").toStdString(), "");
    EXPECT_EQ(refusedByTheReleaseBefore(assessed).toStdString(), "");
    EXPECT_EQ(refusedByTheReleaseBefore(assessed, "D003").toStdString(), "");
    EXPECT_EQ(day->read("SELECT VoucherNum FROM billing..tbBillRefundVoucher WHERE VoucherNum LIKE 'RF0000095%' "
                        "AND ifnull(Status, '') <> 'R'")
                  .toStdString(),
              "RF00000952");
}

// The list of `copy`, as the program last wrote it.
QString listOf(const QString& copy)
{
    QFile f(db::embedded::issuedSinceFile(copy));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString plainText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).remove('`').simplified() : QString();
}

// A released voucher on a fee the release before cannot see: the doctor has
// been paid, the voucher is never recalled, so the way back stays refused.
// Its refusal, the copy's list and any message that offers the copy as the
// last resort say, with the voucher, the fee and its receipt, that the
// program before must never give that receipt or fee back (it would pay the
// fee to the payor as well), and the list says it cannot make the voucher
// again; a voucher it can see is made again and released there; the guide
// tells the same steps.
TEST_F(FeesOfAFolderBefore, AReleasedVoucherItCannotSeeIsNamedWithWhatThePutBackCopyMustNeverGiveBack)
{
    services::registerWayBackList();
    const QString slip = slipAndTypedFee();
    day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS009902"); });
    const QString assessed = day->saved.last();
    ASSERT_EQ(voucherOfLim("RF00000951"), "");  // the slip's fee: not released
    ASSERT_EQ(voucherOfLim("RF00000952"), "");  // the typed fee, which the release before sees
    ASSERT_EQ(voucherOf("RF00000953", "O260001", "D003"), "");  // the assessment's fee
    for (const char* voucher : {"RF00000952", "RF00000953"})
        day->server.connect()->Execute(
            QString("Billing..spCash_ReleaseVoucherNo '%1', '%1', '03/13/2026'").arg(voucher));
    close();
    const QString copy = db::embedded::newestCopy(folder->path());
    ASSERT_TRUE(QFileInfo(copy).fileName().startsWith("before-upgrade-7-")) << copy.toStdString();

    const QString never = QString("In the program before never cancel, adjust or correct %1 in \"OR Cancellation\", "
                                  "nor give its fee of 400.00 (carried by AS009902) back in \"Receipt Adjustment\" or "
                                  "\"OR Detailed Cancellation\": DR. BAUTISTA, CARLOS was paid it by RF00000953, which "
                                  "that program does not see, and it would give the fee back to the payor as well.")
                              .arg(assessed);

    // The refusal: each voucher named, the released one so said, and after
    // its offer of the copy, what must then never be given back.
    const QMap<QString, QByteArray> files = testsupport::FolderFiles(folder->path());
    QString refused;
    try {
        db::embedded::takeDataFolderBack(folder->path());
    } catch (const db::embedded::DataFolderRefused& e) {
        refused = e.Description();
    }
    EXPECT_TRUE(refused.contains(QString("refund voucher RF00000953 (released) pays DR. BAUTISTA, CARLOS 400.00 for "
                                         "the fee on %1 carried by AS009902")
                                     .arg(assessed)))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains("put its copy back as the way back says, the last resort")) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(" " + never)) << refused.toStdString();
    EXPECT_FALSE(refused.contains("RF00000951, which")) << refused.toStdString();
    EXPECT_EQ(testsupport::FolderFiles(folder->path()), files);

    // The copy's list: every voucher made since and each release, with what
    // the program before can and cannot do with it.
    db::embedded::noteIssuedSince(folder->path());
    const QString list = listOf(copy);
    const auto lineOf = [&list](const QString& voucher) {
        for (const QString& line : list.split('\n'))
            if (line.contains("voucher " + voucher + " made")) return line;
        return QString();
    };
    struct Listed {
        const char* voucher;
        QStringList says;
        QStringList saysNot;
    };
    const Listed listed[] = {
        {"RF00000951",
         {QString("the fee on %1 of charge slip CS009901; not released").arg(slip),
          "The program before cannot make RF00000951 again", "Pay nothing on RF00000951"},
         {"click Save: it is issued", "never cancel"}},
        {"RF00000952",
         {"released on 03/13/2026", "click Save: it is issued as RF00000952",
          "then release RF00000952 with Release (Processed Refunds), on 03/13/2026"},
         {"cannot make", "never cancel"}},
        {"RF00000953",
         {QString("the fee on %1 carried by AS009902; released on 03/13/2026: the doctor has been paid it").arg(assessed),
          "The program before cannot make RF00000953 again", never},
         {"click Save: it is issued"}},
    };
    for (const Listed& l : listed) {
        SCOPED_TRACE(l.voucher);
        const QString line = lineOf(l.voucher);
        for (const QString& said : l.says) EXPECT_TRUE(line.contains(said)) << line.toStdString();
        for (const QString& said : l.saysNot) EXPECT_FALSE(line.contains(said)) << line.toStdString();
    }

    // A folder too damaged to be taken back: the copy offered as the last
    // resort, with the same warning.
    QFile::rename(folder->filePath("station.db"), folder->filePath("station.db.aside"));
    QString damaged;
    try {
        db::embedded::takeDataFolderBack(folder->path());
    } catch (const db::embedded::DataFolderRefused& e) {
        damaged = e.Description();
    }
    QFile::rename(folder->filePath("station.db.aside"), folder->filePath("station.db"));
    EXPECT_TRUE(damaged.contains("put its copy back instead, as the last resort")) << damaged.toStdString();
    EXPECT_TRUE(damaged.contains(never)) << damaged.toStdString();

    // The guide: no road to the program before that leaves the fee to be
    // given back.
    const QString guide = plainText(QString(CASHIER_SERVER_DIR) + "/../docs/data-folder.md");
    for (const char* step :
         {"While a voucher that is released stands on such a fee, stay on this release",
          "never cancel, adjust or correct its receipt in \"OR Cancellation\", nor give the fee back in \"Receipt "
          "Adjustment\" or \"OR Detailed Cancellation\"",
          "A voucher the list says the program before cannot make again is not made again: where it is released, "
          "never give back in the program before the receipt and fee the list names with it"})
        EXPECT_TRUE(guide.contains(step)) << step;
}

} // namespace

// A terminal of the race above: its part, on the receipt, once told to go.
TEST(SlipFeeRace, DISABLED_Terminal)
{
    using namespace reportstest;
    const QString folder = qEnvironmentVariable("CASHIER_RACE_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP();
    const QString receipt = qEnvironmentVariable("CASHIER_RACE_RECEIPT");
    DayOfReceipts day(folder);
    day.logIn(Cruz);
    session::Working().CurrentUserRights = "AS";
    if (qEnvironmentVariable("CASHIER_RACE_PART") == "adjust") {
        const auto press = AdjustLinesLater(receipt, [](const QTreeWidgetItem& row) {
            for (int c = 0; c < row.columnCount(); ++c)
                if (row.text(c).contains("CS009901")) return true;
            return false;
        });
        testsupport::RaceTerminals::ReadyThenWaitForGo();
        const QStringList told = press();
        testsupport::RaceTerminals::Done("race: adjust " + told.value(told.size() - 1).toStdString());
        return;
    }
    testsupport::RaceTerminals::ReadyThenWaitForGo();
    try {
        day.server.connect()->Execute("Billing..spCash_UpdateVoucherNo 'RF00000931', '03/12/2026', '03/12/2026', "
                                      "'O260001', 'D002', '03/12/2026' ");
        testsupport::RaceTerminals::Done("race: voucher numbered");
    } catch (const db::DbException& e) {
        testsupport::RaceTerminals::Done("race: voucher " + e.Description().toStdString());
    }
}
