// A cashier leaves a screen for another from the toolbar or the menu with a
// box half typed, and comes back: the switch shows no message and brings the
// chosen screen to the front, coming back finds the focus where she left it,
// and what she left unaccepted is checked when she leaves the box within its
// screen or saves: a refused value is never used or stored.
#include "MainWindowOnDemo.h"

#include "controls/TextGrid.h"
#include "doctors/frmDoctorsRefund.h"
#include "support/Recorder.h"

#include "platform/ui/LeaveCheck.h"

#include <QRegularExpression>
#include <QToolBar>

namespace {

using apptest::press;
using apptest::settle;
using apptest::type;

class LeavingAScreen : public apptest::MainWindowOnDemo
{
protected:
    // A toolbar button ("tb:" and its key) or a menu item clicked.
    void go(const QString& via)
    {
        if (via.startsWith("tb:")) {
            QAction* button = window->toolbarButton(via.mid(3));
            ASSERT_TRUE(button && button->isEnabled()) << via.toStdString();
            QTest::mouseClick(window->toolBar()->widgetForAction(button), Qt::LeftButton);
        } else {
            window->menuItem(via)->trigger();
        }
        settle();
    }
    QWidget* screen(const QString& name) const
    {
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == name) return sub->widget();
        return nullptr;
    }
    // The way to a screen from the toolbar.
    static QString toolbarTo(const QString& name)
    {
        if (name == "frmDataEntry") return "tb:entry";
        if (name == "frmTemporaryReceipt") return "tb:Temporary";
        if (name == "frmManualOREntry") return "tb:ManualEntry";
        return "mnuRefundtoDoctors";
    }
    // The screen in front with its payment code chosen, the slip box ready.
    QWidget* startPayment(const QString& name)
    {
        go(toolbarTo(name));
        QWidget* s = active();
        if (!s || s->objectName() != name) return nullptr;
        auto* codes = s->findChild<QComboBox*>("cboPaymentCode");
        codes->setFocus();
        if (name == "frmDataEntry") {
            codes->setCurrentIndex(codes->findText("CA - OUTPATIENT"));
            press(Qt::Key_Return);  // "OUTPATIENT - Type of payment?" OK
        } else {
            codes->setCurrentIndex(0);
            emit codes->activated(0);
            settle();
        }
        box(s, "txtChargeSlip")->setEnabled(true);
        return s;
    }
    // The slip typed and loaded, its payee taken.
    void loadSlip(QWidget* s, const QString& slip)
    {
        click(box(s, "txtChargeSlip"));
        boxes.answerNext(ui::Answer::Yes);
        type(slip);
        press(Qt::Key_Return);
    }
    // Ctrl+A and the text typed over what the box holds.
    static void typeOver(QLineEdit* edit, const QString& text)
    {
        click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
        settle();
    }
    QStringList shownSince(size_t from) const { return boxes.texts().mid(int(from)); }
    int receipts() { return server.count("select * from billing..tbCashORMaster"); }
};

} // namespace

// Each switch of the toolbar or menu, to a screen opened before or not: no
// message, the chosen screen in front; back the same way, the focus and the
// text where she left them.  Leaving the box within its screen then checks
// what she left.
TEST_F(LeavingAScreen, ASwitchRunsNoCheckAndComingBackFindsTheBoxAsLeft)
{
    struct Case
    {
        const char* from;       // the screen she types in
        const char* slip;       // loaded first (empty: none)
        const char* box;
        const char* typed;      // typed over the box ("" empties it)
        const char* to;         // the screen chosen
        bool openedBefore;
        const char* refusal;    // shown when she leaves the box within its screen
    };
    const Case cases[] = {
        {"frmDataEntry", "AS000201", "txtCashAmount", "abc", "frmTemporaryReceipt", false,
         "Invalid entry for Cash Amount."},
        {"frmDataEntry", "AS000201", "txtCashAmount", "abc", "frmManualOREntry", false,
         "Invalid entry for Cash Amount."},
        {"frmDataEntry", "AS000201", "txtCashAmount", "abc", "frmManualOREntry", true,
         "Invalid entry for Cash Amount."},
        {"frmTemporaryReceipt", "", "txtChargeSlip", "AS000206", "frmDataEntry", true, nullptr},
        {"frmTemporaryReceipt", "", "txtChargeSlip", "", "frmDoctorsRefund", false, nullptr},
        {"frmTemporaryReceipt", "", "txtChargeSlip", "", "frmDoctorsRefund", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 -> %3%4").arg(c.from, c.box, c.to, c.openedBefore ? " (open)" : "").toStdString());
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->widget()->objectName() != "frmDataEntry") sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        if (c.openedBefore) go(toolbarTo(c.to));
        QWidget* from = startPayment(c.from);
        ASSERT_TRUE(from);
        if (*c.slip) loadSlip(from, c.slip);
        QLineEdit* left = box(from, c.box);
        typeOver(left, c.typed);
        if (!*c.typed) {
            // A letter typed and taken back: changed, though it holds what it did.
            QTest::keyClicks(left, "A");
            QTest::keyClick(left, Qt::Key_Backspace);
            settle();
        }
        const size_t before = boxes.shown().size();

        go(toolbarTo(c.to));
        EXPECT_EQ(shownSince(before), QStringList());
        ASSERT_TRUE(active());
        EXPECT_EQ(active()->objectName(), c.to);

        go(toolbarTo(c.from));
        EXPECT_EQ(shownSince(before), QStringList());
        EXPECT_EQ(active(), from);
        EXPECT_EQ(QApplication::focusWidget(), left);
        EXPECT_EQ(left->text(), c.typed);

        if (!c.refusal) continue;
        // The box left within its screen: her text is checked and refused,
        // the focus stays, and the box she clicked does not take it.
        click(box(from, "txtCashTendered"));
        EXPECT_EQ(shownSince(before), QStringList({c.refusal}));
        EXPECT_EQ(QApplication::focusWidget(), left);
        // The screen cleared for the next case.
        left->setText(QString());
        ui::LeaveCheck::Settle(from);
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->widget() == from) sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        go(toolbarTo("frmDataEntry"));
    }
}

// Coming back to a payment screen finds the focus in the box she left, not
// one box on: an empty slip box, the payor, the cash amount proposed.
TEST_F(LeavingAScreen, ComingBackLeavesTheFocusInTheBoxSheLeft)
{
    struct Case
    {
        const char* screen;
        const char* slip;   // loaded first (empty: none)
        const char* box;    // clicked, then left for another screen
    };
    const Case cases[] = {
        {"frmDataEntry", "", "txtChargeSlip"},
        {"frmDataEntry", "", "txtPatientName"},
        {"frmDataEntry", "AS000201", "txtCashAmount"},
        {"frmTemporaryReceipt", "", "txtChargeSlip"},
        {"frmManualOREntry", "", "txtChargeSlip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.screen, c.box).toStdString());
        QWidget* s = startPayment(c.screen);
        ASSERT_TRUE(s);
        if (*c.slip) loadSlip(s, c.slip);
        QLineEdit* left = box(s, c.box);
        left->setEnabled(true);
        click(left);
        const QString held = left->text();
        const QString tendered = box(s, "txtCashTendered") ? box(s, "txtCashTendered")->text() : QString();
        const size_t before = boxes.shown().size();

        const QString other = QString(c.screen) == "frmTemporaryReceipt" ? "frmDataEntry" : "frmTemporaryReceipt";
        go(toolbarTo(other));
        ASSERT_EQ(active()->objectName(), other);
        go(toolbarTo(c.screen));
        EXPECT_EQ(shownSince(before), QStringList());
        EXPECT_EQ(active(), s);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.box);
        EXPECT_EQ(left->text(), held);
        if (box(s, "txtCashTendered")) EXPECT_EQ(box(s, "txtCashTendered")->text(), tendered);
    }
}

// A refused amount left for another screen is never stored: the save checks
// it first and refuses it, whichever way she comes back.
TEST_F(LeavingAScreen, AnAmountLeftUncheckedIsRefusedByTheSave)
{
    QWidget* cash = startPayment("frmDataEntry");
    ASSERT_TRUE(cash);
    loadSlip(cash, "AS000201");
    typeOver(box(cash, "txtCashAmount"), "abc");
    const int stored = receipts();
    const size_t before = boxes.shown().size();
    go("tb:Temporary");
    go("mnuDataEntry");
    ASSERT_EQ(active(), cash);
    press(Qt::Key_F2);
    EXPECT_EQ(shownSince(before), QStringList({"Invalid entry for Cash Amount."}));
    EXPECT_EQ(QApplication::focusWidget(), box(cash, "txtCashAmount"));
    EXPECT_EQ(receipts(), stored);
}

// Refund to Doctors: a doctor typed without Tab, the window left for a
// payment screen and chosen again: no message, the focus in the doctor box,
// the list not filtered by what was never looked up; leaving the box then
// looks it up, and refuses it with the focus kept.
TEST_F(LeavingAScreen, ADoctorTypedAndLeftForAnotherScreenIsLookedUpBeforeTheListUsesIt)
{
    QMdiSubWindow* sub = open("mnuRefundtoDoctors");
    ASSERT_TRUE(sub);
    auto* refund = qobject_cast<doctors::frmDoctorsRefund*>(sub->widget());
    ASSERT_TRUE(refund);
    const QStringList listed = refund->PendingGrid().RowTexts(1);
    QLineEdit* doctor = box(refund, "txtDoctorID");
    click(doctor);
    type("ZZZ");
    const size_t before = boxes.shown().size();
    testsupport::Recorder rec;

    go("tb:entry");
    ASSERT_EQ(active()->objectName(), "frmDataEntry");
    go("mnuRefundtoDoctors");
    EXPECT_EQ(shownSince(before), QStringList());
    EXPECT_EQ(active(), refund);
    EXPECT_EQ(QApplication::focusWidget(), doctor);
    EXPECT_EQ(doctor->text(), "ZZZ");
    EXPECT_EQ(refund->PendingGrid().RowTexts(1), listed);
    EXPECT_TRUE(rec.matching(QRegularExpression("ZZZ")).isEmpty());

    // Tab: the look-up finds no such doctor, the focus stays in the box and
    // the list is not filtered by it.
    press(Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), doctor);
    EXPECT_TRUE(rec.matching(QRegularExpression("sp_Bill_xDoctorsReport.*ZZZ")).isEmpty());
    EXPECT_EQ(refund->PendingGrid().RowTexts(1), listed);
}
