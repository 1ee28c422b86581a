#pragma once
// A temporary receipt holding Dr. Bautista's reading fee (D003) as a line of
// its own, the fee paid to him by refund voucher RF00000904: applying the
// receipt to an official receipt would give the fee back, so every payment
// screen's save refuses it in the voucher's words and stores nothing.

#include <QString>
#include <QStringList>

namespace paymenttest {

// The statements that put the fee of `amount` on the open temporary receipt
// `pr` of the patient `idNum` and voucher it.
inline QStringList VoucheredFeeOn(const QString& pr, const QString& idNum, const QString& amount)
{
    return {
        QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountAmount, "
                "NetAmount, UserID, Particulars, IDNum, TransDate, TransactionType) VALUES ('%1', 'MDD003', 'FP', "
                "'D003', %3, 0, %3, '1001', 'READING FEE', '%2', '03/12/2026', 'FP')")
            .arg(pr, idNum, amount),
        QString("INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, TransDate, PayorIDNum, "
                "TransCode, ItemID, PatientType, RefNum, FirstMark, SecondMark) VALUES ('%2', 'NAVARRO, PEDRO', %3, "
                "'1001', 'P', '03/12/2026', '%2', 'FP', 'D003', 'O', '%1', 'N', 'N')")
            .arg(pr, idNum, amount),
        QString("INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, FeeAmount, FeeLine, TransDate, "
                "IssuedDate) SELECT 'RF00000904', 'D003', '%2', %3, 'O' || LineID, TransDate, '2026-03-12' "
                "FROM billing..tbBillOpDailyOut WHERE RefNum = '%1' AND TransCode = 'FP'")
            .arg(pr, idNum, amount),
    };
}

inline const QString ReleaseTheVoucher =
    "UPDATE billing..tbBillRefundVoucher SET ReleaseDate = '2026-03-12' WHERE VoucherNum = 'RF00000904'";

// What the save tells the cashier, the voucher standing or released.
inline QString VoucherRefusal(const QString& pr, bool released)
{
    return released ? "D003 READING FEE of " + pr
                          + " is paid out to its doctor by refund voucher RF00000904, which is released: the fee "
                            "cannot be given back, and its line stays as it is."
                    : "D003 READING FEE of " + pr
                          + " is paid to its doctor by refund voucher RF00000904. Recall the voucher in Refund to "
                            "Doctors before giving the fee back.";
}

} // namespace paymenttest
