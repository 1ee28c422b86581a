#pragma once
// Turning the lines of the returned-item grid into a numbered credit memo
// (or refund voucher): the memo number taken from the counters of
// Billing..tbAssessmentNum, then, in one posting transaction, per row the
// check that its line holds what the window showed, the pharmacy card
// stock card's return of a stock item and the memo line, which returns the
// item's goods to the stock card from the sale rows they went out on.
//
// On the deposit screen the memo's net total also goes onto an in-patient's
// bill, as a payment sent on the posting connection inside the memo's
// transaction: memo and deposit are stored together or not at all, and the
// payment never waits on the locks of the memo's own open transaction.
//
// The number is taken before the posting, on the program's connection (the
// context's) in a short transaction of its own (the counter raised, then
// read back), so two terminals never take the same number and the number
// of a posting that fails is never issued again.

#include "MemoLine.h"

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"
#include "services/Posting.h"
#include "services/PostingContext.h"

#include <QString>

#include <optional>
#include <vector>

namespace creditmemo {

// The in-patient whose bill receives a memo applied as a deposit.
struct DepositTarget
{
    QString admissionNumber;   // trimmed
    QString patientName;       // as the screen shows it
};

// The screen's values that go with every row.
struct MemoHeader
{
    bool refundVoucher = false;   // RV instead of CM
    QString cashierID;
    QString shiftNumber;
    bool lowerCaseDatabase = false;  // Process Individually names "billing.."
    // Set on the deposit screen: its memo lines carry no cashier on duty and
    // no shift of their own, and the memo's net total is paid onto this
    // patient's bill after the last row.
    std::optional<DepositTarget> deposit;
};

// The line with where its revenue keeps goods (`location`), looked up on
// `connection` (the program's).
MemoLine WithLocation(db::Connection& connection, MemoLine line);

// Raises the CM or RV counter and returns the number it stood at,
// "CM57", committed at once on `connection`.  Fails when the counter's row
// is missing.
QString TakeMemoNumber(db::Connection& connection, bool refundVoucher);

// The refusal of a line whose receipt line has other goods out than the
// window showed (its STATUS), sent first for the line in the posting.
QString RefuseMemoLineChangedSQL(const MemoLine& line);

// The statements of one line, in the order they are sent, booked on the
// context's day, shift and user.
QStringList MemoLineStatements(const MemoLine& line, const MemoHeader& header, const QString& memoNumber,
                               const services::PostingContext& context);

// The deposit's reference: a receipt number with every "OR" made "RP".
QString DepositReference(const QString& receiptNumber);

// The payment that puts `total` on the patient's bill under `reference`,
// naming the memo, booked on the context's day and user.
QString PostCreditAsDepositSQL(const DepositTarget& target, const QString& reference, db::Currency total,
                               const QString& memoNumber, const services::PostingContext& context);

// What a receipt's line of a slip and item still holds (vwHeldLines), the
// most of such lines when several; none when the receipt has no such line.
std::optional<db::Currency> HeldOfLine(db::Connection& connection, const QString& receipt, const QString& slip,
                                       const QString& item);
// The same for a line of the memo.
std::optional<db::Currency> HeldOfLine(db::Connection& connection, const MemoLine& line);
// What is left of an item of a receipt to give back, as the cashier is told
// it: "Nothing of PH0003 CEFUROXIME 750MG VIAL of OR0000650I is left to give
// back." or "Only 500.00 of ...", in the server's words (asked on
// `connection`), so that the screen tells it as the posting refuses it.
QString LeftToGiveBack(db::Connection& connection, db::Currency held, const QString& item, const QString& description,
                       const QString& receipt);
// Why a receipt line that names no item (an assessment's or package's one
// line for its whole slip) is no line for a memo, and what takes what it
// paid back on the context's collection date for its user (or that nothing
// does), in the server's words (fn_ItemlessLineRefusal), as the memo's
// posting refuses it.
QString ItemlessLineRefusal(db::Connection& connection, const QString& receipt, const QString& slip,
                            const services::PostingContext& context);
// What is left of a line that asks more than the receipt's line still
// holds; empty when it holds what is asked (or the line names no item).
QString HeldShortfall(db::Connection& connection, const MemoLine& line);
// The refusal of a memo some line of which asks more than the receipt's
// line still holds, or whose receipt line has other goods out than the
// window showed (another window or terminal gave it back first), known
// before a memo number is taken: what is left of the first such line.
// Empty when every line is held as shown.
QString HeldRefusal(db::Connection& connection, const std::vector<MemoLine>& lines);
// The quantity of a receipt's line of a slip and item still returnable, as
// the posted-item picker lists it (its Status); none when it lists no such
// line.
std::optional<QString> ReturnableOfLine(db::Connection& connection, const QString& receipt, const QString& slip,
                                        const QString& item);
// The line of `item` on `receipt` as the posted-item picker offers it to be
// picked, read anew: the one of charge slip `slip` when the receipt has one
// there, else its first; none when the receipt has no line of the item.
std::optional<MemoLine> PickedLineOf(db::Connection& connection, const QString& receipt, const QString& slip,
                                     const QString& item);
// What a memo line's receipt line holds now: its money (HeldOfLine) and the
// quantity still returnable (ReturnableOfLine).
LineNow HeldOfLineNow(db::Connection& connection, const MemoLine& line);
// One line of a credit advice still to be processed: the receipt line it
// names and that line's description.
struct AdviceLine
{
    QString receipt, slip, item, description;
};
// The lines of the advice not yet processed, in their order.
std::vector<AdviceLine> OpenAdviceLines(db::Connection& connection, const QString& adviceNumber);

// Takes the number, then posts the lines in one transaction, on the
// context's connection, day, shift and user.  `memoNumber` receives the
// number once taken (also when the posting then fails).
services::PostingResult PostCreditMemo(const std::vector<MemoLine>& lines, const MemoHeader& header,
                                       QString& memoNumber, const services::PostingContext& context);

} // namespace creditmemo
