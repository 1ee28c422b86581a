/*
 * Looks temporary receipts up on the server and keeps the list of those applied to a payment. Add
 * runs its checks from the cheapest to the one needing a second look-up, and touches the list only
 * when all have passed. Add, Remove and Clear each bring the total into line with the rows, so the
 * two change together.
 */
#include "TemporaryReceipts.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "reversal/ReceiptHeader.h"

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

TemporaryReceipts::Result TemporaryReceipts::Add(const QString& typed, db::Connection& connection, const QString& idNum,
                                                 const TextGrid& slips)
{
    Result result;
    QString number = typed.trimmed();
    // A blank box is no error: the outcome stays Empty and no message is set.
    if (number.isEmpty()) return result;
    // "123" is looked up as "PR123"; "PR123" stays as it is.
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
    // The values are copied out before the recordset is closed, as the checks and the new row
    // below still need them.
    const QString refNum = rs.Fields("RefNum").Text();
    const QString amount = rs.Fields("Amount").Text();  // shown as the record holds it
    const QString patient = rs.Fields("IDNum").Text();
    const QString payor = rs.Fields("PaymentFrom").Text();
    rs.Close();
    for (int r = 0; r < m_list.Rows(); ++r) {
        // Compared by the number the server returned, not the one typed, so the list's own values
        // decide what is a duplicate.
        if (m_list.TextMatrix(r, TRCol::RefNum) == refNum) {
            result.outcome = Outcome::AlreadyAdded;
            result.message = "PR # already added";
            result.icon = ui::Icon::Information;
            return result;
        }
    }
    // A payment that names no patient yet is checked again by the save.
    if (NamesAPatient(idNum, slips) && !MayApplyReceiptOf(patient, idNum, slips)) {
        result.outcome = Outcome::OtherPatient;
        result.message = OtherPatientsReceiptMessage(refNum, payor, patient);
        result.icon = ui::Icon::Exclamation;
        result.title = m_caption;
        return result;
    }
    // Read after the amount: anything given back between the two reads
    // refuses the save rather than slipping past it.
    // One holding no money (given back whole) is refused; one the server
    // finds no line of is listed at its amount as before.
    const reversal::HeldDocument held = reversal::LookUpHeld(connection, refNum, "apply");
    // Both conditions must hold. A refusal with amount 0 stops here; a refusal with amount 500
    // goes on to be listed.
    if (!held.refusal.isEmpty() && text::Val(amount) <= 0) {
        result.outcome = Outcome::NothingLeft;
        result.message = held.refusal;
        result.icon = ui::Icon::Exclamation;
        result.title = m_caption;
        return result;
    }
    const int row = m_list.AddRow();
    m_list.SetTextMatrix(row, TRCol::RefNum, refNum);
    SetTyped(m_list, row, TRCol::Amount, amount);
    m_list.SetTextMatrix(row, TRCol::IDNum, patient);
    m_list.SetTextMatrix(row, TRCol::Payor, payor);
    m_list.SetTextMatrix(row, TRCol::Held, held.held);
    total();
    result.outcome = Outcome::Added;
    return result;
}

void TemporaryReceipts::Remove(const QString& number)
{
    // Runs from the bottom up, because removing a row moves the later ones up and a forward loop
    // would skip the next.
    for (int r = m_list.Rows() - 1; r >= 0; --r)
        if (m_list.TextMatrix(r, TRCol::RefNum) == number) m_list.RemoveRow(r);
    total();
}

void TemporaryReceipts::total()
{
    double sum = 0;
    for (int r = 0; r < m_list.Rows(); ++r) sum += ValueAt(m_list, r, TRCol::Amount).Number();
    // Rows of 1000 and 500.5 give "1500.5". The text is empty only when no row is left, which
    // keeps "nothing applied" apart from a sum of 0.
    m_total = m_list.Rows() == 0 ? QString() : text::FormatDefault(sum);
}

} // namespace payment
