#pragma once
// A registered patient by admission number, with name, sex, birth date, age,
// address and civil status.  When the number does not single out one patient
// the cashier may choose from the patient list.  The fields change only when
// a patient is found; otherwise they keep what the last find left.

#include <QString>

namespace lookups {

class clsRegularPatientSearch
{
public:
    // True when the number matches exactly one patient, or (with showList)
    // the cashier chose one from the list and the server still knows it.
    // The typed number is embedded as text, its apostrophes doubled.
    // Database errors of the first look-up and the re-read reach the caller.
    bool ValidatePatient(const QString& admissionNumber, bool showList);

    const QString& HospitalNumber() const { return m_HospitalNumber; }
    const QString& LastName() const { return m_LastName; }
    const QString& FirstName() const { return m_FirstName; }
    const QString& MiddleName() const { return m_MiddleName; }
    const QString& Sex() const { return m_Sex; }
    const QString& BirthDate() const { return m_BirthDate; }
    const QString& Age() const { return m_Age; }
    const QString& HouseStreet() const { return m_HouseStreet; }
    const QString& Barangay() const { return m_Barangay; }
    const QString& Town() const { return m_Town; }
    const QString& Province() const { return m_Province; }
    // "1" when the patient's record gives none.
    const QString& CivilStatus() const { return m_CivilStatus; }

private:
    QString m_HospitalNumber;
    QString m_LastName;
    QString m_FirstName;
    QString m_MiddleName;
    QString m_CivilStatus;
    QString m_Sex;
    QString m_BirthDate;
    QString m_Age;
    QString m_HouseStreet;
    QString m_Barangay;
    QString m_Town;
    QString m_Province;
};

} // namespace lookups
