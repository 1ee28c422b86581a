// A doctor's fee paid on a temporary receipt that is then applied to an
// official receipt of other charges: the PR's postings are reversed in the
// OR's save, so its fee is a fee nowhere.  The refund window's pending list,
// the voucher numbering, the doctors' report and the bank upload all read
// one definition of a fee, and none of them sees it (nor its reversal).
#include "BankFixture.h"
#include "reports/DayOfReceipts.h"

#include "platform/db/Error.h"

using namespace banktest;

namespace {

// The pending rows of the refund window for the day, as it lists them:
// doctor and fee.
QStringList pendingOfTheDay()
{
    doctors::RegisterScreens();
    doctors::frmDoctorsRefund window;
    window.show();
    window.findChild<QDateEdit*>("DTPickerStart")->setDate(QDate(2026, 3, 12));
    window.findChild<QDateEdit*>("DTPickerEnd")->setDate(QDate(2026, 3, 12));
    window.findChild<QPushButton*>("cmdRetrieve")->click();
    QStringList rows;
    const TextGrid& pending = window.PendingGrid();
    for (int r = 1; r < pending.Rows(); ++r)
        if (!pending.TextMatrix(r, PendingCol::DoctorName).isEmpty())
            rows << pending.TextMatrix(r, PendingCol::DoctorName) + " " + pending.TextMatrix(r, PendingCol::ProfFee);
    return rows;
}

TEST(AppliedPRFee, AFeeOfAPRAppliedToAnORIsPendingNowhereAndCannotBeVouchered)
{
    reportstest::DayOfReceipts day;
    day.server.exec("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount) "
                    "VALUES ('DR015', 'UY', 'PAZ', '0077-0000-15')");
    day.logIn(reportstest::Santos);
    day.temporaryReceipt(reportstest::DayOfReceipts::feeOnTemporaryReceipt);
    const QString pr = day.saved.last();
    const QString feeLines = "select count(*) as n from billing..vwDoctorFeeLines where ItemID = 'DR015'";
    ASSERT_EQ(day.server.rows(feeLines, {"n"}), QStringList({"1"}));
    ASSERT_EQ(pendingOfTheDay().filter("UY"), QStringList({"DR. UY, PAZ 45.00"}));

    // The PR as the tender of a deposit of 45.00 on the patient's account.
    day.cashReceipt([&pr](savetest::FakeScreen& s) { reportstest::DayOfReceipts::depositByTemporaryReceipt(s, pr); });
    ASSERT_EQ(day.server.rows("select Status from billing..tbCashORMaster where RefNum = '" + pr + "'", {"Status"}),
              QStringList({"P"}));
    // The fee and its reversal stand on the account, adding up to nothing.
    ASSERT_EQ(day.server.rows("select count(*) as n, sum(Amount) as total from billing..tbBillDailyBill "
                              "where RefNum = '" + pr + "' and TransCode = 'FP'",
                              {"n", "total"}),
              QStringList({"2|0"}));

    EXPECT_EQ(pendingOfTheDay().filter("UY"), QStringList());
    EXPECT_EQ(day.server.rows(feeLines, {"n"}), QStringList({"0"}));
    try {
        day.server.connect()->Execute("Billing..spCash_UpdateVoucherNo 'RF00000901', '03/12/2026', '03/12/2026', "
                                      "'2600123', 'DR015', '03/12/2026'");
        ADD_FAILURE() << "a voucher was issued for the fee";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.Description(), "The fee of 2600123 for DR015 on 03/12/2026 is not pending.");
    }
    EXPECT_EQ(day.server.rows("select count(*) as n from billing..tbBillRefundVoucher where DoctorID = 'DR015'", {"n"}),
              QStringList({"0"}));
}

} // namespace
