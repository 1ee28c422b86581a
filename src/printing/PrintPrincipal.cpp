// The principal OR listing of the receipt printing object.
#include "clsReceiptPrinting.h"

#include "frmReport.h"
#include "modReports.h"

#include "session/WorkingValues.h"
#include "platform/db/Command.h"
#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "services/Module1.h"

#include <QDir>

namespace printing {

// Gets the figures of the principal OR in m_ReceiptNum from a stored procedure, fills the
// OR_SERIES.rpt report with them and with the object's own members, and shows it in the report
// window. Returns false, before any report is opened, when the procedure names no user; true means
// the viewer was shown. The two dates play no part in the lookup: they go to the report as the
// text given.
bool clsReceiptPrinting::PrintPrincipal(const QString& strCollectionDate, const QString& strRemittanceDate)
{
    // A missing connection throws rather than returning false, which is kept for an OR the
    // procedure does not know.
    if (!m_connect)
        throw db::DbException(91, "clsReceiptPrinting", "Object variable or With block variable not set");

    db::Command command(m_connect, "BILLING..spCash_PrincipalOR");
    using db::DataType;
    const auto out = db::ParameterDirection::Output;
    // The order of these calls matters, because the results are read back by position: PrincipalOR
    // is 0, UserID 1, Amount 8 and BatchCount2 10. A parameter inserted in between shifts every
    // later read.
    command.Append("PrincipalOR", DataType::Text, db::ParameterDirection::Input, 10, m_ReceiptNum);
    command.Append("UserID", DataType::Text, out, 10);
    command.Append("CashAmount", DataType::Currency, out);
    command.Append("CheckAmount", DataType::Currency, out);
    command.Append("BatchSeries1", DataType::Text, out, 50);
    command.Append("BatchSeries2", DataType::Text, out, 50);
    command.Append("BatchAmount1", DataType::Currency, out);
    command.Append("BatchAmount2", DataType::Currency, out);
    command.Append("Amount", DataType::Currency, out);
    command.Append("BatchCount1", DataType::Integer, out);
    command.Append("BatchCount2", DataType::Integer, out);
    command.Execute();

    // Read the way a column is read: an empty (Null) figure is 0 or empty text.
    const auto output = [&command](int position) { return db::Field(QString(), command.Parameters(position).Value); };
    // The procedure names the remitting user of every principal OR it knows.
    if (output(1).IsNull()) return false;

    const QString userID = output(1).Text();
    const db::Currency cash = output(2).Money(), check = output(3).Money();
    const QString series1 = output(4).Text(), series2 = output(5).Text();
    const db::Currency batch1 = output(6).Money(), batch2 = output(7).Money(), amount = output(8).Money();
    const auto count1 = qint16(output(9).Integer()), count2 = qint16(output(10).Integer());

    std::shared_ptr<report::Report> listing;
    {
        // The application object lives only for this block; the listing is held by a shared
        // pointer and is used after it is gone.
        report::Application application;
        listing = application.OpenReport(QDir(session::Working().ReportPath).filePath("OR_SERIES.rpt"), 1);
    }
    for (report::DatabaseTable& table : listing->Tables()) SetTableLogOn(table);
    // The hospital's heading is a subreport whose table lives in the patient
    // database: logged on like the others, and left pointing where it is.
    for (const auto& sub : listing->Subreports()) {
        for (report::DatabaseTable& table : sub->Tables()) {
            // Read before the log-on and written back after it, so that whatever SetTableLogOn
            // does to the location does not last.
            const QString location = table.Location();
            SetTableLogOn(table);
            table.SetLocation(location);
        }
    }
    for (report::ParameterField& field : listing->ParameterFields()) {
        // Upper case makes the match ignore the report's own spelling: "PayMode" is found as
        // "PAYMODE". The names compared below must therefore be written in capitals, and a field
        // that matches none of them is left as it is.
        const QString name = field.ParameterFieldName().toUpper();
        // The number goes both to the procedure's own parameter and to the printed field. Further
        // down, PAYOR is the full name of the user the procedure returned, while USERID is this
        // object's m_UserID, so the two may be different people.
        if (name == "@PRINCIPALOR" || name == "RECEIPTNUM") field.SetCurrentValue(m_ReceiptNum);
        else if (name == "PAYOR") field.SetCurrentValue(services::GetEmployeeFullName(userID).toUpper());
        else if (name == "HOSPNUM") field.SetCurrentValue(m_Hospnum);
        else if (name == "AMOUNTINWORDS") field.SetCurrentValue(AmountInWords(amount));
        else if (name == "PAYMODE") field.SetCurrentValue(m_PayMode);
        else if (name == "CHECKNO") field.SetCurrentValue(m_CheckNo);
        else if (name == "CHECKDATE") field.SetCurrentValue(m_CheckDate);
        else if (name == "BANK") field.SetCurrentValue(m_Bank);
        else if (name == "CASHIER") field.SetCurrentValue(m_Cashier);
        else if (name == "USERID") field.SetCurrentValue(m_UserID);
        else if (name == "CASHAMOUNT") field.SetCurrentValue(cash.toDouble());
        else if (name == "CHECKAMOUNT") field.SetCurrentValue(check.toDouble());
        else if (name == "BATCHSERIES1") field.SetCurrentValue(series1);
        else if (name == "BATCHSERIES2") field.SetCurrentValue(series2);
        else if (name == "BATCHAMOUNT1") field.SetCurrentValue(batch1.toDouble());
        else if (name == "BATCHAMOUNT2") field.SetCurrentValue(batch2.toDouble());
        else if (name == "REMITTANCEDATE") field.SetCurrentValue(strRemittanceDate);
        else if (name == "COLLECTIONDATE") field.SetCurrentValue(strCollectionDate);
        else if (name == "BATCHCOUNT1") field.SetCurrentValue(count1);
        else if (name == "BATCHCOUNT2") field.SetCurrentValue(count2);
    }

    // The window is a shared instance, so its title and source are set on each call, over whatever
    // it showed before.
    frmReport& window = frmReport::Instance();
    window.setWindowTitle("Receipt Viewing");
    // Handed over only now that the tables are logged on and the parameters filled, since
    // ViewReport works from this source.
    window.crvReport()->SetReportSource(listing);
    window.crvReport()->ViewReport();
    window.ShowModal();
    return true;
}

} // namespace printing
