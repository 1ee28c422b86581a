/*
 * Chooses the report file and values for the doctors' bank report, and stores the same choice on
 * the server under a key made from year, month and batch. The small functions build texts and
 * value lists without touching the database. Upload_Data runs the delete and upload statements in
 * one posting and marks off its own lines by the highest LineID before and after, so that the
 * check on a fresh connection can tell them from others under the same key.
 */
#include "BankUpload.h"

#include "OwnRows.h"

#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "services/LogInContext.h"
#include "services/SqlValues.h"

namespace doctors {

namespace sql = services::sql;

QString BankReportFile(const QString& strReport, bool includeVat)
{
    // Without VAT the choice between detailed and summary makes no difference here: both get the
    // last file.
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
    // Depends on the order in BankReportValues: the first six run from the start date to the
    // employee name. A value inserted there shifts what the subreports receive.
    QVariantList values = BankReportValues(choice, hospitalName, hospitalAddress, employeeName).mid(0, 6);
    return values << QString() << QString() << choice.taxOption;
}

QString UploadKey(const BankReportChoice& choice)
{
    // No padding or separator is added, so month "3" and month "03" make different keys.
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

services::PostingResult Upload_Data(const BankReportChoice& choice, bool replace)
{
    const QString key = UploadKey(choice);
    // Left open at the end; the uses below add the comparison with LineID.
    const QString ofKey = "select * from tbDoctorsReportUB where Batch = " + sql::Text(key) + " and LineID ";
    const QString lastLine = "select isnull(max(LineID), 0) as LastLine from tbDoctorsReportUB";
    // The lines before this upload are those up to `before`, its own those
    // from there up to `after`, as it wrote them.
    QString before, own;
    QStringList wrote;
    return services::RunPosting(
        services::LogInContext().connection,
        [&](db::Connection& connection) {
            // Must be read before the delete, so that the replaced lines fall at or below it. An
            // empty table gives 0.
            before = QString::number(static_cast<long long>(connection.OpenRecordset(lastLine).Fields("LastLine").Number()));
            if (replace) db::ExecuteChecked(connection, DeleteUploadSQL(key));
            db::ExecuteChecked(connection, UploadSQL(choice));
            const QString after =
                QString::number(static_cast<long long>(connection.OpenRecordset(lastLine).Fields("LastLine").Number()));
            // With 40 as the highest line before and 52 after, the upload's own lines are those of
            // the key from 41 to 52.
            own = ofKey + "> " + before + " and LineID <= " + after;
            wrote = OwnRows(connection, own);
        },
        // Stored when this upload's own lines are there as it wrote them and
        // the lines it replaced are gone: another terminal's upload under the
        // same key, made after this one failed, has lines of its own.
        [&](db::Connection& fresh) {
            // Earlier lines of the key count against the upload just when it was to replace them;
            // otherwise they may stay beside the new ones.
            return OwnRows(fresh, own) == wrote && (!replace || fresh.OpenRecordset(ofKey + "<= " + before).Eof());
        });
}

QString WTaxExclusionSQL(bool excluded, const QString& idNum, const QString& orNumber, const QString& doctorID)
{
    // The form of the patient's ID decides which table is updated. Each line there matching
    // patient, receipt and doctor gets the flag.
    const QString table = text::IsNumeric(idNum) ? "Billing..tbBillDailyBill" : "Billing..tbBillOpDailyOut";
    return "Update " + table + " set WTaxYN = " + sql::Flag(excluded) + " where IDNum = " + sql::Text(idNum)
           + " and Refnum = " + sql::Text(orNumber) + " and ItemID = " + sql::Text(doctorID);
}

} // namespace doctors
