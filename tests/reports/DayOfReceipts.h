#pragma once
// A day of receipts on the demo hospital, saved through the program's own
// saves: the cash save engine with the real line posters, the manual OR
// save and the temporary receipt save, by two collectors (1001 Maria Santos
// in the first shift, 2001 Ramon Cruz in the second) on 03/12/2026:
//   1001 shift 1  an in-patient's deposit paid in cash          2,000.00
//   1001 shift 1  an in-patient's deposit paid by check          1,500.00
//   1001 shift 1  an in-patient's deposit by card, VAT series      800.00
//   1001 shift 1  an in-patient's deposit paid in cash, then
//                 cancelled in the cancellation window              700.00
//   1001 shift 1  a temporary receipt: an in-patient's hospital
//                 bill paid 500.00 cash, 300.00 check and 200.00
//                 card, then posted as an OR in the TR posting
//                 window                                          1,000.00
//   2001 shift 2  a company's lump sum: a hospital bill and a
//                 doctor's fee, in cash                          1,300.00
//   2001 shift 2  a manual OR: a typed fee less a discount,
//                 cash and check                                   400.00
// Each receipt is one entry of `Day`, so that another kind of receipt is
// one line more.

#include "payment/entry/CellValues.h"
#include "session/WorkingValues.h"
#include "../payment/save/screen/SaveWorld.h"
#include "../payment/manual/ManualSaveWorld.h"
#include "../payment/temporary/TemporarySaveWorld.h"
#include "../corrections/CancellationWindow.h"

#include "corrections/frmORDetailedCancellation.h"
#include "corrections/frmORDisplay.h"
#include "payment/cash/CashGrids.h"
#include "payment/entry/LineAmounts.h"
#include "payment/SlipLoader.h"
#include "payment/temporary/frmTRPosting.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportPrinter.h"
#include "platform/text/Format.h"
#include "printing/PrintingTestSupport.h"
#include "reports/ReportLaunch.h"
#include "services/CurrentUserFixture.h"
#include "services/SqlValues.h"
#include "support/MessageBoxScript.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/TestServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace reportstest {

using namespace payment;

inline const QString DayText = "03/12/2026";

// The day is the test's own: the demo documents stored on it (those kept for
// the reversal windows) go first. Then the second collector's terminal, and
// the first's VAT counter.
inline const QStringList DayRows = {
    "DELETE FROM billing..tbCashChargeSlips WHERE RefNum IN (SELECT RefNum FROM billing..tbCashORMaster "
    "WHERE CutOffDate >= '2026-03-12' AND CutOffDate < '2026-03-13')",
    "DELETE FROM billing..tbCashORMaster WHERE CutOffDate >= '2026-03-12' AND CutOffDate < '2026-03-13'",
    // The day's counters of the second collector in place of the demo's.
    "DELETE FROM billing..tbCashReceiptTerminal WHERE TerminalID = '2001'",
    "INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, "
    "CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift) "
    "VALUES ('2001', 0, 99999999, 1501, 'I', '0001500', '1', 'Ramon D. Cruz', 'A', 401, 0, 901, 'M', 80, 'V', '2')",
    "UPDATE billing..tbCashReceiptTerminal SET ORNumberV = 50 WHERE TerminalID = '1001'",
};

struct Collector
{
    QString id;
    QString shift;
    double orNumber, orNumberV, manualNumber;
    QString manualSuffix;
    QString name;
    double prNumber;
};
inline const Collector Santos = {"1001", "1", 1201, 50, 801, "I", "Maria L. Santos", 31};
inline const Collector Cruz = {"2001", "2", 1501, 80, 901, "M", "Ramon D. Cruz", 401};

class DayOfReceipts
{
public:
    DayOfReceipts() : server(DayRows, true) { settle(); }
    // The day on a data folder of the test's own (one an upgrade brought
    // forward), as it stands.
    explicit DayOfReceipts(const QString& folder) : server(testsupport::TestServer::Existing{}, folder) { settle(); }

private:
    // The server's clock, the report printer and the hospital's working
    // values of the day.
    void settle()
    {
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(10, 0)); });
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        session::WorkingValues& w = session::Working();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
        w.ClientName = "DEMO";
        w.ReportPath = printingtest::shippedReports();
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.SeparateVATOR = true;
        w.DirectPrint = true;
        w.ViewReceipt = false;
        w.UVAKEdition = true;
    }

public:
    ~DayOfReceipts()
    {
        user.reset();
        report::SaveReportPrinterSetting("");
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    testsupport::TestServer server;

    // The rows a query answers, each its cells joined with "|", the rows
    // with a blank.
    QString read(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i) cells << rs.Fields(i).Text();
            rows << cells.join('|');
        }
        return rows.join(' ');
    }
    QTemporaryDir pdfs;
    std::unique_ptr<testsupport::CurrentUserFixture> user;
    QStringList saved;      // the receipt numbers, in the order saved
    QStringList cancelled;  // those cancelled since
    QStringList posted;     // the official receipts temporary ones were posted as

    // The collector logs in at the terminal with its counters and shift.
    // The patient and code look-ups on the program's connection, as the
    // main window opens them at log-in: the screens that look payors,
    // patients and revenue codes up need them.
    static void lookUps()
    {
        session::WorkingValues& w = session::Working();
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
        w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
        w.CodeLookup->Connection = w.DBConnection;
    }

    void logIn(const Collector& c)
    {
        user.reset();
        user = std::make_unique<testsupport::CurrentUserFixture>(c.id, server);
        session::WorkingValues& w = session::Working();
        // The supervisor's right that the reversal windows ask for, held for
        // the whole day whoever is logged in.
        if (w.CurrentUserRights.isEmpty()) w.CurrentUserRights = "AS";
        w.DBConnection = server.connect();
        w.CollectorID = c.id;
        w.Shift = c.shift;
        w.ORFrom = 0;
        w.ORTo = 99999999;
        w.ORNumber = c.orNumber;
        w.ORSuffix = "I";
        w.ORNumberV = c.orNumberV;
        w.SuffixV = "V";
        w.ManualORNumber = c.manualNumber;
        w.ManualSuffix = c.manualSuffix;
        w.PRNumber = c.prNumber;
        w.PrincipalOR = "P" + c.id;
        w.Batch = "1";
        w.ReceiptType = "A";
        w.CashierName = c.name;
    }

    // A receipt of a screen's save, its entry filled by `enter`, numbered
    // as the screen numbers it and saved with the screen's line posters.
    template <class Screen>
    void receipt(const std::function<void(Screen&)>& enter, const LinePosters& posters)
    {
        Screen screen;
        screen.connection = server.connect();
        enter(screen);
        screen.entry.receiptNumber = screen.FindNextReceiptNumber();
        save(screen, posters, screen.entry.receiptNumber);
    }
    // A receipt of the cash-transaction screen.
    void cashReceipt(const std::function<void(savetest::FakeScreen&)>& enter) { receipt(enter, CashLinePosters()); }
    // A receipt of the manual OR screen.
    void manualReceipt(const std::function<void(manualsave::FakeManualScreen&)>& enter)
    {
        receipt(enter, ManualLinePosters());
    }
    // A receipt of the temporary receipt screen.
    QString temporaryReceipt(const std::function<void(temporarysave::FakeTemporaryScreen&)>& enter)
    {
        receipt(enter, TemporaryLinePosters());
        return saved.value(saved.size() - 1);
    }

    // The whole day, in the order it happened.
    void Day()
    {
        logIn(Santos);
        cashReceipt([](savetest::FakeScreen& s) { deposit(s, "ANA CRUZ", "2000.00", Tender::Cash); });
        cashReceipt([](savetest::FakeScreen& s) { deposit(s, "BEN LIM", "1500.00", Tender::Check); });
        cashReceipt([](savetest::FakeScreen& s) {
            s.entry.vatChosen = true;
            s.entry.nonVatChosen = false;
            deposit(s, "CARLA DIAZ", "800.00", Tender::Card);
        });
        cashReceipt([](savetest::FakeScreen& s) { deposit(s, "DAN UY", "700.00", Tender::Cash); });
        cancelReceipt(saved.last());
        temporaryReceipt(inpatientsBill);
        postTemporaryReceipt(saved.last());
        logIn(Cruz);
        cashReceipt(companyWithDoctorsFee);
        manualReceipt(typedFee);
    }

    enum class Tender { Cash, Check, Card };

    // An in-patient's deposit of one line, paid whole by one tender.
    static void deposit(savetest::FakeScreen& s, const QString& payor, const QString& amount, Tender tender)
    {
        s.entry.payor = payor;
        s.entry.paymentCode = "DE - INPATIENT DEPOSIT";
        s.entry.idNum = "2600123";
        s.entry.accountNum = "H000451";
        s.entry.payorHospnum = "H000451";
        s.entry.transCode = "DE";
        s.line(1, {{SlipCol::Mark, "*"}, {SlipCol::Reference, "DEPOSIT"}, {SlipCol::Code, "DE"},
                   {SlipCol::Description, "DEPOSIT ON ACCOUNT"}, {SlipCol::Net, amount}, {SlipCol::Amount, amount},
                   {SlipCol::AccountCode, "2600123"}});
        pay(s.entry, amount, tender);
    }

    // An out-patient's assessment brought onto the cash screen and paid in cash.
    static void assessment(savetest::FakeScreen& s, const QString& number) { assessments(s, {number}); }
    // Assessments brought onto one cash receipt, a line each, and paid in
    // cash; the payor is the first one's.
    static void assessments(savetest::FakeScreen& s, const QStringList& numbers) { slips(s, numbers, false); }
    // An out-patient's charge slip (a department's) brought onto the cash
    // screen and paid in cash.
    static void chargeSlip(savetest::FakeScreen& s, const QString& number) { slips(s, {number}, true); }
    // Slips, charge slips or assessments, brought onto one cash receipt, a
    // line each, and paid in cash; the payor is the first one's.
    static void slips(savetest::FakeScreen& s, const QStringList& numbers, bool chargeSlips)
    {
        db::Currency total;
        int row = 1;
        for (const QString& number : numbers) {
            LoadedSlip slip;
            SlipLoader loader(*session::Working().DBConnection, s.items, slip, session::Working().ClientName);
            ASSERT_TRUE(chargeSlips ? loader.LoadChargeSlip(number, "", [](const SlipMessage&) {})
                                    : loader.LoadAssessment(number, ""))
                << number.toStdString();
            s.line(row, savetest::LoadedLine(slip));
            if (row == 1) {
                s.entry.payor = slip.SlipPayeeName;
                s.entry.paymentCode = "CA - OUTPATIENT";
                s.entry.idNum = slip.SlipIDNum;
                s.entry.accountNum = "H000103";
            }
            total += slip.SlipAmount;
            ++row;
        }
        pay(s.entry, services::sql::Money(total), Tender::Cash);
    }

    static void pay(ReceiptEntry& e, const QString& amount, Tender tender)
    {
        e.totalAmount = e.totalPayment = TypedAmount::Of(amount);
        e.checkDate = e.cardDate = QDate(2026, 3, 12);
        switch (tender) {
        case Tender::Cash:
            e.cashAmount = e.cashTendered = TypedAmount::Of(amount);
            break;
        case Tender::Check:
            e.checkAmount = TypedAmount::Of(amount);
            e.checkNum = "CK-" + amount.left(2);
            e.draweeBank = "HARBOUR COMMERCIAL BANK";
            break;
        case Tender::Card:
            e.cardAmount = TypedAmount::Of(amount);
            e.card = "VISA";
            e.approval = "AP-" + amount.left(2);
            break;
        }
    }

    // An entry's tender made a check and a card payment in place of cash.
    static void payByCheckAndCard(ReceiptEntry& e, const QString& check, const QString& card)
    {
        e.cashAmount = e.cashTendered = TypedAmount();
        e.checkAmount = TypedAmount::Of(check);
        e.checkNum = "CK-" + check.left(2);
        e.draweeBank = "HARBOUR COMMERCIAL BANK";
        e.cardAmount = TypedAmount::Of(card);
        e.card = "VISA";
        e.approval = "AP-" + card.left(2);
    }

    // A company's lump sum: the hospital bill of 1,000.00 (its discount
    // posted beside it) and a doctor's fee of 300.00, paid in cash.
    static void companyWithDoctorsFee(savetest::FakeScreen& s)
    {
        s.entry.payor = "PORT ELLING SHIPYARD";
        s.entry.paymentCode = "LUMP SUM (COMPANY)";
        s.entry.idNum = "ACME-01";
        s.entry.accountNum = "H000451";
        s.entry.payorHospnum = "H000451";
        const std::vector<std::pair<int, QString>> bill = {
            {SlipCol::Mark, "*"}, {SlipCol::Reference, "HB"}, {SlipCol::Code, "HB"},
            {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Net, "1000.00"}, {SlipCol::Amount, "1,000.00"},
            {SlipCol::DiscCode, "CD"}, {SlipCol::DiscAmount, "150.00"}, {SlipCol::AccountCode, "2600123"},
            {SlipCol::ItemID, "ROOM"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "Y"},
            {SlipCol::WithholdingTax, "0"}};
        s.line(1, bill);
        s.line(1, {{SlipCol::DiscAmount, ""}});
        s.line(2, bill);
        s.line(2, {{SlipCol::Reference, "MD015"}, {SlipCol::Code, "FP"}, {SlipCol::ItemID, "DR015"},
                   {SlipCol::Description, "PROFESSIONAL FEE"}, {SlipCol::DiscAmount, ""}, {SlipCol::Amount, "300.00"},
                   {SlipCol::Net, "300.00"}});
        const QString total =
            LinesTotal(s.slips, s.items, s.cashItemMode, s.entry.paymentCode).value_or(db::Currency()).toFixed(2);
        pay(s.entry, total, Tender::Cash);
    }

    // A temporary receipt of an in-patient's two deposits, 250.00 (PY) and
    // 120.00 (PY2), paid in cash.
    static void twoDeposits(temporarysave::FakeTemporaryScreen& s)
    {
        s.entry.payor = "FE LIM";
        s.entry.paymentCode = "DE - INPATIENT DEPOSIT";
        s.entry.idNum = "2600123";
        s.entry.accountNum = "H000451";
        s.entry.payorHospnum = "H000451";
        for (const auto& [row, reference, amount] :
             {std::tuple{1, "PY", "250.00"}, std::tuple{2, "PY2", "120.00"}})
            s.line(row, {{SlipCol::Reference, reference}, {SlipCol::Code, "DE"}, {SlipCol::Description, "DEPOSIT"},
                         {SlipCol::Net, amount}, {SlipCol::Amount, amount}, {SlipCol::DiscAmount, "0.00"},
                         {SlipCol::AccountCode, "2600123"}});
        pay(s.entry, "370.00", Tender::Cash);
    }

    // A temporary receipt for Dr. Uy's fee of 45.00 on the in-patient
    // 2600123, paid in cash.
    static void feeOnTemporaryReceipt(temporarysave::FakeTemporaryScreen& s)
    {
        s.entry.payor = "EVA TAN";
        s.entry.paymentCode = "INPATIENT-BILL";
        s.entry.idNum = "2600123";
        s.entry.accountNum = "H000451";
        s.entry.payorHospnum = "H000451";
        s.line(1, {{SlipCol::Reference, "MD015"}, {SlipCol::Code, "FP"}, {SlipCol::Description, "PROFESSIONAL FEE"},
                   {SlipCol::Net, "45.00"}, {SlipCol::Amount, "45.00"}, {SlipCol::DiscAmount, "0.00"},
                   {SlipCol::AccountCode, "2600123"}, {SlipCol::ItemID, "DR015"}, {SlipCol::FeeWithTax, "N"},
                   {SlipCol::FeeSecondFlag, "N"}});
        pay(s.entry, "45.00", Tender::Cash);
    }

    // The in-patient 260001's fee of Dr. Reyes taken through the MD look-up
    // of the temporary receipt screen: the first of the patient's
    // professional-fee charges as the look-up lists it (its revenue code, the
    // doctor's code and name), its amount typed as 500.00, paid in cash.
    static void feeThroughTheMDLookUp(temporarysave::FakeTemporaryScreen& s)
    {
        db::Recordset fee = session::Working().DBConnection->OpenRecordset(
            "Billing..spCash_SearchProfCharges '260001','','','1', ''");
        ASSERT_FALSE(fee.Eof());
        s.entry.payor = "DELA CRUZ, JUAN";
        s.entry.paymentCode = "INPATIENT-BILL";
        s.entry.idNum = "260001";
        s.entry.accountNum = "H000101";
        s.entry.payorHospnum = "H000101";
        s.line(1, {{SlipCol::Reference, fee.Fields("DeptCode").Text() + fee.Fields("ItemCode").Text()},
                   {SlipCol::Code, "FP"}, {SlipCol::Description, fee.Fields("Description").Text()},
                   {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscAmount, "0.00"},
                   {SlipCol::AccountCode, "8"}, {SlipCol::ItemID, fee.Fields("ItemCode").Text()},
                   {SlipCol::SourceID, fee.Fields("DeptCode").Text()}, {SlipCol::FeeWithTax, "N"},
                   {SlipCol::FeeSecondFlag, "N"}});
        pay(s.entry, "500.00", Tender::Cash);
    }

    // A deposit of 45.00 on that patient's account, the temporary receipt
    // `pr` applied as its tender (its amount in the cash box, as the cash
    // screen puts it there).
    static void depositByTemporaryReceipt(savetest::FakeScreen& s, const QString& pr)
    {
        deposit(s, "EVA TAN", "45.00", Tender::Cash);
        const int row = s.applied.AddRow();
        s.applied.SetTextMatrix(row, payment::TRCol::RefNum, pr);
        payment::SetTyped(s.applied, row, payment::TRCol::Amount, "45");
    }

    // A walk-in's manual OR: an emergency-room fee of 500.00 less a senior
    // discount of 100.00, paid 250.00 in cash and 150.00 by check.
    static void typedFee(manualsave::FakeManualScreen& s)
    {
        s.entry.payor = "DINO REYES";
        s.entry.paymentCode = "CA - CASH TRANS/OPD";
        s.entry.idNum = "CASH";
        s.line(1, {{SlipCol::Reference, "ER-17"}, {SlipCol::Code, "er"}, {SlipCol::Description, "EMERGENCY ROOM FEE"},
                   {SlipCol::Net, "400.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscCode, "SC"},
                   {SlipCol::DiscPercent, "20"}, {SlipCol::DiscAmount, "100.00"}, {SlipCol::AccountCode, "4-01-100"},
                   {SlipCol::ItemID, "ER001"}, {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"}, {SlipCol::SourceID, "ER"},
                   {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
        pay(s.entry, "400.00", Tender::Cash);
        s.entry.cashAmount = s.entry.cashTendered = TypedAmount::Of("250.00");
        s.entry.checkAmount = TypedAmount::Of("150.00");
        s.entry.checkNum = "CK-77";
        s.entry.draweeBank = "HARBOUR COMMERCIAL BANK";
    }

    // A temporary receipt for an in-patient's hospital bill of 1,000.00,
    // paid 500.00 in cash, 300.00 by check and 200.00 by card.
    static void inpatientsBill(temporarysave::FakeTemporaryScreen& s)
    {
        s.entry.payor = "EVA TAN";
        s.entry.paymentCode = "INPATIENT-BILL";
        s.entry.idNum = "2600123";
        s.entry.accountNum = "H000451";
        s.entry.payorHospnum = "H000451";
        s.line(1, {{SlipCol::Reference, "HB"}, {SlipCol::Code, "PY"}, {SlipCol::Description, "HOSPITAL BILL"},
                   {SlipCol::Net, "1000.00"}, {SlipCol::Amount, "1000.00"}, {SlipCol::DiscAmount, "0.00"},
                   {SlipCol::AccountCode, "2600123"}});
        pay(s.entry, "1000.00", Tender::Cash);
        s.entry.cashAmount = s.entry.cashTendered = TypedAmount::Of("500.00");
        s.entry.checkAmount = TypedAmount::Of("300.00");
        s.entry.checkNum = "CK-30";
        s.entry.draweeBank = "HARBOUR COMMERCIAL BANK";
        s.entry.cardAmount = TypedAmount::Of("200.00");
        s.entry.card = "VISA";
        s.entry.approval = "AP-20";
    }

    // The temporary receipt posted as the cashier does it: its number typed
    // into the TR posting window and looked up, the OR proposed taken,
    // "&Post TR" pressed and confirmed; the OR prints.
    void postTemporaryReceipt(const QString& number)
    {
        payment::temporary::frmTRPosting window;
        auto* box = window.findChild<QLineEdit*>("txtPRNumber");
        box->clear();
        QTest::keyClicks(box, number);
        MessageBoxScript boxes;
        ASSERT_TRUE(window.ValidatePRNumber()) << boxes.texts().join(" | ").toStdString();
        const QString official = window.findChild<QLineEdit*>("txtORNumber")->text();
        boxes.answerNext(ui::Answer::Yes);
        printingtest::ModalCloser closer;
        window.findChild<QPushButton*>("cmdCancel(0)")->click();
        ASSERT_EQ(boxes.texts(), QStringList({"This will CANCEL the receipt. Do you want to proceed?"}))
            << boxes.texts().join(" | ").toStdString();
        posted << official;
    }

    // The receipt cancelled as the cashier does it: the number typed into
    // the cancellation window, "Cancel OR" pressed and confirmed, with the
    // supervisor's right.
    void cancelReceipt(const QString& number)
    {
        session::Working().CurrentUserRights = "AS";
        ASSERT_EQ(correctionstest::CancelInWindow(number, 0),
                  QStringList({"This will CANCEL the receipt. Do you want to proceed?", "OR has been CANCELLED."}));
        cancelled << number;
    }

    // A figure of the collection reports over the collection dates of
    // `period` (a condition on m.CutOffDate), of one collector or of all,
    // from the stored rows: the standing official receipts' `column` as
    // received (m.Amount their totals before anything was handed back,
    // m.CashAmount, m.CheckAmount or m.CardAmount their tenders), and for the
    // total and the cash, less what the collector handed back on those
    // dates.
    QString collected(const QString& period, const QString& column, const QString& collector = {}) const
    {
        const QString standing = " from billing..tbCashORMaster m where m.RefNum like 'OR%' and "
                                 "isnull(m.Status, '') <> 'C' and ";
        const QString received = column != "m.Amount" ? column
                                                      : "m.Amount + (select isnull(sum(h.Amount), 0) from "
                                                        "billing..tbCashRefunds h where h.RefNum = m.RefNum)";
        const auto of = [&collector](const char* table) {
            return collector.isEmpty() ? QString() : QString(" and %1.UserID = '%2'").arg(table, collector);
        };
        double figure = number("select sum(" + received + ")" + standing + period + of("m"));
        if (column == "m.Amount" || column == "m.CashAmount") {
            // A cancelled receipt is void on its own day with what was handed
            // back of it that day; what was handed back on a later day stays
            // on that day, paid out of the cash the receipt took on its own.
            figure += number("select sum(h.Amount) from billing..tbCashRefunds h join billing..tbCashORMaster m on "
                             "m.RefNum = h.RefNum where m.RefNum like 'OR%' and m.Status = 'C' and h.CutOffDate >= "
                             "date(m.CutOffDate, '+1 day') and " + period + of("m"));
            figure -= number("select sum(h.Amount) from billing..tbCashRefunds h join billing..tbCashORMaster m on "
                             "m.RefNum = h.RefNum where m.RefNum like 'OR%' and not (isnull(m.Status, '') = 'C' and "
                             "h.CutOffDate < date(m.CutOffDate, '+1 day')) and "
                             + QString(period).replace("m.CutOffDate", "h.CutOffDate") + of("h"));
        }
        return text::Format(figure, "#,##0.00");
    }
    double number(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        return rs.Eof() || rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number();
    }

private:
    void save(ReceiptSaveScreen& screen, const LinePosters& posters, const QString number)
    {
        MessageBoxScript boxes;
        printingtest::ModalCloser closer;
        const auto result = SaveHandler(screen, posters).Run();
        ASSERT_TRUE(result) << number.toStdString() << ": " << boxes.texts().join(" | ").toStdString();
        ASSERT_EQ(result->outcome, SaveOutcome::Saved)
            << number.toStdString() << ": " << result->error.toStdString() << " " << boxes.texts().join(" | ").toStdString();
        saved << number;
    }
};

// The line adjustment window (OR Detailed Cancellation) on a receipt, the
// receipt looked up now: each line it lists as "description|amount" into
// `listed` when given; when `tag` is given, the lines it picks tagged, and
// "&Adjust tagged items" confirmed when the press runs.  The press answers
// the boxes shown (a look-up refused before adjusting: its refusal).
inline correctionstest::Press AdjustLinesLater(const QString& receipt,
                                               const std::function<bool(const QTreeWidgetItem&)>& tag,
                                               QStringList* listed = nullptr)
{
    auto window = std::make_shared<corrections::frmORDetailedCancellation>();
    window->show();
    MessageBoxScript told;
    auto* box = window->findChild<QLineEdit*>("txtORNumber");
    box->clear();
    QTest::keyClicks(box, receipt);
    if (!window->ValidateORNumber()) {
        EXPECT_TRUE(tag) << "refused: " << told.texts().join(" | ").toStdString();
        return [refused = told.texts()] { return refused; };
    }
    auto* list = window->findChild<QTreeWidget*>("grdDetails");
    bool tagged = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (listed) *listed << row->text(3) + "|" + row->text(4);
        if (tag && tag(*row)) {
            row->setCheckState(0, Qt::Checked);
            tagged = true;
        }
    }
    return [window, tag = bool(tag), tagged, before = told.texts()] {
        MessageBoxScript told;
        if (tag) {
            // With nothing tagged the window asks nothing.
            if (tagged) told.answerNext(ui::Answer::OK);
            window->cmdCancel_Click(1);
        }
        return before + told.texts();
    };
}
// ... adjusted at once.
inline QStringList AdjustLines(const QString& receipt, const std::function<bool(const QTreeWidgetItem&)>& tag,
                               QStringList* listed = nullptr)
{
    return AdjustLinesLater(receipt, tag, listed)();
}

} // namespace reportstest
