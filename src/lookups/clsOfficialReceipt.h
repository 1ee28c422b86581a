#pragma once
// The header of one stored official receipt, read by its number, with the
// remittance date of its principal OR.  Tells whether a number is taken, by
// whom, and what its header says.  Only reads.

#include "platform/db/Currency.h"

#include <QString>
#include <QVariant>

namespace lookups {

class clsOfficialReceipt {
public:
    // Loads the header of that number from BILLING..tbCashORMaster on the
    // program's connection.  Not found: every text empty, every amount 0,
    // ReceiptFound false.  A null amount reads as 0.  RemitDate is the
    // principal OR's remittance date, empty when the receipt has none.
    // Database errors reach the caller.
    void RetrieveReceipt(const QString& receiptNumber);

    const QString& RemitDate() const { return m_RemitDate; }
    void SetRemitDate(const QString& v) { m_RemitDate = v; }
    bool ReceiptFound() const { return m_ReceiptFound; }
    void SetReceiptFound(bool v) { m_ReceiptFound = v; }

    // Whatever a caller keeps with the record; never filled by RetrieveReceipt.
    const QVariant& ReceiptSummary() const { return m_ReceiptSummary; }
    void SetReceiptSummary(const QVariant& v) { m_ReceiptSummary = v; }

    const QString& Batch() const { return m_Batch; }
    void SetBatch(const QString& v) { m_Batch = v; }
    const QString& PrincipalOR() const { return m_PrincipalOR; }
    void SetPrincipalOR(const QString& v) { m_PrincipalOR = v; }
    const QString& Shift() const { return m_Shift; }
    void SetShift(const QString& v) { m_Shift = v; }
    const QString& CancelDate() const { return m_CancelDate; }
    void SetCancelDate(const QString& v) { m_CancelDate = v; }
    // "C" marks a cancelled receipt.
    const QString& Status() const { return m_Status; }
    // The official receipt a temporary receipt was applied to (Status "P").
    const QString& AppliedOR() const { return m_AppliedOR; }
    void SetStatus(const QString& v) { m_Status = v; }
    const QString& PaymentFor() const { return m_PaymentFor; }
    void SetPaymentFor(const QString& v) { m_PaymentFor = v; }
    // Read from the column PrintType.
    const QString& PaymentCode() const { return m_PaymentCode; }
    void SetPaymentCode(const QString& v) { m_PaymentCode = v; }
    const QString& PaymentType() const { return m_PaymentType; }
    void SetPaymentType(const QString& v) { m_PaymentType = v; }
    const QString& PaymentFrom() const { return m_PaymentFrom; }
    void SetPaymentFrom(const QString& v) { m_PaymentFrom = v; }
    const QString& Hospnum() const { return m_Hospnum; }
    void SetHospnum(const QString& v) { m_Hospnum = v; }
    const QString& IDNum() const { return m_IDNum; }
    void SetIDNum(const QString& v) { m_IDNum = v; }
    // Employee code of the cashier who issued the receipt.
    const QString& UserID() const { return m_UserID; }
    void SetUserID(const QString& v) { m_UserID = v; }
    db::Currency PMOAmount() const { return m_PMOAmount; }
    void SetPMOAmount(db::Currency v) { m_PMOAmount = v; }
    const QString& PMO() const { return m_PMO; }
    void SetPMO(const QString& v) { m_PMO = v; }
    db::Currency CheckAmount() const { return m_CheckAmount; }
    void SetCheckAmount(db::Currency v) { m_CheckAmount = v; }
    const QString& Bank() const { return m_Bank; }
    void SetBank(const QString& v) { m_Bank = v; }
    const QString& CheckNum() const { return m_CheckNum; }
    void SetCheckNum(const QString& v) { m_CheckNum = v; }
    db::Currency CashAmount() const { return m_CashAmount; }
    void SetCashAmount(db::Currency v) { m_CashAmount = v; }
    db::Currency Amount() const { return m_Amount; }
    void SetAmount(db::Currency v) { m_Amount = v; }
    // The collection date of the receipt.
    const QString& CutOffDate() const { return m_CutOffDate; }
    void SetCutOffDate(const QString& v) { m_CutOffDate = v; }
    const QString& TransDate() const { return m_TransDate; }
    void SetTransDate(const QString& v) { m_TransDate = v; }
    const QString& RefNum() const { return m_RefNum; }
    void SetRefNum(const QString& v) { m_RefNum = v; }
    db::Currency CardAmount() const { return m_CardAmount; }
    void SetCardAmount(db::Currency v) { m_CardAmount = v; }

private:
    QString m_RemitDate;
    bool m_ReceiptFound = false;
    QVariant m_ReceiptSummary;
    QString m_Batch;
    QString m_PrincipalOR;
    QString m_Shift;
    QString m_CancelDate;
    QString m_Status;
    QString m_AppliedOR;
    QString m_PaymentFor;
    QString m_PaymentCode;
    QString m_PaymentType;
    QString m_PaymentFrom;
    QString m_Hospnum;
    QString m_IDNum;
    QString m_UserID;
    db::Currency m_PMOAmount;
    QString m_PMO;
    db::Currency m_CheckAmount;
    QString m_Bank;
    QString m_CheckNum;
    db::Currency m_CashAmount;
    db::Currency m_Amount;
    QString m_CutOffDate;
    QString m_TransDate;
    QString m_RefNum;
    db::Currency m_CardAmount;
};

} // namespace lookups
