#pragma once
// What the temporary receipt's save tests share: the save world
// (cashier C01, her terminal's PR counter 15, suffix "I", receipts printed
// to PDF in the viewer) over the temporary receipt screen's series, Save
// rules, save and posters, with the slips its payments pay; the payments, one for each way a
// line is posted; and a fingerprint of every table the save writes.

#include "payment/save/AssessedItem.h"
#include "payment/save/screen/SaveWorld.h"

#include "payment/temporary/TemporaryEntryData.h"
#include "payment/temporary/TemporaryReceiptSave.h"
#include "payment/temporary/frmTemporaryReceipt.h"

#include "platform/db/embedded/EmbeddedServer.h"

#include <functional>

namespace temporarysave {

using namespace payment;
using namespace payment::temporary;

using Cells = std::vector<std::pair<int, QString>>;

inline const QStringList hospitalRows = savetest::terminalRows + QStringList{
    savetest::xraySlipRow,
    "INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH')",
    "INSERT INTO billing..tbCashAssessment (LineID, RefNum, Status) VALUES (51, 'AS0005', ''), (52, 'AS0005', ''), "
    "(61, 'AS0006', ''), (62, 'AS0006', ''), (71, 'AS0007', '')",
};

// The temporary receipt screen's series.
struct TemporarySeriesTraits : savetest::SeriesScreen<TemporarySeries, TemporarySave>
{
    using Save = TemporaryReceiptSave;
    using Numbering = TemporaryReceiptNumbering;
    static const std::vector<GridColumn>& Columns() { return SlipColumns(); }
    static LinePosters& Posters() { return TemporaryLinePosters(); }
    static constexpr const char* CounterColumns = "PRNumber";
    static void CompletePayment(savetest::Payment<TemporarySeriesTraits>& s);
};

using FakeTemporaryScreen = savetest::FakeSeriesScreen<TemporarySeriesTraits>;

using savetest::AssessedItem;

// Paid in cash, the exact sum tendered.
inline void PayInCash(FakeTemporaryScreen& s, const QString& amount)
{
    s.entry.totalAmount = s.entry.totalPayment = s.entry.cashAmount = s.entry.cashTendered = TypedAmount::Of(amount);
}

// A walk-in payor's cash transaction of a line of every kind the code
// reaches: a typed emergency-room fee of 500.00 less 100.00; an X-ray charge
// slip of 650.00; a walk-in's assessment of 170.00 less 24.00 with a stock
// item; a registered patient's laboratory assessment of 250.00; a package
// of 300.00 with a stock item.  1,746.00 paid by 1,546.00 in cash (1,600.00
// tendered) and 200.00 by card.
inline void TemporarySeriesTraits::CompletePayment(savetest::Payment<TemporarySeriesTraits>& s)
{
    s.entry.payor = "ANA O'NEIL";
    s.entry.receiptNumber = "PR0000015I";
    s.entry.paymentCode = "CASH TRANS";
    s.entry.idNum = "CASH";
    s.entry.particulars = "FOR THE WARD";
    s.entry.totalAmount = s.entry.totalPayment = TypedAmount::Of("1,746.00");
    s.entry.cashAmount = TypedAmount::Of("1,546.00");
    s.entry.cashTendered = TypedAmount::Of("1,600.00");
    s.entry.cardAmount = TypedAmount::Of("200.00");
    s.entry.card = "VISA";
    s.entry.approval = "AP-7";
    s.entry.cardDate = QDate(2026, 3, 13);
    s.entry.checkDate = QDate(2026, 3, 12);
    s.line(1, savetest::typedFeeLine("ER", "EMERGENCY ROOM'S FEE"));
    s.line(2, savetest::xraySlipLine);
    s.line(3, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS0005"}, {SlipCol::Description, "WALK-IN AS0005"},
               {SlipCol::Net, "146.00"}, {SlipCol::Amount, "170.00"}, {SlipCol::DiscCode, "SC"},
               {SlipCol::DiscAmount, "24.00"}, {SlipCol::AccountCode, "1-01-100"}, {SlipCol::IDNum, "CASH"},
               {SlipCol::SourceID, "LB"}, {SlipCol::MSS, "SC-SENIOR CITIZEN"}});
    s.line(4, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS0007"}, {SlipCol::Description, "LABORATORY AS0007"},
               {SlipCol::Net, "250.00"}, {SlipCol::Amount, "250.00"}, {SlipCol::AccountCode, "1-01-100"},
               {SlipCol::IDNum, "O260001"}, {SlipCol::SourceID, "LB"}});
    s.line(5, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "AS0006"}, {SlipCol::Description, "PACKAGE AS0006"},
               {SlipCol::Net, "300.00"}, {SlipCol::Amount, "300.00"}, {SlipCol::AccountCode, "1-01-100"},
               {SlipCol::IDNum, "CASH"}, {SlipCol::SourceID, "LB"}, {SlipCol::PackageCode, "PK002"}});
    for (const Cells& item : {AssessedItem("XR", "XR001", "1", "450.00", "", "", "", "CS000305"),
                              AssessedItem("XR", "XR002", "2", "200.00", "", "", "", "CS000305"),
                              AssessedItem("LB", "LB002", "1", "120.00", "24.00", "51", "", "AS0005"),
                              AssessedItem("PH", "PH0101", "10", "50.00", "0.00", "52", "PH1", "AS0005"),
                              AssessedItem("LB", "LB001", "1", "250.00", "", "71", "", "AS0007"),
                              AssessedItem("LB", "LB003", "1", "100.00", "", "61", "", "AS0006"),
                              AssessedItem("PH", "PH0102", "2", "200.00", "", "62", "PH1", "AS0006")})
        s.item(item);
}

// The payments of the tests that go through every poster: the cash
// transaction above, and one of each account code.
struct Payment
{
    const char* name;
    std::function<void(FakeTemporaryScreen&)> enter;
};

inline const std::vector<Payment>& Payments()
{
    static const std::vector<Payment> all = {
        {"cash transaction of every line kind", [](FakeTemporaryScreen& s) { s.completePayment(); }},
        // The partial payment's line as the admission look-up makes it: no
        // slip, so no reference.
        {"in-patient's deposit",
         [](FakeTemporaryScreen& s) {
             s.entry.payor = "JUAN O'BRIEN";
             s.entry.receiptNumber = "PR0000015I";
             s.entry.paymentCode = "DEPOSIT/PARTIAL PAYMENT";
             s.entry.idNum = "2600123";
             s.entry.transCode = "PP";
             s.line(1, {{SlipCol::Code, "PP"}, {SlipCol::Description, "PARTIAL PAYMENT"}, {SlipCol::Net, "2000.00"},
                        {SlipCol::Amount, "2000.00"}, {SlipCol::AccountCode, "3"}});
             PayInCash(s, "2,000.00");
         }},
        {"in-patient's bill and doctor's fee",
         [](FakeTemporaryScreen& s) {
             s.entry.payor = "JUAN O'BRIEN";
             s.entry.receiptNumber = "PR0000015I";
             s.entry.paymentCode = "INPATIENT-BILL";
             s.entry.idNum = "2600123";
             s.entry.checkNum = "CK-778";
             s.line(1, {{SlipCol::Reference, "HB"}, {SlipCol::Code, "PY"}, {SlipCol::Description, "HOSPITAL BILL"},
                        {SlipCol::Net, "900.00"}, {SlipCol::Amount, "1000.00"}, {SlipCol::DiscCode, "SC"},
                        {SlipCol::DiscAmount, "100.00"}, {SlipCol::AccountCode, "2600123"}});
             s.line(2, {{SlipCol::Reference, "MDDR01"}, {SlipCol::Code, "FP"}, {SlipCol::Description, "DR. REYES"},
                        {SlipCol::Net, "300.00"}, {SlipCol::Amount, "300.00"}, {SlipCol::DiscAmount, "0.00"},
                        {SlipCol::ItemID, "DR01"}, {SlipCol::SourceID, "MD"}, {SlipCol::FeeWithTax, "Y"},
                        {SlipCol::FeeSecondFlag, "N"}});
             s.entry.totalAmount = s.entry.totalPayment = TypedAmount::Of("1,200.00");
             s.entry.checkAmount = TypedAmount::Of("1,200.00");
         }},
        {"company's lump sum",
         [](FakeTemporaryScreen& s) {
             s.entry.payor = "ACME SHIPPING";
             s.entry.receiptNumber = "PR0000015I";
             s.entry.paymentCode = "LUMP SUM (COMPANY)";
             s.entry.idNum = "ACME-01";
             s.entry.accountName = "ACME SHIPPING";
             s.line(1, {{SlipCol::Reference, "HB"}, {SlipCol::Code, "CP"}, {SlipCol::Description, "HOSPITAL BILL"},
                        {SlipCol::Net, "850.00"}, {SlipCol::Amount, "850.00"}, {SlipCol::AccountCode, "ACME-01"}});
             PayInCash(s, "850.00");
         }},
    };
    return all;
}

// The temporary receipt world.
struct TemporarySaveWorld : savetest::SeriesSaveWorld<TemporarySeriesTraits>
{
    explicit TemporarySaveWorld(const QStringList& extraRows = {})
        : savetest::SeriesSaveWorld<TemporarySeriesTraits>(hospitalRows + extraRows)
    {
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(9, 30)); });
        session::Working().ClientName.clear();
    }
    ~TemporarySaveWorld() { db::embedded::setServerClock({}); }

    // Saves; whether the receipt was stored and printed.
    bool saved()
    {
        const std::optional<SaveResult> result = save();
        return result && result->outcome == SaveOutcome::Saved;
    }

    // Every table the save writes, counted, and the slips and items marked paid.
    QString stored() const
    {
        const QStringList tables = {
            "billing..tbCashORMaster", "billing..tbCashChargeSlips", "billing..tbCashCardMaster",
            "billing..tbCashOPDTrans", "billing..tbCashCommunication", "billing..tbCashTrans",
            "INVENTORY..tbStockCard", "billing..tbCashDepartmentMaster", "billing..tbBillDailyBill",
            "billing..tbBillOpDailyOut"};
        QStringList counts;
        for (const QString& t : tables) counts << QString::number(server().count("select * from " + t));
        counts << QString::number(
            server().count("select * from billing..tbCashAssessment where ifnull(Status, '') <> ''"));
        counts << QString::number(
            server().count("select * from billing..tbCashChargeSlipMaster where ifnull(Status, '') <> ''"));
        return counts.join(' ');
    }
};

} // namespace temporarysave
