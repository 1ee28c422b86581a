#pragma once
// The world of the save engine's tests, with no screen: a hospital on the
// embedded test server with cashier C01 logged in (her terminal's counters
// stored and in the working values), a payment in the grids as a payment
// screen hands it to the save, the posters of a series registered, and the
// engine's StoreReceipt run on the screen's own connection, keeping the
// print lines of every receipt it stored.  The screens' world
// (screen/SaveWorld.h) is this one with the Save handler, a stand-in screen
// and the receipts printed to PDF.
//
// A series is a traits type:
//   Save, Numbering         the series' save and numbering classes (a
//                           numbering made with the entry's VAT and non-VAT
//                           options when it takes them);
//   Columns()               the slip grid's columns;
//   Posters()               the register of line posters it saves with;
//   CounterColumns,         the counters' columns in the terminal record
//   Counters()              (joined by ", "), and their values in the
//                           working values;
//   CompletePayment(p)      the complete payment of the series' tests;
//   UseTerminal()           (optional) what the series' screen sets in the
//                           working values beyond the terminal;
//   UseContext(context)     (optional) the same of the save's context.
// CashSeries below is the OR series of the cash-transaction screen, numbered
// by the tests themselves; the manual OR and temporary receipt series live
// with their screens' tests.

#include "payment/entry/CellValues.h"
#include "SaveTerminal.h"

#include "payment/entry/PaymentGrids.h"
#include "payment/save/ReceiptSave.h"
#include "payment/save/TerminalCounters.h"

#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "services/LoggedInUser.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <type_traits>
#include <tuple>
#include <utility>
#include <vector>

namespace savetest {

// The cells of a grid row, by column, as a test fills them.
using Cells = std::vector<std::pair<int, QString>>;

// `cells` with each of `changes` put in place of its column's cell, or added.
inline Cells with(Cells cells, const Cells& changes)
{
    for (const auto& change : changes) {
        bool found = false;
        for (auto& cell : cells)
            if (cell.first == change.first) {
                cell.second = change.second;
                found = true;
            }
        if (!found) cells.push_back(change);
    }
    return cells;
}

using namespace payment;

// A deposit of the in-patient on a temporary receipt, open for applying,
// and his discharge notice, beside the terminal.
inline const QStringList hospitalRows = terminalRows + QStringList{
    "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status, IDNum, PaymentFrom) "
    "VALUES ('PR0000290I', 500.00, 'C01', '', '2600123', 'JUAN O''BRIEN')",
    "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('2600123', '03/11/2026')",
};

// The statements of a demo script of the embedded server, comments dropped.
inline QStringList demoStatements(const QString& file)
{
    QFile f(QString(CASHIER_SERVER_DIR) + "/demo/" + file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (!line.trimmed().startsWith("--")) lines << line;
    QStringList out;
    for (const QString& s : lines.join('\n').split(";\n"))
        if (!s.trimmed().isEmpty()) out << s.trimmed().remove(QRegularExpression(";$"));
    return out;
}

// Positions (from 1) of every statement, on any connection, sent while the
// first line's poster ran (after the transaction began on the screen's
// connection, before the line's receipt record): its own and the look-ups its
// builders make.
inline std::vector<int> posterPositions(const testsupport::Recorder& rec, int connectionId)
{
    std::vector<int> out;
    bool in = false;
    const auto& all = rec.statements();
    for (size_t n = 0; n < all.size(); ++n) {
        const testsupport::RecordedStatement& s = all[n];
        if (s.connectionId == connectionId && s.sql == "BEGIN TRANSACTION") {
            in = true;
            continue;
        }
        if (s.connectionId == connectionId && s.sql.startsWith("BILLING..spCash_SaveChargeSlips4")) break;
        if (in) out.push_back(int(n) + 1);
    }
    return out;
}

// The records of the stored payment that the checks look for.
inline QString storedCounts(const testsupport::TestServer& server, const QString& receipt)
{
    const QString q = "'" + receipt + "'";
    return QString("master %1 lines %2 payments %3 card %4 pr-open %5 notice-paid %6")
        .arg(server.count("select * from billing..tbCashORMaster where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashChargeSlips where RefNum = " + q))
        .arg(server.count("select * from billing..tbBillDailyBill where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashCardMaster where RefNum = " + q))
        .arg(server.count("select * from billing..tbCashORMaster where RefNum = 'PR0000290I' and Status = ''"))
        .arg(server.count("select * from station..tbNurseDischargeNotice where PaidDate is not null"));
}

// The payor a receipt is stored under; empty when none is.
inline QString PayorOf(const testsupport::TestServer& server, const QString& receipt)
{
    db::Recordset rs = server.connect()->OpenRecordset(
        "select PaymentFrom from billing..tbCashORMaster where RefNum = '" + receipt + "'");
    return rs.Eof() ? QString() : rs.Fields("PaymentFrom").Text();
}

// A receipt line posted as the charge-slip poster posts one: the payment line
// on the patient's account and one print line.
inline void StandInPoster(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    services::StoredProcs::PaymentDiscountValues line;
    line.payor = save.Entry().payor;
    line.amount = db::Currency::fromDouble(slips.TextMatrix(row, SlipCol::Net).toDouble());
    line.user = "C01";
    line.lineKind = "P";
    line.referenceNumber = slips.TextMatrix(row, SlipCol::AccountCode);
    line.collectionDate = "03/12/2026";
    line.payorIDNum = save.Entry().idNum;
    line.transactionCode = slips.TextMatrix(row, SlipCol::Code);
    line.patientType = "I";
    line.receiptNumber = receiptNumber;
    line.slipReference = slips.TextMatrix(row, SlipCol::Reference);
    line.quantity = 1;
    save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(line));
    save.ReceiptPrinter().AddDetail(slips.TextMatrix(row, SlipCol::AccountCode), slips.TextMatrix(row, SlipCol::Reference),
                             slips.TextMatrix(row, SlipCol::Description),
                             db::Currency::fromDouble(slips.TextMatrix(row, SlipCol::Net).toDouble()), receiptNumber,
                             "C", 1, db::Currency(), slips.TextMatrix(row, SlipCol::Code), db::Currency(),
                             db::Currency(), db::Currency());
}

// The payment as a payment screen holds it: the entry's boxes, the slip,
// item and applied-receipt grids, and the screen's own connection.
template <class Series>
struct Payment
{
    ReceiptEntry entry;
    TextGrid slips{1}, items{1}, applied{0};
    db::ConnectionPtr connection;
    bool cashItemMode = false;

    Payment() { clearGrids(); }

    void clearGrids()
    {
        InitSlipGrid(slips, Series::Columns());
        InitItemGrid(items, true);
        InitTRGrid(applied);
    }

    // The entry with its grids, as the save reads it.
    ReceiptEntry Entry()
    {
        ReceiptEntry e = entry;
        e.slips = &slips;
        e.items = &items;
        e.appliedReceipts = &applied;
        e.cashItemMode = cashItemMode;
        return e;
    }

    // Sets a slip line's cells by column.
    void line(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        if (slips.Rows() <= row) slips.SetRows(row + 1);
        for (const auto& [column, text] : cells) payment::SetSlipCell(slips, row, column, text);
    }
    // An item-grid row by column: the empty first row, then new ones.
    void item(const std::vector<std::pair<int, QString>>& cells)
    {
        const int r = items.Rows() == 2 && items.TextMatrix(1, ItemCol::SlipRef).isEmpty() ? 1 : items.AddRow();
        for (const auto& [column, text] : cells) payment::SetItemCell(items, r, column, text);
    }

    void completePayment() { Series::CompletePayment(*this); }
};

// The OR series of the cash-transaction screen as these tests number it:
// the non-VAT counter, or the VAT one when the hospital keeps separate VAT
// receipts and the VAT option is chosen; "OR", six digits and the series'
// suffix; a number already stored is announced with the cashier who issued
// it and stepped over.  Like the screen's, it works on copies of the
// counters and hands them to the working values on Commit.
class TestORNumbering : public ReceiptNumbering
{
public:
    TestORNumbering(bool vatChosen, bool nonVatChosen)
        : m_vatChosen(vatChosen), m_nonVatChosen(nonVatChosen), m_orNumber(session::Working().ORNumber),
          m_orNumberV(session::Working().ORNumberV)
    {
    }

    QString CounterStatement(const services::PostingContext& context) override
    {
        const session::WorkingValues& w = session::Working();
        if (w.SeparateVATOR && !m_nonVatChosen) m_orNumberV += 1;
        else m_orNumber += 1;
        return TerminalCounterStatement({.orFrom = w.ORFrom,
                                         .orTo = w.ORTo,
                                         .orNumber = m_orNumber,
                                         .orSuffix = w.ORSuffix,
                                         .prNumber = w.PRNumber,
                                         .diagnosticNumber = w.DiagnosticNumber,
                                         .manualORNumber = w.ManualORNumber,
                                         .manualSuffix = w.ManualSuffix,
                                         .orNumberV = m_orNumberV,
                                         .suffixV = w.SuffixV},
                                        context);
    }

    QString NextReceiptNumber(const std::function<void(const QString&)>& announce) override
    {
        const session::WorkingValues& w = session::Working();
        const bool vat = w.SeparateVATOR && m_vatChosen;
        double& counter = vat ? m_orNumberV : m_orNumber;
        for (;; counter += 1) {
            const QString number =
                "OR" + QString::number(qint64(counter)).rightJustified(6, '0') + (vat ? w.SuffixV : w.ORSuffix);
            db::Recordset taken = w.DBConnection->OpenRecordset(
                "select UserID from billing..tbCashORMaster where RefNum = " + services::sql::Text(number));
            if (taken.Eof()) return number;
            announce(number + " was already used by " + services::GetEmployeeFullName(taken.Fields("UserID").Text()));
        }
    }

    void Commit() override
    {
        session::Working().ORNumber = m_orNumber;
        session::Working().ORNumberV = m_orNumberV;
    }

private:
    bool m_vatChosen, m_nonVatChosen;
    double m_orNumber, m_orNumberV;
};

// The cash-transaction screen's receipts: its save, the tests' numbering of
// its OR series, the charge-slip lines posted by the stand-in.
struct CashSeries
{
    using Save = ReceiptSave;
    using Numbering = TestORNumbering;
    static const std::vector<GridColumn>& Columns()
    {
        static const std::vector<GridColumn> columns = SharedSlipColumns(SlipCol::Count);
        return columns;
    }
    static LinePosters Posters()
    {
        LinePosters posters;
        posters.Register(LineKind::ChargeSlip, StandInPoster);
        return posters;
    }
    static constexpr const char* CounterColumns = "ORNumber, ORNumberV";
    static std::vector<double> Counters() { return {session::Working().ORNumber, session::Working().ORNumberV}; }

    // Two charge slips of an in-patient, an overall discount, cash with
    // change, a check, a card and an applied PR.
    template <class P>
    static void CompletePayment(P& p)
    {
        ReceiptEntry& e = p.entry;
        e.payor = "JUAN O'BRIEN";
        e.receiptNumber = "OR001201I";
        e.paymentCode = "CI - INPATIENT";
        e.idNum = "2600123";
        e.totalAmount = TypedAmount::Of("1350.00");
        e.totalPayment = TypedAmount::Of("1350.00");
        e.cashAmount = TypedAmount::Of("350.00");
        e.cashTendered = TypedAmount::Of("500.00");
        e.checkAmount = TypedAmount::Of("500.00");
        e.checkNum = "CK-778";
        e.draweeBank = "HARBOUR COMMERCIAL BANK";
        e.checkDate = QDate(2026, 3, 12);
        e.cardAmount = TypedAmount::Of("500.00");
        e.card = "VISA";
        e.approval = "AP-1";
        e.cardDate = QDate(2026, 3, 12);
        e.discount = TypedAmount::Of("50");
        e.discountType = "SC - SENIOR CITIZEN";
        e.SlipDescription = "LABORATORY";
        p.line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS1001"}, {SlipCol::Code, "LB"},
                   {SlipCol::Description, "LABORATORY"}, {SlipCol::Net, "900.00"}, {SlipCol::Amount, "1000.00"},
                   {SlipCol::DiscCode, "SC"}, {SlipCol::DiscPercent, "10"}, {SlipCol::DiscAmount, "100.00"},
                   {SlipCol::AccountCode, "1-01-100"}, {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "2600123"},
                   {SlipCol::SourceID, "LB"}});
        p.line(2, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS1002"}, {SlipCol::Code, "XR"},
                   {SlipCol::Description, "X-RAY"}, {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"},
                   {SlipCol::AccountCode, "1-01-200"}, {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "2600123"},
                   {SlipCol::SourceID, "XR"}});
        // Their items, as the slip box loads them.
        for (const auto& [slip, dept, item, gross] :
             {std::tuple{"CS1001", "LB", "LB001", "600.00"}, std::tuple{"CS1001", "LB", "LB002", "400.00"},
              std::tuple{"CS1002", "XR", "XR001", "500.00"}})
            p.item({{ItemCol::Mark, "*"}, {ItemCol::DeptCode, dept}, {ItemCol::ItemCode, item},
                    {ItemCol::Quantity, "1.00"}, {ItemCol::GrossAmount, gross}, {ItemCol::SlipRef, slip}});
        const int pr = p.applied.AddRow();
        p.applied.SetTextMatrix(pr, TRCol::RefNum, "PR0000290I");
        payment::SetTyped(p.applied, pr, TRCol::Amount, "500");
    }
};

// A series' numbering for one save of `entry`.
template <class Numbering>
std::unique_ptr<ReceiptNumbering> MakeNumbering(const ReceiptEntry& entry)
{
    if constexpr (std::is_constructible_v<Numbering, bool, bool>)
        return std::make_unique<Numbering>(entry.vatChosen, entry.nonVatChosen);
    else
        return std::make_unique<Numbering>();
}

// The server of a program with no screen: the fixture's rows, cashier C01
// logged in, the program's connection and the hospital's texts.
struct CoreHost
{
    explicit CoreHost(const QStringList& rows) : server(rows), user("C01", server)
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = server.connect();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
    }
    ~CoreHost() { session::ResetWorkingValues(); }
    CoreHost(const CoreHost&) = delete;
    CoreHost& operator=(const CoreHost&) = delete;

    testsupport::TestServer server;
    testsupport::LoggedInUser user;
};

// The hospital (`Host`, which has `server`), the cashier's working values,
// the payment (`Pay`, a Payment of the series or a screen holding one), the
// series' posters, and the engine's save.
template <class Series, class Host = CoreHost, class Pay = Payment<Series>>
struct StoreWorld
{
    explicit StoreWorld(const QStringList& rows) : host(rows)
    {
        UseSaveTerminal();
        if constexpr (requires { Series::UseTerminal(); }) Series::UseTerminal();
        const session::WorkingValues& w = session::Working();
        context = SaveTerminalContext(w.DBConnection, w.CurrentUser->EmployeeName());
        if constexpr (requires { Series::UseContext(context); }) Series::UseContext(context);
        payment.connection = host.server.connect();
        posters = Series::Posters();
    }

    Host host;
    Pay payment;
    LinePosters posters;
    // What the engine's save is handed: the terminal's day, shift, cashier
    // and settings.
    services::PostingContext context;
    // What the last store handed over for printing: each receipt it stored
    // with its print lines.
    std::vector<ReceiptSave::ReceiptToPrint> toPrint;

    const testsupport::TestServer& server() const { return host.server; }

    // StoreReceipt of the payment as it stands, on the screen's connection,
    // with a numbering of the series made now.
    SaveResult store()
    {
        const ReceiptEntry entry = payment.Entry();
        const std::unique_ptr<ReceiptNumbering> numbering = MakeNumbering<typename Series::Numbering>(entry);
        typename Series::Save save(entry, payment.connection, *numbering, posters, context);
        SaveResult result = save.StoreReceipt();
        toPrint = save.ReceiptsToPrint();
        return result;
    }

    // What the screen does for the next payment, or once the cashier has
    // agreed to step over a number taken meanwhile: the series' next free
    // number from its counter on, the working counter moved to it, in the
    // entry.  The taken numbers met are announced to `notices`.
    QString nextNumber(QStringList* notices = nullptr)
    {
        const std::unique_ptr<ReceiptNumbering> numbering =
            MakeNumbering<typename Series::Numbering>(payment.Entry());
        payment.entry.receiptNumber = numbering->NextReceiptNumber([notices](const QString& notice) {
            if (notices) *notices << notice;
        });
        numbering->Commit();
        return payment.entry.receiptNumber;
    }

    // The series' counters as stored and in memory: "stored memory
    // in-memory", several joined by "/".
    QString counter() const
    {
        db::Recordset rs = host.server.connect()->OpenRecordset(
            QString("select %1 from billing..tbCashReceiptTerminal where TerminalID = 'C01'").arg(Series::CounterColumns));
        QStringList stored, memory;
        for (const QString& column : QString(Series::CounterColumns).split(", ")) stored << rs.Fields(column).Text();
        for (double value : Series::Counters()) memory << QString::number(value);
        return stored.join('/') + " memory " + memory.join('/');
    }
    QString counters() const { return counter(); }
};

// The engine's world of the cash-transaction screen's receipts, on the
// hospital above and `extraRows`.
struct CashStoreWorld : StoreWorld<CashSeries>
{
    explicit CashStoreWorld(const QStringList& extraRows = {}) : StoreWorld(hospitalRows + extraRows) {}
};

// A company's payment of 25 hospital bills of 10.00 each, in cash: more
// lines than one receipt holds.
template <class P>
void EnterCompanySplit(P& p)
{
    p.completePayment();
    ReceiptEntry& e = p.entry;
    e.paymentCode = "COMPANY PAYMENT";
    e.idNum = "CASH";
    e.discount = TypedAmount();
    e.cardAmount = TypedAmount();
    e.checkAmount = TypedAmount();
    e.totalAmount = e.totalPayment = e.cashAmount = TypedAmount::Of("250.00");
    p.applied.SetRows(0);
    p.clearGrids();
    for (int r = 1; r <= 25; ++r)
        p.line(r, {{SlipCol::Mark, "*"}, {SlipCol::Reference, QString("HB%1").arg(r, 3, 10, QChar('0'))},
                   {SlipCol::Net, "10.00"}, {SlipCol::Amount, "10.00"}});
}

// What the cashier would be told of a result is the plain "save again": it
// stored nothing, is not in doubt, kept its link, refused nothing and
// announced nothing.
inline bool PlainlyNotSaved(const SaveResult& r)
{
    return (r.outcome == SaveOutcome::NotSaved || r.outcome == SaveOutcome::Failed) && !r.inDoubt
           && r.link == SaveLink::Kept && r.refusal.isEmpty() && r.notices.isEmpty() && r.receipts.isEmpty();
}

} // namespace savetest
