/*
 * Collects the values the environment dialog opens with, shows it and reports whether the cashier
 * went on. The user's terminal record comes first, because its principal OR number is the key to
 * the second record. Shift and receipt type go straight into the working values before the dialog
 * opens; the counters, suffixes and batch travel in a TerminalBoxes. The last function hooks this
 * and the two ID dialogs into the session.
 */
#include "TerminalSettings.h"

#include "EnvironmentRules.h"
#include "frmCollectorEntry.h"
#include "frmHeadCashier.h"
#include "frmOptions.h"

#include "services/CurrentUserValues.h"

#include "session/Dialogs.h"
#include "session/WorkingValues.h"
#include "session/StartupSteps.h"
#include "platform/db/Connection.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"

#include <stdexcept>

namespace services {

bool LoadTerminalSettings()
{
    session::WorkingValues& w = session::Working();
    if (!w.DBConnection) throw std::logic_error("The program's connection is not open");
    db::Connection& connection = *w.DBConnection;

    TerminalBoxes boxes;
    // In this edition the suffix is "I" for both kinds of receipt, whatever the terminal record
    // holds.
    const QString editionSuffix = w.UVAKEdition ? QStringLiteral("I") : QString();
    db::Recordset terminal = connection.OpenRecordset(
        "select * from billing..tbCashReceiptTerminal where TerminalID = " + text::SqlQuoted(CurrentEmployeeCode()));
    // A user without a terminal record starts with blank counters and receipt type "A"; the
    // working shift stays as it was.
    if (terminal.Eof()) {
        boxes.Suffix = editionSuffix;
        boxes.ManualSuffix = editionSuffix;
        w.ReceiptType = "A";
    } else {
        boxes.ORNumber = CounterBoxText(terminal.Fields("ORNumber").Text(), "OR");
        boxes.ORNumberV = CounterBoxText(terminal.Fields("ORNumberV").Text(), "OR");
        boxes.PRNumber = CounterBoxText(terminal.Fields("PRNumber").Text(), "PR");
        boxes.DiagnosticNumber = CounterBoxText(terminal.Fields("DiagnosticNumber").Text(), "OR");
        boxes.ManualORNumber = CounterBoxText(terminal.Fields("ManualORNumber").Text(), "OR");
        boxes.Suffix = w.UVAKEdition ? editionSuffix : terminal.Fields("Suffix").Text();
        boxes.ManualSuffix = w.UVAKEdition ? editionSuffix : terminal.Fields("ManualSuffix").Text();
        boxes.PrincipalOR = terminal.Fields("PrinORNumber").Text();
        boxes.Batch = terminal.Fields("Batch").Text();
        w.Shift = terminal.Fields("Shift").Text();
        w.ReceiptType = terminal.Fields("ReceiptType").Text();
    }
    terminal.Close();

    const std::optional<QDateTime> serverDate = text::ParseDate(w.ServerDate);
    // Stays invalid when the server date cannot be parsed; here it serves only to work out the
    // remittance date.
    QDate reportDate = serverDate ? serverDate->date() : QDate();
    QDate remitDate;
    db::Recordset principal = connection.OpenRecordset(
        "select * from BILLING..tbCashPrincipalOR where PrincipalOR = " + text::SqlQuoted(boxes.PrincipalOR));
    if (!principal.Eof()) {
        // A Null date in the record leaves the value set above.
        if (const auto stored = principal.Fields("ReportDate").DateTime()) reportDate = stored->date();
        if (const auto stored = principal.Fields("RemitDate").DateTime()) remitDate = stored->date();
        // Replaces the shift just taken from the terminal record.
        w.Shift = principal.Fields("Shift").Text();
    }
    principal.Close();
    // Without a stored remittance date, the day after the report date is proposed: 30 April gives
    // 1 May. With neither date, it goes to the dialog invalid.
    if (!remitDate.isValid() && reportDate.isValid()) remitDate = reportDate.addDays(1);

    frmOptions dialog;
    dialog.Fill(boxes, serverDate.value_or(QDateTime()), remitDate);
    dialog.exec();
    return !dialog.UnloadAll();
}

void registerEnvironmentDialogs()
{
    // Callers find the dialogs by these exact names, so a renamed one must change at both ends.
    session::StartupSteps::setLoadTerminalSettings([](QWidget&) { return LoadTerminalSettings(); });
    session::Dialogs::registerDialog("frmCollectorEntry", [] { return ShowCollectorEntry(); });
    session::Dialogs::registerDialog("frmHeadCashier", [] { return ShowHeadCashier(); });
}

} // namespace services
