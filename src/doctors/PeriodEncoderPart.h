#pragma once
// The period and the encoders that a doctors' report covers, as the doctors'
// report forms and the bank report window's first tab ask for them:
//
//   "Report Date:" dtpReportDate(0) "to" dtpReportDate(1)
//   frame "Report Options": optReportOption(0) "All Encoders",
//       optReportOption(1) "Per Encoder", txtCollectorID, txtCollectorName
//   frame "Report Criteria": optOptions(0) "With Tax" (chosen),
//       optOptions(1) "Without Tax"; the frame is disabled, so the tax
//       option stays "With Tax"
//   frame "Shift" (only when asked for): optShift(0) "All Shifts" (chosen),
//       optShift(1) "Specific Shift", cmbShift; laid out but never seen
//
// The code box carries the report-shape collector check (typing empties the
// name; leaving the box with a code not on file says "Collector not found on
// file." and keeps the focus there; an empty box is not checked). Enter in
// the code box or in either date picker moves to the next field. Only a
// click on an encoder option enables or disables the code box; at Load it
// is enabled whichever option is chosen.
//
// How a window uses it: make it with its design, put it in a layout, call
// Load() once the window is built (and again to start afresh), tell the
// collector check which buttons leave without checking (a Cancel button:
// CollectorCheck().skipCheckFor(button)), and before acting on the values
// ask Allows(), which runs the check when the focus is still in the code box.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace services {
class CollectorIDCheck;
}

namespace doctors {

struct PeriodEncoderDesign
{
    // Which encoder option is chosen at Load: "Per Encoder" or "All Encoders".
    bool perEncoder = true;
    // Whether the disabled "Report Criteria" frame is seen.
    bool criteriaShown = true;
    // Whether the unseen "Shift" frame is there, its list filled by the
    // shift list of the build (one item per shift) with the item of the
    // run's Shift minus one chosen when Shift is a number; a number outside
    // the list chooses no item.
    bool shiftList = false;
};

class PeriodEncoderPart : public QWidget
{
    Q_OBJECT

public:
    explicit PeriodEncoderPart(PeriodEncoderDesign design, QWidget* parent = nullptr);

    // The defaults: both dates the collection date, the code box the
    // logged-in user's employee code and then the name box the cashier's
    // name, the design's encoder option, the shift list. Database errors of
    // the shift list reach the caller.
    void Load();

    // The dates as "MM/dd/yyyy".
    QString StartDate() const;
    QString EndDate() const;
    // The code box's text without blanks around it under "Per Encoder";
    // empty under "All Encoders".
    QString Encoder() const;
    // "W" under "With Tax", else "O".
    QString TaxFlag() const;

    // The code box's check, for the buttons that skip it.
    services::CollectorIDCheck& CollectorCheck() const { return *check_; }
    // Whether an action may use the values: true unless the focus is in the
    // code box and the check refuses what it holds.
    bool Allows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followEncoderOption();

    PeriodEncoderDesign design_;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QRadioButton* allEncoders_ = nullptr;
    QRadioButton* perEncoder_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QRadioButton* withTax_ = nullptr;
    QComboBox* shifts_ = nullptr;
    QRadioButton* specificShift_ = nullptr;
    services::CollectorIDCheck* check_ = nullptr;
};

} // namespace doctors
