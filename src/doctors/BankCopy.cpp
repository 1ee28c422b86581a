/*
 * Builds the statements for the doctors' bank payroll and runs them as one posting. StoreBankCopy
 * reads the listing of the range, sums the net refunds of each run of rows with the same doctor
 * code and stores one row per run, its total written by BankTotalText. It then prepares the bank
 * listing of the run date and reads the stored rows back, which the posting's check later compares
 * with what a fresh connection finds.
 */
#include "BankCopy.h"

#include "OwnRows.h"
#include "RefundAmounts.h"

#include "platform/db/Transaction.h"
#include "platform/text/SqlText.h"
#include "services/LogInContext.h"

#include <algorithm>
#include <cmath>

namespace doctors {

QString BankListingSQL(const QString& start, const QString& end)
{
    return "billing..sp_Bill_DoctorsRefundByOrder '" + start + "','" + end + "','" + "','" + "','" + "D" + "'";
}

QString BankTotalText(double total)
{
    // Zero has no logarithm, and a value that is not finite has no digits to write.
    if (!std::isfinite(total) || total == 0) return "0";
    const int exponent = int(std::floor(std::log10(std::fabs(total))));
    // Digits before and after the point add up to 15: 1234.5 has exponent 3, so 11 decimals, and
    // "1234.50000000000" is then trimmed to "1234.5".
    const int decimals = std::clamp(14 - exponent, 0, 340);
    QString text = QString::number(total, 'f', decimals);
    // Without a point the trailing zeros belong to the number itself and must stay.
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    if (text == "-0") text = "0";
    return text;
}

QString SaveDocRefundSQL(const QString& runDate, const DoctorGroup& g, const QString& start, const QString& end)
{
    return "Billing..spCash_SaveDocRefundtoBank '" + runDate + "', '" + text::SqlSafe(g.doctorCode) + "', '"
           + text::SqlSafe(g.doctorName) + "', '" + text::SqlSafe(g.lastName) + "', '" + text::SqlSafe(g.firstName)
           + "', '" + text::SqlSafe(g.bankAccount) + "', '" + BankTotalText(g.total) + "', '" + start + "', '" + end
           + "'";
}

QString BankReportSQL(const QString& runDate)
{
    // The blank after "Billing.." is the statement as it has always been sent.
    return "Billing.. sp_Report_BankDoctorRefunds_Disk '" + runDate + "'";
}

QString BankCopyRowsSQL(const QString& runDate)
{
    return "SELECT DoctorID, DoctorName, LastName, FirstName, BankAccount, Total, StartDate, EndDate, Pending "
           "FROM billing..tbDocRefundBank WHERE RunDate = " + text::SqlQuoted(runDate);
}

services::PostingResult StoreBankCopy(const QString& start, const QString& end, const QString& runDate,
                                      double& netTotal)
{
    QStringList wrote;
    return services::RunPosting(
        services::LogInContext().connection,
        [&](db::Connection& connection) {
            db::Recordset rs = connection.OpenRecordset(BankListingSQL(start, end));
            db::CheckStatement(connection);
            // The inner loop does the advancing and takes at least the row that opened the group.
            // Rows of doctors A, A, B, A make three groups, so the total per doctor relies on the
            // listing keeping a doctor's rows together.
            while (!rs.Eof()) {
                netTotal = 0;
                // Null names are empty texts.
                DoctorGroup group{rs.Fields("ItemID").Text(), rs.Fields("DoctorName").Text(),
                                  rs.Fields("LastName").Text(), rs.Fields("FirstName").Text(),
                                  rs.Fields("BankAccount").Text()};
                for (; !rs.Eof() && rs.Fields("ItemID").Text() == group.doctorCode; rs.MoveNext())
                    netTotal += ComputeRefundAmounts(VoucherRecord::FromRecord(rs),
                                                     VoucherCaseType(rs.Fields("CaseType").Value()))
                                    .NetAmount;
                group.total = netTotal;
                db::ExecuteChecked(connection, SaveDocRefundSQL(runDate, group, start, end));
            }
            // Runs after the last group is stored, and also when the listing was empty.
            db::ExecuteChecked(connection, BankReportSQL(runDate));
            wrote = OwnRows(connection, BankCopyRowsSQL(runDate));
        },
        // Stored when the day's payroll is the one this copy left: another
        // terminal's copy of the day, made after this one failed, replaced
        // the day's rows with its own range and totals.
        [&](db::Connection& fresh) { return OwnRows(fresh, BankCopyRowsSQL(runDate)) == wrote; });
}

} // namespace doctors
