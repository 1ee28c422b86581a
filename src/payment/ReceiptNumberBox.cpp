/*
 * Shows a receipt number in a line edit and checks it, while the counting stays with the series
 * that the rules hand out afresh on each use. Build has to run first, because it sets the pointer
 * through which the other methods read and write the box.
 */
#include "ReceiptNumberBox.h"

#include "ServerStep.h"

#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>

namespace payment {

QLineEdit* ReceiptNumberBox::Build()
{
    m_box = ui::box(nullptr, "txtRefNum", true);
    m_box->setStyleSheet("QLineEdit { color: red; background: #FFFFC0; }");
    QFont number("Arial", 12);
    number.setBold(true);
    m_box->setFont(number);
    // The number box keeps its own colours when it has the focus.
    m_box->setProperty(ui::EntryBehaviour::NoEntryBehaviourProperty, true);
    return m_box;
}

QString ReceiptNumberBox::Text() const
{
    return m_box->text();
}

void ReceiptNumberBox::Show(const QString& number)
{
    m_box->setText(number);
}

QString ReceiptNumberBox::FindNext() const
{
    return FindNextFreeNumber(m_rules.series());
}

bool ReceiptNumberBox::ShowNext(QWidget* screen)
{
    // FindNext finishes before the text is set, so a look-up that throws leaves the shown number
    // as it was.
    return ServerStep(screen, [this] { m_box->setText(FindNext()); });
}

void ReceiptNumberBox::FillWhenEmpty(QWidget* screen)
{
    if (m_box->text().trimmed().isEmpty()) ShowNext(screen);
}

void ReceiptNumberBox::Entered()
{
    if (m_box->text().trimmed().isEmpty()) m_box->setText(m_rules.series().Current());
}

bool ReceiptNumberBox::Validate()
{
    // The series is a local copy, but it refers to the shared counter, so a numeric entry moves
    // that counter.
    ReceiptSeries series = m_rules.series();
    const ReceiptSeries::Check check = series.Validate(m_box->text(), LookUpStoredReceipt);
    m_box->setText(check.text);
    if (!check.usedMessage.isEmpty()) ui::MsgBox(check.usedMessage, ui::Buttons::OKOnly, ui::Icon::Information);
    if (!check.invalidMessage.isEmpty() && m_rules.tellsNumberOutsideSeries)
        ui::MsgBox(check.invalidMessage, ui::Buttons::OKOnly, ui::Icon::Information);
    // A number outside the series is refused even when the rules keep its message quiet.
    return check.accepted();
}

} // namespace payment
