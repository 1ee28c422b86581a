/*
 * Supplies the building blocks of the selection dialogs: each lays controls out in a PartsPanel
 * (build), gives them the run's starting values (load) and writes the user's choices into Results
 * under agreed keys (view). A part holds only its design; the controls live in the panel and are
 * found again by object name, so build has to come before load and view. Names are also how parts
 * work together, as when an option enables another part's box or decides whether its value is
 * passed on. The factories at the end wrap the parts in shared pointers, and PeriodAndEncoder
 * combines several into one ready set.
 */
#include "SelectionParts.h"

#include "PartsPanel.h"
#include "SelectionTexts.h"
#include "PartWidgets.h"
#include "ReportPeriods.h"

#include "services/CurrentUserValues.h"
#include "services/ShiftLists.h"
#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/EnterKeys.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/MessageBox.h"
#include "platform/db/Error.h"
#include "platform/text/Convert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include <array>
#include <cmath>

namespace selection {
namespace {

// A text box whose text is not selected when the focus comes in by Tab:
// the user goes on typing where the text ends.
class TextBox : public QLineEdit
{
public:
    explicit TextBox(QWidget* parent) : QLineEdit(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // The base class selects the whole text when focus comes by Tab, so deselect has to follow
        // it.
        QLineEdit::focusInEvent(event);
        deselect();
    }
};

// Whether the option named by onlyWhen is chosen; no name: always.
bool chosen(const PartsPanel& form, const QString& onlyWhen)
{
    if (onlyWhen.isEmpty()) return true;
    // A named option that the panel does not have counts as not chosen, so the part that asks
    // passes an empty value on.
    const auto* option = form.control<QRadioButton>(onlyWhen);
    return option && option->isChecked();
}

// The object name of one option: "optShift" and 1 give "optShift(1)". Followers and onlyWhen
// conditions find options by this exact spelling, so a change here must be made in those strings
// too.
QString optionName(const QString& array, int index) { return array + '(' + QString::number(index) + ')'; }

// Date pickers, and times of day for an end time, each with an optional caption. They all start
// from one default day, and each writes its own result, hidden or not.
class DatesPart : public Part
{
public:
    DatesPart(DefaultDate from, std::vector<Picker> pickers, bool row)
        : from_(from), pickers_(std::move(pickers)), row_(row)
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* grid = new QGridLayout;
        int column = 0;
        int line = 0;
        for (const Picker& p : pickers_) {
            QWidget* picker = nullptr;
            if (p.kind == Picker::Kind::EndTime) {
                auto* time = new QTimeEdit(&form);
                time->setDisplayFormat("h:mm:ss AP");
                picker = time;
            } else {
                picker = NewDatePicker(form, p.name);
            }
            picker->setObjectName(p.name);
            if (p.enterMovesOn) new ui::EnterMovesOn(picker);
            QLabel* caption = p.label.isEmpty() ? nullptr : NewLabel(form, p.label, p.labelName);
            if (caption) grid->addWidget(caption, line, column++);
            grid->addWidget(picker, line, column++);
            // Caption and picker are hidden one by one, so whoever shows the picker later must
            // also show the caption, by its labelName.
            if (p.hidden) {
                picker->hide();
                if (caption) caption->hide();
            }
            if (!row_) {
                ++line;
                column = 0;
            }
        }
        // The pickers keep their own width; the room left is at the right.
        grid->setColumnStretch(grid->columnCount(), 1);
        form.area().addLayout(grid);
    }

    void load(PartsPanel& form) const override
    {
        const QDate date = DefaultDay(from_);
        for (const Picker& p : pickers_) {
            // An end time starts at midnight whatever the default day is. A date picker keeps its
            // present date when the default day is not valid.
            if (p.kind == Picker::Kind::EndTime) form.control<QTimeEdit>(p.name)->setTime(QTime(0, 0));
            else if (date.isValid()) form.control<QDateEdit>(p.name)->setDate(date);
        }
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        for (const Picker& p : pickers_) {
            if (p.kind == Picker::Kind::EndTime) results[p.result] = EndTime(form.control<QTimeEdit>(p.name)->time());
            else results[p.result] = DateText(form.control<QDateEdit>(p.name)->date());
        }
    }

private:
    DefaultDate from_;
    std::vector<Picker> pickers_;
    // True puts all pickers on one line, false gives each its own.
    bool row_;
};

// Reveals controls that other parts have built hidden, when the run's client is the named one. It
// never hides anything, so for other clients the controls stay as they were built.
class ShownForClientPart : public Part
{
public:
    ShownForClientPart(QString client, QStringList controls) : client_(std::move(client)), controls_(std::move(controls)) {}

    void build(PartsPanel&) const override {}
    void load(PartsPanel& form) const override
    {
        if (session::Working().ClientName != client_) return;
        // Each name must belong to a control already in the panel, since the pointer is used
        // unchecked.
        for (const QString& name : controls_) form.control(name)->show();
    }

private:
    QString client_;
    QStringList controls_;
};

// Radio buttons that steer other controls. The part writes no result itself: its choice takes
// effect through the followers and through the parts whose onlyWhen names one of its options.
class OptionsPart : public Part
{
public:
    OptionsPart(QString frame, QString array, QStringList captions, int chosen, std::vector<Follower> followers)
        : frame_(std::move(frame)), array_(std::move(array)), captions_(std::move(captions)), chosen_(chosen),
          followers_(std::move(followers))
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < captions_.size(); ++i) {
            auto* option = ui::named<QRadioButton>(&form, optionName(array_, i), captions_[i]);
            option->setChecked(i == chosen_);
            row->addWidget(option);
            // The signal comes from a click, not from setChecked, which is why load calls follow
            // itself. The panel as context ends the connection with the panel; the part, captured
            // by pointer, must live as long as the panel does.
            QObject::connect(option, &QRadioButton::clicked, &form, [this, &form] { follow(form, false); });
        }
        row->addStretch();
        form.area(frame_).addLayout(row);
    }

    // A load after the first (a panel started afresh) chooses the first
    // option again; a control that follows only clicks opens again.
    void load(PartsPanel& form) const override
    {
        if (QRadioButton* option = form.control<QRadioButton>(optionName(array_, chosen_))) option->setChecked(true);
        follow(form, true);
    }

private:
    // Enables each follower only while its option is chosen, except that at load a follower
    // without atLoad is enabled regardless. In PeriodAndEncoder txtCollectorID is therefore open
    // at load even under "All Encoders", and closes once that option is clicked; cmbShift, with
    // atLoad set, starts closed because option 0 is chosen.
    void follow(PartsPanel& form, bool loading) const
    {
        for (const Follower& f : followers_) {
            QWidget* control = form.control(f.control);
            if (!control) continue;
            if (loading && !f.atLoad) control->setEnabled(true);
            else control->setEnabled(form.control<QRadioButton>(optionName(array_, f.option))->isChecked());
        }
    }

    QString frame_;
    QString array_;
    QStringList captions_;
    int chosen_;
    std::vector<Follower> followers_;
};

// The collector's ID and name with the check that ties them together. Only the ID is passed on, as
// "SelectedCollector".
class CollectorPart : public Part
{
public:
    CollectorPart(services::CollectorIDCheck::Shape shape, DefaultCollector from, QString frame, QString onlyWhen)
        : shape_(shape), from_(from), frame_(std::move(frame)), onlyWhen_(std::move(onlyWhen))
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* id = ui::named<TextBox>(&form, "txtCollectorID");
        id->setMaximumWidth(90);
        auto* name = ui::named<TextBox>(&form, "txtCollectorName");
        name->setReadOnly(true);
        // Read-only alone would still let Tab stop here; without focus, Tab goes past the name.
        name->setFocusPolicy(Qt::NoFocus);
        name->setMinimumWidth(220);
        auto* row = new QHBoxLayout;
        row->addWidget(NewLabel(form, "Collector:", {}));
        row->addWidget(id);
        row->addWidget(name);
        form.area(frame_).addLayout(row);
        // The panel hands this check on to SelectionForm::finish, so the part must be built before
        // finish runs.
        form.setCollectorCheck(new services::CollectorIDCheck(id, name, shape_));
    }

    void load(PartsPanel& form) const override
    {
        const session::WorkingValues& w = session::Working();
        // The ID first: in the report shape a new ID empties the name.
        form.control<QLineEdit>("txtCollectorID")
            ->setText(from_ == DefaultCollector::CollectorID ? w.CollectorID : services::CurrentEmployeeCode());
        form.control<QLineEdit>("txtCollectorName")->setText(w.CashierName);
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        // The ID counts only while the onlyWhen option is chosen. With "optReportOption(1)" as the
        // condition and "All Encoders" chosen, the result is empty even if an ID stands in the
        // box.
        results["SelectedCollector"] =
            chosen(form, onlyWhen_) ? form.control<QLineEdit>("txtCollectorID")->text().trimmed() : QString();
    }

private:
    services::CollectorIDCheck::Shape shape_;
    DefaultCollector from_;
    QString frame_;
    QString onlyWhen_;
};

// The list item of the shift number minus one; -1 (no item) for a shift
// that is not a number or whose item the list does not have.
int shiftItem(const QString& shift, int items)
{
    if (!text::IsNumeric(shift)) return -1;
    const double item = text::Val(shift) - 1;
    // With three items, shift "2" gives item 1, while "0" (item -1), "4" (item 3) and "1.5" (item
    // 0.5) all give -1. The range is tested on the double, so the cast below cannot overflow.
    if (item != std::floor(item) || item < 0 || item >= items) return -1;
    return int(item);
}

// The shift list. The combo box shows the items while the panel's ShiftCodes holds the code for
// each row, so the two must be filled and emptied together.
class ShiftChoicePart : public Part
{
public:
    ShiftChoicePart(QString frame, QString onlyWhen, ShiftDefault from)
        : frame_(std::move(frame)), onlyWhen_(std::move(onlyWhen)), from_(from)
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* list = ui::named<QComboBox>(&form, "cmbShift");
        list->setEditable(false);
        list->setMinimumContentsLength(22);
        form.area(frame_).addWidget(list);
    }

    void load(PartsPanel& form) const override
    {
        auto* list = form.control<QComboBox>("cmbShift");
        list->clear();
        form.ShiftCodes.clear();
        if (from_ == ShiftDefault::RunShift) {
            // The window opens all the same, with an empty list.
            services::ShiftList shifts;
            try {
                shifts = services::LoadShifts();
            } catch (const db::DbException& e) {
                // After the message the code goes on with an empty ShiftList, so both the combo
                // box and ShiftCodes stay empty. Only this branch catches the database error; one
                // thrown while loading the split night list passes to the caller.
                ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
            }
            list->addItems(shifts.Items);
            form.ShiftCodes = shifts.ShiftCodes;
            // An index of -1 leaves the list without a selection, and view then passes an empty
            // shift until the user picks one.
            list->setCurrentIndex(shiftItem(session::Working().Shift, list->count()));
            return;
        }
        const services::ShiftList shifts = services::LoadShiftsSplitNight();
        list->addItems(shifts.Items);
        form.ShiftCodes = shifts.ShiftCodes;
        if (list->count() > 0) list->setCurrentIndex(0);
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        // An empty list passes no shift on.
        const auto* list = form.control<QComboBox>("cmbShift");
        const int item = list->currentIndex();
        // The row must exist in ShiftCodes as well, as it indexes that list below. If the
        // condition fails, both results are still written, as empty strings, so no shift from an
        // earlier view remains under these keys.
        const bool any = chosen(form, onlyWhen_) && item >= 0 && item < form.ShiftCodes.size();
        results["Shift"] = any ? form.ShiftCodes[item] : QString();
        results["ShiftName"] = any ? list->itemText(item) : QString();
    }

private:
    QString frame_;
    QString onlyWhen_;
    ShiftDefault from_;
};

// A single check box passed on as a boolean. It may be meant for one client: checkedOnlyFor names
// that client, and an empty name means the box serves all.
class CheckBoxPart : public Part
{
public:
    CheckBoxPart(QString name, QString caption, bool visible, bool checked, QString result, QString checkedOnlyFor)
        : name_(std::move(name)), caption_(std::move(caption)), visible_(visible), checked_(checked),
          result_(std::move(result)), checkedOnlyFor_(std::move(checkedOnlyFor))
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* box = ui::named<QCheckBox>(&form, name_, caption_);
        box->setChecked(checked_);
        box->setVisible(visible_);
        form.area().addWidget(box);
    }

    void load(PartsPanel& form) const override
    {
        // For the named client the box stays as it is; load does not set checked_ again. For other
        // clients it is cleared as well as hidden, because view reads it even when it cannot be
        // seen.
        if (checkedOnlyFor_.isEmpty() || session::Working().ClientName == checkedOnlyFor_) return;
        auto* box = form.control<QCheckBox>(name_);
        box->setChecked(false);
        box->hide();
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        results[result_] = form.control<QCheckBox>(name_)->isChecked();
    }

private:
    QString name_;
    QString caption_;
    bool visible_;
    bool checked_;
    QString result_;
    QString checkedOnlyFor_;
};

// The four receipt number boxes, in two lines of start and end. The texts are passed on exactly as
// typed, untrimmed and unchecked.
class ORRangePart : public Part
{
public:
    void build(PartsPanel& form) const override
    {
        auto* grid = new QGridLayout;
        for (int i = 0; i < int(boxes().size()); ++i) {
            const Box& b = boxes()[size_t(i)];
            auto* box = ui::named<TextBox>(&form, b.name);
            new ui::EnterMovesOn(box);
            // Two boxes to a line, each pair starting at an even column: box 0 goes to (0,0), 1 to
            // (0,2), 2 to (1,0) and 3 to (1,2).
            ui::addLabelled(grid, i / 2, (i % 2) * 2, b.label, box);
        }
        form.area("OR Number Range").addLayout(grid);
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        for (const Box& b : boxes()) results[b.result] = form.control<QLineEdit>(b.name)->text();
    }

private:
    struct Box
    {
        const char* name;
        const char* label;
        const char* result;
    };
    // One table serves both build and view, so the object names and result keys cannot drift
    // apart.
    static const std::array<Box, 4>& boxes()
    {
        static const std::array<Box, 4> list = {{
            {"txtStartORVat", "(VAT) Start:", "SelectedStartORVat"},
            {"txtEndORVat", "End:", "SelectedEndORVat"},
            {"txtStartORNonVat", "(Non-VAT) Start:", "SelectedStartORNonVat"},
            {"txtEndORNonVat", "End:", "SelectedEndORNonVat"},
        }};
        return list;
    }
};

// Captioned text boxes, one to a line, whose texts are passed on as typed, spaces included.
class TextBoxesPart : public Part
{
public:
    TextBoxesPart(QString frame, std::vector<TextEntry> boxes) : frame_(std::move(frame)), boxes_(std::move(boxes)) {}

    void build(PartsPanel& form) const override
    {
        auto* grid = new QGridLayout;
        int line = 0;
        for (const TextEntry& b : boxes_) {
            auto* box = ui::box(&form, b.name);
            // Typed as the user types it: no capitals forced.
            box->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
            // A maxLength of 0 or less sets no limit of the part's own.
            if (b.maxLength > 0) box->setMaxLength(b.maxLength);
            if (b.enterMovesOn) new ui::EnterMovesOn(box);
            grid->addWidget(NewLabel(form, b.label, {}), line, 0);
            grid->addWidget(box, line++, 1);
        }
        form.area(frame_).addLayout(grid);
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        for (const TextEntry& b : boxes_) results[b.result] = form.control<QLineEdit>(b.name)->text();
    }

private:
    QString frame_;
    std::vector<TextEntry> boxes_;
};

// Radio buttons that, unlike OptionsPart, pass a value on: the entry of values_ at the position of
// the chosen caption. There must be at least as many values as captions.
class ChoicePart : public Part
{
public:
    ChoicePart(QString frame, QString array, int first, QStringList captions, QStringList values, int chosen,
               QString result)
        : frame_(std::move(frame)), array_(std::move(array)), first_(first), captions_(std::move(captions)),
          values_(std::move(values)), chosen_(chosen), result_(std::move(result))
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < captions_.size(); ++i) {
            auto* option = ui::named<QRadioButton>(&form, optionName(array_, first_ + i), captions_[i]);
            row->addWidget(option);
        }
        row->addStretch();
        form.area(frame_).addLayout(row);
    }

    void load(PartsPanel& form) const override
    {
        // chosen_ counts positions from 0, while the object names count from first_: with first_ 1
        // and chosen_ 0 the option is number 1. Setting it in code works even in a disabled frame.
        form.control<QRadioButton>(optionName(array_, first_ + chosen_))->setChecked(true);
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        // If no option is checked, the result key is left untouched rather than emptied.
        for (int i = 0; i < captions_.size(); ++i)
            if (form.control<QRadioButton>(optionName(array_, first_ + i))->isChecked()) results[result_] = values_[i];
    }

private:
    QString frame_;
    QString array_;
    int first_;
    QStringList captions_;
    QStringList values_;
    int chosen_;
    QString result_;
};

// Shows or hides, and enables or disables, a whole frame with the controls inside it. It acts
// once, during build.
class FrameStatePart : public Part
{
public:
    FrameStatePart(QString frame, bool visible, bool enabled)
        : frame_(std::move(frame)), visible_(visible), enabled_(enabled)
    {
    }

    void build(PartsPanel& form) const override
    {
        QGroupBox* box = form.frame(frame_);
        // A frame the panel does not have at this point is passed over; PeriodAndEncoder
        // accordingly lists this part after those laid out in the frame.
        if (!box) return;
        box->setVisible(visible_);
        box->setEnabled(enabled_);
    }

private:
    QString frame_;
    bool visible_;
    bool enabled_;
};

} // namespace

QLabel* NewLabel(PartsPanel& form, const QString& caption, const QString& name)
{
    return ui::named<QLabel>(&form, name, caption);
}

QDateEdit* NewDatePicker(PartsPanel& form, const QString& name, const QString& format)
{
    auto* date = ui::datePicker(&form, name, format);
    // A QDateEdit left to itself starts at 14 September 1752; this lets earlier days be entered
    // too.
    date->setMinimumDate(QDate(1601, 1, 1));
    return date;
}

// Whatever is neither the cut-off date nor today falls to the server's day. The result may be
// invalid, which DatesPart::load tests before using it.
QDate DefaultDay(DefaultDate from)
{
    const session::WorkingValues& w = session::Working();
    if (from == DefaultDate::CutOffDate) return w.CutOffDate.date();
    if (from == DefaultDate::Today) return QDate::currentDate();
    return DayOf(w.ServerDate);
}

PartPtr Dates(DefaultDate from, std::vector<Picker> pickers, bool row)
{
    return std::make_shared<DatesPart>(from, std::move(pickers), row);
}

PartPtr ShownForClient(QString client, QStringList controls)
{
    return std::make_shared<ShownForClientPart>(std::move(client), std::move(controls));
}

PartPtr Options(QString frame, QString array, QStringList captions, int chosen, std::vector<Follower> followers)
{
    return std::make_shared<OptionsPart>(std::move(frame), std::move(array), std::move(captions), chosen,
                                         std::move(followers));
}

PartPtr Collector(services::CollectorIDCheck::Shape shape, DefaultCollector from, QString frame, QString onlyWhen)
{
    return std::make_shared<CollectorPart>(shape, from, std::move(frame), std::move(onlyWhen));
}

PartPtr ShiftChoice(QString frame, QString onlyWhen, ShiftDefault from)
{
    return std::make_shared<ShiftChoicePart>(std::move(frame), std::move(onlyWhen), from);
}

PartPtr TextBoxes(QString frame, std::vector<TextEntry> boxes)
{
    return std::make_shared<TextBoxesPart>(std::move(frame), std::move(boxes));
}

PartPtr Choice(QString frame, QString array, int first, QStringList captions, QStringList values, int chosen,
               QString result)
{
    return std::make_shared<ChoicePart>(std::move(frame), std::move(array), first, std::move(captions),
                                        std::move(values), chosen, std::move(result));
}

PartPtr FrameState(QString frame, bool visible, bool enabled)
{
    return std::make_shared<FrameStatePart>(std::move(frame), visible, enabled);
}

// The set of parts for a report over a period, by encoder. perEncoder only picks the option chosen
// at load; criteriaShown only shows the tax frame, which stays disabled, so "optOptions(0)"
// remains checked and "TaxFlag" is "W".
std::vector<PartPtr> PeriodAndEncoder(PeriodAndEncoderChoice choice)
{
    Picker from;
    from.name = "dtpReportDate(0)";
    from.result = "StartDate";
    from.label = "Report Date:";
    from.enterMovesOn = true;
    // The end picker starts as a copy of the first, so it keeps enterMovesOn; its name, result and
    // caption must then be replaced, or both would share one control name and one result key.
    Picker to = from;
    to.name = "dtpReportDate(1)";
    to.result = "EndDate";
    to.label = "to";
    std::vector<PartPtr> parts = {
        Dates(DefaultDate::CutOffDate, {from, to}, true),
        Options("Report Options", "optReportOption", {"All Encoders", "Per Encoder"}, choice.perEncoder ? 1 : 0,
                {{"txtCollectorID", 1, false}}),
        Collector(services::CollectorIDCheck::Shape::Report, DefaultCollector::EmployeeCode, "Report Options",
                  "optReportOption(1)"),
        // Nothing lets the user choose another tax option.
        Choice("Report Criteria", "optOptions", 0, {"With Tax", "Without Tax"}, {"W", "O"}, 0, "TaxFlag"),
        FrameState("Report Criteria", choice.criteriaShown, false),
    };
    if (choice.shiftList) {
        // Laid out where the window never shows it: no choice is made in it.
        parts.push_back(Options("Shift", "optShift", {"All Shifts", "Specific Shift"}, 0, {{"cmbShift", 1, true}}));
        // The list is loaded even though its frame is hidden, so a database error still brings up
        // its message. As "optShift(0)" stays chosen, the condition on "optShift(1)" fails and
        // "Shift" and "ShiftName" are passed on empty.
        parts.push_back(ShiftChoice("Shift", "optShift(1)", ShiftDefault::RunShift));
        parts.push_back(FrameState("Shift", false, true));
    }
    return parts;
}

PartPtr CheckBox(QString name, QString caption, bool visible, bool checked, QString result, QString checkedOnlyFor)
{
    return std::make_shared<CheckBoxPart>(std::move(name), std::move(caption), visible, checked, std::move(result),
                                          std::move(checkedOnlyFor));
}

PartPtr ORRange() { return std::make_shared<ORRangePart>(); }

} // namespace selection
