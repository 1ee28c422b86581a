#include "WayBackList.h"

#include "platform/db/embedded/WayBack.h"
#include "platform/text/Format.h"

#include <QMap>
#include <QRegularExpression>

namespace services {
namespace {

using Rows = QList<QStringList>;

// Everything stored since the copy, one row per document or change, each
// found where its posting leaves it, in the order made.  Columns:
//  0 the moment it was made as stored (to the thousandth of a second), or,
//    where the folder keeps none, the latest moment it is known to follow
//    (empty: none), by which it is placed;
//  1 whether column 0 is the moment itself ('1') or only that bound ('0');
//  2 its kind (a key of kKinds below);
//  3 the receipt, voucher or code it is of;
//  4 the collection date it was made on, where it counts (the log-in's);
//  5 who made it;  6 what it names;  7 its amount;  8 and 9 more, by kind;
// 10 to 12, for a voucher made since: the date it was released (empty while
//    it is not), and the receipt and carrier of its fee where the program
//    of the copy's version cannot see that fee (empty where it can).
// Rows keyed by a growing number are new above the copy's last.
const char* const kSince =
    // A memo's moment is where its posting left one: the stock card's row of
    // its goods, the pharmacy card's, or its deposit's line; a memo of
    // nothing of these keeps none, and is placed after the memo before it
    // and after its receipt when that was stored since.
    "WITH memo AS ("
    " SELECT m.CMNumber, m.RefNum, min(m.LineID) AS First, min(m.CutOffDate) AS CutOff, max(m.UserID) AS UserID, "
    "        group_concat(trim(IFNULL(m.ItemID, '') || ' ' || IFNULL(m.Description, '')) || ' x ' "
    "                     || printf('%g', abs(IFNULL(m.Quantity, 0))), ', ') AS Items, "
    "        abs(sum(IFNULL(m.Amount, 0))) AS Amount, "
    "        coalesce({stock card moment}, "
    "                 (SELECT min(p.PostedAt) FROM main.tbPharmaCardStockcard p "
    "                  WHERE p.RefNum = m.RefNum AND p.Remarks1 = 'CM' AND p.Remarks2 = m.CMNumber), "
    "                 (SELECT min(b.PostedAt) FROM main.tbBillDailyBill b "
    "                  WHERE b.RefNum = replace(m.RefNum, 'OR', 'RP') AND b.Memo = m.CMNumber), "
    "                 (SELECT min(b.PostedAt) FROM main.tbBillOpDailyOut b "
    "                  WHERE b.RefNum = replace(m.RefNum, 'OR', 'RP') AND b.Memo = m.CMNumber)) AS Moment, "
    "        EXISTS (SELECT 1 FROM main.tbBillDailyBill b WHERE b.RefNum = replace(m.RefNum, 'OR', 'RP') "
    "                AND b.Memo = m.CMNumber) "
    "        OR EXISTS (SELECT 1 FROM main.tbBillOpDailyOut b WHERE b.RefNum = replace(m.RefNum, 'OR', 'RP') "
    "                   AND b.Memo = m.CMNumber) AS Deposit "
    " FROM main.tbCashCreditMemo m "
    " WHERE m.LineID > (SELECT IFNULL(max(LineID), 0) FROM copy.tbCashCreditMemo) "
    " GROUP BY m.CMNumber, m.RefNum) "
    "SELECT * FROM ("
    // A receipt (official or temporary) stored since, with its payer, what
    // it received (its amount now and what was handed back of it since) and
    // the slips it paid.
    "SELECT m.TransDate AS Sort, '1' AS Timed, "
    "       CASE WHEN m.RefNum LIKE 'PR%' THEN 'temporary' "
    "            WHEN m.PaymentFor = 'OVER DEPOSIT REFUND' THEN 'over deposit' ELSE 'receipt' END, "
    "       m.RefNum, m.CutOffDate, IFNULL(m.UserID, ''), IFNULL(m.PaymentFrom, ''), "
    "       printf('%.2f', IFNULL(m.Amount, 0) "
    "                      + IFNULL((SELECT sum(r.Amount) FROM main.tbCashRefunds r WHERE r.RefNum = m.RefNum), 0)), "
    "       IFNULL((SELECT group_concat(DISTINCT s.ChargeSlip) FROM main.tbCashChargeSlips s "
    "               WHERE s.RefNum = m.RefNum AND IFNULL(s.ChargeSlip, '') <> '' "
    "                 AND IFNULL(s.TransactionType, '') NOT IN ('REVERSAL', 'REFUND', 'ADJUSTMENT')), ''), '', '', '', '' "
    "FROM main.tbCashORMaster m "
    "WHERE NOT EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = m.RefNum) "
    "UNION ALL "
    // A receipt cancelled whole (Cancel OR), adjusted whole (Adjust, which
    // opens the assessment items it paid for payment again) or corrected
    // (Correction, which leaves them paid by it), or a temporary receipt
    // applied to an official one.
    "SELECT IFNULL(IFNULL(m.CancelDate, m.AppliedDate), ''), "
    "       CASE WHEN IFNULL(m.CancelDate, m.AppliedDate) IS NULL THEN '0' ELSE '1' END, "
    "       CASE WHEN m.Status = 'C' AND m.CancelKind = 'A' "
    "                 AND EXISTS (SELECT 1 FROM main.tbCashAssessment a WHERE a.ReceiptNum = m.RefNum "
    "                             AND a.Status = 'P') THEN 'correction' "
    "            WHEN m.Status = 'C' AND m.CancelKind = 'A' THEN 'adjusted' WHEN m.Status = 'C' THEN 'cancelled' "
    "            WHEN m.Status = 'P' THEN 'applied' ELSE 'status' END, "
    "       m.RefNum, m.CutOffDate, IFNULL(IFNULL(m.CancelledBy, m.AppliedBy), ''), "
    "       IFNULL((SELECT group_concat(DISTINCT a.RefNum) FROM main.tbCashAssessment a "
    "               WHERE a.ReceiptNum = m.RefNum AND a.Status = 'P'), ''), "
    "       printf('%.2f', IFNULL(m.Amount, 0)), IFNULL(m.AppliedOR, ''), "
    "       printf('from ''%s'' to ''%s''', IFNULL(c.Status, ''), IFNULL(m.Status, '')), '', '', '' "
    "FROM main.tbCashORMaster m LEFT JOIN copy.tbCashORMaster c ON c.RefNum = m.RefNum "
    "WHERE IFNULL(m.Status, '') <> IFNULL(c.Status, '') AND (c.RefNum IS NOT NULL OR m.Status IN ('C', 'P')) "
    "UNION ALL "
    // A card transaction cancelled or adjusted on its own (a receipt
    // cancelled whole takes its card transaction with it, told above).
    "SELECT IFNULL(k.CancelDate, ''), CASE WHEN k.CancelDate IS NULL THEN '0' ELSE '1' END, "
    "       CASE WHEN k.CancelKind = 'A' THEN 'card adjusted' ELSE 'card cancelled' END, k.RefNum, '', '', "
    "       IFNULL(k.Card, ''), printf('%.2f', IFNULL(k.Amount, 0)), IFNULL(k.Payor, ''), '', '', '', '' "
    "FROM main.tbCashCardMaster k "
    "WHERE k.Status = 'C' "
    "  AND NOT EXISTS (SELECT 1 FROM copy.tbCashCardMaster c WHERE c.RefNum = k.RefNum AND c.Status = 'C') "
    "  AND NOT EXISTS (SELECT 1 FROM main.tbCashORMaster m WHERE m.RefNum = k.RefNum AND m.Status = 'C' "
    "                  AND NOT EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = m.RefNum "
    "                                  AND c.Status = 'C')) "
    "UNION ALL "
    // A line adjusted: its handback, and the line it adjusted.
    "SELECT r.RefundDate, '1', 'line', r.RefNum, r.CutOffDate, IFNULL(r.UserID, ''), "
    "       IFNULL((SELECT trim(IFNULL(l.ChargeSlip, '') || ' ' || IFNULL(l.ItemID, '') || ' ' "
    "                           || IFNULL(l.Particulars, '')) "
    "               FROM main.tbCashChargeSlips l WHERE l.LineID = r.LineID), ''), "
    "       printf('%.2f', IFNULL(r.Amount, 0)), '', '', '', '', '' "
    "FROM main.tbCashRefunds r "
    "WHERE r.Kind = 'A' AND r.RefundID > (SELECT IFNULL(max(RefundID), 0) FROM copy.tbCashRefunds) "
    "UNION ALL "
    // Items refunded: each refund of a receipt, with the items it took (those
    // of the receipt recorded since its refund before, up to its moment).
    "SELECT r.RefundDate, '1', 'refund', r.RefNum, r.CutOffDate, IFNULL(r.UserID, ''), "
    "       IFNULL((SELECT group_concat(coalesce(NULLIF(trim(IFNULL(a.ItemID, '') || ' ' || IFNULL(a.Description, '')), ''), "
    "                                            NULLIF(trim(IFNULL(l.ItemID, '') || ' ' || IFNULL(l.Particulars, '')), ''), "
    "                                            i.AssessID), ', ') "
    "               FROM main.tbCashRefundItems i "
    "               LEFT JOIN main.tbCashChargeSlips l ON l.LineID = i.LineID "
    "               LEFT JOIN main.tbCashAssessment a ON i.AssessID NOT LIKE 'L%' "
    "                                                AND a.LineID = CAST(i.AssessID AS INTEGER) "
    "               WHERE i.RefNum = r.RefNum "
    "                 AND i.RefundItemID > (SELECT IFNULL(max(RefundItemID), 0) FROM copy.tbCashRefundItems) "
    "                 AND i.RefundDate <= r.RefundDate "
    "                 AND i.RefundDate > IFNULL((SELECT max(p.RefundDate) FROM main.tbCashRefunds p "
    "                                            WHERE p.RefNum = r.RefNum AND p.RefundID < r.RefundID "
    "                                              AND IFNULL(p.Kind, '') <> 'A'), '')), ''), "
    "       printf('%.2f', IFNULL(r.Amount, 0)), '', '', '', '', '' "
    "FROM main.tbCashRefunds r "
    "WHERE IFNULL(r.Kind, '') <> 'A' AND r.RefundID > (SELECT IFNULL(max(RefundID), 0) FROM copy.tbCashRefunds) "
    "UNION ALL "
    // A credit memo: its items returned from one receipt.
    "SELECT CASE WHEN m.Moment IS NOT NULL THEN m.Moment "
    "            ELSE max(IFNULL((SELECT max(p.Moment) FROM memo p WHERE p.First < m.First), ''), "
    "                     IFNULL((SELECT o.TransDate FROM main.tbCashORMaster o WHERE o.RefNum = m.RefNum "
    "                             AND NOT EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = o.RefNum)), "
    "                            '')) END, "
    "       CASE WHEN m.Moment IS NULL THEN '0' ELSE '1' END, "
    "       CASE WHEN m.Deposit THEN 'memo as deposit' ELSE 'memo' END, m.RefNum, m.CutOff, IFNULL(m.UserID, ''), "
    "       m.Items, printf('%.2f', m.Amount), m.CMNumber, '', '', '', '' "
    "FROM memo m "
    "UNION ALL "
    // A doctor's refund voucher made (and perhaps recalled again) since: the
    // fee as \"Doctors Refund Transactions\" lists it, by the doctor's name,
    // the patient and the fee's date, at its gross amount.
    "SELECT IFNULL(v.ProcessedAt, ''), CASE WHEN v.ProcessedAt IS NULL THEN '0' ELSE '1' END, "
    "       CASE WHEN v.Status = 'R' THEN 'voucher recalled' ELSE 'voucher' END, v.VoucherNum, v.IssuedDate, '', "
    "       {doctor's name}, "
    "       printf('%.2f', IFNULL(v.FeeAmount, 0)), "
    "       trim(IFNULL(v.IDNum, '') || ' ' || {patient's name}), "
    "       IFNULL(v.TransDate, ''), IFNULL(v.ReleaseDate, ''), {unseen fee's receipt}, {unseen fee's carrier} "
    "FROM main.tbBillRefundVoucher v "
    "WHERE NOT EXISTS (SELECT 1 FROM copy.tbBillRefundVoucher c WHERE c.VoucherNum = v.VoucherNum) "
    "UNION ALL "
    // A voucher of the copy recalled, released or given another date since:
    // none of these keeps its moment.
    "SELECT '', '0', CASE WHEN v.Status = 'R' THEN 'recall' "
    "                     WHEN v.ReleaseDate IS NOT NULL AND c.ReleaseDate IS NULL THEN 'release' "
    "                     ELSE 'voucher date' END, "
    "       v.VoucherNum, CASE WHEN v.Status = 'R' THEN '' "
    "                          WHEN v.ReleaseDate IS NOT NULL AND c.ReleaseDate IS NULL THEN v.ReleaseDate "
    "                          ELSE v.IssuedDate END, '', "
    "       {doctor's name}, "
    "       printf('%.2f', IFNULL(v.FeeAmount, 0)), '', '', '', '', '' "
    "FROM main.tbBillRefundVoucher v JOIN copy.tbBillRefundVoucher c ON c.VoucherNum = v.VoucherNum "
    "WHERE (v.Status = 'R' AND IFNULL(c.Status, '') <> 'R') "
    "   OR (IFNULL(v.Status, '') <> 'R' AND v.ReleaseDate IS NOT NULL AND c.ReleaseDate IS NULL) "
    "   OR (IFNULL(v.Status, '') <> 'R' AND c.ReleaseDate IS NULL AND v.ReleaseDate IS NULL "
    "       AND v.IssuedDate IS NOT c.IssuedDate) "
    "UNION ALL "
    // A miscellaneous cancellation: a line of no receipt (OR000000) taking
    // the amount back from a revenue code.
    "SELECT IFNULL(o.PostedAt, ''), CASE WHEN o.PostedAt IS NULL THEN '0' ELSE '1' END, 'misc', "
    "       IFNULL(o.RevenueID, ''), o.TransDate, IFNULL(o.UserID, ''), "
    "       {revenue's name}, "
    "       printf('%.2f', -IFNULL(o.Amount, 0)), '', '', '', '', '' "
    "FROM main.tbCashOPDTrans o "
    "WHERE o.RefNum = 'OR000000' "
    "  AND o.OPDTransID > (SELECT IFNULL(max(OPDTransID), 0) FROM copy.tbCashOPDTrans) "
    "UNION ALL "
    // A receipt's information updated (its principal OR and batch): the
    // moment is not kept.
    "SELECT '', '0', 'update', m.RefNum, m.CutOffDate, '', '', '', "
    "       IFNULL(m.PrincipalOR, '') || ' (was ' || IFNULL(c.PrincipalOR, '') || ')', "
    "       IFNULL(m.Batch, '') || ' (was ' || IFNULL(c.Batch, '') || ')', '', '', '' "
    "FROM main.tbCashORMaster m JOIN copy.tbCashORMaster c ON c.RefNum = m.RefNum "
    "WHERE m.PrincipalOR IS NOT c.PrincipalOR OR m.Batch IS NOT c.Batch"
    ") ORDER BY 1, 2 DESC, 4";

// What kSince reads of the folder's other files, each put in where its
// braced name stands: the table it needs, and what stands there when that
// table cannot be read (a damaged file, which the start tells of on its
// own): the list is then written without it rather than not at all.
struct Lookup {
    const char* name;
    const char* table;
    const char* sql;
    const char* otherwise;
};
const Lookup kLookups[] = {
    {"{stock card moment}", "INVENTORY.tbStockCard",
     "(SELECT min(s.TransDate) FROM INVENTORY.tbStockCard s "
     " WHERE s.RefNum = m.CMNumber AND s.PostedBy = 'spCash_ProcessCMAdvise')",
     "NULL"},
    {"{doctor's name}", "BUILD_FILE.tbCoDoctor",
     "IFNULL((SELECT 'DR. ' || IFNULL(d.LastName, '') || ', ' || IFNULL(d.FirstName, '') "
     "        FROM BUILD_FILE.tbCoDoctor d WHERE d.DoctorID = v.DoctorID), IFNULL(v.DoctorID, ''))",
     "IFNULL(v.DoctorID, '')"},
    {"{patient's name}", "patient_Data.tbMaster",
     "IFNULL((SELECT IFNULL(x.LastName, '') || ', ' || IFNULL(x.FirstName, '') FROM patient_Data.tbMaster x "
     "        WHERE x.HospNum = coalesce((SELECT p.HospNum FROM patient_Data.tbPatient p WHERE p.IDNum = v.IDNum), "
     "                                   (SELECT p.HospNum FROM patient_Data.tbOutPatient p "
     "                                    WHERE p.IDNum = v.IDNum))), '')",
     "''"},
    {"{revenue's name}", "BUILD_FILE.tbCoRevenueCode",
     "IFNULL((SELECT r.ItemName FROM BUILD_FILE.tbCoRevenueCode r WHERE r.RevenueID = o.RevenueID), '')", "''"},
};

// The first schema version whose program sees a voucher on every fee: one
// that an assessment or a package carries, and a charge slip's fee whose
// line on the receipt names no item.  The programs before see a voucher
// only on a fee line of their own whose receipt line names the doctor, and
// give any other fee back to the payor with its receipt, voucher or not.
const int kSeesEveryFeesVoucher = 8;

// The receipt holding the fee voucher v pays, where the program of a
// version before kSeesEveryFeesVoucher cannot see that voucher (what the
// way back to it refuses), and the fee's slip or carrier ("carried by
// AS000207", "of charge slip CS000306"); NULL where it can see it.
QString unseenFee(const char* what)
{
    QString either;
    for (const char* table : {"main.tbBillDailyBill", "main.tbBillOpDailyOut"}) {
        const QString kind = QString(table).endsWith("DailyBill") ? "I" : "O";
        either += QString("(SELECT %1 FROM %2 b WHERE substr(v.FeeLine, 1, 1) = '%3' "
                          "AND b.LineID = CAST(substr(v.FeeLine, 2) AS INTEGER) "
                          "AND (b.TransCode IS NOT 'FP' "
                          "     OR (IFNULL(b.ChargeSlip, '') <> '' "
                          "         AND EXISTS (SELECT 1 FROM main.tbCashChargeSlips l WHERE l.RefNum = b.RefNum "
                          "                     AND l.ChargeSlip = b.ChargeSlip AND IFNULL(l.ItemID, '') = '' "
                          "                     AND IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', "
                          "'REFUND')))))")
                      .arg(what, table, kind)
                  + (kind == "I" ? ", " : "");
    }
    return "coalesce(" + either + ")";
}

// `sql` with each lookup put in, or what stands for it where its table
// cannot be read through `rows`, and the unseen fee's receipt and carrier
// for the program of `copyVersion`.
QString withLookups(QString sql, const db::embedded::RowsSince& rows, int copyVersion)
{
    const bool unseen = copyVersion < kSeesEveryFeesVoucher;
    sql.replace("{unseen fee's receipt}", unseen ? unseenFee("b.RefNum") : "NULL");
    sql.replace("{unseen fee's carrier}",
                unseen ? unseenFee("CASE WHEN b.TransCode = 'FP' THEN 'of charge slip ' ELSE 'carried by ' END "
                                   "|| IFNULL(b.ChargeSlip, '')")
                       : "NULL");
    for (const Lookup& l : kLookups) {
        // The patient's name reads three tables of one file.
        const QString probe = QString("SELECT 1 FROM %1 WHERE 0").arg(l.table)
                              + (QString(l.table).startsWith("patient_Data")
                                     ? " UNION ALL SELECT 1 FROM patient_Data.tbPatient WHERE 0"
                                       " UNION ALL SELECT 1 FROM patient_Data.tbOutPatient WHERE 0"
                                     : "");
        sql.replace(l.name, rows(probe.toUtf8().constData()) ? l.sql : l.otherwise);
    }
    return sql;
}

// The vouchers released and standing on a fee the program of the copy's
// version cannot see: that program, the copy put back, would give each fee
// back to the payor with its receipt while the doctor was paid it.
const char* const kPaidUnseen =
    "SELECT v.VoucherNum, {doctor's name}, printf('%.2f', IFNULL(v.FeeAmount, 0)), {unseen fee's receipt}, "
    "       {unseen fee's carrier} "
    "FROM main.tbBillRefundVoucher v "
    "WHERE IFNULL(v.Status, '') <> 'R' AND v.ReleaseDate IS NOT NULL AND {unseen fee's receipt} IS NOT NULL "
    "ORDER BY v.VoucherNum";

// Each terminal's counters where this program moved them past the copy's:
// those "OR Sequence Number" shows, to be set in the program before.
const char* const kCounters =
    "SELECT t.TerminalID, IFNULL(t.ORNumber, ''), IFNULL(t.Suffix, ''), IFNULL(t.PRNumber, ''), "
    "       IFNULL(t.ManualORNumber, ''), IFNULL(t.ManualSuffix, ''), IFNULL(t.ORNumberV, ''), "
    "       c.TerminalID IS NULL OR t.ORNumberV IS NOT c.ORNumberV "
    "FROM main.tbCashReceiptTerminal t LEFT JOIN copy.tbCashReceiptTerminal c ON c.TerminalID = t.TerminalID "
    "WHERE c.TerminalID IS NULL OR t.ORNumber IS NOT c.ORNumber OR t.Suffix IS NOT c.Suffix "
    "   OR t.PRNumber IS NOT c.PRNumber OR t.ManualORNumber IS NOT c.ManualORNumber "
    "   OR t.ManualSuffix IS NOT c.ManualSuffix OR t.ORNumberV IS NOT c.ORNumberV "
    "ORDER BY t.TerminalID";

// The last doctors' refund voucher number where it moved past the copy's.
const char* const kVoucherCounter =
    "SELECT m.NextVoucherNo FROM main.tbCashNextVoucher m "
    "WHERE m.NextVoucherNo IS NOT (SELECT c.NextVoucherNo FROM copy.tbCashNextVoucher c LIMIT 1)";

// Whether "OR Sequence Number" shows the (V) series' box beside its own.
const char* const kSeparateVat = "SELECT IFNULL(max(isSepORVAT), 0) FROM patient_Data.tbHospitalInfo";

// How each kind is told: what was done (with the window and the button that
// did it, as the program before shows them) and what to do there again.
// {n} the number, {what}, {amount}, {by}, {date}, {x} and {y} the row's;
// {login} the log-in it asks for; {box} the counter to set first;
// {before} the voucher number before {n}.
struct Kind {
    const char* key;
    const char* told;
    const char* todo;
};
const Kind kKinds[] = {
    {"receipt", "official receipt {n} saved with SAVE (F2) in \"Cash Transactions\" by {by}: {what}, {amount}{slips}",
     "{login}set {box} in \"OR Sequence Number\", and save {n} again in \"Cash Transactions\" with SAVE (F2): {what}, "
     "{amount}{slips} (received already: the copy shows its slips as not paid)"},
    {"temporary", "temporary receipt {n} saved with SAVE (F2) in \"Temporary Receipt Entry\" by {by}: {what}, {amount}{slips}",
     "{login}set {box} in \"OR Sequence Number\", and save {n} again in \"Temporary Receipt Entry\" with SAVE (F2): "
     "{what}, {amount}{slips} (received already: the copy shows its slips as not paid)"},
    {"over deposit", "official receipt {n} saved with Save/ Exit in \"Over Deposit Refund\" by {by}: {what}, {amount}",
     "{login}set {box} in \"OR Sequence Number\", and save {n} again in \"Over Deposit Refund\" with Save/ Exit: "
     "{what}, {amount}"},
    {"cancelled", "{n} cancelled with Cancel OR in \"OR Cancellation\" ({amount}{byWhom})",
     "{login}cancel {n} again in \"OR Cancellation\" with Cancel OR"},
    {"adjusted", "{n} adjusted with Adjust in \"OR Cancellation\" ({amount}{byWhom})",
     "{login}adjust {n} again in \"OR Cancellation\" with Adjust"},
    {"correction", "{n} corrected with Correction in \"OR Cancellation\" ({amount}{byWhom}), its slips {what} left paid",
     "{login}correct {n} again in \"OR Cancellation\" with Correction, not Adjust (Adjust would open {what} for "
     "payment again)"},
    {"applied", "temporary receipt {n} applied to {x}{byWhom}", "{login}apply {n} again to {x}"},
    {"status", "{n}'s status changed ({y}){byWhom}", "{login}make the same change to {n} again"},
    {"card cancelled", "card transaction {n} cancelled with Cancel in \"Card Transaction Maintenance\" ({what}, {amount})",
     "cancel card transaction {n} again in \"Card Transaction Maintenance\" with Cancel"},
    {"card adjusted", "card transaction {n} adjusted with Adjust in \"Card Transaction Maintenance\" ({what}, {amount})",
     "adjust card transaction {n} again in \"Card Transaction Maintenance\" with Adjust"},
    {"line", "a line of {n} ({what}) adjusted with Adjust tagged items in \"OR Detailed Cancellation\", {amount} "
             "handed back{byWhom}",
     "{login}in \"OR Detailed Cancellation\" (Individual Adjustment) tag the same line of {n} and click Adjust "
     "tagged items"},
    {"refund", "items of {n} ({what}) refunded with Save Changes in \"Receipt Adjustment\", {amount} handed back{byWhom}",
     "{login}in \"Receipt Adjustment\" (Per Item Adjustment) remove the same items of {n} and click Save Changes"},
    {"memo", "credit memo {x} on {n} ({what}; {amount}{byWhom}) processed in \"Credit Memo\"",
     "{login}in \"Credit Memo\" process the same items of {n} again"},
    {"memo as deposit", "credit memo {x} on {n} ({what}; {amount}{byWhom}) processed in \"Credit Memo  (Apply as Deposit)\"",
     "{login}in \"Credit Memo  (Apply as Deposit)\" process the same items of {n} again"},
    {"voucher", "doctor's refund voucher {n} made with Save in \"Doctors Refund Transactions\", process date {date}: "
                "{what}, patient {x}, fee of {y}, Prof. Fee {amount}",
     "in \"Doctors Refund Transactions\" set the Last Voucher Number to {before} (File, \"Upadate Next Voucher "
     "Number\"), then tag the fee of {what}, patient {x}, of {y}, Prof. Fee {amount}, and click Save: it is issued "
     "as {n}"},
    {"voucher released", "doctor's refund voucher {n} made with Save in \"Doctors Refund Transactions\", process "
                         "date {date}: {what}, patient {x}, fee of {y}, Prof. Fee {amount}; released on {released}",
     "in \"Doctors Refund Transactions\" set the Last Voucher Number to {before} (File, \"Upadate Next Voucher "
     "Number\"), then tag the fee of {what}, patient {x}, of {y}, Prof. Fee {amount}, and click Save: it is issued "
     "as {n}; then release {n} with Release (Processed Refunds), on {released}"},
    {"voucher unseen", "doctor's refund voucher {n} made with Save in \"Doctors Refund Transactions\", process date "
                       "{date}: {what}, patient {x}, fee of {y}, Prof. Fee {amount}, the fee on {receipt} {carrier}; "
                       "not released",
     "{cannot} Pay nothing on {n}: the program before has no such voucher, and the voucher number to set below "
     "keeps {n} from being issued again"},
    {"voucher unseen released", "doctor's refund voucher {n} made with Save in \"Doctors Refund Transactions\", "
                                "process date {date}: {what}, patient {x}, fee of {y}, Prof. Fee {amount}, the fee on "
                                "{receipt} {carrier}; released on {released}: the doctor has been paid it",
     "{cannot} {never}"},
    {"voucher recalled", "doctor's refund voucher {n} made and recalled: {what}, patient {x}, fee of {y}, Prof. Fee {amount}",
     "nothing to refund: its fee is pending in the copy too; the voucher number to set below keeps {n} from being "
     "issued again"},
    {"recall", "doctor's refund voucher {n} recalled ({what}, Prof. Fee {amount})",
     "recall {n} again in \"Doctors Refund Transactions\" (File, \"Recall Voucher Number\")"},
    {"release", "doctor's refund voucher {n} released on {date} ({what}, Prof. Fee {amount})",
     "release {n} again with Release in \"Doctors Refund Transactions\" (Processed Refunds), on {date}"},
    {"voucher date", "doctor's refund voucher {n} given the date {date} ({what}, Prof. Fee {amount})",
     "give {n} the same date with Change Date in \"Doctors Refund Transactions\" (Processed Refunds)"},
    {"misc", "a miscellaneous cancellation of {n} {what}, {amount}, saved with Save in \"Miscellaneous "
             "Cancellation\"{byWhom}",
     "{login}in \"Miscellaneous Cancellation\" enter Code {n} and Amount {amount}, and click Save"},
    {"update", "the information of receipt {n} updated: Principal OR {x}, Batch {y}",
     "in \"Receipt Info Update\" give {n} the same and click Save Changes"},
};

// A stored date as "OR Sequence Number" takes it, MM/dd/yyyy; empty for none.
QString collectionDate(const QString& stored)
{
    static const QRegularExpression day("^(\\d{4})-(\\d{2})-(\\d{2})");
    const QRegularExpressionMatch m = day.match(stored);
    return m.hasMatch() ? m.captured(2) + "/" + m.captured(3) + "/" + m.captured(1) : stored;
}

// The number a counter box takes for receipt `number` to be issued next,
// and its suffix: "OR0001201I" is OR Number 1201, Suffix I.
QString counterBox(const QString& kind, const QString& number)
{
    static const QRegularExpression parts("^[A-Z]{2}0*(\\d+)([A-Z]*)$");
    const QRegularExpressionMatch m = parts.match(number);
    if (!m.hasMatch()) return "the number " + number;
    if (kind == "temporary") return "PR Number " + m.captured(1);
    return "OR Number " + m.captured(1) + (m.captured(2).isEmpty() ? QString() : ", Suffix " + m.captured(2));
}

// The voucher number before `number`, as the vouchers are numbered.
QString voucherBefore(const QString& number)
{
    static const QRegularExpression parts("^([A-Z]*)(\\d+)$");
    const QRegularExpressionMatch m = parts.match(number);
    if (!m.hasMatch()) return "the number before " + number;
    const qlonglong n = m.captured(2).toLongLong();
    return m.captured(1) + QString::number(n - 1).rightJustified(m.captured(2).size(), '0');
}

QString money(const QString& amount) { return text::FormatNumber(amount.toDouble()); }

// What the program before cannot do with a voucher on a fee it cannot see.
const char* const kCannotMakeAgain =
    "The program before cannot make {n} again: it lists no fee that an assessment or a package carries, nor a "
    "charge slip's fee whose line on the receipt names no item.";

// What the program before must never do with the fee a released voucher it
// cannot see paid: it would give the fee back to the payor as well.
QString neverGiveBackFee(const QString& voucher, const QString& doctor, const QString& amount, const QString& receipt,
                         const QString& carrier)
{
    return QString("In the program before never cancel, adjust or correct %1 in \"OR Cancellation\", nor give its "
                   "fee of %2 (%3) back in \"Receipt Adjustment\" or \"OR Detailed Cancellation\": %4 was paid it "
                   "by %5, which that program does not see, and it would give the fee back to the payor as well.")
        .arg(receipt, money(amount), carrier, doctor, voucher);
}

// One row of kSince as the list tells it: when, what was done, what to do.
QString sinceLine(const QStringList& row)
{
    const QString sort = row.value(0), number = row.value(3), by = row.value(5);
    // A voucher made since, by what the program before can do with it.
    QString kind = row.value(2);
    const QString released = collectionDate(row.value(10)), receipt = row.value(11), carrier = row.value(12);
    if (kind == "voucher" && !receipt.isEmpty()) kind += " unseen";
    if (kind.startsWith("voucher") && kind != "voucher recalled" && !released.isEmpty()) kind += " released";
    const QString date = collectionDate(row.value(4));
    const bool timed = row.value(1) == "1";
    const QString when = timed ? sort.left(19)
                               : "time not kept" + (sort.isEmpty() ? QString() : ", after " + sort.left(19));
    const Kind* found = nullptr;
    for (const Kind& k : kKinds)
        if (kind == k.key) found = &k;
    if (!found) return when + "\t" + kind + " " + number + "\t";
    const bool receiptKind = kind == "receipt" || kind == "temporary" || kind == "over deposit";
    QString login;
    if (!date.isEmpty() && !kind.startsWith("voucher") && kind != "release")
        login = QString("log in%1 with collection date %2, then ").arg(by.isEmpty() ? QString() : " as " + by, date);
    const QString slips = row.value(8).isEmpty() ? QString() : ", slips " + QString(row.value(8)).replace(',', ", ");
    const QMap<QString, QString> values = {
        {"n", number},
        {"what", kind == "correction" ? QString(row.value(6)).replace(',', ", ") : row.value(6)},
        {"amount", money(row.value(7))},
        {"by", by},
        {"byWhom", by.isEmpty() ? QString() : ", by " + by},
        {"date", date},
        {"x", receiptKind ? QString() : row.value(8)},
        {"y", kind.startsWith("voucher") ? collectionDate(row.value(9)) : row.value(9)},
        {"slips", slips},
        {"login", login},
        {"box", counterBox(kind, number)},
        {"before", voucherBefore(number)},
        {"released", released},
        {"receipt", receipt},
        {"carrier", carrier},
        {"cannot", QString(kCannotMakeAgain).replace("{n}", number)},
        {"never", neverGiveBackFee(number, row.value(6), row.value(7), receipt, carrier)},
    };
    // One pass: a value (a payer's name) is never read as a placeholder.
    const auto fill = [&values](const QString& pattern) {
        static const QRegularExpression placeholder("\\{(\\w+)\\}");
        QString text;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& m : placeholder.globalMatch(pattern)) {
            text += pattern.mid(from, m.capturedStart() - from) + values.value(m.captured(1));
            from = m.capturedEnd();
        }
        return text + pattern.mid(from);
    };
    return when + "\t" + fill(found->told) + "\t" + fill(found->todo);
}

QString listText(const Rows& since, const Rows& counters, const Rows& voucher, bool separateVat)
{
    QString text;
    if (!since.isEmpty()) {
        text += "\nDone since the copy, in the order made (when, what was done, what to do in the program before):\n";
        for (const QStringList& row : since) text += sinceLine(row) + "\n";
        text += "\nThe copy holds none of these: do each again in the program before as its line says, in this "
                "order, before any other work, or it is lost or done twice. Where the time is not kept, the line "
                "stands after the last thing it is known to follow.\n";
    }
    if (!counters.isEmpty() || !voucher.isEmpty()) {
        text += "\nThen, before any new payment in the program before, set the numbers this program reached, so "
                "that none is issued twice:\n";
        // The boxes as "OR Sequence Number" names them: the (V) series' box
        // where it shows it, or where its number moved.
        for (const QStringList& c : counters) {
            const bool vBox = separateVat || c.value(7) == "1";
            text += QString("%1, in \"OR Sequence Number\": %2 %3, Suffix %4%5; PR Number %6; Manual OR # %7, Suffix %8\n")
                        .arg(c.value(0), vBox ? "OR Number (NV)" : "OR Number", c.value(1), c.value(2),
                             vBox ? "; OR Number (V) " + c.value(6) : QString(), c.value(3), c.value(4), c.value(5));
        }
        for (const QStringList& v : voucher)
            text += QString("in \"Doctors Refund Transactions\" (File, \"Upadate Next Voucher Number\"): Last Voucher "
                            "Number %1\n")
                        .arg(v.value(0));
    }
    return text;
}

} // namespace

void registerWayBackList()
{
    db::embedded::setCopyLacks(
        {"billing",
         [](const db::embedded::RowsSince& rows, int copyVersion) -> std::optional<QString> {
             const auto since = rows(withLookups(kSince, rows, copyVersion).toUtf8().constData()),
                        counters = rows(kCounters), voucher = rows(kVoucherCounter);
             if (!since || !counters || !voucher) return std::nullopt;
             // A folder without the hospital's settings shows no (V) box.
             const auto separate = rows(kSeparateVat);
             const bool separateVat = separate && !separate->isEmpty() && separate->first().value(0).toInt() != 0;
             return listText(*since, *counters, *voucher, separateVat);
         },
         "every document stored since (receipts, cancellations, adjustments, corrections, refunds, memos, card "
         "transactions, doctors' vouchers and their recalls, miscellaneous cancellations, receipt updates) in the "
         "order made, each with the window and button that made it, the collection date to log in with and what to "
         "do again in the program before; and the numbers to set at each terminal in \"OR Sequence Number\" and "
         "the doctors' last voucher number, so that no number is issued twice and no slip is paid twice",
         [](const db::embedded::RowsSince& rows, int copyVersion) -> std::optional<QString> {
             if (copyVersion >= kSeesEveryFeesVoucher) return QString();
             const auto paid = rows(withLookups(kPaidUnseen, rows, copyVersion).toUtf8().constData());
             if (!paid) return std::nullopt;
             QStringList never;
             for (const QStringList& v : *paid)
                 never << neverGiveBackFee(v.value(0), v.value(1), v.value(2), v.value(3), v.value(4));
             return never.join(' ');
         }});
}

} // namespace services
