#include "WholeReversal.h"

#include "ReceiptHeader.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/Module1.h"

#include <stdexcept>

namespace reversal {

WholeReversal::WholeReversal(WholeReversalOf of, services::PostingContext context)
    : m_of(std::move(of)), m_context(std::move(context))
{
    if (m_of.document == WholeDocument::CardTransaction && m_of.kind != WholeKind::Cancel
        && m_of.kind != WholeKind::Adjust)
        throw std::invalid_argument("A card transaction is only cancelled or adjusted.");
}

const WholeReversal::Stock& WholeReversal::stockOf(const QString& revenueCode)
{
    auto it = m_stock.find(revenueCode);
    if (it == m_stock.end())
        it = m_stock
                 .emplace(revenueCode, Stock{services::GetRevenueLocation(*m_context.connection, revenueCode),
                                             services::StockCard::GetStockCardRevenueID(*m_context.connection,
                                                                                       revenueCode)})
                 .first;
    return it->second;
}

void WholeReversal::Prepare(const std::vector<DetailLine>& listed)
{
    if (m_of.document != WholeDocument::Receipt) return;
    for (const DetailLine& line : listed)
        if (line.Real()) stockOf(line.revenueCode);
}

void WholeReversal::giveBack(db::Connection& connection, const DetailLine& line)
{
    using services::StockCard::BuildDrugStockCardSQL;
    using services::StockCard::StockCardReads;
    const Stock& goods = stockOf(line.revenueCode);
    // Each movement carries the server's time of its own statement.
    StockCardReads reads(m_context.connection, StockCardReads::Reading::AtEachMovement);
    const bool again = m_of.kind == WholeKind::PostAgain;
    const db::Currency value = line.stockValue;
    if (again) {
        // The goods move from the temporary receipt to the official one at
        // what the stock card takes back, also when the line's money was
        // given back before.
        const auto move = [&](const QString& number, int sign) {
            db::ExecuteChecked(connection, BuildDrugStockCardSQL({.stockCardRevenueID = goods.revenue,
                                                                  .item = line.item,
                                                                  .referenceNumber = number,
                                                                  .quantity = sign * line.quantity,
                                                                  .amount = sign < 0 ? -value : value,
                                                                  .firstLineText = line.discountCode,
                                                                  .locationID = goods.location,
                                                                  .secondLineText = line.idNumber,
                                                                  .source = "CASH",
                                                                  .thirdLineText = line.chargeSlip},
                                                                 reads));
        };
        if (!goods.location.isEmpty()) {
            move(m_of.number, -1);
            move(m_of.postAgainAs, 1);
        }
    } else if (!goods.location.isEmpty() && !line.item.isEmpty() && line.quantity != 0) {
        // Only an item still out comes back to the stock card.
        db::ExecuteChecked(connection, services::StockCard::BuildSaveToStockCardSQL({.departmentCode = goods.revenue,
                                                                                     .itemID = line.item,
                                                                                     .receiptNumber = m_of.number,
                                                                                     .quantity = -line.quantity,
                                                                                     .amount = -value,
                                                                                     .locationID = goods.location,
                                                                                     .source = "CASH",
                                                                                     .slipReference = line.chargeSlip,
                                                                                     .user = m_context.user},
                                                                                    reads));
    }
    // A cancellation reverses the line's gross, discount and card amounts
    // with its net; a posting reverses the net alone, which it posts again
    // under the official number.
    const QDateTime undated = text::ParseDate(m_context.serverDate).value_or(QDateTime());
    db::ExecuteChecked(connection, CancelDetailSQL(line, m_of.number, !again, undated));
    if (again) db::ExecuteChecked(connection, PostTemporaryDetailSQL(line, m_of.postAgainAs, undated));
}

std::vector<DetailLine> WholeReversal::Post(db::Connection& connection)
{
    const QString safe = text::SqlSafe(m_of.number);
    const bool receipt = m_of.document == WholeDocument::Receipt;
    db::ExecuteChecked(connection, RefuseNothingLeftSQL(m_of.number,
                                                        m_of.kind == WholeKind::PostAgain ? "post" : "give back",
                                                        m_of.shown));
    // What is given back is what the document holds now that the
    // transaction has it to itself: a refund, adjustment or memo posted since
    // the window's look-up (here or at another terminal) is not given back
    // again.
    std::vector<DetailLine> lines;
    if (receipt) {
        lines = ReadDetailLines(connection, m_of.number, m_of.patientType);
        std::erase_if(lines, [](const DetailLine& line) { return !line.Real(); });
    }

    if (m_of.kind == WholeKind::Cancel || m_of.kind == WholeKind::Adjust)
        db::ExecuteChecked(connection, "billing..spCash_CancelAssessReceipt '" + safe + "'");
    if (!receipt)
        db::ExecuteChecked(connection, "billing..spCash_CardCancelHeader '" + safe + "','"
                                           + (m_of.kind == WholeKind::Cancel ? "0" : "1") + "'");
    else if (m_of.kind != WholeKind::PostAgain)
        db::ExecuteChecked(connection, (m_of.kind == WholeKind::Cancel ? "billing..spCash_CancelORHeader '"
                                                                       : "billing..spCash_AdjustORHeader '")
                                           + safe + "', '" + text::SqlSafe(m_context.user) + "'");

    if (receipt) {
        for (const DetailLine& line : lines) giveBack(connection, line);
        // Cancelled or adjusted, the receipt takes back what its payment
        // wrote on the patients' accounts and the discharge notice; a
        // correction keeps the slips paid, and so their account lines.
        if (m_of.kind == WholeKind::Cancel || m_of.kind == WholeKind::Adjust)
            db::ExecuteChecked(connection, services::StoredProcs::BuildGiveBackAccountSQL(
                                               {.receiptNumber = m_of.number,
                                                .user = m_context.user,
                                                .collectionDate = text::Format(m_context.collectionDate,
                                                                               "MM/dd/yyyy")}));
    } else {
        // The card transaction's lines are read and given back by the
        // server, each at what it still holds, and its goods with them.
        db::ExecuteChecked(connection, "billing..spCash_CardCancelDetail '" + safe + "'");
        db::ExecuteChecked(connection, "billing..spCash_CardCancelStockItems '" + safe + "'");
    }
    return lines;
}

bool WholeReversal::Stored(db::Connection& connection) const
{
    if (m_of.kind == WholeKind::PostAgain) {
        db::Recordset rs = connection.OpenRecordset(
            "select Status, AppliedOR from billing..tbCashORMaster where RefNum = " + text::SqlQuoted(m_of.number));
        return !rs.Eof() && rs.Fields("Status").Text() == "P"
               && rs.Fields("AppliedOR").Text().compare(m_of.postAgainAs, Qt::CaseInsensitive) == 0;
    }
    const QString master = m_of.document == WholeDocument::Receipt ? "billing..tbCashORMaster"
                                                                   : "billing..tbCashCardMaster";
    db::Recordset rs = connection.OpenRecordset("select Status, CancelKind from " + master
                                                + " where RefNum = " + text::SqlQuoted(m_of.number));
    return !rs.Eof() && rs.Fields("Status").Text() == "C"
           && rs.Fields("CancelKind").Text() == (m_of.kind == WholeKind::Cancel ? "C" : "A");
}

} // namespace reversal
