#pragma once
// The statements of the doctors' bank codes: the doctor file listed, one
// doctor read, and a doctor's bank code and withholding-tax rate stored.

#include <QString>

namespace doctors {

// Every doctor with code, name (last name, ", ", first and middle name with
// no blank between them), bank code and rate, by name.
QString DoctorListSQL();

// One doctor by ID, made safe between its apostrophes; its name has a blank
// between first and middle name.
QString DoctorSQL(const QString& doctorID);

// The refusal of a typed doctor code that the doctor look-up did not confirm.
QString DoctorNotOnFile(const QString& typed);

// Whether a typed rate can be stored: a whole number of percent, one or two
// digits.
bool IsDoctorRate(const QString& rate);

// sp_Update_DoctorCode in the connection's default database: the doctor's
// ID, the bank code and the rate, each made safe between apostrophes.
QString SaveDoctorCodeSQL(const QString& doctorID, const QString& bankCode, const QString& rate);

} // namespace doctors
