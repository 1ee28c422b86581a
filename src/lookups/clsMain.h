#pragma once
// A patient's hospital bill and a receipt's payment mode, as the server's
// procedures compute them.  The program keeps one shared instance,
// MainFunctions(), created on first use.

#include <QString>

namespace lookups {

class clsMain {
public:
    // The total hospital bill of a patient's account; "0" when the server
    // gives a null total, empty when it returns no row.
    QString GetPatientHospitalBill(const QString& idNum, const QString& accountNum);
    // The payment mode (CashType) of a receipt; empty when null or unknown.
    QString GetPayMentMode(const QString& receiptNumber);
    // The summarised hospital bill of a patient; "0" when null, empty when
    // the server returns no row.
    QString GetPatientHospitalBillOnly(const QString& idNum);

private:
    QString m_hospitalBill;  // the last bill asked for
};

// The program's one instance, created on first use and kept until the end.
clsMain& MainFunctions();

} // namespace lookups
