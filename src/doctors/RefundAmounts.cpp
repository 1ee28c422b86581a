/*
 * Turns the raw columns of a voucher into the chain of amounts that leads from the fee to the net
 * payment. FromRecord copies the columns, VoucherCaseType settles the case type, and
 * ComputeRefundAmounts takes both, reading the amounts through ColumnNumber. Its steps build on
 * one another, so their order matters.
 */
#include "RefundAmounts.h"

#include "platform/db/Currency.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <cmath>

namespace doctors {

double ColumnNumber(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) return 0;
    if (value.metaType() == QMetaType::fromType<db::Currency>()) return value.value<db::Currency>().toDouble();
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = value.toString();
        // Commas go before the conversion: "1,250.50" reaches Val as "1250.50".
        return text::IsNumeric(s) ? text::Val(QString(s).remove(',')) : 0;
    }
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0;
    }
    }
}

VoucherRecord VoucherRecord::FromRecord(const db::Recordset& voucher)
{
    // A column the recordset lacks becomes an invalid QVariant, which ColumnNumber reads as 0.
    auto col = [&](const char* name) { return voucher.HasField(name) ? voucher.Fields(name).Value() : QVariant(); };
    return {col("IDNum"), col("pf"), col("PFFee"), col("pfdiscount"), col("PHICPF"),
            col("vat"), col("WithHoldingTax"), col("capitalstock")};
}

QString VoucherCaseType(const QVariant& caseType)
{
    const QString text = caseType.isNull() ? QString() : caseType.toString();
    return text.isEmpty() ? QStringLiteral("Private Case") : text;
}

RefundAmounts ComputeRefundAmounts(const VoucherRecord& v, const QString& caseType)
{
    RefundAmounts a;
    const double pf = ColumnNumber(v.pf);
    const QString idNum = v.IDNum.isNull() ? QString() : v.IDNum.toString();
    if (pf == 0 && !text::IsNumeric(idNum))
        a.ProfFee = ColumnNumber(v.PFFee);
    else
        a.ProfFee = pf - ColumnNumber(v.pfdiscount);

    // What the fee leaves after PHIC's part; a fee that part covers whole
    // leaves the doctor nothing to be paid here, and the voucher pays 0.00
    // rather than a negative amount with a negative share and taxes.
    const double owed = std::max(a.ProfFee - ColumnNumber(v.PHICPF), 0.0);
    // For a house case with pf 1000, pfdiscount 100 and PHICPF 300, owed is 600, the share 120 and
    // the gross 480. With vat 0.12, WithHoldingTax 0.10 and capitalstock 2, NetOfVat is 428.57,
    // WTax 42.86, NetOfTax 437.14, CapitalStock 8.74 and NetAmount 428.40.
    if (caseType != QLatin1String("Private Case")) a.HospShare = 0.2 * owed;
    a.GrossRefund = owed - a.HospShare;

    const double vat = ColumnNumber(v.vat);
    a.NetOfVat = (vat == 0 || vat == -1) ? a.GrossRefund : a.GrossRefund / (1 + vat);
    a.Vat = a.GrossRefund - a.NetOfVat;
    a.WTax = ColumnNumber(v.WithHoldingTax) * a.NetOfVat;
    a.NetOfTax = a.GrossRefund - a.WTax;
    a.CapitalStock = ColumnNumber(v.capitalstock) / 100 * a.NetOfTax;
    a.NetAmount = a.NetOfTax - a.CapitalStock;
    return a;
}

} // namespace doctors
