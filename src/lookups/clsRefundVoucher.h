/*
 * Adds to the shared doctor-document look-up what is particular to refund vouchers: the search
 * procedure's name and the copying of a row into fields. No search method is declared here, so a
 * search is started through the base class.
 */
#pragma once
// A doctor's refund voucher, for the doctors' bank report screen.

#include "lookups/DoctorDocumentLookup.h"

namespace lookups {

class clsRefundVoucher : public DoctorDocumentLookup
{
public:
    // The procedure name is the only thing this class passes to the base; another procedure must
    // still return the columns that Fill reads.
    clsRefundVoucher() : DoctorDocumentLookup(QStringLiteral("sp_Search_Voucher")) {}

    const QString& VoucherNum() const { return m_VoucherNum; }
    void SetVoucherNum(const QString& value) { m_VoucherNum = value; }
    const QString& Doctor() const { return m_Doctor; }
    void SetDoctor(const QString& value) { m_Doctor = value; }
    const QString& IDNum() const { return m_IDNum; }
    void SetIDNum(const QString& value) { m_IDNum = value; }
    double RefundAmount() const { return m_RefundAmount; }
    void SetRefundAmount(double value) { m_RefundAmount = value; }
    const QString& AccountNum() const { return m_AccountNum; }
    void SetAccountNum(const QString& value) { m_AccountNum = value; }
    double WTaxAmount() const { return m_WTaxAmount; }
    void SetWTaxAmount(double value) { m_WTaxAmount = value; }
    double WTaxRate() const { return m_WTaxRate; }
    void SetWTaxRate(double value) { m_WTaxRate = value; }
    double VatRate() const { return m_VatRate; }
    void SetVatRate(double value) { m_VatRate = value; }
    const QString& DoctorID() const { return m_DoctorID; }
    void SetDoctorID(const QString& value) { m_DoctorID = value; }
    // The voucher's issue date as text.
    const QString& DateIssue() const { return m_DateIssue; }
    void SetDateIssue(const QString& value) { m_DateIssue = value; }

protected:
    // Overwrites every field at once, so values placed earlier with the setters do not survive the
    // next filled row.
    void Fill(const db::Recordset& row) override;

private:
    // Whether the voucher number is stored; nothing asks yet.
    bool VoucherExists(const QString& number) const;

    QString m_VoucherNum;
    QString m_Doctor;
    QString m_IDNum;
    // The four numbers start at 0 so that a voucher object not yet filled reads as zero instead of
    // an indeterminate value.
    double m_RefundAmount = 0;
    QString m_AccountNum;
    double m_WTaxAmount = 0;
    double m_WTaxRate = 0;
    double m_VatRate = 0;
    QString m_DoctorID;
    QString m_DateIssue;
};

} // namespace lookups
