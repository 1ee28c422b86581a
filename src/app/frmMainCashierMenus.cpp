// The main window's menus and toolbar, and what each item opens.
#include "session/Dialogs.h"
#include "Launchers.h"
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

template <class T, class F>
void withControl(QWidget& screen, const char* name, F apply)
{
    if (T* control = screen.findChild<T*>(name)) apply(*control);
}

// The receipt look-up screens open on their header, ready for a number.
void prepareReceiptHeader(QWidget& screen, const QString& caller, const QString& caption)
{
    screen.setProperty("CancelMode", true);
    screen.setProperty("Caller", caller);
    screen.setWindowTitle(caption);
    withControl<QGroupBox>(screen, "Frame1", [](QGroupBox& frame) { frame.setTitle("Header"); });
    withControl<QLineEdit>(screen, "txtORNumber", [](QLineEdit& box) { box.setReadOnly(false); });
}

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

QMenu* frmMainCashier::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    items_.insert(name, menu->menuAction());
    return menu;
}

void frmMainCashier::addSeparator(QMenu* menu, bool visible) { menu->addSeparator()->setVisible(visible); }

void frmMainCashier::createMenus()
{
    menuBar()->setObjectName("mnuBar");
    const auto modal = [this](const char* screen) { return [this, screen] { showModal(screen); }; };
    const auto child = [this](const char* screen) { return [this, screen] { showChild(screen); }; };
    const auto launcher = [this](const char* item) { return [this, item] { runLauncher(item); }; };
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
    addItem(file, "mnuReprint", "Receipt Reprinting", [this] {
        session::Screens::showModal("frmReceiptEntry", [](QWidget& screen) {
            withControl<QWidget>(screen, "chkLogo", [](QWidget& logo) { logo.setVisible(true); });
        }, this);
    });
    addItem(file, "mnuClearanceSlip", "Clearance Slip", launcher("mnuClearanceSlip"));
    addItem(file, "mnuItem", "Per Item &Adjustment", modal("frmReceiptAdjustment"));
    QMenu* creditMemo = addMenu(file, "mnuMainCM", "Credit Memo");
    addItem(creditMemo, "mnuCreditMemo", "Credit Memo ", [this] { ShowCreditMemo(); });
    addItem(creditMemo, "mnuCreditMemoDeposit", "Credit Memo  (Apply as Deposit)", [this] { ShowCreditMemoDeposit(); });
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
    for (const char* name : {"mnuDirectPrint", "mnuViewBeforePrinting", "mnuPrintEpsonLX300", "mnuPrintEpsonLQ580",
                             "mnuOtherPrinter"})
        items_.value(name)->setCheckable(true);
    items_.value("mnuViewBeforePrinting")->setChecked(true);
    addItem(file, "mnuCard", "Card Build File", modal("frmCard"));
    addItem(file, "mnuUserSettings", "User Settings", [this] { userSettings(); });
    addSeparator(file, false);
    addItem(file, "mnuPackageMaintenanace", "&Package Deal List");
    addItem(file, "mnuPackageEntries", "&Package Entries");
    addSeparator(file, false);
    addItem(file, "mnuTaxUpdate", "Update Doctor's Withholding Tax");
    addSeparator(file, false);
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
    hide({"mnuCreditCard", "mnuMultiDiagnostic", "mnuTRPosting"});
    disable({"mnuMultiDiagnostic", "mnuTRPosting"});

    QMenu* reports = addMenu(nullptr, "mnuReports", "Re&ports");
    QMenu* daily = addMenu(reports, "mnuDailyReports", "Daily Reports");
    QMenu* collection = addMenu(daily, "mnuDailyCollection", "Daily Collection Report");
    addItem(collection, "mnuDailyCollectionAll", "Summary", launcher("mnuDailyCollectionAll"));
    addItem(collection, "mnuDetailed", "Detailed", launcher("mnuDetailed"));
    addItem(collection, "mnuDailyCollectionVat", "With VAT ", launcher("mnuDailyCollectionVat"));
    addItem(collection, "mnuDailyCollectionNonVat", "Non-VAT", launcher("mnuDailyCollectionNonVat"));
    addItem(collection, "mnuDailyCollectionRangeOR", "With OR Range", launcher("mnuDailyCollectionRangeOR"));
    addItem(daily, "mnuDailyCashReportSummary", "Daily Cash Report Summary", launcher("mnuDailyCashReportSummary"));
    addItem(daily, "mnuListOfPayments", "List of Payments", launcher("mnuListOfPayments"));
    addItem(daily, "mnuDailyCashReport", "Daily Cash Report", launcher("mnuDailyCashReport"));
    addItem(daily, "mnuCreditCardReport", "Credit Card", modal("frmCCReport"));
    addItem(daily, "mnuChecksReport", "Checks", launcher("mnuChecksReport"));
    addSeparator(daily);
    addItem(daily, "mnuPerDept", "Daily Collection Summary Per Department", launcher("mnuPerDept"));
    addSeparator(daily);
    addItem(daily, "mnuReportsDailySummary", "Daily Summary Report", launcher("mnuReportsDailySummary"));
    addItem(daily, "mnuBreakdown", "Official Receipt (Printed)", launcher("mnuBreakdown"));
    addItem(daily, "mnuListOfPaymentsForVAT", "List of Payments for VAT", launcher("mnuListOfPaymentsForVAT"));
    addItem(daily, "mnuCashierDailySummary", "Cashier's Daily Summary Report", launcher("mnuCashierDailySummary"));
    hide({"mnuDailyCollectionVat", "mnuDailyCollectionNonVat", "mnuDailyCollectionRangeOR", "mnuDailyCashReportSummary"});
    disable({"mnuDailyCashReportSummary", "mnuCreditCardReport", "mnuChecksReport", "mnuPerDept", "mnuBreakdown",
             "mnuListOfPaymentsForVAT"});

    QMenu* monthly = addMenu(reports, "mnuMonthlyReports", "Monthly Reports");
    addItem(monthly, "mnuMonthlyCollection", "Monthly Collection Summary Per Department", launcher("mnuMonthlyCollection"));
    addSeparator(monthly);
    addItem(monthly, "mnuDoctorsPerformance", "Doctor's Performance", launcher("mnuDoctorsPerformance"));
    addItem(monthly, "mnuDepartmentalIncomeSummary", "Departmental Income Summary", launcher("mnuDepartmentalIncomeSummary"));
    addItem(monthly, "mnuDoctorsIncomeSummary", "Doctor's Income Summary", launcher("mnuDoctorsIncomeSummary"));
    addItem(monthly, "mnuCashierMonthlySummary", "Cashier's Monthly Summary Report", launcher("mnuCashierMonthlySummary"));
    QMenu* trReports = addMenu(reports, "mnuReportTemporaryReceipt", "Temporary Receipt Reports");
    addItem(trReports, "mnuReportOutstandingTR", "Outstanding TR Request", launcher("mnuReportOutstandingTR"));
    addItem(trReports, "mnuPostedTemporaryReceipts", "Posted Temporary Receipts", launcher("mnuPostedTemporaryReceipts"));
    QMenu* doctors = addMenu(reports, "mnuDR", "Doctor's Report");
    QMenu* byPeriod = addMenu(doctors, "mnuDoctorsByPeriod", "By Period");
    addItem(byPeriod, "mnuPerDoc", "Per Doctor / Per Range", modal("frmPerDoctorPerOR"));
    addItem(byPeriod, "mnuByDoc", "Doctor's Copy", modal("frmDoctorsCopy"));
    addItem(byPeriod, "mnuPO", "Sorted Per Official Receipt", [this] {
        session::Screens::showModal("frmSortedPerOR", [](QWidget& s) { s.setProperty("FormType", "A"); }, this);
    });
    addItem(byPeriod, "mnuPOByDoctor", "Sorted Per Official Receipt - by Doctor", [this] {
        session::Screens::showModal("frmSortedPerOR", [](QWidget& s) { s.setProperty("FormType", "B"); }, this);
    });
    addItem(byPeriod, "mnuMonthlyWT", "Withholding Tax on Professional Fees by Period", launcher("mnuMonthlyWT"));
    addItem(byPeriod, "mnuDocVoucher", "Doctors Professional Fee Voucher", modal("frmReportProfVoucher"));
    QMenu* quarterly = addMenu(doctors, "mnuDoctorsQuarterly", "Quarterly");
    addItem(quarterly, "mnuQuarterlyList", "Quarterly List of Medical Practitioner", launcher("mnuQuarterlyList"));
    addItem(quarterly, "mnuWithholdingTaxOnProfFee", "Withholding Tax on Professional Fees Per Quarter",
            launcher("mnuWithholdingTaxOnProfFee"));
    QMenu* annual = addMenu(doctors, "mnuDoctorsAnnualReports", "Annual Reports");
    addItem(annual, "mnuYearEndAlphalist", "Year End Alphalist of Physician on Professional Fees",
            launcher("mnuYearEndAlphalist"));
    addItem(annual, "mnuYearEndAlphalistQuarterly", "Year End Alphalist of Physician on Professional Fees (Quarterly)",
            launcher("mnuYearEndAlphalistQuarterly"));
    addSeparator(doctors);
    addItem(doctors, "mnuPerDoctor", "Per Doctor / Per Range", launcher("mnuPerDoctor"));
    addItem(doctors, "mnuDoctorsCopy", "Doctor's Copy", launcher("mnuDoctorsCopy"));
    addItem(doctors, "mnuSortedPerOfficialReceipt", "Sorted Per Official Receipt", launcher("mnuSortedPerOfficialReceipt"));
    addItem(reports, "mnuRV", "Refund Voucher", launcher("mnuRV"));
    addItem(reports, "mnuCM", "Credit Memo Report", launcher("mnuCM"));
    addSeparator(reports);
    addItem(reports, "mnuListOfAssessments", "List of Assessments", launcher("mnuListOfAssessments"));
    addSeparator(reports, false);
    addItem(reports, "mnuDV", "Build Doctor's Code", [this] { session::Screens::showFree("frmBuildDV", {}, this); });
    QMenu* unionBank = addMenu(reports, "mnuUB", "Doctors' Report for Union Bank");
    addItem(unionBank, "mnuUBDetail", "Detailed", [this] {
        session::Screens::showFree("frmUnionBank", [](QWidget& s) { s.setProperty("strReport", "1"); }, this);
    });
    addItem(unionBank, "mnuUBSummary", "Summary", [this] {
        session::Screens::showFree("frmUnionBank", [](QWidget& s) { s.setProperty("strReport", "2"); }, this);
    });
    addItem(reports, "mnuUploadView", "View Uploaded Report", [this] {
        session::Screens::showFree("frmDVNumber", [](QWidget& s) { s.setProperty("ReportVoucherType", 1); }, this);
    });
    addItem(reports, "mnuRefund", "Doctor's Refund Vouchers", [this] {
        session::Screens::showFree("frmDVNumber", [](QWidget& s) { s.setProperty("ReportVoucherType", 2); }, this);
    });
    disable({"mnuMonthlyReports", "mnuReportTemporaryReceipt", "mnuDR", "mnuRV", "mnuCM", "mnuListOfAssessments", "mnuDV",
             "mnuUB", "mnuUploadView", "mnuRefund"});
    hide({"mnuDV", "mnuUB", "mnuUploadView", "mnuRefund"});

    QMenu* accounting = addMenu(nullptr, "mnuAccounting", "&Accounting");
    addItem(accounting, "mnuAcctgPrepare", "Prepare Cash Receipts");
    QMenu* viewReceipts = addMenu(accounting, "mnuAcctgView", "&View Cash Receipts");
    addItem(viewReceipts, "mnuAcctgViewByReceipt", "Detailed by &Receipt");
    addItem(viewReceipts, "mnuAcctgViewByAccount", "Detailed by &Acct. Code");
    addItem(viewReceipts, "mnuAcctgViewSummary", "&Summary");
    addItem(viewReceipts, "mnuAcctgUpload", "&Upload Cash Receipts");
    hide({"mnuAccounting"});
    disable({"mnuAccounting"});

    QMenu* help = addMenu(nullptr, "mnuHelp", "&Help");
    addItem(help, "mnuHelpContents", "&Contents", [this] { showHelp(false); });
    addItem(help, "mnuHelpSearchForHelpOn", "&Search For Help On...", [this] { showHelp(true); });
    addSeparator(help);
    addItem(help, "mnuHelpAbout", "&About", [this] { showAbout(); });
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
        button->setProperty("key", QString(b.key));
        button->setEnabled(b.available);
        const QString key = b.key;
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
        const QString k = key;
        connect(entry, &QAction::triggered, this, [this, k] { guarded([&] { tlbCashier_ButtonMenuClick(k); }); });
    }
    QAction* cancel = toolbarButton("cancel");
    cancel->setMenu(cancelMenu);
    if (auto* button = qobject_cast<QToolButton*>(tlbCashier_->widgetForAction(cancel)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

QAction* frmMainCashier::toolbarButton(int position) const
{
    return position >= 1 && position <= buttons_.size() ? buttons_[position - 1] : nullptr;
}

QAction* frmMainCashier::toolbarButton(const QString& key) const
{
    for (QAction* button : buttons_)
        if (button->property("key").toString() == key) return button;
    return nullptr;
}

void frmMainCashier::tlbCashier_ButtonClick(const QString& key)
{
    const QString k = key.toUpper();
    if (k == "ENTRY") showChild("frmDataEntry");
    else if (k == "CANCEL") ShowORCancellation();
    else if (k == "INQUIRY") showModal("frmReceiptInquiry");
    else if (k == "REPRINT") items_.value("mnuReprint")->trigger();
    else if (k == "EXIT") close();
    else if (k == "TEMPORARY") showChild("frmTemporaryReceipt");
    else if (k == "TRPOSTING") trPosting();
    else if (k == "MANUALENTRY") showChild("frmManualOREntry");
    else if (k == "KEYCLEARANCESLIP") runLauncher("mnuClearanceSlip");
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

void frmMainCashier::runLauncher(const QString& item) { Launchers::run(item); }

void frmMainCashier::ShowORCancellation()
{
    session::Screens::showModal("frmORDisplay", [this](QWidget& screen) {
        prepareReceiptHeader(screen, objectName(), "OR Cancellation");
        showButton(screen, "cmdCancel(0)", "&Cancel OR");
        showButton(screen, "cmdCancel(1)", "&Adjust");
        withControl<QLineEdit>(screen, "txtORNumber", [](QLineEdit& box) { box.setText("OR"); });
    }, this);
}

void frmMainCashier::ShowCreditMemo()
{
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
    session::Working().DirectPrint = direct;
    items_.value("mnuDirectPrint")->setChecked(direct);
    items_.value("mnuViewBeforePrinting")->setChecked(!direct);
}

void frmMainCashier::setPrinter(const QString& printerName)
{
    session::Working().PrinterName = printerName;
    items_.value("mnuPrintEpsonLX300")->setChecked(printerName == "EpsonLX300+");
    items_.value("mnuPrintEpsonLQ580")->setChecked(printerName == "EpsonLQ580+");
    items_.value("mnuOtherPrinter")->setChecked(printerName == "OtherPrinter");
}

bool frmMainCashier::closePaymentScreen(const QString& name)
{
    QMdiSubWindow* open = session::Screens::find(name);
    if (!open) return true;
    if (session::Screens::holdsPendingEntry(name)) {
        const QString caption = open->widget()->windowTitle();
        if (ui::MsgBox("The " + caption + " screen holds a payment that is not saved.\n"
                       "Close the screen and discard that payment?",
                       ui::Buttons::YesNo, ui::Icon::Exclamation, QString(), ui::DefaultButton::Second)
            != ui::Answer::Yes)
            return false;
    }
    return session::Screens::close(name);
}

void frmMainCashier::cancelAdjust()
{
    if (!closePaymentScreen("frmDataEntry")) return;
    ShowORCancellation();
    showChild("frmDataEntry");
}

void frmMainCashier::individualAdjustment()
{
    const auto& user = session::Working().CurrentUser;
    if (!user || !user->Have_Rights("S")) {
        ui::MsgBox("Sorry you are not authorized to adjust/cancel Official Receipts!", ui::Buttons::OKOnly,
                   ui::Icon::Information);
        return;
    }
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
    if (!closePaymentScreen("frmDataEntry") || !closePaymentScreen("frmTemporaryReceipt")) return;
    if (LoadTerminalSettings()) showChild("frmDataEntry");
}

void frmMainCashier::trPosting()
{
    if (!closePaymentScreen("frmDataEntry") || !closePaymentScreen("frmTemporaryReceipt")) return;
    showModal("frmTRPosting");
}

void frmMainCashier::userSettings()
{
    const auto& user = session::Working().CurrentUser;
    if (!user || !user->checkusersettings()) return;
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
    connection->BeginTrans();
    try {
        db::Command command(connection, "accounting..sp_dummy");
        command.Append("ErrorCode", db::DataType::Integer, db::ParameterDirection::ReturnValue);
        command.Execute();
        if (command.Parameters("ErrorCode").Value.toInt() != 0) {
            connection->RollbackTrans();
            return;
        }
        connection->CommitTrans();
        ui::MsgBox("OK");
    } catch (const db::DbException& e) {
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
    if (helpFilePath_.isEmpty() || !QFile::exists(helpFilePath_)) {
        ui::MsgBox("The help file " + name + " is not installed.", ui::Buttons::OKOnly, ui::Icon::Information);
        return;
    }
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
        if (program.isEmpty()) continue;
        if (QProcess::startDetached(program, {})) return;
    }
    ui::MsgBox("No calculator is installed on this computer.", ui::Buttons::OKOnly, ui::Icon::Information);
}

} // namespace app
