/*
 * Holds one receipt as plain values: the base class is given the search procedure's name, and Fill
 * copies the row into the members. The setters change only this object and write nothing to the
 * database.
 */
#pragma once
// A doctor's official receipt, for the doctors' bank report screen.

#include "lookups/DoctorDocumentLookup.h"

namespace lookups {

class clsOR : public DoctorDocumentLookup
{
public:
    clsOR() : DoctorDocumentLookup(QStringLiteral("sp_Search_OR")) {}

    const QString& ORNum() const { return m_ORNum; }
    void SetORNum(const QString& value) { m_ORNum = value; }
    const QString& Doctor() const { return m_Doctor; }
    void SetDoctor(const QString& value) { m_Doctor = value; }
    const QString& IDNum() const { return m_IDNum; }
    void SetIDNum(const QString& value) { m_IDNum = value; }
    double Amount() const { return m_Amount; }
    void SetAmount(double value) { m_Amount = value; }
    const QString& DoctorID() const { return m_DoctorID; }
    void SetDoctorID(const QString& value) { m_DoctorID = value; }
    // The receipt's date as text.
    const QString& DateIssue() const { return m_DateIssue; }
    void SetDateIssue(const QString& value) { m_DateIssue = value; }
    bool WTaxYN() const { return m_WTaxYN; }
    void SetWTaxYN(bool value) { m_WTaxYN = value; }

protected:
    // The row must carry every column that Fill reads, DoctorName and WTaxYN included.
    void Fill(const db::Recordset& row) override;

private:
    QString m_ORNum;
    QString m_Doctor;
    QString m_IDNum;
    // A binary floating-point value, so round sums of it before comparing them for equality.
    double m_Amount = 0;
    QString m_DoctorID;
    // Kept as text, so parse it before sorting or calculating by date.
    QString m_DateIssue;
    bool m_WTaxYN = false;
};

} // namespace lookups
