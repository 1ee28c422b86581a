// The screens that the main window opens, in place until their own folders
// register the real ones under the same names. Each carries its name, its
// caption and what the main window sets on it before it shows; a dialog tells
// the cashier that the screen is not there yet.
#include "session/Dialogs.h"
#include "Launchers.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "frmMainCashier.h"

#include "suite/clsMenthar.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace app {
namespace {

// The caption is captured by value because the factory runs long after this call has returned.
// Each run makes a new, empty widget.
session::Screens::Factory emptyScreen(const QString& caption)
{
    return [caption] {
        auto* screen = new QWidget;
        screen->setWindowTitle(caption);
        return screen;
    };
}

// A dialog with its caption, what `build` adds, a note and a Close button.
session::Screens::Factory standInDialog(const QString& caption, std::function<void(QDialog&, QVBoxLayout&)> build = {})
{
    // Both the caption and the build function are copied into the factory, which may run many
    // times; each run builds a fresh dialog with its own widgets.
    return [caption, build] {
        auto* dialog = new QDialog;
        dialog->setWindowTitle(caption);
        // Takes the question-mark button off the title bar and leaves the other window flags as
        // they were.
        dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
        auto* layout = new QVBoxLayout(dialog);
        // Runs before the note is added, so what build puts in the layout stands above the note
        // and the Close button. Callers that give no build leave the function empty, and calling
        // an empty std::function would throw.
        if (build) build(*dialog, *layout);
        auto* note = new QLabel("This screen is not available in this version of the program.", dialog);
        note->setObjectName("lblStandIn");
        layout->addWidget(note);
        auto* close = new QPushButton("Close", dialog);
        close->setObjectName("cmdStandInClose");
        // Closing goes through reject(), so the dialog never ends as accepted by this button.
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
        // The stretch comes first and takes the spare width, which pushes the Close button to the
        // right edge.
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(close);
        layout->addLayout(buttons);
        return dialog;
    };
}

// The selection dialog of each report item, until the reports register
// their launchers.
struct ReportItem
{
    // The name of the menu item, which is also the key its launcher is registered under.
    const char* item;
    // The name of the screen that the launcher shows.
    const char* dialog;
};
// Several items may share one dialog. Each dialog named here also has an entry in the plain table
// of registerStandInScreens(); a row with a new dialog name needs one there too, or its launcher
// would ask for a name that this function has not registered.
const ReportItem ReportItems[] = {
    {"mnuDailyCollectionAll", "frmReportDateShift"},
    {"mnuDetailed", "frmReportDateShift"},
    {"mnuDailyCollectionVat", "frmReportDateShift"},
    {"mnuDailyCollectionNonVat", "frmReportDateShift"},
    {"mnuDailyCollectionRangeOR", "frmReportRangeORShift"},
    {"mnuDailyCashReportSummary", "frmDailySummary"},
    {"mnuListOfPayments", "frmReportDate"},
    {"mnuDailyCashReport", "frmReportDateShift"},
    {"mnuChecksReport", "frmReportDateRangeShift"},
    {"mnuPerDept", "frmReportDateShift"},
    {"mnuReportsDailySummary", "frmSelectDateCollector"},
    {"mnuBreakdown", "frmSelectDateCollector"},
    {"mnuListOfPaymentsForVAT", "frmSelectDate"},
    {"mnuCashierDailySummary", "frmSelectDate"},
    {"mnuMonthlyCollection", "frmReportDateShift"},
    {"mnuDoctorsPerformance", "frmSelectDateRange"},
    {"mnuDepartmentalIncomeSummary", "frmSelectDateRange"},
    {"mnuDoctorsIncomeSummary", "frmSelectDateRange"},
    {"mnuCashierMonthlySummary", "frmSelectMonth"},
    {"mnuReportOutstandingTR", "frmSelectDateRange"},
    {"mnuPostedTemporaryReceipts", "frmSelectDateRange"},
    {"mnuMonthlyWT", "frmSelectDateRange"},
    {"mnuQuarterlyList", "frmSelectQuarter"},
    {"mnuWithholdingTaxOnProfFee", "frmSelectQuarter"},
    {"mnuYearEndAlphalist", "frmSelectYear"},
    {"mnuYearEndAlphalistQuarterly", "frmSelectYear"},
    {"mnuPerDoctor", "frmSelectDateRangeCollector"},
    {"mnuDoctorsCopy", "frmSelectDateRangeCollector"},
    {"mnuSortedPerOfficialReceipt", "frmSelectDateRangeCollector"},
    {"mnuRV", "frmReportDateRangeShift"},
    {"mnuCM", "frmReportDateRangeShift"},
    {"mnuListOfAssessments", "frmSelectDateRangeCollector"},
};

} // namespace

// Gives the names of the items that get a launcher below, in table order, with the clearance slip
// last.
QStringList reportLauncherItems()
{
    QStringList items;
    for (const ReportItem& r : ReportItems) items << r.item;
    // Added by hand because this item has no row in the table: it opens the patient look-up, not a
    // selection dialog. The name must match the last registerDefault() call of
    // registerStandInScreens().
    return items << "mnuClearanceSlip";
}

// Fills in defaults only, for screens, dialog hooks and launchers alike. The launchers find their
// dialogs by name when they run, so the dialogs need not be registered before them.
void registerStandInScreens()
{
    // Child windows of the main window.
    session::Screens::registerDefault("frmDataEntry", emptyScreen("OR Data Entry"), session::Screens::Open::Maximized);
    session::Screens::registerDefault("frmManualOREntry", emptyScreen("Manual OR Data Entry"), session::Screens::Open::Maximized);
    session::Screens::registerDefault("frmTemporaryReceipt", emptyScreen("Temporary Receipt Entry"), session::Screens::Open::Maximized);

    // Dialogs and free windows.
    struct Plain
    {
        const char* name;
        const char* caption;
    };
    // Dialogs that need nothing beyond the caption, the note and the Close button; one that
    // carries more gets its own call below the loop.
    const Plain plain[] = {
        {"frmReceiptInquiry", "Receipt Inquiry"},
        {"frmCard", "Card Build File"},
        {"frmDiscount", "Cash and Card Discount"},
        {"frmCollectorEntry", "Collector Entry"},
        {"frmHeadCashier", "Update Head Cashier"},
        {"frmBuildDV", "DOCTOR CODE"},
        {"frmCCReport", "Credit Card Report"},
        {"frmReportDate", ""},
        {"frmReportDateShift", ""},
        {"frmReportDateRangeShift", ""},
        {"frmReportRangeORShift", ""},
        {"frmSelectDate", "Select Date"},
        {"frmSelectDateRange", "Select Date Range"},
        {"frmSelectDateCollector", "Select Date"},
        {"frmSelectDateRangeCollector", "Select Date Range"},
        {"frmSelectMonth", ""},
        {"frmSelectQuarter", ""},
        {"frmSelectYear", ""},
        {"frmDailySummary", "Daily Summary"},
    };
    for (const Plain& p : plain) session::Screens::registerDefault(p.name, standInDialog(p.caption));

    session::Screens::registerDefault("frmReceiptEntry", standInDialog("Select Receipt", [](QDialog& d, QVBoxLayout& layout) {
        auto* logo = new QCheckBox("With LOGO", &d);
        // The box is there to be found by this object name, so the name must stay as it is.
        logo->setObjectName("chkLogo");
        // Hidden explicitly, so it stays out of sight when the dialog is shown, though it can
        // still be found and set.
        logo->setVisible(false);
        layout.addWidget(logo);
    }));
    session::Screens::registerDefault("frmReprintSlip", standInDialog("Assessment Slip Reprinting", [](QDialog& d, QVBoxLayout& layout) {
        // A dynamic property, which needs no class of its own for the dialog. It starts as the
        // integer 0, so reading it before anyone has set it gives a valid number.
        d.setProperty("ReportType", 0);
        auto* label = new QLabel("Assessment #: ", &d);
        label->setObjectName("Label3(0)");
        layout.addWidget(label);
    }));
    // The layout parameter has no name because nothing is added to it; only the property is put on
    // the dialog.
    session::Screens::registerDefault("frmUnionBank", standInDialog("Update Report Period", [](QDialog& d, QVBoxLayout&) {
        d.setProperty("strReport", QString());
    }));

    // The collector and head-cashier dialogs go through the dialog hooks.
    for (const char* name : {"frmCollectorEntry", "frmHeadCashier"}) {
        // Copied into a QString that the hook below captures, so the hook has its own name and
        // does not depend on the loop variable.
        const QString dialog = name;
        // The test keeps a hook that is already registered; it does by hand what registerDefault()
        // does for the launchers.
        if (!session::Dialogs::isRegistered(dialog)) session::Dialogs::registerDialog(dialog, [dialog] {
            session::Screens::showModal(dialog);
            // The hook returns false however the dialog was closed; the result of the dialog is
            // not looked at.
            return false;
        });
    }

    // The report items: each shows its selection dialog.
    for (const ReportItem& r : ReportItems) {
        // For example, the row of "mnuMonthlyCollection" gives a launcher that shows
        // "frmReportDateShift". The name is turned into a QString once and captured by value.
        const QString dialog = r.dialog;
        Launchers::registerDefault(r.item, [dialog] { session::Screens::showModal(dialog); });
    }
    // The clearance slip is for one in-patient, chosen from the patient look-up.
    Launchers::registerDefault("mnuClearanceSlip", [] {
        // The look-up is fetched from the working values when the item is run, not when it is
        // registered, so one that is set later still counts. With no look-up set, the item does
        // nothing. The reference only avoids a copy of the pointer.
        if (const auto& lookup = session::Working().PatientLookup) lookup->PatientListing(suite::clsMenthar::Inpatients, QString());
    });
}

} // namespace app
