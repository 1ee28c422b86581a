#pragma once
// What the receipt maintenance windows' tests add to the reversal world:
// a second cashier, principal ORs and receipts of both, revenue codes,
// doctors with and without a withholding rate, an in-patient with a bill,
// an in-patient whose bill is Null and an out-patient without one, and the
// code and patient look-ups on the program's connection.  The collector is
// C01, as the logged-in cashier.
//
//   OR0000123   C01's, principal OR 0000500 (remitted 03/13/2026), batch 1
//   OR000123I   C01's, principal OR 0000501 (not remitted), batch 2
//   OR0000124   C02's, principal OR 0000600

#include "CorrectionsWorld.h"

#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"

namespace correctionstest {

inline const QStringList maintenanceRows = {
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) VALUES ('C02', 'RAMON', 'DIAZ', 'CRUZ')",
    "INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate) VALUES ('0000500', '03/12/2026', 'C01', '03/13/2026')",
    "INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate) VALUES ('0000501', '03/11/2026', 'C01', NULL)",
    "INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate) VALUES ('0000600', '03/12/2026', 'C02', NULL)",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, PaymentFrom, PrincipalOR, Batch, Status) "
    "VALUES ('OR0000123', '03/12/2026', 1500, 'C01', 'REYES, ANA', '0000500', '1', '')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, PaymentFrom, PrincipalOR, Batch, Status) "
    "VALUES ('OR000123I', '03/11/2026', 250.5, 'C01', 'O''NEIL, KATE', '0000501', '2', '')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, PaymentFrom, PrincipalOR, Batch, Status) "
    "VALUES ('OR0000124', '03/12/2026', 80, 'C02', 'LIM, ROY', '0000600', '1', '')",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('MI', 'MISCELLANEOUS', '')",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, WRate) VALUES ('D001', 'REYES', 'JOSE', 10)",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, WRate) VALUES ('D002', 'LIM', 'ANGELA', 15)",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, WRate) VALUES ('D009', 'SALAZAR', 'NINA', NULL)",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'TORRES', 'LUIS')",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'NAVARRO', 'PEDRO')",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H3', 'O''BRIEN', 'MAE')",
    "INSERT INTO patient_Data..tbPatient (IDNum, HospNum) VALUES ('260010', 'H1')",
    "INSERT INTO patient_Data..tbPatient (IDNum, HospNum) VALUES ('260012', 'H3')",
    "INSERT INTO patient_Data..tbOutPatient (IDNum, HospNum) VALUES ('O260011', 'H2')",
    "INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill) VALUES ('260010', '', 15000)",
    "INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill) VALUES ('260012', '', NULL)",
};

struct MaintenanceWorld : World
{
    MaintenanceWorld()
    {
        for (const QString& sql : maintenanceRows) server.exec(sql);
        session::WorkingValues& w = session::Working();
        w.CollectorID = "C01";
        w.CashierName = "Maria Santos";
        w.ShiftName = "1st Shift";
        w.Shift = "1";
        w.Batch = "2";
        w.PrincipalOR = "0000500";
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
        w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
        w.CodeLookup->Connection = w.DBConnection;
    }
};

// The box's text typed by the cashier, replacing what it held.
inline void type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

// The window shown and made the active one, so that the focus moves in it
// as the cashier's keys move it.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace correctionstest
