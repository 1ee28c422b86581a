#pragma once
// What the manual save tests share: a small hospital with cashier C01 logged
// in, whose terminal's manual counter (300, suffix "M") is stored, a charge
// slip of an out-patient and a temporary receipt open for applying; receipts
// printed to PDF; a stand-in of the manual OR screen that the Save handler
// drives with the manual series, save and posters; and a complete manual
// payment: a typed line with a discount and the charge slip, an applied
// temporary receipt, cash and a card.

#include "payment/manual/ManualEntryData.h"
#include "payment/manual/ManualReceiptNumbering.h"
#include "payment/manual/ManualReceiptSave.h"
#include "payment/save/SaveHandler.h"

#include "session/WorkingValues.h"
#include "printing/PrintingTestSupport.h"
#include "services/LinePostings.h"
#include "services/PrintQString.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace manualsave {

using namespace payment;
using namespace payment::manual;

inline const QStringList hospitalRows = {
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) VALUES ('C01', 'MARIA', 'LUZ', 'SANTOS')",
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('C02', 'PEDRO', 'REYES')",
    "INSERT INTO patient_Data..tbHospitalInfo (Company, Address1) VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road, Port Elling')",
    "INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, "
    "CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift) "
    "VALUES ('C01', 1000, 2000, 1201, 'I', 'P0007', '1', 'Maria L. Santos', 'O', 15, 0, 300, 'M', 50, 'V', '1')",
    "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000290I', 200.00, 'C01', '')",
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, "
    "Status) VALUES ('CS000305', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'XR', '1-01-200', '')",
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
    line.amount = slips.TextMatrix(row, SlipCol::Amount).toDouble();
    line.user = "C01";
    line.lineKind = "P";
    line.collectionDate = "03/12/2026";
    line.receiptNumber = receiptNumber;
    line.slipReference = slips.TextMatrix(row, SlipCol::Reference);
    save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(line));
    save.Printer().AddDetail(QString(), slips.TextMatrix(row, SlipCol::Reference), QString(),
                             db::Currency::fromDouble(slips.TextMatrix(row, SlipCol::Amount).toDouble()),
                             receiptNumber, QString(), 1, db::Currency(), QString(), db::Currency(), db::Currency(),
                             db::Currency());
}

// The manual save, keeping the printout of each receipt it prints.
class RecordingSave : public ManualReceiptSave
{
public:
    RecordingSave(const ReceiptEntry& e, db::ConnectionPtr c, ReceiptNumbering& n, const LinePosters& p,
                  std::vector<ManualPrintout>& printed)
        : ManualReceiptSave(e, std::move(c), n, p), m_printed(printed)
    {
    }

protected:
    void FillPrintout(printing::clsReceiptPrinting& printer, const QString& receiptNumber,
                      db::Currency netTotal) override
    {
        m_printed.push_back(Printout(netTotal));
        ManualReceiptSave::FillPrintout(printer, receiptNumber, netTotal);
    }

private:
    std::vector<ManualPrintout>& m_printed;
};

// The manual OR screen as the Save handler sees it, recording what was done
// to it and the printout of every receipt its save prints.
class FakeManualScreen : public ReceiptSaveScreen
{
public:
    ReceiptEntry entry;
    TextGrid slips{1}, items{1}, applied{0};
    db::ConnectionPtr connection;
    QStringList done;
    std::vector<ManualPrintout> printed;

    FakeManualScreen()
    {
        InitSlipGrid(slips, SlipColumns());
        InitItemGrid(items, true);
        InitTRGrid(applied);
    }

    ReceiptEntry Entry() override
    {
        ReceiptEntry e = entry;
        e.slips = &slips;
        e.items = &items;
        e.appliedReceipts = &applied;
        return e;
    }
    db::ConnectionPtr EntryConnection() override { return connection; }
    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry&) override
    {
        return std::make_unique<ManualReceiptNumbering>();
    }
    std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& e, db::ConnectionPtr c, ReceiptNumbering& n,
                                      const LinePosters& p) override
    {
        return std::make_unique<RecordingSave>(e, std::move(c), n, p, printed);
    }
    bool OneLineNeedsNoSlip(const QString& code) const override
    {
        return code.startsWith('P') || code.startsWith('D');
    }
    PaymentCodeRules CodeRules() const override { return ManualCodes; }
    TenderRules Tendering() override { return ManualTender; }
    void DisableTotalAmount() override { done << "disable total"; }
    void FocusPayor() override { done << "focus payor"; }
    void FocusChargeSlip() override { done << "focus slip"; }
    void SetReceiptNumber(const QString& number) override
    {
        entry.receiptNumber = number;
        done << "number " + number;
    }
    QString FindNextReceiptNumber() override { return FindNextFreeNumber(ManualSeries()); }
    void ResetForNextPayment() override
    {
        entry = ReceiptEntry();
        InitSlipGrid(slips, SlipColumns());
        InitItemGrid(items, true);
        InitTRGrid(applied);
        SetReceiptNumber(FindNextReceiptNumber());
        done << "reset";
    }

    void line(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        if (slips.Rows() <= row) slips.SetRows(row + 1);
        for (const auto& [column, text] : cells) slips.SetTextMatrix(row, column, text);
    }
    void item(const std::vector<std::pair<int, QString>>& cells)
    {
        const int r = items.Rows() == 2 && items.TextMatrix(1, ItemCol::SlipRef).isEmpty() ? 1 : items.AddRow();
        for (const auto& [column, text] : cells) items.SetTextMatrix(r, column, text);
    }

    // A walk-in payor's manual receipt: a typed emergency-room fee of 500.00
    // less a senior discount of 100.00, and an out-patient's X-ray charge
    // slip of 650.00; 1,050.00 paid by 200.00 of a temporary receipt and
    // 650.00 more in cash (900.00 tendered) and 200.00 by card.
    void completePayment()
    {
        entry.payor = "ANA O'NEIL";
        entry.receiptNumber = "OR00300M";
        entry.paymentCode = "CA - CASH TRANS/OPD";
        entry.idNum = "CASH";
        entry.accountName = "HARBOUR SHIPPING";
        entry.totalAmount = "1,050.00";
        entry.totalPayment = "1,050.00";
        entry.cashAmount = "850.00";
        entry.cashTendered = "900.00";
        entry.cardAmount = "200.00";
        entry.card = "VISA";
        entry.approval = "AP-7";
        entry.cardDate = QDate(2026, 3, 12);
        entry.checkDate = QDate(2026, 3, 12);
        line(1, {{SlipCol::Reference, "ER-17"}, {SlipCol::Code, "er"}, {SlipCol::Description, "EMERGENCY ROOM FEE"},
                 {SlipCol::Net, "400.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscCode, "SC"},
                 {SlipCol::DiscPercent, "20"}, {SlipCol::DiscAmount, "100.00"}, {SlipCol::AccountCode, "4-01-100"},
                 {SlipCol::ItemID, "ER001"}, {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"}, {SlipCol::SourceID, "ER"},
                 {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
        line(2, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS000305"}, {SlipCol::Description, "X-RAY CS000305"},
                 {SlipCol::Net, "650.00"}, {SlipCol::Amount, "650.00"}, {SlipCol::DiscAmount, "0.00"},
                 {SlipCol::AccountCode, "1-01-200"}, {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "O260001"},
                 {SlipCol::SourceID, "XR"}});
        for (const auto& [code, description, gross] :
             {std::tuple{"XR001", "CHEST PA", "450.00"}, std::tuple{"XR002", "SKULL AP", "200.00"}})
            item({{ItemCol::DeptCode, "XR"}, {ItemCol::ItemCode, code}, {ItemCol::Description, description},
                  {ItemCol::Quantity, "1"}, {ItemCol::GrossAmount, gross}, {ItemCol::SlipRef, "CS000305"}});
        const int pr = applied.AddRow();
        applied.SetTextMatrix(pr, TRCol::RefNum, "PR0000290I");
        applied.SetTextMatrix(pr, TRCol::Amount, "200");
    }
};

// The hospital, the cashier's working values, the posters and the screen.
struct ManualSaveWorld
{
    explicit ManualSaveWorld(const QStringList& extraRows = {}) : printing(hospitalRows + extraRows)
    {
        session::WorkingValues& w = session::Working();
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.ORFrom = 1000;
        w.ORTo = 2000;
        w.ORNumber = 1201;
        w.ORSuffix = "I";
        w.ORNumberV = 50;
        w.SuffixV = "V";
        w.PRNumber = 15;
        w.DiagnosticNumber = 0;
        w.ManualORNumber = 300;
        w.ManualSuffix = "M";
        w.PrincipalOR = "P0007";
        w.Batch = "1";
        w.Shift = "1";
        w.CashierName = "Maria L. Santos";
        w.ReceiptType = "O";
        w.CollectorID = "C01";
        w.UVAKEdition = true;
        // The manual receipt opens in the viewer whatever these say.
        w.DirectPrint = true;
        w.ViewReceipt = false;
        screen.connection = printing.server.connect();
        posters = ManualLinePosters();
        posters.Register(LineKind::Deposit, StandInPoster);
        posters.Register(LineKind::CompanyPayment, StandInPoster);
    }

    printingtest::PrintingWorld printing;
    FakeManualScreen screen;
    LinePosters posters;

    const testsupport::TestServer& server() const { return printing.server; }
    // Saves, closing the receipt viewer each receipt opens; `viewed` counts them.
    std::optional<SaveResult> save()
    {
        printingtest::ModalCloser closer;
        auto result = SaveHandler(screen, posters).Run();
        viewed += closer.closed;
        return result;
    }
    int viewed = 0;
    // The manual counter stored and in memory.
    QString counter() const
    {
        db::Recordset rs = printing.server.connect()->OpenRecordset(
            "select ManualORNumber, ORNumber from billing..tbCashReceiptTerminal where TerminalID = 'C01'");
        return rs.Fields("ManualORNumber").Text() + " memory " + QString::number(session::Working().ManualORNumber);
    }
};

} // namespace manualsave
