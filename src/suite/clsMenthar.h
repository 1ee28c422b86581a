#pragma once
// The patient look-up: in-patients and out-patients by their ID (admission or
// visit) number, and revenue (transaction) codes, each found by its number or
// code or chosen from a pick list.

#include "platform/db/Connection.h"

#include <QString>

namespace suite {

// Dates as "MM/dd/yyyy", empty when the column is empty.
struct InpatientRecord
{
    QString IDNumber, LastName, FirstName, MiddleName, RoomID, BillingDate, AdmDate, DcrDate, DcrTime, HospitalNumber;
};

struct OutpatientRecord
{
    QString IDNumber, LastName, FirstName, AdmDate, DcrDate, DcrTime, HospitalNumber;
};

struct RevenueRecord
{
    QString Revenue;     // name
    QString RevenueID;   // code
    QString AccountCode;
    QString GroupCode;
};

class clsMenthar
{
public:
    enum Kind { RevenueCode = 101, Inpatients = 104, Outpatients = 105 };

    QString Hospital;  // the hospital's name, shown on the pick lists
    db::ConnectionPtr InitConnection;

    // Forgets every record found so far.
    void Initialize_Classes();

    // Kind 104 (in-patients) or 105 (out-patients): the patient of that ID
    // number, or one chosen from the list of those whose number or last name
    // begins with the criteria (every one of the kind for an empty criteria).
    // True fills Inpatient or Outpatient. Database errors are thrown.
    bool PatientListing(int kind, const QString& criteria);

    // Kind 101: a revenue code, found or chosen; True fills Revenue.
    bool SearchListing(int kind, const QString& code);

    const InpatientRecord& Inpatient() const { return inpatient_; }
    const OutpatientRecord& Outpatient() const { return outpatient_; }
    const RevenueRecord& Revenue() const { return revenue_; }

private:
    InpatientRecord inpatient_;
    OutpatientRecord outpatient_;
    RevenueRecord revenue_;
};

} // namespace suite
