#include "ReportLaunches.h"

#include "frmDailySummary.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "services/ShiftLists.h"
#include "suite/clsCurrentUser.h"
#include "suite/clsMenthar.h"

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>

namespace reports {
namespace {

const session::WorkingValues& w() { return session::Working(); }

QString employeeName()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeName() : QString();
}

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
    Launch l;
    l.item = item;
    l.choose = FromDialog("frmReportDateShift");
    l.values = [](const Choice& c) -> QVariantList {
        return {w().HospitalAddress, c.ShiftNameOrAll(), c.Text("SelectedDate"), c.Text("SelectedCollector"),
                c.Text("Shift"), w().CollectorID, services::ShiftTypeFlag()};
    };
    l.file = inReportPath(file);
    l.caption = "Daily Collection Report";
    return l;
}

// ShowDailyCollectionVatReport: "V" for the VAT receipts, empty for the others.
Launch dailyCollectionVat(const QString& item, const QString& vatFlag)
{
    Launch l;
    l.item = item;
    l.choose = FromDialog("frmReportDateShift");
    l.values = [vatFlag](const Choice& c) -> QVariantList {
        return {vatFlag, c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"), w().HospitalAddress,
                w().CollectorID};
    };
    l.file = inReportPath("DailyCollectionReportVatNonVat.rpt");
    l.caption = "Daily Collection Report - (With VAT)";
    return l;
}

const QStringList ORBounds = {"SelectedStartORNonVat", "SelectedEndORNonVat", "SelectedStartORVat", "SelectedEndORVat"};

// ShowCollectionByORRangeReport: both ranges proposed from the next number
// of each series to itself; runs only with all four bounds.
Launch collectionByORRange()
{
    Launch l;
    l.item = "mnuDailyCollectionRangeOR";
    l.choose = FromDialog(
        "frmReportRangeORShift",
        [](selection::SelectionDialog& d) {
            const QString vat = "OR" + text::Format(w().ORNumberV, "00000") + w().SuffixV;
            const QString nonVat = "OR" + text::Format(w().ORNumber, "00000");
            setText(d, "txtStartORVat", vat);
            setText(d, "txtEndORVat", vat);
            setText(d, "txtStartORNonVat", nonVat);
            setText(d, "txtEndORNonVat", nonVat);
        },
        [](const Choice& c) {
            for (const QString& bound : ORBounds)
                if (c.Text(bound).isEmpty()) return false;
            return true;
        });
    l.values = [](const Choice& c) -> QVariantList {
        QVariantList v = {c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID};
        for (const QString& bound : ORBounds) v << c.Text(bound);
        return v;
    };
    l.file = inReportPath("DailyCollectionReport_WithRangeOR.rpt");
    l.caption = "Daily Collection Report(With OR Range)";
    return l;
}

Launch dailyCashReportSummary()
{
    Launch l;
    l.item = "mnuDailyCashReportSummary";
    // Other hospitals keep the cashier's daily summary window here.
    l.instead = [] {
        if (w().ClientName == "ZEL") return false;
        session::Screens::showModal("frmDailySummary");
        return true;
    };
    l.choose = FromDialog("frmSelectDateCollector");
    l.values = [](const Choice& c) -> QVariantList {
        return {0, w().HospitalName, w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedDate"), QString(),
                services::ShiftTypeFlag()};
    };
    l.file = inReportPath("Restricted_DailyReportSummary.rpt");
    l.caption = "Daily Cash Summary Report";
    return l;
}

Launch dailyCashReport()
{
    Launch l;
    l.item = "mnuDailyCashReport";
    l.choose = FromDialog("frmReportDateShift", [](selection::SelectionDialog& d) {
        setVisible(d, {"dtpEndDate", "Label2"}, true);
        setVisible(d, {"chkDetail"}, false);
        if (auto* detail = qobject_cast<QCheckBox*>(d.Control("chkDetail"))) detail->setText("SUMMARY");
    });
    l.values = [](const Choice& c) -> QVariantList {
        return {w().HospitalName, w().HospitalAddress, c.ShiftNameOrAll(), c.Text("SelectedDate"),
                c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID, c.Text("EndDate"),
                services::ShiftTypeFlag()};
    };
    l.file = inReportPath("Restricted_DailySummary.rpt");
    l.caption = "Daily Cash Report";
    return l;
}

Launch collectionPerDepartment()
{
    Launch l;
    l.item = "mnuPerDept";
    l.choose = FromDialog("frmReportDateShift",
                          [](selection::SelectionDialog& d) { setVisible(d, {"chkCard", "chkDetail"}, true); });
    l.values = [](const Choice& c) -> QVariantList {
        return {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"), w().HospitalAddress,
                w().CollectorID, c.ShiftNameOrAll()};
    };
    l.file = [](const Choice& c) {
        const QString file = c.Flag("Detailed") ? "CollectionDetailedperDept_Card.rpt"
                             : c.Flag("Card")   ? "CollectionSummaryperDept_Card.rpt"
                                                : "CollectionSummaryperDept_New.rpt";
        return InFolder(session::Working().ReportPath, file);
    };
    l.subreports = [](const Choice& c) -> std::vector<Subreport> {
        const QVariantList byDay = {c.Text("SelectedDate"), c.Text("SelectedCollector"), c.Text("Shift"),
                                    w().CollectorID};
        return {{"CHECKS", byDay},
                {"CREDIT CARD", byDay},
                {"Summary", {c.Text("SelectedCollector"), c.Text("Shift"), w().CollectorID, c.Text("SelectedDate")}}};
    };
    l.caption = "Daily Collection Report";
    return l;
}

Launch dailySummaryReport()
{
    Launch l;
    l.item = "mnuReportsDailySummary";
    l.choose = FromDialog("frmSelectDateCollector");
    l.values = [](const Choice& c) -> QVariantList {
        return {w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedCollector")};
    };
    l.file = inProgramFolder("Reports/Restrcited_DailySummaryReport.rpt");
    l.caption = "Daily Summary Report";
    return l;
}

Launch breakdown()
{
    Launch l;
    l.item = "mnuBreakdown";
    l.choose = FromDialog("frmSelectDateCollector");
    l.values = [](const Choice& c) -> QVariantList {
        return {c.Text("SelectedDate"), c.Text("SelectedCollector"), w().HospitalAddress};
    };
    l.file = inProgramFolder("DailyBreakdownReport.rpt");
    l.caption = "Daily Breakdown Report";
    return l;
}

Launch cashierDailySummary()
{
    Launch l;
    l.item = "mnuCashierDailySummary";
    l.choose = FromDialog("frmSelectDate");
    // "I" whatever the edition: this report always lists the in-house shifts.
    l.values = [](const Choice& c) -> QVariantList {
        return {w().HospitalAddress, employeeName(), c.Text("SelectedDate"), c.Text("SelectedDate"), "I"};
    };
    l.file = inProgramFolder("Reports/Restricted_CashiersDailySummaryReport.rpt");
    l.caption = "Cashier's Daily Summary Report";
    return l;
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
    Launch l;
    l.item = "mnuClearanceSlip";
    l.choose = [](Choice& c) {
        const auto& lookup = session::Working().PatientLookup;
        if (!lookup || !lookup->PatientListing(suite::clsMenthar::Inpatients, QString())) {
            ui::MsgBox("There are no in-patients found.", ui::Buttons::OKOnly, ui::Icon::Information, "Information");
            return false;
        }
        const suite::InpatientRecord& p = lookup->Inpatient();
        c.picked = {{"IDNumber", p.IDNumber}, {"Name", p.LastName + ", " + p.FirstName}, {"RoomID", p.RoomID}};
        return true;
    };
    l.values = [](const Choice& c) -> QVariantList {
        return {c.Text("IDNumber"), c.Text("Name"), c.Text("RoomID"), employeeName(), w().HospitalAddress};
    };
    l.database = "BILLING";
    l.file = inReportPath("CashierClearanceSlip.rpt");
    l.caption = "Cashier's Clearance Slip";
    l.hourglass = false;
    l.modal = true;
    return l;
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
