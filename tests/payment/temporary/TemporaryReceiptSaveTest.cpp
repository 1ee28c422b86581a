// The save of a temporary receipt behind the screen, as only its rules have
// it: how the Save button's checks show their messages, the statements of
// the receipt and the printout.  What both series share is in
// tests/payment/save; the Save button's checks and question are in
// SaveButtonChecksTest.
#include "TemporarySaveWorld.h"

#include "payment/save/screen/SaveFaults.h"
#include "payment/save/screen/ReceiptPrinting.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace temporarysave;

namespace {

// ---------------------------------------------------------------- the Save button

// The messages of the checks: an information icon; the totals' with its title.
TEST(TemporaryReceiptSave, TheChecksMessagesAreInformation)
{
    TemporarySaveWorld world;
    world.screen.completePayment();
    world.screen.entry.totalPayment = TypedAmount::Of("1");
    MessageBoxScript boxes;
    world.save();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().title, "Information");
}

// ---------------------------------------------------------------- the receipt's statements

// The cash transaction's receipt lines (the description with back-quotes,
// no card values), the PR counter stored one further with the others as
// they are, the header (out-patient, "C", the particulars typed, the change
// as the tender less the cash amount) and the card record on the collection
// date.
TEST(TemporaryReceiptSave, TheReceiptsLinesCountersHeaderAndCardRecord)
{
    MessageBoxScript boxes;
    QStringList sent;
    {
        TemporarySaveWorld world;
        world.screen.completePayment();
        testsupport::Recorder rec;
        ASSERT_TRUE(world.saved());
        sent = rec.matching(
            QRegularExpression("spCash_SaveChargeSlips4|spCash_UpdateReceipt3|spCash_SaveOR_Master|"
                               "spCash_SaveCardMaster"));
    }
    const QStringList golden = {
        "BILLING..spCash_SaveChargeSlips4 'PR0000015I', 'ER-17', 'ER', 'ER001', 500.00, 'SC', 20, 100.00, 400.00, "
        "'4-01-100', 'P0007', 'C01', 'EMERGENCY ROOM`S FEE', 'SC-SENIOR CITIZEN', 'D', 'ER', '', '', 'ER', 0, 0, 0 ",
        "BILLING..spCash_SaveChargeSlips4 'PR0000015I', 'CS000305', '', '', 650.00, '', 0, 0.00, 650.00, "
        "'1-01-200', 'P0007', 'C01', 'X-RAY CS000305', '', '', '', 'Y', 'O260001', 'XR', 0, 0, 0 ",
        "BILLING..spCash_SaveChargeSlips4 'PR0000015I', 'AS0005', '', '', 170.00, 'SC', 0, 24.00, 146.00, "
        "'1-01-100', 'P0007', 'C01', 'WALK-IN AS0005', 'SC-SENIOR CITIZEN', '', '', '', 'CASH', 'LB', 0, 0, 0 ",
        "BILLING..spCash_SaveChargeSlips4 'PR0000015I', 'AS0007', '', '', 250.00, '', 0, 0.00, 250.00, "
        "'1-01-100', 'P0007', 'C01', 'LABORATORY AS0007', '', '', '', '', 'O260001', 'LB', 0, 0, 0 ",
        "BILLING..spCash_SaveChargeSlips4 'PR0000015I', 'AS0006', '', '', 300.00, '', 0, 0.00, 300.00, "
        "'1-01-100', 'P0007', 'C01', 'PACKAGE AS0006', '', '', '', '', 'CASH', 'LB', 0, 0, 0 ",
        "billing..spCash_UpdateReceipt3 'C01','1000','2000','1201','I','P0007','1','Maria L. Santos','O', ' 16', "
        "' 0', '300', 'M', '50','V', '1'",
        "billing..spCash_SaveOR_Master'PR0000015I', '03/12/2026', '1746', '1546', '', '', '0', '', '0', 'C01', "
        "'CASH', '', 'ANA O`NEIL', 'O', 'C','ER-17; CS000305; AS0005; AS0007; AS0006', '1','P0007','1', 'C01', "
        "'FOR THE WARD', '', '03/12/2026', 'VISA', 'AP-7', '03/13/2026', '200', '1600', '54', 'I'",
        "BILLING..spCash_SaveCardMaster 'PR0000015I', 'VISA', '03/12/2026', 200.00, 'C01', 'CASH', '', "
        "'ANA O`NEIL', 'ER-17; CS000305; AS0005; AS0007; AS0006', 'C01', 'PR0000015I'",
    };
    EXPECT_EQ(sent.join("\n").toStdString(), golden.join("\n").toStdString());

    // A numeric ID makes the header an in-patient's; a blank or "0.00" card
    // amount sends no card record (the save itself: the Save button's
    // checks refuse a card amount of 0).
    for (const QString& card : {QString(), QString("0.00")}) {
        TemporarySaveWorld other;
        other.screen.completePayment();
        other.screen.entry.idNum = "12345";
        // The in-patient's receipt pays his own slips (a walk-in's stay as they are).
        for (int r = 1; r < other.screen.slips.Rows(); ++r)
            if (other.screen.slips.TextMatrix(r, SlipCol::IDNum).trimmed() != "CASH")
                other.screen.slips.SetTextMatrix(r, SlipCol::IDNum, "12345");
        other.screen.entry.cardAmount = TypedAmount::Of(card);
        other.screen.entry.cashAmount = other.screen.entry.cashTendered = TypedAmount::Of("1,746.00");
        testsupport::Recorder again;
        const ReceiptEntry entry = other.screen.Entry();
        TemporaryReceiptNumbering numbering;
        TemporaryReceiptSave save(entry, other.screen.connection, numbering, other.posters, other.context);
        printingtest::ModalCloser closer;
        ASSERT_EQ(SaveReceipt(save).outcome, SaveOutcome::Saved);
        const QStringList master = again.matching(QRegularExpression("spCash_SaveOR_Master"));
        ASSERT_EQ(master.size(), 1);
        EXPECT_TRUE(master[0].contains("'ANA O`NEIL', 'I', 'C',")) << master[0].toStdString();
        EXPECT_TRUE(again.matching(QRegularExpression("spCash_SaveCardMaster")).isEmpty());
    }
}

// The client ZEL's receipt lines go to its own procedure with the trailing 'I'.
TEST(TemporaryReceiptSave, TheClientZELsReceiptLines)
{
    TemporarySaveWorld world;
    world.screen.completePayment();
    session::Working().ClientName = "ZEL";
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    world.save();
    const QStringList lines = rec.matching(QRegularExpression("spCash_SaveChargeSlips4"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith("BILLING..spCash_SaveChargeSlips4_ZEL 'PR0000015I', 'ER-17'"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].trimmed().endsWith("0, 0, 0, 'I'")) << lines[0].toStdString();
}

// ---------------------------------------------------------------- the printout

namespace {

// The change the save stored in the receipt header.
double storedChange(const TemporarySaveWorld& world)
{
    const QStringList stored =
        world.server().rows("select ChangeAmount from billing..tbCashORMaster where UserID = 'C01'", {"ChangeAmount"});
    EXPECT_EQ(stored.size(), 1);
    return stored.isEmpty() ? -1 : stored[0].toDouble();
}

} // namespace

// The printout: the account name or the payor, with the admission for a
// deposit or a patient's bill; every filled mode less the doctors' fees;
// the change as the tender less the cash amount; the particulars, of the
// payor for a deposit or a bill; always in the viewer.
TEST(TemporaryReceiptSave, ThePrintout)
{
    {
        TemporarySaveWorld world;
        world.screen.completePayment();
        world.screen.entry.payorRoomID = "R-204";
        world.screen.entry.payorHospnum = "H000451";
        world.screen.entry.payorAddress = "3 Quay Street";
        world.screen.entry.payorDcrDate = "03/10/2026";
        MessageBoxScript boxes;
        ASSERT_TRUE(world.saved());
        ASSERT_EQ(world.screen.printed.size(), 1u);
        const ReceiptPrintout& p = world.screen.printed[0];
        EXPECT_EQ(QStringList({p.payor, p.roomID, p.hospnum, p.address, p.company, p.dcrDate, p.payMode, p.card,
                               p.approvalNumber, p.userID, p.paymentOf}),
                  QStringList({"ANA O'NEIL", "R-204", "H000451", "3 Quay Street", "", "03/10/2026", "CASH", "VISA",
                               "AP-7", "C01", "ER-17; CS000305; AS0005; AS0007; AS0006"}));
        EXPECT_EQ(p.totalAmount, 1746);
        EXPECT_EQ(p.cashAmount, 1546);
        EXPECT_EQ(p.cardAmount, 200);
        EXPECT_EQ(p.checkAmount, 0);
        EXPECT_EQ(p.cashTendered, 1600);
        EXPECT_EQ(p.changeAmount, 54);
        // The header keeps the change the paper shows, not the tender less
        // the charges (-146 here, with the card paying 200).
        EXPECT_EQ(storedChange(world), p.changeAmount);
        EXPECT_EQ(world.viewed, 1);   // in the viewer, though DirectPrint is set
    }
    // A bill paid by check with a doctor's fee: the fee comes off the check
    // (the blank cash box stays 0); the payor with the admission.
    {
        TemporarySaveWorld world;
        Payments()[2].enter(world.screen);
        MessageBoxScript boxes;
        ASSERT_TRUE(world.saved());
        ASSERT_EQ(world.screen.printed.size(), 1u);
        const ReceiptPrintout& p = world.screen.printed[0];
        EXPECT_EQ(p.payor, "JUAN O'BRIEN    Adm. #: 2600123");
        EXPECT_EQ(p.paymentOf, "HOSPITAL BILL; DR. REYES of JUAN O'BRIEN");
        EXPECT_EQ(p.totalAmount, 1200);
        EXPECT_EQ(p.checkAmount, 900);
        EXPECT_EQ(p.cashAmount, 0);
        EXPECT_EQ(p.changeAmount, 0);
        // Paid by check with no tender: no change, not the charges negated.
        EXPECT_EQ(storedChange(world), 0);
    }
    // A company's lump sum: its name alone.
    {
        TemporarySaveWorld world;
        Payments()[3].enter(world.screen);
        world.screen.entry.accountName = "ACME SHIPPING LINES";
        MessageBoxScript boxes;
        ASSERT_TRUE(world.saved());
        ASSERT_EQ(world.screen.printed.size(), 1u);
        EXPECT_EQ(world.screen.printed[0].payor, "ACME SHIPPING LINES");
        EXPECT_EQ(world.screen.printed[0].paymentOf, "HOSPITAL BILL");
    }
}

} // namespace
