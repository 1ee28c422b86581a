#pragma once
// The payment as a payment screen holds it when Save is pressed: a plain
// struct and the grid models, no widgets, so the save and its checks run
// against the real screen or a stand-in.  The amount boxes are read once,
// as the entry is filled (TypedAmount).

#include "Grids.h"
#include "TypedAmount.h"

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>

namespace payment {

// The payment as the screen holds it when Save is pressed.
struct ReceiptEntry
{
    QString payor;             // txtPatientName
    QString receiptNumber;     // txtRefNum
    QString paymentCode;       // cboPaymentCode's text
    QString idNum;             // txtIDNum
    QString accountNum;        // txtAccountNum (account or hospital number)
    QString accountName;       // txtAccountName (company or account name)
    QString particulars;       // txtParticulars
    TypedAmount totalAmount;   // txtTotalAmount ("Total Amount Of Charges")
    TypedAmount totalPayment;  // txtTotalPayment
    TypedAmount cashAmount;    // txtCashAmount
    TypedAmount cashTendered;  // txtCashTendered
    TypedAmount checkAmount;   // txtCheckAmount
    QString checkNum;          // txtCheckNum
    QString draweeBank;        // txtDraweeBank
    QDate checkDate;           // dtpCheckDate
    TypedAmount cardAmount;    // txtCardAmount
    QString card;              // cboCard's text
    QString approval;          // txtApproval
    QDate cardDate;            // dtpCardDate
    TypedAmount discount;      // txtDiscount (overall discount amount)
    QString discountType;      // cboDiscount's text
    bool vatChosen = false;    // optVat
    bool nonVatChosen = true;  // optNonVat
    // The payor's details, read by the posters of account payments and by
    // the printout of a manual receipt.
    QString transCode;         // txtTransCode
    QString payorRoomID;       // PayorRoomID: the payor's room
    QString payorHospnum;      // PayorHospnum: the payor's hospital number
    QString payorAddress;      // PayorAddress
    QString payorCompany;      // PayorCompany
    QString payorDcrDate;      // PayorDcrDate: the payor's discharge date
    QString depositTypeCode;   // DepositTypeCode: the deposit type chosen, if any

    const TextGrid* slips = nullptr;            // grdSlips (heading row 0)
    const TextGrid* items = nullptr;            // grdPentry (heading row 0)
    const TextGrid* appliedReceipts = nullptr;  // grdTR (no heading row)

    // Typed lines of a walk-in payor with a hospital number are items to be
    // assessed (the first such line only; see Dispatch).
    bool cashItemMode = false;
    // The slip or assessment last loaded on the screen.
    QString SlipDescription;
    db::Currency SlipManuGross;
    db::Currency SlipManuDiscount;
};

// The box a refusal of the Save sends the cashier back to (None: the focus
// stays).
enum class PaymentBox { None, CashAmount, CashTendered, CheckAmount, CardAmount };

} // namespace payment
