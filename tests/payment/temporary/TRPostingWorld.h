#pragma once
// What the TR posting tests share: a small hospital with cashier C01 logged
// in on a terminal whose non-VAT OR counter is 100 (suffix "I"), the stored
// receipts OR0000100I and OR000101I (the cash screen's spelling), and the
// temporary receipt PR0000015I as its save stores it: the receipt header
// (status open, walk-in payor), its two lines (a pharmacy item that moved
// the stock card, a laboratory test), the stock-card movement and the
// charge slip it paid; beside it a cancelled PR0000016I and a posted
// PR0000017I.  Receipts print to PDF files.

#include "payment/temporary/frmTRPosting.h"

#include "printing/PrintingTestSupport.h"
#include "services/PrintQString.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QLineEdit>
#include <QTest>
#include <QPushButton>

namespace trposting {

inline const QStringList rows = {
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('C01', 'MARIA', 'SANTOS')",
    "INSERT INTO patient_Data..tbHospitalInfo (Company, Address1) VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road')",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('PH', 'PHARMACY', 'PH1')",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID) VALUES ('LB', 'LABORATORY', '')",
    "INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH')",
    "INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, "
    "CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift) "
    "VALUES ('C01', 1, 9999, 100, 'I', 'OR0000500I', '1', 'Maria L. Santos', 'A', 18, 0, 300, 'M', 50, 'V', '1')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('OR0000100I', '03/12/2026', 1, 'C01', '')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('OR000101I', '03/12/2026', 1, 'C01', '')",
    // The temporary receipt to post.
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, PaymentFrom, "
    "PaymentType, PrincipalOR, Status) VALUES ('PR0000015I', '03/12/2026 08:40', '03/12/2026', 340, 340, 'C01', 'CASH', "
    "'REYES, ANA', 'CA', 'OR0000500I', '')",
    "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, "
    "DiscountAmount, NetAmount, RefNo, UserID, Particulars, DrCr, IDNum, SourceID, TransDate, TransactionType) VALUES "
    "('PR0000015I', 'CS-PH-01', 'PH', 'PH0001', 90, '', 0, 0, 90, 'CS-PH-01', 'C01', 'PARACETAMOL', 'CR', 'CASH', 'PH', "
    "'03/12/2026 08:40', 'PH')",
    "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, "
    "DiscountAmount, NetAmount, RefNo, UserID, Particulars, DrCr, IDNum, SourceID, TransDate, TransactionType) VALUES "
    "('PR0000015I', 'CS-LB-02', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-02', 'C01', 'O''NEIL TEST', 'CR', 'CASH', 'LB', "
    "'', 'LB')",
    "INSERT INTO INVENTORY..tbStockCard (LocationCode, ItemID, RefNum, Quantity, Amount, ChargeSlip) VALUES "
    "('PH', 'PH0001', 'PR0000015I', 2, 90, 'CS-PH-01')",
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Name, Status, RefNum) VALUES ('CS-PH-01', 'REYES, ANA', 'P', 'PR0000015I')",
    // Refused ones.
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES ('PR0000016I', '03/12/2026', 5, 'C01', 'C')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status, AppliedOR) VALUES ('PR0000017I', '03/12/2026', 5, 'C01', 'P', 'OR0000090I')",
};

// What is stored of the posting: the PR's status, the OR's header, the
// lines and stock under each number (count and sum), the slip's receipt
// and the stored counter.
inline QString stored(const testsupport::TestServer& server, const QString& orNumber = "OR0000102I")
{
    auto one = [&](const QString& sql) {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        if (rs.Eof()) return QString("-");
        QStringList texts;
        for (int i = 0; i < rs.FieldCount(); ++i) texts << rs.Fields(i).Text();
        return texts.join('>');
    };
    const QString q = "'" + orNumber + "'";
    return QString("pr %1 or %2 pr-lines %3/%4 or-lines %5/%6 pr-stock %7 or-stock %8 slip %9 counter %10")
        .arg(one("select Status, AppliedOR from billing..tbCashORMaster where RefNum = 'PR0000015I'"),
             QString::number(server.count("select * from billing..tbCashORMaster where RefNum = " + q)),
             QString::number(server.count("select * from billing..tbCashChargeSlips where RefNum = 'PR0000015I'")),
             one("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = 'PR0000015I'"),
             QString::number(server.count("select * from billing..tbCashChargeSlips where RefNum = " + q)),
             one("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = " + q),
             one("select sum(Quantity) from INVENTORY..tbStockCard where RefNum = 'PR0000015I'"),
             one("select sum(Quantity) from INVENTORY..tbStockCard where RefNum = " + q),
             one("select RefNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS-PH-01'"))
        .arg(one("select ORNumber from billing..tbCashReceiptTerminal where TerminalID = 'C01'"));
}

inline const QString storedNothing =
    "pr > or 0 pr-lines 2/340 or-lines 0/ pr-stock 2 or-stock  slip PR0000015I counter 100";
inline const QString storedWhole =
    "pr P>OR0000102I or 1 pr-lines 4/0 or-lines 2/340 pr-stock 0 or-stock 2 slip OR0000102I counter 103";

struct World
{
    printingtest::PrintingWorld printing{rows};
    payment::temporary::frmTRPosting dialog;

    World()
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.ORFrom = 1;
        w.ORTo = 9999;
        w.ORNumber = 100;
        w.ORSuffix = "I";
        w.PRNumber = 18;
        w.ManualORNumber = 300;
        w.ManualSuffix = "M";
        w.ORNumberV = 50;
        w.SuffixV = "V";
        w.PrincipalOR = "OR0000500I";
        w.Batch = "1";
        w.CashierName = "Maria L. Santos";
        w.ReceiptType = "A";
        w.DirectPrint = true;
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.ServerDate = "03/12/2026 09:00:00";
    }

    const testsupport::TestServer& server() const { return printing.server; }
    template <typename T> T* find(const char* name) { return dialog.findChild<T*>(name); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    QPushButton* post() { return find<QPushButton>("cmdCancel(0)"); }

    // The PR typed and looked up.
    bool lookUp(const QString& typed = "PR0000015I")
    {
        box("txtPRNumber")->clear();
        QTest::keyClicks(box("txtPRNumber"), typed);
        return dialog.ValidatePRNumber();
    }
};

} // namespace trposting
