// The Charge Slips grid of the cash-transaction screen on the demo hospital:
// a slip brought in shows its number, codes and amounts whole under whole
// headings; its long particulars end cut and show whole as the mouse rests
// on them.  The Detail tab names every column it shows.
#include "CashScreenFixture.h"

#include "services/PrintQString.h"
#include "support/CellText.h"

#include <QAbstractItemView>
#include <QTabWidget>
#include <QTableView>

using namespace cashtest;

TEST_F(CashScreenFixture, TheChargeSlipsGridShowsCodesWholeAndLongParticularsAsATip)
{
    boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name ...?"
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "AS000201"));
    ASSERT_EQ(screen->Slips().TextMatrix(1, SlipCol::Description), "FASTING BLOOD SUGAR AS000201");
    screen->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
    auto* slips = screen->findChild<QAbstractItemView*>("grdSlips");
    settle();

    EXPECT_EQ(testsupport::CutHeadings(*slips), QStringList());
    // What is cut is text of several words (the particulars, the discount
    // class's name), and the mouse resting on it shows it whole.
    const QAbstractItemModel* model = slips->model();
    QStringList cut;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex cell = model->index(0, c);
        if (slips->visualRect(cell).width() <= 0 || testsupport::ShowsWhole(*slips, cell)) continue;
        const QString text = cell.data().toString();
        if (!text.trimmed().contains(' ') || testsupport::ToolTipOf(*slips, cell) != text) cut << text;
    }
    EXPECT_EQ(cut, QStringList());
    const QModelIndex particulars = model->index(0, SlipCol::Description);
    EXPECT_EQ(testsupport::ToolTipOf(*slips, particulars),
              testsupport::ShowsWhole(*slips, particulars) ? "" : "FASTING BLOOD SUGAR AS000201");
}

// The Detail tab's item grid after a slip is brought in: every column the
// cashier sees has its heading, the two discounts under the slip grid's
// names for them.
TEST_F(CashScreenFixture, TheDetailGridHasAHeadingOverEveryColumnShown)
{
    boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name ...?"
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "AS000201"));
    auto* tabs = screen->findChild<QTabWidget*>("SSTab1");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->tabText(1), "Detail");
    auto* items = screen->findChild<QTableView*>("grdPentry");
    ASSERT_TRUE(items);
    settle();
    const QAbstractItemModel* model = items->model();
    ASSERT_GE(model->rowCount(), 1);
    QStringList shown, unnamed;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (items->isColumnHidden(c)) continue;
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        shown << heading;
        // The narrow column of marks alone has none.
        if (heading.isEmpty() && c != ItemCol::Mark) unnamed << QString::number(c);
    }
    EXPECT_EQ(unnamed, QStringList());
    EXPECT_EQ(shown.mid(0, 9), QStringList({"", "Dept. Code", "Item Code", "Description", "Quantity", "Unit Cost",
                                            "Gross Amt", "Sr. Disc.", "Disc. Amt."}));
}
