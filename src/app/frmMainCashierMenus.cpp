// The main window's menus and toolbar, and what each item opens.
#include "session/Dialogs.h"
#include "session/Launchers.h"
#include "session/ReportItems.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "frmMainCashier.h"
#include "frmPassword.h"
#include "frmUserSettings.h"

#include "suite/clsCurrentUser.h"

#include "platform/db/Command.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace app {
namespace {

namespace items = session::items;

// Looks through all descendants of the screen for one with both this name and this type. If there
// is none, apply is not called and nothing is reported, so a misspelt name or a wrong T shows only
// as a missing effect. The indexed names such as "cmdCancel(0)" are plain object names; the
// brackets have no meaning to the search.
template <class T, class F>
void withControl(QWidget& screen, const char* name, F apply)
{
    if (T* control = screen.findChild<T*>(name)) apply(*control);
}

// The receipt look-up screens open on their header, ready for a number.
void prepareReceiptHeader(QWidget& screen, const QString& caller, const QString& caption)
{
    // The screen is known here only as a QWidget, so values go to it as Qt properties. A name the
    // class does not declare becomes a dynamic property without any error, so both sides must
    // spell it alike.
    screen.setProperty("CancelMode", true);
    screen.setProperty("Caller", caller);
    screen.setWindowTitle(caption);
    withControl<QGroupBox>(screen, "Frame1", [](QGroupBox& frame) { frame.setTitle("Header"); });
    withControl<QLineEdit>(screen, "txtORNumber", [](QLineEdit& box) { box.setReadOnly(false); });
}

// Gives the button its caption for the task at hand and makes it visible. One screen can thus
// serve several tasks: cmdCancel(0) reads "Cancel OR" for a cancellation and "Process All" for a
// credit memo.
void showButton(QWidget& screen, const char* name, const QString& caption)
{
    withControl<QAbstractButton>(screen, name, [&](QAbstractButton& button) {
        button.setText(caption);
        button.setVisible(true);
    });
}

// A failure while a menu item works (of the database or anything else) is
// told to the cashier; the program goes on.
void guarded(const std::function<void()>& action)
{
    // Qt does not support exceptions that leave a slot, so menu and toolbar actions run inside
    // this. Database errors have a handler of their own, because their text comes from
    // Description() and not from what().
    try {
        action();
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
}

// Desktop calculators, most common first.
const char* const Calculators[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};

} // namespace

// Creates an item, hangs it in the menu or, with a null menu, directly in the menu bar, and
// registers it in items_ for look-up by name. Without an action the item appears but does nothing
// when chosen. Names must be unique: a second item of the same name would take the first one's
// place in items_, and hide, disable and menuItem would then reach only the later one. The window
// owns the item.
QAction* frmMainCashier::addItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> action)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    if (menu) menu->addAction(item);
    else menuBar()->addAction(item);
    if (action) connect(item, &QAction::triggered, this, [action] { guarded(action); });
    items_.insert(name, item);
    return item;
}

QAction* frmMainCashier::addReportItem(QMenu* menu, const char* key, const QString& caption)
{
    // The key is both the item's name and the launcher's key. The lambda keeps only the pointer,
    // so the text must live as long as the window, as a string literal does.
    return addItem(menu, key, caption, [this, key] { runLauncher(key); });
}

// A menu is hidden, shown or disabled through its menuAction, so that action is what goes into
// items_. Menus and items share one set of names and are handled alike by hide, disable and
// menuItem.
QMenu* frmMainCashier::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    items_.insert(name, menu->menuAction());
    return menu;
}

// Separators are not registered in items_, so their visibility is settled here when they are made.
void frmMainCashier::addSeparator(QMenu* menu, bool visible) { menu->addSeparator()->setVisible(visible); }

void frmMainCashier::createMenus()
{
    menuBar()->setObjectName("mnuBar");
    // Both helpers return a closure that holds copies of the window pointer and the screen name,
    // so it stays usable after createMenus has returned.
    const auto modal = [this](const char* screen) { return [this, screen] { showModal(screen); }; };
    const auto child = [this](const char* screen) { return [this, screen] { showChild(screen); }; };
    // hide and disable act at once and use the looked-up pointer unchecked. Each call must
    // therefore come after the items it names have been added; a name not yet registered would be
    // a null pointer.
    const auto hide = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) items_.value(name)->setVisible(false);
    };
    const auto disable = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) items_.value(name)->setEnabled(false);
    };

    QMenu* file = addMenu(nullptr, "mnuFile", "&File");
    addItem(file, "mnuFileClose", "&Close Date");
    addSeparator(file, false);
    addItem(file, "mnuReprintSlip", "Reprint Assessment Slip", modal("frmReprintSlip"));
    addItem(file, "mnuReceiptInquiry", "Receipt Inquiry", modal("frmReceiptInquiry"));
    addItem(file, "mnuCancel", "Receipt Cancellation", [this] { ShowORCancellation(); });
    addItem(file, "mnuMiscCancellation", "Miscellaneous Cancellation", modal("frmMiscellaneousCancellation"));
    addItem(file, "mnuAdjust", "Receipt Info Update", modal("frmReceiptUpdate"));
    // The toolbar's reprint button triggers this item instead of opening the screen itself, so the
    // preparation of chkLogo is written only once.
    addItem(file, "mnuReprint", "Receipt Reprinting", [this] {
        session::Screens::showModal("frmReceiptEntry", [](QWidget& screen) {
            withControl<QWidget>(screen, "chkLogo", [](QWidget& logo) { logo.setVisible(true); });
        }, this);
    });
    addReportItem(file, items::mnuClearanceSlip, "Clearance Slip");
    addItem(file, "mnuItem", "Per Item &Adjustment", modal("frmReceiptAdjustment"));
    QMenu* creditMemo = addMenu(file, "mnuMainCM", "Credit Memo");
    addItem(creditMemo, "mnuCreditMemo", "Credit Memo ", [this] { ShowCreditMemo(); });
    addItem(creditMemo, "mnuCreditMemoDeposit", "Credit Memo  (Apply as Deposit)", [this] { ShowCreditMemoDeposit(); });
    // Opens the same screen as mnuReprintSlip, here set up for credit memos: ReportType is 1 and
    // the label asks for a CM number.
    addItem(creditMemo, "mnuReprinting", "Reprinting", [this] {
        session::Screens::showModal("frmReprintSlip", [](QWidget& screen) {
            screen.setProperty("ReportType", 1);
            withControl<QLabel>(screen, "Label3(0)", [](QLabel& label) { label.setText("CM Number:"); });
        }, this);
    });
    addSeparator(file);
    addItem(file, "mnuOverDepositRefund", "Over Deposit Refund", modal("frmRefund"));
    addItem(file, "mnuRefundtoDoctors", "Refund to Doctors", child("frmDoctorsRefund"));
    addSeparator(file);
    addItem(file, "mnuCardTrans", "Card Transaction Maintenance", modal("frmCardCancel"));
    addSeparator(file);
    addItem(file, "mnuCollector", "Log In as Different &Collector", [] { session::Dialogs::show("frmCollectorEntry"); });
    addItem(file, "mnuHeadCashier", "Update Head Cashier", [] { session::Dialogs::show("frmHeadCashier"); });
    addItem(file, "mnuRemit", "Deposit Entry", [this] { depositEntry(); });
    addSeparator(file);
    addItem(file, "mnuFileSettings", "Update Cashier &Settings", [this] { updateCashierSettings(); });
    QMenu* receiptPrinting = addMenu(file, "mnuReceiptPrinting", "Receipt Printing Settings");
    addItem(receiptPrinting, "mnuDirectPrint", "Direct Print", [this] { setDirectPrint(true); });
    addItem(receiptPrinting, "mnuViewBeforePrinting", "View Before Printing", [this] { setDirectPrint(false); });
    QMenu* printers = addMenu(file, "mnuPrinterSettings", "Printer Settings");
    addItem(printers, "mnuPrintEpsonLX300", "Epson LX300+", [this] { setPrinter("EpsonLX300+"); });
    addItem(printers, "mnuPrintEpsonLQ580", "Epson LQ580+", [this] { setPrinter("EpsonLQ580+"); });
    addItem(printers, "mnuOtherPrinter", "Other Printer", [this] { setPrinter("OtherPrinter"); });
    // The marks behave like option buttons but belong to no action group. Choosing an item that is
    // already ticked makes Qt untick it before the action runs; setDirectPrint and setPrinter then
    // set every mark in their group anew, which puts the tick back.
    for (const char* name : {"mnuDirectPrint", "mnuViewBeforePrinting", "mnuPrintEpsonLX300", "mnuPrintEpsonLQ580",
                             "mnuOtherPrinter"})
        items_.value(name)->setCheckable(true);
    // A first state only; markPrintSettings sets the marks from the stored settings during Load.
    items_.value("mnuViewBeforePrinting")->setChecked(true);
    addItem(file, "mnuCard", "Card Build File", modal("frmCard"));
    addItem(file, "mnuUserSettings", "User Settings", [this] { userSettings(); });
    addSeparator(file, false);
    addItem(file, "mnuPackageMaintenanace", "&Package Deal List");
    addItem(file, "mnuPackageEntries", "&Package Entries");
    addSeparator(file, false);
    addItem(file, "mnuTaxUpdate", "Update Doctor's Withholding Tax");
    addSeparator(file, false);
    // close() leads to closeEvent, so the exit is confirmed there and not here.
    addItem(file, "mnuFileExit", "E&xit", [this] { close(); })->setShortcut(QKeySequence(Qt::Key_F12));
    hide({"mnuFileClose", "mnuReprintSlip", "mnuRemit", "mnuPackageMaintenanace", "mnuPackageEntries", "mnuTaxUpdate"});
    disable({"mnuRemit"});

    QMenu* payment = addMenu(nullptr, "mnuCash", "&Payment Entry");
    addItem(payment, "mnuDataEntry", "Cash Transactions", child("frmDataEntry"))->setShortcut(QKeySequence("Ctrl+C"));
    addItem(payment, "mnuCreditCard", "Credit Card")->setShortcut(QKeySequence("Ctrl+D"));
    addItem(payment, "mnuTemporaryReceipt", "Temporary Receipt Entry", child("frmTemporaryReceipt"));
    addItem(payment, "mnuMultiDiagnostic", "Multi-Diagnostic Payment Entry");
    addItem(payment, "mnuManualEntry", "Manual Entry", child("frmManualOREntry"));
    addItem(payment, "mnuTRPosting", "TR Posting", [this] { trPosting(); });
    // A hidden item keeps its place in items_, so code that knows its name can show it later. TR
    // Posting is disabled as well, so showing it alone would leave it greyed.
    hide({"mnuCreditCard", "mnuMultiDiagnostic", "mnuTRPosting"});
    disable({"mnuMultiDiagnostic", "mnuTRPosting"});

    QMenu* reports = addMenu(nullptr, "mnuReports", "Re&ports");
    QMenu* daily = addMenu(reports, "mnuDailyReports", "Daily Reports");
    QMenu* collection = addMenu(daily, "mnuDailyCollection", "Daily Collection Report");
    addReportItem(collection, items::mnuDailyCollectionAll, "Summary");
    addReportItem(collection, items::mnuDetailed, "Detailed");
    addReportItem(collection, items::mnuDailyCollectionVat, "With VAT ");
    addReportItem(collection, items::mnuDailyCollectionNonVat, "Non-VAT");
    addReportItem(collection, items::mnuDailyCollectionRangeOR, "With OR Range");
    addReportItem(daily, items::mnuDailyCashReportSummary, "Daily Cash Report Summary");
    addReportItem(daily, items::mnuListOfPayments, "List of Payments");
    addReportItem(daily, items::mnuDailyCashReport, "Daily Cash Report");
    addItem(daily, "mnuCreditCardReport", "Credit Card", modal("frmCCReport"));
    addReportItem(daily, items::mnuChecksReport, "Checks");
    addSeparator(daily);
    addReportItem(daily, items::mnuPerDept, "Daily Collection Summary Per Department");
    addSeparator(daily);
    addReportItem(daily, items::mnuReportsDailySummary, "Daily Summary Report");
    addReportItem(daily, items::mnuBreakdown, "Official Receipt (Printed)");
    addReportItem(daily, items::mnuListOfPaymentsForVAT, "List of Payments for VAT");
    addReportItem(daily, items::mnuCashierDailySummary, "Cashier's Daily Summary Report");
    // The VAT, Non-VAT and OR range reports are hidden but stay enabled: showSiteMenuItems only
    // has to make them visible where SeparateVATOR is set.
    hide({items::mnuDailyCollectionVat, items::mnuDailyCollectionNonVat, items::mnuDailyCollectionRangeOR, items::mnuDailyCashReportSummary});
    // Apart from the cash report summary, which is hidden too, these reports stay visible and
    // greyed.
    disable({items::mnuDailyCashReportSummary, "mnuCreditCardReport", items::mnuChecksReport, items::mnuPerDept, items::mnuBreakdown,
             items::mnuListOfPaymentsForVAT});

    QMenu* monthly = addMenu(reports, "mnuMonthlyReports", "Monthly Reports");
    addReportItem(monthly, items::mnuMonthlyCollection, "Monthly Collection Summary Per Department");
    addSeparator(monthly);
    addReportItem(monthly, items::mnuDoctorsPerformance, "Doctor's Performance");
    addReportItem(monthly, items::mnuDepartmentalIncomeSummary, "Departmental Income Summary");
    addReportItem(monthly, items::mnuDoctorsIncomeSummary, "Doctor's Income Summary");
    addReportItem(monthly, items::mnuCashierMonthlySummary, "Cashier's Monthly Summary Report");
    QMenu* trReports = addMenu(reports, "mnuReportTemporaryReceipt", "Temporary Receipt Reports");
    addReportItem(trReports, items::mnuReportOutstandingTR, "Outstanding TR Request");
    addReportItem(trReports, items::mnuPostedTemporaryReceipts, "Posted Temporary Receipts");
    QMenu* doctors = addMenu(reports, "mnuDR", "Doctor's Report");
    QMenu* byPeriod = addMenu(doctors, "mnuDoctorsByPeriod", "By Period");
    addReportItem(byPeriod, items::mnuPerDoc, "Per Doctor / Per Range");
    addReportItem(byPeriod, items::mnuByDoc, "Doctor's Copy");
    addReportItem(byPeriod, items::mnuPO, "Sorted Per Official Receipt");
    addReportItem(byPeriod, items::mnuPOByDoctor, "Sorted Per Official Receipt - by Doctor");
    addReportItem(byPeriod, items::mnuMonthlyWT, "Withholding Tax on Professional Fees by Period");
    addReportItem(byPeriod, items::mnuDocVoucher, "Doctors Professional Fee Voucher");
    QMenu* quarterly = addMenu(doctors, "mnuDoctorsQuarterly", "Quarterly");
    addReportItem(quarterly, items::mnuQuarterlyList, "Quarterly List of Medical Practitioner");
    addReportItem(quarterly, items::mnuWithholdingTaxOnProfFee, "Withholding Tax on Professional Fees Per Quarter");
    QMenu* annual = addMenu(doctors, "mnuDoctorsAnnualReports", "Annual Reports");
    addReportItem(annual, items::mnuYearEndAlphalist, "Year End Alphalist of Physician on Professional Fees");
    addReportItem(annual, items::mnuYearEndAlphalistQuarterly, "Year End Alphalist of Physician on Professional Fees (Quarterly)");
    addSeparator(doctors);
    // These three repeat captions found under By Period but have keys of their own, so they run
    // different launcher entries. Tell them apart by key, not by caption.
    addReportItem(doctors, items::mnuPerDoctor, "Per Doctor / Per Range");
    addReportItem(doctors, items::mnuDoctorsCopy, "Doctor's Copy");
    addReportItem(doctors, items::mnuSortedPerOfficialReceipt, "Sorted Per Official Receipt");
    addReportItem(reports, items::mnuRV, "Refund Voucher");
    addReportItem(reports, items::mnuCM, "Credit Memo Report");
    addSeparator(reports);
    addReportItem(reports, items::mnuListOfAssessments, "List of Assessments");
    addSeparator(reports, false);
    addItem(reports, "mnuDV", "Build Doctor's Code", [this] { session::Screens::showFree("frmBuildDV", {}, this); });
    QMenu* unionBank = addMenu(reports, "mnuUB", "Doctors' Report for Union Bank");
    // Detailed and Summary open the same screen; strReport tells it which one was chosen, as the
    // text "1" or "2" and not as a number.
    addItem(unionBank, "mnuUBDetail", "Detailed", [this] {
        session::Screens::showFree("frmUnionBank", [](QWidget& s) { s.setProperty("strReport", "1"); }, this);
    });
    addItem(unionBank, "mnuUBSummary", "Summary", [this] {
        session::Screens::showFree("frmUnionBank", [](QWidget& s) { s.setProperty("strReport", "2"); }, this);
    });
    addReportItem(reports, items::mnuUploadView, "View Uploaded Report");
    addReportItem(reports, items::mnuRefund, "Doctor's Refund Vouchers");
    // Disabling a menu greys its entry in the parent menu, so nothing below it can be reached by
    // mouse. The items inside keep their own state; to open up such a menu, enable it by its own
    // name, for example "mnuDR".
    disable({"mnuMonthlyReports", "mnuReportTemporaryReceipt", "mnuDR", items::mnuRV, items::mnuCM, items::mnuListOfAssessments, "mnuDV",
             "mnuUB", items::mnuUploadView, items::mnuRefund});
    hide({"mnuDV", "mnuUB", items::mnuUploadView, items::mnuRefund});

    QMenu* accounting = addMenu(nullptr, "mnuAccounting", "&Accounting");
    addItem(accounting, "mnuAcctgPrepare", "Prepare Cash Receipts");
    QMenu* viewReceipts = addMenu(accounting, "mnuAcctgView", "&View Cash Receipts");
    addItem(viewReceipts, "mnuAcctgViewByReceipt", "Detailed by &Receipt");
    addItem(viewReceipts, "mnuAcctgViewByAccount", "Detailed by &Acct. Code");
    addItem(viewReceipts, "mnuAcctgViewSummary", "&Summary");
    addItem(viewReceipts, "mnuAcctgUpload", "&Upload Cash Receipts");
    // The whole menu is out of sight, and none of its items has been given an action.
    hide({"mnuAccounting"});
    disable({"mnuAccounting"});

    QMenu* help = addMenu(nullptr, "mnuHelp", "&Help");
    addItem(help, "mnuHelpContents", "&Contents", [this] { showHelp(false); });
    addItem(help, "mnuHelpSearchForHelpOn", "&Search For Help On...", [this] { showHelp(true); });
    addSeparator(help);
    addItem(help, "mnuHelpAbout", "&About", [this] { showAbout(); });
    // With no menu given, the item stands in the menu bar itself and works as a single click.
    addItem(nullptr, "mnuCalculator", "&Calculator", [this] { startCalculator(); });
}

// Eleven buttons; the five that no user may use are shown greyed.
void frmMainCashier::createToolBar()
{
    tlbCashier_ = new QToolBar("tlbCashier", this);
    tlbCashier_->setObjectName("tlbCashier");
    tlbCashier_->setMovable(false);
    tlbCashier_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, tlbCashier_);

    struct Button
    {
        const char* caption;
        const char* key;
        bool available;
        QStyle::StandardPixmap picture;
    };
    // The order is part of the interface: toolbarButton counts positions from 1 along this list,
    // so "cancel" is 6 and "Discount" is 11. A button put in the middle shifts the numbers of
    // those after it. The keys must match the branches of tlbCashier_ButtonClick, apart from upper
    // and lower case.
    const Button buttons[] = {
        {"&Data Entry", "entry", true, QStyle::SP_FileIcon},
        {"TR Entry", "Temporary", true, QStyle::SP_FileDialogDetailedView},
        {"&Principal OR", "prin", false, QStyle::SP_FileDialogInfoView},
        {"Manual Entry", "ManualEntry", true, QStyle::SP_FileDialogContentsView},
        {"TR Posting", "TRPosting", false, QStyle::SP_ArrowForward},
        {"OR Cancellation", "cancel", true, QStyle::SP_DialogCancelButton},
        {"&Inquiry", "inquiry", false, QStyle::SP_FileDialogListView},
        {"Re&print", "reprint", false, QStyle::SP_BrowserReload},
        {"Clearance Slip", "keyClearanceSlip", true, QStyle::SP_DialogApplyButton},
        {"E&xit", "exit", false, QStyle::SP_DialogCloseButton},
        {"Cash and Card Discount", "Discount", true, QStyle::SP_DialogYesButton},
    };
    for (const Button& b : buttons) {
        auto* button = new QAction(style()->standardIcon(b.picture), b.caption, tlbCashier_);
        button->setObjectName(b.key);
        // toolbarButton searches by this property, so it has to be set on each button.
        button->setProperty("key", QString(b.key));
        button->setEnabled(b.available);
        const QString key = b.key;
        // The outer lambda holds its own copy of the key, because it runs long after this loop.
        // The inner one may refer to it, since guarded calls it at once.
        connect(button, &QAction::triggered, this, [this, key] { guarded([&] { tlbCashier_ButtonClick(key); }); });
        tlbCashier_->addAction(button);
        buttons_ << button;
    }

    auto* cancelMenu = new QMenu(this);
    cancelMenu->setObjectName("mnuCancelButton");
    for (const auto& [caption, key] : {std::pair{"&Cancel/Adjust", "CancelOR"},
                                       std::pair{"Individual Adjustment", "IndividualAdjustment"}}) {
        QAction* entry = cancelMenu->addAction(caption);
        entry->setObjectName(key);
        entry->setProperty("key", QString(key));
        // A lambda cannot capture a structured binding before C++20, hence the separate variable.
        const QString k = key;
        connect(entry, &QAction::triggered, this, [this, k] { guarded([&] { tlbCashier_ButtonMenuClick(k); }); });
    }
    // The look-up works only now that the loop has filled buttons_, and the tool button behind the
    // action exists only once the action is in the toolbar.
    QAction* cancel = toolbarButton("cancel");
    cancel->setMenu(cancelMenu);
    // With this mode the button keeps two parts: a click on its face still runs the "cancel"
    // action, and only the arrow opens the menu. The two differ in effect, since the menu's first
    // entry goes through cancelAdjust, which closes the payment screen first.
    if (auto* button = qobject_cast<QToolButton*>(tlbCashier_->widgetForAction(cancel)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

QAction* frmMainCashier::toolbarButton(int position) const
{
    // Positions run from 1 to the number of buttons; 0 or anything beyond the end gives a null
    // pointer.
    return position >= 1 && position <= buttons_.size() ? buttons_[position - 1] : nullptr;
}

QAction* frmMainCashier::toolbarButton(const QString& key) const
{
    // The comparison is exact, unlike in tlbCashier_ButtonClick: "cancel" finds the button,
    // "CANCEL" does not.
    for (QAction* button : buttons_)
        if (button->property("key").toString() == key) return button;
    return nullptr;
}

void frmMainCashier::tlbCashier_ButtonClick(const QString& key)
{
    // The branches are written in upper case, so "keyClearanceSlip" arrives as "KEYCLEARANCESLIP".
    // A new branch must be in upper case too, or it can never match.
    const QString k = key.toUpper();
    if (k == "ENTRY") showChild("frmDataEntry");
    else if (k == "CANCEL") ShowORCancellation();
    else if (k == "INQUIRY") showModal("frmReceiptInquiry");
    else if (k == "REPRINT") items_.value("mnuReprint")->trigger();
    else if (k == "EXIT") close();
    else if (k == "TEMPORARY") showChild("frmTemporaryReceipt");
    else if (k == "TRPOSTING") trPosting();
    else if (k == "MANUALENTRY") showChild("frmManualOREntry");
    else if (k == "KEYCLEARANCESLIP") runLauncher(items::mnuClearanceSlip);
    else if (k == "DISCOUNT") session::Screens::showFree("frmDiscount", {}, this);
}

void frmMainCashier::tlbCashier_ButtonMenuClick(const QString& key)
{
    const QString k = key.toUpper();
    if (k == "CANCELOR") cancelAdjust();
    else if (k == "INDIVIDUALADJUSTMENT") individualAdjustment();
}

void frmMainCashier::showChild(const QString& name) { session::Screens::showChild(name); }

void frmMainCashier::showModal(const QString& name) { session::Screens::showModal(name, {}, this); }

void frmMainCashier::runLauncher(const QString& item) { session::Launchers::run(item); }

void frmMainCashier::ShowORCancellation()
{
    // Caller receives this window's object name, "frmMainCashier". The number box is filled with
    // "OR" after the header is prepared, so the cashier only has to add the digits.
    session::Screens::showModal("frmORDisplay", [this](QWidget& screen) {
        prepareReceiptHeader(screen, objectName(), "OR Cancellation");
        showButton(screen, "cmdCancel(0)", "&Cancel OR");
        showButton(screen, "cmdCancel(1)", "&Adjust");
        withControl<QLineEdit>(screen, "txtORNumber", [](QLineEdit& box) { box.setText("OR"); });
    }, this);
}

void frmMainCashier::ShowCreditMemo()
{
    // Of the cmdCancel buttons only the first is asked for here; the second one, used for
    // adjusting, is left as the screen has it.
    session::Screens::showModal("frmCreditMemo", [this](QWidget& screen) {
        prepareReceiptHeader(screen, objectName(), "Credit Memo");
        showButton(screen, "cmdCancel(0)", "&Process All");
    }, this);
}

void frmMainCashier::ShowCreditMemoDeposit()
{
    session::Screens::showModal("frmCreditMemoDeposit", [this](QWidget& screen) {
        prepareReceiptHeader(screen, objectName(), "Credit Memo (Apply as Deposit)");
        showButton(screen, "cmdCancel(0)", "&Process All");
    }, this);
}

void frmMainCashier::setDirectPrint(bool direct)
{
    // The working value takes effect for this run; it is written to the settings when the program
    // is closed through closeEvent.
    session::Working().DirectPrint = direct;
    items_.value("mnuDirectPrint")->setChecked(direct);
    items_.value("mnuViewBeforePrinting")->setChecked(!direct);
}

void frmMainCashier::setPrinter(const QString& printerName)
{
    session::Working().PrinterName = printerName;
    // One of the three marks is set for the names the menu passes. Any other name would clear all
    // three here, while markPrintSettings would tick Other Printer for it at the next start.
    items_.value("mnuPrintEpsonLX300")->setChecked(printerName == "EpsonLX300+");
    items_.value("mnuPrintEpsonLQ580")->setChecked(printerName == "EpsonLQ580+");
    items_.value("mnuOtherPrinter")->setChecked(printerName == "OtherPrinter");
}

bool frmMainCashier::closePaymentScreen(const QString& name)
{
    QMdiSubWindow* open = session::Screens::find(name);
    // A screen that is not open counts as closed, so callers need not check first.
    if (!open) return true;
    if (session::Screens::holdsPendingEntry(name)) {
        const QString caption = open->widget()->windowTitle();
        // The second button, No, is the default, so pressing Enter by habit keeps the payment.
        if (ui::MsgBox("The " + caption + " screen holds a payment that is not saved.\n"
                       "Close the screen and discard that payment?",
                       ui::Buttons::YesNo, ui::Icon::Exclamation, QString(), ui::DefaultButton::Second)
            != ui::Answer::Yes)
            return false;
    }
    // The answer of the closing itself is passed on: if the screen stays open after all, callers
    // stop as they do after a No.
    return session::Screens::close(name);
}

void frmMainCashier::cancelAdjust()
{
    // If the cashier keeps the unsaved payment, nothing else happens. Otherwise a fresh data entry
    // screen is opened at the end, even if none was open before.
    if (!closePaymentScreen("frmDataEntry")) return;
    ShowORCancellation();
    showChild("frmDataEntry");
}

void frmMainCashier::individualAdjustment()
{
    const auto& user = session::Working().CurrentUser;
    // Both the "S" right and the password below are required; without a logged-in user the answer
    // is the same refusal.
    if (!user || !user->Have_Rights("S")) {
        ui::MsgBox("Sorry you are not authorized to adjust/cancel Official Receipts!", ui::Buttons::OKOnly,
                   ui::Icon::Information);
        return;
    }
    // A screen left from an earlier adjustment is closed before the password is asked, so it does
    // not stay open when the password is refused.
    session::Screens::closeFree("frmORDetailedCancellation");
    frmPassword password(this);
    password.exec();
    if (password.OKCharge()) session::Screens::showFree("frmORDetailedCancellation", {}, this);
    else
        ui::MsgBox("You are not allowed to perform Individual OR Adjustment.", ui::Buttons::OKOnly, ui::Icon::Information,
                   "MESSAGE");
}

void frmMainCashier::updateCashierSettings()
{
    // The screens are closed in turn, and the first that stays open ends the action. If data entry
    // stays, the temporary receipt screen is not touched; if only the latter stays, data entry has
    // already been closed.
    if (!closePaymentScreen("frmDataEntry") || !closePaymentScreen("frmTemporaryReceipt")) return;
    // When the environment dialog is cancelled, no payment screen is opened again. Without a step
    // set, LoadTerminalSettings answers true and data entry reopens directly.
    if (LoadTerminalSettings()) showChild("frmDataEntry");
}

void frmMainCashier::trPosting()
{
    // Both payment screens must be closed before posting starts. The menu item and the toolbar
    // button share this method, so the rule holds for both.
    if (!closePaymentScreen("frmDataEntry") || !closePaymentScreen("frmTemporaryReceipt")) return;
    showModal("frmTRPosting");
}

void frmMainCashier::userSettings()
{
    const auto& user = session::Working().CurrentUser;
    if (!user || !user->checkusersettings()) return;
    // The dialog receives ApplyUserRights as a callback, so it can put rights into force without
    // knowing this window. The dialog is local and runs inside exec, so the captured window
    // pointer outlives it.
    frmUserSettings settings([this](const QString& userId, const QString& formType) { ApplyUserRights(userId, formType); },
                             this);
    settings.setFormType("CASHIER");
    settings.exec();
}

// No code makes Deposit Entry available. Its dummy procedure answers an error
// code: nothing is kept unless it answers 0.
void frmMainCashier::depositEntry()
{
    const db::ConnectionPtr connection = session::Working().DBConnection;
    if (!connection) return;
    // Begun outside the try block: if this call fails there is no transaction to roll back, and
    // the error goes on to guarded, which reports it.
    connection->BeginTrans();
    try {
        db::Command command(connection, "accounting..sp_dummy");
        command.Append("ErrorCode", db::DataType::Integer, db::ParameterDirection::ReturnValue);
        command.Execute();
        // Any code but 0, say 5, undoes the transaction and returns without a message; "OK"
        // appears only after the commit.
        if (command.Parameters("ErrorCode").Value.toInt() != 0) {
            connection->RollbackTrans();
            return;
        }
        connection->CommitTrans();
        ui::MsgBox("OK");
    } catch (const db::DbException& e) {
        // Reached by a database error in the call or in the commit; the transaction is ended
        // before the message box waits for the cashier.
        connection->RollbackTrans();
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
}

// The help file opens in whatever the desktop shows such files with.
void frmMainCashier::showHelp(bool /*search: no viewer here offers a keyword search of its own*/)
{
    // The cashier reads the file's name; where the program was built is
    // nothing to her.
    const QString name = QFileInfo(helpFilePath_).fileName();
    // The path is empty until Load has set it, so that case is treated like a missing file.
    if (helpFilePath_.isEmpty() || !QFile::exists(helpFilePath_)) {
        ui::MsgBox("The help file " + name + " is not installed.", ui::Buttons::OKOnly, ui::Icon::Information);
        return;
    }
    // openUrl answers false when the desktop cannot hand the file to any program, which is a
    // different case from a file that is not there.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(helpFilePath_)))
        ui::MsgBox("No program is installed that can show the help file " + name + ".", ui::Buttons::OKOnly,
                   ui::Icon::Information);
}

void frmMainCashier::showAbout()
{
    ui::MsgBox(QString("Version %1.%2.%3").arg(ProgramVersion::Major).arg(ProgramVersion::Minor).arg(ProgramVersion::Revision));
}

// The desktop's calculator as a program of its own; the cashier goes on
// without waiting for it.
void frmMainCashier::startCalculator()
{
    for (const char* name : Calculators) {
        const QString program = QStandardPaths::findExecutable(name);
        // A program that is not on the search path is passed over. One that is found but does not
        // start also leads on to the next name, so the message below appears only when none of
        // them could be started.
        if (program.isEmpty()) continue;
        if (QProcess::startDetached(program, {})) return;
    }
    ui::MsgBox("No calculator is installed on this computer.", ui::Buttons::OKOnly, ui::Icon::Information);
}

} // namespace app
