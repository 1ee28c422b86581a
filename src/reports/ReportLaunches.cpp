/*
 * Describes each report menu item as a Launch row: how the user chooses, which values go to the
 * report and in what order, which report file is opened and under what caption. The builder
 * functions return such rows, the list functions gather them, and RegisterLaunchers ties each row
 * to its item key so that choosing the item ends in RunLaunch. Session values such as the
 * hospital's address and the collector are read inside the rows' lambdas, so they are taken when
 * the report runs and not when the row is built. The values travel as plain lists without names,
 * so their order is part of each report's contract.
 */
#include "ReportLaunches.h"

#include "frmDailySummary.h"
#include "ReportWindows.h"

#include "session/Launchers.h"
#include "session/ReportItems.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "services/ShiftLists.h"
#include "suite/clsMenthar.h"

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>

namespace reports {
namespace {

namespace items = session::items;

// Asks the session at every call. The lambdas below are built once at registration and run much
// later, so they must go through this and not hold a copy taken while the rows were built.
const session::WorkingValues& w() { return session::Working(); }

// A name the dialog does not have is skipped without a message, so a misspelt control name shows
// up merely as a control that did not change.
void setVisible(selection::SelectionDialog& d, const QStringList& controls, bool visible)
{
    for (const QString& name : controls)
        if (QWidget* c = d.Control(name)) c->setVisible(visible);
}

// The cast yields null both for a missing control and for one that is not a line edit; either way
// nothing is written.
void setText(selection::SelectionDialog& d, const QString& box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(d.Control(box))) edit->setText(text);
}

// Summary and Detailed differ only in their file.
Launch dailyCollection(const QString& item, const QString& file)
{
    // ShiftNameOrAll gives the text for the shift while Text("Shift") gives the dialog's own
    // value; the report receives both, as second and fifth value.
    return {.item = item,
            .choose = FromDialog("frmReportDateShift"),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalAddress, c.ShiftNameOrAll(), c.Text("SelectedDate"), c.Text("SelectedCollector"),
                        c.Text("Shift"), w().CollectorID, services::ShiftTypeFlag()};
            },
            .file = InReportPath(file),
            .caption = "Daily Collection Report"};
}

// ShowDailyCollectionVatReport: "V" for the VAT receipts, empty for the others.
Launch dailyCollectionVat(const QString& item, const QString& VatFlag)
{
    // VatFlag is captured by value because the lambda outlives this call. The flag goes first in
    // the list, and it is the one value that tells the two reports apart, since file and caption
    // are shared.
    return {.item = item,
            .choose = FromDialog("frmReportDateShift"),
            .values = [VatFlag](const Choice& c) -> QVariantList {
                return {VatFlag, c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"),
                        w().HospitalAddress, w().CollectorID};
            },
            .file = InReportPath("DailyCollectionReportVatNonVat.rpt"),
            .caption = "Daily Collection Report - (With VAT)"};
}

// The keys of the four bounds, used both to test that they are filled in and to append them to the
// values. Reordering them changes the order in which the report receives its bounds: start and end
// without VAT, then start and end with VAT.
const QStringList ORBounds = {"SelectedStartORNonVat", "SelectedEndORNonVat", "SelectedStartORVat", "SelectedEndORVat"};

// ShowCollectionByORRangeReport: both ranges proposed from the next number
// of each series to itself; runs only with all four bounds.
Launch collectionByORRange()
{
    // The five-zero mask pads the number: 42 becomes "OR00042", and the VAT series adds its suffix
    // after that. Start and end get the same text, so the proposal covers a single receipt until
    // the user widens it.
    const auto propose = [](selection::SelectionDialog& d) {
        const QString vat = "OR" + text::Format(w().ORNumberV, "00000") + w().SuffixV;
        const QString nonVat = "OR" + text::Format(w().ORNumber, "00000");
        setText(d, "txtStartORVat", vat);
        setText(d, "txtEndORVat", vat);
        setText(d, "txtStartORNonVat", nonVat);
        setText(d, "txtEndORNonVat", nonVat);
    };
    // Tests for empty text alone. Neither the form of a bound nor whether the start comes before
    // the end is looked at here.
    const auto everyBound = [](const Choice& c) {
        for (const QString& bound : ORBounds)
            if (c.Text(bound).isEmpty()) return false;
        return true;
    };
    return {.item = items::mnuDailyCollectionRangeOR,
            .choose = FromDialog("frmReportRangeORShift", propose, everyBound),
            .values = [](const Choice& c) -> QVariantList {
                // Three fixed values come first and the four bounds follow in the order of
                // ORBounds, which makes seven in all.
                QVariantList v = {c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID};
                for (const QString& bound : ORBounds) v << c.Text(bound);
                return v;
            },
            .file = InReportPath("DailyCollectionReport_WithRangeOR.rpt"),
            .caption = "Daily Collection Report(With OR Range)"};
}

Launch dailyCashReportSummary()
{
    return {.item = items::mnuDailyCashReportSummary,
            .choose = FromDialog("frmSelectDateCollector"),
            // Other hospitals keep the cashier's daily summary window here.
            .instead =
                [] {
                    // False lets the report below go ahead; true says that the window has taken
                    // its place, so the dialog and the values are not needed.
                    if (w().ClientName == "ZEL") return false;
                    session::Screens::showModal("frmDailySummary");
                    return true;
                },
            .values = [](const Choice& c) -> QVariantList {
                // The dialog offers a single day, which fills both the fourth and the fifth value.
                return {0, w().HospitalName, w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedDate"),
                        QString(), services::ShiftTypeFlag()};
            },
            .file = InReportPath("Restricted_DailyReportSummary.rpt"),
            .caption = "Daily Cash Summary Report"};
}

Launch dailyCashReport()
{
    // Several reports share frmReportDateShift, so each one that needs a different look adjusts
    // the dialog through a hook like this. Here the end date and its label appear, and the detail
    // box is hidden as well as relabelled.
    const auto endDateNoDetail = [](selection::SelectionDialog& d) {
        setVisible(d, {"dtpEndDate", "Label2"}, true);
        setVisible(d, {"chkDetail"}, false);
        if (auto* detail = qobject_cast<QCheckBox*>(d.Control("chkDetail"))) detail->setText("SUMMARY");
    };
    return {.item = items::mnuDailyCashReport,
            .choose = FromDialog("frmReportDateShift", endDateNoDetail),
            .values = [](const Choice& c) -> QVariantList {
                // The end date does not follow the start date: it comes eighth, after the
                // collector's ID, with the shift type flag last.
                return {w().HospitalName, w().HospitalAddress, c.ShiftNameOrAll(), c.Text("SelectedDate"),
                        c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID, c.Text("EndDate"),
                        services::ShiftTypeFlag()};
            },
            .file = InReportPath("Restricted_DailySummary.rpt"),
            .caption = "Daily Cash Report"};
}

Launch collectionPerDepartment()
{
    // The hook brings up the two check boxes whose flags, "Card" and "Detailed", decide the report
    // file below.
    return {.item = items::mnuPerDept,
            .choose = FromDialog("frmReportDateShift",
                                 [](selection::SelectionDialog& d) { setVisible(d, {"chkCard", "chkDetail"}, true); }),
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"), w().HospitalAddress,
                        w().CollectorID, c.ShiftNameOrAll()};
            },
            .file =
                [](const Choice& c) {
                    // Detailed is tested first and wins: with both boxes ticked the detailed file
                    // is taken, with Card alone the card summary, and with neither the "_New"
                    // summary.
                    const QString file = c.Flag("Detailed") ? "CollectionDetailedperDept_Card.rpt"
                                         : c.Flag("Card")   ? "CollectionSummaryperDept_Card.rpt"
                                                            : "CollectionSummaryperDept_New.rpt";
                    // The file depends on the user's choice, so the row holds a function and the
                    // report folder is looked up when the report runs.
                    return InFolder(session::Working().ReportPath, file);
                },
            .subreports = [](const Choice& c) -> std::vector<Subreport> {
                // CHECKS and CREDIT CARD take the same four values with the date first. Summary
                // takes the same four with the date last, so it cannot share this list.
                const QVariantList byDay = {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"),
                                            w().CollectorID};
                return {{"CHECKS", byDay},
                        {"CREDIT CARD", byDay},
                        {"Summary",
                         {c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID, c.Text("SelectedDate")}}};
            },
            .caption = "Daily Collection Report"};
}

Launch dailySummaryReport()
{
    return {.item = items::mnuReportsDailySummary,
            .choose = FromDialog("frmSelectDateCollector"),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedCollector")};
            },
            .file = InProgramFolder("Reports/Restrcited_DailySummaryReport.rpt"),
            .caption = "Daily Summary Report"};
}

Launch breakdown()
{
    return {.item = items::mnuBreakdown,
            .choose = FromDialog("frmSelectDateCollector"),
            .values = [](const Choice& c) -> QVariantList {
                // The hospital's address comes last here, whereas the daily summary report above
                // puts it first; the two lists are not interchangeable.
                return {c.Text("SelectedDate"), c.Text("SelectedCollector"), w().HospitalAddress};
            },
            .file = InProgramFolder("DailyBreakdownReport.rpt"),
            .caption = "Daily Breakdown Report"};
}

Launch cashierDailySummary()
{
    // "I" whatever the edition: this report always lists the in-house shifts.
    return {.item = items::mnuCashierDailySummary,
            .choose = FromDialog("frmSelectDate"),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalAddress, EmployeeName(), c.Text("SelectedDate"), c.Text("SelectedDate"), "I"};
            },
            .file = InProgramFolder("Reports/Restricted_CashiersDailySummaryReport.rpt"),
            .caption = "Cashier's Daily Summary Report"};
}

// The monthly, doctors' and tax reports: a period dialog, the period and
// the hospital's texts, a modeless viewer.
Launch periodReport(const QString& item, const QString& dialog, std::function<QVariantList(const Choice&)> values,
                    std::function<QString(const Choice&)> file, const QString& caption, bool hourglass = true)
{
    // Both functions are taken by value and moved into the row, so a caller may pass a temporary
    // or a shared lambda. A row that needs more than these fields, such as subreports, has them
    // set on the returned Launch.
    return {.item = item,
            .choose = FromRangeDialog(dialog),
            .values = std::move(values),
            .file = std::move(file),
            .caption = caption,
            .hourglass = hourglass};
}

// Returns a new list at each call, so callers append their further values with <<. The order of
// the appends is the order in which the report receives them, always after the two dates.
QVariantList period(const Choice& c) { return {c.Text("StartDate"), c.Text("EndDate")}; }

// ShowMonthlyCollectionReport: the month's first day.
Launch monthlyCollectionZel()
{
    // This row is in none of the lists below, so it is not registered under its item name. It is
    // run solely from the alternative in monthlyCollection.
    return {.item = "ShowMonthlyCollectionReport",
            .choose = FromDialog("frmSelectMonth"),
            .values = [](const Choice& c) -> QVariantList { return {c.Text("SelectedDate"), w().HospitalAddress}; },
            .file = InProgramFolder("ReportMonthlyCollection.rpt"),
            .caption = "Report of Collection"};
}

// Monthly Collection Summary Per Department; ZEL's month report in its place.
Launch monthlyCollection()
{
    // The "chkCard" box is not brought up here, and the choice of file below looks at the
    // "Detailed" flag alone.
    const auto endDateAndDetail = [](selection::SelectionDialog& d) {
        setVisible(d, {"Label2", "dtpEndDate", "chkDetail"}, true);
    };
    return {.item = items::mnuMonthlyCollection,
            .choose = FromDialog("frmReportDateShift", endDateAndDetail),
            .instead =
                [] {
                    // The test is the reverse of the one in dailyCashReportSummary: here "ZEL"
                    // gets the alternative and other clients the report of this row.
                    if (w().ClientName != "ZEL") return false;
                    // The month report is a full launch with its own dialog. True is returned
                    // whatever becomes of it, so a user who cancels that dialog is not shown this
                    // row's dialog next.
                    RunLaunch(monthlyCollectionZel());
                    return true;
                },
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"), w().HospitalAddress,
                        w().CollectorID, c.ShiftNameOrAll(), c.Text("EndDate")};
            },
            .file =
                [](const Choice& c) {
                    return InFolder(session::Working().ReportPath, c.Flag("Detailed")
                                                                       ? "CollectionDetailedperDept_Card_WithRange.rpt"
                                                                       : "CollectionSummaryperDept_New_WithRange.rpt");
                },
            // The subreports' dates go as the dialog gives them: their record
            // sources compare them as dates.
            .subreports = [](const Choice& c) -> std::vector<Subreport> {
                // The end date is appended as the fifth value for the two payment subreports.
                // Summary again has its own order: collector, shift and collector's ID first, then
                // both dates.
                const QVariantList byPeriod = {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"),
                                               w().CollectorID, c.Text("EndDate")};
                return {{"CHECKS", byPeriod},
                        {"CREDIT CARD", byPeriod},
                        {"Summary", {c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID,
                                     c.Text("SelectedDate"), c.Text("EndDate")}}};
            },
            .caption = "Monthly Collection Report"};
}

// The doctors' lists of a range and collector (program folder); the per
// doctor list also sets its two bank subreports.
QVariantList doctorsRange(const Choice& c)
{
    // These five values are the common start of the doctors' lists; perDoctor appends to them, so
    // a value added here shifts the later ones there.
    return {c.Text("StartDate"), c.Text("EndDate"), c.Text("SelectedCollector"), w().HospitalName, w().HospitalAddress};
}

Launch perDoctor()
{
    // periodReport takes no subreports, so the row is built first and completed afterwards.
    Launch l = periodReport(
        items::mnuPerDoctor, "frmSelectDateRangeCollector",
        [](const Choice& c) { return doctorsRange(c) << EmployeeName(); }, InProgramFolder("PerDoctorsReport.rpt"),
        "List of Payments - Per Doctor");
    l.subreports = [](const Choice& c) -> std::vector<Subreport> {
        // Five values from doctorsRange, the employee's name as the sixth and the two working
        // values as seventh and eighth. Both subreports receive the same list, while the main
        // report stops at six.
        const QVariantList eight = doctorsRange(c) << EmployeeName() << w().PerDoctorParam7 << w().PerDoctorParam8;
        return {{"WithoutBankAccount", eight}, {"WithBankAccount", eight}};
    };
    return l;
}

} // namespace

std::vector<Launch> MonthlyReportLaunches()
{
    using Values = std::function<QVariantList(const Choice&)>;
    // The lambdas here hold the value lists that several rows share. Each starts with the period's
    // two dates, so changing one changes the parameters of every row that names it.
    const Values officer = [](const Choice& c) { return period(c) << w().HospitalAddress << w().FinanceOfficer; };
    const Values address = [](const Choice& c) { return period(c) << w().HospitalAddress; };
    // Gives four values: start, end, address and quarter. The quarterly tax report uses them as
    // they are, while the list of practitioners wraps this lambda and appends the finance officer
    // as the fifth.
    const Values quarter = [](const Choice& c) {
        return period(c) << w().HospitalAddress << c.Text("SelectedQuarter");
    };
    // The letter goes third, between the dates and the address. The doctors' performance row has
    // the same shape with "O" and the hospital's name instead.
    const Values income = [](const Choice& c) { return period(c) << "C" << w().HospitalAddress; };
    return {
        periodReport(
            items::mnuCashierMonthlySummary, "frmSelectMonth",
            [](const Choice& c) { return period(c) << w().HospitalAddress << EmployeeName(); },
            InProgramFolder("CashiersMonthlySummaryReport.rpt"), "Cashier's Monthly Summary Report"),
        periodReport(items::mnuDepartmentalIncomeSummary, "frmSelectDateRange", income,
                     InProgramFolder("MonthlyIncomeSummary.rpt"), "Monthly Departmental Income Report"),
        periodReport(items::mnuDoctorsIncomeSummary, "frmSelectDateRange", income,
                     InProgramFolder("MonthlyDoctorSummary.rpt"), "Monthly Doctor's Income Report"),
        // The same caption as the doctor's income summary.
        periodReport(
            items::mnuDoctorsPerformance, "frmSelectDateRange",
            [](const Choice& c) { return period(c) << "O" << w().HospitalName; },
            InProgramFolder("DoctorsPerformanceReport.rpt"), "Monthly Doctor's Income Report"),
        monthlyCollection(),
        // The tax reports leave the pointer alone.
        periodReport(items::mnuMonthlyWT, "frmSelectDateRange", officer, InReportPath("MonthWithholdingTaxSummary.rpt"),
                     "Withholding Tax on Professional Fees", false),
        periodReport(
            items::mnuQuarterlyList, "frmSelectQuarter",
            [quarter](const Choice& c) { return quarter(c) << w().FinanceOfficer; },
            InReportPath("ListOfMedicalPractitioner.rpt"), "List of Medical Practitioner", false),
        periodReport(items::mnuWithholdingTaxOnProfFee, "frmSelectQuarter", quarter,
                     InReportPath("WithholdingTaxPerQuarter.rpt"), "Withholding Tax on Professional Fees", false),
        periodReport(items::mnuYearEndAlphalist, "frmSelectYear", address, InReportPath("YearEndAlphalist.rpt"),
                     "Alphalist of Physician on Professional Fees", false),
        periodReport(items::mnuYearEndAlphalistQuarterly, "frmSelectYear", address,
                     InReportPath("YearEndQuarterlyAlphalist.rpt"), "Alphalist of Physician on Professional Fees", false),
        perDoctor(),
        periodReport(items::mnuDoctorsCopy, "frmSelectDateRangeCollector", doctorsRange,
                     InProgramFolder("DoctorsCopyReport.rpt"), "Doctor's Copy Report"),
        periodReport(items::mnuSortedPerOfficialReceipt, "frmSelectDateRangeCollector", doctorsRange,
                     InProgramFolder("PerORDoctorsReport.rpt"), "Doctors Report Per OR"),
    };
}

// A row added here is registered without a further step, since AllLaunches collects this list. Its
// item key must differ from the others, because the key is what the launcher is registered under.
std::vector<Launch> DailyReportLaunches()
{
    return {dailyCollection(items::mnuDailyCollectionAll, "Restricted_DailyCollectionReport.rpt"),
            dailyCollection(items::mnuDetailed, "Restricted_DailyCollectionReportDetailed.rpt"),
            dailyCollectionVat(items::mnuDailyCollectionVat, "V"),
            dailyCollectionVat(items::mnuDailyCollectionNonVat, QString()),
            collectionByORRange(),
            dailyCashReportSummary(),
            dailyCashReport(),
            collectionPerDepartment(),
            dailySummaryReport(),
            breakdown(),
            cashierDailySummary()};
}

Launch ClearanceSlipLaunch()
{
    // Takes the place of a selection dialog: it fills the choice itself from the patient listing,
    // and returning false ends the launch before any value is read.
    const auto inpatient = [](Choice& c) {
        const auto& lookup = session::Working().PatientLookup;
        // The empty lookup is tested first, so the listing is not called through a null pointer. A
        // missing lookup and a listing that returns false both end in the same message.
        if (!lookup || !lookup->PatientListing(suite::clsMenthar::Inpatients, QString())) {
            ui::MsgBox("There are no in-patients found.", ui::Buttons::OKOnly, ui::Icon::Information, "Information");
            return false;
        }
        // Read after the listing has returned true, since the record is the one the listing leaves
        // in the lookup.
        const suite::InpatientRecord& p = lookup->Inpatient();
        // The keys must match those that the values lambda below asks for. The name is joined as
        // last name, comma, first name.
        c.picked = {{"IDNumber", p.IDNumber}, {"Name", p.LastName + ", " + p.FirstName}, {"RoomID", p.RoomID}};
        return true;
    };
    return {.item = items::mnuClearanceSlip,
            .choose = inpatient,
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("IDNumber"), c.Text("Name"), c.Text("RoomID"), EmployeeName(), w().HospitalAddress};
            },
            .database = "BILLING",
            .file = InReportPath("CashierClearanceSlip.rpt"),
            .caption = "Cashier's Clearance Slip",
            .hourglass = false,
            .modal = true};
}

std::vector<Launch> AllLaunches()
{
    // Builds a new set of rows at each call. The loops may move out of the temporary lists because
    // a range-for keeps its list alive until the loop ends.
    std::vector<Launch> all = DailyReportLaunches();
    for (Launch& l : MonthlyReportLaunches()) all.push_back(std::move(l));
    for (Launch& l : ListingReportLaunches()) all.push_back(std::move(l));
    for (Launch& l : DoctorReportLaunches()) all.push_back(std::move(l));
    all.push_back(ClearanceSlipLaunch());
    return all;
}

void RegisterLaunchers()
{
    for (Launch& l : AllLaunches()) {
        // The key is copied before the row is moved into the lambda; reading l.item afterwards
        // would find a moved-from string.
        const QString item = l.item;
        // The lambda owns its row, so the row lives as long as the registered launcher. It is not
        // mutable, so the captured row stays unchanged and can be run again and again.
        session::Launchers::registerLauncher(item, [launch = std::move(l)] { RunLaunch(launch); });
    }
}

// Registers factories and creates no window yet: each call of a factory makes a new one. The card
// and accounting windows are registered from here too, so one call covers them all.
void RegisterScreens()
{
    session::Screens::registerFactory("frmDailySummary", [] { return new frmDailySummary; });
    RegisterCardAndAccountingScreens();
}

} // namespace reports
