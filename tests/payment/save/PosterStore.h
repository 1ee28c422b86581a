#pragma once
// What the tests of the line posters share: a save world with the real
// posters of the cash receipt registered, the print lines each poster adds,
// the statements a save sends on the screen's own connection, and a
// fingerprint of every table the posters write, to show that a failed save
// leaves nothing behind.  PosterStore is it on the engine alone; the
// screens' PosterWorld (screen/PosterWorld.h) is it over the Save handler.

#include "payment/entry/CellValues.h"
#include "StoreWorld.h"

#include "payment/entry/LineAmounts.h"
#include "payment/save/AccountPaymentPosters.h"
#include "payment/save/CashAssessmentPoster.h"
#include "payment/save/TypedLinePoster.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "services/Module1.h"

#include <gtest/gtest.h>

#include <functional>

namespace postertest {

using namespace savetest;

// A print line as "account|slip|description|amount|type|qty|discount|dept|manual|cash price|percent".
inline QString printLine(const services::ReceiptPrintLine& l)
{
    return QStringList({l.AccountCode, l.ChargeSlip, l.Description, l.Amount.toFixed(2), l.TransactionType,
                        QString::number(l.Quantity), l.Discount.toFixed(2), l.DeptCode, l.ManuDiscount.toFixed(2),
                        l.CashPrice.toFixed(2), l.DiscPercent.toFixed(2)})
        .join('|');
}

// `World` is a world of the cash receipt (a StoreWorld, with `payment`)
// built on the hospital and `extraRows`.
template <class World>
struct PosterWorldOf
{
    explicit PosterWorldOf(const QStringList& extraRows = {}) : world(extraRows)
    {
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(9, 30)); });
        auto capture = [this](LinePoster poster) {
            return [this, poster](ReceiptSave& save, int row, const QString& number) {
                poster(save, row, number);
                // The printer holds every line of the receipt so far.
                printed.clear();
                const auto& lines = save.ReceiptPrinter().lines();
                for (size_t i = 1; i < lines.size(); ++i) printed << printLine(lines[i]);
            };
        };
        world.posters.Register(LineKind::CashAssessment, capture(SaveCashAssessmentLine));
        world.posters.Register(LineKind::Manual, capture(SaveManualLine));
        world.posters.Register(LineKind::Deposit, capture(SaveDepositLine));
        world.posters.Register(LineKind::BillPayment, capture(SaveBillPaymentLine));
        world.posters.Register(LineKind::CompanyPayment, capture(SaveCompanyPaymentLine));
        ReceiptEntry& e = world.payment.entry;
        e = ReceiptEntry();
        e.payor = "ANA D'CRUZ";
        e.receiptNumber = "OR001201I";
        e.paymentCode = "CA - OUTPATIENT";
        e.idNum = "CASH";
        e.checkNum = "CK-9";
        e.accountNum = "H000451";
        e.payorRoomID = "R-204";
        e.payorHospnum = "H000451";
    }
    ~PosterWorldOf() { db::embedded::setServerClock({}); }
    PosterWorldOf(const PosterWorldOf&) = delete;
    PosterWorldOf& operator=(const PosterWorldOf&) = delete;

    World world;
    QStringList printed;   // the print lines after the last poster

    // A slip-grid line by column.
    void line(int row, const std::vector<std::pair<int, QString>>& cells) { world.payment.line(row, cells); }
    // An item-grid row by column, appended.
    void item(const std::vector<std::pair<int, QString>>& cells)
    {
        TextGrid& items = world.payment.items;
        const int r = items.AddRow();
        for (const auto& [column, text] : cells) payment::SetItemCell(items, r, column, text);
    }
    // Totals and a cash payment of what the lines come to, the exact sum
    // tendered.
    void payInCash()
    {
        auto& p = world.payment;
        const QString text =
            LinesTotal(p.slips, p.items, p.cashItemMode, p.entry.paymentCode).value_or(db::Currency()).toFixed(2);
        p.entry.totalAmount = p.entry.totalPayment = p.entry.cashAmount = p.entry.cashTendered = TypedAmount::Of(text);
    }

    const testsupport::TestServer& server() const { return world.server(); }

    // Every table the posters and the save write, counted.
    QString stored() const
    {
        const QStringList tables = {
            "billing..tbCashAssessment", "billing..tbCashOPDTrans", "billing..tbCashCommunication",
            "billing..tbCashTrans", "INVENTORY..tbStockCard", "billing..tbPharmaCardStockcard",
            "billing..tbCashDepartmentMaster", "billing..tbBillDailyBill", "billing..tbBillOpDailyOut",
            "billing..tbCashChargeSlips", "billing..tbCashORMaster"};
        QStringList counts;
        for (const QString& t : tables) counts << QString::number(server().count("select * from " + t));
        counts << QString::number(
            server().count("select * from billing..tbCashAssessment where ifnull(Status, '') <> ''"));
        return counts.join(' ');
    }
};

// The posters' world on the engine alone.
struct PosterStore : PosterWorldOf<CashStoreWorld>
{
    using PosterWorldOf::PosterWorldOf;
    Payment<CashSeries>& payment() { return world.payment; }
    SaveResult store() { return world.store(); }
};

// The statements of the screen's own connection after the transaction
// opened, up to (not including) the first receipt-line record: what the
// first line's poster sent.
inline QStringList firstPosterStatements(const testsupport::Recorder& rec, int connectionId)
{
    QStringList out;
    bool open = false;
    for (const testsupport::RecordedStatement& s : rec.statements()) {
        if (s.connectionId != connectionId) continue;
        if (s.sql == "BEGIN TRANSACTION") { open = true; continue; }
        if (!open) continue;
        if (s.sql.startsWith("BILLING..spCash_SaveChargeSlips4")) break;
        out << s.sql;
    }
    return out;
}

// Every statement of a save failing in turn, outright and (on the screen's
// connection inside the transaction) by a message left behind: each time the
// save comes back plainly not saved, showing nothing and handing nothing
// over for printing, and nothing of the payment stays stored.
inline void expectEachFailureLeavesNothing(const std::function<void(PosterStore&)>& enter)
{
    std::vector<std::pair<int, bool>> positions;
    QString before;
    {
        PosterStore p;
        enter(p);
        before = p.stored();
        testsupport::Recorder rec;
        const SaveResult result = p.store();
        ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
        const int entry = p.payment().connection->id();
        const auto& all = rec.statements();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].sql == "COMMIT TRANSACTION") break;
            positions.push_back({int(i) + 1, false});
            if (all[i].connectionId == entry && all[i].inTransaction && !all[i].sql.endsWith("TRANSACTION"))
                positions.push_back({int(i) + 1, true});
        }
    }
    for (const auto& [n, byMessage] : positions) {
        SCOPED_TRACE(QString("statement %1%2").arg(n).arg(byMessage ? " by message" : "").toStdString());
        PosterStore p;
        enter(p);
        testsupport::Recorder rec;
        if (byMessage) rec.messageAt(n, "Simulated message");
        else rec.failAt(n);
        const SaveResult result = p.store();
        EXPECT_TRUE(PlainlyNotSaved(result)) << int(result.outcome) << " " << result.error.toStdString();
        EXPECT_EQ(p.stored(), before);
        EXPECT_TRUE(p.world.toPrint.empty());
    }
}

} // namespace postertest
