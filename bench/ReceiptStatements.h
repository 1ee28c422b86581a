#pragma once
// A cashier's receipt as the save sends it, for the benchmarks that store
// many of them: the items were assessed at a department beforehand (not part
// of the save), then one transaction on the cashier's connection posts each
// line (department request, cash transaction, the stock card of a pharmacy
// item, the assessment item marked paid), moves the terminal's counters,
// writes the receipt header and the in-patient's discharge notice, and
// commits; the print buffer row follows the commit.  The statements are the
// ones the program sends, with this receipt's numbers.

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace bench {

// Rows a terminal needs before its first save: its counters and the notice
// of the in-patient it collects from.
inline QStringList terminalRows(const QString& cashier)
{
    return {QString("INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, "
                    "PrinORNumber, Batch, CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, "
                    "ManualSuffix, ORNumberV, SuffixV, Shift) VALUES ('%1', 1, 999999, 1, 'I', 'P0007', '1', "
                    "'Cashier %1', 'O', 1, 0, 1, 'M', 1, 'V', '1')")
                .arg(cashier),
            QString("INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('A%1', '12/12/2026')")
                .arg(cashier)};
}

// Statements that fail inside `body` undo all of it and reach the caller.
template <class Body>
void inTransaction(const db::ConnectionPtr& c, Body body)
{
    c->BeginTrans();
    try {
        body();
        c->CommitTrans();
    } catch (...) {
        try {
            c->RollbackTrans();
        } catch (...) {
        }
        throw;
    }
}

// A failure after the commit: the receipt is stored but its print buffer
// row is not, so the cashier is told it could not be printed.
struct NotPrinted {
    QString message;
};

// The department's assessment of the receipt's items (made before the save,
// in a transaction of its own).  Answers the assessment items' line
// identifiers.
inline std::vector<QString> assess(const db::ConnectionPtr& c, const QString& receipt, const QString& cashier,
                                   int lines)
{
    inTransaction(c, [&] {
        for (int i = 0; i < lines; ++i) {
            const bool pharmacy = i % 3 == 2;
            c->Execute(QString("patient_Data..spPatient_data_Assessment '%1', 'ANA D`CRUZ', '%2', '%3', '1', '%4', "
                               "'%5', 'NURSE1', 'A%6', 'H%6', '', ''")
                           .arg(receipt, pharmacy ? "PARA500" : QString("CHEST%1").arg(i, 2, 10, QChar('0')),
                                pharmacy ? "PH" : "XR")
                           .arg(100 + 10 * i)
                           .arg(pharmacy ? "PH" : "IN", cashier));
        }
    });
    std::vector<QString> ids;
    for (db::Recordset rs = c->OpenRecordset("select LineID from billing..tbCashAssessment where RefNum = '" + receipt
                                             + "' and Status = '' order by LineID");
         !rs.Eof(); rs.MoveNext())
        ids.push_back(rs.Fields("LineID").Text());
    return ids;
}

// The save's transaction, then the print buffer.  Database errors of the
// transaction reach the caller, as they reach the screen (nothing stored);
// one of the print buffer's write is thrown as NotPrinted.
inline void save(const db::ConnectionPtr& c, const QString& receipt, const QString& cashier,
                 const std::vector<QString>& lineIds, long next)
{
    long total = 0;
    inTransaction(c, [&] {
        for (size_t i = 0; i < lineIds.size(); ++i) {
            const bool pharmacy = i % 3 == 2;
            const QString item = pharmacy ? "PARA500" : QString("CHEST%1").arg(int(i), 2, 10, QChar('0'));
            const QString revenue = pharmacy ? "PH" : "XR";
            const QString amount = QString::number(100 + 10 * int(i)) + ".00";
            total += 100 + 10 * long(i);
            c->Execute(QString("BILLING..spCash_SaveToCommunication2 '%1', '%2', 'ANA D`CRUZ', '%3', '1.00', '%4', "
                               "'%5', '%6', 'DR7', '%7', '', '', '%3' ")
                           .arg(revenue, receipt, amount, cashier, item, pharmacy ? "PH" : "IN", lineIds[i]));
            c->Execute(QString("BILLING..spCash_SaveToCashTrans2 '%1', '%2', '12/12/2026', '%3', '1.00', '%4', "
                               "'%5', '%6', 'DR7', '%7', '1-01-200', '', '%3', 'CASH', ''")
                           .arg(revenue, receipt, amount, cashier, item, pharmacy ? "PH" : "IN", lineIds[i]));
            if (pharmacy)
                c->Execute(QString("BILLING..spCash_SaveToStockCard 'PH','','CASH','%1','12/12/2026 09:30AM','PH',"
                                   "'%2','1','0','%3','%4','','','D','','20','','OPD','','%2','O','0','1','','0','0',"
                                   "'0.00'")
                               .arg(item, receipt, amount, cashier));
            c->Execute(QString("Billing..spCash_MarkAssessment '%1','%2'").arg(lineIds[i], receipt));
        }
        c->Execute(QString("billing..spCash_UpdateReceipt3 '%1','1','999999','%2','I','P0007','1','Cashier %1','O', "
                           "' 1', ' 0', '1', 'M', '1','V', ''")
                       .arg(cashier)
                       .arg(next + 1));
        c->Execute(QString("billing..spCash_SaveOR_Master'%1', '12/12/2026', '%2', '%2', '', '', '0', '', '0', '%3', "
                           "'A%3', 'H%3', 'ANA D`CRUZ', 'O', 'O','%1', '1','P0007','1', '%3', 'RADIOLOGY', 'XR', "
                           "'12/12/2026', '', '', '12/12/2026', '0', '%2', '0', ''")
                       .arg(receipt)
                       .arg(total)
                       .arg(cashier));
        c->Execute(QString("Update Station..tbNurseDischargeNotice set PaidDate = '12/12/2026', AmountPaid = '%1.00' "
                           "where IDNum = 'A%2'")
                       .arg(total)
                       .arg(cashier));
    });
    try {
        c->Execute(QString("billing..spCash_SaveDumpTableVESK '%1', '%2', '1-01-200', 'RADIOLOGY, PHARMACY', '0.00', "
                           "'%3.00','%4','One Thousand Pesos', '*', '*', '*','','','%3', 0, 0, 0 ")
                       .arg(cashier)
                       .arg(lineIds.size())
                       .arg(total)
                       .arg(receipt));
    } catch (const db::DbException& e) {
        throw NotPrinted{e.Description()};
    }
}

} // namespace bench
