#pragma once
// What a payor owes, for the payment screens: the pending cash assessments of
// a payor (ShowForm) or the professional-fee charges of a patient's account
// (ShowPFForm), offered in the list of frmAssess.  The caller sets
// PatientName (and AccountNum for the fees), calls the method and, when it
// answers True, reads ResultCode (and RevenueCode).

#include <QString>

namespace lookups {

class clsAssess
{
public:
    // False, after "No more pending assessments.", when the payor has none.
    bool ShowForm();
    // False, after "No professional fees found.", when the account has none.
    bool ShowPFForm();

    const QString& ResultCode() const { return m_ResultCode; }
    void SetResultCode(const QString& value) { m_ResultCode = value; }
    const QString& PatientName() const { return m_PatientName; }
    void SetPatientName(const QString& value) { m_PatientName = value; }
    const QString& RevenueCode() const { return m_RevenueCode; }
    void SetRevenueCode(const QString& value) { m_RevenueCode = value; }
    const QString& AccountNum() const { return m_AccountNum; }
    void SetAccountNum(const QString& value) { m_AccountNum = value; }

private:
    QString m_ResultCode;
    QString m_PatientName;
    QString m_RevenueCode;
    QString m_AccountNum;
};

} // namespace lookups
