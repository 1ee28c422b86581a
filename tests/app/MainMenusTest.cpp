/*
 * Triggers the main window's menu items and toolbar buttons on a demo server, logged in as a
 * cashier (1001) or a supervisor (2001), and checks the screen, message or state that follows. A
 * modal screen runs inside the trigger call, so its ModalDriver handler has to be registered
 * beforehand; the handler looks at the dialog and closes it, and done() is checked afterwards.
 * Answers to message boxes are likewise queued in `boxes` before the action that asks. Child
 * screens are read back from the MDI area and free windows through Screens. A test that logs in a
 * second time calls TearDown() and SetUp() itself before start(), and `boxes` keeps its earlier
 * messages across that.
 */
#include "LoggedInOnDemo.h"

#include "app/Registration.h"

#include "session/Dialogs.h"
#include "session/Screens.h"

#include "suite/clsCurrentUser.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/ProgramTitle.h"
#include "support/Recorder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using session::Screens;
using session::Working;

namespace {

// The program started against the demo hospital (which keeps separate VAT
// receipts here, so the VAT report items show), with the rights of the demo
// users applied and the environment dialog standing in as a counter.
class MainMenus : public apptest::LoggedInOnDemo
{
protected:
    // start() hands this change to each server it builds, so a test that starts the program twice
    // gets the same VAT setting both times.
    MainMenus() : LoggedInOnDemo(app::RegisterProgram, {"UPDATE patient_Data..tbHospitalInfo SET isSepORVAT = 1"}) {}

    // The failure is reported with the item's name, but a null pointer is still returned:
    // ASSERT_NE cannot be used in a function that returns a value. Callers use the result at once,
    // so the name has to exist in the menus.
    QAction* item(const QString& name) const
    {
        QAction* action = window->menuItem(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }

    // Null when no child window is active, so tests assert on it before reading its widget or
    // title.
    QMdiSubWindow* active() const { return window->mdiArea()->activeSubWindow(); }
};

// The kind decides how the walk observes the result. Modal needs a handler before the trigger,
// Child and Free are looked up after it returns, and Message reads the last box shown.
enum class Opens { Modal, Child, Free, Message };

struct Walk
{
    // The marks are cut off before the look-up: "#CancelOR>" becomes "CancelOR" among the entries
    // of a button's menu, "#cancel" becomes the toolbar key "cancel", and a name without "#" is a
    // menu item.
    const char* item;  // menu item, or "#key" for a toolbar button, "#key>" for a button menu
    // Compared with the action's text exactly, so the mnemonic "&" and trailing blanks such as the
    // one in "Credit Memo " count.
    const char* caption;
    Opens opens;
    // For a message only the beginning has to match, so "Version " holds whatever the number is.
    // Null means that no message is checked, as for the print choices.
    const char* screen;  // object name; for a message, its text
    // For a modal screen, null asks for a title beginning with "In-Patients", while "" asks for an
    // empty title; the two are not interchangeable.
    const char* screenCaption;
};

// Every item and button that the supervisor (all rights) can choose, and what
// it opens. Items that open something and then more are walked on their own
// below (marked Message/Modal here by their first window).
const Walk Walks[] = {
    {"mnuReceiptInquiry", "Receipt Inquiry", Opens::Modal, "frmReceiptInquiry", "Receipt Inquiry"},
    {"mnuCancel", "Receipt Cancellation", Opens::Modal, "frmORDisplay", "OR Cancellation"},
    {"mnuMiscCancellation", "Miscellaneous Cancellation", Opens::Modal, "frmMiscellaneousCancellation", "MISCELLANEOUS CANCELLATION"},
    {"mnuAdjust", "Receipt Info Update", Opens::Modal, "frmReceiptUpdate", "Receipt Maintenance"},
    {"mnuReprint", "Receipt Reprinting", Opens::Modal, "frmReceiptEntry", "Select Receipt"},
    {"mnuClearanceSlip", "Clearance Slip", Opens::Modal, "frmPickList", nullptr},
    {"mnuItem", "Per Item &Adjustment", Opens::Modal, "frmReceiptAdjustment", "Receipt Adjustment"},
    {"mnuCreditMemo", "Credit Memo ", Opens::Modal, "frmCreditMemo", "Credit Memo"},
    {"mnuCreditMemoDeposit", "Credit Memo  (Apply as Deposit)", Opens::Modal, "frmCreditMemoDeposit", "Credit Memo (Apply as Deposit)"},
    {"mnuReprinting", "Reprinting", Opens::Modal, "frmReprintSlip", "Assessment Slip Reprinting"},
    {"mnuOverDepositRefund", "Over Deposit Refund", Opens::Modal, "frmRefund", "Over Deposit Refund"},
    {"mnuRefundtoDoctors", "Refund to Doctors", Opens::Child, "frmDoctorsRefund", "Doctors Refund Transactions"},
    {"mnuCardTrans", "Card Transaction Maintenance", Opens::Modal, "frmCardCancel", "Card Transaction Maintenance"},
    {"mnuCollector", "Log In as Different &Collector", Opens::Modal, "frmCollectorEntry", "Collector Entry"},
    {"mnuHeadCashier", "Update Head Cashier", Opens::Modal, "frmHeadCashier", "Update Head Cashier"},
    {"mnuFileSettings", "Update Cashier &Settings", Opens::Child, "frmDataEntry", "OR Data Entry"},
    {"mnuDirectPrint", "Direct Print", Opens::Message, nullptr, nullptr},
    {"mnuViewBeforePrinting", "View Before Printing", Opens::Message, nullptr, nullptr},
    {"mnuPrintEpsonLX300", "Epson LX300+", Opens::Message, nullptr, nullptr},
    {"mnuPrintEpsonLQ580", "Epson LQ580+", Opens::Message, nullptr, nullptr},
    {"mnuOtherPrinter", "Other Printer", Opens::Message, nullptr, nullptr},
    {"mnuCard", "Card Build File", Opens::Modal, "frmCard", "Card Build File"},
    {"mnuUserSettings", "User Settings", Opens::Modal, "frmUserSettings", "Financial User Settings"},
    {"mnuFileExit", "E&xit", Opens::Message, "Exit Cashier System??", nullptr},
    {"mnuDataEntry", "Cash Transactions", Opens::Child, "frmDataEntry", "OR Data Entry"},
    {"mnuTemporaryReceipt", "Temporary Receipt Entry", Opens::Child, "frmTemporaryReceipt", "Temporary Receipt Entry"},
    {"mnuManualEntry", "Manual Entry", Opens::Child, "frmManualOREntry", "Manual OR Data Entry"},
    {"mnuDailyCollectionAll", "Summary", Opens::Modal, "frmReportDateShift", ""},
    {"mnuDetailed", "Detailed", Opens::Modal, "frmReportDateShift", ""},
    {"mnuDailyCollectionVat", "With VAT ", Opens::Modal, "frmReportDateShift", ""},
    {"mnuDailyCollectionNonVat", "Non-VAT", Opens::Modal, "frmReportDateShift", ""},
    {"mnuDailyCollectionRangeOR", "With OR Range", Opens::Modal, "frmReportRangeORShift", ""},
    {"mnuListOfPayments", "List of Payments", Opens::Modal, "frmReportDate", ""},
    {"mnuDailyCashReport", "Daily Cash Report", Opens::Modal, "frmReportDateShift", ""},
    {"mnuReportsDailySummary", "Daily Summary Report", Opens::Modal, "frmSelectDateCollector", "Select Date"},
    {"mnuCashierDailySummary", "Cashier's Daily Summary Report", Opens::Modal, "frmSelectDate", "Select Date"},
    {"mnuHelpContents", "&Contents", Opens::Message, "The help file", nullptr},
    {"mnuHelpSearchForHelpOn", "&Search For Help On...", Opens::Message, "The help file", nullptr},
    {"mnuHelpAbout", "&About", Opens::Message, "Version ", nullptr},
    {"mnuCalculator", "&Calculator", Opens::Message, "No calculator is installed on this computer.", nullptr},
    {"#entry", "&Data Entry", Opens::Child, "frmDataEntry", "OR Data Entry"},
    {"#Temporary", "TR Entry", Opens::Child, "frmTemporaryReceipt", "Temporary Receipt Entry"},
    {"#ManualEntry", "Manual Entry", Opens::Child, "frmManualOREntry", "Manual OR Data Entry"},
    {"#cancel", "OR Cancellation", Opens::Modal, "frmORDisplay", "OR Cancellation"},
    {"#CancelOR>", "&Cancel/Adjust", Opens::Modal, "frmORDisplay", "OR Cancellation"},
    {"#IndividualAdjustment>", "Individual Adjustment", Opens::Modal, "frmPassword", "Password"},
    {"#keyClearanceSlip", "Clearance Slip", Opens::Modal, "frmPickList", nullptr},
    {"#Discount", "Cash and Card Discount", Opens::Free, "frmDiscount", "Cash and Card Discount"},
};

// Looks only in the menu of the "cancel" button, where entries carry their key as object name. An
// unknown key gives null, which the walk's ASSERT_NE reports.
QAction* buttonMenuEntry(app::frmMainCashier& window, const QString& key)
{
    for (QAction* entry : window.toolbarButton("cancel")->menu()->actions())
        if (entry->objectName() == key) return entry;
    return nullptr;
}

} // namespace

// Works in two halves: first each row of Walks is triggered and its result checked, then the table
// is compared with what the menus really offer, so that a newly available item cannot go
// unnoticed.
TEST_F(MainMenus, EveryItemTheUserCanChooseOpensItsScreen)
{
    start("2001", "super");
    // No calculator to start here.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyBin;
    // With PATH pointing at an empty folder no calculator program can be found, whatever the
    // computer has installed; the mnuCalculator row depends on that to get its message.
    qputenv("PATH", emptyBin.path().toUtf8());

    QStringList walked, buttonsWalked;
    for (const Walk& w : Walks) {
        SCOPED_TRACE(w.item);
        QString name = w.item;
        QAction* action = nullptr;
        if (name.startsWith('#') && name.endsWith('>')) {
            // For "#IndividualAdjustment>", mid(1) drops the "#" and chopped(1) the ">", leaving
            // "IndividualAdjustment". This case has to be tested before the plain "#" case, which
            // would also accept the name and keep the ">".
            action = buttonMenuEntry(*window, name.mid(1).chopped(1));
            buttonsWalked << name;
        } else if (name.startsWith('#')) {
            action = window->toolbarButton(name.mid(1));
            buttonsWalked << name.mid(1);
        } else {
            action = item(name);
            walked << name;
        }
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), w.caption);

        // Taken before the trigger so that a message can be told from one left by an earlier row.
        const size_t shownBefore = boxes.shown().size();
        // Cancel keeps the window open for the rows after this one, which use the same window.
        if (name == "mnuFileExit") boxes.answerNext(ui::Answer::Cancel);  // the exit question: stay
        switch (w.opens) {
        case Opens::Modal: {
            QString caption;
            ModalDriver driver;
            driver.on(w.screen, [&](QWidget& d) {
                // The title is copied while the dialog is still there. It also stays empty if the
                // handler never runs, so for rows that expect "" only done() shows that the dialog
                // came up.
                caption = d.windowTitle();
                d.close();
            });
            // The password dialog, once closed, is followed by the refusal.
            action->trigger();
            EXPECT_TRUE(driver.done());
            if (w.screenCaption) {
                EXPECT_EQ(caption, w.screenCaption);
            } else {
                EXPECT_TRUE(caption.startsWith("In-Patients")) << caption.toStdString();
            }
            break;
        }
        case Opens::Child:
            action->trigger();
            // Stops here if no child is active, since the next lines dereference it.
            ASSERT_NE(active(), nullptr);
            EXPECT_EQ(active()->widget()->objectName(), w.screen);
            EXPECT_EQ(active()->windowTitle(), w.screenCaption);
            break;
        case Opens::Free: {
            action->trigger();
            // A free window does not hold up the trigger, so it is found afterwards by its name,
            // must not be modal, and is closed here because no handler does it.
            QWidget* free = Screens::findFree(w.screen);
            ASSERT_NE(free, nullptr);
            EXPECT_EQ(free->windowTitle(), w.screenCaption);
            EXPECT_FALSE(free->isModal());
            EXPECT_TRUE(Screens::closeFree(w.screen));
            break;
        }
        case Opens::Message:
            action->trigger();
            if (w.screen) {
                // Without a new box, last() would be an earlier row's message; the two help rows,
                // for instance, expect the same text and the second could pass on the first one's
                // box.
                ASSERT_GT(boxes.shown().size(), shownBefore);
                EXPECT_TRUE(boxes.last().text.startsWith(w.screen)) << boxes.last().text.toStdString();
            }
            break;
        }
        // Checked after every row, so an item that closes the program is reported under its own
        // name by SCOPED_TRACE.
        EXPECT_TRUE(window->isVisible());
    }

    qputenv("PATH", path);

    // The table holds exactly what can be chosen.
    QList<QAction*> reached;
    // Collects the leaf items that are visible and enabled under menus that are so too; separators
    // and the menus themselves are left out.
    reachable(window->menuBar()->actions(), reached);
    QStringList choosable;
    for (const QAction* action : reached) choosable << action->objectName();
    // Compared as sets because the table and the menus differ in order. It fails both ways: for a
    // choosable item without a row, and for a row whose item cannot be chosen. Toolbar rows are
    // not in `walked`, so they do not disturb it.
    EXPECT_EQ(QSet<QString>(choosable.begin(), choosable.end()), QSet<QString>(walked.begin(), walked.end()));
    QStringList enabledButtons;
    // Positions count from 1. The six enabled keys expected below and the five buttons listed as
    // unavailable in the next test make up the eleven.
    for (int position = 1; position <= 11; ++position)
        if (window->toolbarButton(position)->isEnabled())
            enabledButtons << window->toolbarButton(position)->property("key").toString();
    EXPECT_EQ(enabledButtons, QStringList({"entry", "Temporary", "ManualEntry", "cancel", "keyClearanceSlip", "Discount"}));
}

// Logs in the supervisor, who has all rights, so an item found hidden or disabled here is not so
// for want of a right. Making one available means taking it out of these lists and giving it a row
// in Walks.
TEST_F(MainMenus, DesignStatesOfTheItemsAndButtonsNothingMakesAvailable)
{
    start("2001", "super");
    for (const char* hidden : {"mnuFileClose", "mnuReprintSlip", "mnuRemit", "mnuPackageMaintenanace", "mnuPackageEntries",
                               "mnuTaxUpdate", "mnuCreditCard", "mnuMultiDiagnostic", "mnuTRPosting",
                               "mnuDailyCashReportSummary", "mnuDV", "mnuUB", "mnuUploadView", "mnuRefund", "mnuAccounting"})
        EXPECT_FALSE(item(hidden)->isVisible()) << hidden;
    // Overlaps the hidden list only in part: mnuChecksReport, for example, is checked only for
    // being disabled, and mnuReprintSlip only for being hidden.
    for (const char* disabled :
         {"mnuRemit", "mnuMultiDiagnostic", "mnuTRPosting", "mnuDailyCashReportSummary", "mnuCreditCardReport",
          "mnuChecksReport", "mnuPerDept", "mnuBreakdown", "mnuListOfPaymentsForVAT", "mnuMonthlyReports",
          "mnuReportTemporaryReceipt", "mnuDR", "mnuRV", "mnuCM", "mnuListOfAssessments", "mnuDV", "mnuUB",
          "mnuUploadView", "mnuRefund", "mnuAccounting"})
        EXPECT_FALSE(item(disabled)->isEnabled()) << disabled;

    struct Button
    {
        int position;
        const char* caption;
        const char* key;
    };
    const Button unavailable[] = {{3, "&Principal OR", "prin"}, {5, "TR Posting", "TRPosting"}, {7, "&Inquiry", "inquiry"},
                                  {8, "Re&print", "reprint"}, {10, "E&xit", "exit"}};
    for (const Button& b : unavailable) {
        QAction* button = window->toolbarButton(b.position);
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->property("key").toString(), b.key);
        EXPECT_FALSE(button->isEnabled()) << b.key;
    }
    EXPECT_EQ(window->toolBar()->objectName(), "tlbCashier");
    EXPECT_EQ(item("mnuFileExit")->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(item("mnuDataEntry")->shortcut(), QKeySequence("Ctrl+C"));
    // This item is among the hidden ones above and still has to carry its shortcut.
    EXPECT_EQ(item("mnuCreditCard")->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(item("mnuReports")->text(), "Re&ports");
}

// Calls the window's handlers with a key directly, which also reaches the keys of disabled buttons
// that a click could not.
TEST_F(MainMenus, ToolbarKeysDispatchInUpperCaseAndUnknownKeysDoNothing)
{
    start("2001", "super");
    window->tlbCashier_ButtonClick("eNtRy");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->widget()->objectName(), "frmDataEntry");

    const int open = window->mdiArea()->subWindowList().size();
    // "prin" is the key of a real but disabled button, yet it must do nothing, just like an
    // unknown or empty key. The window count and the empty message list show that nothing opened
    // or was said.
    for (const char* key : {"prin", "nothing", ""}) window->tlbCashier_ButtonClick(key);
    window->tlbCashier_ButtonMenuClick("unknown");
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), open);
    EXPECT_TRUE(boxes.shown().empty());

    // The unavailable buttons still have their actions, for their keys.
    ModalDriver driver;
    driver.on("frmReceiptInquiry", [](QWidget& d) { d.close(); });
    window->tlbCashier_ButtonClick("INQUIRY");
    EXPECT_TRUE(driver.done());
}

TEST_F(MainMenus, ShowingAnOpenChildScreenBringsItToTheFront)
{
    start("1001", "cashier");
    QPointer<QMdiSubWindow> cash = Screens::find("frmDataEntry");  // the first screen of start-up
    ASSERT_TRUE(cash);
    item("mnuTemporaryReceipt")->trigger();
    EXPECT_NE(active(), cash.data());
    item("mnuDataEntry")->trigger();
    EXPECT_EQ(active(), cash.data());
    window->toolbarButton("entry")->trigger();
    EXPECT_EQ(active(), cash.data());
    // Only the cash screen and the temporary receipt: choosing the cash screen twice more, by menu
    // and by button, opened no second one.
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 2);
}

// The checks run inside the handler, while the dialog is up, because what matters is the state the
// main window gave it before the user sees it.
TEST_F(MainMenus, ScreensArePreparedBeforeTheyShow)
{
    start("2001", "super");
    struct Case
    {
        const char* item;
        const char* screen;
        // Returns nothing, so the checks use EXPECT; after a failed one the handler still goes on
        // to close the dialog and the trigger can return.
        std::function<void(QWidget&)> check;
    };
    const auto button = [](QWidget& d, const char* name) { return d.findChild<QAbstractButton*>(name); };
    const Case cases[] = {
        {"mnuCancel", "frmORDisplay", [&](QWidget& d) {
             EXPECT_TRUE(d.property("CancelMode").toBool());
             EXPECT_EQ(d.property("Caller").toString(), "frmMainCashier");
             // isVisibleTo() asks whether the button would show if the dialog does, so a button
             // hidden on purpose is told apart from one whose window is not on the screen.
             EXPECT_TRUE(button(d, "cmdCancel(0)")->isVisibleTo(&d));
             EXPECT_EQ(button(d, "cmdCancel(0)")->text(), "&Cancel OR");
             EXPECT_TRUE(button(d, "cmdCancel(1)")->isVisibleTo(&d));
             EXPECT_EQ(button(d, "cmdCancel(1)")->text(), "&Adjust");
             EXPECT_EQ(d.findChild<QGroupBox*>("Frame1")->title(), "Header");
             EXPECT_FALSE(d.findChild<QLineEdit*>("txtORNumber")->isReadOnly());
             EXPECT_EQ(d.findChild<QLineEdit*>("txtORNumber")->text(), "OR");
         }},
        {"mnuCreditMemo", "frmCreditMemo", [&](QWidget& d) {
             EXPECT_TRUE(d.property("CancelMode").toBool());
             EXPECT_EQ(d.property("Caller").toString(), "frmMainCashier");
             EXPECT_TRUE(button(d, "cmdCancel(0)")->isVisibleTo(&d));
             EXPECT_EQ(button(d, "cmdCancel(0)")->text(), "&Process All");
             EXPECT_EQ(d.findChild<QGroupBox*>("Frame1")->title(), "Header");
             EXPECT_FALSE(d.findChild<QLineEdit*>("txtORNumber")->isReadOnly());
             // Empty here, while the cancellation screen above has a box of the same name that
             // starts with "OR".
             EXPECT_EQ(d.findChild<QLineEdit*>("txtORNumber")->text(), "");
         }},
        {"mnuCreditMemoDeposit", "frmCreditMemoDeposit", [&](QWidget& d) {
             EXPECT_TRUE(d.property("CancelMode").toBool());
             EXPECT_TRUE(button(d, "cmdCancel(0)")->isVisibleTo(&d));
         }},
        {"mnuReprinting", "frmReprintSlip", [](QWidget& d) {
             EXPECT_EQ(d.property("ReportType").toInt(), 1);
             EXPECT_EQ(d.findChild<QLabel*>("Label3(0)")->text(), "CM Number:");
         }},
        {"mnuReprint", "frmReceiptEntry", [](QWidget& d) { EXPECT_TRUE(d.findChild<QWidget*>("chkLogo")->isVisibleTo(&d)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ModalDriver driver;
        driver.on(c.screen, [&](QWidget& d) {
            c.check(d);
            d.close();
        });
        item(c.item)->trigger();
        EXPECT_TRUE(driver.done());
    }
}

TEST_F(MainMenus, PrintChoicesMoveTheirMarks)
{
    start("1001", "cashier");
    item("mnuViewBeforePrinting")->trigger();
    EXPECT_FALSE(Working().DirectPrint);
    EXPECT_TRUE(item("mnuViewBeforePrinting")->isChecked());
    EXPECT_FALSE(item("mnuDirectPrint")->isChecked());
    // Triggering a checkable action would normally switch its mark off, which would leave neither
    // choice marked.
    item("mnuViewBeforePrinting")->trigger();  // again: the mark stays
    EXPECT_TRUE(item("mnuViewBeforePrinting")->isChecked());
    item("mnuDirectPrint")->trigger();
    EXPECT_TRUE(Working().DirectPrint);
    EXPECT_TRUE(item("mnuDirectPrint")->isChecked());
    EXPECT_FALSE(item("mnuViewBeforePrinting")->isChecked());

    const std::pair<const char*, const char*> printers[] = {
        {"mnuPrintEpsonLX300", "EpsonLX300+"}, {"mnuPrintEpsonLQ580", "EpsonLQ580+"}, {"mnuOtherPrinter", "OtherPrinter"}};
    for (const auto& [chosen, stored] : printers) {
        item(chosen)->trigger();
        EXPECT_EQ(Working().PrinterName, stored);
        // Each choice is checked against all three items: after mnuPrintEpsonLQ580 that one must
        // be marked and the other two not, so a mark left behind by the round before is caught.
        for (const auto& [other, unused] : printers) EXPECT_EQ(item(other)->isChecked(), QString(other) == chosen) << other;
    }
}

TEST_F(MainMenus, UpdateCashierSettingsReopensTheCashScreenWhenTheCashierProceeds)
{
    // The order matters: SetUp() does not reset `proceed`, so with false first the second start()
    // would run with the settings step still answering no.
    for (const bool proceeds : {true, false}) {
        SCOPED_TRACE(proceeds ? "proceeded" : "cancelled");
        // The first round also replaces the window-less fixture that the framework has just set
        // up, so both rounds begin alike.
        TearDown();
        SetUp();
        start("1001", "cashier");
        // Set after start(), so that the login itself goes through and only the menu item meets
        // the refusal.
        proceed = proceeds;
        Working().ManualORMode = true;  // whatever the dialog chose
        QPointer<QMdiSubWindow> cash = Screens::find("frmDataEntry");
        Screens::showChild("frmTemporaryReceipt");
        QPointer<QMdiSubWindow> manual = Screens::showChild("frmManualOREntry");

        item("mnuFileSettings")->trigger();
        EXPECT_EQ(environmentShown, 1);
        // A closed window may be destroyed at once or only later, so either a null pointer or a
        // hidden window counts as closed.
        EXPECT_TRUE(cash.isNull() || cash->isHidden());
        EXPECT_FALSE(Screens::isShown("frmTemporaryReceipt"));
        // The manual entry screen is left open in both rounds; the old cash and temporary receipt
        // screens go even when the cashier cancels, and only the cash screen comes back, if she
        // proceeds.
        EXPECT_TRUE(manual && manual->isVisible());
        EXPECT_EQ(Screens::isShown("frmDataEntry"), proceeds);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(MainMenus, APaymentBeingEnteredIsDiscardedOnlyWhenTheCashierSaysSo)
{
    // Plain windows in place of the payment screens: what counts here is the
    // main window's question, not what the screens hold.
    for (const auto& [name, caption] : {std::pair{"frmDataEntry", "OR Data Entry"},
                                        std::pair{"frmTemporaryReceipt", "Temporary Receipt Entry"}}) {
        // The factory is called long after this loop has ended, so it captures its own copy of the
        // title.
        const QString title = caption;
        // Has to come after SetUp(), which registers the real screens, and before start(), which
        // already opens the cash screen.
        Screens::registerFactory(name, [title] {
            auto* screen = new QWidget;
            screen->setWindowTitle(title);
            return screen;
        });
    }
    start("2001", "super");
    struct Case
    {
        const char* action;
        const char* closes;
        const char* opens;  // the modal screen that follows, when the cashier lets go
    };
    const Case cases[] = {
        {"#CancelOR", "frmDataEntry", "frmORDisplay"},
        {"mnuFileSettings", "frmDataEntry", nullptr},
        {"mnuFileSettings", "frmTemporaryReceipt", nullptr},
        {"TRPosting", "frmDataEntry", "frmTRPosting"},
        {"TRPosting", "frmTemporaryReceipt", "frmTRPosting"},
    };
    // "#CancelOR" and "TRPosting" go to the handlers by key; the TRPosting button is disabled, so
    // a click would not get there.
    const auto run = [&](const Case& c) {
        if (QString(c.action) == "#CancelOR") window->tlbCashier_ButtonMenuClick("CancelOR");
        else if (QString(c.action) == "TRPosting") window->tlbCashier_ButtonClick("TRPosting");
        else item(c.action)->trigger();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " over " + c.closes);
        QPointer<QMdiSubWindow> open = Screens::showChild(c.closes);
        // The mark is set on the screen inside the child window, not on the window itself. It is
        // all that makes these plain widgets count as holding an unsaved payment.
        open->widget()->setProperty(Screens::PendingEntryProperty, true);
        const size_t before = boxes.shown().size();

        // No comes first because it must leave the screen open and marked, ready for the same
        // action to be answered with Yes.
        boxes.answerNext(ui::Answer::No);
        run(c);
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.last().text, QString("The %1 screen holds a payment that is not saved.\n"
                                             "Close the screen and discard that payment?")
                                         .arg(open->windowTitle()));
        EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
        // The second of Yes and No is No, so pressing Enter without reading keeps the payment.
        EXPECT_EQ(boxes.last().defaultButton, ui::DefaultButton::Second);
        EXPECT_TRUE(open && open->isVisible());
        // The question has to come before the terminal settings step; after No that step must not
        // have run.
        EXPECT_EQ(environmentShown, 0);

        boxes.answerNext(ui::Answer::Yes);
        ModalDriver driver;
        // Where no modal screen follows nothing is registered, and done() is then expected to be
        // true straight away.
        if (c.opens) driver.on(c.opens, [](QWidget& d) { d.close(); });
        run(c);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(open.isNull() || open->isHidden());
        // A Yes to mnuFileSettings runs the settings step, and the next case expects to count from
        // 0 again.
        environmentShown = 0;
    }
    // A screen that holds nothing closes without a question, and after the
    // cancellation an empty cash screen opens.
    QPointer<QMdiSubWindow> cash = Screens::showChild("frmDataEntry");
    const size_t before = boxes.shown().size();
    ModalDriver driver;
    driver.on("frmORDisplay", [](QWidget& d) { d.close(); });
    window->tlbCashier_ButtonMenuClick("CANCELOR");
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(boxes.shown().size(), before);
    ASSERT_TRUE(Screens::isShown("frmDataEntry"));
    // The pointer is compared as well as the name, since a cash screen that was never closed would
    // also be shown.
    EXPECT_NE(Screens::find("frmDataEntry"), cash.data());
}

TEST_F(MainMenus, IndividualAdjustmentNeedsASupervisorAndTheSupervisorPassword)
{
    start("1001", "cashier");
    // No handler is registered, as a cashier is refused before any password dialog appears.
    window->tlbCashier_ButtonMenuClick("IndividualAdjustment");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Sorry you are not authorized to adjust/cancel Official Receipts!");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
    EXPECT_EQ(Screens::findFree("frmORDetailedCancellation"), nullptr);

    TearDown();
    SetUp();
    start("2001", "super");
    // The cashier's refusal is still in `boxes`, so the supervisor's messages are counted from
    // here and not from 0.
    const size_t refusals = boxes.shown().size();
    {
        ModalDriver driver;
        driver.on("frmPassword", [](QWidget& d) { d.close(); });
        window->tlbCashier_ButtonMenuClick("IndividualAdjustment");
        EXPECT_TRUE(driver.done());
        ASSERT_EQ(boxes.shown().size(), refusals + 1);
        EXPECT_EQ(boxes.last().text, "You are not allowed to perform Individual OR Adjustment.");
        EXPECT_EQ(boxes.last().title, "MESSAGE");
        EXPECT_EQ(Screens::findFree("frmORDetailedCancellation"), nullptr);
    }
    for (int round = 0; round < 2; ++round) {  // a second time replaces the open one
        ModalDriver driver;
        driver.on("frmPassword", giveSupervisorPassword);
        // Null in the first round; in the second it holds the window that the first one opened.
        QPointer<QWidget> before = Screens::findFree("frmORDetailedCancellation");
        window->tlbCashier_ButtonMenuClick("IndividualAdjustment");
        EXPECT_TRUE(driver.done());
        QWidget* adjustment = Screens::findFree("frmORDetailedCancellation");
        ASSERT_NE(adjustment, nullptr);
        EXPECT_EQ(adjustment->windowTitle(), "OR Detailed Cancellation");
        EXPECT_FALSE(adjustment->isModal());
        if (round == 1) {
            // A widget given to deleteLater() goes only when its event is delivered, so the
            // pending deletions are delivered by hand before the old window is looked at.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(before.isNull() || before != adjustment);
        }
    }
    // The one message more is from the password dialog closed without an entry; the two rounds
    // with the right password added none.
    EXPECT_EQ(boxes.shown().size(), refusals + 1);
}

TEST_F(MainMenus, UserSettingsOpenOnlyForUsersTheCurrentUserComponentAllows)
{
    start("1001", "cashier");
    ModalDriver none;  // nothing opens, and nothing is said
    item("mnuUserSettings")->trigger();
    EXPECT_TRUE(boxes.shown().empty());

    TearDown();
    SetUp();
    start("2001", "super");
    ModalDriver driver;
    driver.on("frmUserSettings", [](QWidget& d) {
        EXPECT_EQ(d.property("FormType").toString(), "CASHIER");
        d.close();
    });
    item("mnuUserSettings")->trigger();
    EXPECT_TRUE(driver.done());
}

TEST_F(MainMenus, CalculatorIsTheDesktopsOwnOrAClearMessage)
{
    start("1001", "cashier");
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir bin;
    const QString marker = bin.filePath("started");
    {
        QFile script(bin.filePath("xcalc"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\n: > '%1'\n").arg(marker).toUtf8());
        // Closed before it is started, so that its text is on disk and the system does not refuse
        // to run a file still open for writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    qputenv("PATH", bin.path().toUtf8());
    item("mnuCalculator")->trigger();
    // The calculator is a separate process that the menu item does not wait for, so the marker is
    // given up to five seconds to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
    EXPECT_TRUE(boxes.shown().empty());

    // PATH still points at the folder, which now has no calculator in it, so the same item has to
    // give the message.
    QFile::remove(bin.filePath("xcalc"));
    item("mnuCalculator")->trigger();
    qputenv("PATH", path);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "No calculator is installed on this computer.");
}

TEST_F(MainMenus, HelpAndAbout)
{
    start("1001", "cashier");
    item("mnuHelpContents")->trigger();
    item("mnuHelpSearchForHelpOn")->trigger();
    // The file's name, not the folder the program was built in.
    const QString missing = "The help file Cashier.hlp is not installed.";
    EXPECT_EQ(boxes.texts(), QStringList({missing, missing}));
    EXPECT_TRUE(window->HelpFilePath().endsWith("Cashier.hlp"));

    item("mnuHelpAbout")->trigger();
    // The build's version: its middle number the schema version this
    // program's steps bring a folder to, so that a release of a newer schema
    // never shows the version of the one before; no leading zeros.
    EXPECT_EQ(boxes.last().text,
              QString("Version 1.%1.%2").arg(db::embedded::scriptsSchemaVersion()).arg(CASHIER_VERSION_REVISION));
    // Each number is either a lone 0 or starts with 1 to 9: "Version 1.0.12" matches and "Version
    // 1.07.2" does not.
    EXPECT_TRUE(QRegularExpression("^Version [1-9]\\d*\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)$").match(boxes.last().text).hasMatch())
        << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);
    EXPECT_EQ(boxes.last().icon, ui::Icon::None);
    EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
}

TEST_F(MainMenus, ADatabaseFailureBehindAnItemIsToldAndTheProgramGoesOn)
{
    start("1001", "cashier");
    testsupport::Recorder rec;
    // Set up after start(), so the login's own statements are not touched; from here on, a
    // statement that mentions tbPatient fails with number 11 and this text.
    rec.failMatching(QRegularExpression("tbPatient"), 11, "Connection lost.");
    // Button and menu item are both tried, and no handler is registered because the pick list must
    // not open when its data cannot be read.
    window->toolbarButton("keyClearanceSlip")->trigger();
    item("mnuClearanceSlip")->trigger();
    // Told as the report launchers tell a failure of the database: the
    // error's own text, without its number.
    EXPECT_EQ(boxes.texts(), QStringList({"Connection lost.", "Connection lost."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(window->isVisible());
}
