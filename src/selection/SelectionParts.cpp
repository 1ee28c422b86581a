#include "SelectionParts.h"

#include "SelectionForm.h"
#include "SelectionTexts.h"
#include "PartWidgets.h"
#include "ReportPeriods.h"

#include "services/CurrentUserValues.h"
#include "services/ShiftLists.h"
#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FieldChecks.h"
#include "platform/ui/FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include <array>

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
        QLineEdit::focusInEvent(event);
        deselect();
    }
};

// Whether the option named by onlyWhen is chosen; no name: always.
bool chosen(const SelectionForm& form, const QString& onlyWhen)
{
    if (onlyWhen.isEmpty()) return true;
    const auto* option = form.control<QRadioButton>(onlyWhen);
    return option && option->isChecked();
}

QString optionName(const QString& array, int index) { return array + '(' + QString::number(index) + ')'; }

class DatesPart : public Part
{
public:
    DatesPart(DefaultDate from, std::vector<Picker> pickers, bool row)
        : from_(from), pickers_(std::move(pickers)), row_(row)
    {
    }

    void build(SelectionForm& form) const override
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

    void load(SelectionForm& form) const override
    {
        const QDate date = DefaultDay(from_);
        for (const Picker& p : pickers_) {
            if (p.kind == Picker::Kind::EndTime) form.control<QTimeEdit>(p.name)->setTime(QTime(0, 0));
            else if (date.isValid()) form.control<QDateEdit>(p.name)->setDate(date);
        }
    }

    void view(const SelectionForm& form, Results& results) const override
    {
        for (const Picker& p : pickers_) {
            if (p.kind == Picker::Kind::EndTime) results[p.result] = EndTime(form.control<QTimeEdit>(p.name)->time());
            else results[p.result] = DateText(form.control<QDateEdit>(p.name)->date());
        }
    }

private:
    DefaultDate from_;
    std::vector<Picker> pickers_;
    bool row_;
};

class ShownForClientPart : public Part
{
public:
    ShownForClientPart(QString client, QStringList controls) : client_(std::move(client)), controls_(std::move(controls)) {}

    void build(SelectionForm&) const override {}
    void load(SelectionForm& form) const override
    {
        if (session::Working().ClientName != client_) return;
        for (const QString& name : controls_) form.control(name)->show();
    }

private:
    QString client_;
    QStringList controls_;
};

class OptionsPart : public Part
{
public:
    OptionsPart(QString frame, QString array, QStringList captions, int chosen, std::vector<Follower> followers)
        : frame_(std::move(frame)), array_(std::move(array)), captions_(std::move(captions)), chosen_(chosen),
          followers_(std::move(followers))
    {
    }

    void build(SelectionForm& form) const override
    {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < captions_.size(); ++i) {
            auto* option = ui::named<QRadioButton>(&form, optionName(array_, i), captions_[i]);
            option->setChecked(i == chosen_);
            row->addWidget(option);
            QObject::connect(option, &QRadioButton::clicked, &form, [this, &form] { follow(form, false); });
        }
        row->addStretch();
        form.area(frame_).addLayout(row);
    }

    void load(SelectionForm& form) const override { follow(form, true); }

private:
    void follow(SelectionForm& form, bool loading) const
    {
        for (const Follower& f : followers_) {
            if (loading && !f.atLoad) continue;
            if (QWidget* control = form.control(f.control))
                control->setEnabled(form.control<QRadioButton>(optionName(array_, f.option))->isChecked());
        }
    }

    QString frame_;
    QString array_;
    QStringList captions_;
    int chosen_;
    std::vector<Follower> followers_;
};

class CollectorPart : public Part
{
public:
    CollectorPart(services::CollectorIDCheck::Shape shape, DefaultCollector from, QString frame, QString onlyWhen)
        : shape_(shape), from_(from), frame_(std::move(frame)), onlyWhen_(std::move(onlyWhen))
    {
    }

    void build(SelectionForm& form) const override
    {
        auto* id = ui::named<TextBox>(&form, "txtCollectorID");
        id->setMaximumWidth(90);
        auto* name = ui::named<TextBox>(&form, "txtCollectorName");
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        name->setMinimumWidth(220);
        auto* row = new QHBoxLayout;
        row->addWidget(NewLabel(form, "Collector:", {}));
        row->addWidget(id);
        row->addWidget(name);
        form.area(frame_).addLayout(row);
        form.setCollectorCheck(new services::CollectorIDCheck(id, name, shape_));
    }

    void load(SelectionForm& form) const override
    {
        const session::WorkingValues& w = session::Working();
        // The ID first: in the report shape a new ID empties the name.
        form.control<QLineEdit>("txtCollectorID")
            ->setText(from_ == DefaultCollector::CollectorID ? w.CollectorID : services::CurrentEmployeeCode());
        form.control<QLineEdit>("txtCollectorName")->setText(w.CashierName);
    }

    void view(const SelectionForm& form, Results& results) const override
    {
        results["SelectedCollector"] =
            chosen(form, onlyWhen_) ? form.control<QLineEdit>("txtCollectorID")->text().trimmed() : QString();
    }

private:
    services::CollectorIDCheck::Shape shape_;
    DefaultCollector from_;
    QString frame_;
    QString onlyWhen_;
};

class ShiftChoicePart : public Part
{
public:
    ShiftChoicePart(QString frame, QString onlyWhen) : frame_(std::move(frame)), onlyWhen_(std::move(onlyWhen)) {}

    void build(SelectionForm& form) const override
    {
        auto* list = ui::named<QComboBox>(&form, "cmbShift");
        list->setEditable(false);
        list->setMinimumContentsLength(22);
        form.area(frame_).addWidget(list);
    }

    void load(SelectionForm& form) const override
    {
        const services::ShiftList shifts = services::LoadShiftsSplitNight();
        auto* list = form.control<QComboBox>("cmbShift");
        list->addItems(shifts.Items);
        form.ShiftCodes = shifts.ShiftCodes;
        if (list->count() > 0) list->setCurrentIndex(0);
    }

    void view(const SelectionForm& form, Results& results) const override
    {
        // An empty list passes no shift on.
        const auto* list = form.control<QComboBox>("cmbShift");
        const int item = list->currentIndex();
        const bool any = chosen(form, onlyWhen_) && item >= 0 && item < form.ShiftCodes.size();
        results["Shift"] = any ? form.ShiftCodes[item] : QString();
        results["ShiftName"] = any ? list->itemText(item) : QString();
    }

private:
    QString frame_;
    QString onlyWhen_;
};

class CheckBoxPart : public Part
{
public:
    CheckBoxPart(QString name, QString caption, bool visible, bool checked, QString result, QString checkedOnlyFor)
        : name_(std::move(name)), caption_(std::move(caption)), visible_(visible), checked_(checked),
          result_(std::move(result)), checkedOnlyFor_(std::move(checkedOnlyFor))
    {
    }

    void build(SelectionForm& form) const override
    {
        auto* box = ui::named<QCheckBox>(&form, name_, caption_);
        box->setChecked(checked_);
        box->setVisible(visible_);
        form.area().addWidget(box);
    }

    void load(SelectionForm& form) const override
    {
        if (checkedOnlyFor_.isEmpty() || session::Working().ClientName == checkedOnlyFor_) return;
        auto* box = form.control<QCheckBox>(name_);
        box->setChecked(false);
        box->hide();
    }

    void view(const SelectionForm& form, Results& results) const override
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

class ORRangePart : public Part
{
public:
    void build(SelectionForm& form) const override
    {
        auto* grid = new QGridLayout;
        for (int i = 0; i < int(boxes().size()); ++i) {
            const Box& b = boxes()[size_t(i)];
            auto* box = ui::named<TextBox>(&form, b.name);
            new ui::EnterMovesOn(box);
            ui::addLabelled(grid, i / 2, (i % 2) * 2, b.label, box);
        }
        form.area("OR Number Range").addLayout(grid);
    }

    void view(const SelectionForm& form, Results& results) const override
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

} // namespace

QLabel* NewLabel(SelectionForm& form, const QString& caption, const QString& name)
{
    return ui::named<QLabel>(&form, name, caption);
}

QDateEdit* NewDatePicker(SelectionForm& form, const QString& name, const QString& format)
{
    auto* date = ui::datePicker(&form, name, format);
    date->setMinimumDate(QDate(1601, 1, 1));
    return date;
}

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

PartPtr ShiftChoice(QString frame, QString onlyWhen)
{
    return std::make_shared<ShiftChoicePart>(std::move(frame), std::move(onlyWhen));
}

PartPtr CheckBox(QString name, QString caption, bool visible, bool checked, QString result, QString checkedOnlyFor)
{
    return std::make_shared<CheckBoxPart>(std::move(name), std::move(caption), visible, checked, std::move(result),
                                          std::move(checkedOnlyFor));
}

PartPtr ORRange() { return std::make_shared<ORRangePart>(); }

} // namespace selection
