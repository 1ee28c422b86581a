// The returned-item grid as the cashier uses it on the credit memo screen:
// the quantity typed into QTY. RET. answered by the rule with the amounts
// that follow it, picking lines from the posted-item picker, leaving the
// grid and clearing it.
#include "CreditMemoWorld.h"

#include "creditmemo/CreditMemoProcessing.h"
#include "platform/db/Transaction.h"
#include "services/CurrentUserValues.h"
#include "creditmemo/ReturnedQuantity.h"
#include "creditmemo/frmPostedOR.h"
#include "services/LogInContext.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

// Fills row 1 as a picked line would be: received quantity, the returnable
// quantity (STATUS) and the whole line's amounts, returning all of it.
void pickedRow(Screen& s, const QString& received, const QString& status, double amount, double discount, double net)
{
    creditmemo::MemoLine line;
    line.receipt = "OR0000650I";
    line.itemID = "PH0001";
    line.received = received.toInt();
    line.quantity = line.received;
    line.status = status;
    line.wholeAmount = line.amount = creditmemo::Cents(amount);
    line.wholeDiscount = line.discount = creditmemo::Cents(discount);
    line.wholeNet = line.net = creditmemo::Cents(net);
    s.dialog.Grid().SetLine(1, line);
}

QString amounts(Screen& s, int row)
{
    return s.grid()->GetText(row, col::Amount) + " " + s.grid()->GetText(row, col::Discount) + " "
           + s.grid()->GetText(row, col::NetAmount);
}

} // namespace

TEST(ReturnedItemGrid, TheQuantityReturnedIsAnsweredByTheRuleAndTheAmountsFollowIt)
{
    const char* const overIssued = "INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED.";
    struct Case
    {
        const char* name;
        const char* received;
        const char* status;
        double amount, discount, net;  // of the whole line
        const char* typed;
        const char* message;  // empty: none
        const char* returned;  // QTY. RET. afterwards
        const char* amountsAfter;
        bool refused;  // the row stays refused: the cashier is sent back to it
    };
    const Case cases[] = {
        {"two of three", "3", "3", 1000, 100, 900, "2", "", "2.00", "666.67 66.67 600.00", false},
        {"all of it", "3", "", 1000, 100, 900, "3", "", "3.00", "1,000.00 100.00 900.00", false},
        {"more than is left", "10", "4", 1000, 100, 900, "6",
         "INVALID ENTRY. THERE ARE 6 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN "
         "EQUAL TO 4.",
         "4", "400.00 40.00 360.00", false},
        {"more than was issued", "5", "8", 500, 50, 450, "7", overIssued, "5",
         "500.00 50.00 450.00", false},
        {"a limit above the receipt's quantity allows no more than it", "5", "6", 500, 50, 450, "7",
         overIssued, "5", "500.00 50.00 450.00", false},
        {"nothing left", "5", "0", 500, 50, 450, "2", "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.", "2.00",
         "500.00 50.00 450.00", true},
        {"no limit, more than was issued", "5", "", 500, 50, 450, "7", overIssued, "5",
         "500.00 50.00 450.00", false},
        {"zero", "5", "", 500, 50, 450, "0", "INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED.", "0.00",
         "500.00 50.00 450.00", true},
        {"a thousand and more", "2000", "", 2000, 0, 2000, "1500", "", "1,500.00", "1,500.00 0.00 1,500.00", false},
        {"more returned than received before", "5", "-1", 500, 50, 450, "2", "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.",
         "2.00", "500.00 50.00 450.00", true},
        {"a line of no quantity", "0", "", 500, 50, 450, "2", overIssued, "0", "500.00 50.00 450.00", true},
        {"a fraction is its whole number", "3", "", 1000, 100, 900, "1.5", "", "2", "666.67 66.67 600.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Screen s;
        MessageBoxScript boxes;
        pickedRow(s, c.received, c.status, c.amount, c.discount, c.net);
        s.typeInto(1, col::QtyRet, c.typed);
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
        } else {
            EXPECT_EQ(boxes.texts(), QStringList({c.message}));
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
            EXPECT_EQ(boxes.last().title, "MESSAGE");
        }
        EXPECT_EQ(s.grid()->GetText(1, col::QtyRet), c.returned);
        EXPECT_EQ(amounts(s, 1), c.amountsAfter);
        // A refused entry sends the cashier back to the row; an accepted one
        // moves on to a new row.
        EXPECT_EQ(s.grid()->Row(), c.refused ? 1 : 2);
        // The processing applies the same rule to the row as it stands.
        const auto again = creditmemo::CheckReturnedQuantity(
            s.grid()->GetText(1, col::QtyRec), s.grid()->GetText(1, col::QtyRet), s.grid()->GetText(1, col::Status));
        EXPECT_EQ(again.Returnable(), !c.refused);
        if (!c.refused) {
            EXPECT_EQ(again.message, "");
        }
    }
}

TEST(ReturnedItemGrid, AQuantityOnARowWithoutALineChangesNothing)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    // An item code typed by hand: nothing carries its quantity or amounts.
    s.grid()->SetText(1, col::ItemID, "PH0001");
    s.typeInto(1, col::QtyRet, "3");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(s.row(1), "|||PH0001|||3.00" + QString(27, '|'));
}

TEST(ReturnedItemGrid, PickingTakesTheWholeLineOnceAndCloseTakesNothing)
{
    World world;
    Screen s;
    MessageBoxScript boxes;
    s.grid()->SetRows(3);
    s.lookUp("OR0000650I");
    ASSERT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
    testsupport::Recorder rec;
    QStringList listed;
    QString total;
    auto pick = [&](int row, const QString& item) {
        ModalDriver driver;
        driver.on("frmPostedOR", answerPicker(item, &listed, &total));
        s.clickCell(row, col::ItemID);
        auto* browse = s.grid()->findChild<QPushButton*>("cmdEntry");
        ASSERT_TRUE(browse && browse->isVisible());
        browse->click();
        EXPECT_TRUE(driver.done());
    };

    pick(1, "PH0001");
    EXPECT_EQ(rec.matching(QRegularExpression("ORDetailCredit")),
              QStringList({"Billing..spCash_ORDetailCredit 'OR0000650I', ''"}));
    EXPECT_EQ(listed, QStringList({"PH0001", "PH0003", "LB001"}));
    // What the receipt still holds: 2,650.00 less the 540.00 of the demo's
    // memo CM41.
    EXPECT_EQ(total, " 2,110.00");
    // The line as the receipt issued it (the ten tablets at the whole
    // line's amounts) and what is left of it (STATUS: CM41 took 6 back);
    // the cash type is not kept; the tax withheld and VAT as the amounts
    // the line carries.
    const QString picked = s.row(1);
    EXPECT_TRUE(picked.startsWith("OR0000650I|PH|CS-PH-0281|PH0001|PARACETAMOL 500MG|10|10|1,000.00|100.00|900.00|"
                                  "260001|H000101|CR|PH|||SC||"))
        << picked.toStdString();
    EXPECT_TRUE(picked.endsWith("|3/6/2026 10:20:00 AM|I|ANC||0||0||260001|||1001|4|1,000.00|100.00|900.00"))
        << picked.toStdString();

    // The same item for another row is refused and fills nothing.
    pick(2, "PH0001");
    EXPECT_EQ(boxes.texts(), QStringList({"The same medicine was already requested"}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    EXPECT_EQ(s.row(2), QString(33, '|'));
    // Picked again for its own row, the line is taken again.
    pick(1, "PH0001");
    EXPECT_EQ(s.row(1), picked);
    EXPECT_EQ(boxes.shown().size(), 1u);

    // Close, Esc and the window's close box take nothing.
    pick(2, "");
    EXPECT_EQ(creditmemo::frmPostedOR::Instance().Item().ItemID, "");
    EXPECT_EQ(s.row(2), QString(33, '|'));
    pick(2, "PH0003");
    for (const char* how : {"Esc", "close box"}) {
        SCOPED_TRACE(how);
        ModalDriver driver;
        driver.on("frmPostedOR", [how](QWidget& w) {
            if (QString(how) == "Esc") QTest::keyClick(&w, Qt::Key_Escape);
            else w.close();
        });
        s.grid()->findChild<QPushButton*>("cmdEntry")->click();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(creditmemo::frmPostedOR::Instance().Item().ItemID, "");
        EXPECT_EQ(s.grid()->GetText(2, col::ItemID), "PH0003");
    }
}

TEST(ReturnedItemGrid, APickerWithNothingToCreditRefusesSelect)
{
    World world;
    Screen s;
    MessageBoxScript boxes;

    // Lines adding up to nothing: every Select is refused and the list stays.
    s.lookUp("OR0001160I");
    ModalDriver driver;
    driver.on("frmPostedOR", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Posted Medicines");
        EXPECT_EQ(w.findChild<QLabel*>("lblTotal")->text(), " 0.00");
        ModalDriver::click(w, "cmdSelect");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(boxes.texts(), QStringList({"Can't Process credit advise for the selected item. Total OR Amount is "
                                              "already equal to 0."}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        EXPECT_EQ(boxes.last().title, "MESSAGE");
        ModalDriver::click(w, "cmdCancel");
    });
    // A number with no lines: one empty row, Select disabled, a double-click
    // does nothing.
    driver.on("frmPostedOR", [&](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("flexORDetails");
        EXPECT_EQ(list->rowCount(), 1);
        EXPECT_FALSE(w.findChild<QPushButton*>("cmdSelect")->isEnabled());
        EXPECT_EQ(w.findChild<QLabel*>("lblTotal")->text(), " 0.00");
        emit list->cellDoubleClicked(0, 1);
        EXPECT_TRUE(w.isVisible());
        ModalDriver::click(w, "cmdCancel");
    });
    s.clickCell(1, col::ItemID);
    s.grid()->findChild<QPushButton*>("cmdEntry")->click();
    s.number()->setText("OR0009999I");
    s.clickCell(1, col::ItemID);
    s.grid()->findChild<QPushButton*>("cmdEntry")->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(s.row(1), QString(33, '|'));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST(ReturnedItemGrid, LeavingTheGridOnTooManyReturnedSaysSoAndLetsGo)
{
    const QString over = "INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED.";
    for (int column : {int(col::QtyRet), int(col::ItemID)}) {
        SCOPED_TRACE(column);
        World world;
        Screen s;
        MessageBoxScript boxes;
        pickedRow(s, "5", "", 500, 0, 500);
        s.grid()->SetText(1, col::QtyRet, "7.00");
        s.openCell(1, column);
        // Her quantity typed over the cell's; the item's cell left as it was.
        if (column == col::QtyRet) {
            s.entry()->selectAll();
            QTest::keyClicks(s.entry(), "7");
        }
        s.button("cmdClear")->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.button("cmdClear")->hasFocus());
        if (column == col::QtyRet) {
            // Said on leaving, and again as the open entry is committed, which
            // corrects it.
            EXPECT_EQ(boxes.texts(), QStringList({over, over}));
            EXPECT_EQ(s.grid()->GetText(1, col::QtyRet), "5");
        } else {
            EXPECT_EQ(boxes.texts(), QStringList());
            EXPECT_EQ(s.grid()->GetText(1, col::QtyRet), "7.00");
        }
    }
}

TEST(ReturnedItemGrid, ClearGridLeavesOneEmptyRow)
{
    World world;
    Screen s;
    pickedRow(s, "3", "3", 1000, 100, 900);
    s.grid()->SetRows(4);
    s.grid()->SetText(3, col::ItemID, "PH0003");
    QTest::mouseClick(s.button("cmdClear"), Qt::LeftButton);
    EXPECT_EQ(s.grid()->Rows(), 2);
    EXPECT_EQ(s.grid()->Row(), 1);
    EXPECT_EQ(s.grid()->Cols(), 35);
    EXPECT_EQ(s.row(1), QString(33, '|'));
}

// Close clicked while the editor is open on the empty ITEMID cell closes the
// window at the first click; leaving that cell with Enter still offers the
// list.
TEST(ReturnedItemGrid, CloseFromTheEmptyItemCellClosesAndEnterThereOffersTheList)
{
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "Close");
        World world;
        Screen s;
        MessageBoxScript boxes;
        s.lookUp("OR0000650I");
        int listed = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() == "frmPostedOR") {
                ++listed;
                ModalDriver::click(*modal, "cmdCancel");
            }
        });
        answer.start(5);
        s.openCell(1, col::ItemID);
        ASSERT_TRUE(s.entry()->isVisible());
        if (enter) QTest::keyClick(s.entry(), Qt::Key_Return);
        else QTest::mouseClick(s.button("cmdClose"), Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_EQ(listed, enter ? 1 : 0);
        EXPECT_EQ(s.dialog.isVisible(), enter);
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
    }
}

// A receipt that paid an assessment lists its slip line without an item:
// Select on it says why it cannot be taken and which of the windows this
// cashier may open takes the slip back on this collection date (Per Item
// Adjustment, for her own receipt on its own day), or that none does and
// who may, or that nothing does once the slip was given back, and the
// memo's posting refuses the line in the same words.  The list stays for the next choice, its total is what the
// receipt still holds, and the receipt's item is picked as always.
TEST(ReturnedItemGrid, ALineWithoutAnItemIsRefusedNamingWhatTakesItBackThatDay)
{
    const QString why = "OR0001162I holds charge slip AS000206 as one line, which names none of the slip's items: a "
                        "credit memo returns only an item that a receipt line names. ";
    struct Case
    {
        const char* name;
        QDate day;             // the collection date the memo is made on
        const char* cashier;   // who issued the receipt; the memo's is 1001
        bool givenBack;        // the slip's line was refunded
        const char* then;
        const char* total;
        const char* status;    // the slip line's STATUS in the list
    };
    const Case cases[] = {
        {"the receipt's day, its own cashier", {2026, 3, 10}, "1001", false,
         "Per Item Adjustment gives back the whole slip.", " 270.00", "1"},
        {"the receipt's day, another cashier's receipt", {2026, 3, 10}, "2001", false,
         "None of the windows you may open gives it back: its own cashier 2001 may, by Per Item Adjustment (the "
         "whole slip), and a supervisor by Individual Adjustment or, with the whole receipt, by OR Cancellation.",
         " 270.00", "1"},
        {"a later day", {2026, 3, 12}, "1001", false,
         "Per Item Adjustment and OR Cancellation take back only a receipt of the current collection date, and "
         "OR0001162I is of 03/10/2026: none of the windows you may open gives it back; a supervisor may, by "
         "Individual Adjustment.",
         " 270.00", "1"},
        {"the slip given back", {2026, 3, 10}, "1001", true, "Nothing of it is left to give back.", " 100.00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        session::Working().CutOffDate = QDateTime(c.day, QTime(0, 0));
        world.server.exec(QString("INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, "
                                  "PaymentFrom, Status) VALUES ('OR0001162I', '03/10/2026', 270, '%1', "
                                  "'NAVARRO, PEDRO', '')").arg(c.cashier));
        world.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                          "DiscountAmount, NetAmount, Particulars, IDNum) VALUES "
                          "('OR0001162I', 'AS000206', 'LB', '', 170, 0, 170, 'URINALYSIS AS000206', 'CASH'), "
                          "('OR0001162I', 'CS-2', 'PH', 'PH0001', 100, 0, 100, 'PARACETAMOL 500MG', 'CASH')");
        if (c.givenBack)
            world.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, "
                              "DiscountAmount, NetAmount, Particulars, TransactionType, FromCharge) SELECT RefNum, "
                              "ChargeSlip, RevenueID, '', -170, 0, -170, Particulars, 'REFUND', '' || LineID FROM "
                              "billing..tbCashChargeSlips WHERE RefNum = 'OR0001162I' AND ChargeSlip = 'AS000206'");
        Screen s;
        MessageBoxScript boxes;
        s.lookUp("OR0001162I");
        ASSERT_TRUE(boxes.shown().empty()) << boxes.texts().join('\n').toStdString();
        ASSERT_TRUE(s.pickPosted([&](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("flexORDetails");
            ASSERT_EQ(list->rowCount(), 2);
            EXPECT_EQ(w.findChild<QLabel*>("lblTotal")->text(), c.total);
            for (int r = 0; r < 2; ++r) {
                list->setCurrentCell(r, 1);
                if (list->item(r, 4)->text().isEmpty()) {
                    EXPECT_EQ(list->item(r, 30)->text(), c.status);
                    emit list->cellDoubleClicked(r, 1);
                    ModalDriver::click(w, "cmdSelect");
                }
            }
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(boxes.texts(), QStringList(2, why + c.then));
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
            answerPicker("PH0001")(w);
        }));
        EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "PH0001");
        EXPECT_EQ(s.grid()->GetText(1, col::NetAmount), "100.00");

        // The posting's own refusal of the line, on the same day by the
        // same cashier.
        creditmemo::MemoLine row;
        row.receipt = "OR0001162I";
        row.revenueID = "LB";
        row.chargeSlip = "AS000206";
        row.quantity = 1;
        row.net = db::Currency::fromInt(170);
        creditmemo::MemoHeader header;
        header.cashierID = "1001";
        header.shiftNumber = "1";
        QString refused;
        try {
            db::ExecuteChecked(services::CurrentUserConnection(),
                               creditmemo::MemoLineStatements(row, header, "CM99", services::LogInContext()).last());
        } catch (const db::DbException& e) {
            refused = e.Description();
        }
        EXPECT_EQ(refused, why + c.then);
    }
}

// Too many returned, and the cashier leaves the cell by Tab or for the
// collector's box: the message box closes over the grid and its editor
// stays open on QTY. RET.; it shows the quantity the cell was corrected to,
// not an empty box.
TEST(ReturnedItemGrid, TheOpenEditorShowsTheCorrectedQuantity)
{
    for (bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "the collector's box");
        World world;
        Screen s;
        pickedRow(s, "5", "", 500, 0, 500);
        s.openCell(1, col::QtyRet);
        s.entry()->selectAll();
        QTest::keyClicks(s.entry(), "7");
        QStringList said;
        {
            // A real message box, which takes the focus from the editor and
            // gives it back as it closes.
            ModalDriver driver;
            driver.on("", [&](QWidget& box) {
                said << box.findChild<QLabel*>("qt_msgbox_label")->text();
                QTest::keyClick(&box, Qt::Key_Return);
            });
            if (byTab) QTest::keyClick(s.entry(), Qt::Key_Tab);
            else QTest::mouseClick(s.box("txtCollectorID"), Qt::LeftButton);
            EXPECT_TRUE(driver.done());
        }
        EXPECT_EQ(said, QStringList({"INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED."}));
        EXPECT_EQ(s.grid()->GetText(1, col::QtyRet), "5");
        EXPECT_EQ(amounts(s, 1), "500.00 0.00 500.00");
        ASSERT_TRUE(s.entry()->isVisible());
        EXPECT_EQ(s.grid()->Col(), col::QtyRet);
        EXPECT_EQ(s.entry()->text(), "5");
    }
}
