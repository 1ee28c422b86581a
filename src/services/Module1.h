#pragma once
// The small procedures that every screen family shares: typed text read as a
// number, the out-patient ID test, employee names and initials, the stock
// location of a revenue code, the company-payment confirmation and the
// discharge-notice test.  None keeps state between calls.
//
// The procedures that read the database let its errors reach the caller;
// a missing row is their "not found" answer (empty text, false).

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

namespace services {

// The number that typed text reads as, 0 when it reads as no number.  A number
// is digits with an optional leading sign, ',' grouping thousands, one '.',
// an optional exponent, blanks around: " 12.5 " -> 12.5, "1,000" -> 1000,
// "-3" -> -3; "", "abc", "12abc" -> 0.  The reading never depends on the
// workstation's locale, so an amount typed on one terminal is the same
// amount on every other.  Never fails.
double ToDouble(const QString& text);

// As ToDouble, on the text with leading and trailing blanks removed.
double ToDoubleTrim(const QString& text);

// Whether a patient ID number has the out-patient form: a digit first and
// "B" last ("12345B"), or "T" followed by a number ("T000123").  Letters are
// compared exactly.
bool IsOutpatientIDNum(const QString& idNum);

// "Juan R. Dela Cruz": first name in proper case, the middle initial in upper
// case with a point and a blank when there is a middle name, the last name in
// proper case.  Empty when the employee is not found.  Read on DBConnection.
QString GetEmployeeFullName(const QVariant& employeeCode);

// The first letters of first, middle and last name as stored ("JRD");
// empty when the employee is not found.  Read on DBConnection.
QString GetEmployeeInitials(const QVariant& employeeCode);

// The stock location of a revenue code; empty when it has none or the code is
// not found.  A non-empty location marks a stock item.
QString GetRevenueLocation(db::Connection& connection, const QString& revenueCode);

// Whether the patient has a discharge notice with a notice date.
bool HasDischargeNotice(db::Connection& connection, const QString& idNum);

} // namespace services
