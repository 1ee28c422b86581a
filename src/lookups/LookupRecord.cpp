/*
 * Turns a typed code into a filled record in up to four steps: exact query, count, pick list,
 * exact query again on the chosen code. Each statement comes from the plan, runs through
 * OpenLookup on the program's connection, and ends in the derived class's Fill.
 */
#include "lookups/LookupRecord.h"

#include "session/WorkingValues.h"
#include "lookups/PickListWindow.h"
#include "platform/ui/MessageBox.h"
#include "services/SqlValues.h"

#include <stdexcept>

namespace lookups {

db::Recordset OpenLookup(const QString& sql)
{
    const db::ConnectionPtr& conn = session::Working().DBConnection;
    if (!conn) throw std::logic_error("The program's connection is not open");
    return conn->OpenRecordset(sql, db::LockType::Optimistic);
}

QString ModeCall(const QString& procedure, int mode, const QString& text)
{
    return procedure + " '" + QString::number(mode) + "'," + services::sql::Text(text);
}

void ItemDoesNotExist() { ui::MsgBox(QStringLiteral("Item does not exists."), ui::Buttons::OKOnly, ui::Icon::Exclamation); }

bool LookupRecord::ValidateWith(const LookupPlan& plan, QString& code)
{
    if (plan.exactStep) {
        db::Recordset exact = OpenLookup(plan.statement(ExactMode, code));
        // Two or more rows are no exact code: the count and the list decide.
        if (exact.RecordCount() == 1) {
            Fill(exact);
            return true;
        }
    }

    const db::Recordset count = OpenLookup(plan.statement(CountMode, code));
    const double candidates = plan.countRows ? double(count.RecordCount())
                              : count.Eof()  ? 0
                                             : count.Fields("RecCount").Number();
    if (candidates <= 0) {
        ItemDoesNotExist();
        return false;
    }

    PickListWindow& list = *plan.window;
    list.SetSearchCaption(plan.caption);
    list.SetTotalCaption(plan.totalCaption);
    list.SetCriteria(code);
    // The list statement carries ## where the text belongs; PickListWindow::QueryText swaps in the
    // criteria, so one statement serves every new search.
    list.SetQuery(plan.statement(ListMode, QStringLiteral("##")));
    if (!list.ShowModal()) return false;

    const QString chosen = list.ResultCode();
    // The list returns a code, not a row, so the exact statement fetches the record, even when
    // exactStep is false.
    db::Recordset record = OpenLookup(plan.statement(ExactMode, chosen));
    // The row may have gone between listing and choosing: nothing to load.
    if (record.Eof()) {
        ItemDoesNotExist();
        return false;
    }
    // The caller's text changes only once the record is known to exist.
    if (plan.returnChoice) code = chosen;
    Fill(record);
    return true;
}

bool LookupRecord::FindWith(const QString& sql)
{
    const db::Recordset rs = OpenLookup(sql);
    if (rs.Eof()) return false;
    Fill(rs);
    return true;
}

} // namespace lookups
