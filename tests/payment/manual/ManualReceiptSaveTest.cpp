// The save of a manual official receipt behind the screen, as only the
// manual rules have it: the header's payment letter, the company split, a
// typed line's records and the printout.  What both series share is in
// tests/payment/save; the Save button's checks, questions and admission
// warnings are in SaveButtonChecksTest.
#include "ManualSaveWorld.h"

#include "payment/save/screen/SaveFaults.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace manualsave;

namespace {

// The header of a receipt under the in-patient code: in-patient, payment
// letter "C"; under a company payment, "V".
TEST(ManualReceiptSave, TheHeadersPaymentLetterIsTheCodesFirstLetter)
{
    for (const auto& [code, idNum, letters] :
         {std::tuple{"CI - CASH TRANS/INPATIENT", "CASH", "'I', 'C'"}, std::tuple{"COMPANY PAYMENT", "C002", "'O', 'V'"}}) {
        SCOPED_TRACE(code);
        ManualSaveWorld world;
        world.screen.completePayment();
        world.screen.entry.paymentCode = code;
        world.screen.entry.idNum = idNum;
        // The in-patient's deposit pays none of a company's receipt.
        if (QString(idNum) != "CASH") world.screen.applied.SetRows(0);
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        const auto result = world.save();
        ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
        const QStringList master = rec.matching(QRegularExpression("spCash_SaveOR_Master"));
        ASSERT_EQ(master.size(), 1);
        EXPECT_TRUE(master[0].contains(QString("'ANA O`NEIL', ") + letters + ",")) << master[0].toStdString();
    }
}

// A company payment of twelve lines is two receipts in one transaction, each
// with its own counter store and header, both in the viewer.
TEST(ManualReceiptSave, ACompanyPaymentSplitsInOneTransaction)
{
    ManualSaveWorld world;
    world.screen.completePayment();
    world.screen.entry.paymentCode = "COMPANY PAYMENT";
    world.screen.entry.idNum = "C002";
    world.screen.entry.payorRoomID = "R-204";
    world.screen.entry.cardAmount = TypedAmount();
    world.screen.entry.totalAmount = world.screen.entry.totalPayment = world.screen.entry.cashAmount = TypedAmount::Of("120.00");
    world.screen.entry.cashTendered = TypedAmount::Of("120.00");
    world.screen.applied.SetRows(0);
    InitSlipGrid(world.screen.slips, SlipColumns());
    for (int r = 1; r <= 12; ++r)
        world.screen.line(r, {{SlipCol::Mark, "*"}, {SlipCol::Reference, QString("HB%1").arg(r, 3, 10, QChar('0'))},
                              {SlipCol::Net, "10.00"}, {SlipCol::Amount, "10.00"}});
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    const auto result = world.save();
    ASSERT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
    EXPECT_EQ(result->receipts, QStringList({"OR00300M", "OR00301M"}));
    EXPECT_EQ(rec.matching(QRegularExpression("^(BEGIN|COMMIT) TRANSACTION")),
              QStringList({"BEGIN TRANSACTION", "COMMIT TRANSACTION"}));
    const QStringList counters = rec.matching(QRegularExpression("spCash_UpdateReceipt3"));
    ASSERT_EQ(counters.size(), 2);
    EXPECT_TRUE(counters[0].contains("'301', 'M'"));
    EXPECT_TRUE(counters[1].contains("'302', 'M'"));
    EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR00301M'"), 2);
    EXPECT_EQ(world.counter(), "302 memory 302");
    EXPECT_EQ(world.viewed, 2);
    ASSERT_EQ(world.screen.printed.size(), 2u);
    EXPECT_EQ(world.screen.printed[0].totalAmount, 100);
    EXPECT_EQ(world.screen.printed[1].totalAmount, 20);
    EXPECT_EQ(world.screen.printed[1].roomID, "");
}

// A typed line under the manual rules: no net is read (an empty one posts 0),
// and an "FD" discount carries no item.
TEST(ManualReceiptSave, ATypedLinesRecordsCarryNoNetAndTheDiscountNoItem)
{
    ManualSaveWorld world;
    world.screen.completePayment();
    // The line's net (400.00, which the receipt's header stores) is not what
    // its record carries.
    world.screen.slips.SetTextMatrix(1, SlipCol::DiscCode, "FD");
    world.screen.slips.SetTextMatrix(1, SlipCol::SourceID, "DI");
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    ASSERT_EQ(world.save()->outcome, SaveOutcome::Saved);
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SaveOPDTrans_Slip")),
              QStringList({
                  "billing..spCash_SaveOPDTrans_Slip 'ER', 'OR00300M', 'ER001', '0', 'D', 'ANA O''NEIL', '400', "
                  "'C01', '3/12/2026', '4-01-100', '0','ER-17','C', 'N','N', 0",
                  "billing..spCash_SaveOPDTrans_Slip 'DI', 'OR00300M', '', '0', 'D', 'ANA O''NEIL', '100', 'C01', "
                  "'3/12/2026', '0', '0','ER-17','C', 'Y','N', 0",
                  "billing..spCash_SaveOPDTrans_Slip 'FD', 'OR00300M', '', '0', 'D', 'ANA O''NEIL', '-100', 'C01', "
                  "'3/12/2026', '0', '0','ER-17','C', 'Y','N', 0",
              }));
}

TEST(ManualReceiptSave, ThePrintoutCarriesThePayorsDetailsTheChangeAndAPaymentOfOf255)
{
    ManualSaveWorld world;
    world.screen.completePayment();
    world.screen.entry.payorRoomID = "R-204";
    world.screen.entry.payorAddress = "3 Quay Street";
    world.screen.entry.payorDcrDate = "03/10/2026";
    MessageBoxScript boxes;
    ASSERT_EQ(world.save()->outcome, SaveOutcome::Saved);
    ASSERT_EQ(world.screen.printed.size(), 1u);
    ManualPrintout p = world.screen.printed[0];
    EXPECT_EQ(QStringList({p.roomID, p.hospnum, p.address, p.company, p.dcrDate, p.payMode, p.card,
                           p.approvalNumber, p.userID, p.paymentOf}),
              QStringList({"R-204", "CASH", "3 Quay Street", "HARBOUR SHIPPING", "03/10/2026", "CASH", "VISA",
                           "AP-7", "C01", "ER-17; CS000305"}));
    EXPECT_EQ(p.totalAmount, 1050);
    EXPECT_EQ(p.cashAmount, 850);
    EXPECT_EQ(p.cardAmount, 200);
    EXPECT_EQ(p.cashTendered, 900);
    EXPECT_EQ(p.changeAmount, 50);   // tendered less the cash amount
    EXPECT_EQ(world.viewed, 1);      // in the viewer, though DirectPrint is set

    // A partial payment's is "of" the payor, cut to 255 characters.
    ManualSaveWorld partial;
    partial.screen.completePayment();
    partial.screen.entry.paymentCode = "PARTIAL PAYMENT";
    partial.screen.entry.payor = QString(250, 'N');
    ASSERT_EQ(partial.save()->outcome, SaveOutcome::Saved);
    ASSERT_EQ(partial.screen.printed.size(), 1u);
    EXPECT_EQ(partial.screen.printed[0].paymentOf, ("ER-17; CS000305 of " + QString(250, 'N')).left(255));
}

} // namespace
