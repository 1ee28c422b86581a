/*
 * Turns a counter into receipt numbers and back, and steps it past numbers already stored. Read
 * gives typed text its standard form, Validate builds on that to move the counter and collect
 * messages, and FindNextFree searches upwards from the counter. The look-up is passed in, so the
 * series itself never touches the database.
 */
#include "ReceiptSeries.h"

#include "lookups/clsOfficialReceipt.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "services/CountersOnFile.h"
#include "session/WorkingValues.h"
#include "services/Module1.h"
#include "platform/ui/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace payment {

std::optional<StoredReceipt> LookUpStoredReceipt(const QString& number)
{
    lookups::clsOfficialReceipt receipt;
    receipt.RetrieveReceipt(number);
    if (!receipt.ReceiptFound()) return std::nullopt;
    return StoredReceipt{receipt.RefNum(), services::GetEmployeeFullName(receipt.UserID())};
}

// Counter and suffix are kept as references, so both must outlive the series, and its copies all
// move the same counter.
ReceiptSeries::ReceiptSeries(QString prefix, QString counterFormat, double& counter, const QString& suffix)
    : m_prefix(std::move(prefix)), m_format(std::move(counterFormat)), m_counter(counter), m_suffix(suffix)
{
}

QString ReceiptSeries::Format(double counter) const
{
    return m_prefix + text::Format(counter, m_format) + m_suffix;
}

ReceiptSeries::Reading ReceiptSeries::Read(const QString& typed) const
{
    QString s = typed.trimmed();
    const int at = s.indexOf(m_prefix);
    if (at > 0) s = s.mid(at);
    if (!s.startsWith(m_prefix)) s = m_prefix + s;
    // A text shorter than prefix and suffix has no digits at all.
    const int length = s.length() - m_suffix.length() - m_prefix.length();
    const QString digits = length > 0 ? s.mid(m_prefix.length(), length) : QString();
    if (text::IsNumeric(digits)) {
        const double counter = services::ToDouble(digits);
        return {Format(counter), counter};
    }
    return {digits, std::nullopt};
}

ReceiptSeries::Check ReceiptSeries::Validate(const QString& typed, const StoredReceiptLookup& lookup)
{
    const Reading reading = Read(typed);
    // The counter moves before the look-up, so it follows the typed number even when that number
    // turns out to be used.
    if (reading.counter) m_counter = *reading.counter;
    Check check;
    check.text = reading.text;
    if (const std::optional<StoredReceipt> stored = lookup(reading.text))
        check.usedMessage = stored->refNum + " was already used.";
    if (!reading.text.startsWith(m_prefix))
        check.invalidMessage = reading.text + " is not a valid receipt. It should start with " + m_prefix + ".";
    return check;
}

QString ReceiptSeries::FindNextFree(const StoredReceiptLookup& lookup, const std::function<void(const QString&)>& announce)
{
    for (;;) {
        const QString number = Current();
        const std::optional<StoredReceipt> stored = lookup(number);
        if (!stored) return number;
        if (announce) announce(stored->refNum + " was already used by " + stored->issuedBy);
        // If 123 and 124 are stored, the search ends with the counter at 125, which is not
        // reserved.
        m_counter += 1;
    }
}

void ShowTakenNumber(const QString& message)
{
    // Override cursors stack, so the restore brings back whichever one was showing before.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    ui::MsgBox(message, ui::Buttons::OKOnly, ui::Icon::Information);
    QGuiApplication::restoreOverrideCursor();
}

QString FindNextFreeNumber(ReceiptSeries series, const TakenNumberNotice& notice)
{
    ui::Hourglass busy;
    // This must precede the search, which starts from the counter; the series sees a value loaded
    // here through its reference.
    services::ReadCountersIfUnknown(*session::Working().DBConnection);
    return series.FindNextFree(LookUpStoredReceipt, notice);
}

} // namespace payment
