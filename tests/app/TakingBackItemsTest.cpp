// Taking back part of a demo receipt of the day from the main window: the
// supervisor's line adjustment from the toolbar, through the supervisor
// password, and the cashier's per-item refund from the menu, each read back
// from what the server stores.  And the lists the cashier picks the lines
// from show every code and heading whole.
#include "LoggedInOnDemo.h"

#include "corrections/RegisterScreens.h"
#include "corrections/frmORDetailedCancellation.h"
#include "corrections/frmReceiptAdjustment.h"
#include "creditmemo/frmPostedOR.h"
#include "lookups/clsReceiptDetails.h"
#include "session/Screens.h"

#include "services/PrintQString.h"
#include "support/CellText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class TakingBackItems : public apptest::LoggedInOnDemo
{
protected:
    TakingBackItems() : LoggedInOnDemo(corrections::RegisterScreens) {}

    // The program started with `id` logged in, on the demo's day.
    void start(const QString& id, const QString& password)
    {
        LoggedInOnDemo::start(id, password);
        session::Working().CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    }
    // The toolbar's Individual Adjustment, the supervisor's password given.
    void openIndividualAdjustment()
    {
        ModalDriver driver;
        driver.on("frmPassword", giveSupervisorPassword);
        window->tlbCashier_ButtonMenuClick("IndividualAdjustment");
        EXPECT_TRUE(driver.done());
    }
    // ... and the window it opened, active; null when none opened.
    corrections::frmORDetailedCancellation* individualAdjustment()
    {
        openIndividualAdjustment();
        auto* adjustment = qobject_cast<corrections::frmORDetailedCancellation*>(
            session::Screens::findFree("frmORDetailedCancellation"));
        if (adjustment) QApplication::setActiveWindow(adjustment);
        return adjustment;
    }
    QString read(const QString& sql) const
    {
        db::Recordset rs = server->connect()->OpenRecordset(sql);
        return rs.Eof() ? QString("-") : rs.Fields(0).Text();
    }
};

TEST_F(TakingBackItems, ASupervisorAdjustsTwoLinesOfAReceiptFromTheToolbar)
{
    start("2001", "super");
    const db::ConnectionPtr program = session::Working().DBConnection;
    auto* adjustment = individualAdjustment();
    ASSERT_NE(adjustment, nullptr);
    auto* box = adjustment->findChild<QLineEdit*>("txtORNumber");
    box->setFocus();
    QTest::keyClicks(box, "or0001185i");
    QTest::keyClick(box, Qt::Key_Return);  // on to the list: the lines come up
    auto* list = adjustment->findChild<QTreeWidget*>("grdDetails");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    boxes.answerNext(ui::Answer::OK);
    QTest::mouseClick(adjustment->findChild<QPushButton*>("cmdCancel(1)"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    EXPECT_EQ(session::Working().DBConnection, program);

    // Read back: lowered by 45 and 250, two lines adjusted, the third still listed.
    EXPECT_EQ(read("select Amount from billing..tbCashORMaster where RefNum = 'OR0001185I'"), "120");
    EXPECT_EQ(read("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'OR0001185I'"), "120");
    EXPECT_EQ(server->count("billing..sp_Cash_OR_Detail 'OR0001185I'"), 1);
    EXPECT_EQ(read("select count(*) from billing..tbCashAssessment where LineID in (9101, 9102) and Status = ''"), "2");
}

// A number refused after a receipt was listed leaves nothing of that
// receipt: no payor, no line to tick, nothing for Select All or Adjust.
TEST_F(TakingBackItems, ARefusedNumberAfterAListedReceiptShowsNothingOfIt)
{
    start("2001", "super");
    auto* adjustment = individualAdjustment();
    ASSERT_NE(adjustment, nullptr);
    auto* box = adjustment->findChild<QLineEdit*>("txtORNumber");
    auto* payor = adjustment->findChild<QLineEdit*>("txtReceivedFrom");
    auto* list = adjustment->findChild<QTreeWidget*>("grdDetails");
    auto* selectAll = adjustment->findChild<QCheckBox*>("chkSelectAll");
    auto* adjust = adjustment->findChild<QPushButton*>("cmdCancel(1)");
    struct Case
    {
        const char* typed;
        const char* refusal;
    };
    // CC000101 is a card transaction, no official receipt; OR0001187I is
    // cancelled here.
    server->connect()->Execute("UPDATE billing..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR0001187I'");
    const Case cases[] = {
        {"CC000101", "Receipt CC000101 not found on file."},
        {"OR0001187I", "OR0001187I is already cancelled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "OR0001185I");
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(list->topLevelItemCount(), 3);
        ASSERT_EQ(payor->text(), "DELA CRUZ, JUAN");
        const size_t before = boxes.shown().size();

        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(boxes.texts().mid(int(before)), QStringList({c.refusal}));
        EXPECT_EQ(box->text(), c.typed);
        // The focus moves on from the number, as after any look-up here.
        EXPECT_EQ(QApplication::focusWidget(), payor);
        EXPECT_EQ(payor->text(), "");
        EXPECT_EQ(list->topLevelItemCount(), 0);
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(adjust->isEnabled());
        EXPECT_FALSE(selectAll->isChecked());
        selectAll->click();
        EXPECT_EQ(list->topLevelItemCount(), 0);
        selectAll->click();
        // Adjust has nothing to post.
        adjust->click();
        EXPECT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(server->count("select * from billing..tbCashChargeSlips where TransactionType = 'ADJUSTMENT'"), 0);
    }
}

TEST_F(TakingBackItems, ACashierRefundsItemsOfTheirReceiptOfTheDay)
{
    start("1001", "cashier");
    ModalDriver driver;
    driver.on("frmReceiptAdjustment", [](QWidget& w) {
        auto& refund = static_cast<corrections::frmReceiptAdjustment&>(w);
        auto* box = ModalDriver::field(w, "txtRefNum");
        // The grid's view: its model holds the cells from row 1 and column 1 on.
        auto* grid = w.findChild<QWidget*>("flexDetails")->findChild<QAbstractItemView*>();
        for (const char* number : {"OR0001187I", "OR0000188I", "1185", "OR0001185I"}) {
            box->setText(number);
            refund.ValidateRefNum();
        }
        // A driver of its own answers the item list inside this step.
        const char* items[] = {"LB002", "PH0002"};
        for (int row = 0; row < 2; ++row) {
            ModalDriver inner;
            inner.on("frmReceiptDetails", ModalDriver::chooseRowHolding(items[row]));
            const QModelIndex cell = grid->model()->index(row, 0);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            QTest::keyClick(ModalDriver::field(w, "txtEntry"), Qt::Key_F1);
        }
        EXPECT_EQ(ModalDriver::field(w, "txtRefund")->text(), "165.00");
        ModalDriver::click(w, "cmdSave");
    });
    window->menuItem("mnuItem")->trigger();
    EXPECT_TRUE(driver.done());
    // The demo's numbers end in "I": digits alone complete to a number not on file.
    EXPECT_EQ(boxes.texts(), QStringList({"You are only allowed to adjust your own receipts.",
                                          "The receipt is already reported.", "The receipt is not on file.",
                                          "Refund has been posted and receipt has been updated."}));

    // Read back from the receipt, its charge slips, the stock card and the items.
    EXPECT_EQ(read("select Amount from billing..tbCashORMaster where RefNum = 'OR0001185I'"), "250");
    EXPECT_EQ(read("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'OR0001185I' and "
                   "ChargeSlip = 'CS-LB-0312'"),
              "250");
    EXPECT_EQ(read("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'OR0001185I' and "
                   "ChargeSlip = 'CS-PH-0311'"),
              "0");
    EXPECT_EQ(read("select sum(Quantity) from INVENTORY..tbStockCard where ItemID = 'PH0002' and RefNum in "
                   "('OR0001185I', 'AS0001185I')"),
              "0");
    EXPECT_EQ(read("select group_concat(LineID) from billing..tbCashAssessment where LineID between 9101 and 9103 "
                   "and Status = ''"),
              "9101,9103");
    EXPECT_EQ(read("select Amount from billing..tbCashRefunds where RefNum = 'OR0001185I'"), "165");
}

TEST_F(TakingBackItems, TheListsOfAReceiptsLinesShowEveryCodeAndHeadingWhole)
{
    start("2001", "super");
    // Each list as the cashier opens it, and the columns whose codes tell
    // its rows apart.
    const auto expectWhole = [](QAbstractItemView* list, const QStringList& codes) {
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->model()->rowCount(), 1);
        EXPECT_EQ(testsupport::CutHeadings(*list), QStringList());
        EXPECT_EQ(testsupport::CutCodes(*list, codes), QStringList());
    };

    // The credit memo's picker of the receipt's medicines: PH0001 and PH0003.
    {
        ModalDriver driver;
        driver.on("frmPostedOR", [&](QWidget& picker) {
            expectWhole(picker.findChild<QTableWidget*>("flexORDetails"),
                        {"RefNum", "RevenueID", "ChargeSlip", "ItemID", "Quantity", "Amount", "Net Amount", "IDNum",
                         "HospNum", "RoomID", "UserID"});
            ModalDriver::click(picker, "cmdCancel");
        });
        creditmemo::frmPostedOR::Instance().ORNum = "OR0000650I";
        creditmemo::frmPostedOR::Instance().Show(window.get());
        EXPECT_TRUE(driver.done());
    }

    // The line adjustment's lines: the admission number beside its check box.
    openIndividualAdjustment();
    QWidget* adjustment = session::Screens::findFree("frmORDetailedCancellation");
    ASSERT_NE(adjustment, nullptr);
    QApplication::setActiveWindow(adjustment);
    auto* box = adjustment->findChild<QLineEdit*>("txtORNumber");
    box->setFocus();
    QTest::keyClicks(box, "OR0001185I");
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    expectWhole(adjustment->findChild<QTreeWidget*>("grdDetails"),
                {"Adm #", "Revenue Code", "Code", "Amount", "User", "Trans. Type", "Hosp #", "Quantity", "ChargeSlip"});
    adjustment->close();

    // The per-item refund's list of the receipt's items.
    {
        ModalDriver driver;
        driver.on("frmReceiptDetails", [&](QWidget& items) {
            auto* list = items.findChild<QTableWidget*>("grdDispWindow");
            QStringList shown;
            for (int c = 0; c < list->columnCount(); ++c)
                if (!list->isColumnHidden(c)) shown << list->horizontalHeaderItem(c)->text();
            EXPECT_TRUE(shown.contains("Net Amount")) << shown.join('|').toStdString();
            expectWhole(list, {"Item Code", "Amount", "Discount", "Net Amount", "Quantity", "Assessment Line", "Charge Slip",
                               "Revenue"});
            ModalDriver::click(items, "cmdCancel");
        });
        EXPECT_FALSE(lookups::clsReceiptDetails().Validate("OR0001185I"));
        EXPECT_TRUE(driver.done());
    }
}

} // namespace
