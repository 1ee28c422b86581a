/*
 * Judges a looked-up header against the texts a window supplies and shows one message box for the
 * first check that refuses, in the order not on file, cancelled, posted, other date.
 */
#include "ReceiptRefusal.h"

#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "session/WorkingValues.h"

namespace reversal {

bool RefuseReceipt(const QString& number, const std::optional<StoredReceiptHeader>& header,
                   const ReceiptRefusals& refusals)
{
    auto refuse = [&](const QString& text, ui::Icon icon, const QString& title) {
        ui::MsgBox(QString(text).replace("%1", number), ui::Buttons::OKOnly, icon, title);
        return true;
    };
    // Stands first because the checks below dereference the header.
    if (!header) return refuse(refusals.notOnFile, ui::Icon::Information, QString());
    if (header->status == "C" && !refusals.cancelled.isEmpty())
        return refuse(refusals.cancelled, ui::Icon::Exclamation, refusals.title);
    if (header->status == "P" && !refusals.posted.isEmpty())
        return refuse(refusals.posted, ui::Icon::Exclamation, refusals.title);
    if (!refusals.otherDate.isEmpty()) {
        // A receipt without a cut-off date gives an empty string here, which differs from a
        // formatted working date and so is refused.
        const QString stored = header->cutOffDate ? text::Format(*header->cutOffDate, "mm/dd/yyyy") : QString();
        if (stored != text::Format(session::Working().CutOffDate, "mm/dd/yyyy"))
            return refuse(refusals.otherDate, ui::Icon::Information, QString());
    }
    return false;
}

} // namespace reversal
