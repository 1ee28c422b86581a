/*
 * Picks one item line of a receipt. Validate describes the stored-procedure call and the list
 * window in a plan and hands it to the inherited look-up; Fill then copies a row, column by
 * column, into the members.
 */
#include "lookups/clsReceiptDetails.h"

#include "lookups/frmReceiptDetails.h"
#include "services/SqlValues.h"

namespace lookups {

bool clsReceiptDetails::Validate(const QString& receiptNumber)
{
    // The procedure's third value: "0" for the count and the first list
    // (the window's search text), the chosen line's code for the line.
    LookupPlan plan{[receiptNumber](int mode, const QString& text) {
                        // The mode is quoted by hand because it is a bare number; the other two go
                        // through services::sql::Text, so no quotes are added around them here.
                        return "billing..spCash_SearchReceiptDetails '" + QString::number(mode) + "',"
                               + services::sql::Text(receiptNumber) + ',' + services::sql::Text(text);
                    },
                    &frmReceiptDetails::Instance(), QStringLiteral("Receipt Items")};
    plan.exactStep = false;
    // The search starts from this local text, so the receipt number stays fixed inside the
    // lambda's own copy.
    QString firstList = QStringLiteral("0");
    return ValidateWith(plan, firstList);
}

void clsReceiptDetails::Fill(const db::Recordset& row)
{
    m_AssessID = row.Fields("AssessID").Text();
    m_ChargeSlip = row.Fields("ChargeSlip").Text();
    m_RevenueID = row.Fields("RevenueID").Text();
    m_ItemID = row.Fields("ItemID").Text();
    m_ExamName = row.Fields("ExamName").Text();
    m_Amount = row.Fields("Amount").Money();
    m_DiscountType = row.Fields("DiscountType").Text();
    m_DiscountAmount = row.Fields("DiscountAmount").Money();
    m_NetAmount = row.Fields("NetAmount").Money();
    m_IDNum = row.Fields("IDNum").Text();
    // Narrowed to float, which keeps about seven significant digits: 16777217 would be stored as
    // 16777216.
    m_Quantity = float(row.Fields("Quantity").Number());
    m_SourceID = row.Fields("SourceID").Text();
    m_RequestDocID = row.Fields("RequestDocID").Text();
    m_ReferenceCode = row.Fields("ReferenceCode").Text();
    m_LocationID = row.Fields("LocationID").Text();
}

} // namespace lookups
