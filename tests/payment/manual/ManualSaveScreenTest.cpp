// A manual receipt saved on the real screen, as a cashier completes one: a
// walk-in payor under "CA", a typed emergency-room fee with a class discount,
// an out-patient's X-ray charge slip, a temporary receipt applied, a card and
// cash; the Save button stores it in one transaction with the manual
// series, opens it in the receipt viewer and clears the screen for the next
// manual number.  The lines go into the grids the way the slip box and the
// line boxes leave them (each through one step below, to become keystrokes
// once those boxes are built).
#include "ManualSaveScreen.h"

#include "payment/save/ReceiptSave.h"
#include "support/Recorder.h"

#include "../../services/PrintQString.h"
#include "../VoucheredFee.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

using manualtest::ManualSaveScreen;
using namespace payment;

namespace {

const QStringList goldenSave = {
    "BEGIN TRANSACTION",
    // The typed line and its discount, the line's net not sent.
    "billing..spCash_SaveOPDTrans_Slip 'ER', 'OR00801I', 'ER001', '0', 'D', 'O''NEIL, ANA', '500', '1001', "
    "'3/12/2026', '4-01-100', '0','ER-17','C', 'N','N', 0",
    "billing..spCash_SaveOPDTrans_Slip 'C1', 'OR00801I', '', '0', 'D', 'O''NEIL, ANA', '-100', '1001', "
    "'3/12/2026', '4-01-100', '0','ER-17','C', 'Y','N', 0",
    "BILLING..spCash_SaveChargeSlips4 'OR00801I', 'ER-17', 'ER', 'ER001', 500.00, 'C1', 20, 100.00, 400.00, "
    "'4-01-100', '0001200', '1001', 'EMERGENCY ROOM FEE', 'C1-MSS CLASS C1', 'D', 'ER', '', '', 'ER', 0, 0, 0 ",
    // The charge slip of an out-patient: one payment of its items, the mark.
    "billing..spCash_SavePayment_Discount 'O`NEIL, ANA', '', '', '650', '1001', 'C', '', '', '', 'D', "
    "'03/12/2026', 'O260001', 'PY', '', 'O', 'OR00801I', 'XR', 'CS000305',  0.00, '', 0.00, 'C', '', 'O260001', "
    "'N', 'N', '', '', '',''",
    "billing..spCash_MarkChargeSlip 'CS000305','OR00801I'",
    "BILLING..spCash_SaveChargeSlips4 'OR00801I', 'CS000305', '', '', 650.00, '', 0, 0.00, 650.00, 'D', "
    "'0001200', '1001', 'CHEST PA CS000305', '', '', '', 'Y', 'O260001', 'XR', 0, 0, 0 ",
    // The counters: the OR counter (value 4) as it was, the manual one
    // (value 12) a step further.
    "billing..spCash_UpdateReceipt3 '1001','0','99999999','1201','I','0001200','1','Maria L. Santos','A', ' 301', "
    "' 0', '802', 'I', '0','V', '1'",
    // Out-patient, payment letter "C"; no discharge notice follows.
    "billing..spCash_SaveOR_Master'OR00801I', '03/12/2026', '1050', '850', '', '', '0', '', '0', '1001', 'CASH', "
    "'', 'O`NEIL, ANA', 'O', 'C','ER-17; CS000305', '1','0001200','1', '1001', 'CHEST PA CS000305', '', "
    "'03/12/2026', 'VISA', 'AP-7', '03/12/2026', '200', '1000', '150', 'I'",
    "Billing..spCash_CancelPR 'PR0000901I', '1001', 'OR00801I'",
    "BILLING..spCash_SaveCardMaster 'OR00801I', 'VISA', '03/12/2026', 200.00, '1001', 'CASH', '', 'O`NEIL, ANA', "
    "'ER-17; CS000305', '1001', 'OR00801I'",
    // The books' check of the receipt and of the deposit it applied.
    "Billing..spCash_LedgerCheck 'OR00801I', 0",
    "Billing..spCash_LedgerCheck 'PR0000901I', 0",
    "COMMIT TRANSACTION",
};

TEST_F(ManualSaveScreen, ATypedLineAndAChargeSlipAreSavedReadBackAndTheScreenTakesTheNextNumber)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(box("txtRefNum")->text(), "OR00801I");
    enterPayor("O'NEIL, ANA");
    enterTypedLine();
    ASSERT_NO_FATAL_FAILURE(enterChargeSlip("CS000305"));
    applyTemporaryReceipt("PR0000901I");
    auto* cards = field<QComboBox>("cboCard");
    cards->setCurrentIndex(cards->findText("VISA"));
    box("txtApproval")->setText("AP-7");
    type("txtCardAmount", "200");
    type("txtCashTendered", "1000");
    ASSERT_EQ(box("txtTotalAmount")->text(), "1,050.00");
    ASSERT_EQ(box("txtCashAmount")->text(), "850.00");
    ASSERT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();

    testsupport::Recorder rec;
    int viewed = 0;
    {
        printingtest::ModalCloser closer;
        QTest::mouseClick(field<QPushButton>("cmdSave"), Qt::LeftButton);
        viewed = closer.closed;
    }
    QStringList sent;
    for (const auto& s : rec.statements())
        if (s.connectionId == screen->EntryConnection()->id()) sent << s.sql;
    EXPECT_EQ(sent.join("\n").toStdString(), goldenSave.join("\n").toStdString());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    // The receipt viewer, though DirectPrint is set; no printer prompt, no
    // change dialog.
    EXPECT_EQ(viewed, 1);

    // What the inquiry, the reports and the reprint read back.
    EXPECT_EQ(rows("select Amount, CashAmount, CardAmount, CashTendered, IDNum, PaymentFrom, PaymentType, "
                   "PrintType from billing..tbCashORMaster where RefNum = 'OR00801I'",
                   {"Amount", "CashAmount", "CardAmount", "CashTendered", "IDNum", "PaymentFrom", "PaymentType",
                    "PrintType"}),
              QStringList({"1050|850|200|1000|CASH|O`NEIL, ANA|O|C"}));
    EXPECT_EQ(rows("select ChargeSlip, Amount, DiscountAmount, NetAmount from billing..tbCashChargeSlips "
                   "where RefNum = 'OR00801I' order by ChargeSlip",
                   {"ChargeSlip", "Amount", "DiscountAmount", "NetAmount"}),
              QStringList({"CS000305|650|0|650", "ER-17|500|100|400"}));
    EXPECT_EQ(rows("select RevenueID, Amount, ChargeSlip from billing..tbCashOPDTrans where RefNum = 'OR00801I' "
                   "order by Amount desc",
                   {"RevenueID", "Amount", "ChargeSlip"}),
              QStringList({"ER|500|ER-17", "C1|-100|ER-17"}));
    EXPECT_EQ(rows("select Amount, TransCode, ChargeSlip from billing..tbBillOpDailyOut where RefNum = 'OR00801I'",
                   {"Amount", "TransCode", "ChargeSlip"}),
              QStringList({"650|PY|CS000305"}));
    EXPECT_EQ(rows("select Status, RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000305'",
                   {"Status", "RefNum"}),
              QStringList({"P|OR00801I"}));
    EXPECT_EQ(rows("select Status, AppliedOR from billing..tbCashORMaster where RefNum = 'PR0000901I'",
                   {"Status", "AppliedOR"}),
              QStringList({"P|OR00801I"}));
    EXPECT_EQ(rows("select Card, Amount, Payor from billing..tbCashCardMaster where RefNum = 'OR00801I'",
                   {"Card", "Amount", "Payor"}),
              QStringList({"VISA|200|O`NEIL, ANA"}));
    EXPECT_EQ(rows("select RefNum, Amount, CashMark, CheckMark, CardMark from billing..tbCashDumpOR "
                   "where userid = '1001'",
                   {"RefNum", "Amount", "CashMark", "CheckMark", "CardMark"}),
              QStringList({"OR00801I|1050|*||*"}));
    EXPECT_EQ(server.count("select * from station..tbNurseDischargeNotice where PaidDate is not null"), 0);
    EXPECT_EQ(rows("select ManualORNumber, ORNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'",
                   {"ManualORNumber", "ORNumber"}),
              QStringList({"802|1201"}));
    EXPECT_EQ(session::Working().ManualORNumber, 802);

    // The screen cleared for the next manual receipt.
    EXPECT_EQ(box("txtRefNum")->text(), "OR00802I");
    EXPECT_EQ(box("txtPatientName")->text(), "");
    EXPECT_EQ(slips().TextMatrix(1, SlipCol::Reference), "");
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_TRUE(field<QComboBox>("cboPaymentCode")->isEnabled());
    EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
    EXPECT_EQ(box("txtTotalHospbill")->text(), "");
    EXPECT_EQ(screen->Details().Address(), "");
    EXPECT_FALSE(screen->IsResetting());
}

// The admission warning on the screen: the warning alone, nothing stored, the
// entry and the number kept for the cashier to put right.
TEST_F(ManualSaveScreen, AnAdmissionWarningKeepsTheEntryAndStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    enterPayor("O'NEIL, ANA");
    box("txtIDNum")->setText("260001");
    enterTypedLine();
    type("txtCashAmount", "400");
    type("txtCashTendered", "400");
    ASSERT_EQ(box("txtTotalPayment")->text(), "400.00");
    QTest::mouseClick(field<QPushButton>("cmdSave"), Qt::LeftButton);

    EXPECT_EQ(boxes.texts(), QStringList({payment::InpatientAdmissionWarning}));
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR00801I'"), 0);
    EXPECT_EQ(server.count("select * from billing..tbCashOPDTrans"), 0);
    EXPECT_EQ(session::Working().ManualORNumber, 801);
    EXPECT_EQ(box("txtRefNum")->text(), "OR00801I");
    EXPECT_EQ(box("txtPatientName")->text(), "O'NEIL, ANA");
    EXPECT_EQ(slips().TextMatrix(1, SlipCol::Reference), "ER-17");
    EXPECT_FALSE(box("txtTotalAmount")->isEnabled());
    EXPECT_EQ(screen->Details().Address(), "3 Quay Street");
}

// A temporary receipt applied whose doctor's fee a refund voucher pays: Save
// is refused in the voucher's words, standing or released, nothing stored
// and nothing counted; the entry stays as the cashier typed it.
TEST_F(ManualSaveScreen, ATemporaryReceiptWhoseFeeAVoucherPaysIsRefusedNamingTheVoucher)
{
    for (const QString& sql : paymenttest::VoucheredFeeOn("PR0000901I", "O260001", "300")) server.exec(sql);
    ASSERT_NO_FATAL_FAILURE(open());
    enterPayor("O'NEIL, ANA");
    enterTypedLine();
    applyTemporaryReceipt("PR0000901I");
    type("txtCashAmount", "400");
    type("txtCashTendered", "400");
    ASSERT_EQ(box("txtTotalAmount")->text(), "400.00");
    ASSERT_EQ(box("txtTotalPayment")->text(), "400.00");
    ASSERT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "standing");
        if (released) server.exec(paymenttest::ReleaseTheVoucher);
        const qsizetype before = boxes.texts().size();
        QTest::mouseClick(field<QPushButton>("cmdSave"), Qt::LeftButton);
        EXPECT_EQ(boxes.texts().mid(before), QStringList({paymenttest::VoucherRefusal("PR0000901I", released)}));
        EXPECT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = 'OR00801I'"), 0);
        EXPECT_EQ(server.count("select * from billing..tbCashOPDTrans"), 0);
        EXPECT_EQ(rows("select ifnull(Status, '') as Status from billing..tbCashORMaster where RefNum = 'PR0000901I'",
                       {"Status"}),
                  QStringList({""}));
        EXPECT_EQ(session::Working().ManualORNumber, 801);
        EXPECT_EQ(box("txtRefNum")->text(), "OR00801I");
        EXPECT_EQ(screen->AppliedReceipts().Rows(), 1);
    }
}

} // namespace
