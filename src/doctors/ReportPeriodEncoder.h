#pragma once
// The period and encoder part of a report window: the pickers
// "dtpReportDate(0)" and "dtpReportDate(1)" (label "Report Date:", "to"),
// and in the frame "Report Options" the options "All Encoders" and
// "Per Encoder" with the encoder's code box "txtCollectorID", which a click
// on either option enables only under "Per Encoder", and its locked name box
// "txtCollectorName", checked as the report dialogs check a collector
// (typing empties the name, an empty box is not looked up).

#include <QDate>
#include <QObject>
#include <QString>

class QBoxLayout;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace services {
class CollectorIDCheck;
}

namespace doctors {

class ReportPeriodEncoder : public QObject
{
public:
    // Makes the controls as children of `parent`, "All Encoders" chosen.
    explicit ReportPeriodEncoder(QWidget* parent);

    // The pickers with their labels, in a row; the options' frame.
    QBoxLayout* DatesRow() const { return m_dates; }
    QGroupBox* OptionsFrame() const { return m_options; }
    // The check lets the focus go to this widget without checking.
    void SkipCheckFor(QWidget* widget);

    // Both dates the collection date, the user's code and the cashier's name.
    void Load();

    QDate Start() const;
    QDate End() const;
    // The code box's text without blanks around under "Per Encoder", else "".
    QString Encoder() const;

private:
    QBoxLayout* m_dates = nullptr;
    QGroupBox* m_options = nullptr;
    QDateEdit* m_start = nullptr;
    QDateEdit* m_end = nullptr;
    QRadioButton* m_perEncoder = nullptr;
    QLineEdit* m_id = nullptr;
    QLineEdit* m_name = nullptr;
    services::CollectorIDCheck* m_check = nullptr;
};

} // namespace doctors
