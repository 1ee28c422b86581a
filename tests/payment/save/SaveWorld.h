#pragma once
// What the save tests share: a hospital with a logged-in cashier (C01) whose
// terminal counters are stored, receipts printed to PDF, the screen's own
// connection, a complete payment in the grids, a stand-in of the screen the
// Save handler drives, and stand-in posters that post a line the way the
// real ones do (statements through the save, print lines to its printer).

#include "payment/cash/CashGrids.h"
#include "payment/cash/CashReceiptNumbering.h"
#include "payment/save/ReceiptSave.h"
#include "payment/save/screen/SaveHandler.h"
#include "payment/save/SaveFaults.h"
#include "payment/save/SaveTerminal.h"
#include "payment/SlipLoader.h"

#include "session/WorkingValues.h"
#include "printing/PrintingTestSupport.h"
#include "services/LinePostings.h"
#include "services/PrintQString.h"
#include "services/SqlValues.h"
#include "support/JournalFault.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace savetest {

using namespace payment;
using namespace payment::cash;

inline const QStringList hospitalRows = terminalRows + QStringList{
    // A temporary receipt open for applying, and a discharge notice of the in-patient.
    "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000290I', 500.00, 'C01', '')",
    "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('2600123', '03/11/2026')",
};

// The slip line of a slip just loaded, as the payment screens fill it.
inline std::vector<std::pair<int, QString>> LoadedLine(const LoadedSlip& slip)
{
    const QString amount = services::sql::Money(slip.SlipAmount);
    return {{SlipCol::Mark, "*"},
            {SlipCol::Reference, slip.SlipRef},
            {SlipCol::Description, slip.SlipDescription + " " + slip.SlipRef},
            {SlipCol::Net, amount},
            {SlipCol::Amount, amount},
            {SlipCol::AccountCode, slip.SlipAccountCode},
            {SlipCol::FromCharge, slip.SlipFromCharge},
            {SlipCol::IDNum, slip.SlipIDNum},
            {SlipCol::SourceID, slip.SlipDepartmentID},
            {SlipCol::PackageCode, slip.SlipPackageCode}};
}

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

// The statements of the stored payment that the checks look for.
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

// A receipt line posted as the charge-slip poster posts one: the payment line
// on the patient's account and one print line.
inline void StandInPoster(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    services::StoredProcs::PaymentDiscountValues line;
    line.payor = save.Entry().payor;
    line.amount = slips.TextMatrix(row, SlipCol::Net).toDouble();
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

// The screen as the Save handler sees it, recording what was done to it.
class FakeScreen : public ReceiptSaveScreen
{
public:
    ReceiptEntry entry;
    TextGrid slips{1}, items{1}, applied{0};
    db::ConnectionPtr connection;
    QStringList done;   // what the handler did, in order
    bool cashItemMode = false;

    FakeScreen()
    {
        InitSlipGrid(slips);
        InitItemGrid(items, true);
        InitTRGrid(applied);
    }

    ReceiptEntry Entry() override
    {
        ReceiptEntry e = entry;
        e.slips = &slips;
        e.items = &items;
        e.appliedReceipts = &applied;
        e.cashItemMode = cashItemMode;
        return e;
    }
    db::ConnectionPtr EntryConnection() override { return connection; }
    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry& e) override
    {
        return std::make_unique<payment::cash::CashReceiptNumbering>(e.vatChosen, e.nonVatChosen);
    }
    void DisableTotalAmount() override { done << "disable total"; }
    void FocusPayor() override { done << "focus payor"; }
    void FocusChargeSlip() override { done << "focus slip"; }
    void SetReceiptNumber(const QString& number) override
    {
        entry.receiptNumber = number;
        done << "number " + number;
    }
    QString FindNextReceiptNumber() override { return payment::cash::FindNextReceiptNumber(entry.vatChosen); }
    void ShowPrinterPrompt(const QString& series) override { done << "printer " + series; }
    void ShowChange() override { done << "change"; }
    void ResetForNextPayment() override
    {
        entry = ReceiptEntry();
        InitSlipGrid(slips);
        InitItemGrid(items, true);
        InitTRGrid(applied);
        SetReceiptNumber(FindNextReceiptNumber());
        done << "reset";
    }
    void SetCashItemMode(bool on) override { cashItemMode = on; }

    // Sets a slip line's cells by column.
    void line(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        if (slips.Rows() <= row) slips.SetRows(row + 1);
        for (const auto& [column, text] : cells) slips.SetTextMatrix(row, column, text);
    }

    // The complete payment: two charge slips of an in-patient, an overall
    // discount, cash with change, a check, a card and an applied PR.
    void completePayment()
    {
        entry.payor = "JUAN O'BRIEN";
        entry.receiptNumber = "OR001201I";
        entry.paymentCode = "CI - INPATIENT";
        entry.idNum = "2600123";
        entry.totalAmount = "1350.00";
        entry.totalPayment = "1350.00";
        entry.cashAmount = "350.00";
        entry.cashTendered = "500.00";
        entry.checkAmount = "500.00";
        entry.checkNum = "CK-778";
        entry.draweeBank = "HARBOUR COMMERCIAL BANK";
        entry.checkDate = QDate(2026, 3, 12);
        entry.cardAmount = "500.00";
        entry.card = "VISA";
        entry.approval = "AP-1";
        entry.cardDate = QDate(2026, 3, 12);
        entry.discount = "50";
        entry.discountType = "SC - SENIOR CITIZEN";
        entry.SlipDescription = "LABORATORY";
        line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS1001"}, {SlipCol::Code, "LB"},
                 {SlipCol::Description, "LABORATORY"}, {SlipCol::Net, "900.00"}, {SlipCol::Amount, "1000.00"},
                 {SlipCol::DiscCode, "SC"}, {SlipCol::DiscPercent, "10"}, {SlipCol::DiscAmount, "100.00"},
                 {SlipCol::AccountCode, "1-01-100"}, {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "2600123"},
                 {SlipCol::SourceID, "LB"}});
        line(2, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS1002"}, {SlipCol::Code, "XR"},
                 {SlipCol::Description, "X-RAY"}, {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"},
                 {SlipCol::AccountCode, "1-01-200"}, {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "2600123"},
                 {SlipCol::SourceID, "XR"}});
        const int pr = applied.AddRow();
        applied.SetTextMatrix(pr, TRCol::RefNum, "PR0000290I");
        applied.SetTextMatrix(pr, TRCol::Amount, "500");
    }
};

// Another cashier's terminal that saves (writes billing and station) while
// a box whose text starts with `prefix` is shown, and answers every box.  A
// box shown while the save's transaction holds its locks makes those writes
// fail, which writeFailed keeps.
class OtherTerminal : public ui::MessageHook
{
public:
    OtherTerminal(const testsupport::TestServer& server, QString prefix)
        : m_server(server), m_prefix(std::move(prefix)), m_previous(ui::SetMessageHook(this))
    {
    }
    ~OtherTerminal() override { ui::SetMessageHook(m_previous); }
    OtherTerminal(const OtherTerminal&) = delete;
    OtherTerminal& operator=(const OtherTerminal&) = delete;

    QStringList texts;
    QString writeFailed;

    std::optional<ui::Answer> onMessage(const ui::MessageRecord& box) override
    {
        texts << box.text;
        if (!box.text.startsWith(m_prefix)) return ui::Answer::OK;
        ++m_saves;
        try {
            m_server.exec(QString("billing..spCash_UpdateReceipt3 'C02','1000','2000','%1','I','P0007','1',"
                                  "'Pedro Reyes','O', ' 15', ' 0', '300', 'M', '50','V', ''")
                              .arg(1300 + m_saves));
            m_server.exec(QString("INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) "
                                  "VALUES ('26009%1', '03/12/2026')")
                              .arg(m_saves, 2, 10, QChar('0')));
        } catch (const std::exception& e) {
            writeFailed = e.what();
        }
        return ui::Answer::OK;
    }
    std::optional<ui::InputReply> onInput(const ui::InputRecord&) override { return std::nullopt; }

private:
    const testsupport::TestServer& m_server;
    QString m_prefix;
    ui::MessageHook* m_previous;
    int m_saves = 0;
};

// The hospital, the cashier's working values, the posters and the screen.
struct SaveWorld
{
    explicit SaveWorld(const QStringList& extraRows = {}) : printing(hospitalRows + extraRows)
    {
        UseSaveTerminal();
        screen.connection = printing.server.connect();
        posters.Register(LineKind::ChargeSlip, StandInPoster);
    }

    printingtest::PrintingWorld printing;
    FakeScreen screen;
    LinePosters posters;

    const testsupport::TestServer& server() const { return printing.server; }
    std::optional<SaveResult> save() { return SaveHandler(screen, posters).Run(); }
    QString counters() const
    {
        db::Recordset rs = printing.server.connect()->OpenRecordset(
            "select ORNumber, ORNumberV from billing..tbCashReceiptTerminal where TerminalID = 'C01'");
        return rs.Fields("ORNumber").Text() + "/" + rs.Fields("ORNumberV").Text() + " memory "
               + QString::number(session::Working().ORNumber) + "/" + QString::number(session::Working().ORNumberV);
    }
};

} // namespace savetest
