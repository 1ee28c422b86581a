#pragma once
// What a stored receipt says about its payment (Billing..spCash_GetORInfo)
// and about the patient or company of its ID number
// (Billing..spCash_GetOtherInfo), read on the current user's connection.
// The screens that show or reprint receipts keep one of each.

#include <QString>

namespace printing {

// The back colour of an entry field, as the text of a decimal colour number
// in the old platform's BGR notation: &HFFFF00 (cyan) while the field has
// the focus (state 1), otherwise the system's window background &H80000005.
QString FocusColor(int state);

struct ORInfo {
    QString PaymentFrom;
    double CashAmount = 0;
    double CheckAmount = 0;
    double CardAmount = 0;
    QString CheckNum;
    QString ApprovalNum;
    QString IDNum;
    QString Bank;
    QString TransDate;

    // Reads the first row for the receipt number.  Every value is cleared
    // first, so a number the procedure does not know leaves nothing of an
    // earlier receipt behind; a Null amount reads as 0, a Null text as "".
    void Load(const QString& receiptNumber);
};

struct OtherInfo {
    QString RoomID;
    QString Hospnum;
    QString Address;
    QString Company;
    QString DcrDate;

    // Reads the first row for the ID number; cleared first, as ORInfo.
    void Load(const QString& idNumber);
};

} // namespace printing
