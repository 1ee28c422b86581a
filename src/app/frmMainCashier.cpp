/*
 * Brings the cashier's main window up and takes it down again. The constructor builds the menus,
 * the toolbar and the area for child windows; Load then logs the user in and fills the shared
 * working values, with later steps using what earlier ones stored there: the hospital record feeds
 * both look-up objects, and the code look-up serves the cash options. A step that throws, or
 * terminal settings that answer false, closes the open database connection and makes Load answer
 * false. Only a completed Load sets running_, and in that state closeEvent asks for confirmation
 * and stores the print settings.
 */
#include "frmMainCashier.h"

#include "session/ReportItems.h"
#include "session/Screens.h"
#include "session/StartupSteps.h"
#include "session/WorkingValues.h"
#include "frmSplash.h"

#include "suite/clsCodeSearch.h"
#include "suite/clsCurrentUser.h"
#include "suite/clsMenthar.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>

namespace app {
namespace {

const char* const ShutDownTitle = "Cashier System";

// The step sits in a function-local static, which is built on first use, so it can be set before
// any window exists. It is shared by the whole program, not kept per window.
frmMainCashier::UserRightsStep& userRightsStep()
{
    static frmMainCashier::UserRightsStep step;
    return step;
}

// A stored setting read as a Boolean, as "True", "False" or a number.
bool settingAsBoolean(const QString& stored)
{
    const QString t = stored.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0) return false;
    // Any other text counts as false; "1" and "-1" give true, "0" gives false.
    return text::IsNumeric(t) && text::Val(t) != 0;
}

// A null pointer counts as not open, so this also serves when start-up fails before DBConnection
// has been assigned.
bool isOpen(const db::ConnectionPtr& connection)
{
    return connection && connection->State() == db::ObjectState::Open;
}

} // namespace

// Load calls this before readHospitalRecord and before setting the window title, since both read
// UVAKEdition.
void SetEditionFlags()
{
    session::Working().UVAKEdition = true;
    session::Working().EditionA = false;
}

// Needs a logged-in CurrentUser, whose connection it uses. When no date can be had it throws, and
// during start-up Load reports that and ends.
void GetServerDate()
{
    session::WorkingValues& w = session::Working();
    const db::ConnectionPtr connection = w.CurrentUser->SQLConnection();
    db::Recordset now = connection->OpenRecordset("Select GetDate() As CurDate from patient_Data..tbHospitalInfo");
    // Without a hospital row that query answers nothing; the date is then read
    // on its own, so that ServerDate always holds a date.
    if (now.Bof() && now.Eof()) now = connection->OpenRecordset("Select GetDate() As CurDate");
    // The end of the record set is tested again because the second query replaces the first one's
    // result; reading a field without a row is thereby avoided.
    const auto date = now.Eof() ? std::nullopt : now.Fields("CurDate").DateTime();
    if (!date) throw db::DbException(db::ErrorNumber::GeneralError, "GetServerDate", "The server's date cannot be read.");
    w.ServerDate = text::FormatDefault(*date);
}

frmMainCashier::frmMainCashier(QString connectionString, QWidget* parent)
    : QMainWindow(parent), connectionString_(std::move(connectionString))
{
    setObjectName("frmMainCashier");
    // This title stands until Load replaces it with the edition or hospital name.
    setWindowTitle("#Hospital#");
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("mdiArea");
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    // A child window that closes hands the focus back to the one used before
    // it (a report viewer to the window it was opened from), not to the
    // oldest child.
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdiArea_);
    session::Screens::setArea(mdiArea_);
    // Load looks menu items up by name and uses the pointers unchecked, so the items have to exist
    // before it runs.
    createMenus();
    createToolBar();
}

frmMainCashier::~frmMainCashier()
{
    // The registration is withdrawn only if it still points to this window's area; an area
    // registered since by another window stays in place.
    if (session::Screens::area() == mdiArea_) session::Screens::setArea(nullptr);
    // The splash has no parent that would delete it. The QPointer reads null once endLoading has
    // removed it, so it is not deleted twice.
    if (splash_) delete splash_;
}

void frmMainCashier::setLoadTerminalSettings(TerminalSettingsStep step)
{
    // An empty step is passed on as empty. Wrapped in the lambda below it would count as set, and
    // calling it would throw std::bad_function_call.
    if (!step) {
        session::StartupSteps::setLoadTerminalSettings({});
        return;
    }
    // The stored step takes a plain QWidget, so the wrapper casts it back. The cast holds only if
    // the widget passed is a frmMainCashier, as it is in LoadTerminalSettings.
    session::StartupSteps::setLoadTerminalSettings(
        [step = std::move(step)](QWidget& mainWindow) { return step(static_cast<frmMainCashier&>(mainWindow)); });
}

void frmMainCashier::setApplyUserRights(UserRightsStep step) { userRightsStep() = std::move(step); }

// An unknown name gives a null pointer.
QAction* frmMainCashier::menuItem(const QString& name) const { return items_.value(name); }

bool frmMainCashier::Load()
{
    session::WorkingValues& w = session::Working();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    helpFilePath_ = programFolder.filePath("Cashier.hlp");
    w.ReportPath = programFolder.filePath("Reports");
    // Each return from here on passes through endLoading, which clears this flag. While it is set,
    // closeEvent accepts a close without asking.
    isLoading_ = true;
    failed_ = false;

    splash_ = new frmSplash;
    splash_->show();
    // Load goes on without returning to the event loop, so the splash gets its chance to paint
    // here.
    QCoreApplication::processEvents();

    w.CurrentUser = std::make_shared<suite::clsCurrentUser>();
    w.CurrentUser->ConnectionString = connectionString_;
    w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
    SetEditionFlags();

    w.CurrentUser->PasswordDeptCode = "38W";
    w.CurrentUser->hwndParentForm = this;
    w.CurrentUser->ShowMain();
    // Nothing has been put in DBConnection by this call yet, so there is no connection to close.
    // failed_ stays false, which marks a log-in not completed rather than an error.
    if (!w.CurrentUser->Connected()) {
        endLoading();
        return false;
    }

    try {
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.DBConnection->SetDefaultDatabase("BILLING");
        readPrintSettings();
        w.PasswordDeptCode = w.CurrentUser->PasswordDeptCode;
        markPrintSettings();
        w.CurrentUserRights = w.CurrentUser->UserRights();
        // The rights are a string of letters; one "S" in either case, as in "abs", is enough to
        // count as supervisor.
        const bool supervisor = w.CurrentUser->UserRights().contains('S', Qt::CaseInsensitive);
        menuItem("mnuCollector")->setVisible(supervisor);
        menuItem("mnuHeadCashier")->setVisible(supervisor);
        // The order from here matters: both look-ups copy HospitalName, and the test of ClientName
        // below needs the record read first.
        readHospitalRecord();
        prepareCodeLookup();
        GetServerDate();
        preparePatientLookup();
        // This has to come before showSiteMenuItems, which shows the item again where
        // SeparateVATOR is set.
        if (w.ClientName != "QAVROT" && w.ClientName != "ZURNE") menuItem("mnuRefundtoDoctors")->setVisible(false);
        // False means the environment dialog was cancelled: start-up ends without a message and
        // failed_ stays false.
        if (!LoadTerminalSettings()) {
            if (isOpen(w.DBConnection)) w.DBConnection->Close();
            endLoading();
            return false;
        }
        LoadCashOptions();
        ApplyUserRights(w.CurrentUser->EmployeeCode(), "1");
        showSiteMenuItems();
        setWindowTitle(w.UVAKEdition ? "Tillora: UVAK" : "Tillora: " + w.HospitalName);
        showFirstScreen();
    } catch (const std::exception& e) {
        const auto* dbError = dynamic_cast<const db::DbException*>(&e);
        const QString reason = dbError ? dbError->Description() : QString::fromLocal8Bit(e.what());
        // The splash goes first, so that it does not stand in front of the message box.
        endLoading();
        failed_ = true;
        if (isOpen(w.DBConnection)) w.DBConnection->Close();
        ui::MsgBox("The Cashier System cannot start:\n" + reason, ui::Buttons::OKOnly, ui::Icon::Critical,
                   ShutDownTitle);
        return false;
    }
    endLoading();
    running_ = true;
    return true;
}

void frmMainCashier::endLoading()
{
    if (splash_) {
        splash_->close();
        // Deleting the object also sets the QPointer to null, so a second call skips this block.
        delete splash_;
    }
    isLoading_ = false;
}

void frmMainCashier::readPrintSettings()
{
    session::WorkingValues& w = session::Working();
    w.DirectPrint = settingAsBoolean(ui::Settings::GetSetting("Settings", "Printing", "True"));
    // The default "False" is no printer name; markPrintSettings then ticks Other Printer, as for
    // any name but the two Epson ones.
    w.PrinterName = ui::Settings::GetSetting("Settings", "PrinterName", "False");
}

void frmMainCashier::markPrintSettings()
{
    const session::WorkingValues& w = session::Working();
    menuItem("mnuDirectPrint")->setChecked(w.DirectPrint);
    menuItem("mnuViewBeforePrinting")->setChecked(!w.DirectPrint);
    menuItem("mnuPrintEpsonLX300")->setChecked(w.PrinterName == "EpsonLX300+");
    menuItem("mnuPrintEpsonLQ580")->setChecked(w.PrinterName == "EpsonLQ580+");
    menuItem("mnuOtherPrinter")->setChecked(w.PrinterName != "EpsonLX300+" && w.PrinterName != "EpsonLQ580+");
}

void frmMainCashier::readHospitalRecord()
{
    session::WorkingValues& w = session::Working();
    db::Recordset hospital =
        w.DBConnection->OpenRecordset("select Left(Host_Name(), 20) [TerminalID], * from patient_data..tbHospitalInfo");
    if (hospital.Bof() && hospital.Eof()) {
        w.HospitalName.clear();
        w.HospitalAddress.clear();
        w.LoginEmployeeCode.clear();
        w.MTSServerName.clear();
        w.FinanceOfficer.clear();
        w.Bookkeeper.clear();
        w.Administrator.clear();
        w.HeadCashierName.clear();
    } else {
        w.HospitalAddress = hospital.Fields("Address1").Text();
        w.LoginEmployeeCode = w.CurrentUser->EmployeeCode();
        w.CollectorID = w.CurrentUser->EmployeeCode();
        w.MTSServerName = hospital.Fields("MTSServerName").Text();
        w.FinanceOfficer = hospital.Fields("FinanceOfficer").Text();
        w.Bookkeeper = hospital.Fields("Bookkeeper").Text();
        w.Administrator = hospital.Fields("Administrator").Text();
        w.HeadCashierName = hospital.Fields("HeadCashier").Text();
        w.ReceivablePassword = hospital.Fields("ReceivablePassword").Text();
        w.ClientName = hospital.Fields("ClientName").Text();
        w.SeparateVATOR = hospital.Fields("isSepORVAT").Boolean();
        w.HospitalName = hospital.Fields("Company").Text();
        // This must follow the reading of both Company and ClientName, as it replaces the name
        // just read. The look-ups prepared afterwards receive the replaced name.
        if (w.ClientName == "ZEL" && w.UVAKEdition) w.HospitalName = "Quarnhale";
    }
    hospital.Close();
}

void frmMainCashier::prepareCodeLookup()
{
    session::WorkingValues& w = session::Working();
    w.CodeLookup->MTS_Server = w.MTSServerName;
    w.CodeLookup->CompanyName = w.HospitalName;
    // LoadCashOptions switches this off for one search and then sets it back to true.
    w.CodeLookup->SearchMode = true;
    w.CodeLookup->Initialize_Classes();
    w.CodeLookup->Connection = w.CurrentUser->SQLConnection();
}

void frmMainCashier::preparePatientLookup()
{
    session::WorkingValues& w = session::Working();
    w.PatientLookup = std::make_shared<suite::clsMenthar>();
    w.PatientLookup->Hospital = w.HospitalName;
    w.PatientLookup->Initialize_Classes();
    w.PatientLookup->InitConnection = w.DBConnection;
}

// The cashier environment dialog: the terminal's counters, shift and
// collection date. Until that dialog is built, start-up proceeds.
bool frmMainCashier::LoadTerminalSettings()
{
    // The same step runs at start-up and from updateCashierSettings, so it can be called more than
    // once in a run.
    const auto& step = session::StartupSteps::loadTerminalSettings();
    return step ? step(*this) : true;
}

// The user's rights on menus and toolbar. Until a step is set, every item
// keeps its design state.
void frmMainCashier::ApplyUserRights(const QString& userId, const QString& formType)
{
    if (userRightsStep()) userRightsStep()(*this, userId, formType);
}

void frmMainCashier::LoadCashOptions()
{
    session::WorkingValues& w = session::Working();
    // These defaults hold when the options table has no row; a row overwrites them below. Setting
    // them first also keeps a repeated call from carrying old values over.
    w.SaveReading = false;
    w.ReadingRevenue.clear();
    w.ReadingItem.clear();
    w.ReadingOtherRevenue.clear();
    w.ReadingPercent = 0;
    w.ShiftReports = false;
    w.AcctgReports = false;
    w.MaxReceiptEntries = 10;
    w.CashReceiptStyle = "A";
    w.PaymentReceiptStyle = "A";
    w.RowLimit = 10;
    w.IncludePF = true;
    w.AllowDiscount = true;
    w.ViewReceipt = false;
    w.HeadCashierID.clear();
    w.NextTransNum = 0;

    db::Recordset options = w.DBConnection->OpenRecordset("select * from billing..tbCashOptions");
    if (!options.Eof()) {
        w.HeadCashierID = options.Fields("HeadCashierID").Text();
        w.SaveReading = options.Fields("SaveReading").Text() == "Y";
        w.ReadingRevenue = options.Fields("ReadingRevenue").Text();
        w.ReadingItem = options.Fields("ReadingItem").Text();
        // The table holds a percentage and the program works with a fraction: 12 becomes 0.12.
        w.ReadingPercent = options.Fields("ReadingPercent").Number() * 0.01;
        w.ShiftReports = options.Fields("ShiftReports").Boolean();
        w.AcctgReports = options.Fields("AcctgReports").Boolean();
        w.MaxReceiptEntries = int(options.Fields("MaxReceiptEntries").Integer());
        w.CashReceiptStyle = options.Fields("CashReceiptStyle").Text();
        w.PaymentReceiptStyle = options.Fields("PaymentReceiptStyle").Text();
        w.ItemizedReceiptStyle = options.Fields("ItemizedReceiptStyle").Text();
        w.PackageReceiptStyle = options.Fields("PackageReceiptStyle").Text();
        w.RowLimit = int(options.Fields("RowLimit").Integer());
        w.IncludePF = options.Fields("IncludePF").Boolean();
        w.AllowDiscount = options.Fields("Discount").Boolean();
        w.ViewReceipt = options.Fields("ViewReceipt").Boolean();

        // The section must be set before the search, which looks for ReadingItem with it. If the
        // search finds nothing, the name is left empty.
        w.CodeLookup->SearchMode = false;
        w.CodeLookup->OtherSectionID = w.ReadingRevenue;
        w.ReadingOtherRevenue = w.CodeLookup->SearchListing(suite::clsCodeSearch::OtherRevenue, w.ReadingItem)
                                    ? w.CodeLookup->OtherRevenueRecord().OtherRevenue
                                    : QString();
        w.CodeLookup->SearchMode = true;
        w.NextTransNum = options.Fields("TransNum").Number();
    }
    options.Close();
    // The stored number is taken as the last one used: 250 gives 251, and without a row the count
    // starts at 1.
    w.NextTransNum = w.NextTransNum + 1;
}

void frmMainCashier::showSiteMenuItems()
{
    // Runs after the user's rights were applied, so where SeparateVATOR is set these four items
    // end up visible whatever was decided before.
    if (!session::Working().SeparateVATOR) return;
    for (const char* name : {session::items::mnuDailyCollectionVat, session::items::mnuDailyCollectionNonVat,
                             session::items::mnuDailyCollectionRangeOR, "mnuRefundtoDoctors"})
        menuItem(name)->setVisible(true);
}

void frmMainCashier::showFirstScreen()
{
    session::Screens::showChild(session::Working().ManualORMode ? "frmManualOREntry" : "frmDataEntry");
}

void frmMainCashier::closeEvent(QCloseEvent* event)
{
    // A window whose start-up is unfinished, failed or already confirmed for exit closes without a
    // question.
    if (isLoading_ || !running_) {
        event->accept();
        return;
    }
    if (ui::MsgBox("Exit Cashier System??", ui::Buttons::OKCancel, ui::Icon::Question, ShutDownTitle) != ui::Answer::OK) {
        event->ignore();
        return;
    }
    session::WorkingValues& w = session::Working();
    if (isOpen(w.DBConnection)) w.DBConnection->Close();
    // The menu changes these choices only in the working values; they reach the stored settings
    // here, at a confirmed exit.
    const bool printingStored = ui::Settings::SaveSetting("Settings", "Printing", w.DirectPrint ? "True" : "False");
    const bool printerStored = ui::Settings::SaveSetting("Settings", "PrinterName", w.PrinterName);
    w.PatientLookup.reset();
    if (!printingStored || !printerStored)
        ui::MsgBox("The print settings could not be stored; the next start uses the earlier ones.", ui::Buttons::OKOnly,
                   ui::Icon::Exclamation, ShutDownTitle);
    // Cleared before the child windows close, so that a further close of this window during that
    // time does not ask again.
    running_ = false;
    mdiArea_->closeAllSubWindows();
    event->accept();
}

} // namespace app
