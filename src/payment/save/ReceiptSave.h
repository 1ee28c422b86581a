#pragma once
// The save of one payment as official receipts: the engine behind the Save
// button of the payment screens.  It reads the payment as the screen holds it
// (a plain struct and the grid models, no widgets), posts every line of the
// slip grid through the line poster of its kind, writes the receipt lines,
// the overall discount, the terminal's counters, the receipt header, the
// discharge notice, the closing of applied temporary receipts and the card
// payment, all in one transaction on the screen's own connection, and
// commits.  It prints nothing: it gathers each receipt's print lines, and the
// screen's side prints the receipts it stored (screen/ReceiptPrinting.h).
//
// What differs between the screens that save this way is handed in: the
// number series (ReceiptNumbering), the posters (LinePosters), the values
// the posters post by (PostingRules), and the steps a screen does
// differently, which are virtual.
//
// Guarantees the screens rely on:
//   - nothing of a payment is stored unless all of it is: a company payment
//     spread over several receipts is one transaction too, so a receipt's
//     lines never stand without its header;
//   - the terminal's counters move in memory only once the commit succeeded,
//     so a failed save followed by a good one issues the same number;
//   - a failure after the commit (printing) never reads as "not saved";
//   - a commit that reports an error is not taken at its word: whether the
//     receipt was stored is read back on a new connection first, so a
//     receipt stored is never reported unsaved (and saved twice); and the
//     row found under the number must be this save's own (its header and
//     lines as written), so another terminal's receipt stored meanwhile
//     under the same number is never taken for it;
//   - the save shows nothing and needs no screen: the admission warning
//     (checked before the transaction opens) and the notices met inside it
//     come back with the outcome, and the caller shows them once the
//     transaction has ended, before the receipts print;
//   - a save that fails because the link to the server was lost opens it
//     again at once, so the cashier can be told to save again (or that the
//     server cannot be reached).

#include "payment/entry/Grids.h"
#include "payment/entry/ReceiptEntry.h"
#include "PostingRules.h"
#include "ReceiptPrintout.h"

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"
#include "platform/db/Transaction.h"
#include "services/LinePostings.h"
#include "services/PostingContext.h"
#include "services/ReceiptPrintLines.h"
#include "services/WrittenReceipt.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace payment {

// The kinds of payment line, one poster each.
enum class LineKind { Deposit, BillPayment, CompanyPayment, CashAssessment, Manual, Package, Assessment, ChargeSlip };

// The admission test's refusals: the ID is an in-patient's under a code for
// out-patients, or the other way round; each says what to do.
inline const char* const InpatientAdmissionWarning =
    "Warning, Admission number is for inpatient.\n\nNothing was saved. Please choose the in-patient payment code "
    "for this patient and enter the payment again.";
inline const char* const OutpatientAdmissionWarning =
    "Warning, Admission number is for outpatient.\n\nNothing was saved. Please choose the out-patient payment "
    "code for this patient and enter the payment again.";

// The kind every line of a payment code is posted as whatever it holds: a
// deposit, a bill or a company's payment; none when the code's lines pay
// slips, each posted by what it holds (a charge slip, an assessment, a
// package, a typed line).  The save's dispatch and the check of what it will
// store both ask here, so the two cannot drift apart.
std::optional<LineKind> WholePaymentKind(const QString& paymentCode, const PostingRules& rules);
inline bool PaysSlips(const QString& paymentCode, const PostingRules& rules)
{
    return !WholePaymentKind(paymentCode, rules).has_value();
}

// The poster's name as the cashier's error text and the tests know it
// ("SaveChargeSlipLine" ...).
QString LinePosterName(LineKind kind);

class ReceiptSave;

// Posts one line of the slip grid inside the open transaction: executes its
// statements through ReceiptSave::Execute (which checks the connection's
// messages), adds its print lines to ReceiptSave::ReceiptPrinter(), and throws on
// any failure; it catches nothing.  `receiptNumber` is the receipt being
// saved.
using LinePoster = std::function<void(ReceiptSave& save, int row, const QString& receiptNumber)>;

// The posters a screen saves with, by line kind.  A kind without a poster
// fails the save (rolled back) when a line of that kind is met.
class LinePosters
{
public:
    void Register(LineKind kind, LinePoster poster) { m_posters[kind] = std::move(poster); }
    void Unregister(LineKind kind) { m_posters.erase(kind); }
    const LinePoster* Find(LineKind kind) const;

private:
    std::map<LineKind, LinePoster> m_posters;
};

// A screen's receipt number series as the save uses it.  The save works on a
// copy of the counters: they reach the program's working values only through
// Commit, after the transaction committed.
class ReceiptNumbering
{
public:
    virtual ~ReceiptNumbering() = default;
    // The statement that stores the terminal's counters with the series in
    // use moved past the receipt being closed, under the save's context; the
    // move is kept pending.
    virtual QString CounterStatement(const services::PostingContext& context) = 0;
    // The next free number after the pending counter, for the next receipt
    // of a payment spread over several.  Each taken number met is handed to
    // `announce` (the save shows them once its transaction has ended).
    virtual QString NextReceiptNumber(const std::function<void(const QString&)>& announce) = 0;
    // The pending counters become the program's.
    virtual void Commit() = 0;
};

using db::TransactionGuard;

// What a save came to.
enum class SaveOutcome {
    Saved = 0,             // stored and printed
    NotSaved = -2,         // failed inside the transaction; nothing stored
    Failed = -1,           // failed before the transaction was opened
    SavedNotPrinted = 1,   // stored; printing failed (reprint it)
    Refused = 2,           // stopped by the admission warning or a slip the
                           // server refused; nothing stored, and saving again
                           // would be refused again: the refusal says what to do
};

// What became of the link to the server in a save that failed on it.
enum class SaveLink {
    Kept = 0,          // not lost
    Restored,          // lost, and opened again
    Unreachable,       // lost, and the server cannot be reached
};

struct SaveResult
{
    SaveOutcome outcome = SaveOutcome::Failed;
    SaveLink link = SaveLink::Kept;
    // The commit reported an error and the server could not be asked
    // whether the receipts were stored: they may be.
    bool inDoubt = false;
    QStringList receipts;     // the numbers stored, in order
    QString attempted;        // the last number the save tried to store
    QStringList unprinted;    // stored but not printed
    bool cashItemMode = false;   // the screen's mode after a successful save
    double slipCardPercent = 0;  // of the last posted line
    db::Currency slipCashPrice;
    QString error;            // what failed (not shown to the cashier)
    db::Failure failure = db::Failure::Other;  // its kind, for the cause the cashier is told
    QString refusal;          // the admission warning, or the slip the server refused
    QString refusedReceipt;   // an applied temporary receipt refused (another patient's, or one that
                              // stands no more): the screen takes it off its list
    QStringList notices;      // taken numbers met, to show once it has ended
};

class ReceiptSave
{
public:
    // `connection`: the screen's own connection (EntryConnection);
    // `context`: the day, shift, cashier and settings the receipts are
    // stored under, and the program's connection (the print buffer's).
    ReceiptSave(const ReceiptEntry& entry, db::ConnectionPtr connection, ReceiptNumbering& numbering,
                const LinePosters& posters, services::PostingContext context);
    virtual ~ReceiptSave() = default;
    ReceiptSave(const ReceiptSave&) = delete;
    ReceiptSave& operator=(const ReceiptSave&) = delete;

    // Stores the payment in one transaction, showing nothing: the admission
    // warning that refused it and the taken numbers met come back in the
    // result for the caller to show, before it prints the receipts stored
    // (ReceiptsToPrint).
    SaveResult StoreReceipt();

    // A receipt this save stored, to be printed: its print lines, its
    // number and net total, whether it goes straight to the printer (else
    // into the receipt viewer), and whether the print buffer was emptied
    // already, inside the transaction.
    struct ReceiptToPrint
    {
        services::ReceiptPrintLines lines;
        QString receiptNumber;
        db::Currency netTotal;
        bool directPrint = false;
        bool bufferEmptied = false;
    };
    // The receipts the last StoreReceipt stored, in order; none when it
    // stored nothing.
    const std::vector<ReceiptToPrint>& ReceiptsToPrint() const { return m_closed; }
    // The payor as the receipts print it.
    const QString& Payor() const { return m_payor; }
    // What a screen gives the printout of a stored receipt beyond the
    // marks, the buffer row, the number and the payor; `netTotal` is the
    // receipt's own.  Nothing by default.  Once the save has run.
    virtual std::optional<ReceiptPrintout> PrintoutDetails(db::Currency netTotal) const;

    // ---- for the posters
    // The rules the posters post by: the cash receipt's unless a screen's
    // save hands its own.
    virtual const PostingRules& Posting() const { return CashPostingRules(); }
    const ReceiptEntry& Entry() const { return m_entry; }
    const services::PostingContext& Context() const { return m_context; }
    const TextGrid& Slips() const { return *m_entry.slips; }
    const TextGrid& Items() const { return *m_entry.items; }
    db::Connection& Connection() const { return *m_connection; }
    services::ReceiptPrintLines& ReceiptPrinter() { return m_lines; }
    // Executes on the save's connection; a message left on it fails the save.
    void Execute(const QString& sql);
    void Execute(const db::Call& call);
    // Fails the save when the last statement left a message.
    void CheckStatement() const;
    // The stock cards and the time the save's stock items are posted with,
    // read once for the whole save on the context's connection.
    services::StockCard::StockCardReads& StockCardReads() { return m_stockCardReads; }
    // Each item prints on a line of its own: at most 10 item rows in all,
    // and only where the rules print items so.
    bool ItemizedReceipt() const;
    // The line being posted: its card discount percent (column 28) and cash
    // price (column 29).
    double SlipCardPercent() const { return m_slipCardPercent; }
    db::Currency SlipCashPrice() const { return m_slipCashPrice; }

    // The poster kind of a posted line.  A typed line of cash-item mode is a
    // cash assessment, and the mode is then off for the rest of the save.
    // Rules without the "OT" code, the cash-item mode or the pharmacy rule
    // leave a loaded line not from a charge slip a cash assessment only for
    // a walk-in payor.
    static LineKind Dispatch(const QString& paymentCode, const TextGrid& slips, int row, bool& cashItemMode,
                             const PostingRules& rules = CashPostingRules());

protected:
    // The steps a screen may do differently.
    virtual LineKind DispatchLine(int row);
    virtual void WriteReceiptLine(int row, const QString& receiptNumber);
    virtual void WriteOverallDiscount(const QString& receiptNumber);
    // The warning of a failed test, empty when the ID fits the payment code.
    // Saving again would meet it again, so the save is refused (nothing
    // stored) and the warning says which payment code the ID wants.
    virtual QString AdmissionWarning() const;
    // `closingSplit`: a receipt closed by a company payment's split, more
    // to follow.
    void WriteMaster(const QString& receiptNumber, bool closingSplit);
    // The receipt header's payment letter (value 15) and in/out flag (14).
    virtual QString MasterPaymentLetter() const;
    virtual QString MasterInOut(bool closingSplit) const;
    // The receipt header's particulars (value 21) and change (value 29):
    // the last posted line's description, and what the tender exceeds the
    // cash part by.
    virtual QString MasterParticulars() const { return m_rowParticulars; }
    virtual db::Currency MasterChange() const { return m_tenderedExcess; }
    // The description a receipt line records (value 13): the line's own.
    virtual QString ReceiptLineParticulars() const { return m_rowParticulars; }
    virtual void WriteDischargeNotice();
    virtual void CloseTemporaryReceipts(const QString& receiptNumber);
    virtual void WriteCardPayment(const QString& receiptNumber);
    // Whether this save's receipt is stored, read on `connection` (a new
    // one): asked when the commit reported an error.
    bool ReceiptStored(db::Connection& connection, const QString& receiptNumber) const;

    // The printout of a stored receipt.  Whether it goes straight to the
    // printer (else into the receipt viewer): `closingSplit` as above.
    virtual bool PrintsDirect(bool closingSplit) const;
    // The printout of a receipt opened in the viewer as the save holds it:
    // the payor with the details the look-ups kept and the account name,
    // the modes of payment as typed (0 for a blank box), the change as the
    // tender less the cash amount, and the particulars; a screen's save
    // puts right what its receipt prints otherwise.  Once the save has run.
    ReceiptPrintout ViewerPrintout(db::Currency netTotal) const;

    // Values of the save.
    QString paymentCode() const { return m_entry.paymentCode; }
    bool isCompanyPayment() const { return m_entry.paymentCode.startsWith("CO"); }

    const ReceiptEntry& m_entry;
    db::ConnectionPtr m_connection;
    ReceiptNumbering& m_numbering;
    const LinePosters& m_posters;
    const services::PostingContext m_context;

    // Kept while the save runs.
    QString m_payor;
    db::Currency m_totalCharges, m_checkAmount, m_cashTendered, m_tenderedExcess;
    QString m_receiptParticulars;
    QString m_rowParticulars;
    db::Currency m_totalNet;
    db::Currency m_otherPatientsNet;   // of the lines of other patients' slips
    int SlipCount = 0;
    int SplitLineCount = 0;
    bool m_cashItemMode = false;
    double m_slipCardPercent = 0;
    db::Currency m_slipCashPrice;
    // Columns 1, 2, 9, 11 to 16 of the last posted row; empty until one is.
    QStringList m_lastRow;
    services::StockCard::StockCardReads m_stockCardReads;
    QString lastRow(int column) const;

private:
    void beginReceipt(bool emptyBuffer);
    void closeReceipt(const QString& receiptNumber, bool closingSplit);
    void buildReceiptParticulars();
    // The temporary receipts the entry applies to the receipt.
    QStringList AppliedReceiptNumbers() const;
    std::optional<bool> storedDespiteCommitError(const QString& receiptNumber);
    static bool isStandingRefusal(const std::exception& e);
    static bool isRefusedReceipt(const std::exception& e);

    services::ReceiptPrintLines m_lines;
    // What this save wrote under the receipt being closed: what tells its
    // own receipt from another terminal's under the same number.
    services::WrittenReceipt m_written;
    bool m_bufferEmptied = false;
    std::vector<ReceiptToPrint> m_closed;
    QString m_closingReceipt;   // the temporary receipt being closed
    QStringList m_notices;   // shown once the transaction has ended
};

// BILLING..spCash_SaveCardMaster: the card payment of a receipt, eleven
// values: the receipt number, the card, the date ("MM/dd/yyyy"), the amount
// ("0.00", bare), the user, the ID, `reference`, the payor and the
// particulars (apostrophes to back-quotes), the second user and the receipt
// number again.
QString CardMasterSQL(const QString& receiptNumber, const QString& card, const QDate& date, double amount,
                      const QString& user, const QString& idNum, const QString& reference, const QString& payor,
                      const QString& particulars, const QString& secondUser);

// After a failure on `connection`: when its link was lost, opens it again now
// (Restored) or finds the server out of reach (Unreachable); else Kept.
SaveLink RestoreLink(db::Connection& connection);

// The posters of the cash-transaction screen (filled as the posters are
// built; tests may register stand-ins while they run).
LinePosters& CashLinePosters();

// A register with the engine's poster of every line kind: what each screen's
// register starts from.
LinePosters EveryKindPosters();

} // namespace payment
