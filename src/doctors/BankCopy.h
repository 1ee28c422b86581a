#pragma once
// The doctors' payroll for their bank: the net refunds of a date range
// totalled per doctor as the listing delivers them, one stored row per
// doctor group, then the run date's bank listing prepared.  All of it in one
// transaction: a failure stores no doctor.  A voucher already released
// has been paid and is not in the listing.

#include "services/Posting.h"

#include <QString>

namespace doctors {

// The listing of the range's vouchers, each doctor's together ('D').
QString BankListingSQL(const QString& start, const QString& end);

// The text a total is stored as: at most 15 significant digits, '.' as
// the decimal point whatever the locale, no exponent, no trailing zeros and
// no decimal point for a whole number.
QString BankTotalText(double total);

struct DoctorGroup
{
    QString doctorCode, doctorName, lastName, firstName, bankAccount;
    double total = 0;
};

// Billing..spCash_SaveDocRefundtoBank for one group, its texts made safe
// between their apostrophes.
QString SaveDocRefundSQL(const QString& runDate, const DoctorGroup& group, const QString& start, const QString& end);

// The bank listing of the run date: the run just stored becomes its rows.
QString BankReportSQL(const QString& runDate);

// The day's payroll as stored, in the listing's columns and its mark.
QString BankCopyRowsSQL(const QString& runDate);

// Stores the bank copy of the range ("MM/dd/yyyy" dates) for the run date
// ("mm/dd/yyyy") in one transaction on a connection of its own, opened like
// the program's.  Consecutive rows of one doctor make a group, whose total
// `netTotal` holds while it is summed (it is left at the last group's).  A
// failure stores nothing; a commit that reports an error counts as stored
// when the day's payroll is the one this copy left.
services::PostingResult StoreBankCopy(const QString& start, const QString& end, const QString& runDate,
                                      double& netTotal);

} // namespace doctors
