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

#include "platform/db/Error.h"
#include "services/PrintQString.h"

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
    // Dr. Uy's fees pending on the day: "patient|fee" each.
    QStringList pendingOfUy() const
    {
        QStringList rows;
        for (const QString& row : PendingFees(TheDay, TheDay))
            if (row.startsWith("DR. UY, PAZ|")) rows << row.section('|', 1, 2);
        return rows;
    }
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
    QString voucher(const QString& number)
    {
        try {
            day->server.connect()->Execute("Billing..spCash_UpdateVoucherNo '" + number
                                           + "', '03/12/2026', '03/12/2026', 'ACME-01', 'DR015', '03/12/2026' ");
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
                    .endsWith("|DR. REYES, JOSE|D001"));
    EXPECT_EQ(VoucherPendingFees(TheDay, TheDay, TheDay),
              QStringList({"Refund transactions have been processed and updated. Click OK to exit the program."}));
    EXPECT_EQ(day->read("select DoctorID, FeeAmount, AccountNum from billing..tbBillRefundVoucher where TransDate >= "
                        "'2026-03-12'"),
              "D001|500|0012-3456-78");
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

} // namespace
