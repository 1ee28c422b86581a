/*
 * Turns the lines picked for a credit memo into database calls and posts them under a newly taken
 * memo number. Before a posting, the Held functions ask the server how much of a line can still be
 * given back and answer with a refusal text, empty when there is none. PostCreditMemo takes the
 * number in a transaction of its own, then runs the statements of each line, the deposit entry if
 * the credit is kept as a deposit, and the ledger check. WithLocation has to have filled a line's
 * location beforehand, because that decides whether the pharmacy's card is told.
 */
#include "CreditMemoProcessing.h"

#include "MemoCalls.h"
#include "ReturnedQuantity.h"

#include "platform/db/Error.h"
#include "platform/db/FailureCause.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "services/LedgerCheck.h"

#include <cmath>
#include <stdexcept>

namespace creditmemo {

namespace {

QString safe(const QString& value) { return text::SqlSafe(value); }

// The report date: the line's date when it holds one, else the server's.
QString reportDate(const QString& listed, const QString& serverDate)
{
    std::optional<QDateTime> date = text::ParseDate(listed);
    if (!date) date = text::ParseDate(serverDate);
    // Empty when neither text can be read as a date.
    return date ? text::FormatDefault(*date) : QString();
}

} // namespace

// Works on its own copy and returns it; the caller's line is unchanged. An empty location later
// means that MemoLineStatements leaves out the pharmacy card.
MemoLine WithLocation(db::Connection& connection, MemoLine line)
{
    line.location = services::GetRevenueLocation(connection, line.revenueID);
    return line;
}

// The number is committed before the memo is posted, so a posting that fails afterwards leaves a
// gap in the numbers and does not hand the same one out again.
QString TakeMemoNumber(db::Connection& connection, bool refundVoucher)
{
    const QString counter = refundVoucher ? "RVNumber" : "CMNumber";
    db::TransactionGuard guard(connection);
    // Raising the counter before reading it locks the row until the commit, so two cashiers cannot
    // read the same number.
    db::ExecuteChecked(connection, "UPDATE Billing..tbAssessmentNum SET " + counter + " = " + counter + " + 1");
    double taken = 0;
    {
        db::Recordset rs = connection.OpenRecordset("SELECT " + counter + " FROM Billing..tbAssessmentNum");
        if (rs.Eof())
            throw db::DbException(0, "Billing..tbAssessmentNum", "The memo numbers' counter is not on file.");
        // The counter holds the next number to give. At 41 it is raised to 42, and 42 - 1 gives
        // this memo "CM41", or "RV41" from the refund vouchers' own counter.
        taken = rs.Fields(counter).Value().toDouble() - 1;
    }
    guard.Commit();
    return (refundVoucher ? "RV" : "CM") + text::Format(taken, "0");
}

// Hands the server the status the window showed, for it to compare with the receipt line. Used
// twice: HeldRefusal asks it ahead of the posting, and MemoLineStatements puts it first among a
// line's statements.
QString RefuseMemoLineChangedSQL(const MemoLine& line)
{
    return "billing..spCash_RefuseMemoLineChanged '" + safe(line.receipt) + "', '" + safe(line.chargeSlip) + "', '"
           + safe(line.itemID) + "', '" + safe(line.status) + "'";
}

// The order matters: the refusal of a changed line comes first, so nothing of the line is written
// before it, then the pharmacy card if there is a location, then the memo line.
QStringList MemoLineStatements(const MemoLine& line, const MemoHeader& header, const QString& memoNumber,
                               const services::PostingContext& context)
{
    QStringList statements{RefuseMemoLineChangedSQL(line)};
    // The card takes sizes without a sign: a line of quantity -2 and net -150.00 is told as 2 and
    // 150.00. The memo line gets the same unsigned quantity, but its net keeps the sign.
    const double q = std::fabs(line.quantity);
    const db::Currency n = line.net < db::Currency() ? -line.net : line.net;
    // A stock item's goods come back to the stock card with its memo line,
    // from the sale rows they went out on (spCash_ProcessCMAdvise); the
    // pharmacy's own card is told here.
    if (!line.location.isEmpty()) {
        PharmaCardReturnValues card;
        card.itemID = line.itemID;
        card.receipt = line.receipt;
        card.quantity = q;
        card.net = n;
        card.discount = line.discount < db::Currency() ? -line.discount : line.discount;
        card.memoNumber = memoNumber;
        statements << BuildPharmaCardReturnSQL(card);
    }
    // The deposit screen has no cashier on duty and no shift of the memo.
    const bool deposit = header.deposit.has_value();
    MemoLineCallValues v;
    v.lowerCaseDatabase = header.lowerCaseDatabase || deposit;
    v.revenueID = line.revenueID;
    v.memoNumber = memoNumber;
    v.idNum = line.idNum;
    v.hospnum = line.hospnum;
    v.net = line.net;
    v.user = context.user;
    v.drCr = line.drCr;
    v.transType = line.transType;
    v.arCode = line.arCode;
    v.roomID = line.roomID;
    v.discRevenue = line.discRevenue;
    v.reportDate = reportDate(line.reportDate, context.serverDate);
    v.pxType = line.pxType;
    v.itemID = line.itemID;
    v.docID = line.docID;
    v.chargeSlip = line.chargeSlip;
    v.taxWithheld = line.taxWithheld;
    v.pfTaken = line.pfTaken;
    v.vat = line.vat;
    v.accountNum = line.accountNum;
    v.cashIDNum = line.cashIDNum;
    v.quantity = q;
    v.collectionDate = text::Format(context.collectionDate, "mm/dd/yyyy");
    v.programShift = context.shift;
    v.receipt = line.receipt;
    if (!deposit) v.onDuty = CashierOnDuty{header.cashierID, header.shiftNumber};
    statements << BuildMemoLineSQL(v);
    return statements;
}

// "OR123" becomes "RP123", while a number without "OR" in it comes back unchanged. The copy is
// needed because replace() alters the string it is called on.
QString DepositReference(const QString& receiptNumber)
{
    return QString(receiptNumber).replace("OR", "RP", Qt::CaseSensitive);
}

QString PostCreditAsDepositSQL(const DepositTarget& target, const QString& reference, db::Currency total,
                               const QString& memoNumber, const services::PostingContext& context)
{
    services::StoredProcs::PaymentDiscountValues v;
    v.payor = target.patientName;
    v.amount = total;
    v.user = context.user;
    v.lineKind = "C";
    v.collectionDate = text::Format(context.collectionDate, "MM/dd/yyyy");
    v.payorIDNum = target.admissionNumber;
    v.transactionCode = "RP";
    // The kind of patient is read off the admission number: "1024" gives "I", "1024B" gives "O".
    v.patientType = text::IsNumeric(target.admissionNumber) ? "I" : "O";
    v.receiptNumber = reference;
    v.patientIDNum = target.admissionNumber;
    v.firstMark = "N";
    v.secondMark = "N";
    v.memoNumber = memoNumber;
    return services::StoredProcs::BuildSavePaymentDiscountSQL(v);
}

// No value means that the server lists no such line, which is different from a line with zero
// held.
std::optional<db::Currency> HeldOfLine(db::Connection& connection, const QString& receipt, const QString& slip,
                                       const QString& item)
{
    db::Recordset rs = connection.OpenRecordset(
        "SELECT MAX(Held) AS Held FROM Billing..vwHeldLines WHERE RefNum = '" + text::SqlSafe(receipt)
        + "' AND ItemID = '" + text::SqlSafe(item) + "' AND ISNULL(ChargeSlip, '') = '" + text::SqlSafe(slip) + "'");
    // MAX without GROUP BY returns one row even when nothing matches, with NULL in it, so testing
    // for the end of the rows alone would not notice a missing line.
    if (rs.Eof() || rs.Fields("Held").IsNull()) return std::nullopt;
    return Cents(rs.Fields("Held").Number());
}

std::optional<db::Currency> HeldOfLine(db::Connection& connection, const MemoLine& line)
{
    return HeldOfLine(connection, line.receipt, line.chargeSlip, line.itemID);
}

QString LeftToGiveBack(db::Connection& connection, db::Currency held, const QString& item, const QString& description,
                       const QString& receipt)
{
    // Item "A12" with description "Gauze" on receipt OR5 is named "A12 Gauze of OR5". The outer
    // trim removes the blank left over when one of the two is empty.
    const QString named = (item.trimmed() + " " + description.trimmed()).trimmed() + " of " + receipt;
    db::Recordset rs = connection.OpenRecordset("Select Billing.dbo.fn_LeftToGiveBack(" + services::sql::Number(held)
                                                + ", '" + text::SqlSafe(named) + "') as Refusal");
    return rs.Eof() ? QString() : rs.Fields("Refusal").Text();
}

QString ItemlessLineRefusal(db::Connection& connection, const QString& receipt, const QString& slip,
                            const services::PostingContext& context)
{
    // Asked for the memo's own day and cashier, as its posting asks.
    db::Recordset rs = connection.OpenRecordset(
        "Select Billing.dbo.fn_ItemlessLineRefusal(" + text::SqlQuoted(receipt) + ", " + text::SqlQuoted(slip) + ", "
        + text::SqlQuoted(text::Format(context.collectionDate, "mm/dd/yyyy")) + ", "
        + text::SqlQuoted(context.user) + ") as Refusal");
    return rs.Eof() ? QString() : rs.Fields("Refusal").Text();
}

// Empty when the line may go ahead. A line without an item, or one the server lists nothing held
// for, is not judged here. With 100.00 held, a net of 100.00 passes and 120.00 brings the server's
// refusal text.
QString HeldShortfall(db::Connection& connection, const MemoLine& line)
{
    if (line.itemID.isEmpty()) return QString();
    const std::optional<db::Currency> held = HeldOfLine(connection, line);
    if (!held || Cents(line.net) <= *held) return QString();
    return LeftToGiveBack(connection, *held, line.itemID, line.description, line.receipt);
}

// Stops at the first line refused. An empty answer holds for this moment only, which is why the
// posting asks about a changed line again.
QString HeldRefusal(db::Connection& connection, const std::vector<MemoLine>& lines)
{
    for (const MemoLine& line : lines) {
        if (const QString shortfall = HeldShortfall(connection, line); !shortfall.isEmpty()) return shortfall;
        // The posting's own first statement, asked now: the server's answer
        // to a line whose receipt line has other than the window showed.
        try {
            db::ExecuteChecked(connection, RefuseMemoLineChangedSQL(line));
        } catch (const db::DbException& e) {
            // Just the server's own refusal becomes a text for the cashier. Any other database
            // error is passed on, so that a lost connection is not mistaken for a refused line.
            if (!services::IsHeldRefusal(e.Number())) throw;
            return e.Description();
        }
    }
    return QString();
}

// Gives the status of the first row that matches slip and item. No value means that the receipt
// lists no such row, as opposed to a row whose status is empty.
std::optional<QString> ReturnableOfLine(db::Connection& connection, const QString& receipt, const QString& slip,
                                        const QString& item)
{
    db::Recordset rs =
        connection.OpenRecordset("Billing..spCash_ORDetailCredit '" + text::SqlSafe(receipt) + "', ''");
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Fields("ChargeSlip").Text().trimmed() == slip.trimmed()
            && rs.Fields("ItemID").Text().trimmed() == item.trimmed())
            return rs.Fields("Status").Text();
    return std::nullopt;
}

// Prefers the row on the given slip and falls back to the item's first row. With the item on slips
// S1 and S2, asking for S2 gives the second row, and asking for S9 gives the one on S1.
std::optional<MemoLine> PickedLineOf(db::Connection& connection, const QString& receipt, const QString& slip,
                                     const QString& item)
{
    db::Recordset rs =
        connection.OpenRecordset("Billing..spCash_ORDetailCredit '" + text::SqlSafe(receipt) + "', ''");
    std::optional<MemoLine> first;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Fields("ItemID").Text().trimmed() != item.trimmed()) continue;
        MemoLine line = ReadPickedLine(rs);
        if (line.chargeSlip == slip.trimmed()) return line;
        if (!first) first = line;
    }
    return first;
}

LineNow HeldOfLineNow(db::Connection& connection, const MemoLine& line)
{
    return {HeldOfLine(connection, line), ReturnableOfLine(connection, line.receipt, line.chargeSlip, line.itemID)};
}

// A line without a status counts as open; just "P" closes it. The left join keeps a line whose
// receipt row is not found, and grouping with MAX keeps several matching rows from repeating an
// advice line.
std::vector<AdviceLine> OpenAdviceLines(db::Connection& connection, const QString& adviceNumber)
{
    db::Recordset rs = connection.OpenRecordset(
        "SELECT a.LineID, a.RefNum, a.ChargeSlip, a.ItemID, MAX(c.Particulars) AS Description "
        "FROM Billing..tbCashCreditAdvice a LEFT JOIN Billing..vwOwnLines c ON c.RefNum = a.RefNum "
        "AND c.ItemID = a.ItemID AND ISNULL(c.ChargeSlip, '') = ISNULL(a.ChargeSlip, '') "
        "WHERE a.CANumber = '" + text::SqlSafe(adviceNumber) + "' AND ISNULL(a.RecordStatus, '') <> 'P' "
        "GROUP BY a.LineID, a.RefNum, a.ChargeSlip, a.ItemID ORDER BY a.LineID");
    std::vector<AdviceLine> lines;
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({rs.Fields("RefNum").Text(), rs.Fields("ChargeSlip").Text(), rs.Fields("ItemID").Text(),
                         rs.Fields("Description").Text()});
    return lines;
}

// Failures while taking the number come back in the result and are not thrown, with memoNumber
// left empty. Once a number is taken, the caller has it even if the posting then fails.
services::PostingResult PostCreditMemo(const std::vector<MemoLine>& lines, const MemoHeader& header,
                                       QString& memoNumber, const services::PostingContext& context)
{
    memoNumber.clear();
    try {
        if (!context.connection) throw std::logic_error("Not connected to the server.");
        memoNumber = TakeMemoNumber(*context.connection, header.refundVoucher);
    } catch (const std::exception& e) {
        services::PostingResult failed;
        const auto* db = dynamic_cast<const db::DbException*>(&e);
        failed.error = db ? db->Description() : QString::fromStdString(e.what());
        failed.failure = db::FailureOf(e);
        return failed;
    }
    // A copy of its own for the functions below, as memoNumber is the caller's variable.
    const QString number = memoNumber;
    return services::RunPosting(
        context.connection,
        [&](db::Connection& posting) {
            db::Currency total;
            QString reference;
            QStringList receipts;
            for (const MemoLine& line : lines) {
                for (const QString& sql : MemoLineStatements(line, header, number, context))
                    db::ExecuteChecked(posting, sql);
                // Adds the signed nets up for the deposit entry. Its reference comes from the line
                // handled last.
                total += line.net;
                reference = DepositReference(line.receipt);
                receipts << line.receipt;
            }
            if (header.deposit)
                db::ExecuteChecked(posting, PostCreditAsDepositSQL(*header.deposit, reference, total, number, context));
            // Comes after the statements have run, so that it judges the receipts with the whole
            // memo in place.
            services::CheckLedger(posting, receipts);
        },
        [&](db::Connection& fresh) {
            db::Recordset rs = fresh.OpenRecordset("SELECT COUNT(*) AS Lines FROM Billing..tbCashCreditMemo "
                                                   "WHERE CMNumber = '" + text::SqlSafe(number) + "'");
            // The number was taken for this memo alone, so one row under it is enough to show that
            // the posting was stored.
            return !rs.Eof() && rs.Fields("Lines").Value().toInt() > 0;
        });
}

} // namespace creditmemo
