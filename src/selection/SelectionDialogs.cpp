/*
 * Declares the selection dialogs of the run as data and hands each out by name. Each design lists
 * its parts, the result names they fill and the results that Cancel clears; small helpers assemble
 * the combinations that several dialogs share. The designs become dialog objects together, at the
 * first look-up, and those objects then stay in one map for the rest of the run. A form is created
 * only when its dialog is loaded.
 */
#include "SelectionDialogs.h"

#include <QMap>

#include <memory>

namespace selection {
namespace {

using Shape = services::CollectorIDCheck::Shape;
using Frame = SelectionDesign::Frame;

// The option buttons carry this name with their index, so "(1)" below is the second caption, "Per
// Encoder". Reordering the captions would tie the collector boxes to another option.
const QString Encoders = "optReportOption";
const QString PerEncoder = "optReportOption(1)";
const QStringList EncoderCaptions = {"All Encoders", "Per Encoder"};

// The report dialogs' encoder options with the collector boxes in their
// frame, the ID box following "Per Encoder" once an option is clicked.
std::vector<PartPtr> encoderChoice(int chosen, QStringList captions = EncoderCaptions,
                                   std::vector<Follower> followers = {})
{
    // The collector box goes ahead of the caller's followers. For frmReportDate the list becomes
    // txtCollectorID on option 1, then cmbShift on option 2.
    followers.insert(followers.begin(), {"txtCollectorID", 1, false});
    return {Options("Report Options", Encoders, std::move(captions), chosen, std::move(followers)),
            Collector(Shape::Report, DefaultCollector::EmployeeCode, "Report Options", PerEncoder)};
}

// The "Shift" frame: all shifts, or the one chosen in the list.
std::vector<PartPtr> shiftFrame()
{
    // The list follows option 1, "Specific Shift"; index 0, "All Shifts", is chosen at the start.
    // Both parts name the same frame caption, which puts them in one group box.
    return {Options("Shift", "optShift", {"All Shifts", "Specific Shift"}, 0, {{"cmbShift", 1, true}}),
            ShiftChoice("Shift", "optShift(1)")};
}

// Joins part lists in reading order, which is also the order in which the panel builds, loads and
// asks them. The first operand is taken by value, so a chain of joins leaves its sources
// unchanged. A bare braced list cannot be an operand, hence the spelled-out vectors in the designs
// below.
std::vector<PartPtr> operator+(std::vector<PartPtr> a, const std::vector<PartPtr>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets only what nearly every dialog states; the remaining fields keep the defaults of
// SelectionDesign until a block below changes them.
SelectionDesign design(const QString& name, const QString& caption, Frame frame = Frame::Picture)
{
    SelectionDesign d;
    d.name = name;
    d.caption = caption;
    d.frame = frame;
    return d;
}

// Names the choice at the call, where a bare true or false would not say what it sets.
enum class Enter { Stays, MovesOn };

// `result` is the key under which the date is later read from the dialog. The label needs a name
// of its own only where something must find it, as "Label2" is found below to be shown along with
// its picker.
Picker date(const QString& name, const QString& result, const QString& label, Enter enter = Enter::Stays,
            const QString& labelName = {})
{
    Picker p;
    p.name = name;
    p.result = result;
    p.label = label;
    p.labelName = labelName;
    p.enterMovesOn = enter == Enter::MovesOn;
    return p;
}

// Takes a copy, so the picker passed in is not altered and the call can wrap date() directly.
Picker hidden(Picker p)
{
    p.hidden = true;
    return p;
}

// Shared by two dialogs without conflict, because each dialog keeps its own results.
const std::vector<Picker> StartEnd = {date("dtpStartDate", "StartDate", "Start Date:"),
                                      date("dtpEndDate", "EndDate", "End Date:")};

// Each block fills one design and appends it. The names must be unique, since they become the keys
// of the map, and must match those the accessors at the end ask for.
std::vector<SelectionDesign> designs()
{
    std::vector<SelectionDesign> all;
    {
        SelectionDesign d = design("frmSelectDate", "Select Date");
        d.parts = {Dates(DefaultDate::ServerDate, {date("dtpReportDate", "SelectedDate", "Report Date:", Enter::Stays, "Label1")})};
        d.viewIsDefault = true;
        d.clearedByCancel = {"SelectedDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmSelectDateRange", "Select Date Range");
        d.parts = {Dates(DefaultDate::CutOffDate, StartEnd)};
        d.clearedByCancel = {"StartDate", "EndDate"};
        all.push_back(d);
    }
    {
        // The collector part follows the date, so it stands below it and is loaded after it.
        SelectionDesign d = design("frmSelectDateCollector", "Select Date");
        d.parts = {Dates(DefaultDate::ServerDate,
                         {date("dtpReportDate", "SelectedDate", "Report Date:", Enter::MovesOn)}),
                   Collector(Shape::Collector, DefaultCollector::CollectorID)};
        d.cancelOnEscape = false;
        d.cancelChecksCollector = true;
        d.formKeys = true;
        d.clearedByCancel = {"SelectedDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmSelectDateRangeCollector", "Select Date Range");
        d.parts = {Dates(DefaultDate::CutOffDate, StartEnd), Collector(Shape::Collector, DefaultCollector::CollectorID)};
        d.cancelChecksCollector = true;
        d.clearedByCancel = {"StartDate", "EndDate"};
        all.push_back(d);
    }
    {
        // Has no label text and starts hidden, and its kind makes it a time rather than a date.
        Picker endTime = hidden(date("dtpEndTime", "EndTime", {}));
        endTime.kind = Picker::Kind::EndTime;
        SelectionDesign d = design("frmReportDate", {}, Frame::Report);
        // The end date, end time and "Label2" are made hidden by the Dates part; ShownForClient
        // names those same controls and therefore comes after it. The added caption makes "Per
        // Shift" option 2, the index that both the cmbShift follower and ShiftChoice refer to.
        // ShiftChoice names the "Report Options" frame again, so its list joins the frame that the
        // encoder options opened.
        d.parts = std::vector<PartPtr>{
                      Dates(DefaultDate::ServerDate,
                            {date("dtpReportDate", "SelectedDate", "Report Date:", Enter::MovesOn),
                             hidden(date("dtpEndDate", "EndDate", "to", Enter::Stays, "Label2")), endTime},
                            true),
                      ShownForClient("QAVROT", {"dtpEndDate", "dtpEndTime", "Label2"})}
                  + encoderChoice(1, EncoderCaptions + QStringList{"Per Shift"}, {{"cmbShift", 2, true}})
                  + std::vector<PartPtr>{ShiftChoice("Report Options", "optReportOption(2)")};
        d.clearedByCancel = {"SelectedDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmReportDateShift", {}, Frame::Report);
        d.maximizeButton = false;
        // No part here names the hidden end date in order to show it; a caller can reach it
        // through SelectionDialog::Control before showing the window.
        d.parts = std::vector<PartPtr>{Dates(DefaultDate::CutOffDate,
                                             {date("dtpReportDate", "SelectedDate", "Report Date:", Enter::MovesOn),
                                              hidden(date("dtpEndDate", "EndDate", "to", Enter::Stays, "Label2"))},
                                             true)}
                  + encoderChoice(1) + shiftFrame()
                  + std::vector<PartPtr>{
                      CheckBox("chkDetail", "Detailed", false, false, "Detailed"),
                      CheckBox("chkCard", "Include Card Percentage and WTax", false, true, "Card", "KRA")};
        d.clearedByCancel = {"SelectedDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmReportDateRangeShift", {}, Frame::Report);
        // Both ends of the period come from pickers named with an index, while the results keep
        // the plain names StartDate and EndDate.
        d.parts = std::vector<PartPtr>{Dates(DefaultDate::CutOffDate,
                                             {date("dtpReportDate(0)", "StartDate", "Report Date:", Enter::MovesOn),
                                              date("dtpReportDate(1)", "EndDate", "to", Enter::MovesOn)},
                                             true)}
                  + encoderChoice(0);
        // After Cancel an empty StartDate marks that no period was chosen; EndDate keeps the value
        // last stored.
        d.clearedByCancel = {"StartDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmReportRangeORShift", {}, Frame::Report);
        d.parts = std::vector<PartPtr>{ORRange()} + encoderChoice(1) + shiftFrame();
        // Both receipt ranges and the collector are cleared together, so nothing of an earlier
        // choice among them is left after Cancel.
        d.clearedByCancel = {"SelectedStartORVat", "SelectedEndORVat", "SelectedStartORNonVat", "SelectedEndORNonVat",
                             "SelectedCollector"};
        all.push_back(d);
    }
    // The periods longer than a day: no default button, Escape cancels.
    {
        SelectionDesign d = design("frmSelectMonth", "Select Month");
        // A month stores all three results named below: its first day as SelectedDate and
        // StartDate, and its last as EndDate.
        d.parts = {ReportPeriod(Period::Month, "Report Month:", "MM/yyyy")};
        d.clearedByCancel = {"SelectedDate", "StartDate", "EndDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmSelectQuarter", "Select Quarter");
        // The picker shows only the year, as the quarter comes from the list beside it.
        d.parts = {ReportPeriod(Period::Quarter, "Report Quarter:", "yyyy")};
        d.clearedByCancel = {"SelectedQuarter", "StartDate", "EndDate"};
        all.push_back(d);
    }
    {
        // A year, though its caption and label speak of a month.
        SelectionDesign d = design("frmSelectYear", "Select Month");
        // Only the year of the picked day counts: any day in 2024 gives 01/01/2024 to 12/31/2024.
        d.parts = {ReportPeriod(Period::Year, "Report Month:", "yyyy")};
        d.clearedByCancel = {"StartDate", "EndDate"};
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmSelectMonthCollector", "Select Month");
        // MonthStart stores the first of the month as SelectedDate and no StartDate or EndDate,
        // unlike Month above.
        d.parts = {ReportPeriod(Period::MonthStart, "Report Date:", "MMMM yyyy"),
                   Collector(Shape::Month, DefaultCollector::EmployeeCode)};
        d.cancelChecksCollector = true;
        d.clearedByCancel = {"SelectedDate"};
        all.push_back(d);
    }
    // The doctors' reports of a period: the picture at the left, no
    // caption, no maximize button.
    for (const char* name : {"frmSortedPerOR", "frmDoctorsCopy", "frmPerDoctorPerOR"}) {
        // Three dialogs of one design that differ only in name; each gets its own parts and later
        // its own results.
        SelectionDesign d = design(name, {}, Frame::Report);
        d.picture = true;
        d.maximizeButton = false;
        d.parts = PeriodAndEncoder({.perEncoder = true, .criteriaShown = true, .shiftList = true});
        all.push_back(d);
    }
    {
        SelectionDesign d = design("frmDVNumber", "Enter Batch Number", Frame::Fixed);
        d.parts = {TextBoxes({}, {{"txtBatch", "Batch Number:", "Batch", 10, true}})};
        all.push_back(d);
    }
    {
        // The DV date stands above the period.
        SelectionDesign d = design("frmReportProfVoucher", "Doctors Professional Fees Voucher", Frame::Fixed);
        // Parts are laid out in list order. The voucher date is a Dates part of its own, which
        // keeps it apart from the two pickers of the period.
        d.parts = {TextBoxes({}, {{"txtBatchNumber", "DV No.(Batch)", "Batch"}}),
                   Dates(DefaultDate::Today, {date("dtpDVDate", "DVDate", "DV Date ")}),
                   Dates(DefaultDate::Today,
                         {date("dtpReportDate(0)", "StartDate", "Report Date:"),
                          date("dtpReportDate(1)", "EndDate", "to")},
                         true)};
        all.push_back(d);
    }
    return all;
}

// Made once, at the first call. The map holds shared pointers because a dialog cannot be copied,
// while a QMap value has to be.
QMap<QString, std::shared_ptr<SelectionDialog>>& dialogs()
{
    static QMap<QString, std::shared_ptr<SelectionDialog>> byName = [] {
        QMap<QString, std::shared_ptr<SelectionDialog>> made;
        for (SelectionDesign& design : designs()) {
            // Copied before the design is moved into its dialog, which would leave its name
            // unusable as the key.
            const QString name = design.name;
            made.insert(name, std::make_shared<SelectionDialog>(std::move(design)));
        }
        return made;
    }();
    return byName;
}

// The name must be one that designs() defines, as the pointer is dereferenced unchecked. The
// reference outlives the temporary pointer because the map keeps its own.
SelectionDialog& named(const char* name) { return *dialogs().value(name); }

} // namespace

SelectionDialog& frmSelectDate() { return named("frmSelectDate"); }
SelectionDialog& frmSelectDateRange() { return named("frmSelectDateRange"); }
SelectionDialog& frmSelectDateCollector() { return named("frmSelectDateCollector"); }
SelectionDialog& frmSelectDateRangeCollector() { return named("frmSelectDateRangeCollector"); }
SelectionDialog& frmReportDate() { return named("frmReportDate"); }
SelectionDialog& frmReportDateShift() { return named("frmReportDateShift"); }
SelectionDialog& frmReportDateRangeShift() { return named("frmReportDateRangeShift"); }
SelectionDialog& frmReportRangeORShift() { return named("frmReportRangeORShift"); }

SelectionDialog& frmSelectMonth() { return named("frmSelectMonth"); }
SelectionDialog& frmSelectQuarter() { return named("frmSelectQuarter"); }
SelectionDialog& frmSelectYear() { return named("frmSelectYear"); }
SelectionDialog& frmSelectMonthCollector() { return named("frmSelectMonthCollector"); }

// Takes a name known only at run time and gives nullptr when no design has it. It also reaches the
// dialogs without an accessor above, such as frmDVNumber.
SelectionDialog* SelectionDialogNamed(const QString& name) { return dialogs().value(name).get(); }

void ResetSelectionDialogs()
{
    // Clears the windows and results but keeps the dialog objects, so references handed out
    // earlier remain valid.
    for (const auto& dialog : dialogs()) dialog->Reset();
}

} // namespace selection
