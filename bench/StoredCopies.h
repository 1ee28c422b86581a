#pragma once
// Copies of the receipts stored so far, written straight into the data
// folder's files (every row of every table of billing, INVENTORY and station
// that names one of them), each copy with receipt and slip numbers of its
// own and its dates moved back: a folder that holds a hospital's history in
// seconds instead of the hours its saves would take.

#include "platform/db/Connection.h"
#include "platform/db/embedded/Procedures.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace bench {

// The stock card's returns just copied (from row `firstCopy` on) still name
// the original's sale row they give back: each is pointed at the copy of
// that row in its own copy, the first stock row of the copy's receipt, slip
// and item that sells and gives nothing back.  A marked number held no
// separator before it was copied, so the copy's suffix starts at its first
// separator; a return whose copy has no such sale row keeps what it named.
inline void relinkReturns(const db::ConnectionPtr& c, const QString& firstCopy, const QString& separator)
{
    db::embedded::defineProcedure(
        "billing", "spBench_RelinkReturns",
        QString("UPDATE INVENTORY.tbStockCard SET SaleID = COALESCE(("
                "  SELECT cs.StockCardID FROM INVENTORY.tbStockCard s"
                "  JOIN INVENTORY.tbStockCard cs"
                "    ON cs.RefNum = s.RefNum || substr(tbStockCard.RefNum, instr(tbStockCard.RefNum, '%2'))"
                "   AND cs.ItemID = s.ItemID"
                "   AND IFNULL(cs.ChargeSlip, '') IN (IFNULL(s.ChargeSlip, ''),"
                "       s.ChargeSlip || substr(tbStockCard.RefNum, instr(tbStockCard.RefNum, '%2')))"
                "   AND cs.Quantity > 0 AND cs.SaleID IS NULL AND cs.StockCardID >= %1"
                "  WHERE s.StockCardID = tbStockCard.SaleID"
                "  ORDER BY cs.StockCardID LIMIT 1), SaleID) "
                "WHERE StockCardID >= %1 AND SaleID IS NOT NULL AND instr(RefNum, '%2') > 0;")
            .arg(firstCopy, separator));
    c->BeginTrans();
    c->Execute("billing..spBench_RelinkReturns");
    c->CommitTrans();
}

// Writes copies `first` .. `last` of the rows whose text columns (one of
// them) match one of the LIKE patterns `marks` and hold no `separator`: a
// marked text gets the separator and the copy's number, a date goes back
// `daysBack` (an SQL expression of the copy's number k) days; integer keys
// are numbered anew.  A column of `unlinked` (a number pointing at another
// table's numbered row, which its copy does not know) is left empty in the
// copies, so that no copy hangs on to the row it was copied from; a refund
// voucher's fee line (FeeLine) is one, and is pointed at the copy of its fee
// afterwards (relinkVouchers).  A stock card's return (SaleID) is pointed at
// the copy of the sale row it gives back (relinkReturns).
inline void storeCopies(const db::ConnectionPtr& c, int first, int last, const QStringList& marks,
                        const QString& daysBack, const QStringList& unlinked = {}, const QString& separator = "-")
{
    const QStringList databases = {"billing", "INVENTORY", "station"};
    db::embedded::defineProcedure("billing", "spBench_LastStock",
                                  "SELECT IFNULL(MAX(StockCardID), 0) + 1 AS n FROM INVENTORY.tbStockCard");
    const QString firstCopy = c->OpenRecordset("billing..spBench_LastStock").Fields("n").Text();
    for (const QString& database : databases) {
        db::embedded::defineProcedure("billing", "spBench_Tables",
                                      QString("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite%'").arg(database));
        QStringList names;
        for (db::Recordset rs = c->OpenRecordset("billing..spBench_Tables"); !rs.Eof(); rs.MoveNext())
            names << rs.Fields("name").Text();
        for (const QString& table : names) {
            db::embedded::defineProcedure("billing", "spBench_Columns",
                                          QString("SELECT name, type, pk FROM pragma_table_info('%1', '%2')")
                                              .arg(table, database));
            QStringList columns, values, marked;
            for (db::Recordset rs = c->OpenRecordset("billing..spBench_Columns"); !rs.Eof(); rs.MoveNext()) {
                const QString name = rs.Fields("name").Text();
                const QString type = rs.Fields("type").Text().toLower();
                if (rs.Fields("pk").Text() != "0" && type.startsWith("int")) continue;  // numbered anew
                columns << "\"" + name + "\"";
                if (unlinked.contains(name, Qt::CaseInsensitive)) {
                    values << "NULL";
                } else if (type.contains("char") || type.contains("text")) {
                    QStringList likes;
                    for (const QString& m : marks) likes << QString("\"%1\" LIKE '%2'").arg(name, m);
                    const QString mark =
                        QString("((%1) AND \"%2\" NOT LIKE '%%3%')").arg(likes.join(" OR "), name, separator);
                    values << QString("CASE WHEN %1 THEN \"%2\" || '%3' || k ELSE \"%2\" END").arg(mark, name, separator);
                    marked << mark;
                } else if (type.startsWith("datetime")) {
                    values << QString("strftime('%Y-%m-%d %H:%M:%f', \"%1\", '-' || (%2) || ' days')")
                                  .arg(name, daysBack);
                } else {
                    values << "\"" + name + "\"";
                }
            }
            if (marked.isEmpty()) continue;
            db::embedded::defineProcedure(
                "billing", "spBench_Copy",
                QString("WITH RECURSIVE copies(k) AS (SELECT %1 UNION ALL SELECT k + 1 FROM copies WHERE k < %2) "
                        "INSERT INTO %3.\"%4\" (%5) SELECT %6 FROM %3.\"%4\", copies WHERE %7;")
                    .arg(first)
                    .arg(last)
                    .arg(database, table, columns.join(", "), values.join(", "), marked.join(" OR ")));
            c->BeginTrans();
            c->Execute("billing..spBench_Copy");
            c->CommitTrans();
        }
    }
    relinkReturns(c, firstCopy, separator);
}

// The refund vouchers just copied (their fee line left empty) pointed at
// the copies of their fees: the fee line of the copy of the original's
// receipt ("I": an in-patient's account line, "O": an out-patient's), of
// the same doctor, kind, payor and amount.  The copy of voucher V is
// V<separator>k, of the fee's receipt R, R<separator>k.
inline void relinkVouchers(const db::ConnectionPtr& c, const QString& separator = "-")
{
    for (const auto& [kind, table] : {std::pair{"I", "tbBillDailyBill"}, std::pair{"O", "tbBillOpDailyOut"}}) {
        db::embedded::defineProcedure(
            "billing", "spBench_Relink",
            QString("UPDATE tbBillRefundVoucher SET FeeLine = ("
                    "  SELECT '%1' || cf.LineID FROM tbBillRefundVoucher o"
                    "  JOIN %2 f ON f.LineID = CAST(substr(o.FeeLine, 2) AS INTEGER)"
                    "  JOIN %2 cf ON cf.RefNum = f.RefNum || substr(tbBillRefundVoucher.VoucherNum,"
                    "                                               instr(tbBillRefundVoucher.VoucherNum, '%3'))"
                    "   AND cf.TransCode = f.TransCode AND ifnull(cf.ItemID, '') = ifnull(f.ItemID, '')"
                    "   AND ifnull(cf.PayorIDNum, '') = ifnull(f.PayorIDNum, '') AND cf.Amount = f.Amount"
                    "  WHERE o.VoucherNum = substr(tbBillRefundVoucher.VoucherNum, 1,"
                    "                              instr(tbBillRefundVoucher.VoucherNum, '%3') - 1)"
                    "    AND o.FeeLine LIKE '%1%'"
                    "  ORDER BY cf.LineID LIMIT 1) "
                    "WHERE FeeLine IS NULL AND VoucherNum LIKE '%%3%' AND EXISTS ("
                    "  SELECT 1 FROM tbBillRefundVoucher o WHERE o.FeeLine LIKE '%1%' AND o.VoucherNum = "
                    "  substr(tbBillRefundVoucher.VoucherNum, 1, instr(tbBillRefundVoucher.VoucherNum, '%3') - 1));")
                .arg(kind, table, separator));
        c->BeginTrans();
        c->Execute("billing..spBench_Relink");
        c->CommitTrans();
    }
}

} // namespace bench
