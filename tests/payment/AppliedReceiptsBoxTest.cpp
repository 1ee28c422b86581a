// The applied temporary receipts' boxes on their own, offscreen: what the
// screens' tests do not reach, a look-up the server fails and a receipt the
// save refused taken off the list again.
#include "payment/AppliedReceiptsBox.h"
#include "payment/TenderBoxes.h"
#include "payment/entry/PaymentGrids.h"

#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "services/CurrentUserFixture.h"

#include "controls/FlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace payment;

namespace {

// Members are made in the order they are declared: the user needs the server, and the receipts'
// box is given the list and the tender, so those stand above it.
class AppliedReceipts : public ::testing::Test
{
protected:
    // One receipt has an empty status and the other NULL; both can be applied. Together they come
    // to 500 + 1250.50 = 1750.50.
    testsupport::TestServer server{{
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000290I', 500.00, '1001', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000293I', 1250.50, '1001', NULL)",
    }};
    testsupport::CurrentUserFixture user{"1001", server};
    TextGrid list{0};
    TenderBoxes tender;
    AppliedReceiptsBox receipts{list, "OR Data Entry", tender};
    QWidget screen;

    void SetUp() override
    {
        session::WorkingValues& w = session::Working();
        // The user fixture has already been made by now, so the session has a current user whose
        // connection can be shared.
        w.DBConnection = w.CurrentUser->SQLConnection();
        InitTRGrid(list);
        auto* v = new QVBoxLayout(&screen);
        v->addWidget(tender.Build(nullptr));
        v->addWidget(tender.BuildTotalPayment(10));
        v->addWidget(receipts.Build(&screen));
    }

    // Puts the number in the search box and runs the check on it, as one step; true means that the
    // receipt was listed.
    bool add(const QString& typed)
    {
        receipts.Boxes().txtSearch->setText(typed);
        return receipts.Check("", TextGrid{1}, "OR Data Entry");
    }
    QString cashTendered() const { return screen.findChild<QLineEdit*>("txtCashTendered")->text(); }
};

} // namespace

TEST_F(AppliedReceipts, ALookUpTheServerFailsIsToldAndListsNothing)
{
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    // Fails the look-up's stored procedure alone, with the text that the message must pass on.
    rec.failMatching(QRegularExpression("sp_Cash_LoadORNumber"), 50000, "The link to the server was lost");
    EXPECT_FALSE(add("0000290I"));
    EXPECT_TRUE(boxes.last().text.startsWith("The temporary receipt could not be looked up:\n"));
    EXPECT_TRUE(boxes.last().text.contains("The link to the server was lost"));
    EXPECT_EQ(boxes.last().title, "OR Data Entry");
    EXPECT_EQ(list.Rows(), 0);
    EXPECT_EQ(receipts.Total(), "");
    // The number stays for the cashier to try again, "PR" in front.
    EXPECT_EQ(receipts.Boxes().txtSearch->text(), "PR0000290I");
}

TEST_F(AppliedReceipts, AReceiptTakenOffTakesItsAmountOffTheTotalAndTheTender)
{
    ASSERT_TRUE(add("PR0000290I"));
    ASSERT_TRUE(add("PR0000293I"));
    // The total is plain text, with no thousands separator or padded decimals, and the cash
    // tendered follows it.
    EXPECT_EQ(receipts.Total(), "1750.5");
    EXPECT_EQ(cashTendered(), "1750.5");
    EXPECT_TRUE(receipts.Boxes().grdTR->isEnabled());

    // Takes 1250.5 from 1750.5 and leaves 500. A receipt remains, so the grid stays enabled.
    receipts.TakeOff("PR0000293I");
    EXPECT_EQ(list.Rows(), 1);
    EXPECT_EQ(receipts.Total(), "500");
    EXPECT_EQ(cashTendered(), "500");
    EXPECT_TRUE(receipts.Boxes().grdTR->isEnabled());

    // The last one off: the list closes and nothing is tendered from it.
    receipts.TakeOff("PR0000290I");
    EXPECT_EQ(list.Rows(), 0);
    // With no receipts left the total is empty text, not "0", the same as after a look-up that
    // listed nothing.
    EXPECT_EQ(receipts.Total(), "");
    EXPECT_FALSE(receipts.Boxes().grdTR->isEnabled());
}
