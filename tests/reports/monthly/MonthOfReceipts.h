#pragma once
// Receipts with doctors' fees, saved through the program's own save and its
// real line posters, by two collectors over March 2026 and a few days around
// it, and the report files opened, given their values and rendered as the
// menu items hand them to the report engine.
//
//   OR  day         collector shift  payment                           paid by
//   1   03/02/2026  C01       1      in-patient 260010: Dr. Alba's fee  cash
//                                    3,000 (10 % withheld), Dr. Bravo's
//                                    5,000 (none withheld)
//   2   03/09/2026  C01       1      company C001 for admission 260002:  check
//                                    Dr. Alba's fee 2,000 of which it
//                                    withholds 200, Dr. Cruz's 1,500
//   3   03/15/2026  C02       2      walk-in O260001: Dr. Cruz's fee      card
//                                    1,500 less a 300 discount, 15 %
//                                    withheld
//   4   03/31/2026  C02       2      in-patient 260010: hospital bill     cash and
//                                    1,000, Dr. Bravo's fee 2,500 (10 %)  check
//   5   02/27/2026  C01       1      260010: Dr. Alba's fee 4,000 (10 %)  cash
//   6   04/01/2026  C01       1      260010: Dr. Alba's fee 1,000 (10 %)  cash
//   7   12/30/2025  C01       1      260010: Dr. Bravo's fee 600          cash
//   8   03/20/2026  C01       1      260010: Dr. Alba's fee 700 (10 %),   cash
//                                    cancelled afterwards
//   9   03/25/2026  C01       1      a manual receipt: company C001 for   cash
//                                    admission 260002, Dr. Cruz's fee
//                                    1,000 of which it withholds 150
//
// Dr. Alba and Dr. Cruz are paid to a bank account, Dr. Bravo is not.

#include "../../payment/save/screen/PosterWorld.h"
#include "../../payment/manual/ManualSaveWorld.h"

#include "printing/modReports.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"

#include <optional>

namespace monthlytest {

using namespace postertest;
using Cells = std::vector<std::pair<int, QString>>;

inline const QStringList Hospital = {
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate, BankAccount, TIN) "
    "VALUES ('D1', 'ALBA', 'ANA', 'UB2001', 10, '0012-3456-78', '111-222-333-000')",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate, BankAccount, TIN) "
    "VALUES ('D2', 'BRAVO', 'BEN', 'UB2002', 10, '', '444-555-666-000')",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate, BankAccount, TIN) "
    "VALUES ('D3', 'CRUZ', 'CARL', 'UB2003', 15, '0055-1212-90', '777-888-999-000')",
    "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('FP', 'PROFESSIONAL FEE')",
    "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('HB', 'HOSPITAL BILL')",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H0010', 'SANTOS', 'ELENA')",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H0020', 'GARCIA', 'LUIS')",
    "INSERT INTO patient_Data..tbPatient (IDNum, HospNum) VALUES ('260010', 'H0010')",
    "INSERT INTO patient_Data..tbPatient (IDNum, HospNum) VALUES ('260002', 'H0020')",
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('C03', 'NOBODY', 'ELSE')",
};

// A fee line as the fee dialog leaves it on the patient's own payment.
inline Cells PatientFee(const QString& doctorCode, const QString& amount, const QString& rate)
{
    return {{SlipCol::Mark, "*"}, {SlipCol::Reference, "MD" + doctorCode}, {SlipCol::Code, "FP"},
            {SlipCol::Description, "PROFESSIONAL FEE"}, {SlipCol::Net, amount}, {SlipCol::Amount, amount},
            {SlipCol::DiscAmount, "0.00"}, {SlipCol::AccountCode, "8"}, {SlipCol::ItemID, doctorCode},
            {SlipCol::SourceID, "MD"}, {SlipCol::FeeWithTax, rate.isEmpty() ? "N" : "Y"},
            {SlipCol::FeeSecondFlag, "N"}, {SlipCol::WithholdingTax, rate}};
}

struct Receipt
{
    QDate day;
    QString collector;
    QString shift;
    QString paymentCode;
    QString idNum;
    std::vector<Cells> lines;
    double check = 0;
    double card = 0;
};

class MonthOfReceipts
{
public:
    MonthOfReceipts() : world(Hospital)
    {
        const QString company = "COMPANY PAYMENT";
        const Cells companyFee = {{SlipCol::Mark, "*"}, {SlipCol::Reference, "260002"}, {SlipCol::Code, "FP"},
                                  {SlipCol::Description, "DR. ALBA, ANA"}, {SlipCol::ItemID, "UB2001"},
                                  {SlipCol::FeeWithTax, "Y"}, {SlipCol::FeeSecondFlag, "Y"}};
        auto with = [](Cells cells, const Cells& more) {
            cells.insert(cells.end(), more.begin(), more.end());
            return cells;
        };
        const std::vector<Receipt> receipts = {
            {QDate(2026, 3, 2), "C01", "1", "IN - INPATIENT", "260010",
             {PatientFee("UB2001", "3,000.00", "10"), PatientFee("UB2002", "5,000.00", "")}},
            {QDate(2026, 3, 9), "C01", "1", company, "C001",
             {with(companyFee, {{SlipCol::Amount, "2,000.00"}, {SlipCol::WithholdingTax, "200.00"},
                                {SlipCol::Net, "1,800.00"}}),
              with(companyFee, {{SlipCol::ItemID, "UB2003"}, {SlipCol::Description, "DR. CRUZ, CARL"},
                                {SlipCol::Amount, "1,500.00"}, {SlipCol::WithholdingTax, "0.00"},
                                {SlipCol::Net, "1,500.00"}})},
             3300},
            {QDate(2026, 3, 15), "C02", "2", "OP - OUTPATIENT", "O260001",
             {with(PatientFee("UB2003", "1,500.00", "15"),
                   {{SlipCol::DiscCode, "SC"}, {SlipCol::DiscAmount, "300.00"}, {SlipCol::Net, "1,200.00"}})},
             0, 1200},
            {QDate(2026, 3, 31), "C02", "2", "IN - INPATIENT", "260010",
             {{{SlipCol::Mark, "*"}, {SlipCol::Reference, "HB"}, {SlipCol::Code, "HB"},
               {SlipCol::Description, "HOSPITAL BILL"}, {SlipCol::Net, "1,000.00"}, {SlipCol::Amount, "1,000.00"},
               {SlipCol::AccountCode, "2600123"}, {SlipCol::ItemID, "ROOM"}, {SlipCol::FeeWithTax, "N"},
               {SlipCol::FeeSecondFlag, "Y"}, {SlipCol::WithholdingTax, "0"}},
              PatientFee("UB2002", "2,500.00", "10")},
             2000},
            {QDate(2026, 2, 27), "C01", "1", "IN - INPATIENT", "260010", {PatientFee("UB2001", "4,000.00", "10")}},
            {QDate(2026, 4, 1), "C01", "1", "IN - INPATIENT", "260010", {PatientFee("UB2001", "1,000.00", "10")}},
            {QDate(2025, 12, 30), "C01", "1", "IN - INPATIENT", "260010", {PatientFee("UB2002", "600.00", "")}},
            {QDate(2026, 3, 20), "C01", "1", "IN - INPATIENT", "260010", {PatientFee("UB2001", "700.00", "10")}},
        };
        for (const Receipt& r : receipts) numbers << save(r);
        // Cancelled as the receipt corrections mark a cancelled receipt.
        world.server().exec("UPDATE billing..tbCashORMaster SET Status = 'C', CancelDate = '03/21/2026' "
                            "WHERE RefNum = '" + numbers.last() + "'");
        numbers << saveManual(with(companyFee, {{SlipCol::ItemID, "UB2003"}, {SlipCol::Description, "DR. CRUZ, CARL"},
                                                {SlipCol::Amount, "1,000.00"}, {SlipCol::WithholdingTax, "150.00"},
                                                {SlipCol::Net, "850.00"}}));
        // The program's working values as start-up leaves them.
        session::WorkingValues& w = session::Working();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
        w.ReportPath = printingtest::shippedReports();
    }

    PosterWorld world;
    QStringList numbers;   // the receipts' numbers, in the table's order

    const testsupport::TestServer& server() const { return world.server(); }
    // The program's folder of report files, as the build lays it beside the program.
    static QString programFolder() { return QDir(QString(CASHIER_SERVER_DIR) + "/../ProgramFolder").absolutePath(); }

private:
    QString save(const Receipt& r)
    {
        session::WorkingValues& w = session::Working();
        w.CutOffDate = QDateTime(r.day, QTime(0, 0));
        w.Shift = r.shift;
        w.CollectorID = r.collector;
        if (r.collector != "C01") other.emplace(r.collector, world.server());
        else if (other) {
            other.reset();
            back.emplace("C01", world.server());
        }
        FakeScreen& s = world.screen();
        s.entry.payor = r.paymentCode.startsWith("CO") ? "HARBOR HEALTH PLAN" : "SANTOS, ELENA";
        s.entry.paymentCode = r.paymentCode;
        s.entry.idNum = r.idNum;
        s.entry.accountNum = "H0010";
        s.entry.payorHospnum = "H0010";
        for (size_t i = 0; i < r.lines.size(); ++i) world.line(int(i) + 1, r.lines[i]);
        world.payInCash();
        const db::Currency total = s.entry.totalAmount.Stored();
        const db::Currency check = db::Currency::fromDouble(r.check);
        const db::Currency card = db::Currency::fromDouble(r.card);
        const QString cash = (total - check - card).toFixed(2);
        s.entry.cashAmount = s.entry.cashTendered = TypedAmount::Of(cash);
        if (r.check > 0) {
            s.entry.checkAmount = TypedAmount::Of(check.toFixed(2));
            s.entry.checkNum = "CK-" + r.day.toString("MMdd");
            s.entry.draweeBank = "HARBOUR COMMERCIAL BANK";
            s.entry.checkDate = r.day;
        } else {
            s.entry.checkNum.clear();
        }
        if (r.card > 0) {
            s.entry.cardAmount = TypedAmount::Of(card.toFixed(2));
            s.entry.card = "VISA";
            s.entry.approval = "AP-" + r.day.toString("MMdd");
            s.entry.cardDate = r.day;
        }
        const QString number = s.entry.receiptNumber;
        MessageBoxScript boxes;
        const auto result = world.save();
        EXPECT_TRUE(result && result->outcome == SaveOutcome::Saved)
            << number.toStdString() << ": " << (result ? result->error.toStdString() : "no result");
        return number;
    }

    // A manual receipt of the company, on the manual screen's save and posters.
    QString saveManual(const Cells& line)
    {
        session::WorkingValues& w = session::Working();
        w.CutOffDate = QDateTime(QDate(2026, 3, 25), QTime(0, 0));
        w.Shift = "1";
        w.CollectorID = "C01";
        manualsave::FakeManualScreen screen;
        screen.connection = world.server().connect();
        screen.entry.payor = "HARBOR HEALTH PLAN";
        screen.entry.receiptNumber = "OR00300M";
        screen.entry.paymentCode = "CO - COMPANY PAYMENT";
        screen.entry.idNum = "C001";
        screen.entry.accountNum = "H0020";
        screen.line(1, line);
        screen.entry.totalAmount = screen.entry.totalPayment = TypedAmount::Of("850.00");
        screen.entry.cashAmount = screen.entry.cashTendered = TypedAmount::Of("850.00");
        MessageBoxScript boxes;
        printingtest::ModalCloser closer;
        const auto result = SaveHandler(screen, payment::ManualLinePosters()).Run();
        EXPECT_TRUE(result && result->outcome == SaveOutcome::Saved)
            << (result ? result->error.toStdString() : "no result");
        return "OR00300M";
    }

    std::optional<testsupport::CurrentUserFixture> other;
    std::optional<testsupport::CurrentUserFixture> back;
};

} // namespace monthlytest
