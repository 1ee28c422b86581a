// A cashier typing lines, discounts and the payment on the cash-transaction
// screen of the demo hospital: typed and loaded lines, editing and removing
// them, walk-in items, doctors' lines, cash and check with the change, and
// the message of every refused entry.
#include "CashScreenFixture.h"

#include "payment/entry/Grids.h"
#include "payment/cash/frmChange.h"

#include "platform/text/Convert.h"

#include "../../suite/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace payment;
using namespace payment::cash;

namespace {

const QString Manual = "Charge Slip not found on computer records. Is this a manual charge slip?";

class CashLineEntry : public cashtest::CashScreenFixture
{
protected:
    void beforeLoad(session::WorkingValues& w) override
    {
        useLookups(w);
        w.CodeLookup->SearchMode = true;
        frmChange::Instance().setCurChange(db::Currency());
    }

    QString particulars() const { return screen->findChild<QPlainTextEdit*>("txtParticulars")->toPlainText(); }

    void selectSlipRow(int row)
    {
        auto* grid = screen->findChild<FlexGrid*>("grdSlips");
        grid->setCurrentIndex(grid->model()->index(row - 1, 1));
    }
    // A manual slip typed by transaction and item code.
    void manualLine(const QString& slipNumber, const QString& transCode, const QString& itemCode)
    {
        boxes.answerNext(ui::Answer::Yes);
        typeAndLeave("txtChargeSlip", slipNumber);
        typeAndLeave("txtTransCode", transCode);
        if (!itemCode.isEmpty()) typeAndLeave("txtItemCode", itemCode);
    }
};

} // namespace

TEST_F(CashLineEntry, ThreeLinesWithADiscountEditedRemovedAndPaidByCashAndCheck)
{
    manualLine("MS100", "LB", "LB001");
    EXPECT_EQ(boxes.texts().last(), Manual);
    EXPECT_EQ(slip(1, SlipCol::Code), "LB");
    EXPECT_EQ(slip(1, SlipCol::DrCr), "D");
    EXPECT_EQ(slip(1, SlipCol::Group), "ANC");
    EXPECT_EQ(slip(1, SlipCol::ItemID), "LB001");
    EXPECT_EQ(slip(1, SlipCol::Amount), "250");  // room class A
    EXPECT_EQ(particulars(), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(slip(1, SlipCol::Description), "COMPLETE BLOOD COUNT");
    typeAndLeave("txtPercent", "10");
    EXPECT_EQ(box("txtPercent")->text(), "10.00");
    EXPECT_EQ(slip(1, SlipCol::DiscPercent), "10.00");
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "25.00");
    EXPECT_EQ(box("txtTotalDiscount")->text(), "25.00");
    EXPECT_EQ(box("txtNetAmount")->text(), "225.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "225.00");

    click("cmdNext");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());
    EXPECT_EQ(box("txtTransCode")->text(), "");
    EXPECT_EQ(slip(1, SlipCol::Reference), "MS100");  // emptying the boxes left line 1 alone
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "25.00");
    manualLine("MS200", "XR", "XR001");
    EXPECT_EQ(slip(2, SlipCol::Net), "450.00");

    click("cmdNext");
    boxes.answerNext(ui::Answer::No);  // keep the payor
    typeAndLeave("txtChargeSlip", "AS000201");
    EXPECT_EQ(slip(3, SlipCol::Mark), "*");
    EXPECT_EQ(slip(3, SlipCol::DiscPercent), "20");
    EXPECT_EQ(item(1, ItemCol::Discount), "36.00");  // 20 percent of each item
    EXPECT_EQ(item(2, ItemCol::Discount), "20.00");
    EXPECT_EQ(slip(3, SlipCol::DiscAmount), "56.00");
    EXPECT_EQ(slip(3, SlipCol::Net), "224.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "899.00");

    // Line 1 loaded back and its percent changed.
    selectSlipRow(1);
    click("cmdEdit");
    EXPECT_EQ(screen->CurrentLine(), 1);
    EXPECT_EQ(box("txtChargeSlip")->text(), "MS100");
    EXPECT_EQ(box("txtPercent")->text(), "10.00");
    EXPECT_EQ(box("txtTotalDiscount")->text(), "25.00");
    EXPECT_EQ(box("txtGrossAmount")->text(), "250");
    EXPECT_EQ(slip(3, SlipCol::Reference), "AS000201");
    typeAndLeave("txtPercent", "20");
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "50.00");
    EXPECT_EQ(slip(1, SlipCol::Net), "200.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "874.00");

    // Next from line 1 loads line 2 unchanged.
    click("cmdNext");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(box("txtChargeSlip")->text(), "MS200");
    EXPECT_EQ(box("txtGrossAmount")->text(), "450");
    EXPECT_EQ(screen->Slips().Rows(), 4);  // moving to a line that exists adds no row

    // Leaving the slip box checks its number again (MS200, still a manual
    // slip); after the removal the line now current is loaded into the boxes
    // and the focus stays in the slip box where Remove put it: that slip is
    // not checked again (no second payee question) until its number changes.
    boxes.answerNext(ui::Answer::Yes);
    const int shown = int(boxes.shown().size());
    selectSlipRow(2);
    click("cmdRemove");
    EXPECT_EQ(boxes.texts().mid(shown), QStringList({Manual}));
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());
    ASSERT_EQ(screen->Slips().Rows(), 3);
    EXPECT_EQ(slip(2, SlipCol::Reference), "AS000201");
    EXPECT_EQ(slip(2, SlipCol::Mark), "*");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(box("txtChargeSlip")->text(), "AS000201");  // the boxes show the line now current
    EXPECT_EQ(screen->Items().Rows(), 3);  // loaded once
    EXPECT_EQ(box("txtTotalAmount")->text(), "424.00");

    typeAndLeave("txtCheckAmount", "124");
    EXPECT_EQ(box("txtCheckAmount")->text(), "124.00");
    EXPECT_EQ(box("txtTotalPayment")->text(), "124.00");
    box("txtCashAmount")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "300.00");  // the charges less the check
    box("txtCashTendered")->setFocus();
    settle();
    EXPECT_EQ(box("txtTotalPayment")->text(), "424.00");
    EXPECT_EQ(box("txtCashTendered")->text(), "300.00");  // proposed from the cash amount
    typeAndLeave("txtCashTendered", "500");
    EXPECT_EQ(box("txtCashTendered")->text(), "500.00");
    EXPECT_EQ(box("txtChange")->text(), "200.00");
    EXPECT_EQ(frmChange::Instance().curChange(), db::Currency::fromInt(200));

    // Paid by check alone instead: the tender typed before would all be
    // handed back as change, and the box says so until it is emptied.
    typeAndLeave("txtCheckAmount", "424");
    box("txtCashAmount")->setFocus();
    settle();
    EXPECT_EQ(box("txtCashAmount")->text(), "0.00");
    EXPECT_EQ(box("txtChange")->text(), "500.00");
    EXPECT_EQ(frmChange::Instance().curChange(), db::Currency::fromInt(500));
    box("txtCashTendered")->clear();
    EXPECT_EQ(box("txtChange")->text(), "0.00");
    EXPECT_EQ(frmChange::Instance().curChange(), db::Currency());
}

TEST_F(CashLineEntry, EachRefusedEntryShowsItsMessageAndKeepsTheFocus)
{
    manualLine("MS100", "LB", "");
    box("txtWTax")->setEnabled(true);
    const struct {
        const char* field;
        const char* text;
        const char* message;
        ui::Icon icon;
        std::function<void()> before;
    } cases[] = {
        {"txtGrossAmount", "1X", "Amount entered is not a valid number.", ui::Icon::Exclamation, {}},
        {"txtGrossAmount", "0", "Amount must not be equal or less than zero.", ui::Icon::None, {}},
        {"txtPercent", "X", "Invalid entry.", ui::Icon::Information, {}},
        {"txtPercent", "100.01", "Discount must not be greater than 100 percent.", ui::Icon::Information, {}},
        {"txtTotalDiscount", "X", "Invalid entry for discount. Please check your entry.", ui::Icon::Exclamation, {}},
        {"txtWTax", "X", "Invalid entry for withholding tax.", ui::Icon::Exclamation, {}},
        {"txtWTax", "12", "Withholding tax must not be greater than Gross Amount!", ui::Icon::Critical,
         [this] { box("txtGrossAmount")->setText("10"); }},
        {"txtWTax", "100.5", "Withholding tax must not be greater than 100!", ui::Icon::Critical,
         [this] {
             box("txtChargeSlip")->setText("MD1");
             box("txtGrossAmount")->setText("150");
         }},
        {"txtCheckAmount", "X", "Invalid entry for Total Payment.", ui::Icon::Exclamation, {}},
        {"txtCheckAmount", "-5", "Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation, {}},
        {"txtCashTendered", "2OO", "Invalid entry for Cash Tendered.", ui::Icon::Exclamation,
         [this] { box("txtCashAmount")->setText("100"); }},
        {"txtCashTendered", "0", "Cash Tendered must not be Zero or less than Zero.", ui::Icon::Exclamation, {}},
        {"txtCashTendered", "50", "Cash Tendered must not be lesser than the Cash Amount.", ui::Icon::Exclamation, {}},
        {"txtTotalAmount", "X", "Invalid entry for Total Payment.", ui::Icon::Exclamation,
         [this] {
             box("txtTotalAmount")->setEnabled(true);
             box("txtTotalAmount")->setReadOnly(false);
         }},
        {"txtTotalAmount", "0", "Total Payment must not be Zero or less than Zero.", ui::Icon::Exclamation, {}},
    };
    for (const auto& c : cases) {
        if (c.before) c.before();
        const size_t before = boxes.shown().size();
        typeAndLeave(c.field, c.text);
        ASSERT_EQ(boxes.shown().size(), before + 1) << c.field << " " << c.text;
        EXPECT_EQ(boxes.last().text, c.message) << c.field << " " << c.text;
        EXPECT_EQ(boxes.last().icon, c.icon) << c.field << " " << c.text;
        EXPECT_TRUE(box(c.field)->hasFocus()) << c.field << " " << c.text;
        // A refused withholding text is in the line already, as typed.
        if (QString(c.field) == "txtWTax") {
            EXPECT_EQ(slip(1, SlipCol::WithholdingTax), c.text);
        }
        // Something the field accepts, so that the next case can leave it.
        const QString field = c.field;
        box(c.field)->setText(field == "txtGrossAmount" || field == "txtTotalAmount" ? "250" : "");
        box(c.field)->setFocus();
        settle();
    }
}

TEST_F(CashLineEntry, ADoctorLineTakesNoStaleRateAndGetsItsWithholding)
{
    manualLine("MS100", "LB", "LB001");
    ASSERT_EQ(box("txtGrossAmount")->text(), "250");
    click("cmdNext");
    manualLine("MS300", "PF", "D003");
    EXPECT_EQ(slip(2, SlipCol::DrCr), "P");
    EXPECT_EQ(particulars(), "DR. BAUTISTA, CARLOS");
    EXPECT_EQ(box("txtGrossAmount")->text(), "");  // the fee is typed, not the laboratory's rate
    EXPECT_EQ(box("txtWTax")->text(), "15");
    EXPECT_TRUE(box("txtWTax")->isEnabled());
    EXPECT_EQ(slip(2, SlipCol::WithholdingTax), "15");
    EXPECT_EQ(slip(2, SlipCol::FeeWithTax), "N");
    EXPECT_EQ(slip(2, SlipCol::FeeSecondFlag), "N");
    typeAndLeave("txtGrossAmount", "1000");
    EXPECT_EQ(slip(2, SlipCol::Amount), "1000");
    // Withholding lowers no net under CA.
    EXPECT_EQ(slip(2, SlipCol::Net), "1,000.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "1,250.00");

    const size_t before = boxes.shown().size();
    typeAndLeave("txtItemCode", "ZZZ");
    ASSERT_EQ(boxes.shown().size(), before + 1);
    EXPECT_EQ(boxes.last().text, "Invalid Code");
    EXPECT_EQ(boxes.last().icon, ui::Icon::None);
    EXPECT_TRUE(box("txtItemCode")->hasFocus());
}

TEST_F(CashLineEntry, WalkInItemsCarryTheirDiscountsInTheItemGrid)
{
    ModalDriver driver;
    driver.on("frmSearch", [](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("grdDispWindow");
        ASSERT_TRUE(list);
        list->setCurrentCell(0, 1);
        ModalDriver::click(w, "cmdSelect");
    });
    typeAndLeave("txtAccountNum", "H000103");
    QTest::qWait(20);
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    ASSERT_TRUE(screen->IsCashItemMode());

    typeAndLeave("txtTransCode", "LB");
    typeAndLeave("txtItemCode", "LB001");
    EXPECT_EQ(item(1, ItemCol::GrossAmount), "250.00");
    EXPECT_EQ(slip(1, SlipCol::Code), "LB");
    EXPECT_EQ(box("txtTotalAmount")->text(), "250.00");

    click("cmdNext");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_FALSE(box("txtChargeSlip")->isEnabled());
    typeAndLeave("txtTransCode", "XR");
    typeAndLeave("txtItemCode", "XR001");
    typeAndLeave("txtPercent", "10");
    typeAndLeave("txtWTax", "");
    EXPECT_EQ(box("txtTotalDiscount")->text(), "45.00");
    EXPECT_EQ(item(2, ItemCol::Discount), "45.00");
    EXPECT_EQ(box("txtNetAmount")->text(), "405.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "655.00");  // the item grid's sum
    // The single slip row is the whole purchase: the items' amount, discount
    // and net, still under line 1's code and percent.
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(slip(1, SlipCol::Amount), "700.00");
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "45.00");
    EXPECT_EQ(slip(1, SlipCol::Net), "655.00");
    EXPECT_EQ(slip(1, SlipCol::DiscPercent), "");
    EXPECT_EQ(slip(1, SlipCol::Code), "LB");

    // The walk-in's item is discounted at most its own amount: a discount
    // beyond it is refused naming the most, and the item keeps its own.
    const size_t shown = boxes.shown().size();
    typeAndLeave("txtTotalDiscount", "450.01");
    ASSERT_EQ(boxes.shown().size(), shown + 1);
    EXPECT_EQ(boxes.last().text, "Discount must not be greater than 450.00, the amount it discounts.");
    EXPECT_TRUE(box("txtTotalDiscount")->hasFocus());
    EXPECT_EQ(item(2, ItemCol::Discount), "45.00");
    EXPECT_EQ(box("txtTotalAmount")->text(), "655.00");
    box("txtTotalDiscount")->setText("45.00");

    // An empty code on a later line ends the purchase.
    click("cmdNext");
    box("txtTransCode")->setFocus();
    settle();
    QTest::keyClick(box("txtTransCode"), Qt::Key_Return);
    settle();
    EXPECT_TRUE(box("txtCashAmount")->hasFocus());
    EXPECT_EQ(box("txtCashAmount")->text(), "655.00");
}

// A Total Discount takes off at most what its line holds, on a typed line
// as on a loaded slip: above it, the message names the most, the focus
// stays and the line keeps its discount; the whole line is accepted.
TEST_F(CashLineEntry, ATotalDiscountAboveItsLineIsRefusedNamingTheMost)
{
    manualLine("MS100", "LB", "LB001");  // 250
    click("cmdNext");
    boxes.answerNext(ui::Answer::No);  // keep the payor
    typeAndLeave("txtChargeSlip", "AS000201");  // 280, its items' own discounts 56.00
    ASSERT_EQ(slip(2, SlipCol::DiscAmount), "56.00");
    const struct
    {
        int line;
        const char* typed;
        const char* most;       // refused naming it; nullptr: accepted
        const char* discount;   // the line's discount after
        const char* net;
        const char* total;
    } cases[] = {
        {2, "900", "280.00", "56.00", "224.00", "474.00"},
        {2, "280.01", "280.00", "56.00", "224.00", "474.00"},
        {2, "280", nullptr, "280.00", "0.00", "250.00"},
        {2, "100", nullptr, "100.00", "180.00", "430.00"},
        {1, "250.5", "250.00", "", "250.00", "430.00"},  // the typed line had no discount
        {1, "250", nullptr, "250.00", "0.00", "180.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.typed);
        if (screen->CurrentLine() != c.line) {
            auto* grid = screen->findChild<FlexGrid*>("grdSlips");
            grid->setCurrentIndex(grid->model()->index(c.line - 1, 1));
            click("cmdEdit");
            ASSERT_EQ(screen->CurrentLine(), c.line);
        }
        const size_t before = boxes.shown().size();
        typeAndLeave("txtTotalDiscount", c.typed);
        if (c.most) {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.last().text,
                      QString("Discount must not be greater than ") + c.most + ", the amount it discounts.");
            EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
            EXPECT_TRUE(box("txtTotalDiscount")->hasFocus());
            box("txtTotalDiscount")->setText(c.discount);
        } else {
            EXPECT_EQ(boxes.shown().size(), before);
        }
        EXPECT_EQ(slip(c.line, SlipCol::DiscAmount), c.discount);
        EXPECT_EQ(slip(c.line, SlipCol::Net), c.net);
        EXPECT_EQ(box("txtTotalAmount")->text(), c.total);
    }
}

TEST_F(CashLineEntry, TheClassListDecidesTheDiscountOfALoadedSlip)
{
    boxes.answerNext(ui::Answer::No);  // keep the payor
    typeAndLeave("txtChargeSlip", "AS000201");
    ASSERT_EQ(slip(1, SlipCol::DiscAmount), "56.00");
    auto* classes = screen->findChild<QComboBox*>("cboClass");

    // Enter on the list, as the cashier chooses.  Neither item is a
    // procedure: the classification takes its supply rate off each.
    const struct
    {
        const char* entry;
        const char* percentBefore;
        const char* line;
        const char* firstItem;
        const char* secondItem;
        bool percentOpen;
        const char* percentAfter;
    } cases[] = {
        {"C1-MSS CLASS C1", "20", "28.00", "18.00", "10.00", true, "20"},
        {"C2-MSS CLASS C2", "20", "70.00", "45.00", "25.00", true, "20"},
        // A class without classification rates takes nothing off.
        {"SM-SENIOR CITIZEN (ITEMIZED)", "20", "0.00", "0.00", "0.00", true, "20"},
        // Charity proposes its 20 percent.
        {"CF-CHARITY FUND", "5", "0.00", "0.00", "0.00", true, "20"},
        // No class: the percent again, and the discount boxes close.
        {"", "20", "56.00", "36.00", "20.00", false, "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const int index = classes->findText(c.entry);
        ASSERT_GE(index, 0);
        classes->setFocus();
        settle();
        box("txtPercent")->setText(c.percentBefore);
        classes->setCurrentIndex(index);
        QTest::keyClick(classes, Qt::Key_Return);
        EXPECT_EQ(slip(1, SlipCol::DiscCode), QString(c.entry).left(2));
        EXPECT_EQ(slip(1, SlipCol::MSS), c.entry);
        EXPECT_EQ(slip(1, SlipCol::DiscAmount), c.line);
        EXPECT_EQ(item(1, ItemCol::Discount), c.firstItem);
        EXPECT_EQ(item(2, ItemCol::Discount), c.secondItem);
        EXPECT_EQ(box("txtPercent")->isEnabled(), c.percentOpen);
        EXPECT_EQ(box("txtTotalDiscount")->isEnabled(), c.percentOpen);
        EXPECT_EQ(box("txtPercent")->text(), c.percentAfter);
        settle();
    }

    // Chosen by code, as a loaded or edited line does: the entry of that
    // code runs the same choice; an unknown code leaves the choice alone.
    const struct { const char* name; const char* chosen; const char* line; } byCode[] = {
        {"C2-ANY NAME", "C2-MSS CLASS C2", "70.00"},
        {"ZZ-NO SUCH CLASS", "C2-MSS CLASS C2", "70.00"},
        {"", "", "56.00"},
    };
    for (const auto& c : byCode) {
        SCOPED_TRACE(c.name);
        screen->Money().SelectDiscountClass(c.name);
        EXPECT_EQ(classes->currentText(), c.chosen);
        EXPECT_EQ(slip(1, SlipCol::DiscAmount), c.line);
    }
    EXPECT_EQ(boxes.texts().filter("could not").size(), 0);
}

TEST_F(CashLineEntry, RemovingAnItemTakesItOffItsLineAndTheOnlyItemEmptiesItsRow)
{
    boxes.answerNext(ui::Answer::No);
    typeAndLeave("txtChargeSlip", "AS000201");
    ASSERT_EQ(screen->Items().Rows(), 3);
    ASSERT_EQ(box("txtTotalAmount")->text(), "224.00");
    auto* tabs = screen->findChild<QTabWidget*>("SSTab1");
    auto* detail = screen->findChild<FlexGrid*>("grdPentry");

    // The pharmacy item: 100.00 less its 20.00.
    tabs->setCurrentIndex(1);
    detail->setCurrentIndex(detail->model()->index(1, 1));
    click("cmdRemoveDetail");
    ASSERT_EQ(screen->Items().Rows(), 2);
    EXPECT_EQ(item(1, ItemCol::Description), "FASTING BLOOD SUGAR");
    EXPECT_EQ(text::ToCurrency(slip(1, SlipCol::Amount)), db::Currency::fromInt(180));
    EXPECT_EQ(text::ToCurrency(slip(1, SlipCol::DiscAmount)), db::Currency::fromInt(36));
    EXPECT_EQ(box("txtTotalAmount")->text(), "144.00");
    EXPECT_EQ(screen->CurrentLine(), 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(screen->findChild<QPushButton*>("cmdNext")->hasFocus());

    // The only item left: its row stays, empty, and the line has nothing.
    tabs->setCurrentIndex(1);
    detail->setCurrentIndex(detail->model()->index(0, 1));
    click("cmdRemoveDetail");
    ASSERT_EQ(screen->Items().Rows(), 2);
    for (int col = 0; col < screen->Items().Cols(); ++col) EXPECT_EQ(item(1, col), "") << col;
    EXPECT_EQ(text::ToCurrency(slip(1, SlipCol::Amount)), db::Currency());
    EXPECT_EQ(text::ToCurrency(slip(1, SlipCol::DiscAmount)), db::Currency());
    EXPECT_EQ(box("txtTotalAmount")->text(), "0.00");

    // The only line of the slip grid goes the same way: its row stays, empty,
    // and the boxes no longer hold its slip.
    selectSlipRow(1);
    click("cmdRemove");
    ASSERT_EQ(screen->Slips().Rows(), 2);
    for (int col = 0; col < screen->Slips().Cols(); ++col) EXPECT_EQ(slip(1, col), "") << col;
    EXPECT_EQ(box("txtChargeSlip")->text(), "");
    EXPECT_EQ(screen->CurrentLine(), 1);
    EXPECT_FALSE(screen->HoldsPayment());  // the payor is still CASH
}

TEST_F(CashLineEntry, APercentGivenByACallerIsCheckedAndApplied)
{
    manualLine("MS100", "LB", "LB001");  // 250
    const struct
    {
        const char* given;
        const char* message;
        const char* percent;  // the box and the line's column
        const char* discount;
        const char* net;
    } cases[] = {
        {"10", nullptr, "10", "25.00", "225.00"},
        // A whole percent: a half goes to the even neighbour.
        {"12.5", nullptr, "12", "30.00", "220.00"},
        {"13.5", nullptr, "14", "35.00", "215.00"},
        {"ABC", "Invalid entry.", "14", "35.00", "215.00"},
        {"101", "Discount must not be greater than 100 percent.", "", "", "250.00"},
        {"100", nullptr, "100", "250.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const size_t before = boxes.shown().size();
        screen->Money().AutoDiscount(c.given);
        if (c.message) {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        } else {
            EXPECT_EQ(boxes.shown().size(), before);
        }
        EXPECT_EQ(box("txtPercent")->text(), c.percent);
        EXPECT_EQ(slip(1, SlipCol::DiscPercent), c.percent);
        EXPECT_EQ(box("txtTotalDiscount")->text(), c.discount);
        EXPECT_EQ(slip(1, SlipCol::DiscAmount), *c.discount ? c.discount : "0.00");
        EXPECT_EQ(box("txtNetAmount")->text(), c.net);
    }
}
