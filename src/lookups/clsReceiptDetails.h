/*
 * Carries one receipt item from the look-up to its user. Validate starts the search for a receipt,
 * Fill takes over a row, and the getters hand out the copies. The setters change this object
 * alone; nothing here writes to the database.
 */
#pragma once
// One item line of a posted receipt, chosen from the receipt's items, for the
// per-item adjustment screen.  The list opens whenever the receipt has an
// item, a single one too.

#include "lookups/LookupRecord.h"

#include "platform/db/Currency.h"

namespace lookups {

class clsReceiptDetails : public LookupRecord
{
public:
    // Takes the receipt's number, not an item's; the item is settled in the list. Read the getters
    // only after true: a search that does not get as far as Fill leaves the values of the previous
    // item in place.
    bool Validate(const QString& receiptNumber);

    const QString& AssessID() const { return m_AssessID; }
    void SetAssessID(const QString& value) { m_AssessID = value; }
    const QString& ChargeSlip() const { return m_ChargeSlip; }
    void SetChargeSlip(const QString& value) { m_ChargeSlip = value; }
    const QString& RevenueID() const { return m_RevenueID; }
    void SetRevenueID(const QString& value) { m_RevenueID = value; }
    const QString& ItemID() const { return m_ItemID; }
    void SetItemID(const QString& value) { m_ItemID = value; }
    const QString& ExamName() const { return m_ExamName; }
    void SetExamName(const QString& value) { m_ExamName = value; }
    db::Currency Amount() const { return m_Amount; }
    void SetAmount(db::Currency value) { m_Amount = value; }
    const QString& DiscountType() const { return m_DiscountType; }
    void SetDiscountType(const QString& value) { m_DiscountType = value; }
    db::Currency DiscountAmount() const { return m_DiscountAmount; }
    void SetDiscountAmount(db::Currency value) { m_DiscountAmount = value; }
    db::Currency NetAmount() const { return m_NetAmount; }
    void SetNetAmount(db::Currency value) { m_NetAmount = value; }
    const QString& IDNum() const { return m_IDNum; }
    void SetIDNum(const QString& value) { m_IDNum = value; }
    float Quantity() const { return m_Quantity; }
    void SetQuantity(float value) { m_Quantity = value; }
    const QString& SourceID() const { return m_SourceID; }
    void SetSourceID(const QString& value) { m_SourceID = value; }
    const QString& RequestDocID() const { return m_RequestDocID; }
    void SetRequestDocID(const QString& value) { m_RequestDocID = value; }
    const QString& ReferenceCode() const { return m_ReferenceCode; }
    void SetReferenceCode(const QString& value) { m_ReferenceCode = value; }
    const QString& LocationID() const { return m_LocationID; }
    void SetLocationID(const QString& value) { m_LocationID = value; }

protected:
    // The row must offer all fifteen columns under the names Fill asks for, so a change to the
    // procedure's column names has to be matched there.
    void Fill(const db::Recordset& row) override;

private:
    QString m_AssessID;
    QString m_ChargeSlip;
    QString m_RevenueID;
    QString m_ItemID;
    QString m_ExamName;
    // Amount, discount and net are three separately read columns. Nothing here recomputes one from
    // the others, so a caller that sets a new discount must set the net amount too.
    db::Currency m_Amount;
    QString m_DiscountType;
    db::Currency m_DiscountAmount;
    db::Currency m_NetAmount;
    QString m_IDNum;
    // Needs its initial 0, since a plain float member would otherwise start with an indeterminate
    // value; the QString members start empty by themselves.
    float m_Quantity = 0;
    QString m_SourceID;
    QString m_RequestDocID;
    QString m_ReferenceCode;
    QString m_LocationID;
};

} // namespace lookups
