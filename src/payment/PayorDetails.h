#pragma once
// The payor's other details as a look-up of the payor finds them (room,
// hospital number, address, company, discharge date), kept for the save,
// and what they show in the payor block: the credit limit, the company and
// the account number.  Nothing of a previous payor stays when the server has
// no row for the next one.

#include "payment/entry/ReceiptEntry.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace payment {

class PayorDetails
{
public:
    // Where the screens differ.
    struct Rules
    {
        // A credit limit that is Null shows as nothing (else "OPEN").
        bool nullCreditLimitEmpty = false;
        // The account box takes the hospital number rather than the account
        // number of the details; asked at each load (none: never).
        std::function<bool()> accountBoxTakesHospNum = {};
    };
    explicit PayorDetails(Rules rules) : m_rules(std::move(rules)) {}

    // The credit-limit box (locked); the company and account boxes are the
    // payor block's, which the details fill.
    QLineEdit* BuildCreditLimit();
    void Show(QLineEdit* accountName, QLineEdit* accountNum);

    // The details of the ID; without a row they are emptied as by Clear.
    // Database errors reach the caller.
    void Load(const QString& idNum);
    // The details and the boxes they fill emptied; the credit limit "OPEN".
    void Clear();
    // What the save stores with the payor.
    void Fill(ReceiptEntry& entry) const;

    const QString& RoomID() const { return m_roomID; }
    const QString& HospNum() const { return m_hospNum; }
    const QString& Address() const { return m_address; }
    const QString& Company() const { return m_company; }
    const QString& DcrDate() const { return m_dcrDate; }
    // Keeps an address for the save as a look-up does.
    void SetAddress(const QString& address) { m_address = address; }

private:
    Rules m_rules;
    QString m_roomID, m_hospNum, m_address, m_company, m_dcrDate;
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* m_accountName = nullptr;
    QLineEdit* m_accountNum = nullptr;
};

} // namespace payment
