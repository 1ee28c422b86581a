// The temporary receipt's Save on the real screen, on the demo hospital, as
// the cashier saves: a walk-in's assessment, a charge slip, a typed line, a
// deposit and a company's lump sum, each saved under the next PR number,
// read back where the departments, the stock card and the reports read it,
// printed to PDF from the receipt viewer, and the screen cleared for the
// next PR; that PR then added in the cash-transaction screen's TR # box.
#include "TemporarySaveScreen.h"

#include "payment/cash/frmDataEntry.h"

#include <QDir>

using namespace temporarytest;

TEST_F(TemporarySaveScreen, FivePaymentsSavedReadBackPrintedAndTheLastAppliedOnTheCashScreen)
{
    ASSERT_EQ(box("txtRefNum")->text(), "PR0000123I");

    // A walk-in's assessment: the laboratory test and the pharmacy's stock item.
    code(Cash);
    ASSERT_NO_FATAL_FAILURE(bringIn("AS000206"));
    pay("170", "200");
    ASSERT_EQ(box("txtTotalAmount")->text(), "170.00");
    ASSERT_EQ(box("txtChange")->text(), "30.00");
    size_t shown = shownCount();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    EXPECT_EQ(master("PR0000123I"), "170|170|CASH|CASH|O|C");
    EXPECT_EQ(lines("PR0000123I"), QStringList({"AS000206|170|170"}));
    EXPECT_EQ(rows("select RevenueID, ItemID, Amount from billing..tbCashCommunication where RefNum = 'PR0000123I' "
                   "order by ItemID",
                   {"RevenueID", "ItemID", "Amount"}),
              QStringList({"LB|LB002|120", "PH|PH0101|50"}));
    EXPECT_EQ(rows("select ItemID, Quantity, Amount from INVENTORY..tbStockCard where RefNum = 'PR0000123I'",
                   {"ItemID", "Quantity", "Amount"}),
              QStringList({"PH0101|10|50"}));
    EXPECT_EQ(rows("select Status, ReceiptNum from billing..tbCashAssessment where RefNum = 'AS000206'",
                   {"Status", "ReceiptNum"}),
              QStringList({"P|PR0000123I", "P|PR0000123I"}));
    expectClearedFor("PR0000124I", 1);

    // A laboratory charge slip.
    code(Cash);
    ASSERT_NO_FATAL_FAILURE(bringIn("CS000301"));
    pay("370", "400");

    shown = shownCount();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    EXPECT_EQ(lines("PR0000124I"), QStringList({"CS000301|370|370"}));
    EXPECT_EQ(rows("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301'",
                   {"Status", "RefNum"}),
              QStringList({"P|PR0000124I"}));
    expectClearedFor("PR0000125I", 2);

    // A typed line with an apostrophe in its description.
    enterTypedLine();
    shown = shownCount();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    EXPECT_EQ(master("PR0000125I"), "500|500|CASH|O`NEIL, ANA|O|C");
    EXPECT_EQ(rows("select RevenueID, Amount, ChargeSlip from billing..tbCashOPDTrans where RefNum = 'PR0000125I'",
                   {"RevenueID", "Amount", "ChargeSlip"}),
              QStringList({"ER|500|ER-17"}));
    EXPECT_EQ(rows("select Particulars from billing..tbCashChargeSlips where RefNum = 'PR0000125I'", {"Particulars"}),
              QStringList({"ER`S FEE"}));
    EXPECT_EQ(rows("select Particulars from billing..tbCashORMaster where RefNum = 'PR0000125I'", {"Particulars"}),
              QStringList({"ER'S FEE"}));
    expectClearedFor("PR0000126I", 3);

    // An in-patient's deposit.
    code(Deposit);
    box("txtIDNum")->setText("260001");
    box("txtPatientName")->setText("DELA CRUZ, JUAN");
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "PY");
    box("txtTotalAmount")->setReadOnly(false);
    type("txtTotalAmount", "1000");
    pay("1000", "1000");
    shown = shownCount();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    EXPECT_EQ(master("PR0000126I"), "1000|1000|260001|DELA CRUZ, JUAN|I|D");
    EXPECT_EQ(rows("select Amount, LineKind from billing..tbBillDailyBill where RefNum = 'PR0000126I'",
                   {"Amount", "LineKind"}),
              QStringList({"1000|C"}));
    expectClearedFor("PR0000127I", 4);

    // A company's lump sum.
    code(LumpSum);
    box("txtIDNum")->setText("C002");
    box("txtPatientName")->setText("PORT ELLING SHIPYARD");
    setCells(1, {{SlipCol::Reference, "HB"}, {SlipCol::Code, "CP"}, {SlipCol::Description, "HOSPITAL BILL"},
                 {SlipCol::Amount, "850.00"}});
    pay("850", "1000");
    shown = shownCount();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    EXPECT_EQ(master("PR0000127I"), "850|850|C002|PORT ELLING SHIPYARD|O|L");
    EXPECT_EQ(lines("PR0000127I"), QStringList({"HB|850|850"}));
    expectClearedFor("PR0000128I", 5);
    EXPECT_EQ(QDir(pdfs.path()).entryList({"*.pdf"}, QDir::Files).size(), 5);
    EXPECT_EQ(session::Working().PRNumber, 128);
    EXPECT_EQ(rows("select PRNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'", {"PRNumber"}),
              QStringList({"128"}));

    // The receipt inquiry lists the five beside the demo's, issued, with their lines; the
    // lump sum's PR is open.
    EXPECT_EQ(rows("billing..spCash_InquiryList '03/12/2026', 'PR', '0'", {"Receipt #", "Payment From", "Status"}),
              QStringList({"PR0000123I|CASH|ISSUED", "PR0000124I|CASH|ISSUED", "PR0000125I|O`NEIL, ANA|ISSUED",
                           "PR0000126I|DELA CRUZ, JUAN|ISSUED", "PR0000127I|PORT ELLING SHIPYARD|ISSUED",
                           // the demo's own PR of the day, kept for TR posting
                           "PR0000293I|REYES, ANA|ISSUED"}));
    EXPECT_EQ(rows("billing..spCash_InquiryDetail 'PR0000125I'", {"Code", "Description", "Amount"}),
              QStringList({"ER001|ER`S FEE|500"}));
    EXPECT_EQ(rows("billing..sp_Cash_LoadORNumber 'PR0000127I'", {"RefNum", "Status", "Amount", "IDNum"}),
              QStringList({"PR0000127I||850|C002"}));

    // The lump sum's PR, open, taken on the cash-transaction screen.
    screen.reset();
    session::WorkingValues& w = session::Working();
    w.ORNumber = 1201;
    auto cash = std::make_unique<payment::cash::frmDataEntry>();
    ASSERT_TRUE(cash->Load());
    cash->show();
    cash->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cash.get()));
    auto* search = cash->findChild<QLineEdit*>("txtSearch");
    search->setFocus();
    search->setText("PR0000127I");
    shown = shownCount();
    QTest::keyClick(search, Qt::Key_Return);
    settle();
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    ASSERT_EQ(cash->AppliedReceipts().Rows(), 1);
    EXPECT_EQ(cash->AppliedReceipts().TextMatrix(0, TRCol::RefNum), "PR0000127I");
    EXPECT_EQ(cash->findChild<QLineEdit*>("txtTRAmount")->text(), "850");
}
