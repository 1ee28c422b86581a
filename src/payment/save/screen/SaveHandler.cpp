#include "SaveHandler.h"

#include "payment/entry/PaymentGrids.h"
#include "payment/ReceiptSeries.h"
#include "ReceiptPrinting.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/db/FailureCause.h"
#include "platform/ui/MessageBox.h"
#include "services/LogInContext.h"
#include "services/Module1.h"
#include "platform/ui/Hourglass.h"

namespace payment {

QString NotPrintedMessage(const QStringList& receipts)
{
    const QString numbers = receipts.join(", ");
    if (receipts.size() == 1)
        return "Receipt " + numbers + " was saved but could not be printed. Please reprint it with Receipt "
               "Reprinting; do not save the payment again.";
    return "Receipts " + numbers + " were saved but could not be printed. Please reprint them with Receipt "
           "Reprinting; do not save the payment again.";
}

QString InDoubtMessage(const QString& receipt)
{
    return "The server cannot be reached, so it is not known whether receipt " + receipt
           + " was saved. Please look it up once the server can be reached, before saving the payment again.";
}

QString NotSavedMessageFor(const SaveResult& result)
{
    if (result.inDoubt) return InDoubtMessage(result.attempted);
    switch (result.link) {
    case SaveLink::Restored: return LinkRestoredMessage;
    case SaveLink::Unreachable: return ServerUnreachableMessage;
    case SaveLink::Kept: break;
    }
    // A cause the cashier or the administrator can act on, on a line of its own.
    return db::WithFailureCause(NotSavedMessage, result.failure);
}

std::unique_ptr<ReceiptSave> ReceiptSaveScreen::Save(const ReceiptEntry& entry, db::ConnectionPtr connection,
                                                     ReceiptNumbering& numbering, const LinePosters& posters,
                                                     const services::PostingContext& context)
{
    return std::make_unique<ReceiptSave>(entry, std::move(connection), numbering, posters, context);
}

bool ReceiptSaveScreen::OneLineNeedsNoSlip(const QString& code) const
{
    return code.startsWith("OT") || code.startsWith('P') || code.startsWith('D');
}

bool SaveHandler::checksPass(const ReceiptEntry& entry)
{
    auto refuse = [this](const SaveRefusal& refusal) {
        ui::MsgBox(refusal.message.text, refusal.message.buttons, refusal.message.icon);
        if (refusal.box != PaymentBox::None) m_screen.FocusPaymentBox(refusal.box);
        return false;
    };
    if (entry.payor.trimmed().isEmpty()) {
        ui::MsgBox("Please type the payor's name.", ui::Buttons::OKOnly, ui::Icon::Information);
        m_screen.FocusPayor();
        return false;
    }
    // What a keystroke after a box's own check could have left behind.
    if (const auto refused = CheckLinesToSave(entry, m_screen.CodeRules())) return refuse(*refused);
    if (const auto refused = CheckPaymentBoxes(entry)) return refuse(*refused);
    auto totalsDiffer = [] {
        ui::MsgBox("Total Payment should not be greater or lesser than Total Amount Of Charges", ui::Buttons::OKOnly,
                   ui::Icon::Information, "Information");
        return false;
    };
    if (entry.totalAmount.Money() != entry.totalPayment.Money()) return totalsDiffer();
    if (entry.cardAmount.Blank() && entry.checkAmount.Blank() && entry.cashAmount.Blank()) {
        ui::MsgBox("Please Input Any Of The Mode Of Payment.", ui::Buttons::OKOnly, ui::Icon::Information);
        return false;
    }
    const QString& code = entry.paymentCode;
    if (entry.slips && entry.slips->Rows() == 2 && !m_screen.OneLineNeedsNoSlip(code)
        && entry.slips->TextMatrix(1, SlipCol::Reference).trimmed().isEmpty()) {
        ui::MsgBox("Please enter the charge slip to be paid.", ui::Buttons::OKOnly, ui::Icon::Information);
        m_screen.FocusChargeSlip();
        return false;
    }
    // What the receipt will pay and store, not what the screen shows.
    if (const auto refused = CheckSlipLines(entry, m_screen.Posting())) return refuse(*refused);
    if (!ChargesAgree(entry) || !PaymentAgrees(entry)) return totalsDiffer();
    const Tender tender = CheckTenderToSave(entry, m_screen.Tendering());
    if (tender.message) return refuse({*tender.message, PaymentBox::CashTendered});
    if (tender.computed) m_screen.ShowTender(tender);
    return true;
}

bool SaveHandler::numberStillFree(const ReceiptEntry& entry)
{
    const std::optional<StoredReceipt> stored = LookUpStoredReceipt(entry.receiptNumber.trimmed());
    if (!stored) return true;
    const ui::Answer answer =
        ui::MsgBox(stored->refNum + " was already used by " + stored->issuedBy + "\r\n"
                       + "Do you want to proceed to the next OR?",
                   ui::Buttons::YesNo, ui::Icon::Question);
    if (answer != ui::Answer::Yes) return false;
    m_screen.SetReceiptNumber(m_screen.FindNextReceiptNumber());
    return true;
}

std::optional<SaveResult> SaveHandler::Run()
{
    m_screen.DisableTotalAmount();
    try {
        if (!checksPass(m_screen.Entry())) return std::nullopt;
        if (!numberStillFree(m_screen.Entry())) return std::nullopt;
    } catch (const std::exception& e) {
        // The number could not be looked up on the program's connection:
        // nothing was written.
        SaveResult failed;
        failed.error = QString::fromStdString(e.what());
        failed.failure = db::FailureOf(e);
        if (session::Working().DBConnection) failed.link = RestoreLink(*session::Working().DBConnection);
        ui::MsgBox(NotSavedMessageFor(failed), ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return std::nullopt;
    }

    const ReceiptEntry entry = m_screen.Entry();
    if (session::Working().SeparateVATOR)
        m_screen.ShowPrinterPrompt(entry.vatChosen ? "VAT" : entry.nonVatChosen ? "Non-VAT" : QString());

    const std::unique_ptr<ReceiptNumbering> numbering = m_screen.Numbering(entry);
    const std::unique_ptr<ReceiptSave> save =
        m_screen.Save(entry, m_screen.EntryConnection(), *numbering, m_posters, services::LogInContext());
    SaveResult result;
    {
        // The hourglass while the transaction waits and holds its locks; no
        // box is shown until it has ended.
        ui::Hourglass busy;
        result = save->StoreReceipt();
    }
    if (!result.refusal.isEmpty()) ui::MsgBox(result.refusal, ui::Buttons::OKOnly, ui::Icon::None);
    for (const QString& notice : result.notices) ShowTakenNumber(notice);
    PrintReceipts(*save, result);

    switch (result.outcome) {
    case SaveOutcome::NotSaved:
    case SaveOutcome::Failed:
        // Nothing was stored either way (the transaction did not open, or
        // it was rolled back): the cashier saves again.
        ui::MsgBox(NotSavedMessageFor(result), ui::Buttons::OKOnly, ui::Icon::Exclamation);
        break;
    case SaveOutcome::Refused:
        // The refusal said it all; the entry stays to be put right, without
        // the temporary receipt of another patient it refused.
        if (!result.refusedReceipt.isEmpty()) m_screen.TakeOffAppliedReceipt(result.refusedReceipt);
        break;
    case SaveOutcome::SavedNotPrinted:
        // Stored: the payment must not be saved a second time.
        ui::MsgBox(NotPrintedMessage(result.unprinted), ui::Buttons::OKOnly, ui::Icon::Exclamation);
        [[fallthrough]];
    case SaveOutcome::Saved:
        m_screen.SetCashItemMode(result.cashItemMode);
        m_screen.ShowChange();
        try {
            m_screen.ResetForNextPayment();
        } catch (const std::exception&) {
            // The next number could not be looked up; the payment is stored
            // and the number box stays empty until the screen looks again.
        }
        break;
    }
    return result;
}

} // namespace payment
