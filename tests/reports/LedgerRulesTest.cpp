// The books' rules, one by one: a folder broken under one document by rows
// written straight into the files, then a posting that touches that
// document.  The rule refuses the posting, naming the rule and the
// document, and nothing of it is stored.
#include "DayOfReceipts.h"
#include "PendingFees.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/OverDepositRefundWindow.h"
#include "../corrections/RefundWindow.h"
#include "../creditmemo/ProcessingWorld.h"

#include "support/TestServer.h"

#include "doctors/VoucherBatch.h"
#include "platform/db/Error.h"
#include "services/LedgerCheck.h"
#include "services/LogInContext.h"

#include <QTreeWidgetItem>

using namespace reportstest;

namespace {

// What a posting could have written, to the cent.
QString Stored(const DayOfReceipts& day)
{
    return day.read(
        "select (select count(*) from billing..tbCashORMaster where isnull(Status, '') <> ''), "
        "(select sum(Amount) from billing..tbCashORMaster), (select count(*) from billing..tbCashChargeSlips), "
        "(select count(*) from billing..tbCashRefunds), (select count(*) from INVENTORY..tbStockCard), "
        "(select count(*) from billing..tbBillOpDailyOut), (select count(*) from billing..tbBillDailyBill), "
        "(select count(*) from billing..tbCashChargeSlipMaster where isnull(Status, '') = 'P'), "
        "(select count(*) from billing..tbCashCreditMemo), "
        "(select count(*) from billing..tbCashCardMaster where isnull(Status, '') <> ''), "
        "(select count(*) from billing..tbBillRefundVoucher where isnull(Status, '') <> 'R'), "
        "(select count(*) from billing..tbBillRefundVoucher where ReleaseDate is not null), "
        "(select max(IssuedDate) from billing..tbBillRefundVoucher), "
        "(select NextVoucherNo from billing..tbCashNextVoucher), (select count(*) from billing..tbRefundVoucher)");
}

// The company's receipt of a hospital bill and a doctor's fee, saved by the
// first collector.
QString CompanyReceipt(DayOfReceipts& day)
{
    day.logIn(Santos);
    day.cashReceipt(DayOfReceipts::companyWithDoctorsFee);
    return day.saved.last();
}

// The hospital bill's line adjusted in OR Detailed Cancellation.
QStringList AdjustTheBill(const QString& receipt)
{
    return AdjustLines(receipt, [](const QTreeWidgetItem& row) { return row.text(3).contains("HOSPITAL BILL"); });
}

QString FeeLineOf(const DayOfReceipts& day, const QString& receipt)
{
    return day.read("select FeeLine from billing..vwFeeReceiptLines where RefNum = '" + receipt + "'");
}

QString VoucherOn(const QString& feeLine, const QString& number)
{
    return "INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, FeeAmount, FeeLine, IssuedDate) VALUES ('"
           + number + "', 'DR015', 300, '" + feeLine + "', '03/12/2026')";
}

const QDate TheDay(2026, 3, 12);

// The refund voucher paying the fee of the receipt.
QString VoucherOf(const DayOfReceipts& day, const QString& receipt)
{
    return day.read("select VoucherNum from billing..tbBillRefundVoucher where FeeLine = '" + FeeLineOf(day, receipt)
                    + "'");
}

// The company's receipt with its doctor's fee vouchered in the doctors'
// refund window.
QString VoucheredReceipt(DayOfReceipts& day)
{
    const QString receipt = CompanyReceipt(day);
    const QStringList told = VoucherPendingFees(TheDay, TheDay, TheDay);
    EXPECT_FALSE(VoucherOf(day, receipt).isEmpty()) << told.join(" | ").toStdString();
    return receipt;
}

// The in-patient's charge slip of a CBC and a urinalysis, paid in cash.
QString SlipReceipt(DayOfReceipts& day)
{
    day.logIn(Santos);
    day.cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::chargeSlip(s, "CS000301");
        s.entry.paymentCode = "CI - INPATIENT";
        s.entry.accountNum = "H000101";
    });
    return day.saved.last();
}

QString FeeOnTemporary(DayOfReceipts& day)
{
    day.logIn(Santos);
    return day.temporaryReceipt(DayOfReceipts::feeOnTemporaryReceipt);
}

// The receipt given back whole in OR Cancellation.
QStringList CancelTheReceipt(DayOfReceipts&, const QString& receipt)
{
    return correctionstest::CancelInWindow(receipt, 0);
}

// The first item of the receipt's first line refunded in Per Item Refund.
QStringList RefundItsFirstItem(DayOfReceipts&, const QString& receipt)
{
    MessageBoxScript told;
    correctionstest::RefundWindow window;
    EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
    window.pick(1, 0);
    window.save();
    return told.texts();
}

// The temporary receipt applied to a new cash receipt as its deposit.
QStringList ApplyTheTemporaryReceipt(DayOfReceipts& day, const QString& pr)
{
    savetest::FakeScreen screen;
    screen.connection = day.server.connect();
    DayOfReceipts::depositByTemporaryReceipt(screen, pr);
    screen.entry.receiptNumber = screen.FindNextReceiptNumber();
    MessageBoxScript told;
    printingtest::ModalCloser closer;
    const auto result = SaveHandler(screen, CashLinePosters()).Run();
    EXPECT_TRUE(result && result->outcome == SaveOutcome::Refused);
    return told.texts();
}

struct Breaking
{
    const char* rule;
    const char* says;
    // The rows written straight into the files under the receipt.
    std::function<void(DayOfReceipts&, const QString& receipt)> breakIt;
    // The document, and the posting that touches it.
    std::function<QString(DayOfReceipts&)> document = CompanyReceipt;
    std::function<QStringList(DayOfReceipts&, const QString&)> post =
        [](DayOfReceipts&, const QString& r) { return AdjustTheBill(r); };
};

} // namespace

TEST(LedgerRules, AnEnforcedRuleRefusesThePostingThatTouchesItsDocumentNamingItAndStoresNothing)
{
    const Breaking cases[] = {
        {"GivenBackWithinHeld", "nothing is given back beyond what it held",
         [](DayOfReceipts& day, const QString& r) {
             // The fee's line given back 400.00 of its 300.00.
             day.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ItemID, Amount, NetAmount, FromCharge, "
                             "TransactionType, UserID) SELECT RefNum, ItemID, -400, -400, CAST(LineID AS varchar(10)), "
                             "'ADJUSTMENT', UserID FROM billing..tbCashChargeSlips WHERE RefNum = '" + r
                             + "' AND ItemID = 'DR015'");
         }},
        {"GoodsOnce", "goods leave once per sale and come back at most once",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity, SaleID) VALUES "
                             "('PH001', '" + r + "', -1, 999999)");
         }},
        {"GoodsOnce", "goods leave once per sale and come back at most once",
         [](DayOfReceipts& day, const QString& r) {
             // One sold under the receipt, three of it back.
             day.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity) VALUES ('PH001', '" + r
                             + "', 1)");
             day.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity, SaleID) SELECT 'PH001', '"
                             + r + "', -3, max(StockCardID) FROM INVENTORY..tbStockCard WHERE RefNum = '" + r + "'");
         }},
        {"FeeVoucheredOnce", "a doctor's fee is vouchered once and then given back by nothing",
         [](DayOfReceipts& day, const QString& r) {
             // The fee a voucher pays, its line given back 100.00 all the same.
             const QString fee = FeeLineOf(day, r);
             ASSERT_FALSE(fee.isEmpty());
             day.server.exec(VoucherOn(fee, "RF00000801"));
             day.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ItemID, Amount, NetAmount, FromCharge, "
                             "TransactionType, UserID) SELECT RefNum, ItemID, -100, -100, CAST(LineID AS varchar(10)), "
                             "'ADJUSTMENT', UserID FROM billing..tbCashChargeSlips WHERE RefNum = '" + r
                             + "' AND ItemID = 'DR015'");
         }},
        {"HandbackShift", "a handback is stored under the cashier and shift that made it",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("INSERT INTO billing..tbCashRefunds (RefNum, Amount, UserID, Kind, CutOffDate, Shift) "
                             "VALUES ('" + r + "', 0, '1001', 'A', '03/12/2026', '')");
         }},
        {"LinesNotNegative", "no line or share is negative, no discount above its line",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("UPDATE billing..tbCashChargeSlips SET DiscountAmount = Amount + 50 WHERE RefNum = '" + r
                             + "' AND ItemID = 'ROOM'");
         }},
        {"ReceiptIsItsLines", "a receipt's Amount is its lines less its handbacks",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("UPDATE billing..tbCashORMaster SET Amount = Amount + 10 WHERE RefNum = '" + r + "'");
         }},
        {"TendersNotNegative", "no amount or tender of a receipt is negative",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("UPDATE billing..tbCashORMaster SET CheckAmount = -5 WHERE RefNum = '" + r + "'");
         }},
        {"TendersCover", "a receipt's tenders cover its cash amount",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("UPDATE billing..tbCashORMaster SET CashTendered = CashAmount - 1 WHERE RefNum = '" + r
                             + "'");
         }},
        {"FeeWithinShare", "a doctor's fee is owed at most its item's share",
         [](DayOfReceipts& day, const QString& r) {
             day.server.exec("UPDATE billing..tbBillOpDailyOut SET Amount = 1000 WHERE RefNum = '" + r
                             + "' AND TransCode = 'FP'");
             day.server.exec("UPDATE billing..tbBillDailyBill SET Amount = 1000 WHERE RefNum = '" + r
                             + "' AND TransCode = 'FP'");
         },
         // A handback writes no fee, so the fee's rule is asked by the
         // postings that write or voucher one.
         CompanyReceipt, [](DayOfReceipts&, const QString&) { return VoucherPendingFees(TheDay, TheDay, TheDay); }},
        {"WholeHandback", "a receipt given back whole holds nothing",
         [](DayOfReceipts& day, const QString& r) {
             // Goods sold under the receipt on a slip none of its lines
             // names, which its cancellation does not bring back.
             day.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, ChargeSlip, Quantity) VALUES "
                             "('PH001', '" + r + "', 'CS999999', 2)");
         },
         CompanyReceipt, CancelTheReceipt},
        {"DischargeNotice", "the discharge notice agrees with the account",
         [](DayOfReceipts& day, const QString& r) {
             // The patient's notice paid the day after the receipt, by no
             // receipt of that day.
             day.server.exec("INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate, PaidDate, AmountPaid) "
                             "SELECT IDNum, CutOffDate, tsql_dateadd('day', 1, CutOffDate), Amount "
                             "FROM billing..tbCashORMaster WHERE RefNum = '" + r + "'");
         },
         CompanyReceipt, CancelTheReceipt},
        {"SlipPaidOnce", "a slip is paid by one standing receipt",
         [](DayOfReceipts& day, const QString&) {
             day.server.exec("UPDATE billing..tbCashChargeSlipMaster SET RefNum = 'OR999999' WHERE SlipNum = 'CS000306'");
         },
         [](DayOfReceipts& day) {
             // The emergency room's slip, with a doctor's fee the vouchers pay.
             day.logIn(Santos);
             day.cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::chargeSlip(s, "CS000306"); });
             return day.saved.last();
         },
         [](DayOfReceipts&, const QString&) { return VoucherPendingFees(TheDay, TheDay, TheDay); }},
        {"DepositApplied", "a deposit is applied once, while it stands, to its own patient's lines",
         [](DayOfReceipts& day, const QString& pr) {
             day.server.exec("UPDATE billing..tbCashORMaster SET CancelKind = 'C' WHERE RefNum = '" + pr + "'");
         },
         FeeOnTemporary, ApplyTheTemporaryReceipt},
    };
    for (const Breaking& c : cases) {
        SCOPED_TRACE(c.rule);
        DayOfReceipts day;
        const QString receipt = c.document(day);
        ASSERT_NO_FATAL_FAILURE(c.breakIt(day, receipt));
        const QString before = Stored(day);

        const QStringList told = c.post(day, receipt);
        const QString refusal = "Nothing was stored: it would leave " + receipt + " against a rule of the books, "
                                + c.says + " (";
        EXPECT_EQ(std::count_if(told.begin(), told.end(), [&](const QString& t) { return t.contains(refusal); }), 1)
            << told.join(" | ").toStdString();
        EXPECT_EQ(Stored(day), before);
    }
}

// The account's rule is about what a handback takes back, so it is broken
// where a handback of one slip took back nothing of its account lines, and
// asked by the next handback of the same receipt.
TEST(LedgerRules, AnAccountStillCreditedForASlipGivenBackRefusesTheNextHandbackOfItsReceipt)
{
    DayOfReceipts day;
    day.logIn(Santos);
    const QStringList open = day.read("select group_concat(RefNum, '|') from (select distinct RefNum from "
                                      "billing..tbCashAssessment where isnull(Status, '') = '' and RefNum like 'A%' "
                                      "order by 1)").split('|');
    ASSERT_GE(open.size(), 2);
    day.cashReceipt([&](savetest::FakeScreen& s) { DayOfReceipts::assessments(s, {open[0], open[1]}); });
    const QString receipt = day.saved.last();
    ASSERT_NE(day.read("select count(*) from billing..tbBillOpDailyOut where RefNum = '" + receipt + "' and ChargeSlip = '"
                       + open[0] + "'"),
              "0");
    // The first assessment's line given back whole by rows alone.
    day.server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, ItemID, Amount, NetAmount, FromCharge, "
                    "TransactionType, UserID) SELECT RefNum, ChargeSlip, ItemID, -NetAmount, -NetAmount, "
                    "CAST(LineID AS varchar(10)), 'ADJUSTMENT', UserID FROM billing..tbCashChargeSlips WHERE RefNum = '"
                    + receipt + "' AND ChargeSlip = '" + open[0] + "' AND NetAmount > 0");
    const QString before = Stored(day);

    const QStringList told = AdjustLines(receipt, [&](const QTreeWidgetItem& row) {
        for (int c = 0; c < row.columnCount(); ++c)
            if (row.text(c).contains(open[1])) return true;
        return false;
    });
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[1].startsWith("Nothing was stored: it would leave " + receipt
                                   + " against a rule of the books, the patient's account holds a payment once, none "
                                     "once given back (the account of "))
        << told[1].toStdString();
    EXPECT_TRUE(told[1].contains(" for slip " + open[0] + " of it, the slip given back")) << told[1].toStdString();
    EXPECT_EQ(Stored(day), before);
}

// The notice names no receipt: it stays paid while a receipt of its patient
// taken on the day it was paid stands.  So the first of a patient's two
// deposits is given back whole without a refusal, and the notice is still
// paid, by the second; the second given back leaves it unpaid (a deposit's
// line names no patient of its own: it is the receipt's patient's).
TEST(LedgerRules, ADischargeNoticeStaysPaidByThePatientsOtherPaymentOfItsDay)
{
    DayOfReceipts day;
    day.logIn(Santos);
    day.server.exec("INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('2600123', '03/12/2026')");
    QStringList paid;
    for (const char* amount : {"500.00", "800.00"}) {
        day.cashReceipt([&](savetest::FakeScreen& s) {
            DayOfReceipts::deposit(s, "ANA CRUZ", amount, DayOfReceipts::Tender::Cash);
        });
        paid << day.saved.last();
    }
    const auto notice = [&] {
        return day.read("select ifnull(AmountPaid, 0) || '|' || (PaidDate is not null) from "
                        "station..tbNurseDischargeNotice where IDNum = '2600123'");
    };
    ASSERT_EQ(notice(), "800|1");

    QStringList told = correctionstest::CancelInWindow(paid[0], 0);
    EXPECT_FALSE(told.join(" | ").contains("Nothing was stored")) << told.join(" | ").toStdString();
    EXPECT_EQ(day.read("select Status from billing..tbCashORMaster where RefNum = '" + paid[0] + "'"), "C");
    EXPECT_TRUE(notice().endsWith("|1")) << notice().toStdString();

    told = correctionstest::CancelInWindow(paid[1], 0);
    EXPECT_FALSE(told.join(" | ").contains("Nothing was stored")) << told.join(" | ").toStdString();
    EXPECT_EQ(notice(), "0|0");
}

TEST(LedgerRules, EveryPostingKindAsksTheBooksOfItsDocument)
{
    // One breach, a return of goods under the document naming a sale not
    // its own, asked by each kind of posting that touches the document.
    struct Posting
    {
        const char* kind;
        std::function<QString(DayOfReceipts&)> document;
        std::function<QStringList(DayOfReceipts&, const QString&)> post;
    };
    const auto cancel = [](int button) {
        return [button](DayOfReceipts&, const QString& r) { return correctionstest::CancelInWindow(r, button); };
    };
    const Posting postings[] = {
        {"per-item refund", SlipReceipt, RefundItsFirstItem},
        {"line adjustment", SlipReceipt,
         [](DayOfReceipts&, const QString& r) { return AdjustLines(r, [](const QTreeWidgetItem&) { return true; }); }},
        {"cancel OR", SlipReceipt, cancel(0)},
        {"adjust", SlipReceipt, cancel(1)},
        {"correction", SlipReceipt, cancel(2)},
        {"temporary receipt posted", FeeOnTemporary,
         [](DayOfReceipts&, const QString& pr) {
             payment::temporary::frmTRPosting window;
             QTest::keyClicks(window.findChild<QLineEdit*>("txtPRNumber"), pr);
             MessageBoxScript told;
             EXPECT_TRUE(window.ValidatePRNumber()) << told.texts().join(" | ").toStdString();
             told.answerNext(ui::Answer::Yes);
             printingtest::ModalCloser closer;
             window.findChild<QPushButton*>("cmdCancel(0)")->click();
             return told.texts();
         }},
        {"temporary receipt cancelled", FeeOnTemporary, cancel(0)},
        {"card transaction cancelled", [](DayOfReceipts&) { return QString("CC000101"); },
         [](DayOfReceipts&, const QString& number) { return correctionstest::CardCancelInWindow(number, 0); }},
        {"refund vouchers issued", CompanyReceipt,
         [](DayOfReceipts&, const QString&) { return VoucherPendingFees(TheDay, TheDay, TheDay); }},
        {"refund voucher recalled", VoucheredReceipt,
         [](DayOfReceipts& day, const QString& r) { return RecallVoucher(VoucherOf(day, r), TheDay, TheDay); }},
        {"refund voucher released", VoucheredReceipt,
         [](DayOfReceipts& day, const QString& r) {
             return RecallVoucher(VoucherOf(day, r), TheDay, TheDay, "cmdRelease");
         }},
        {"refund voucher's date changed", VoucheredReceipt,
         [](DayOfReceipts& day, const QString& r) {
             return RecallVoucher(VoucherOf(day, r), TheDay, TheDay, "cmdChangeDate");
         }},
        {"refund voucher batched", VoucheredReceipt,
         [](DayOfReceipts& day, const QString& r) {
             const QString voucher = VoucherOf(day, r);
             const QStringList v = day.read("select DoctorID, IDNum, RefundAmount, AccountNum, WTaxAmount, WTaxRate, "
                                            "VatRate from billing..tbBillRefundVoucher where VoucherNum = '" + voucher
                                            + "'")
                                       .split('|');
             const doctors::BatchVoucher batched{voucher,    v.value(0), v.value(1), v.value(3), v.value(2),
                                                 v.value(4), v.value(5), v.value(6), v.value(0), "03/12/2026"};
             return QStringList{doctors::SaveRefundVoucherBatch({batched}, "202630001", services::LogInContext()).error};
         }},
        {"temporary receipt applied by a save", FeeOnTemporary, ApplyTheTemporaryReceipt},
        {"miscellaneous cancellation", [](DayOfReceipts&) { return QString("OR000000"); },
         [](DayOfReceipts&, const QString&) { return correctionstest::CancelMiscellaneousInWindow("LB", "50"); }},
        {"over-deposit refund", [](DayOfReceipts&) { return corrections::frmRefund::CompleteNumber("556"); },
         [](DayOfReceipts&, const QString&) {
             return correctionstest::RefundOverDepositInWindow("556", "260001", "1000", {{0, "D001", "600"}});
         }},
        {"credit memo", [](DayOfReceipts&) { return QString("OR0000650I"); },
         [](DayOfReceipts&, const QString& r) {
             return creditmemotest::MemoOfPickedItemLater(
                 r, [](const QTableWidget& list) { return list.rowCount() - 1; },
                 session::Working().CollectorID)();
         }},
        {"deposit memo", [](DayOfReceipts&) { return QString("OR0000650I"); },
         [](DayOfReceipts&, const QString&) { return creditmemotest::ProcessAdviceAsDeposit("CA0000101"); }},
    };
    for (const Posting& p : postings) {
        SCOPED_TRACE(p.kind);
        DayOfReceipts day;
        day.logIn(Santos);
        DayOfReceipts::lookUps();
        const QString document = p.document(day);
        day.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity, SaleID) VALUES ('PH001', '"
                        + document + "', -1, 999999)");
        const QString before = Stored(day);
        const QStringList told = p.post(day, document);
        const QString refusal = " against a rule of the books, goods leave once per sale and come back at most once "
                                "(its return ";
        EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& t) {
            return t.contains("Nothing was stored: it would leave ") && t.contains(refusal);
        }))
            << told.join(" | ").toStdString();
        EXPECT_EQ(Stored(day), before);
    }
}

// Listed, the breaches are named rule by rule, every one of them, and the
// list refuses nothing: it is what the supervisor reads to look into a
// document.
TEST(LedgerRules, TheListNamesEachBreachOfADocumentAndRefusesNothing)
{
    DayOfReceipts day;
    const QString receipt = CompanyReceipt(day);
    day.server.exec("UPDATE billing..tbCashORMaster SET Amount = Amount + 10, CheckAmount = -5 WHERE RefNum = '"
                    + receipt + "'");
    db::ConnectionPtr connection = day.server.connect();
    for (const bool enforcedOnly : {false, true}) {
        QStringList listed;
        for (const services::LedgerBreach& b : services::LedgerBreaches(*connection, {receipt}, enforcedOnly)) {
            EXPECT_EQ(b.document, receipt);
            listed << b.rule + ": " + b.breach;
        }
        EXPECT_EQ(listed, QStringList({"ReceiptIsItsLines: its Amount 1310.00 is not its lines 1300.00 less its "
                                       "handbacks 0.00",
                                       "TendersNotNegative: its check amount -5.00 is negative"}));
    }
    // A posting is refused on the first breach in the rules' order, and
    // told that one.
    try {
        services::CheckLedger(*connection, {receipt});
        ADD_FAILURE() << "not refused";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.Number(), 50090);
        EXPECT_EQ(e.Description(), "Nothing was stored: it would leave " + receipt
                                       + " against a rule of the books, a receipt's Amount is its lines less its "
                                         "handbacks (its Amount 1310.00 is not its lines 1300.00 less its handbacks "
                                         "0.00). Please ask the supervisor to look into "
                                       + receipt + ".");
    }
}

// An assessment's line shares its discount among its items; an item typed
// below zero leaves its share below zero.  The shares are asked only of a
// receipt with such a line, and are asked of it by the check as a posting
// runs it, on a connection opened for it.
TEST(LedgerRules, ANegativeShareOfAnAssessmentsItemIsListedAndRefused)
{
    struct Case
    {
        const char* secondItem;   // its Amount and NetAmount
        const char* listed;       // the rule's breach, empty for none
    };
    const Case cases[] = {
        {"-20", "its share of LB900002 is -10.00"},
        {"20", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondItem);
        testsupport::TestServer server;
        server.exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, CashTendered, UserID, IDNum, "
                    "Status) VALUES ('OR900001I', 80, 80, 80, '1001', 'CASH', '')");
        server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, ItemID, Amount, DiscountAmount, "
                    "NetAmount, UserID) VALUES ('OR900001I', 'AS900001', '', 100, 20, 80, '1001')");
        for (const QString& item : {QString("LB900001"), QString("LB900002")})
            server.exec("INSERT INTO billing..tbCashAssessment (RefNum, ItemID, Amount, Status, ReceiptNum) VALUES "
                        "('AS900001', '" + item + "', 0, 'P', 'OR900001I')");
        server.exec("INSERT INTO billing..tbCashCommunication (RefNum, ItemID, AssessID, Amount, NetAmount) SELECT "
                    "'OR900001I', ItemID, CAST(LineID AS varchar(10)), "
                    "CASE WHEN ItemID = 'LB900001' THEN 120 ELSE " + QString(c.secondItem) + " END, "
                    "CASE WHEN ItemID = 'LB900001' THEN 60 ELSE " + QString(c.secondItem) + " END "
                    "FROM billing..tbCashAssessment WHERE RefNum = 'AS900001' ORDER BY LineID");
        db::ConnectionPtr connection = server.connect();
        QStringList listed;
        for (const services::LedgerBreach& b : services::LedgerBreaches(*connection, {"OR900001I"}))
            if (b.rule == "LinesNotNegative") listed << b.breach;
        EXPECT_EQ(listed.join(" | "), QString(c.listed));

        db::ConnectionPtr posting = server.connect();
        QString refused;
        try {
            services::CheckLedger(*posting, {"OR900001I"});
        } catch (const db::DbException& e) {
            refused = e.Description();
        }
        if (*c.listed)
            EXPECT_TRUE(refused.contains("no line or share is negative, no discount above its line ("
                                         + QString(c.listed) + ")"))
                << refused.toStdString();
        else
            EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    }
}
