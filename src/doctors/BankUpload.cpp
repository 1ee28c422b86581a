#include "BankUpload.h"

#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "services/SqlValues.h"

namespace doctors {

namespace sql = services::sql;

QString BankReportFile(const QString& strReport, bool includeVat)
{
    if (includeVat && strReport == "1") return "PerDoctorsReport_UB.rpt";
    if (includeVat && strReport == "2") return "PerDoctorsReport_UB_Summary.rpt";
    return "PerDoctorsReport_WO.rpt";
}

bool BankReportHasSubreports(const QString& strReport)
{
    return strReport != "2";
}

QVariantList BankReportValues(const BankReportChoice& choice, const QString& hospitalName,
                              const QString& hospitalAddress, const QString& employeeName)
{
    return {choice.start.toString("MM/dd/yyyy"),
            choice.end.toString("MM/dd/yyyy"),
            choice.encoder,
            hospitalName,
            hospitalAddress,
            employeeName,
            choice.taxOption,
            choice.year,
            choice.month,
            choice.batch};
}

QVariantList BankSubreportValues(const BankReportChoice& choice, const QString& hospitalName,
                                 const QString& hospitalAddress, const QString& employeeName)
{
    QVariantList values = BankReportValues(choice, hospitalName, hospitalAddress, employeeName).mid(0, 6);
    return values << QString() << QString() << choice.taxOption;
}

QString UploadKey(const BankReportChoice& choice)
{
    return choice.year + choice.month + choice.batch;
}

QString ExistingUploadSQL(const QString& key)
{
    return "select * from tbDoctorsReportUB where Batch = " + sql::Text(key);
}

QString DeleteUploadSQL(const QString& key)
{
    return "Delete tbDoctorsReportUB where Batch = " + sql::Text(key);
}

QString UploadSQL(const BankReportChoice& choice)
{
    return "Billing..spCash_UpLoadDoctorsReport_UB " + sql::DateText(choice.start) + ", " + sql::DateText(choice.end)
           + " , " + sql::Text(choice.encoder) + "," + sql::Text(choice.taxOption) + ", " + sql::Text(choice.year)
           + ", " + sql::Text(choice.month) + ", " + sql::Text(choice.batch);
}

services::PostingResult UploadBankReport(const BankReportChoice& choice, bool replace)
{
    const QString key = UploadKey(choice);
    // The rows stored before this upload are those up to `before`: an upload
    // that took effect has removed them (when replacing) and added its own.
    long long before = 0;
    return services::RunPosting(
        [&](db::Connection& connection) {
            db::Recordset last = connection.OpenRecordset("select isnull(max(LineID), 0) as LastLine from tbDoctorsReportUB");
            before = static_cast<long long>(last.Fields("LastLine").Number());
            if (replace) db::ExecuteChecked(connection, DeleteUploadSQL(key));
            db::ExecuteChecked(connection, UploadSQL(choice));
        },
        [&](db::Connection& connection) {
            const QString rows = "select * from tbDoctorsReportUB where Batch = " + sql::Text(key) + " and LineID ";
            const QString line = QString::number(before);
            return connection.OpenRecordset(rows + "<= " + line).Eof() && !connection.OpenRecordset(rows + "> " + line).Eof();
        });
}

QString WTaxExclusionSQL(bool excluded, const QString& idNum, const QString& orNumber, const QString& doctorID)
{
    const QString table = text::IsNumeric(idNum) ? "Billing..tbBillDailyBill" : "Billing..tbBillOpDailyOut";
    return "Update " + table + " set WTaxYN = " + sql::Flag(excluded) + " where IDNum = " + sql::Text(idNum)
           + " and Refnum = " + sql::Text(orNumber) + " and ItemID = " + sql::Text(doctorID);
}

} // namespace doctors
