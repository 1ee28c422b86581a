#pragma once
// What the manual save tests share: the save world (cashier C01, her
// terminal's manual counter 300, suffix "M", receipts printed to PDF in the
// viewer) over the manual OR screen's series, Save rules, save and posters,
// with a charge slip of an out-patient, a temporary receipt open for
// applying and a discharge notice; and a complete manual payment: a typed
// line with a discount and the charge slip, an applied temporary receipt,
// cash and a card.

#include "payment/entry/CellValues.h"
#include "payment/save/screen/SaveWorld.h"

#include "payment/manual/ManualEntryData.h"
#include "payment/manual/ManualReceiptSave.h"
#include "payment/manual/frmManualOREntry.h"

#include "services/LinePostings.h"

#include <tuple>

namespace manualsave {

using namespace payment;
using namespace payment::manual;

inline const QStringList hospitalRows = savetest::terminalRows + QStringList{
    "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000290I', 200.00, 'C01', '')",
    savetest::xraySlipRow,
    // An in-patient's discharge notice: a manual receipt pays none.
    "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('O260001', '03/11/2026')",
};

// What is stored of a receipt, and of the slip, the temporary receipt and
// the discharge notice it touches.
inline QString storedCounts(const testsupport::TestServer& server, const QString& receipt)
{
    const QString q = "'" + receipt + "'";
    return QString("master %1 lines %2 payments %3 opd %4 card %5 slip-paid %6 pr-open %7 notice-paid %8")
        .arg(server.count("select * from billing..tbCashORMaster where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashChargeSlips where RefNum = " + q))
        .arg(server.count("select * from billing..tbBillDailyBill where RefNum = " + q)
             + server.count("select * from billing..tbBillOpDailyOut where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashOPDTrans where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashCardMaster where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashChargeSlipMaster where SlipNum = 'CS000305' and Status = 'P'"))
        .arg(server.count("select * from billing..tbCashORMaster where RefNum = 'PR0000290I' and Status = ''"))
        .arg(server.count("select * from station..tbNurseDischargeNotice where PaidDate is not null"));
}

inline const QString storedWhole = "master 1 lines 2 payments 1 opd 2 card 1 slip-paid 1 pr-open 0 notice-paid 0";
inline const QString storedNothing = "master 0 lines 0 payments 0 opd 0 card 0 slip-paid 0 pr-open 1 notice-paid 0";

// A deposit or company line posted the way the real posters post one: a
// payment line through the save and one print line.
inline void StandInPoster(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    services::StoredProcs::PaymentDiscountValues line;
    line.payor = save.Entry().payor;
    line.amount = db::Currency::fromDouble(slips.TextMatrix(row, SlipCol::Amount).toDouble());
    line.user = "C01";
    line.lineKind = "P";
    line.collectionDate = "03/12/2026";
    line.receiptNumber = receiptNumber;
    line.slipReference = slips.TextMatrix(row, SlipCol::Reference);
    save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(line));
    save.ReceiptPrinter().AddDetail(QString(), slips.TextMatrix(row, SlipCol::Reference), QString(),
                             db::Currency::fromDouble(slips.TextMatrix(row, SlipCol::Amount).toDouble()),
                             receiptNumber, QString(), 1, db::Currency(), QString(), db::Currency(), db::Currency(),
                             db::Currency());
}

// The manual OR screen's series.
struct ManualSeriesTraits : savetest::SeriesScreen<ManualSeries, ManualSave>
{
    using Save = ManualReceiptSave;
    using Numbering = ManualReceiptNumbering;
    static const std::vector<GridColumn>& Columns() { return SlipColumns(); }
    static LinePosters& Posters() { return ManualLinePosters(); }
    static constexpr const char* CounterColumns = "ManualORNumber";

    // A walk-in payor's manual receipt: a typed emergency-room fee of 500.00
    // less a senior discount of 100.00, and an out-patient's X-ray charge
    // slip of 650.00; 1,050.00 paid by 200.00 of a temporary receipt and
    // 650.00 more in cash (900.00 tendered) and 200.00 by card.
    static void CompletePayment(savetest::Payment<ManualSeriesTraits>& s)
    {
        s.entry.payor = "ANA O'NEIL";
        s.entry.receiptNumber = "OR00300M";
        s.entry.paymentCode = "CA - CASH TRANS/OPD";
        s.entry.idNum = "CASH";
        s.entry.accountName = "HARBOUR SHIPPING";
        s.entry.totalAmount = TypedAmount::Of("1,050.00");
        s.entry.totalPayment = TypedAmount::Of("1,050.00");
        s.entry.cashAmount = TypedAmount::Of("850.00");
        s.entry.cashTendered = TypedAmount::Of("900.00");
        s.entry.cardAmount = TypedAmount::Of("200.00");
        s.entry.card = "VISA";
        s.entry.approval = "AP-7";
        s.entry.cardDate = QDate(2026, 3, 12);
        s.entry.checkDate = QDate(2026, 3, 12);
        s.line(1, savetest::typedFeeLine("er", "EMERGENCY ROOM FEE"));
        s.line(2, savetest::xraySlipLine);
        for (const auto& [code, description, gross] :
             {std::tuple{"XR001", "CHEST PA", "450.00"}, std::tuple{"XR002", "SKULL AP", "200.00"}})
            s.item({{ItemCol::DeptCode, "XR"}, {ItemCol::ItemCode, code}, {ItemCol::Description, description},
                    {ItemCol::Quantity, "1"}, {ItemCol::GrossAmount, gross}, {ItemCol::SlipRef, "CS000305"}});
        const int pr = s.applied.AddRow();
        s.applied.SetTextMatrix(pr, TRCol::RefNum, "PR0000290I");
        payment::SetTyped(s.applied, pr, TRCol::Amount, "200");
    }
};

using FakeManualScreen = savetest::FakeSeriesScreen<ManualSeriesTraits>;

// The manual world: its deposit and company lines posted by the stand-in.
struct ManualSaveWorld : savetest::SeriesSaveWorld<ManualSeriesTraits>
{
    explicit ManualSaveWorld(const QStringList& extraRows = {})
        : savetest::SeriesSaveWorld<ManualSeriesTraits>(hospitalRows + extraRows)
    {
        posters.Register(LineKind::Deposit, StandInPoster);
        posters.Register(LineKind::CompanyPayment, StandInPoster);
    }
};

} // namespace manualsave
