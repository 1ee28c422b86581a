/*
 * Asks for a month, quarter or year with one date picker, plus a quarter list where needed, and
 * turns the choice into named results. The part keeps no pointer to its controls: building names
 * them, and loading and viewing find them again in the panel by those names.
 */
#include "SelectionParts.h"

#include "PartWidgets.h"
#include "ReportPeriods.h"
#include "PartsPanel.h"
#include "SelectionTexts.h"
#include "platform/ui/FormKit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace selection {
namespace {

const QString PickerName = "dtpReportDate";
const QString QuarterList = "cboQuarter";

class ReportPeriodPart : public Part
{
public:
    ReportPeriodPart(Period period, QString label, QString format)
        : period_(period), label_(std::move(label)), format_(std::move(format))
    {
    }

    void build(PartsPanel& form) const override
    {
        auto* row = new QHBoxLayout;
        row->addWidget(NewLabel(form, label_));
        if (period_ == Period::Quarter) {
            auto* list = ui::named<QComboBox>(&form, QuarterList);
            list->setEditable(false);
            for (const Quarter& q : Quarters()) list->addItem(q.item);
            row->addWidget(list);
        }
        row->addWidget(NewDatePicker(form, PickerName, format_));
        row->addStretch();
        form.area().addLayout(row);
    }

    void load(PartsPanel& form) const override
    {
        const QDate day = DefaultDay(DefaultDate::ServerDate);
        // Without a valid start-up day the controls keep what they were built with.
        if (!day.isValid()) return;
        form.control<QDateEdit>(PickerName)->setDate(day);
        if (period_ == Period::Quarter) form.control<QComboBox>(QuarterList)->setCurrentIndex(QuarterOf(day));
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        const QDate day = form.control<QDateEdit>(PickerName)->date();
        // Relies on the date text ending in a four-digit year; the quarter and year cases complete
        // their fixed days with it.
        const QString year = DateText(day).right(4);
        switch (period_) {
        case Period::Month:
            results["StartDate"] = DateText(FirstOfMonth(day));
            results["EndDate"] = DateText(LastOfMonth(day));
            // A month hands back its first day as SelectedDate as well, so it runs on into the
            // MonthStart case.
            [[fallthrough]];
        case Period::MonthStart:
            results["SelectedDate"] = DateText(FirstOfMonth(day));
            break;
        case Period::Quarter: {
            const int chosen = form.control<QComboBox>(QuarterList)->currentIndex();
            // A list with nothing chosen gives -1, which becomes the first quarter. With index 1
            // and a picker date in 2024 the results are "2", "04/01/2024" and "06/30/2024"; the
            // picker supplies only the year.
            const Quarter& q = Quarters()[size_t(qBound(0, chosen, 3))];
            results["SelectedQuarter"] = QString(q.item).left(1);
            results["StartDate"] = q.start + year;
            results["EndDate"] = q.end + year;
            break;
        }
        case Period::Year:
            results["StartDate"] = "01/01/" + year;
            results["EndDate"] = "12/31/" + year;
            break;
        }
    }

private:
    Period period_;
    QString label_;
    QString format_;
};

} // namespace

PartPtr ReportPeriod(Period period, QString label, QString format)
{
    return std::make_shared<ReportPeriodPart>(period, std::move(label), std::move(format));
}

} // namespace selection
