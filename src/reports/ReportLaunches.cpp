#include "ReportLaunches.h"

#include "frmDailySummary.h"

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

const session::WorkingValues& w() { return session::Working(); }

// A file of the Reports folder (the working value ReportPath).
std::function<QString(const Choice&)> inReportPath(const QString& file)
{
    return [file](const Choice&) { return InFolder(session::Working().ReportPath, file); };
}

// A file under the program's own folder.
std::function<QString(const Choice&)> inProgramFolder(const QString& path)
{
    return [path](const Choice&) { return InFolder(ProgramFolder(), path); };
}

void setVisible(selection::SelectionDialog& d, const QStringList& controls, bool visible)
{
    for (const QString& name : controls)
        if (QWidget* c = d.Control(name)) c->setVisible(visible);
}

void setText(selection::SelectionDialog& d, const QString& box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(d.Control(box))) edit->setText(text);
}

// Summary and Detailed differ only in their file.
Launch dailyCollection(const QString& item, const QString& file)
{
    return {.item = item,
            .choose = FromDialog("frmReportDateShift"),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalAddress, c.ShiftNameOrAll(), c.Text("SelectedDate"), c.Text("SelectedCollector"),
                        c.Text("Shift"), w().CollectorID, services::ShiftTypeFlag()};
            },
            .file = inReportPath(file),
            .caption = "Daily Collection Report"};
}

// ShowDailyCollectionVatReport: "V" for the VAT receipts, empty for the others.
Launch dailyCollectionVat(const QString& item, const QString& vatFlag)
{
    return {.item = item,
            .choose = FromDialog("frmReportDateShift"),
            .values = [vatFlag](const Choice& c) -> QVariantList {
                return {vatFlag, c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"),
                        w().HospitalAddress, w().CollectorID};
            },
            .file = inReportPath("DailyCollectionReportVatNonVat.rpt"),
            .caption = "Daily Collection Report - (With VAT)"};
}

const QStringList ORBounds = {"SelectedStartORNonVat", "SelectedEndORNonVat", "SelectedStartORVat", "SelectedEndORVat"};

// ShowCollectionByORRangeReport: both ranges proposed from the next number
// of each series to itself; runs only with all four bounds.
Launch collectionByORRange()
{
    const auto propose = [](selection::SelectionDialog& d) {
        const QString vat = "OR" + text::Format(w().ORNumberV, "00000") + w().SuffixV;
        const QString nonVat = "OR" + text::Format(w().ORNumber, "00000");
        setText(d, "txtStartORVat", vat);
        setText(d, "txtEndORVat", vat);
        setText(d, "txtStartORNonVat", nonVat);
        setText(d, "txtEndORNonVat", nonVat);
    };
    const auto everyBound = [](const Choice& c) {
        for (const QString& bound : ORBounds)
            if (c.Text(bound).isEmpty()) return false;
        return true;
    };
    return {.item = "mnuDailyCollectionRangeOR",
            .choose = FromDialog("frmReportRangeORShift", propose, everyBound),
            .values = [](const Choice& c) -> QVariantList {
                QVariantList v = {c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID};
                for (const QString& bound : ORBounds) v << c.Text(bound);
                return v;
            },
            .file = inReportPath("DailyCollectionReport_WithRangeOR.rpt"),
            .caption = "Daily Collection Report(With OR Range)"};
}

Launch dailyCashReportSummary()
{
    return {.item = "mnuDailyCashReportSummary",
            .choose = FromDialog("frmSelectDateCollector"),
            // Other hospitals keep the cashier's daily summary window here.
            .instead =
                [] {
                    if (w().ClientName == "ZEL") return false;
                    session::Screens::showModal("frmDailySummary");
                    return true;
                },
            .values = [](const Choice& c) -> QVariantList {
                return {0, w().HospitalName, w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedDate"),
                        QString(), services::ShiftTypeFlag()};
            },
            .file = inReportPath("Restricted_DailyReportSummary.rpt"),
            .caption = "Daily Cash Summary Report"};
}

Launch dailyCashReport()
{
    const auto endDateNoDetail = [](selection::SelectionDialog& d) {
        setVisible(d, {"dtpEndDate", "Label2"}, true);
        setVisible(d, {"chkDetail"}, false);
        if (auto* detail = qobject_cast<QCheckBox*>(d.Control("chkDetail"))) detail->setText("SUMMARY");
    };
    return {.item = "mnuDailyCashReport",
            .choose = FromDialog("frmReportDateShift", endDateNoDetail),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalName, w().HospitalAddress, c.ShiftNameOrAll(), c.Text("SelectedDate"),
                        c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID, c.Text("EndDate"),
                        services::ShiftTypeFlag()};
            },
            .file = inReportPath("Restricted_DailySummary.rpt"),
            .caption = "Daily Cash Report"};
}

Launch collectionPerDepartment()
{
    return {.item = "mnuPerDept",
            .choose = FromDialog("frmReportDateShift",
                                 [](selection::SelectionDialog& d) { setVisible(d, {"chkCard", "chkDetail"}, true); }),
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"), w().HospitalAddress,
                        w().CollectorID, c.ShiftNameOrAll()};
            },
            .file =
                [](const Choice& c) {
                    const QString file = c.Flag("Detailed") ? "CollectionDetailedperDept_Card.rpt"
                                         : c.Flag("Card")   ? "CollectionSummaryperDept_Card.rpt"
                                                            : "CollectionSummaryperDept_New.rpt";
                    return InFolder(session::Working().ReportPath, file);
                },
            .subreports = [](const Choice& c) -> std::vector<Subreport> {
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
    return {.item = "mnuReportsDailySummary",
            .choose = FromDialog("frmSelectDateCollector"),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedCollector")};
            },
            .file = inProgramFolder("Reports/Restrcited_DailySummaryReport.rpt"),
            .caption = "Daily Summary Report"};
}

Launch breakdown()
{
    return {.item = "mnuBreakdown",
            .choose = FromDialog("frmSelectDateCollector"),
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("SelectedDate"), c.Text("SelectedCollector"), w().HospitalAddress};
            },
            .file = inProgramFolder("DailyBreakdownReport.rpt"),
            .caption = "Daily Breakdown Report"};
}

Launch cashierDailySummary()
{
    // "I" whatever the edition: this report always lists the in-house shifts.
    return {.item = "mnuCashierDailySummary",
            .choose = FromDialog("frmSelectDate"),
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalAddress, EmployeeName(), c.Text("SelectedDate"), c.Text("SelectedDate"), "I"};
            },
            .file = inProgramFolder("Reports/Restricted_CashiersDailySummaryReport.rpt"),
            .caption = "Cashier's Daily Summary Report"};
}

} // namespace

std::vector<Launch> DailyReportLaunches()
{
    return {dailyCollection("mnuDailyCollectionAll", "Restricted_DailyCollectionReport.rpt"),
            dailyCollection("mnuDetailed", "Restricted_DailyCollectionReportDetailed.rpt"),
            dailyCollectionVat("mnuDailyCollectionVat", "V"),
            dailyCollectionVat("mnuDailyCollectionNonVat", QString()),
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
    const auto inpatient = [](Choice& c) {
        const auto& lookup = session::Working().PatientLookup;
        if (!lookup || !lookup->PatientListing(suite::clsMenthar::Inpatients, QString())) {
            ui::MsgBox("There are no in-patients found.", ui::Buttons::OKOnly, ui::Icon::Information, "Information");
            return false;
        }
        const suite::InpatientRecord& p = lookup->Inpatient();
        c.picked = {{"IDNumber", p.IDNumber}, {"Name", p.LastName + ", " + p.FirstName}, {"RoomID", p.RoomID}};
        return true;
    };
    return {.item = "mnuClearanceSlip",
            .choose = inpatient,
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("IDNumber"), c.Text("Name"), c.Text("RoomID"), EmployeeName(), w().HospitalAddress};
            },
            .database = "BILLING",
            .file = inReportPath("CashierClearanceSlip.rpt"),
            .caption = "Cashier's Clearance Slip",
            .hourglass = false,
            .modal = true};
}

std::vector<Launch> AllLaunches()
{
    std::vector<Launch> all = DailyReportLaunches();
    all.push_back(ClearanceSlipLaunch());
    return all;
}

std::vector<std::pair<QString, std::function<void()>>> ReportLaunchers()
{
    std::vector<std::pair<QString, std::function<void()>>> out;
    for (Launch& l : AllLaunches()) {
        const QString item = l.item;
        out.emplace_back(item, [launch = std::move(l)] { RunLaunch(launch); });
    }
    return out;
}

void RegisterScreens()
{
    session::Screens::registerFactory("frmDailySummary", [] { return new frmDailySummary; });
}

} // namespace reports
