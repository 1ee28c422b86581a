// The engine's choices that need neither a screen nor a server: which poster
// a slip line goes to, and the card statement of a receipt.
#include "payment/entry/PaymentGrids.h"
#include "payment/save/ReceiptSave.h"

#include <gtest/gtest.h>

#include <vector>

using namespace payment;

namespace {

TEST(ReceiptSave, DispatchChoosesThePosterByCodeAndLine)
{
    // itemMode goes into the call and modeAfter is what must be left in the same variable, so a
    // case pins both the poster chosen and the side effect on the mode.
    struct Case { QString code; QString mark, package, fromCharge, idNum, source; bool itemMode; LineKind kind; bool modeAfter; };
    // The deposit, bill and company codes settle the kind even on a marked line with FromCharge
    // "Y". For the other codes the line decides: a package code wins over "Y", and "Y" wins over
    // the ID "CASH" and source "PH", which otherwise give CashAssessment. An unmarked "CA -
    // OUTPATIENT" line takes CashAssessment while item mode is on and turns the mode off;
    // "DEPOSIT" leaves it on.
    const std::vector<Case> cases = {
        {"OTHERS", "*", "", "Y", "", "", false, LineKind::Deposit, false},
        {"PARTIAL", "*", "", "Y", "", "", false, LineKind::Deposit, false},
        {"DEPOSIT", "", "", "", "", "", true, LineKind::Deposit, true},
        {"LUMP SUM (COMPANY)", "*", "", "Y", "", "", false, LineKind::BillPayment, false},
        {"INPATIENT-BILL", "*", "", "", "", "", false, LineKind::BillPayment, false},
        {"COMPANY", "*", "", "", "", "", false, LineKind::CompanyPayment, false},
        {"CA - OUTPATIENT", "", "", "", "", "", true, LineKind::CashAssessment, false},
        {"CA - OUTPATIENT", "", "", "", "", "", false, LineKind::Manual, false},
        {"CA - OUTPATIENT", "*", " PK1 ", "Y", "", "", false, LineKind::Package, false},
        {"CA - OUTPATIENT", "*", "", "", "CASH", "", false, LineKind::CashAssessment, false},
        {"CA - OUTPATIENT", "*", "", "", "2600123", "PH", false, LineKind::CashAssessment, false},
        {"CI - INPATIENT", "*", "", "", "2600123", "LB", false, LineKind::Assessment, false},
        {"CI - INPATIENT", "*", "", "Y", "CASH", "PH", false, LineKind::ChargeSlip, false},
        {"ca - outpatient", "*", "", "y", "", "", false, LineKind::Assessment, false},
    };
    for (const Case& c : cases) {
        TextGrid slips{1};
        // The columns every payment screen shares: the ones the choice reads.
        InitSlipGrid(slips, SharedSlipColumns(SlipCol::Count));
        slips.SetTextMatrix(1, SlipCol::Mark, c.mark);
        slips.SetTextMatrix(1, SlipCol::PackageCode, c.package);
        slips.SetTextMatrix(1, SlipCol::FromCharge, c.fromCharge);
        slips.SetTextMatrix(1, SlipCol::IDNum, c.idNum);
        slips.SetTextMatrix(1, SlipCol::SourceID, c.source);
        // Dispatch changes its last argument, so it gets a copy; the case itself is const.
        bool mode = c.itemMode;
        EXPECT_EQ(ReceiptSave::Dispatch(c.code, slips, 1, mode), c.kind) << c.code.toStdString();
        EXPECT_EQ(mode, c.modeAfter) << c.code.toStdString();
    }
}

TEST(ReceiptSave, CardMasterStatement)
{
    // Quotes are escaped in two ways: the ID H'01 is doubled to H''01, while the payor and slip
    // list get a backquote, as in D`CRUZ. The amount 12.5 goes out unquoted as 12.50, and the
    // receipt number is both first and last argument.
    EXPECT_EQ(CardMasterSQL("OR001201I", "VISA", QDate(2026, 3, 2), 12.5, "C01", "H'01", "", "ANA D'CRUZ",
                            "CS1; LAB'S", "C01"),
              "BILLING..spCash_SaveCardMaster 'OR001201I', 'VISA', '03/02/2026', 12.50, 'C01', 'H''01', '', "
              "'ANA D`CRUZ', 'CS1; LAB`S', 'C01', 'OR001201I'");
}

} // namespace
