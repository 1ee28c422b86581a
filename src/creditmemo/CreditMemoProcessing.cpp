#include "CreditMemoProcessing.h"

#include "ReturnedItemGrid.h"
#include "ReturnedQuantity.h"

#include "controls/ctlGrid.h"
#include "platform/db/Error.h"
#include "platform/db/FailureCause.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/CurrentUserValues.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "session/WorkingValues.h"

#include <cmath>

namespace creditmemo {

namespace {

QString cell(const MemoRow& row, int c) { return text::SqlSafe(row.cells.value(c)); }

// The report date: the cell's date when it holds one, else the server's.
QString reportDate(const QString& cellText)
{
    std::optional<QDateTime> date = text::ParseDate(cellText);
    if (!date) date = text::ParseDate(session::Working().ServerDate);
    return date ? text::FormatDefault(*date) : QString();
}

// A value written without apostrophes must be a number whatever the cell
// holds: an empty or non-numeric VAT goes as 0.
QString bareNumber(const QString& cellText)
{
    return services::sql::Number(text::IsNumeric(cellText) ? text::Val(cellText) : 0.0);
}

} // namespace

MemoRow ReadMemoCells(const controls::ctlGrid& grid, int r)
{
    MemoRow row;
    for (int c = 0; c < col::Count; ++c) row.cells << (c == 0 ? QString() : grid.GetText(r, c));
    return row;
}

MemoRow ReadMemoRow(const controls::ctlGrid& grid, int r)
{
    MemoRow row = ReadMemoCells(grid, r);
    row.quantity = CellNumber(row.cells[col::QtyRet]);
    row.discount = CellNumber(row.cells[col::Discount]);
    row.net = CellNumber(row.cells[col::NetAmount]);
    row.location = services::GetRevenueLocation(row.cells[col::RevenueID]);
    return row;
}

QString TakeMemoNumber(db::Connection& connection, bool refundVoucher)
{
    const QString counter = refundVoucher ? "RVNumber" : "CMNumber";
    db::TransactionGuard guard(connection);
    db::ExecuteChecked(connection, "UPDATE Billing..tbAssessmentNum SET " + counter + " = " + counter + " + 1");
    double taken = 0;
    {
        db::Recordset rs = connection.OpenRecordset("SELECT " + counter + " FROM Billing..tbAssessmentNum");
        if (rs.Eof())
            throw db::DbException(0, "Billing..tbAssessmentNum", "The memo numbers' counter is not on file.");
        taken = rs.Fields(counter).Value().toDouble() - 1;
    }
    guard.Commit();
    return (refundVoucher ? "RV" : "CM") + text::Format(taken, "0");
}

QString RefuseMemoLineChangedSQL(const MemoRow& row)
{
    return "billing..spCash_RefuseMemoLineChanged '" + cell(row, col::OR) + "', '" + cell(row, col::ChargeSlip)
           + "', '" + cell(row, col::ItemID) + "', '" + cell(row, col::Status) + "'";
}

QStringList MemoRowStatements(const MemoRow& row, const MemoHeader& header, const QString& memoNumber)
{
    QStringList statements{RefuseMemoLineChangedSQL(row)};
    const double q = std::fabs(row.quantity);
    // A stock item's goods come back to the stock card with its memo line,
    // from the sale rows they went out on (spCash_ProcessCMAdvise); the
    // pharmacy's own card is told here.
    if (!row.location.isEmpty()) {
        const double d = std::fabs(row.discount), n = std::fabs(row.net);
        statements << "Billing..spCash_SaveTotbPharmaCardStockcard '', '" + cell(row, col::ItemID) + "', '"
                          + cell(row, col::OR) + "', " + services::sql::Number(q) + ", '', "
                          + services::sql::Number(n + d) + ", " + services::sql::Number(d) + ", "
                          + services::sql::Number(n) + ", 0, 'CM', '" + text::SqlSafe(memoNumber) + "'";
    }
    const session::WorkingValues& w = session::Working();
    const QString values[28] = {
        cell(row, col::RevenueID), text::SqlSafe(memoNumber), cell(row, col::IDNum), cell(row, col::Hospnum),
        services::sql::Number(row.net), text::SqlSafe(services::CurrentEmployeeCode()), cell(row, col::DrCr),
        cell(row, col::TransType), cell(row, col::ARCode), cell(row, col::RoomID), cell(row, col::DiscRevenue),
        reportDate(row.cells[col::ReportDate]), cell(row, col::PxType), cell(row, col::ItemID),
        cell(row, col::DocID), cell(row, col::ChargeSlip), cell(row, col::Tax), cell(row, col::PFTaken),
        bareNumber(row.cells[col::VTax]), cell(row, col::AccountNum), cell(row, col::CashIDNum),
        cell(row, col::Unused), services::sql::Number(q), text::Format(w.CutOffDate, "mm/dd/yyyy"),
        text::SqlSafe(w.Shift), cell(row, col::OR), text::SqlSafe(header.cashierID),
        text::SqlSafe(header.shiftNumber)};
    // The deposit screen has no cashier on duty and no shift of the memo.
    const bool deposit = header.deposit.has_value();
    QString line = QString(header.lowerCaseDatabase || deposit ? "billing" : "Billing") + "..spCash_ProcessCMAdvise ";
    for (int i = 1; i <= (deposit ? 26 : 28); ++i) {
        if (i > 1) line += (i == 14 || i == 15 || i == 16 || i == 21 || i == 22) ? "," : ", ";
        const bool bare = i == 19 || i == 23;
        line += bare ? values[i - 1] : "'" + values[i - 1] + "'";
    }
    statements << line;
    return statements;
}

QString DepositReference(const QString& receiptNumber)
{
    return QString(receiptNumber).replace("OR", "RP", Qt::CaseSensitive);
}

QString PostCreditAsDepositSQL(const DepositTarget& target, const QString& reference, db::Currency total,
                               const QString& memoNumber)
{
    services::StoredProcs::PaymentDiscountValues v;
    v.payor = target.patientName;
    v.amount = total;
    v.user = services::CurrentEmployeeCode();
    v.lineKind = "C";
    v.collectionDate = text::Format(session::Working().CutOffDate, "MM/dd/yyyy");
    v.payorIDNum = target.admissionNumber;
    v.transactionCode = "RP";
    v.patientType = text::IsNumeric(target.admissionNumber) ? "I" : "O";
    v.receiptNumber = reference;
    v.patientIDNum = target.admissionNumber;
    v.firstMark = "N";
    v.secondMark = "N";
    v.memoNumber = memoNumber;
    return services::StoredProcs::BuildSavePaymentDiscountSQL(v);
}

std::optional<double> HeldOfLine(db::Connection& connection, const QString& receipt, const QString& slip,
                                 const QString& item)
{
    db::Recordset rs = connection.OpenRecordset(
        "SELECT MAX(Held) AS Held FROM Billing..vwHeldLines WHERE RefNum = '" + text::SqlSafe(receipt)
        + "' AND ItemID = '" + text::SqlSafe(item) + "' AND ISNULL(ChargeSlip, '') = '" + text::SqlSafe(slip) + "'");
    if (rs.Eof() || rs.Fields("Held").IsNull()) return std::nullopt;
    return rs.Fields("Held").Number();
}

std::optional<double> HeldOfRow(db::Connection& connection, const MemoRow& row)
{
    return HeldOfLine(connection, row.cells[col::OR], row.cells[col::ChargeSlip], row.cells[col::ItemID]);
}

QString LeftToGiveBack(db::Connection& connection, double held, const QString& item, const QString& description,
                       const QString& receipt)
{
    const QString named = (item.trimmed() + " " + description.trimmed()).trimmed() + " of " + receipt;
    db::Recordset rs = connection.OpenRecordset("Select Billing.dbo.fn_LeftToGiveBack(" + services::sql::Number(held) + ", '"
                                                + text::SqlSafe(named) + "') as Refusal");
    return rs.Eof() ? QString() : rs.Fields("Refusal").Text();
}

QString ItemlessLineRefusal(db::Connection& connection, const QString& receipt, const QString& slip)
{
    // Asked for the memo's own day and cashier, as its posting asks.
    db::Recordset rs = connection.OpenRecordset(
        "Select Billing.dbo.fn_ItemlessLineRefusal(" + text::SqlQuoted(receipt) + ", " + text::SqlQuoted(slip) + ", "
        + text::SqlQuoted(text::Format(session::Working().CutOffDate, "mm/dd/yyyy")) + ", "
        + text::SqlQuoted(services::CurrentEmployeeCode()) + ") as Refusal");
    return rs.Eof() ? QString() : rs.Fields("Refusal").Text();
}

QString HeldShortfall(db::Connection& connection, const MemoRow& row)
{
    if (row.cells[col::ItemID].isEmpty()) return QString();
    const std::optional<double> held = HeldOfRow(connection, row);
    const double asked = CellNumber(row.cells[col::NetAmount]);
    if (!held || std::round(asked * 100) <= std::round(*held * 100)) return QString();
    return LeftToGiveBack(connection, *held, row.cells[col::ItemID], row.cells[col::Description], row.cells[col::OR]);
}

QString HeldRefusal(db::Connection& connection, const std::vector<MemoRow>& rows)
{
    for (const MemoRow& row : rows) {
        if (const QString shortfall = HeldShortfall(connection, row); !shortfall.isEmpty()) return shortfall;
        // The posting's own first statement, asked now: the server's answer
        // to a row whose line has other than the window showed.
        try {
            db::ExecuteChecked(connection, RefuseMemoLineChangedSQL(row));
        } catch (const db::DbException& e) {
            if (!services::IsHeldRefusal(e.Number())) throw;
            return e.Description();
        }
    }
    return QString();
}

std::optional<QString> ReturnableOfLine(db::Connection& connection, const QString& receipt, const QString& slip,
                                        const QString& item)
{
    db::Recordset rs =
        connection.OpenRecordset("Billing..spCash_ORDetailCredit '" + text::SqlSafe(receipt) + "', ''");
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Fields("ChargeSlip").Text().trimmed() == slip.trimmed()
            && rs.Fields("ItemID").Text().trimmed() == item.trimmed())
            return rs.Fields("Status").Text();
    return std::nullopt;
}

LineNow HeldOfRowNow(db::Connection& connection, const MemoRow& row)
{
    return {HeldOfRow(connection, row),
            ReturnableOfLine(connection, row.cells[col::OR], row.cells[col::ChargeSlip], row.cells[col::ItemID])};
}

std::vector<AdviceLine> OpenAdviceLines(db::Connection& connection, const QString& adviceNumber)
{
    db::Recordset rs = connection.OpenRecordset(
        "SELECT a.LineID, a.RefNum, a.ChargeSlip, a.ItemID, MAX(c.Particulars) AS Description "
        "FROM Billing..tbCashCreditAdvice a LEFT JOIN Billing..vwOwnLines c ON c.RefNum = a.RefNum "
        "AND c.ItemID = a.ItemID AND ISNULL(c.ChargeSlip, '') = ISNULL(a.ChargeSlip, '') "
        "WHERE a.CANumber = '" + text::SqlSafe(adviceNumber) + "' AND ISNULL(a.RecordStatus, '') <> 'P' "
        "GROUP BY a.LineID, a.RefNum, a.ChargeSlip, a.ItemID ORDER BY a.LineID");
    std::vector<AdviceLine> lines;
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({rs.Fields("RefNum").Text(), rs.Fields("ChargeSlip").Text(), rs.Fields("ItemID").Text(),
                         rs.Fields("Description").Text()});
    return lines;
}

services::PostingResult PostCreditMemo(const std::vector<MemoRow>& rows, const MemoHeader& header,
                                       QString& memoNumber)
{
    memoNumber.clear();
    try {
        memoNumber = TakeMemoNumber(services::CurrentUserConnection(), header.refundVoucher);
    } catch (const std::exception& e) {
        services::PostingResult failed;
        const auto* db = dynamic_cast<const db::DbException*>(&e);
        failed.error = db ? db->Description() : QString::fromStdString(e.what());
        failed.failure = db::FailureOf(e);
        return failed;
    }
    const QString number = memoNumber;
    return services::RunPosting(
        [&](db::Connection& posting) {
            db::Currency total;
            QString reference;
            for (const MemoRow& row : rows) {
                for (const QString& sql : MemoRowStatements(row, header, number)) db::ExecuteChecked(posting, sql);
                total += db::Currency::fromDouble(row.net);
                reference = DepositReference(row.cells[col::OR]);
            }
            if (header.deposit)
                db::ExecuteChecked(posting, PostCreditAsDepositSQL(*header.deposit, reference, total, number));
        },
        [&](db::Connection& fresh) {
            db::Recordset rs = fresh.OpenRecordset("SELECT COUNT(*) AS Lines FROM Billing..tbCashCreditMemo "
                                                   "WHERE CMNumber = '" + text::SqlSafe(number) + "'");
            return !rs.Eof() && rs.Fields("Lines").Value().toInt() > 0;
        });
}

} // namespace creditmemo
