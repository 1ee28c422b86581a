#include "WayBackList.h"

#include "platform/db/embedded/WayBack.h"

namespace services {
namespace {

using Rows = QList<QStringList>;

// The receipts (official and temporary) stored since the copy: number,
// date, cashier, payer, amount, and the slips their lines paid.
const char* const kReceipts =
    "SELECT m.RefNum, substr(m.TransDate, 1, 16), IFNULL(m.UserID, ''), IFNULL(m.PaymentFrom, ''), "
    "       printf('%.2f', IFNULL(m.Amount, 0)), "
    "       IFNULL((SELECT group_concat(DISTINCT s.ChargeSlip) FROM main.tbCashChargeSlips s "
    "               WHERE s.RefNum = m.RefNum AND IFNULL(s.ChargeSlip, '') <> ''), '') "
    "FROM main.tbCashORMaster m "
    "WHERE NOT EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = m.RefNum) "
    "ORDER BY m.RefNum";

// Each terminal's counters where this program moved them past the copy's:
// those "OR Sequence Number" shows, to be set in the program before.  This
// hospital's window has no box of the (V) series: it is neither compared
// nor named.
const char* const kCounters =
    "SELECT t.TerminalID, IFNULL(t.ORNumber, ''), IFNULL(t.Suffix, ''), IFNULL(t.PRNumber, ''), "
    "       IFNULL(t.ManualORNumber, ''), IFNULL(t.ManualSuffix, '') "
    "FROM main.tbCashReceiptTerminal t LEFT JOIN copy.tbCashReceiptTerminal c ON c.TerminalID = t.TerminalID "
    "WHERE c.TerminalID IS NULL OR t.ORNumber IS NOT c.ORNumber OR t.Suffix IS NOT c.Suffix "
    "   OR t.PRNumber IS NOT c.PRNumber OR t.ManualORNumber IS NOT c.ManualORNumber "
    "   OR t.ManualSuffix IS NOT c.ManualSuffix "
    "ORDER BY t.TerminalID";

// The corrections stored since the copy, oldest first: when, its kind, the
// receipt (or voucher) it corrects, what it corrected, the amount, who made
// it, and whether the copy holds that receipt.  Each kind is found where
// its posting leaves it: a receipt's status and its card transaction's, the
// handbacks (refunds and line adjustments), the memo lines and the doctors'
// vouchers; rows keyed by a growing number are new above the copy's last.
const char* const kCorrections =
    "SELECT * FROM ("
    // A receipt cancelled or adjusted whole, or given another status (a
    // temporary receipt applied).
    "SELECT substr(IFNULL(m.CancelDate, IFNULL(m.AppliedDate, m.TransDate)), 1, 16) AS Done, "
    "       CASE WHEN m.Status = 'C' AND m.CancelKind = 'A' THEN 'adjusted' WHEN m.Status = 'C' THEN 'cancelled' "
    "            ELSE 'status' END, m.RefNum, "
    "       IFNULL(c.Status, '') || '>' || IFNULL(m.Status, '') || IFNULL(' ' || m.AppliedOR, ''), "
    "       printf('%.2f', IFNULL(m.Amount, 0)), IFNULL(IFNULL(m.CancelledBy, m.AppliedBy), ''), "
    "       c.RefNum IS NOT NULL "
    "FROM main.tbCashORMaster m LEFT JOIN copy.tbCashORMaster c ON c.RefNum = m.RefNum "
    "WHERE IFNULL(m.Status, '') <> IFNULL(c.Status, '') AND (c.RefNum IS NOT NULL OR m.Status = 'C') "
    "UNION ALL "
    // A card transaction cancelled on its own (a receipt cancelled whole
    // cancels its card transaction with it, told above).
    "SELECT substr(k.CancelDate, 1, 16), 'card', k.RefNum, IFNULL(k.Card, ''), printf('%.2f', IFNULL(k.Amount, 0)), "
    "       '', EXISTS (SELECT 1 FROM copy.tbCashCardMaster c WHERE c.RefNum = k.RefNum) "
    "FROM main.tbCashCardMaster k "
    "WHERE k.Status = 'C' "
    "  AND NOT EXISTS (SELECT 1 FROM copy.tbCashCardMaster c WHERE c.RefNum = k.RefNum AND c.Status = 'C') "
    "  AND NOT EXISTS (SELECT 1 FROM main.tbCashORMaster m WHERE m.RefNum = k.RefNum AND m.Status = 'C' "
    "                  AND NOT EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = m.RefNum "
    "                                  AND c.Status = 'C')) "
    "UNION ALL "
    // A line adjusted: its handback, and the line it adjusted.
    "SELECT substr(r.RefundDate, 1, 16), 'line', r.RefNum, "
    "       IFNULL((SELECT trim(IFNULL(l.ChargeSlip, '') || ' ' || IFNULL(l.ItemID, '')) FROM main.tbCashChargeSlips l "
    "               WHERE l.LineID = r.LineID), ''), "
    "       printf('%.2f', IFNULL(r.Amount, 0)), IFNULL(r.UserID, ''), "
    "       EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = r.RefNum) "
    "FROM main.tbCashRefunds r "
    "WHERE r.Kind = 'A' AND r.RefundID > (SELECT IFNULL(max(RefundID), 0) FROM copy.tbCashRefunds) "
    "UNION ALL "
    // Items refunded: the receipt's refunds since, with the items refunded.
    "SELECT substr(min(r.RefundDate), 1, 16), 'refund', r.RefNum, "
    "       IFNULL((SELECT group_concat(IFNULL(l.ItemID, i.AssessID), ', ') FROM main.tbCashRefundItems i "
    "               LEFT JOIN main.tbCashChargeSlips l ON l.LineID = i.LineID "
    "               WHERE i.RefNum = r.RefNum "
    "                 AND i.RefundItemID > (SELECT IFNULL(max(RefundItemID), 0) FROM copy.tbCashRefundItems)), ''), "
    "       printf('%.2f', sum(IFNULL(r.Amount, 0))), IFNULL(max(r.UserID), ''), "
    "       EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = r.RefNum) "
    "FROM main.tbCashRefunds r "
    "WHERE IFNULL(r.Kind, '') <> 'A' AND r.RefundID > (SELECT IFNULL(max(RefundID), 0) FROM copy.tbCashRefunds) "
    "GROUP BY r.RefNum "
    "UNION ALL "
    // A credit memo: its items returned from one receipt.
    "SELECT substr(min(IFNULL(m.CutOffDate, m.ReportDate)), 1, 16), 'memo ' || m.CMNumber, m.RefNum, "
    "       group_concat(IFNULL(m.ItemID, '') || ' x ' || printf('%g', abs(IFNULL(m.Quantity, 0))), ', '), "
    "       printf('%.2f', abs(sum(IFNULL(m.Amount, 0)))), IFNULL(max(m.UserID), ''), "
    "       EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = m.RefNum) "
    "FROM main.tbCashCreditMemo m "
    "WHERE m.LineID > (SELECT IFNULL(max(LineID), 0) FROM copy.tbCashCreditMemo) "
    "GROUP BY m.CMNumber, m.RefNum "
    "UNION ALL "
    // A doctor's refund voucher made (and perhaps recalled again) since.
    "SELECT substr(v.IssuedDate, 1, 16), CASE WHEN v.Status = 'R' THEN 'voucher recalled' ELSE 'voucher' END, "
    "       v.VoucherNum, trim(IFNULL(v.DoctorID, '') || ' ' || IFNULL(v.IDNum, '')), "
    "       printf('%.2f', IFNULL(v.NetAmount, 0)), '', 0 "
    "FROM main.tbBillRefundVoucher v "
    "WHERE NOT EXISTS (SELECT 1 FROM copy.tbBillRefundVoucher c WHERE c.VoucherNum = v.VoucherNum) "
    "UNION ALL "
    // A voucher of the copy recalled since.
    "SELECT substr(IFNULL(v.ProcessedAt, v.IssuedDate), 1, 16), 'recall', v.VoucherNum, "
    "       trim(IFNULL(v.DoctorID, '') || ' ' || IFNULL(v.IDNum, '')), printf('%.2f', IFNULL(v.NetAmount, 0)), '', 1 "
    "FROM main.tbBillRefundVoucher v JOIN copy.tbBillRefundVoucher c ON c.VoucherNum = v.VoucherNum "
    "WHERE v.Status = 'R' AND IFNULL(c.Status, '') <> 'R'"
    ") ORDER BY 1, 3";

// A correction as the list tells it: what was done, and what to do in the
// program before so that the folder put back holds it too.
QString correctionLine(const QStringList& c)
{
    const QString done = c.value(0), kind = c.value(1), number = c.value(2), what = c.value(3), amount = c.value(4),
                  by = c.value(5);
    const bool inCopy = c.value(6) == "1";
    const QString byWhom = by.isEmpty() ? QString() : ", by " + by;
    QString told, todo;
    if (kind == "cancelled") {
        told = number + " cancelled (" + amount + byWhom + ")";
        todo = "cancel " + number + " again in \"OR Cancellation\" with Cancel OR";
    } else if (kind == "adjusted") {
        told = number + " adjusted whole (" + amount + byWhom + ")";
        todo = "adjust " + number + " again in \"OR Cancellation\" with Adjust";
    } else if (kind == "status") {
        const QString from = what.section('>', 0, 0), to = what.section('>', 1);
        told = QString("%1's status is '%2' here and '%3' in the copy%4").arg(number, to, from, byWhom);
        todo = "make the same change to " + number + " again";
    } else if (kind == "card") {
        told = "the card transaction of " + number + " cancelled (" + (what.isEmpty() ? "" : what + ", ") + amount + ")";
        todo = "cancel the card transaction of " + number + " again in \"Card Transaction Maintenance\"";
    } else if (kind == "line") {
        told = "a line of " + number + (what.isEmpty() ? "" : " (" + what + ")") + " adjusted, " + amount
               + " handed back" + byWhom;
        todo = "adjust the same line of " + number + " again in \"OR Detailed Cancellation\" (Individual Adjustment)";
    } else if (kind == "refund") {
        told = "items of " + number + (what.isEmpty() ? "" : " (" + what + ")") + " refunded, " + amount
               + " handed back" + byWhom;
        todo = "refund the same items of " + number + " again in \"Receipt Adjustment\" (Per Item Adjustment)";
    } else if (kind.startsWith("memo ")) {
        const QString memo = kind.mid(5);
        told = "credit memo " + memo + " on " + number + " (" + what + "; " + amount + byWhom + ")";
        todo = "make the memo of the same items on " + number + " again in \"Credit Memo\"";
    } else if (kind == "voucher") {
        told = "doctor's refund voucher " + number + " made (" + what + ", " + amount + ")";
        todo = "process the same fee again in \"Doctors Refund Transactions\"";
    } else if (kind == "voucher recalled") {
        told = "doctor's refund voucher " + number + " made and recalled (" + what + ", " + amount + ")";
        todo = "nothing: its fee is pending in the copy too";
    } else if (kind == "recall") {
        told = "doctor's refund voucher " + number + " recalled (" + what + ", " + amount + ")";
        todo = "recall " + number + " again in \"Recall Voucher Number\"";
    }
    // A receipt stored since is not in the copy: nothing of it can be done
    // again there.
    if (!inCopy && kind != "voucher" && kind != "voucher recalled")
        todo = "nothing: the copy does not hold " + number + ", stored since";
    return done + "\t" + told + "\t" + todo;
}

QString listText(const Rows& receipts, const Rows& corrections, const Rows& counters)
{
    QString text;
    if (!receipts.isEmpty()) {
        text += "\nReceipts (number, date, cashier, payer, amount, slips paid):\n";
        for (const QStringList& r : receipts) text += r.join('\t') + "\n";
        text += "\nThe copy holds none of these receipts, and shows the slips they paid as not paid: do not take "
                "payment for those slips again.\n";
    }
    if (!corrections.isEmpty()) {
        text += "\nCorrections, oldest first (when, what was done, what to do in the program before):\n";
        for (const QStringList& row : corrections) text += correctionLine(row) + "\n";
        text += "\nThe copy holds none of these corrections: make each again in the program before, in this order, "
                "before any other work on what it corrects, or it is lost.\n";
    }
    if (!counters.isEmpty()) {
        text += QString("\nBefore the first payment in the program before, set at each of these terminals, in "
                        "\"OR Sequence Number\", the numbers this program reached%1:\n")
                    .arg(receipts.isEmpty() ? "" : ", so that none of the numbers above is issued again");
        // The boxes as the window names them.
        for (const QStringList& c : counters) {
            text += QString("%1: OR Number %2, Suffix %3; PR Number %4; Manual OR # %5, Suffix %6\n")
                        .arg(c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5));
        }
    }
    return text;
}

} // namespace

void registerWayBackList()
{
    db::embedded::setCopyLacks(
        {"billing",
         [](const db::embedded::RowsSince& rows) -> std::optional<QString> {
             const auto receipts = rows(kReceipts), corrections = rows(kCorrections), counters = rows(kCounters);
             if (!receipts || !corrections || !counters) return std::nullopt;
             return listText(*receipts, *corrections, *counters);
         },
         "the receipts issued since, with the slips they paid and the numbers to set at each terminal in \"OR "
         "Sequence Number\" before the first payment, so that no number is issued twice and no slip is paid twice; "
         "and the receipts cancelled, adjusted, refunded or memoed, the card transactions cancelled and the "
         "doctors' vouchers made or recalled since, each with what to do in the program before, so that no "
         "correction is lost"});
}

} // namespace services
