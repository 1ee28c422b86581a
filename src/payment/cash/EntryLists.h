#pragma once
// What the cash-transaction screen reads to fill its own lists: the revenue
// codes that carry VAT and the banks; and the patient check of the pharmacy
// discount (the discount classes and cards are the payment screens' lists).
// Each reads on the connection it is given; database errors reach the caller.

#include "payment/PaymentLists.h"

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace payment::cash {

// The revenue codes whose charges carry VAT, shown comma-separated.
class VatRevenueList
{
public:
    VatRevenueList() = default;
    explicit VatRevenueList(QStringList codes) : m_codes(std::move(codes)) {}

    // Every revenue code active at the cashier with VAT set.
    static VatRevenueList Load(db::Connection& connection);

    // "PH,PC": the first code alone, each further one after a comma.
    QString Text() const { return m_codes.join(','); }
    bool IsEmpty() const { return m_codes.isEmpty(); }
    // Whether the code occurs anywhere in the list's text (Text()), case
    // counting: "12" is found in a list holding "112", and so is "H," in
    // "PH,LB".  An empty code is never found.
    bool Occurs(const QString& code) const;

private:
    QStringList m_codes;
};

// The names of the banks, as the server lists them.
QStringList LoadBankNames(db::Connection& connection);

// The patient of an admission number, for the pharmacy discount: nullopt
// when the number is not an in- or out-patient's.
struct CheckedPatient
{
    QString idNum;
    QString name;
    QString accountNum;
};
std::optional<CheckedPatient> CheckPatient(db::Connection& connection, const QString& admissionNumber);

} // namespace payment::cash
