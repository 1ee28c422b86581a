#pragma once
// The working values of the one running program: who is logged in, the
// program's connection, the hospital record, what the cashier confirmed in the
// environment dialog (collection date, shift, receipt counters and suffixes),
// the cash options and the print settings.  Every screen reads them; each is
// written only by the owner named beside it.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace suite {
class clsCurrentUser;
class clsCodeSearch;
class clsMenthar;
}

namespace session {

// A professional-fee line accepted in the fee dialog of the cash-transaction
// screen; its fields belong to that dialog.
struct ProfessionalFeeLine;

struct WorkingValues {
    // Objects of the run (start-up).
    std::shared_ptr<suite::clsCurrentUser> CurrentUser;
    db::ConnectionPtr DBConnection;             // start-up; the OR detailed cancellation replaces it
    std::shared_ptr<suite::clsCodeSearch> CodeLookup;
    std::shared_ptr<suite::clsMenthar> PatientLookup;

    // Hospital record (start-up).
    QString HospitalName;
    QString HospitalAddress;
    QString ClientName;
    bool SeparateVATOR = false;
    QString MTSServerName;
    QString FinanceOfficer;
    QString Bookkeeper;
    QString Administrator;
    QString HeadCashierName;
    QString ReceivablePassword;
    QString CollectorID;                        // start-up; Log In as Different Collector
    QString LoginEmployeeCode;
    QString PasswordDeptCode;
    QString CurrentUserRights;                  // start-up: the log-in's rights letters (UserRights.h)

    // Cashier environment dialog.
    QDateTime CutOffDate;                       // the dialog; the doctors' refund Bank Copy
    QDateTime RemitDate;
    QString Shift;
    QString ShiftName;
    QString CashierName;
    QString Batch;                              // the dialog; the entry screens' batch buttons
    QString PrincipalOR;
    QString ReceiptType;
    double ORFrom = 0;
    double ORTo = 0;
    double ORNumber = 0;                        // the dialog; the cash screen and its save; TR posting
    double ORNumberV = 0;
    double PRNumber = 0;
    double ManualORNumber = 0;
    double DiagnosticNumber = 0;
    QString ORSuffix;
    QString SuffixV;
    QString ManualSuffix;
    bool ManualORMode = false;

    // Cash options (LoadCashOptions at start-up; HeadCashierID also Update Head Cashier).
    QString HeadCashierID;
    bool AllowDiscount = false;
    bool ViewReceipt = false;
    double NextTransNum = 0;
    bool SaveReading = false;
    QString ReadingRevenue;
    QString ReadingItem;
    QString ReadingOtherRevenue;
    double ReadingPercent = 0;
    bool ShiftReports = false;
    bool AcctgReports = false;
    int MaxReceiptEntries = 0;
    QString CashReceiptStyle;
    QString PaymentReceiptStyle;
    QString ItemizedReceiptStyle;
    QString PackageReceiptStyle;
    int RowLimit = 0;
    bool IncludePF = false;

    // Printing and folders (start-up; the print menu items; stored at shut-down).
    bool DirectPrint = false;
    QString PrinterName;
    QString ReportPath;
    QString ServerDate;                         // the server's date and time as text, read once

    // Edition flags (SetEditionFlags at start-up, never changed after).
    bool UVAKEdition = false;
    bool EditionA = false;
    bool AltEditionFlag = false;

    // Owned by the screens that set them.
    QString PaymentTypeCode;                    // payment-code lists of the entry screens
    std::vector<std::shared_ptr<ProfessionalFeeLine>> SelectedFees;  // the fee dialog's Accept
    QString PerDoctorParam7;                    // never assigned
    QString PerDoctorParam8;                    // never assigned
};

// The one instance of the running program.
WorkingValues& Working();

// The program's connection; a logic error when it is not open.
db::Connection& programConnection();

// Back to the start values (a new run; tests).
void ResetWorkingValues();

// The receipt style of the receipt-type list's position: "A", "B", or "".
QString ReceiptTypeCode(int index);

} // namespace session
