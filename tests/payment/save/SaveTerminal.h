#pragma once
// The terminal the save tests run on: cashier C01 (and a second cashier,
// C02), the hospital's name, and her terminal's record with every counter
// of the program's series (OR 1201 "I", VAT OR 50 "V", PR 15, manual OR 300
// "M"), stored and in the working values.

#include "services/PostingContext.h"
#include "session/WorkingValues.h"

#include <QDateTime>
#include <QStringList>

namespace savetest {

inline const QStringList terminalRows = {
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) VALUES ('C01', 'MARIA', 'LUZ', 'SANTOS')",
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('C02', 'PEDRO', 'REYES')",
    "INSERT INTO patient_Data..tbHospitalInfo (Company, Address1) VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road, Port Elling')",
    "INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, "
    "CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift) "
    "VALUES ('C01', 1000, 2000, 1201, 'I', 'P0007', '1', 'Maria L. Santos', 'O', 15, 0, 300, 'M', 50, 'V', '1')",
};

// The working values of that terminal on the collection date 03/12/2026;
// receipts go straight to the printer.
inline void UseSaveTerminal()
{
    session::WorkingValues& w = session::Working();
    w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
    w.ORFrom = 1000;
    w.ORTo = 2000;
    w.ORNumber = 1201;
    w.ORSuffix = "I";
    w.ORNumberV = 50;
    w.SuffixV = "V";
    w.PRNumber = 15;
    w.DiagnosticNumber = 0;
    w.ManualORNumber = 300;
    w.ManualSuffix = "M";
    w.PrincipalOR = "P0007";
    w.Batch = "1";
    w.Shift = "1";
    w.CashierName = "Maria L. Santos";
    w.ReceiptType = "O";
    w.CollectorID = "C01";
    w.DirectPrint = true;
    w.ViewReceipt = false;
}

// What a save of that terminal is handed: the day, shift, cashier and
// settings the receipts are stored under, on `program` (the program's
// connection); receipts go straight to the printer.
inline services::PostingContext SaveTerminalContext(db::ConnectionPtr program, const QString& userName)
{
    services::PostingContext context;
    context.connection = std::move(program);
    context.collectionDate = QDateTime(QDate(2026, 3, 12), QTime());
    context.shift = "1";
    context.user = "C01";
    context.userName = userName;
    context.collector = "C01";
    context.batch = "1";
    context.principalOR = "P0007";
    context.cashierName = "Maria L. Santos";
    context.receiptType = "O";
    context.directPrint = true;
    return context;
}

} // namespace savetest
