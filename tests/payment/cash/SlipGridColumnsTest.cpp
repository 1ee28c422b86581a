// The Charge Slips grid of the cash-transaction screen on the demo hospital:
// a slip brought in shows its number, codes and amounts whole under whole
// headings; its long particulars end cut and show whole as the mouse rests
// on them.
#include "CashScreenFixture.h"

#include "services/PrintQString.h"
#include "support/CellText.h"

#include <QAbstractItemView>
#include <QTabWidget>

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
