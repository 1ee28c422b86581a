#pragma once
// What a processed refund voucher pays its doctor: the professional fee and
// the deductions that lead from it to the net amount.  One computation for
// the voucher list, its details, the voucher forms and the bank copy, so that
// they agree to the cent.  Computed in double with nothing rounded between
// the steps; only the texts shown are rounded.

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace doctors {

// The columns of a voucher that the amounts come from, as the server
// delivers them (Null, numbers, currency or text).
struct VoucherRecord
{
    QVariant IDNum, pf, PFFee, pfdiscount, PHICPF, vat, WithHoldingTax, capitalstock;

    static VoucherRecord FromRecord(const db::Recordset& voucher);
};

struct RefundAmounts
{
    double ProfFee = 0;
    double HospShare = 0;
    double GrossRefund = 0;
    double NetOfVat = 0;
    double Vat = 0;
    double WTax = 0;
    double NetOfTax = 0;
    double CapitalStock = 0;
    double NetAmount = 0;
};

// The case type a voucher is computed with: its CaseType column, or
// "Private Case" when that is Null or empty.
QString VoucherCaseType(const QVariant& caseType);

// The amounts of one voucher.  Only "Private Case" exactly (case-sensitive)
// keeps the hospital's 20 % share.  `vat` and `WithHoldingTax` are fractions,
// `capitalstock` a percentage.  A Null or non-numeric column counts as 0, and
// a `vat` of -1 (no net of VAT exists) takes no VAT, so that no voucher puts
// a non-number into a list or a total.  A fee at or below its PHIC part is
// refunded at 0.00: no voucher pays a negative amount.
RefundAmounts ComputeRefundAmounts(const VoucherRecord& voucher, const QString& caseType);

// A column read as a number: Null and text that is not a number give 0.
double ColumnNumber(const QVariant& value);

} // namespace doctors
