// Windows of the main window side by side on the demo hospital, as the
// cashier works them with the mouse and keyboard: what one window does leaves
// the other's collection date and boxes alone.  The doctors' Bank Copy,
// opened and cancelled, leaves the cash screen's collection date the
// receipts are stored under; a temporary receipt screen whose slip box has
// the focus lets the doctors' refund window open in front, without its leave
// check.
#include "MainWindowOnDemo.h"

#include <QTabWidget>

namespace {

using apptest::press;
using apptest::settle;
using apptest::type;

using ScreensSideBySide = apptest::MainWindowOnDemo;

} // namespace

TEST_F(ScreensSideBySide, BankCopyCancelledLeavesTheCollectionDateTheCashScreenStoresUnder)
{
    QWidget* cash = active();
    ASSERT_TRUE(cash);
    ASSERT_EQ(cash->objectName(), "frmDataEntry");
    EXPECT_EQ(box(cash, "txtCollectionDate")->text(), "03/12/2026");

    // File > Refund to Doctors > Processed Refunds > Bank Copy, Escape, Quit.
    QMdiSubWindow* refund = open("mnuRefundtoDoctors");
    ASSERT_TRUE(refund);
    refund->widget()->findChild<QTabWidget*>()->setCurrentIndex(1);
    QDate opened;
    {
        ModalDriver driver;
        driver.on("frmSelectDateRange", [&opened](QWidget& d) {
            opened = d.findChild<QDateEdit*>("dtpStartDate")->date();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        click(refund->widget()->findChild<QPushButton*>("cmBankCopy"));
        EXPECT_TRUE(driver.done());
    }
    // The range opens on today, the payroll's day, all the same.
    EXPECT_EQ(opened, QDate::currentDate());
    click(refund->widget()->findChild<QPushButton*>("cmdClose2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    ASSERT_EQ(active(), cash);
    EXPECT_EQ(session::Working().CutOffDate.date(), QDate(2026, 3, 12));
    EXPECT_EQ(box(cash, "txtCollectionDate")->text(), "03/12/2026");

    // AS000206 paid on the cash screen: stored under the date it shows.
    const QString receipt = box(cash, "txtRefNum")->text();
    auto* codes = cash->findChild<QComboBox*>("cboPaymentCode");
    codes->setFocus();
    codes->setCurrentIndex(codes->findText("CA - OUTPATIENT"));
    press(Qt::Key_Return);  // "OUTPATIENT - Type of payment?" OK
    click(box(cash, "txtChargeSlip"));
    boxes.answerNext(ui::Answer::Yes);  // the payee of the assessment
    type("AS000206");
    press(Qt::Key_Return);
    ASSERT_EQ(box(cash, "txtTotalAmount")->text(), "170.00");
    click(box(cash, "txtCashAmount"));
    EXPECT_EQ(box(cash, "txtCashAmount")->text(), "170.00");
    click(box(cash, "txtCashTendered"));
    type("200");
    {
        // The receipt's viewer, then the change: each answered by its own
        // step, so that nothing closes the change before it is read.
        ModalDriver driver;
        driver.on("frmReport", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); })
            .on("frmChange", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
        press(Qt::Key_F2);
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(server.rows("select substr(CutOffDate, 1, 10) as Day from billing..tbCashORMaster where RefNum = '"
                              + receipt + "'",
                          {"Day"}),
              QStringList({"2026-03-12"}));
    EXPECT_EQ(box(cash, "txtCollectionDate")->text(), "03/12/2026");
}

TEST_F(ScreensSideBySide, ARefundWindowOpensInFrontOfATemporaryReceiptWhoseSlipBoxHasTheFocus)
{
    // A PR saved: the screen is cleared for the next payment.
    QMdiSubWindow* temporary = open("mnuTemporaryReceipt");
    ASSERT_TRUE(temporary);
    QWidget* tr = temporary->widget();
    auto* codes = tr->findChild<QComboBox*>("cboPaymentCode");
    codes->setFocus();
    codes->setCurrentIndex(0);
    emit codes->activated(0);
    settle();
    QLineEdit* slipBox = box(tr, "txtChargeSlip");
    slipBox->setEnabled(true);
    click(slipBox);
    boxes.answerNext(ui::Answer::Yes);  // the payee of the assessment
    type("AS000101");
    press(Qt::Key_Return);
    ASSERT_EQ(box(tr, "txtTotalAmount")->text(), "370.00");
    click(box(tr, "txtCashAmount"));
    click(box(tr, "txtCashTendered"));
    press(Qt::Key_End);
    const QString pr = box(tr, "txtRefNum")->text();
    {
        printingtest::ModalCloser closer;
        click(tr->findChild<QPushButton*>("cmdSave"));
    }
    ASSERT_EQ(server.count("select * from billing..tbCashORMaster where RefNum = '" + pr + "'"), 1);
    EXPECT_EQ(box(tr, "txtChargeSlip")->text(), "");

    // The cashier leaves the emptied slip box focused and opens File >
    // Refund to Doctors: no message, and the refund window stays in front.
    slipBox->setFocus();
    settle();
    const size_t before = boxes.shown().size();
    QMdiSubWindow* refund = open("mnuRefundtoDoctors");
    ASSERT_TRUE(refund);
    settle();
    EXPECT_EQ(boxes.texts().mid(int(before)), QStringList());
    EXPECT_EQ(active(), refund->widget());
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_TRUE(refund->widget()->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();

    // Back in the temporary receipt and out again: still nothing to say.
    temporary->widget()->activateWindow();
    window->mdiArea()->setActiveSubWindow(temporary);
    settle();
    window->mdiArea()->setActiveSubWindow(refund);
    settle();
    temporary->close();
    settle();
    EXPECT_EQ(boxes.texts().mid(int(before)), QStringList());
    EXPECT_EQ(active(), refund->widget());
}
