// Both credit memo screens as the cashier uses them: the number box's
// look-up with each refusal, a credit advice's lines loaded once, the
// cashier and the shift, and the deposit screen's in-patient.
#include "CreditMemoWorld.h"

#include "platform/ui/EntryBehaviour.h"

#include <QCheckBox>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

const frmCreditMemo::Variant Refund = frmCreditMemo::Variant::Refund;
const frmCreditMemo::Variant Deposit = frmCreditMemo::Variant::Deposit;

} // namespace

TEST(CreditMemoScreens, TheSourceIsLookedUpAndRefusedAsTheCashierIsTold)
{
    struct Case
    {
        frmCreditMemo::Variant variant;
        bool advice;
        const char* typed;
        const char* message;  // empty: accepted
        ui::Icon icon;
        const char* title;    // empty: none given
        const char* receivedFrom;
        int gridLines;        // rows holding a line afterwards
    };
    const Case cases[] = {
        {Refund, false, "or404", "Receipt OR404 is not on file.", ui::Icon::Information, "", "", 0},
        {Refund, false, "OR0001161I", "OR0001161I is already Posted.", ui::Icon::Exclamation, "Credit Memo", "", 0},
        {Refund, false, "PR0000091I", "PR0000091I is already Posted.", ui::Icon::Exclamation, "Credit Memo", "", 0},
        {Refund, false, "OR0000650I", "", ui::Icon::None, "", "DELA CRUZ, JUAN", 0},
        {Refund, true, "CA404", "Receipt CA404 is not on file.", ui::Icon::Information, "", "", 0},
        {Refund, true, "CA0000103", "CA0000103 is already Posted.", ui::Icon::Exclamation, "Credit Memo", "", 0},
        {Refund, true, "CA0000102", "", ui::Icon::None, "", "DELA CRUZ, JUAN", 1},
        {Deposit, true, "CA0000102", "This entry is for Pharmacy Credit Memos only.", ui::Icon::Information, "", "", 0},
        {Deposit, true, "CA0000103", "CA0000103 is already Posted.", ui::Icon::Exclamation,
         "Credit Memo (Apply as Deposit)", "", 0},
        {Deposit, true, "CA0000101", "", ui::Icon::None, "", "DELA CRUZ, JUAN", 1},
        {Deposit, false, "OR0000650I", "", ui::Icon::None, "", "DELA CRUZ, JUAN", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.variant == Deposit ? "deposit" : "refund", c.typed).toStdString());
        World world;
        Screen s(c.variant);
        MessageBoxScript boxes;
        const bool accepted = QString(c.message).isEmpty();
        s.lookUp(c.typed, c.advice);
        EXPECT_EQ(s.number()->text(), QString(c.typed).toUpper());
        if (accepted) {
            EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
            EXPECT_FALSE(s.number()->hasFocus());
        } else {
            ASSERT_EQ(boxes.texts(), QStringList({c.message}));
            EXPECT_EQ(boxes.last().icon, c.icon);
            if (QString(c.title).size()) {
                EXPECT_EQ(boxes.last().title, c.title);
            }
            EXPECT_TRUE(s.number()->hasFocus());
        }
        EXPECT_EQ(s.box("txtReceivedFrom")->text(), c.receivedFrom);
        EXPECT_EQ(s.button("cmdCancel(0)")->isEnabled(), accepted);
        EXPECT_EQ(s.grid()->Rows() - 1 - (s.grid()->GetText(s.grid()->Rows() - 1, col::OR).isEmpty() ? 1 : 0),
                  c.gridLines);
        // The picker is offered in ITEMID for a receipt, not for an advice,
        // and the hint under the grid tells how to reach it.  A refused
        // number is refused again as she clicks the cell: the focus stays in
        // it and the click opens nothing.
        s.clickCell(1, col::ItemID);
        EXPECT_EQ(s.grid()->findChild<QPushButton*>("cmdEntry")->isVisible(), accepted && !c.advice);
        EXPECT_EQ(s.number()->hasFocus(), !accepted);
        auto* hint = s.dialog.findChild<QLabel*>("lblItemHint");
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->isVisible(), !c.advice);
        EXPECT_EQ(hint->text(), "Press the \"...\" button of the ITEMID cell, or leave the cell empty, to show the "
                                "list of the receipt's items.");
        // The deposit screen's Process Individually waits for the patient.
        EXPECT_EQ(s.button("cmdProcessInv")->isEnabled(), c.variant == Refund);
    }

    // Refused after one was accepted, nothing of the payor looked up before stays.
    for (bool advice : {false, true}) {
        SCOPED_TRACE(advice ? "advice" : "receipt");
        World world;
        Screen s(Refund);
        MessageBoxScript boxes;
        s.lookUp(advice ? "CA0000102" : "OR0000650I", advice);
        ASSERT_EQ(s.box("txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
        s.lookUp(advice ? "CA404" : "or404", advice);
        EXPECT_EQ(boxes.texts().size(), 1);
        EXPECT_EQ(s.box("txtReceivedFrom")->text(), "");
    }
}

TEST(CreditMemoScreens, AnAdvicesLinesAreLoadedOnceEachInARowOfItsOwn)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    s.lookUp("CA0000101", true);
    // Its lines, then what is left of each: the advice's lines still open
    // and what the receipt's line still holds.
    EXPECT_EQ(rec.texts(),
              QStringList({"billing..sp_Cash_Load_CMNumber 'CA0000101'", "Billing..spCash_ORDetailCredit 'CA0000101',''",
                           "SELECT a.LineID, a.RefNum, a.ChargeSlip, a.ItemID, MAX(c.Particulars) AS Description FROM "
                           "Billing..tbCashCreditAdvice a LEFT JOIN Billing..vwOwnLines c ON c.RefNum = a.RefNum "
                           "AND c.ItemID = a.ItemID AND ISNULL(c.ChargeSlip, '') = ISNULL(a.ChargeSlip, '') WHERE "
                           "a.CANumber = 'CA0000101' AND ISNULL(a.RecordStatus, '') <> 'P' GROUP BY a.LineID, "
                           "a.RefNum, a.ChargeSlip, a.ItemID ORDER BY a.LineID",
                           "SELECT MAX(Held) AS Held FROM Billing..vwHeldLines WHERE RefNum = 'OR0000650I' AND ItemID "
                           "= 'PH0003' AND ISNULL(ChargeSlip, '') = 'CS-PH-0281'"}));
    // Two of three vials at 1,500.00: the amounts of two, the whole line's
    // beside them, three still returnable.
    const QString vials = s.row(1);
    EXPECT_TRUE(vials.startsWith("OR0000650I|PH|CS-PH-0281|PH0003|CEFUROXIME 750MG VIAL|3|2|1,000.00|0.00|1,000.00|"))
        << vials.toStdString();
    EXPECT_TRUE(vials.endsWith("|1001|3|1,500.00|0.00|1,500.00")) << vials.toStdString();

    // Leaving the box again, and looking it up again after another number.
    s.number()->setFocus();
    QTest::keyClick(s.number(), Qt::Key_Tab);
    s.lookUp("OR0000650I");
    s.lookUp("CA0000101", true);
    EXPECT_EQ(s.row(1), vials);
    EXPECT_EQ(s.row(2), QString(33, '|'));

    // An advice of two lines: a row each, the line already there not again.
    s.lookUp("CA0000104", true);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(s.row(1), vials);
    EXPECT_EQ(s.grid()->GetText(2, col::ItemID), "PH0001");
    EXPECT_EQ(s.grid()->GetText(2, col::QtyRet), "2");
    EXPECT_EQ(s.grid()->GetText(2, col::Amount), "200.00");
    EXPECT_EQ(s.grid()->GetText(2, col::Status), "4");
    EXPECT_EQ(s.grid()->Rows(), 3);

    // Clear Grid empties it; the next advice goes into the first row.
    QTest::mouseClick(s.button("cmdClear"), Qt::LeftButton);
    s.lookUp("CA0000102", true);
    EXPECT_EQ(s.grid()->Rows(), 2);
    EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "LB001");
}

TEST(CreditMemoScreens, TheOptionChangesTheLabelAndTheNextLookUp)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    auto* label = s.dialog.findChild<QLabel*>("lblLabel(1)");
    EXPECT_EQ(label->text(), "OR Number");
    s.lookUp("OR0000650I");
    EXPECT_TRUE(boxes.shown().empty());
    QTest::mouseClick(s.option("optCreditAdvise"), Qt::LeftButton);
    EXPECT_EQ(label->text(), "Credit Advise No.");
    EXPECT_EQ(s.box("txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
    // The same number, left again: looked up as a credit advice now.
    s.number()->setFocus();
    QTest::keyClick(s.number(), Qt::Key_Tab);
    EXPECT_EQ(boxes.texts(), QStringList({"Receipt OR0000650I is not on file."}));
    // A failed look-up leaves Process All enabled.
    EXPECT_TRUE(s.button("cmdCancel(0)")->isEnabled());

    // An empty box is left without a look-up; Close leaves a number not on
    // file without a word.
    testsupport::Recorder rec;
    s.number()->clear();
    QTest::keyClick(s.number(), Qt::Key_Tab);
    QTest::keyClicks(s.number(), "X1");
    s.number()->setFocus();
    QTest::mouseClick(s.button("cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(s.dialog.isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(rec.texts(), QStringList());
}

TEST(CreditMemoScreens, TypedNumbersAreMadeSafe)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    s.number()->setText("CA'1");
    EXPECT_FALSE(s.dialog.LookUpSource());
    QTest::mouseClick(s.option("optCreditAdvise"), Qt::LeftButton);
    s.option("optCreditAdvise")->setChecked(true);
    EXPECT_FALSE(s.dialog.LookUpSource());
    s.box("txtCollectorID")->setText("X' OR '1'='1");
    s.dialog.GetShift();
    // Looked up as a receipt and as a credit advice, each made safe.
    EXPECT_TRUE(rec.texts().contains("billing..sp_Cash_LoadORNumber 'CA''1'")) << rec.texts().join(" | ").toStdString();
    EXPECT_TRUE(rec.texts().contains("billing..sp_Cash_Load_CMNumber 'CA''1'")) << rec.texts().join(" | ").toStdString();
    EXPECT_EQ(rec.texts().last(), "Billing..spCash_GetShiftName 'X'' OR ''1''=''1'");
}

// An advice's number typed while "OR Number" is chosen: clicking "Credit
// Advise" leaves the box and is refused with the click; a second click
// chooses it without the number being cleared or refused again, and leaving
// the box then looks the number up as an advice.  Either way round.
TEST(CreditMemoScreens, AfterARefusedNumberASecondClickChoosesTheOtherKind)
{
    struct Case
    {
        const char* typed;
        const char* chosenFirst;
        const char* other;
        const char* refusal;
        const char* label;
    };
    const Case cases[] = {
        {"CA0000102", "optOR", "optCreditAdvise", "Receipt CA0000102 is not on file.", "Credit Advise No."},
        {"OR0000650I", "optCreditAdvise", "optOR", "Receipt OR0000650I is not on file.", "OR Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        World world;
        Screen s;
        MessageBoxScript boxes;
        if (!s.option(c.chosenFirst)->isChecked()) QTest::mouseClick(s.option(c.chosenFirst), Qt::LeftButton);
        QTest::mouseClick(s.number(), Qt::LeftButton);
        QTest::keyClicks(s.number(), c.typed);

        QTest::mouseClick(s.option(c.other), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList({c.refusal}));
        EXPECT_TRUE(s.number()->hasFocus());
        EXPECT_TRUE(s.option(c.chosenFirst)->isChecked());

        QTest::mouseClick(s.option(c.other), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList({c.refusal}));
        EXPECT_TRUE(s.option(c.other)->isChecked());
        EXPECT_EQ(s.dialog.findChild<QLabel*>("lblLabel(1)")->text(), c.label);
        EXPECT_EQ(s.number()->text(), c.typed);

        QTest::mouseClick(s.number(), Qt::LeftButton);
        QTest::keyClick(s.number(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList({c.refusal}));
        EXPECT_EQ(s.box("txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
        EXPECT_FALSE(s.number()->hasFocus());
    }
}

TEST(CreditMemoScreens, TheCashiersShiftIsPreselected)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    // The edition's shifts only, none chosen while no cashier is named.
    QStringList items;
    for (int i = 0; i < s.shifts()->count(); ++i) items << s.shifts()->itemText(i);
    EXPECT_EQ(items, QStringList({"1st Shift (6:00 AM - 2:00 PM)", "2nd Shift (2:00 PM - 10:00 PM)",
                                  "3rd Shift (10:00 PM - 6:00 AM)"}));
    EXPECT_EQ(s.dialog.ShiftNumbers(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(s.shifts()->currentIndex(), -1);

    // By employee ID with Enter.
    QTest::keyClicks(s.box("txtCollectorID"), "2001");
    QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
    EXPECT_EQ(s.box("txtCollectorName")->text(), "CRUZ, RAMON DIAZ");
    EXPECT_EQ(s.shifts()->currentText(), "2nd Shift (2:00 PM - 10:00 PM)");
    EXPECT_EQ(s.dialog.ShiftNumbers()[s.shifts()->currentIndex()], "2");

    // Nothing found: both boxes and the shift stay.
    s.box("txtCollectorID")->setText("ZZ");
    QTest::mouseClick(s.button("cmdSearch"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"Item does not exists."}));
    EXPECT_EQ(s.box("txtCollectorID")->text(), "ZZ");
    EXPECT_EQ(s.box("txtCollectorName")->text(), "CRUZ, RAMON DIAZ");
    EXPECT_EQ(s.shifts()->currentIndex(), 1);

    // By the beginning of a last name, chosen from the list: a cashier
    // without a terminal record leaves the shift as it was.
    ModalDriver driver;
    driver.on("frmSearch", [](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("grdDispWindow");
        if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
        ASSERT_TRUE(list);
        list->setCurrentCell(0, 1);
        ModalDriver::click(w, "cmdSelect");
    });
    s.box("txtCollectorID")->setText("SAN");
    QTest::mouseClick(s.button("cmdSearch"), Qt::LeftButton);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(s.box("txtCollectorID")->text(), "1001");
    EXPECT_EQ(s.box("txtCollectorName")->text(), "SANTOS, MARIA LOPEZ");
    EXPECT_EQ(s.shifts()->currentText(), "1st Shift (6:00 AM - 2:00 PM)");
}

TEST(CreditMemoScreens, TheDepositScreensButtonsFollowItsPatient)
{
    World world;
    Screen s(Deposit);
    MessageBoxScript boxes;
    EXPECT_FALSE(s.dialog.findChild<QCheckBox*>("chkPrint")->isVisible());
    EXPECT_EQ(s.dialog.findChild<QWidget*>("grdDetails"), s.grid());
    EXPECT_FALSE(s.button("cmdProcessInv")->isEnabled());
    EXPECT_FALSE(s.button("cmdCancel(0)")->isEnabled());

    // An admission number found: its patient, both buttons.
    s.box("txtIDNum")->setFocus();
    QTest::keyClicks(s.box("txtIDNum"), "260001");
    QTest::keyClick(s.box("txtIDNum"), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.box("txtPatientName")->text(), "DELA CRUZ, JUAN SORIANO");
    EXPECT_TRUE(s.button("cmdProcessInv")->isEnabled());
    EXPECT_TRUE(s.button("cmdCancel(0)")->isEnabled());
    EXPECT_FALSE(s.box("txtIDNum")->hasFocus());

    // Left empty: the in-patients are listed; closed without a choice, the
    // focus stays, the patient before is no longer named and both buttons
    // are disabled.
    ModalDriver driver;
    driver.pick(-1);
    s.box("txtIDNum")->setFocus();
    s.box("txtIDNum")->clear();
    QTest::keyClick(s.box("txtIDNum"), Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(s.box("txtPatientName")->text(), "");
    EXPECT_FALSE(s.button("cmdProcessInv")->isEnabled());
    EXPECT_FALSE(s.button("cmdCancel(0)")->isEnabled());
    // (The list closed, the offscreen platform activates no window again.)
    EXPECT_EQ(s.dialog.focusWidget(), s.box("txtIDNum"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(CreditMemoScreens, EnterMovesOnAndReceivedFromLeadsToTheItems)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    EXPECT_EQ(s.number()->palette().color(QPalette::Base), ui::FocusColour());
    QTest::keyClicks(s.number(), "or0000650i");
    QTest::keyClick(s.number(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(s.box("txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
    EXPECT_NE(s.number()->palette().color(QPalette::Base), ui::FocusColour());

    s.box("txtReceivedFrom")->setFocus();
    QTest::keyClick(s.box("txtReceivedFrom"), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.grid()->Row(), 1);
    EXPECT_EQ(s.grid()->Col(), col::ItemID);
    EXPECT_TRUE(s.grid()->isAncestorOf(QApplication::focusWidget()));
}

namespace {

// A refund of `net` of OR0000650I's line of `item`, as the per-item refund
// stores it: a line of the receipt naming the line it gives back.
void refund(const testsupport::TestServer& server, const QString& item, int net)
{
    const QString line = server.rows("select LineID from billing..tbCashChargeSlips where RefNum = 'OR0000650I' and "
                                     "ItemID = '" + item + "'",
                                     {"LineID"})
                             .value(0);
    server.exec(QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                        "DiscountAmount, NetAmount, TransactionType, FromCharge) VALUES ('OR0000650I', 'CS-PH-0281', "
                        "'PH', '%1', %2, 0, %2, 'REFUND', '%3')")
                    .arg(item)
                    .arg(-net)
                    .arg(line));
}

} // namespace

// What is left of a credit advice's items is told when the advice is
// looked up, each item by its code and description.  An advice nothing of
// which is left (its item refunded, its receipt cancelled) is refused there,
// as often as it is looked up; one of which less is left loads at what is
// left; the rest of an advice loads without the item given back.
TEST(CreditMemoScreens, AnAdviceSaysWhenLookedUpWhatIsLeftOfItsItems)
{
    const QString noVials = "Nothing of PH0003 CEFUROXIME 750MG VIAL of OR0000650I is left to give back.";
    using Before = std::function<void(const testsupport::TestServer&)>;
    const struct Case
    {
        const char* name;
        const char* advice;
        Before before;
        QStringList told;
        bool refused;
        QStringList items;     // ITEMID of the grid's rows
        const char* firstNet;  // NET AMOUNT of the first row
    } cases[] = {
        {"nothing given back", "CA0000101", [](const auto&) {}, {}, false, {"PH0003"}, "1,000.00"},
        {"the vials refunded", "CA0000101", [](const auto& s) { refund(s, "PH0003", 1500); }, {noVials}, true, {""},
         ""},
        {"two vials refunded", "CA0000101", [](const auto& s) { refund(s, "PH0003", 1000); },
         {"Only 500.00 of PH0003 CEFUROXIME 750MG VIAL of OR0000650I is left to give back."}, false, {"PH0003"},
         "500.00"},
        {"the receipt cancelled", "CA0000102",
         [](const auto& s) { s.exec("UPDATE billing..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR0000650I'"); },
         {"Nothing of LB001 COMPLETE BLOOD COUNT of OR0000650I is left to give back."}, true, {""}, ""},
        {"one line of two refunded", "CA0000104", [](const auto& s) { refund(s, "PH0003", 1500); }, {noVials}, false,
         {"PH0001"}, "180.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        c.before(world.server);
        Screen s;
        MessageBoxScript boxes;
        s.lookUp(c.advice, true);
        EXPECT_EQ(boxes.texts(), c.told);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        }
        EXPECT_EQ(s.number()->hasFocus(), c.refused);
        EXPECT_EQ(s.button("cmdCancel(0)")->isEnabled(), !c.refused);
        EXPECT_EQ(s.box("txtReceivedFrom")->text(), c.refused ? "" : "DELA CRUZ, JUAN");
        QStringList items;
        for (int r = 1; r < s.grid()->Rows(); ++r) items << s.grid()->GetText(r, col::ItemID);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(s.grid()->GetText(1, col::NetAmount), c.firstNet);
        if (c.refused) {
            // Left again: told again, still nothing to process.
            QTest::keyClick(s.number(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes.texts(), c.told + c.told);
            EXPECT_FALSE(s.button("cmdCancel(0)")->isEnabled());
        }
    }
}
