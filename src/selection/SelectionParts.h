#pragma once
// The parts a selection dialog is assembled from, and its design: which
// parts, its window and buttons, and what its Cancel clears. Each part lays
// out its controls on every load, sets their defaults and, on View Report,
// stores what was chosen in the dialog's results by name.

#include "services/environment/CollectorIDCheck.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace selection {

class PartsPanel;

// The results of a dialog by name ("SelectedDate", "Card" ...).
using Results = QMap<QString, QVariant>;

class Part
{
public:
    virtual ~Part() = default;
    // Adds the part's controls, fresh, to the panel.
    virtual void build(PartsPanel& form) const = 0;
    // Sets their defaults, once every part is built.
    virtual void load(PartsPanel& form) const { (void)form; }
    // Stores what they hold in the results.
    virtual void view(const PartsPanel& form, Results& results) const
    {
        (void)form;
        (void)results;
    }
    // Whether View Report may store the results and close; a part that
    // refuses keeps the dialog open as it is.
    virtual bool allowsView(PartsPanel& form) const
    {
        (void)form;
        return true;
    }
};
using PartPtr = std::shared_ptr<const Part>;

// Where a default date comes from: the server's date read at start-up, the
// collection date, or the workstation's date when the dialog loads.
enum class DefaultDate { ServerDate, CutOffDate, Today };

// A date or time picker, its label before it and the result it gives.
struct Picker
{
    enum class Kind { Date, EndTime };
    QString name;
    QString result;
    QString label;
    QString labelName;  // the label's object name, when a caller reaches it
    bool hidden = false;
    bool enterMovesOn = false;  // Enter moves to the next field
    Kind kind = Kind::Date;
};

// The pickers: every date picker gets the default date, the end-time picker
// midnight. A column lays them out one under the other, a row side by side.
PartPtr Dates(DefaultDate from, std::vector<Picker> pickers, bool row = false);

// Controls that the hospital of this client code sees; others keep them hidden.
PartPtr ShownForClient(QString client, QStringList controls);

// A control whose Enabled follows whether an option is chosen: on every
// click of one of the group's options, and on load only when atLoad.
struct Follower
{
    QString control;
    int option;
    bool atLoad;
};

// Option buttons "<array>(0)", "<array>(1)" ... in a frame, one chosen.
PartPtr Options(QString frame, QString array, QStringList captions, int chosen, std::vector<Follower> followers = {});

// Whose ID the collector box proposes, beside the cashier's name.
enum class DefaultCollector { CollectorID, EmployeeCode };

// The collector boxes under "Collector:" with their check; the result
// SelectedCollector is the trimmed ID, or empty unless the option named by
// onlyWhen is chosen (when one is named).
PartPtr Collector(services::CollectorIDCheck::Shape shape, DefaultCollector from, QString frame = {},
                  QString onlyWhen = {});

// Which item the shift list proposes: the first of the split-night
// loader's list, or, from the build's own list (one item per shift), the
// item of the run's Shift minus one when Shift is a number (none when the
// list has no such item).
enum class ShiftDefault { First, RunShift };

// The shift list with its default item chosen; Shift and ShiftName are the
// chosen item's code and text, or empty unless the option named by onlyWhen
// is chosen. A database error while the run's shifts are read is told and
// leaves the list empty.
PartPtr ShiftChoice(QString frame, QString onlyWhen, ShiftDefault from = ShiftDefault::First);

// A check box and the Boolean result it gives, hidden or not; when
// checkedOnlyFor names a client code, other hospitals get it unchecked and
// hidden.
PartPtr CheckBox(QString name, QString caption, bool visible, bool checked, QString result,
                 QString checkedOnlyFor = {});

// Labelled text boxes, in a frame when one is named, each giving its text
// as typed as a result. A box takes at most maxLength characters when that
// is above 0; Enter in it moves to the next field when enterMovesOn.
struct TextEntry
{
    QString name;
    QString label;
    QString result;
    int maxLength = 0;
    bool enterMovesOn = false;
};
PartPtr TextBoxes(QString frame, std::vector<TextEntry> boxes);

// Option buttons "<array>(first)", "<array>(first + 1)" ... in a frame, the
// one at index chosen (of captions) chosen at load, and the chosen one's
// value given as a result.
PartPtr Choice(QString frame, QString array, int first, QStringList captions, QStringList values, int chosen,
               QString result);

// The frame of that caption, laid out by the parts before this one, kept
// from view or from use.
PartPtr FrameState(QString frame, bool visible, bool enabled);

// The frame "OR Number Range" with the VAT and non-VAT start and end
// boxes, which a caller fills; their texts are passed on as they stand.
PartPtr ORRange();

// What a period dialog asks for, and what View Report stores:
//  - Month: SelectedDate (the month's first day as "MM/01/yyyy"), StartDate
//    and EndDate (its first and last day);
//  - MonthStart: SelectedDate only;
//  - Quarter: SelectedQuarter ("1" to "4"), StartDate and EndDate;
//  - Year: StartDate ("01/01/" and the year) and EndDate ("12/31/" and it).
enum class Period { Month, MonthStart, Quarter, Year };

// The label and the date picker "dtpReportDate" with its display format,
// proposing the server date read at start-up; for a quarter, the list
// "cboQuarter" between them with the quarter of that date chosen. Only the
// picker's year and month count, and for a quarter only its year.
PartPtr ReportPeriod(Period period, QString label, QString format);

// The period and encoders a doctors' report covers:
//
//   "Report Date:" dtpReportDate(0) "to" dtpReportDate(1), both the
//       collection date at load, Enter moving on (StartDate, EndDate)
//   frame "Report Options": optReportOption(0) "All Encoders",
//       optReportOption(1) "Per Encoder", the report-shape collector boxes
//       (the logged-in user's employee code and the cashier's name); only a
//       click on an encoder option opens or closes the code box, and every
//       load opens it (SelectedCollector: the trimmed code under "Per
//       Encoder", else empty)
//   frame "Report Criteria", disabled: optOptions(0) "With Tax" (chosen),
//       optOptions(1) "Without Tax" (TaxFlag: "W" or "O")
//   frame "Shift", never seen, when asked for: optShift(0) "All Shifts"
//       (chosen), optShift(1) "Specific Shift", cmbShift proposing the run's
//       shift
struct PeriodAndEncoderChoice
{
    bool perEncoder = true;  // the encoder option chosen at load
    bool criteriaShown = true;
    bool shiftList = false;
};
std::vector<PartPtr> PeriodAndEncoder(PeriodAndEncoderChoice choice);

struct SelectionDesign
{
    // The small window with a picture at the left and a fixed border,
    // centred on the screen; the report options' sizable window without a
    // caption, centred on its owner; or a small fixed window centred on the
    // screen with no picture.
    enum class Frame { Picture, Report, Fixed };

    QString name;
    QString caption;
    QString viewCaption = "&View Report";
    Frame frame = Frame::Picture;
    bool maximizeButton = true;  // report frame
    bool picture = false;  // the picture at the left of a report frame too
    std::vector<PartPtr> parts;
    bool viewIsDefault = false;  // Enter runs View Report
    bool cancelOnEscape = true;  // Escape runs Cancel
    bool cancelChecksCollector = false;  // a click on Cancel runs the collector check first
    bool formKeys = false;  // the form-level keys: Enter moves on, no apostrophe, capitals
    QStringList clearedByCancel;
};

} // namespace selection
