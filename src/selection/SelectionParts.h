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

class SelectionForm;

// The results of a dialog by name ("SelectedDate", "Card" ...).
using Results = QMap<QString, QVariant>;

class Part
{
public:
    virtual ~Part() = default;
    // Adds the part's controls, fresh, to the form.
    virtual void build(SelectionForm& form) const = 0;
    // Sets their defaults, once every part is built.
    virtual void load(SelectionForm& form) const { (void)form; }
    // Stores what they hold in the results.
    virtual void view(const SelectionForm& form, Results& results) const
    {
        (void)form;
        (void)results;
    }
    // Whether View Report may store the results and close; a part that
    // refuses keeps the dialog open as it is.
    virtual bool allowsView(SelectionForm& form) const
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

// The shift list, filled by the split-night loader with its first item
// chosen; Shift and ShiftName are the chosen item's code and text, or
// empty unless the option named by onlyWhen is chosen.
PartPtr ShiftChoice(QString frame, QString onlyWhen);

// A check box and the Boolean result it gives, hidden or not; when
// checkedOnlyFor names a client code, other hospitals get it unchecked and
// hidden.
PartPtr CheckBox(QString name, QString caption, bool visible, bool checked, QString result,
                 QString checkedOnlyFor = {});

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

struct SelectionDesign
{
    // The small window with a picture at the left and a fixed border,
    // centred on the screen, or the report options' sizable window without
    // a caption, centred on its owner.
    enum class Frame { Picture, Report };

    QString name;
    QString caption;
    QString viewCaption = "&View Report";
    Frame frame = Frame::Picture;
    bool maximizeButton = true;  // report frame
    std::vector<PartPtr> parts;
    bool viewIsDefault = false;  // Enter runs View Report
    bool cancelOnEscape = true;  // Escape runs Cancel
    bool cancelChecksCollector = false;  // a click on Cancel runs the collector check first
    bool formKeys = false;  // the form-level keys: Enter moves on, no apostrophe, capitals
    QStringList clearedByCancel;
};

} // namespace selection
