// A cashier leaves a screen for another from the toolbar or the menu with a
// box half typed, and comes back: the switch shows no message and brings the
// chosen screen to the front, coming back finds the focus where she left it,
// and what she left unaccepted is checked when she leaves the box within its
// screen or saves: a refused value is never used or stored.
#include "MainWindowOnDemo.h"

#include "controls/TextGrid.h"
#include "doctors/frmDoctorsRefund.h"
#include "support/Recorder.h"

#include "../services/PrintQString.h"

#include "platform/ui/LeaveCheck.h"

#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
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

namespace {

// A switch of the toolbar or menu, to a screen opened before or not.
struct Switch
{
    const char* from;       // the screen she types in
    const char* slip;       // loaded first (empty: none)
    const char* box;
    const char* typed;      // typed over the box ("": a letter typed and taken back)
    const char* to;         // the screen chosen
    bool openedBefore;
    const char* refusal;    // shown when she leaves the box within its screen
};

class SwitchingScreens : public LeavingAScreen, public ::testing::WithParamInterface<Switch>
{
};

} // namespace

// No message and the chosen screen in front; back the same way, the focus
// and the text where she left them.  Leaving the box within its screen then
// checks what she left, and a refusal keeps her there.
TEST_P(SwitchingScreens, ASwitchRunsNoCheckAndComingBackFindsTheBoxAsLeft)
{
    const Switch& c = GetParam();
    if (c.openedBefore) go(toolbarTo(c.to));
    QWidget* from = startPayment(c.from);
    ASSERT_TRUE(from);
    if (*c.slip) loadSlip(from, c.slip);
    QLineEdit* left = box(from, c.box);
    typeOver(left, c.typed);
    if (!*c.typed) {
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
    // As typed (the entry boxes take letters as capitals).
    EXPECT_EQ(left->text(), QString(c.typed).toUpper());

    if (!c.refusal) return;
    click(box(from, "txtCashTendered"));
    EXPECT_EQ(shownSince(before), QStringList({c.refusal}));
    EXPECT_EQ(QApplication::focusWidget(), left);
}

INSTANTIATE_TEST_SUITE_P(
    LeavingAScreen, SwitchingScreens,
    ::testing::Values(
        Switch{"frmDataEntry", "AS000201", "txtCashAmount", "abc", "frmTemporaryReceipt", false,
               "Invalid entry for Cash Amount."},
        Switch{"frmDataEntry", "AS000201", "txtCashAmount", "abc", "frmManualOREntry", false,
               "Invalid entry for Cash Amount."},
        Switch{"frmDataEntry", "AS000201", "txtCashAmount", "abc", "frmManualOREntry", true,
               "Invalid entry for Cash Amount."},
        Switch{"frmTemporaryReceipt", "", "txtChargeSlip", "AS000206", "frmDataEntry", true, nullptr},
        Switch{"frmTemporaryReceipt", "", "txtChargeSlip", "", "frmDoctorsRefund", false, nullptr},
        Switch{"frmTemporaryReceipt", "", "txtChargeSlip", "", "frmDoctorsRefund", true, nullptr}));

namespace {

// A box she was in when she went to another screen.
struct BoxLeft
{
    const char* screen;
    const char* slip;   // loaded first (empty: none)
    const char* box;
};

class ComingBack : public LeavingAScreen, public ::testing::WithParamInterface<BoxLeft>
{
};

} // namespace

// Coming back finds the focus in the box she left, not one box on, and
// the boxes after it as they were.
TEST_P(ComingBack, LeavesTheFocusInTheBoxSheLeft)
{
    const BoxLeft& c = GetParam();
    QWidget* s = startPayment(c.screen);
    ASSERT_TRUE(s);
    if (*c.slip) loadSlip(s, c.slip);
    QLineEdit* left = box(s, c.box);
    left->setEnabled(true);
    click(left);
    const QString held = left->text();
    const QString tendered = box(s, "txtCashTendered")->text();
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
    EXPECT_EQ(box(s, "txtCashTendered")->text(), tendered);
}

INSTANTIATE_TEST_SUITE_P(LeavingAScreen, ComingBack,
                         ::testing::Values(BoxLeft{"frmDataEntry", "", "txtChargeSlip"},
                                           BoxLeft{"frmDataEntry", "", "txtPatientName"},
                                           BoxLeft{"frmDataEntry", "AS000201", "txtCashAmount"},
                                           BoxLeft{"frmTemporaryReceipt", "", "txtChargeSlip"},
                                           BoxLeft{"frmManualOREntry", "", "txtChargeSlip"}));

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

    // Tab: the look-up finds no such doctor: refused, the focus kept in the
    // box, and the list not filtered by it but emptied.
    press(Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(shownSince(before), QStringList({"Doctor ZZZ is not on file."}));
    EXPECT_EQ(QApplication::focusWidget(), doctor);
    EXPECT_TRUE(rec.matching(QRegularExpression("sp_Bill_xDoctorsReport.*ZZZ")).isEmpty());
    EXPECT_TRUE(refund->PendingEmpty());
}

namespace {

// How she opens a menu of the main window and closes it with Escape.
enum class MenuWay
{
    Clicked,  // its title clicked on the menu bar
    Keyed,    // Alt and its letter
};

struct MenuOver
{
    const char* screen;
    MenuWay way;
};

class MenuOverABox : public LeavingAScreen, public ::testing::WithParamInterface<MenuOver>
{
};

} // namespace

// A menu opened and closed over the box she is typing in is no entry into
// it: the amount she typed stays, no proposal is made again, no message.
TEST_P(MenuOverABox, LeavesTheTypedAmountAsTyped)
{
    const MenuOver& c = GetParam();
    QWidget* s = startPayment(c.screen);
    ASSERT_TRUE(s);
    loadSlip(s, "AS000201");
    QLineEdit* amount = box(s, "txtCashAmount");
    click(amount);
    ASSERT_EQ(amount->text(), "224.00");  // proposed as she enters it
    typeOver(amount, "100");
    ASSERT_EQ(amount->text(), "100");
    const size_t before = boxes.shown().size();

    // Clicked: Payment Entry.  Keyed: File (Alt+P is the screen's own
    // key to its Percent box).
    QMenuBar* bar = window->menuBar();
    const QString name = c.way == MenuWay::Clicked ? "mnuCash" : "mnuFile";
    QMenu* menu = nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->objectName() == name) menu = a->menu();
    ASSERT_TRUE(menu);
    if (c.way == MenuWay::Clicked) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    } else {
        QTest::keyClick(amount, Qt::Key_F, Qt::AltModifier);
    }
    settle();
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    settle();
    // The first Escape leaves the menu bar's title highlighted; the second
    // gives the focus back.
    if (QApplication::focusWidget() == bar) QTest::keyClick(bar, Qt::Key_Escape);
    settle();

    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), "100");
    EXPECT_EQ(shownSince(before), QStringList());
}

INSTANTIATE_TEST_SUITE_P(LeavingAScreen, MenuOverABox,
                         ::testing::Values(MenuOver{"frmDataEntry", MenuWay::Clicked},
                                           MenuOver{"frmDataEntry", MenuWay::Keyed},
                                           MenuOver{"frmManualOREntry", MenuWay::Clicked},
                                           MenuOver{"frmManualOREntry", MenuWay::Keyed}),
                         [](const ::testing::TestParamInfo<MenuOver>& info) {
                             return std::string(info.param.screen)
                                    + (info.param.way == MenuWay::Clicked ? "_Clicked" : "_Keyed");
                         });

namespace {

// How she leaves a box holding a value its check refuses.
enum class Leave
{
    ClickingAnotherBox,  // of the same window
    SwitchingAndBack,    // to another screen from the toolbar, back from the menu, then another box
    UsingIt,             // the key or button that uses it: F2 (Save), Refresh
};

// A box of a screen holding a refused value.
struct RefusedBox
{
    const char* screen;
    const char* slip;       // a manual slip loaded first (empty: none)
    const char* transCode;  // a code accepted first (empty: none)
    const char* box;
    const char* typed;
    const char* refusal;    // empty: refused without a message of its own
    const char* other;      // another box of the window
    const char* neverSent;  // SQL that would use it
    const char* checkedBy;  // SQL of a check that tells nothing (empty: none)
    Leave leave;
};

std::string caseName(const ::testing::TestParamInfo<RefusedBox>& info)
{
    static const char* const ways[] = {"Clicking", "Switching", "Using"};
    return QString("%1_%2").arg(info.param.box, ways[int(info.param.leave)]).toStdString();
}

class RefusedValue : public LeavingAScreen, public ::testing::WithParamInterface<RefusedBox>
{
protected:
    QWidget* screen = nullptr;

    // The screen opened as she opens it, the box entered by a click and
    // the value typed.
    QWidget* typeRefusedValue(const RefusedBox& c)
    {
        if (QString(c.screen) == "frmDataEntry") {
            screen = startPayment(c.screen);
            if (!screen) return nullptr;
            loadSlip(screen, c.slip);
            if (*c.transCode) {
                click(box(screen, "txtTransCode"));
                type(c.transCode);
                press(Qt::Key_Tab);
            }
        } else {
            QMdiSubWindow* sub = open("mnuRefundtoDoctors");
            screen = sub ? sub->widget() : nullptr;
            if (!screen) return nullptr;
        }
        auto* field = screen->findChild<QWidget*>(c.box);
        if (auto* date = qobject_cast<QDateEdit*>(field)) {
            // On its month, as she clicks into a date.
            QTest::mouseClick(date->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 4));
            settle();
            QTest::keyClicks(date, c.typed);
        } else {
            click(field);
            type(c.typed);
        }
        settle();
        return field;
    }
    // What would change were the value used: the receipts stored, the
    // doctors' pending list.
    QStringList held()
    {
        if (auto* refund = qobject_cast<doctors::frmDoctorsRefund*>(screen)) {
            QStringList rows;
            for (int r = 1; r < refund->PendingGrid().Rows(); ++r) rows << refund->PendingGrid().RowTexts(r).join('|');
            return rows;
        }
        return {QString::number(receipts())};
    }
};

} // namespace

// A code, item or date box holding a value its check refuses, left each way
// a cashier leaves it: the refusal is told (once she leaves it within its
// window, or uses it), the focus is back in the box, and the value is never
// used: nothing stored, the list not loaded with it.
TEST_P(RefusedValue, IsToldKeptInTheBoxAndNeverUsed)
{
    const RefusedBox& c = GetParam();
    QWidget* field = typeRefusedValue(c);
    ASSERT_TRUE(field);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const QStringList before = held();
    const size_t shown = boxes.shown().size();
    testsupport::Recorder rec;
    const QStringList refusal = *c.refusal ? QStringList({c.refusal}) : QStringList();

    switch (c.leave) {
    case Leave::SwitchingAndBack:
        go(QString(c.screen) == "frmDataEntry" ? "tb:Temporary" : "tb:entry");
        go(QString(c.screen) == "frmDataEntry" ? "mnuDataEntry" : "mnuRefundtoDoctors");
        EXPECT_EQ(shownSince(shown), QStringList());
        if (*c.checkedBy) {
            EXPECT_TRUE(rec.matching(QRegularExpression(c.checkedBy)).isEmpty());
        }
        EXPECT_EQ(active(), screen);
        EXPECT_EQ(QApplication::focusWidget(), field);
        [[fallthrough]];
    case Leave::ClickingAnotherBox:
        click(screen->findChild<QWidget*>(c.other));
        break;
    case Leave::UsingIt:
        if (QString(c.screen) == "frmDataEntry") press(Qt::Key_F2);
        else click(screen->findChild<QWidget*>("cmdRetrieve"));
        break;
    }
    QTest::qWait(20);

    EXPECT_EQ(shownSince(shown), refusal);
    if (*c.checkedBy) {
        EXPECT_FALSE(rec.matching(QRegularExpression(c.checkedBy)).isEmpty());
    }
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(ui::LeaveCheck::TextOf(field), c.typed);
    EXPECT_EQ(held().join('\n').toStdString(), before.join('\n').toStdString());
    EXPECT_TRUE(rec.matching(QRegularExpression(c.neverSent)).isEmpty()) << rec.texts().join('\n').toStdString();
}

namespace {

std::vector<RefusedBox> refusedBoxes()
{
    const RefusedBox boxes[] = {
        {"frmDataEntry", "MS100", "", "txtTransCode", "ZQ", "", "txtPatientName", "^BEGIN", "RevenueID = 'ZQ'",
         Leave::ClickingAnotherBox},
        {"frmDataEntry", "MS100", "LB", "txtItemCode", "ZZZ", "Invalid Code", "txtPatientName", "^BEGIN", "",
         Leave::ClickingAnotherBox},
        {"frmDoctorsRefund", "", "", "DTPickerStart", "12/31/2098", "Start Date should be less than End Date",
         "txtDoctorID", "'12/31/2098'", "", Leave::ClickingAnotherBox},
    };
    std::vector<RefusedBox> cases;
    for (Leave leave : {Leave::ClickingAnotherBox, Leave::SwitchingAndBack, Leave::UsingIt})
        for (RefusedBox c : boxes) {
            c.leave = leave;
            cases.push_back(c);
        }
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(LeavingAScreen, RefusedValue, ::testing::ValuesIn(refusedBoxes()), caseName);
