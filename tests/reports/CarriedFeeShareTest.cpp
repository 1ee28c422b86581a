// A doctor's fee an assessment or a package carries is owed at what its item
// was paid: its worth of the receipt line after every discount of the line,
// a total discount typed on the receipt included.  Whatever the discounts
// and whatever is given back of the receipt, the fee owed is the amount Per
// Item Adjustment offers and gives back for its item, the doctors' report,
// the bank upload and the voucher read that same amount, and the fee owed
// with what the patient got back never exceeds what the receipt received.
#include "DayOfReceiptsTest.h"
#include "PendingFees.h"

#include "../corrections/RefundWindow.h"

#include "platform/db/Error.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "services/PrintQString.h"

#include "platform/db/embedded/SqliteFunctions.h"

#include <QDir>
#include <QTreeWidget>
#include <sqlite3.h>

using namespace reportstest;

namespace {

const QDate TheDay(2026, 3, 12);
const QString Refunded = "Refund has been posted and receipt has been updated.";
const QString Doctor = "DR. BAUTISTA, CARLOS";

// How the receipt paid the assessment carrying Dr. Bautista's fee (D003):
// the other item's discount, the line's discount as the Total Discount box
// leaves it, and what each item was paid of the line.
struct Discounts
{
    const char* name;
    QString assessment;
    QString otherItem;
    QString itemDiscount;   // the other item's own discount ("" none)
    QString lineDiscount;   // the line's, as typed in Total Discount ("" none)
    bool packagePrice;      // a site charging a package at its package price
    QString received;
    QString otherPaid, feePaid;
};

// The demo's AS000207 (an ECG, HS001 350.00, and the reading fee, 400.00),
// a senior's 20 % of the ECG (70.00) where said; AS009903, a package of a
// CBC (250.00) and the reading fee (400.00) sold at 600.00.
const Discounts Paid[] = {
    {"no discount", "AS000207", "HS001", "", "", false, "750", "350.00", "400.00"},
    {"a senior's discount of the ECG", "AS000207", "HS001", "70.00", "70.00", false, "680", "280.00", "400.00"},
    {"a total discount above the items' own", "AS000207", "HS001", "70.00", "150.00", false, "600", "247.06",
     "352.94"},
    // The 50.00 the line kept beyond its items' own goes back to the ECG,
    // which was discounted: the fee stays at its price.
    {"a total discount below the items' own", "AS000207", "HS001", "70.00", "20.00", false, "730", "330.00",
     "400.00"},
    {"a total discount of the items' own", "AS000207", "HS001", "70.00", "70.00", false, "680", "280.00", "400.00"},
    {"a total discount of more than the ECG", "AS000207", "HS001", "70.00", "500.00", false, "250", "102.94",
     "147.06"},
    {"a package sold below its items", "AS009903", "LB001", "", "", true, "600", "230.77", "369.23"},
};

// What is given back of the receipt before the fee is vouchered.
enum class Back { Nothing, FeeItem, OtherItem, Line };
struct Way
{
    const char* name;
    Back back;
};
const Way Ways[] = {
    {"nothing given back", Back::Nothing},
    {"the fee's item refunded", Back::FeeItem},
    {"the other item refunded", Back::OtherItem},
    {"the line adjusted", Back::Line},
};

class CarriedFeeShare : public DayOfReceiptsTest
{
protected:
    void fresh() override
    {
        DayOfReceiptsTest::fresh();
        day->server.exec("INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, "
                         "ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, "
                         "DepartmentID, RequestDocID, Communication, QFSProc, PackageCode, PackageAmount, CheckerID, "
                         "AssessUserID) VALUES "
                         "('AS009903', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'LB', 'LB001', "
                         "'CHECK-UP WITH READING', 1, 250, '', 'D', '', 'D003', 1, 'N', 'PK009', 600, '1002', "
                         "'1001'), "
                         "('AS009903', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'MD', 'D003', "
                         "'READING FEE', 1, 400, '', 'D', '', 'D003', 0, 'N', 'PK009', 600, '1002', '1001')");
    }

    // The assessment paid on the cash screen with the discounts: the other
    // item's discount in its cell, the line's in the line's.
    QString pay(const Discounts& d)
    {
        session::Working().ClientName = d.packagePrice ? "ZEL" : "DEMO";
        day->cashReceipt([&d](savetest::FakeScreen& s) {
            DayOfReceipts::assessment(s, d.assessment);
            if (!d.itemDiscount.isEmpty())
                for (int r = 1; r < s.items.Rows(); ++r)
                    if (s.items.TextMatrix(r, ItemCol::ItemCode) == d.otherItem)
                        payment::SetItemCell(s.items, r, ItemCol::Discount, d.itemDiscount);
            if (!d.lineDiscount.isEmpty())
                s.line(1, {{SlipCol::DiscCode, "SC"}, {SlipCol::DiscAmount, d.lineDiscount},
                           {SlipCol::Net, services::sql::Money(db::Currency::fromDouble(750)
                                                                - text::ToCurrency(d.lineDiscount))}});
            DayOfReceipts::pay(s.entry, d.received, DayOfReceipts::Tender::Cash);
        });
        return day->saved.last();
    }

    // A doctor's fees pending on the day, as Refund to Doctors lists them.
    static QStringList pending(const QString& doctor = Doctor)
    {
        QStringList fees;
        for (const QString& row : PendingFees(TheDay, TheDay))
            if (row.startsWith(doctor + "|")) fees << row.section('|', 2, 2);
        return fees;
    }
    // The receipt's items as Per Item Adjustment offers them: "item|net".
    QStringList offered(const QString& receipt) const
    {
        QStringList items;
        db::Recordset rs =
            day->server.connect()->OpenRecordset("billing..spCash_SearchReceiptDetails '0','" + receipt + "','0'");
        for (; !rs.Eof(); rs.MoveNext())
            items << rs.Fields("Item Code").Text() + "|" + text::Format(rs.Fields("Net Amount").Number(), "0.00");
        return items;
    }
    // His fees in the doctors' report and in the bank's upload of the day.
    QStringList reported(const QString& doctorID = "D003") const
    {
        QStringList fees;
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "billing..spReport_DoctorFees '03/12/2026', '03/12/2026', '', '', 'R'");
        for (; !rs.Eof(); rs.MoveNext())
            if (rs.Fields("DoctorID").Text() == doctorID)
                fees << text::Format(rs.Fields("Gross").Number(), "#,##0.00");
        return fees;
    }
    QString uploaded(const QString& doctorID = "D003") const
    {
        day->server.connect()->Execute("billing..spCash_UpLoadDoctorsReport_UB '03/12/2026', '03/12/2026', '', 'W', "
                                       "'2026', '03', '9'");
        return day->read("select Gross from billing..tbDoctorsReportUB where Batch = '2026039' and DoctorID = '"
                         + doctorID + "'");
    }
    // What was handed back of the receipt.
    QString handedBack(const QString& receipt) const
    {
        return day->read("select ifnull(sum(Amount), 0) from billing..tbCashRefunds where RefNum = '" + receipt + "'");
    }
    // The fee vouchered as the window sends it for its row: the voucher's
    // fee, or the server's refusal.
    QString voucher(const QString& doctorID = "D003") const
    {
        try {
            day->server.connect()->Execute("Billing..spCash_UpdateVoucherNo 'RF00000951', '03/12/2026', '03/12/2026', "
                                           "'O260001', '" + doctorID + "', '03/12/2026' ");
        } catch (const db::DbException& e) {
            return e.Description();
        }
        return day->read("select FeeAmount from billing..tbBillRefundVoucher where VoucherNum = 'RF00000951'");
    }
};

TEST_F(CarriedFeeShare, TheFeeIsOwedAtWhatItsItemWasPaidWhateverIsGivenBack)
{
    for (const Discounts& d : Paid) {
        for (const Way& way : Ways) {
            SCOPED_TRACE(std::string(d.name) + ", " + way.name);
            fresh();
            const QString r = pay(d);
            ASSERT_EQ(day->read("select Amount from billing..tbCashORMaster where RefNum = '" + r + "'"), d.received);
            // The fee owed is what the refund list offers for its item.
            ASSERT_EQ(offered(r), QStringList({d.otherItem + "|" + d.otherPaid, "D003|" + d.feePaid}));
            ASSERT_EQ(pending(), QStringList({d.feePaid}));

            QString fee = d.feePaid, back = "0";
            switch (way.back) {
            case Back::Nothing: break;
            case Back::FeeItem:
                ASSERT_EQ(correctionstest::RefundOneItem(r, "D003"), QStringList({Refunded}));
                fee.clear();
                back = d.feePaid;
                break;
            case Back::OtherItem:
                ASSERT_EQ(correctionstest::RefundOneItem(r, d.otherItem), QStringList({Refunded}));
                back = d.otherPaid;
                break;
            case Back::Line:
                ASSERT_EQ(AdjustLines(r,
                                      [&d](const QTreeWidgetItem& row) {
                                          for (int c = 0; c < row.columnCount(); ++c)
                                              if (row.text(c).contains(d.assessment)) return true;
                                          return false;
                                      }),
                          QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
                fee.clear();
                back = d.received;
                break;
            }
            const QStringList owed = fee.isEmpty() ? QStringList() : QStringList({fee});
            EXPECT_EQ(text::ToCurrency(handedBack(r)), text::ToCurrency(back));
            EXPECT_EQ(pending(), owed);
            EXPECT_EQ(reported(), owed);
            EXPECT_EQ(text::ToCurrency(uploaded()), text::ToCurrency(fee));
            // Owed and given back, never more than the receipt received.
            EXPECT_LE(text::ToCurrency(fee) + text::ToCurrency(handedBack(r)), text::ToCurrency(d.received));
            const QString vouchered = voucher();
            if (fee.isEmpty())
                EXPECT_EQ(vouchered, "The fee of O260001 for D003 on 03/12/2026 is not pending.");
            else
                EXPECT_EQ(text::ToCurrency(vouchered), text::ToCurrency(fee));
        }
    }
}

// The fee vouchered is refused to its item's refund and to the whole
// receipt's cancellation by its own name, the reading fee (never
// "PROFESSIONAL FEE"), and its voucher; once the voucher is released it is
// paid out: the refusal says so and that the line stays as it is, never to
// recall the voucher, which is refused.  Nothing is stored by any of them.
TEST_F(CarriedFeeShare, AVoucheredFeeIsRefusedByItsOwnNameAndAReleasedOneStaysPaidOut)
{
    const QString r = pay(Paid[0]);
    ASSERT_EQ(voucher(), "400");
    const auto stands = [&] {
        return day->read("select m.Amount, ifnull(m.Status, ''), (select count(*) from billing..tbCashRefunds h "
                         "where h.RefNum = m.RefNum) from billing..tbCashORMaster m where m.RefNum = '" + r + "'");
    };
    const QString fee = "D003 READING FEE of " + r;
    const QString standing = fee + " is paid to its doctor by refund voucher RF00000951. Recall the voucher in Refund "
                                   "to Doctors before giving the fee back.";
    const QString released = fee + " is paid out to its doctor by refund voucher RF00000951, which is released: the "
                                   "fee cannot be given back, and its line stays as it is.";
    const QString cancelAsked = "This will CANCEL the receipt. Do you want to proceed?";

    EXPECT_EQ(correctionstest::RefundOneItem(r, "D003"), QStringList({standing}));
    EXPECT_EQ(correctionstest::CancelInWindow(r, 0), QStringList({cancelAsked, standing}));
    EXPECT_EQ(stands(), "750||0");

    day->server.connect()->Execute("Billing..spCash_ReleaseVoucherNo 'RF00000951', 'RF00000951', '03/12/2026' ");
    EXPECT_EQ(correctionstest::RefundOneItem(r, "D003"), QStringList({released}));
    EXPECT_EQ(correctionstest::CancelInWindow(r, 0), QStringList({cancelAsked, released}));
    EXPECT_EQ(stands(), "750||0");
    EXPECT_THROW(day->server.connect()->Execute("Billing..spCash_RecallVoucherNo 'RF00000951', 'RF00000951'"),
                 db::DbException);
    // The other item is given back as ever.
    EXPECT_EQ(correctionstest::RefundOneItem(r, "HS001"), QStringList({Refunded}));
    EXPECT_EQ(pending(), QStringList());
}

// How the receipt paid the emergency room's charge slip CS000306 (the ER
// fee, 500.00, and Dr. Lim's fee, 1,000.00): the ER fee's own discount (a
// senior's, the screen leaving a doctor's item undiscounted) and the line's
// as the Total Discount box leaves it; what the receipt received, what the
// collection reports credit the ER and the fees' revenue, and what the fee
// is owed at.  The slip's save posts the fee whole to Dr. Lim's account
// with the discount beside it; what she is owed is her item's worth.
struct SlipDiscounts
{
    const char* name;
    QString itemDiscount;
    QString lineDiscount;
    QString received;
    QString erPaid, feePaid;
};
const SlipDiscounts SlipPaid[] = {
    {"no discount", "", "", "1500", "500.00", "1000.00"},
    {"a senior's discount of the ER fee", "100.00", "100.00", "1400", "400.00", "1000.00"},
    {"a total discount below the ER fee's own", "100.00", "40.00", "1460", "460.00", "1000.00"},
    {"a total discount of the whole ER fee", "100.00", "500.00", "1000", "0.00", "1000.00"},
    {"a total discount eating into the fee", "100.00", "800.00", "700", "0.00", "700.00"},
    {"a total discount of most of the slip", "100.00", "1200.00", "300", "0.00", "300.00"},
};

TEST_F(CarriedFeeShare, ASlipsFeeIsOwedAtItsItemsWorthNeverAboveWhatTheLineKept)
{
    const QString lim = "DR. LIM, ANGELA";
    for (const SlipDiscounts& d : SlipPaid) {
        for (const bool adjusted : {false, true}) {
            SCOPED_TRACE(std::string(d.name) + (adjusted ? ", the line adjusted" : ""));
            fresh();
            day->cashReceipt([&d](savetest::FakeScreen& s) {
                DayOfReceipts::chargeSlip(s, "CS000306");
                if (!d.itemDiscount.isEmpty())
                    for (int r = 1; r < s.items.Rows(); ++r)
                        if (s.items.TextMatrix(r, ItemCol::ItemCode) == "ER001")
                            payment::SetItemCell(s.items, r, ItemCol::Discount, d.itemDiscount);
                if (!d.lineDiscount.isEmpty())
                    s.line(1, {{SlipCol::DiscCode, "SC"}, {SlipCol::DiscAmount, d.lineDiscount},
                               {SlipCol::Net, services::sql::Money(db::Currency::fromDouble(1500)
                                                                    - text::ToCurrency(d.lineDiscount))}});
                DayOfReceipts::pay(s.entry, d.received, DayOfReceipts::Tender::Cash);
            });
            const QString r = day->saved.last();
            ASSERT_EQ(day->read("select Amount from billing..tbCashORMaster where RefNum = '" + r + "'"), d.received);
            // The fee is posted whole to her account, as the slip's save posts it.
            EXPECT_EQ(day->read("select Amount from billing..tbBillOpDailyOut where RefNum = '" + r
                                + "' and TransCode = 'FP'"),
                      "1000");
            // The collection reports credit each item its worth, none below 0.
            EXPECT_EQ(day->read("select group_concat(RevenueID || ' ' || printf('%.2f', NetAmount), ', ') from "
                                "billing..vwReceiptLineItems where RefNum = '" + r + "'"),
                      "ER " + d.erPaid + ", MD " + d.feePaid);

            QString fee = d.feePaid, back = "0";
            if (adjusted) {
                ASSERT_EQ(AdjustLines(r,
                                      [](const QTreeWidgetItem& row) {
                                          for (int c = 0; c < row.columnCount(); ++c)
                                              if (row.text(c).contains("CS000306")) return true;
                                          return false;
                                      }),
                          QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
                fee.clear();
                back = d.received;
            }
            const QStringList owed =
                fee.isEmpty() ? QStringList() : QStringList({text::FormatNumber(text::ToCurrency(fee))});
            EXPECT_EQ(text::ToCurrency(handedBack(r)), text::ToCurrency(back));
            EXPECT_EQ(pending(lim), owed);
            EXPECT_EQ(reported("D002"), owed);
            EXPECT_EQ(text::ToCurrency(uploaded("D002")), text::ToCurrency(fee));
            EXPECT_LE(text::ToCurrency(fee) + text::ToCurrency(handedBack(r)), text::ToCurrency(d.received));
            const QString vouchered = voucher("D002");
            if (fee.isEmpty())
                EXPECT_EQ(vouchered, "The fee of O260001 for D002 on 03/12/2026 is not pending.");
            else
                EXPECT_EQ(text::ToCurrency(vouchered), text::ToCurrency(fee));
        }
    }
}

} // namespace


// The items' shares as the plain sums give them: each sum over the line's
// requests a subquery of its own, read again wherever it is used.  Slow on
// a large history, but plainly the rule; the view must answer the same.
const char* const PlainShares = R"(
CREATE VIEW vwReceiptShares AS
SELECT RefNum, LineID, ChargeSlip, CommunicationID, AssessID, RevenueID, ItemID, SourceID, Quantity,
       CASE WHEN (Grosses = LineGross AND Kept <= LineGross) OR Owns = Kept THEN ItemGross
            WHEN Spread = 0 THEN CASE WHEN Last THEN LineGross ELSE 0 END
            ELSE round(LineGross * Running * 1.0 / Spread) - round(LineGross * (Running - Share) * 1.0 / Spread)
            END / 100.0 AS Amount,
       CASE WHEN (Grosses = LineGross AND Kept <= LineGross) OR Owns = Kept THEN
                CASE WHEN Kept <= Owns THEN
                         CASE WHEN Owns = 0 THEN 0
                              ELSE round(Kept * RunningOwn * 1.0 / Owns)
                                   - round(Kept * (RunningOwn - Own) * 1.0 / Owns) END
                     ELSE Own + round((Kept - Owns) * (RunningGross - RunningOwn) * 1.0 / (Grosses - Owns))
                          - round((Kept - Owns) * (RunningGross - ItemGross - RunningOwn + Own) * 1.0
                                  / (Grosses - Owns)) END
            WHEN Spread = 0 THEN CASE WHEN Last THEN Kept ELSE 0 END
            ELSE round(Kept * Running * 1.0 / Spread) - round(Kept * (Running - Share) * 1.0 / Spread)
            END / 100.0 AS NetAmount
FROM (
  SELECT y.*,
         CASE WHEN Owns > 0 THEN Own ELSE ItemGross END AS Share,
         CASE WHEN Owns > 0 THEN RunningOwn ELSE RunningGross END AS Running,
         CASE WHEN Owns > 0 THEN Owns ELSE Grosses END AS Spread
  FROM (
    SELECT x.*,
           max(LineNet, 0) AS Kept,
           max(min(Weight, ItemGross), 0) AS Own,
           (SELECT sum(max(min(round(IFNULL(o.NetAmount, 0) * 100), round(IFNULL(o.Amount, 0) * 100)), 0))
            FROM tbCashCommunication o
            JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = x.ChargeSlip
            WHERE o.RefNum = x.RefNum) AS Owns,
           (SELECT sum(round(IFNULL(o.Amount, 0) * 100))
            FROM tbCashCommunication o
            JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = x.ChargeSlip
            WHERE o.RefNum = x.RefNum) AS Grosses,
           (SELECT sum(max(min(round(IFNULL(o.NetAmount, 0) * 100), round(IFNULL(o.Amount, 0) * 100)), 0))
            FROM tbCashCommunication o
            JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = x.ChargeSlip
            WHERE o.RefNum = x.RefNum AND o.CommunicationID <= x.CommunicationID) AS RunningOwn,
           (SELECT sum(round(IFNULL(o.Amount, 0) * 100))
            FROM tbCashCommunication o
            JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = x.ChargeSlip
            WHERE o.RefNum = x.RefNum AND o.CommunicationID <= x.CommunicationID) AS RunningGross
    FROM (
      SELECT l.RefNum, l.LineID, l.ChargeSlip, c.CommunicationID, c.AssessID, c.RevenueID, c.ItemID, c.SourceID,
             c.Quantity,
             round(IFNULL(l.NetAmount, 0) * 100) AS LineNet, round(IFNULL(l.Amount, 0) * 100) AS LineGross,
             round(IFNULL(c.NetAmount, 0) * 100) AS Weight, round(IFNULL(c.Amount, 0) * 100) AS ItemGross,
             NOT EXISTS (SELECT 1 FROM tbCashCommunication o
                         JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER)
                                                 AND oa.RefNum = l.ChargeSlip
                         WHERE o.RefNum = l.RefNum AND o.CommunicationID > c.CommunicationID) AS Last
      FROM vwOwnLines l
      JOIN tbCashCommunication c ON c.RefNum = l.RefNum
      JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip
      WHERE IFNULL(l.ItemID, '') = ''
    ) x
  ) y
) z)";

// Every reader of the shares (the lines' reports, the doctors' report, the
// refund list's offer) gives the same rows with the view as with the plain
// sums, whatever the discounts and whatever is given back.
TEST_F(CarriedFeeShare, TheSharesReadersGiveWhatThePlainSumsGive)
{
    const QStringList readers = {
        "select * from billing..vwReceiptShares order by RefNum, LineID, CommunicationID",
        "billing..spReport_DailyReceiptLines '03/12/2026','',''",
        "billing..spReport_DepartmentLines '03/12/2026','03/12/2026','',''",
        "billing..spReport_DoctorFees '03/12/2026','03/12/2026','','',''",
        "billing..sp_Bill_xDoctorsReport '03/12/2026','03/12/2026','',''",
    };
    const auto answers = [&](const QString& receipt) {
        QStringList rows;
        for (const QString& reader : readers) rows << day->read(reader);
        rows << day->read("billing..spCash_SearchReceiptDetails '0','" + receipt + "','0'");
        return rows;
    };
    // The view swapped for another in the folder's billing file; answers the
    // one it replaced.
    const auto swap = [&](const QString& view) {
        sqlite3* db = nullptr;
        QString before;
        if (sqlite3_open(QDir(day->server.folder()).filePath("billing.db").toUtf8().constData(), &db) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            sqlite3_close(db);
            return before;
        }
        db::embedded::CallContext context;
        db::embedded::registerFunctions(db, &context);  // the columns' collation
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE type = 'view' AND name = 'vwReceiptShares'", -1,
                           &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            before = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, ("DROP VIEW vwReceiptShares; " + view).toUtf8().constData(), nullptr, nullptr,
                                    &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        return before;
    };
    for (const Discounts& d : Paid) {
        // Given back whole by a line adjustment or not at all: a refund's
        // items are read as the receipt's own.
        for (const Way& way : {Ways[0], Ways[3]}) {
            SCOPED_TRACE(std::string(d.name) + ", " + way.name);
            fresh();
            const QString r = pay(d);
            switch (way.back) {
            case Back::Nothing: break;
            case Back::FeeItem: ASSERT_EQ(correctionstest::RefundOneItem(r, "D003"), QStringList({Refunded})); break;
            case Back::OtherItem:
                ASSERT_EQ(correctionstest::RefundOneItem(r, d.otherItem), QStringList({Refunded}));
                break;
            case Back::Line:
                ASSERT_EQ(AdjustLines(r, [](const QTreeWidgetItem&) { return true; }),
                          QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
                break;
            }
            const QStringList asItIs = answers(r);
            ASSERT_FALSE(asItIs.first().isEmpty());
            const QString view = swap(PlainShares);
            ASSERT_TRUE(view.contains("vwReceiptShares"));
            EXPECT_EQ(answers(r), asItIs);
            swap(view);
        }
    }
}
