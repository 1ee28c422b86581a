// What the memo scenarios leave stored, row by row, column by column: the
// memo lines, the goods back on the stock card and the pharmacy's card, the
// advice lines settled and the deposit on the patient's bill.  The rows are
// those the memo stored before its engine took typed amounts and named
// values, so that the engine's inner changes are seen to store the same.
#include "ProcessingWorld.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

const frmCreditMemo::Variant Refund = frmCreditMemo::Variant::Refund;
const frmCreditMemo::Variant Deposit = frmCreditMemo::Variant::Deposit;

// Every column of every row a query reads, "name=value" joined by "|", the
// moment of the run made plain.
QStringList dump(const QString& sql)
{
    // Two shapes of moment are matched: ISO date and time with an optional fraction, and M/D/YYYY
    // followed by a time with optional seconds and AM or PM. Both need the time part, so a bare
    // date stays as stored and is compared literally: the stock card's TransDate becomes <now>,
    // while CutOffDate=3/10/2026 and the bill row's TransDate=3/10/2026 are left alone.
    const QRegularExpression now("\\d{4}-\\d\\d-\\d\\d[ T]\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?|\\d\\d?/\\d\\d?/\\d{4} "
                                 "\\d\\d?:\\d\\d(:\\d\\d)?( ?[AP]M)?");
    QStringList out;
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(sql);
    // A query that finds nothing leaves the list empty, so a missing row shows up as an absent
    // entry and not as a blank one.
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            // NULL is spelled out so that it can be told from an empty text: a memo line has
            // CashIDNum=NULL from the deposit screen and CashIDNum=1001 from the refund screen,
            // while its Status= is empty but not NULL. A column holding the text NULL would read
            // the same.
            QString value = rs.Fields(i).IsNull() ? QString("NULL") : rs.Fields(i).Text();
            // The column's name goes in with its value, so a column renamed, added or moved
            // changes the row's text even when the values are the same. The replacement works
            // inside the value, so a moment within a longer text is made plain too.
            cells << rs.FieldName(i) + "=" + value.replace(now, "<now>");
        }
        out << cells.join('|');
    }
    return out;
}

// Reads the tables in a fixed sequence that the expected list follows, so moving a query here
// means moving its rows in all five blocks. A table without matching rows adds nothing, which is
// why the refund screen's blocks have no bill row.
QStringList storedRows()
{
    // CM42 and RV12 are the numbers the scenarios are expected to store under, the second for the
    // refund voucher. No expected row carries CM43, so a row stored under that number would appear
    // as an extra entry and fail the comparison.
    const QString memos = " IN ('CM42', 'CM43', 'RV12')";
    QStringList out;
    out << dump("SELECT * FROM Billing..tbCashCreditMemo WHERE CMNumber" + memos + " ORDER BY rowid");
    // Each table keeps the memo's number in a column of its own: RefNum here, Remarks2 on the
    // pharmacy's card, whose RefNum is the receipt's, and Memo on the bill, whose RefNum is
    // RP0000650I. Filtering all of them by RefNum would lose rows.
    out << dump("SELECT * FROM INVENTORY..tbStockCard WHERE RefNum" + memos + " ORDER BY rowid");
    out << dump("SELECT * FROM Billing..tbPharmaCardStockcard WHERE Remarks2" + memos + " ORDER BY rowid");
    out << dump("SELECT * FROM Billing..tbCashCreditAdvice WHERE CANumber = 'CA0000104' ORDER BY rowid");
    out << dump("SELECT * FROM billing..tbBillDailyBill WHERE Memo" + memos + " ORDER BY rowid");
    out << dump("SELECT LineID, Held FROM Billing..vwHeldLines WHERE RefNum = 'OR0000650I' ORDER BY LineID");
    return out;
}

struct Scenario
{
    const char* name;
    frmCreditMemo::Variant variant;
    // Brings the opened screen to the point where only the processing button is left to press. It
    // runs before the message boxes are scripted.
    std::function<void(Screen&)> readied;
    // The button's object name: cmdCancel(0) processes all the rows, cmdProcessInv the row last
    // clicked.
    const char* button;
};

} // namespace

// Runs each scenario, gathers its rows under a heading of its name, and compares everything in one
// go at the end, so the order of the scenarios has to be that of the expected blocks.
TEST(MemoStoredRows, EachScenarioStoresTheRowsItStoredBefore)
{
    const Scenario scenarios[] = {
        {"an advice, all, refund screen", Refund, [](Screen& s) { ready(s, "CA0000104", true); }, "cmdCancel(0)"},
        {"a receipt's vial picked and 2 of 3 returned, refund voucher", Refund,
         [](Screen& s) {
             // The last argument asks for the refund voucher, and the rows of this scenario are
             // therefore numbered RV12 and not CM42.
             ready(s, "OR0000650I", false, true);
             // A failed ASSERT returns from this lambda and not from the test, so the loop would
             // still go on to press the button, with the quantity left untyped.
             ASSERT_TRUE(s.pickPosted(answerPicker("PH0003")));
             // Two of the three vials at 500 each make the 1000 on the memo line, the stock card
             // (as -1000) and the pharmacy's card. The advice's line for one vial stays open.
             s.typeInto(1, col::QtyRet, "2");
         },
         "cmdCancel(0)"},
        {"typed receipt lines, all, refund screen", Refund,
         [](Screen& s) {
             ready(s, "OR0000650I", false);
             // Stored as LB001 at 250 and one PH0003 at 99.5. The laboratory item gets a memo line
             // but no stock or pharmacy row. The vial's stock row still says -500, while its memo
             // line and pharmacy row carry the typed 99.5.
             typeReceiptLines(s);
         },
         "cmdCancel(0)"},
        {"an advice's second row individually, deposit screen", Deposit,
         [](Screen& s) {
             readyDeposit(s, "CA0000104", true);
             // Clicking the second row makes it the one to be processed. The vial's 500 is then
             // stored and deposited, and PH0001, the first row, gets no memo line and keeps its
             // advice line open.
             s.clickCell(2, col::Description);
         },
         "cmdProcessInv"},
        {"typed receipt lines, all, deposit screen", Deposit,
         [](Screen& s) {
             readyDeposit(s, "OR0000650I", false);
             // The deposit is one bill row for the whole memo: 250 + 99.5 = 349.5. It carries
             // admission 260001 although the memo lines' own IDNum is empty.
             typeReceiptLines(s);
         },
         "cmdCancel(0)"},
    };
    QStringList all;
    for (const Scenario& c : scenarios) {
        SCOPED_TRACE(c.name);
        // Made anew for each scenario, since the expected numbers rely on a fresh start: every
        // block begins again at memo LineID=3, StockCardID=9 and PharmaCardID=1, with the full
        // amounts held. Declared before the screen, it is destroyed after it.
        Processing p;
        Screen s(c.variant);
        c.readied(s);
        MessageBoxScript boxes;
        processWith(s, c.button, boxes);
        // The success message is expected as the second box. value(1) gives an empty text when
        // fewer boxes were shown, so that case fails the check without reading past the list.
        // EXPECT lets the rows be gathered even then.
        EXPECT_EQ(boxes.texts().value(1), "Credit Memo Advise has been processed.") << boxes.texts().join('|').toStdString();
        // The heading tells in a failure which scenario a row belongs to. QString is needed around
        // the prefix because two plain character pointers cannot be added.
        all << QString("== ") + c.name << storedRows();
    }
    // Literals that follow one another without a comma join into a single row, so the comma ends
    // an entry; dropping one merges two rows. The queries mostly select every column, so a column
    // added to one of those tables has to be added to its rows here.
    const QStringList expected = {
        "== an advice, all, refund screen",
        "LineID=3|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum=260001"
        "|HospNum=H000101|PatientName=DELA CRUZ, JUAN|RevenueID=PH|ItemID=PH0001"
        "|Description=PARACETAMOL 500MG|Quantity=2|Amount=180|UserID=1001|CashIDNum=1001|Status="
        "|ReceiptLine=21",
        "LineID=4|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum=260001"
        "|HospNum=H000101|PatientName=DELA CRUZ, JUAN|RevenueID=PH|ItemID=PH0003"
        "|Description=CEFUROXIME 750MG VIAL|Quantity=1|Amount=500|UserID=1001|CashIDNum=1001|Status="
        "|ReceiptLine=22",
        "StockCardID=9|LocationCode=PH|TransType=CASH|Source=CASH|ItemID=PH0001|TransDate=<now>"
        "|RevenueID=PH|RefNum=CM42|Quantity=-2|UnitCost=0|Amount=-180|UserID=1001|DiscountCode=|DrCr=D"
        "|LocationID=PH1|PatientClass=IPD|ChargeSlip=CS-PH-0281|Status=O|Discounted=False"
        "|DiscountAmount=0|IDNum=NULL|AccountCode=NULL|PostedBy=spCash_ProcessCMAdvise|SaleID=4",
        "StockCardID=10|LocationCode=PH|TransType=CASH|Source=CASH|ItemID=PH0003|TransDate=<now>"
        "|RevenueID=PH|RefNum=CM42|Quantity=-1|UnitCost=0|Amount=-500|UserID=1001|DiscountCode=|DrCr=D"
        "|LocationID=PH1|PatientClass=IPD|ChargeSlip=CS-PH-0281|Status=O|Discounted=False"
        "|DiscountAmount=0|IDNum=NULL|AccountCode=NULL|PostedBy=spCash_ProcessCMAdvise|SaleID=5",
        "PharmaCardID=1|CardNum=|ItemID=PH0001|RefNum=OR0000650I|Quantity=2|CardTypeID=|GrossAmount=200"
        "|DiscountAmount=20|NetAmount=180|CardDiscount=0|Remarks1=CM|Remarks2=CM42|CashPrice=NULL"
        "|PostedAt=<now>",
        "PharmaCardID=2|CardNum=|ItemID=PH0003|RefNum=OR0000650I|Quantity=1|CardTypeID=|GrossAmount=500"
        "|DiscountAmount=0|NetAmount=500|CardDiscount=0|Remarks1=CM|Remarks2=CM42|CashPrice=NULL"
        "|PostedAt=<now>",
        "LineID=4|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0001|Quantity=2|RecordStatus=P",
        "LineID=5|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0003|Quantity=1|RecordStatus=P",
        "LineID=21|Held=180",
        "LineID=22|Held=1000",
        "LineID=23|Held=250",
        "== a receipt's vial picked and 2 of 3 returned, refund voucher",
        "LineID=3|CMNumber=RV12|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum=260001"
        "|HospNum=H000101|PatientName=DELA CRUZ, JUAN|RevenueID=PH|ItemID=PH0003"
        "|Description=CEFUROXIME 750MG VIAL|Quantity=2|Amount=1000|UserID=1001|CashIDNum=1001|Status="
        "|ReceiptLine=22",
        "StockCardID=9|LocationCode=PH|TransType=CASH|Source=CASH|ItemID=PH0003|TransDate=<now>"
        "|RevenueID=PH|RefNum=RV12|Quantity=-2|UnitCost=0|Amount=-1000|UserID=1001|DiscountCode=|DrCr=D"
        "|LocationID=PH1|PatientClass=IPD|ChargeSlip=CS-PH-0281|Status=O|Discounted=False"
        "|DiscountAmount=0|IDNum=NULL|AccountCode=NULL|PostedBy=spCash_ProcessCMAdvise|SaleID=5",
        "PharmaCardID=1|CardNum=|ItemID=PH0003|RefNum=OR0000650I|Quantity=2|CardTypeID=|GrossAmount=1000"
        "|DiscountAmount=0|NetAmount=1000|CardDiscount=0|Remarks1=CM|Remarks2=RV12|CashPrice=NULL"
        "|PostedAt=<now>",
        "LineID=4|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0001|Quantity=2|RecordStatus=",
        "LineID=5|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0003|Quantity=1|RecordStatus=",
        "LineID=21|Held=360",
        "LineID=22|Held=500",
        "LineID=23|Held=250",
        "== typed receipt lines, all, refund screen",
        "LineID=3|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum="
        "|HospNum=|PatientName=DELA CRUZ, JUAN|RevenueID=LB|ItemID=LB001|Description=COMPLETE BLOOD COUNT"
        "|Quantity=1|Amount=250|UserID=1001|CashIDNum=1001|Status=|ReceiptLine=23",
        "LineID=4|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum="
        "|HospNum=|PatientName=DELA CRUZ, JUAN|RevenueID=PH|ItemID=PH0003"
        "|Description=CEFUROXIME 750MG VIAL|Quantity=1|Amount=99.5|UserID=1001|CashIDNum=1001|Status="
        "|ReceiptLine=22",
        "StockCardID=9|LocationCode=PH|TransType=CASH|Source=CASH|ItemID=PH0003|TransDate=<now>"
        "|RevenueID=PH|RefNum=CM42|Quantity=-1|UnitCost=0|Amount=-500|UserID=1001|DiscountCode=|DrCr=D"
        "|LocationID=PH1|PatientClass=IPD|ChargeSlip=CS-PH-0281|Status=O|Discounted=False"
        "|DiscountAmount=0|IDNum=NULL|AccountCode=NULL|PostedBy=spCash_ProcessCMAdvise|SaleID=5",
        "PharmaCardID=1|CardNum=|ItemID=PH0003|RefNum=OR0000650I|Quantity=1|CardTypeID=|GrossAmount=99.5"
        "|DiscountAmount=0|NetAmount=99.5|CardDiscount=0|Remarks1=CM|Remarks2=CM42|CashPrice=NULL"
        "|PostedAt=<now>",
        "LineID=4|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0001|Quantity=2|RecordStatus=",
        "LineID=5|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0003|Quantity=1|RecordStatus=P",
        "LineID=21|Held=360",
        "LineID=22|Held=1400.5",
        "LineID=23|Held=0",
        "== an advice's second row individually, deposit screen",
        "LineID=3|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum=260001"
        "|HospNum=H000101|PatientName=DELA CRUZ, JUAN|RevenueID=PH|ItemID=PH0003"
        "|Description=CEFUROXIME 750MG VIAL|Quantity=1|Amount=500|UserID=1001|CashIDNum=NULL|Status="
        "|ReceiptLine=22",
        "StockCardID=9|LocationCode=PH|TransType=CASH|Source=CASH|ItemID=PH0003|TransDate=<now>"
        "|RevenueID=PH|RefNum=CM42|Quantity=-1|UnitCost=0|Amount=-500|UserID=1001|DiscountCode=|DrCr=D"
        "|LocationID=PH1|PatientClass=IPD|ChargeSlip=CS-PH-0281|Status=O|Discounted=False"
        "|DiscountAmount=0|IDNum=NULL|AccountCode=NULL|PostedBy=spCash_ProcessCMAdvise|SaleID=5",
        "PharmaCardID=1|CardNum=|ItemID=PH0003|RefNum=OR0000650I|Quantity=1|CardTypeID=|GrossAmount=500"
        "|DiscountAmount=0|NetAmount=500|CardDiscount=0|Remarks1=CM|Remarks2=CM42|CashPrice=NULL"
        "|PostedAt=<now>",
        "LineID=4|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0001|Quantity=2|RecordStatus=",
        "LineID=5|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0003|Quantity=1|RecordStatus=P",
        "LineID=5|IDNum=260001|Payor=DELA CRUZ, JUAN SORIANO|Amount=500|UserID=1001|LineKind=C|CheckNum="
        "|LineMark=|Source=|ReferenceNo=|TransDate=3/10/2026|PayorIDNum=260001|TransCode=RP|ItemID="
        "|PatientType=I|RefNum=RP0000650I|LineType=|ChargeSlip=|Quantity=0|DiscountCode=|Discount=0"
        "|PaymentLetter=|FirstMark=N|SecondMark=N|WTaxYN=|AccountNum=|Memo=CM42|PostedAt=<now>",
        "LineID=21|Held=360",
        "LineID=22|Held=1000",
        "LineID=23|Held=250",
        "== typed receipt lines, all, deposit screen",
        "LineID=3|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum="
        "|HospNum=|PatientName=DELA CRUZ, JUAN|RevenueID=LB|ItemID=LB001|Description=COMPLETE BLOOD COUNT"
        "|Quantity=1|Amount=250|UserID=1001|CashIDNum=NULL|Status=|ReceiptLine=23",
        "LineID=4|CMNumber=CM42|RefNum=OR0000650I|ReportDate=3/6/2026|CutOffDate=3/10/2026|IDNum="
        "|HospNum=|PatientName=DELA CRUZ, JUAN|RevenueID=PH|ItemID=PH0003"
        "|Description=CEFUROXIME 750MG VIAL|Quantity=1|Amount=99.5|UserID=1001|CashIDNum=NULL|Status="
        "|ReceiptLine=22",
        "StockCardID=9|LocationCode=PH|TransType=CASH|Source=CASH|ItemID=PH0003|TransDate=<now>"
        "|RevenueID=PH|RefNum=CM42|Quantity=-1|UnitCost=0|Amount=-500|UserID=1001|DiscountCode=|DrCr=D"
        "|LocationID=PH1|PatientClass=IPD|ChargeSlip=CS-PH-0281|Status=O|Discounted=False"
        "|DiscountAmount=0|IDNum=NULL|AccountCode=NULL|PostedBy=spCash_ProcessCMAdvise|SaleID=5",
        "PharmaCardID=1|CardNum=|ItemID=PH0003|RefNum=OR0000650I|Quantity=1|CardTypeID=|GrossAmount=99.5"
        "|DiscountAmount=0|NetAmount=99.5|CardDiscount=0|Remarks1=CM|Remarks2=CM42|CashPrice=NULL"
        "|PostedAt=<now>",
        "LineID=4|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0001|Quantity=2|RecordStatus=",
        "LineID=5|CANumber=CA0000104|Payee=DELA CRUZ, JUAN|RevenueID=PH|RefNum=OR0000650I"
        "|ChargeSlip=CS-PH-0281|ItemID=PH0003|Quantity=1|RecordStatus=P",
        "LineID=5|IDNum=260001|Payor=DELA CRUZ, JUAN SORIANO|Amount=349.5|UserID=1001|LineKind=C"
        "|CheckNum=|LineMark=|Source=|ReferenceNo=|TransDate=3/10/2026|PayorIDNum=260001|TransCode=RP"
        "|ItemID=|PatientType=I|RefNum=RP0000650I|LineType=|ChargeSlip=|Quantity=0|DiscountCode="
        "|Discount=0|PaymentLetter=|FirstMark=N|SecondMark=N|WTaxYN=|AccountNum=|Memo=CM42|PostedAt=<now>",
        "LineID=21|Held=360",
        "LineID=22|Held=1400.5",
        "LineID=23|Held=0",
    };
    // The comparison is exact in content and order. On failure the rows actually read are printed
    // one to a line, under their headings.
    EXPECT_EQ(all, expected) << all.join("\n").toStdString();
}
