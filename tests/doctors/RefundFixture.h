#pragma once
// The demo hospital's pending doctors' fees of March 2026 on a server of a
// test's own: an in-patient's two fees (Dr. Reyes 2,500.00, Dr. Lim
// 1,200.00) and a walk-in's discounted fee (Dr. Bautista 1,200.00 net),
// with the last voucher number used set by the test, as the windows list
// them.

#include "doctors/RefundGrids.h"
#include "doctors/PendingNumbering.h"

#include "vouchers/VoucherServer.h"
#include "support/TestServer.h"

#include <QDate>
#include <QStringList>

namespace refundtest {

inline const doctors::PendingFilter& march()
{
    static const doctors::PendingFilter filter{QDate(2026, 3, 1), QDate(2026, 3, 31), QString(), QString()};
    return filter;
}

// Column `col` of the data rows.
inline QStringList column(const doctors::TextGrid& grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
    return texts;
}

} // namespace refundtest
