/*
 * Builds the period and encoder controls inside a given widget and gives their contents back as
 * two dates and a code. The constructor only makes and wires the controls; Load puts in the
 * starting values, so it has to run before the dates mean anything. Start, End and Encoder read
 * the controls at the moment of the call, with no copy kept that could go out of date.
 */
#include "ReportPeriodEncoder.h"

#include "platform/ui/EntryBehaviour.h"
#include "services/CurrentUserValues.h"
#include "services/environment/CollectorIDCheck.h"
#include "session/WorkingValues.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace doctors {

ReportPeriodEncoder::ReportPeriodEncoder(QWidget* parent) : QObject(parent)
{
    m_start = new QDateEdit(parent);
    m_start->setObjectName("dtpReportDate(0)");
    m_end = new QDateEdit(parent);
    m_end->setObjectName("dtpReportDate(1)");
    for (QDateEdit* d : {m_start, m_end}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat("MM/dd/yyyy");
    }
    // This layout has no parent yet, unlike the controls in it: the window has to add DatesRow to
    // a layout of its own, which then owns it.
    m_dates = new QHBoxLayout;
    m_dates->addWidget(new QLabel("Report Date:", parent));
    m_dates->addWidget(m_start);
    m_dates->addWidget(new QLabel("to", parent));
    m_dates->addWidget(m_end);
    m_dates->addStretch();

    m_options = new QGroupBox("Report Options", parent);
    auto* all = new QRadioButton("All Encoders", m_options);
    all->setObjectName("optReportOption(0)");
    m_perEncoder = new QRadioButton("Per Encoder", m_options);
    m_perEncoder->setObjectName("optReportOption(1)");
    all->setChecked(true);
    m_id = new QLineEdit(m_options);
    m_id->setObjectName("txtCollectorID");
    m_name = new QLineEdit(m_options);
    m_name->setObjectName("txtCollectorName");
    m_name->setReadOnly(true);
    for (QLineEdit* e : {m_id, m_name}) e->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
    auto* layout = new QGridLayout(m_options);
    layout->addWidget(all, 0, 0);
    layout->addWidget(m_perEncoder, 0, 1);
    layout->addWidget(m_id, 1, 0);
    layout->addWidget(m_name, 1, 1, 1, 2);
    // The clicked signal comes from the user's clicks and not from setChecked, so code that
    // changes the option has to set the code box's enabled state itself.
    for (QRadioButton* o : {all, m_perEncoder})
        connect(o, &QRadioButton::clicked, this, [this] { m_id->setEnabled(m_perEncoder->isChecked()); });

    m_check = new services::CollectorIDCheck(m_id, m_name, services::CollectorIDCheck::Shape::Report);
    m_check->setParent(this);
}

void ReportPeriodEncoder::SkipCheckFor(QWidget* widget)
{
    m_check->skipCheckFor(widget);
}

void ReportPeriodEncoder::Load()
{
    // Read once for both pickers, so the period starts as a single day.
    const QDate cutOff = session::Working().CutOffDate.date();
    m_start->setDate(cutOff);
    m_end->setDate(cutOff);
    m_id->setText(services::CurrentEmployeeCode());
    m_name->setText(session::Working().CashierName);
}

QDate ReportPeriodEncoder::Start() const
{
    return m_start->date();
}

QDate ReportPeriodEncoder::End() const
{
    return m_end->date();
}

QString ReportPeriodEncoder::Encoder() const
{
    // "Per Encoder" with a blank code box gives the same empty text as "All Encoders"; a caller
    // that must tell them apart cannot do so from this value.
    return m_perEncoder->isChecked() ? m_id->text().trimmed() : QString();
}

} // namespace doctors
