#include "TemporaryReceipts.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

namespace payment {

TemporaryReceipts::TemporaryReceipts(TextGrid& list, QString screenCaption)
    : m_list(list), m_caption(std::move(screenCaption))
{
}

void TemporaryReceipts::Clear()
{
    InitTRGrid(m_list);
    m_total.clear();
}

TemporaryReceipts::Result TemporaryReceipts::Add(const QString& typed, db::Connection& connection)
{
    Result result;
    QString number = typed.trimmed();
    if (number.isEmpty()) return result;
    if (!number.startsWith("PR")) number = "PR" + number;
    result.number = number;

    db::Recordset rs = connection.OpenRecordset("billing..sp_Cash_LoadORNumber '" + text::SqlSafe(number) + "'");
    if (rs.Eof()) {
        result.outcome = Outcome::NotOnFile;
        result.message = "Receipt " + number + " is not on file.";
        result.icon = ui::Icon::Information;
        return result;
    }
    const QString status = rs.Fields("Status").Text();
    if (status == "C" || status == "P") {
        result.outcome = status == "C" ? Outcome::Cancelled : Outcome::Posted;
        result.message = number + (status == "C" ? " is already cancelled." : " is already posted.");
        result.icon = ui::Icon::Exclamation;
        result.title = m_caption;
        return result;
    }
    const QString refNum = rs.Fields("RefNum").Text();
    const QString amount = rs.Fields("Amount").Text();  // shown as the record holds it
    for (int r = 0; r < m_list.Rows(); ++r) {
        if (m_list.TextMatrix(r, TRCol::RefNum) == refNum) {
            result.outcome = Outcome::AlreadyAdded;
            result.message = "PR # already added";
            result.icon = ui::Icon::Information;
            return result;
        }
    }
    const int row = m_list.AddRow();
    m_list.SetTextMatrix(row, TRCol::RefNum, refNum);
    SetTyped(m_list, row, TRCol::Amount, amount);
    double total = 0;
    for (int r = 0; r < m_list.Rows(); ++r) total += ValueAt(m_list, r, TRCol::Amount).Number();
    m_total = text::FormatDefault(total);
    result.outcome = Outcome::Added;
    return result;
}

} // namespace payment
