#pragma once
// The Save of a payment screen (its Save button; F2 too on the cash-
// transaction screen): the checks of the entry, the receipt number still
// free, the screen's printer prompt, the save itself and what the cashier
// sees after it.  The screen is reached through ReceiptSaveScreen, so the
// handler runs against the real screen or a stand-in, and the screen hands
// it its number series, its save and what it does differently.

#include "payment/entry/PaymentModes.h"
#include "payment/save/ReceiptSave.h"
#include "payment/save/SaveChecks.h"

#include <QString>

#include <memory>
#include <optional>

namespace payment {

// What the Save does to the screen.
class ReceiptSaveScreen
{
public:
    virtual ~ReceiptSaveScreen() = default;
    // The payment as it stands now (read again after the number changed).
    virtual ReceiptEntry Entry() = 0;
    virtual db::ConnectionPtr EntryConnection() = 0;
    // The screen's number series for this save, over copies of the
    // terminal's counters taken now.
    virtual std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry& entry) = 0;
    // The screen's save of the entry under `context` (by default the
    // cash-transaction screen's).
    virtual std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& entry, db::ConnectionPtr connection,
                                              ReceiptNumbering& numbering, const LinePosters& posters,
                                              const services::PostingContext& context);
    // The posting rules of the screen's save (its Save's Posting()), which
    // say which payment codes' lines pay slips.
    virtual const PostingRules& Posting() const { return CashPostingRules(); }
    // Whether a payment code spares a payment of one line its slip reference
    // (the cash-transaction screen: "OT", "P" and "D").
    virtual bool OneLineNeedsNoSlip(const QString& paymentCode) const;
    virtual void DisableTotalAmount() = 0;
    // The payor box enabled, unlocked and focused.
    virtual void FocusPayor() = 0;
    // The slip box focused when it is enabled.
    virtual void FocusChargeSlip() = 0;
    virtual void SetReceiptNumber(const QString& number) = 0;
    // The next free number of the series the screen shows.
    virtual QString FindNextReceiptNumber() = 0;
    // The change dialog with "Please set your printer to >>>" and the series
    // ("VAT", "Non-VAT" or empty), asked for when the hospital keeps
    // separate VAT receipts; a screen without that choice shows nothing.
    virtual void ShowPrinterPrompt(const QString& /*series*/) {}
    // The change dialog with the change due, after a stored receipt; a
    // screen without one shows nothing.
    virtual void ShowChange() {}
    // After a stored receipt: the screen cleared for the next payment with
    // the next free number, the payment code focused.
    virtual void ResetForNextPayment() = 0;
    virtual void SetCashItemMode(bool /*on*/) {}
    // Where the screen's payment codes differ in what a line's amount holds
    // (the cash-transaction screen's rules by default).
    virtual PaymentCodeRules CodeRules() const { return {}; }
    // What the screen asks of the cash tendered (the cash-transaction
    // screen: that it covers the cash amount).
    virtual TenderRules Tendering() { return {}; }
    // A refusal of the checks sends the cashier to the box concerned.
    virtual void FocusPaymentBox(PaymentBox) {}
    // An applied temporary receipt the save refused, taken off the list.
    virtual void TakeOffAppliedReceipt(const QString& /*number*/) {}
    // The tender as the save takes it: the tendered box, the change box and
    // the change dialog's amount.
    virtual void ShowTender(const Tender&) {}
};

inline const char* const NotSavedMessage = "Saving of data is not successful. Please save the data again.";
inline const char* const LinkRestoredMessage =
    "The connection to the server was lost and has been restored; please save again.";
inline const char* const ServerUnreachableMessage =
    "The connection to the server was lost and the server cannot be reached. Please save again when it can be "
    "reached.";

// The message for a receipt whose commit reported an error while the server
// could not be asked whether they were stored.
QString InDoubtMessage(const QString& receipt);

// What the cashier is told of a save that stored nothing (or, in doubt,
// perhaps did): with the cause of its error on a line of its own when the
// cashier or the administrator can act on it (see db::FailureCause).
QString NotSavedMessageFor(const SaveResult& result);

// The message for receipts stored but not printed.
QString NotPrintedMessage(const QStringList& receipts);

class SaveHandler
{
public:
    SaveHandler(ReceiptSaveScreen& screen, const LinePosters& posters) : m_screen(screen), m_posters(posters) {}

    // Runs the Save; the outcome of the save, or nullopt when a check
    // refused it (the cashier was told why).
    std::optional<SaveResult> Run();

private:
    bool checksPass(const ReceiptEntry& entry);
    bool numberStillFree(const ReceiptEntry& entry);

    ReceiptSaveScreen& m_screen;
    const LinePosters& m_posters;
};

} // namespace payment
