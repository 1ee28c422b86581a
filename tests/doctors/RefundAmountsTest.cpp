// The amounts a refund voucher pays its doctor, from the voucher's columns
// and case type: the worked House and Private cases, no VAT, the fee taken
// from PFFee only for a fee-less line without a numeric ID, case types that
// are not exactly "Private Case", and columns that are Null or not numbers.
#include "doctors/RefundAmounts.h"

#include "platform/db/Currency.h"
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace doctors;

namespace {

VoucherRecord voucher(QVariant pf = 5000, QVariant vat = 0.12)
{
    VoucherRecord v;
    v.IDNum = "260001";
    v.pf = QVariant::fromValue(db::Currency::fromInt(pf.toInt()));
    if (pf.isNull()) v.pf = QVariant();
    v.pfdiscount = QVariant::fromValue(db::Currency::fromInt(0));
    v.PFFee = QVariant::fromValue(db::Currency::fromInt(900));
    v.PHICPF = QVariant::fromValue(db::Currency::fromInt(1000));
    v.vat = vat;
    v.WithHoldingTax = 0.10;
    v.capitalstock = 2;
    return v;
}

// The nine amounts as a two-decimal list shows them.
QStringList shown(const RefundAmounts& a)
{
    QStringList out;
    for (double d : {a.ProfFee, a.HospShare, a.GrossRefund, a.Vat, a.NetOfVat, a.WTax, a.NetOfTax, a.CapitalStock,
                     a.NetAmount})
        out << text::FormatNumber(d);
    return out;
}

} // namespace

TEST(RefundAmounts, HouseAndPrivateCasesAsWorked)
{
    EXPECT_EQ(shown(ComputeRefundAmounts(voucher(), "House Case")),
              (QStringList{"5,000.00", "800.00", "3,200.00", "342.86", "2,857.14", "285.71", "2,914.29", "58.29",
                           "2,856.00"}));
    const RefundAmounts priv = ComputeRefundAmounts(voucher(), "Private Case");
    EXPECT_EQ(shown(priv), (QStringList{"5,000.00", "0.00", "4,000.00", "428.57", "3,571.43", "357.14", "3,642.86",
                                        "72.86", "3,570.00"}));
    // Unrounded between the steps: the private case's net is not exactly 3570
    // in double, and its text for the bank is.
    EXPECT_NE(priv.NetAmount, 3570.0);
    EXPECT_EQ(text::FormatDefault(priv.NetAmount), "3570");
}

// A fee of 400.00 whose PHIC part is 500.00 leaves the doctor nothing to be
// paid here: the voucher pays 0.00, with no share, VAT or tax, in either
// case; a fee equal to its PHIC part too.
TEST(RefundAmounts, AFeeAtOrBelowItsPHICPartIsRefundedAtZero)
{
    for (const char* caseType : {"House Case", "Private Case"}) {
        for (int fee : {400, 500}) {
            SCOPED_TRACE(std::string(caseType) + " " + std::to_string(fee));
            VoucherRecord v = voucher(fee);
            v.PHICPF = QVariant::fromValue(db::Currency::fromInt(500));
            EXPECT_EQ(shown(ComputeRefundAmounts(v, caseType)),
                      (QStringList{text::FormatNumber(fee), "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                   "0.00"}));
        }
    }
}

TEST(RefundAmounts, CaseTypesRatesAndFeeSource)
{
    struct Case {
        const char* what;
        VoucherRecord v;
        QString caseType;
        double profFee, hospShare, netOfVat, gross;
    };
    VoucherRecord letters = voucher(0), digits = voucher(0), nullPf = voucher(QVariant()), noVat = voucher(5000, 0);
    letters.IDNum = "ABC";
    VoucherRecord nullId = voucher(0);
    nullId.IDNum = QVariant();
    const Case cases[] = {
        {"vat 0: net of VAT is the gross refund", noVat, "Private Case", 5000, 0, 4000, 4000},
        // A fee below its PHIC part (1,000.00) is refunded at 0.00.
        {"pf 0 and letters for IDNum: PFFee", letters, "Private Case", 900, 0, 0, 0},
        {"pf 0 and a Null IDNum: PFFee", nullId, "Private Case", 900, 0, 0, 0},
        {"pf 0 and digits for IDNum: pf less discount", digits, "Private Case", 0, 0, 0, 0},
        {"Null pf reads 0, numeric IDNum", nullPf, "Private Case", 0, 0, 0, 0},
        {"small letters are not a private case", noVat, "private case", 5000, 800, 3200, 3200},
        {"case type empty counts as private", noVat, VoucherCaseType(QString()), 5000, 0, 4000, 4000},
        {"case type Null counts as private", noVat, VoucherCaseType(QVariant()), 5000, 0, 4000, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RefundAmounts a = ComputeRefundAmounts(c.v, c.caseType);
        EXPECT_DOUBLE_EQ(a.ProfFee, c.profFee);
        EXPECT_DOUBLE_EQ(a.HospShare, c.hospShare);
        EXPECT_DOUBLE_EQ(a.GrossRefund, c.gross);
        EXPECT_NEAR(a.NetOfVat, c.netOfVat, 1e-9);
        EXPECT_NEAR(a.Vat, a.GrossRefund - a.NetOfVat, 1e-9);
    }
}

TEST(RefundAmounts, NullsTextAndVatOfMinusOneStayNumbers)
{
    VoucherRecord allNull;
    const RefundAmounts none = ComputeRefundAmounts(allNull, "House Case");
    EXPECT_EQ(shown(none), QStringList(9, "0.00"));

    VoucherRecord textual = voucher();
    textual.pf = "5,000.00";
    textual.vat = "x";
    textual.capitalstock = QVariant();
    const RefundAmounts t = ComputeRefundAmounts(textual, "Private Case");
    EXPECT_DOUBLE_EQ(t.ProfFee, 5000);
    EXPECT_DOUBLE_EQ(t.NetOfVat, 4000);
    EXPECT_DOUBLE_EQ(t.NetAmount, 3600);

    const RefundAmounts minusOne = ComputeRefundAmounts(voucher(5000, -1), "Private Case");
    for (double d : {minusOne.NetOfVat, minusOne.Vat, minusOne.WTax, minusOne.NetAmount}) EXPECT_TRUE(std::isfinite(d));
    EXPECT_DOUBLE_EQ(minusOne.NetOfVat, 4000);
    EXPECT_DOUBLE_EQ(minusOne.Vat, 0);
}
