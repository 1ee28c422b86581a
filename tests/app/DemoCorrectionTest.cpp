// The walk-throughs' correction on the demo hospital, walked as written: on a day
// other than the demo receipts' own, the supervisor logs in, types the
// receipts' collection date into the terminal's environment dialog, opens
// "OR Cancellation" from the toolbar, looks up OR0001199I by its digits,
// cancels it, and a second look-up is refused.  What is stored is checked
// after each step.
#include "app/UserRights.h"
#include "app/frmMainCashier.h"
#include "corrections/RegisterScreens.h"
#include "payment/cash/RegisterScreens.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "printing/RegisterScreens.h"
#include "services/environment/TerminalSettings.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../suite/ModalDriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class DemoCorrection : public ::testing::Test
{
protected:
    testsupport::TestServer server{{}, /*withDemo=*/true};
    MessageBoxScript boxes;

    void SetUp() override
    {
        // A working day long after the demo receipts' 03/12/2026.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); });
        services::registerEnvironmentDialogs();
        payment::cash::RegisterScreens();
        corrections::RegisterScreens();
        printing::RegisterScreens();
        app::frmMainCashier::setApplyUserRights(app::ApplyUserRights);
    }
    void TearDown() override
    {
        app::frmMainCashier::setApplyUserRights({});
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    QString value(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        return rs.Eof() ? QString("<none>") : rs.Fields(0).Text();
    }

    // Types the digits after the "OR" the number box starts with and leaves
    // the box with Enter.
    static void typeNumber(QWidget& d, const QString& digits)
    {
        auto* number = ModalDriver::field(d, "txtORNumber");
        EXPECT_EQ(number->text(), "OR");
        number->setFocus();
        number->end(false);
        QTest::keyClicks(number, digits);
        QTest::keyClick(number, Qt::Key_Return);
        settle();
    }
};

} // namespace

TEST_F(DemoCorrection, TheSupervisorCancelsADemoReceiptOfItsCollectionDate)
{
    app::frmMainCashier window(server.connectionString());
    // 1. Log in as 2001 / super; 2. the collection date typed, Proceed, Yes.
    {
        ModalDriver driver;
        driver.logIn("2001", "super").on("frmOptions", [](QWidget& d) {
            EXPECT_EQ(ModalDriver::field(d, "mskORNumber")->text(), "2401");
            auto* date = d.findChild<QDateEdit*>("dtpCutOff");
            ASSERT_TRUE(date);
            EXPECT_EQ(date->date(), QDate(2026, 12, 14));
            QTest::mouseClick(date->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 4));
            QTest::keyClicks(date, "03122026");
            EXPECT_EQ(date->date(), QDate(2026, 3, 12));
            ModalDriver::click(d, "cmdOR(1)");
        });
        boxes.answerNext(ui::Answer::Yes);  // the shift double-checked
        ASSERT_TRUE(window.Load());
        EXPECT_TRUE(driver.done());
    }
    window.show();
    settle();
    EXPECT_EQ(session::Working().CutOffDate.date(), QDate(2026, 3, 12));
    EXPECT_EQ(boxes.texts(), QStringList({"Please Double Check your Shifting Schedule. Are you sure it is correct?"}));

    // 3. "OR Cancellation" on the toolbar; 0001199I typed after "OR", Enter.
    // 4. "&Cancel OR", Yes.
    QStringList headings, lines;
    {
        ModalDriver driver;
        driver.on("frmORDisplay", [&](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), "OR Cancellation");
            typeNumber(d, "0001199I");
            EXPECT_EQ(ModalDriver::field(d, "txtReceivedFrom")->text(), "DELA CRUZ, JUAN");
            EXPECT_EQ(ModalDriver::field(d, "txtCutOffDate")->text(), "3/12/2026");
            auto* grid = d.findChild<QAbstractItemView*>("grdDetails");
            for (int col = 1; col <= 4; ++col) headings << grid->model()->headerData(col, Qt::Horizontal).toString();
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                lines << grid->model()->index(row, 1).data().toString() + " "
                             + grid->model()->index(row, 2).data().toString();
            boxes.answerNext(ui::Answer::Yes);
            ModalDriver::click(d, "cmdCancel(0)");
        });
        window.findChild<QAction*>("cancel")->trigger();
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(headings, QStringList({"Line #", "Revenue Code", "Discount Code", "Amount"}));
    EXPECT_EQ(lines, QStringList({"1 PH", "2 LB"}));
    EXPECT_EQ(boxes.texts().mid(1), QStringList({"This will CANCEL the receipt. Do you want to proceed?",
                                                 "OR has been CANCELLED."}));
    EXPECT_EQ(value("select Status || CancelKind || CancelledBy from billing..tbCashORMaster "
                    "where RefNum = 'OR0001199I'"),
              "CC2001");
    EXPECT_EQ(value("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'OR0001199I'"), "0");

    // 5. Opened again, the same number is refused.
    {
        ModalDriver driver;
        driver.on("frmORDisplay", [](QWidget& d) {
            typeNumber(d, "0001199I");
            ModalDriver::click(d, "cmdClose");
        });
        window.findChild<QAction*>("cancel")->trigger();
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(boxes.texts().last(), "OR0001199I is already cancelled.");

    boxes.answerNext(ui::Answer::OK);  // "Exit Cashier System??"
    window.close();
}
