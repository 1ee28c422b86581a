/*
 * Provides the period, encoder, tax and shift controls that report forms share, and turns them
 * into report values. The constructor creates the controls, Load fills them from the session and
 * the current user, and the form then calls Allows before it reads the values. The encoder code is
 * checked by a CollectorIDCheck that works on the code and name boxes. The tax and shift groups
 * are built too, but the tax group is disabled and the shift group hidden, so their choices stay
 * as the code sets them.
 */
#include "PeriodEncoderPart.h"

#include "DoctorReportForm.h"

#include "selection/SelectionTexts.h"
#include "services/CurrentUserValues.h"
#include "services/ShiftLists.h"
#include "services/environment/CollectorIDCheck.h"
#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/ui/EntryBehaviour.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace doctors {
namespace {

// Radio buttons with the same parent exclude one another, so each set of options needs a group box
// of its own as parent.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, QLayout* layout)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}

// The list item of the shift number minus one; -1 (no item) for a shift
// that is not a number or whose item the list does not have.
int shiftItem(const QString& shift, int items)
{
    // Shift "2" gives item 1. "0" gives -1, "1.5" fails the whole-number test, and "4" in a list
    // of three items is out of range. The range is tested before the cast, so a huge number never
    // reaches the conversion to int.
    if (!text::IsNumeric(shift)) return -1;
    const double item = text::Val(shift) - 1;
    if (item != std::floor(item) || item < 0 || item >= items) return -1;
    return int(item);
}

} // namespace

PeriodEncoderPart::PeriodEncoderPart(PeriodEncoderDesign design, QWidget* parent)
    : QWidget(parent), design_(design)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* dates = new QHBoxLayout;
    from_ = ReportDatePicker(this, "dtpReportDate(0)");
    to_ = ReportDatePicker(this, "dtpReportDate(1)");
    dates->addWidget(new QLabel("Report Date:", this));
    dates->addWidget(from_);
    dates->addWidget(new QLabel("to", this));
    dates->addWidget(to_);
    dates->addStretch();
    column->addLayout(dates);

    auto* encoders = new QGroupBox("Report Options", this);
    auto* encoderRows = new QVBoxLayout(encoders);
    auto* encoderOptions = new QHBoxLayout;
    allEncoders_ = option(encoders, "optReportOption(0)", "All Encoders", encoderOptions);
    perEncoder_ = option(encoders, "optReportOption(1)", "Per Encoder", encoderOptions);
    encoderOptions->addStretch();
    encoderRows->addLayout(encoderOptions);
    auto* boxes = new QHBoxLayout;
    code_ = new QLineEdit(encoders);
    code_->setObjectName("txtCollectorID");
    code_->setMaximumWidth(90);
    name_ = new QLineEdit(encoders);
    name_->setObjectName("txtCollectorName");
    // The name is shown only: it cannot be edited or take the focus, so leaving the code box leads
    // straight to the next control.
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    name_->setMinimumWidth(220);
    boxes->addWidget(code_);
    boxes->addWidget(name_);
    encoderRows->addLayout(boxes);
    column->addWidget(encoders);
    // Listens to clicked, which setChecked does not emit, so only the user's choice switches the
    // code box and the defaults set in Load do not.
    for (QRadioButton* o : {allEncoders_, perEncoder_})
        connect(o, &QRadioButton::clicked, this, &PeriodEncoderPart::followEncoderOption);
    check_ = new services::CollectorIDCheck(code_, name_, services::CollectorIDCheck::Shape::Report);

    auto* criteria = new QGroupBox("Report Criteria", this);
    auto* criteriaRow = new QHBoxLayout(criteria);
    withTax_ = option(criteria, "optOptions(0)", "With Tax", criteriaRow);
    option(criteria, "optOptions(1)", "Without Tax", criteriaRow);
    criteriaRow->addStretch();
    // As the group is disabled below, this setting decides what TaxFlag returns.
    withTax_->setChecked(true);
    // Nothing lets the user choose another tax option.
    criteria->setEnabled(false);
    criteria->setVisible(design_.criteriaShown);
    column->addWidget(criteria);

    if (design_.shiftList) {
        // Laid out where the window never shows it: no choice is made in it.
        auto* shift = new QGroupBox("Shift", this);
        auto* shiftRow = new QHBoxLayout(shift);
        // Keeps the specific shift unchecked, so Load leaves the shift list disabled.
        option(shift, "optShift(0)", "All Shifts", shiftRow)->setChecked(true);
        specificShift_ = option(shift, "optShift(1)", "Specific Shift", shiftRow);
        shifts_ = new QComboBox(shift);
        shifts_->setObjectName("cmbShift");
        shifts_->setEditable(false);
        shiftRow->addWidget(shifts_);
        shift->setVisible(false);
        column->addWidget(shift);
        connect(specificShift_, &QRadioButton::toggled, shifts_, &QComboBox::setEnabled);
    }

    // Enter in the pickers is handled by eventFilter below, so the designs need not list them in
    // enterMovesOn.
    for (QWidget* picker : {static_cast<QWidget*>(from_), static_cast<QWidget*>(to_)}) picker->installEventFilter(this);
}

void PeriodEncoderPart::Load()
{
    const session::WorkingValues& w = session::Working();
    const QDate day = w.CutOffDate.date();
    // Without a valid cut-off date the pickers keep the dates they already show.
    if (day.isValid()) {
        from_->setDate(day);
        to_->setDate(day);
    }
    // The code first: a new code empties the name.
    code_->setText(services::CurrentEmployeeCode());
    name_->setText(w.CashierName);
    (design_.perEncoder ? perEncoder_ : allEncoders_)->setChecked(true);
    // Enabled whichever option was just set; the box follows the options from the user's first
    // click on one of them.
    code_->setEnabled(true);
    if (shifts_) {
        // Read last, so a failure here leaves the dates and the encoder already filled in.
        const services::ShiftList list = services::LoadShifts();
        // Emptied first, so that loading again does not list the shifts twice.
        shifts_->clear();
        shifts_->addItems(list.Items);
        // Filling an empty combo box selects its first item by itself. Setting -1 clears that
        // choice when the session's shift has no item.
        shifts_->setCurrentIndex(shiftItem(w.Shift, shifts_->count()));
        // Set directly, because toggled reports changes only and the option has not changed since
        // it was built.
        shifts_->setEnabled(specificShift_->isChecked());
    }
}

QString PeriodEncoderPart::StartDate() const { return selection::DateText(from_->date()); }

QString PeriodEncoderPart::EndDate() const { return selection::DateText(to_->date()); }

// An empty text stands for all encoders, even while the code box still shows a code. With "Per
// Encoder" chosen, " 12 " is passed as "12".
QString PeriodEncoderPart::Encoder() const { return perEncoder_->isChecked() ? code_->text().trimmed() : QString(); }

QString PeriodEncoderPart::TaxFlag() const { return withTax_->isChecked() ? "W" : "O"; }

// May be asked before each run; a refusal makes the form's View stop before it builds or opens
// anything.
bool PeriodEncoderPart::Allows() { return check_->Allows(); }

void PeriodEncoderPart::followEncoderOption() { code_->setEnabled(perEncoder_->isChecked()); }

bool PeriodEncoderPart::eventFilter(QObject* watched, QEvent* event)
{
    // Both Enter keys move on and are swallowed here, so they do not reach the picker or the
    // form's own key handling. Other keys go on to the picker as usual.
    if (event->type() == QEvent::KeyPress && (watched == from_ || watched == to_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::FocusNextField(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace doctors
