// The look-up classes over the demo hospital: an exact code loads at once, a
// partial one offers the pick list, nothing found says so.
#include "lookups/clsAccountCode.h"
#include "lookups/clsAssess.h"
#include "lookups/clsCardBatch.h"
#include "lookups/clsCashier.h"
#include "lookups/clsDepositType.h"
#include "lookups/clsDiscountCode.h"
#include "lookups/clsDoctor.h"
#include "lookups/clsHospitalNumber.h"
#include "lookups/clsOR.h"
#include "lookups/clsOtherCharges.h"
#include "lookups/clsReceiptDetails.h"
#include "lookups/clsReference.h"
#include "lookups/clsRefundVoucher.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/PrintQString.h"
#include "../suite/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace lookups;

namespace {

// Runs a look-up on the code and tells its properties, "|" between them.
using Lookup = std::function<bool(QString& code, QString& properties)>;

// Each run of the returned function builds a fresh C, so nothing carries over from one stage of a
// case to the next. The properties are described whether or not the code was found; that lets the
// tests check what a failed look-up leaves behind.
template <class C, class Describe>
Lookup lookup(Describe describe)
{
    return [describe](QString& code, QString& properties) {
        C object;
        const bool found = object.Validate(code);
        properties = describe(object).join('|');
        return found;
    };
}

// An unset date formats as empty text, so a batch stored with a null report date shows nothing
// between its bars.
QString date(const QDateTime& d) { return text::Format(d, "MM/dd/yyyy"); }

const Lookup kAccountCode = lookup<clsAccountCode>([](const clsAccountCode& c) {
    return QStringList{c.Code(), c.AccountName(), c.AccountCode(), c.RevenueID(), c.WithSubCode() ? "sub" : "-"};
});
const Lookup kHospitalNumber = lookup<clsHospitalNumber>(
    [](const clsHospitalNumber& c) { return QStringList{c.Code(), c.PatientName(), c.HospNo()}; });
// For the classes compared by code and description alone. The class is named where the case is
// listed, as in codeDescription<clsCashier>().
template <class C>
Lookup codeDescription()
{
    return lookup<C>([](const C& c) { return QStringList{c.Code(), c.Description()}; });
}
const Lookup kDoctor = lookup<clsDoctor>(
    [](const clsDoctor& c) { return QStringList{c.Code(), c.Description(), c.DoctorCode()}; });
// Other charges and discount codes answer to the same five accessors. They still keep apart: the
// cases below use SC as unknown to the first and MI as unknown to the second.
template <class C>
Lookup revenueCode()
{
    return lookup<C>([](const C& c) {
        return QStringList{c.RevenueID(), c.Revenue(), c.WithItems(), c.AccountCode(), c.GroupCode()};
    });
}
// Written out rather than built with lookup(), whose describe function sees the object and not the
// typed code. Validate writes the chosen batch back into the code: B9 typed and B0002 picked must
// end as "typed B0002".
const Lookup kCardBatch = [](QString& code, QString& properties) {
    clsCardBatch batch;
    const bool found = batch.Validate(code);
    properties = QStringList{batch.Batch(), date(batch.ReportDate()), "typed " + code}.join('|');
    return found;
};
const Lookup kOR = lookup<clsOR>([](const clsOR& c) {
    return QStringList{c.ORNum(), c.Doctor(), c.IDNum(), QString::number(c.Amount()), c.DoctorID(), c.DateIssue(),
                       c.WTaxYN() ? "wtax" : "-"};
});
// QString::number gives a double six significant digits, so the withholding tax is compared as
// 178.571 and a difference in a later digit would not show.
const Lookup kRefundVoucher = lookup<clsRefundVoucher>([](const clsRefundVoucher& c) {
    return QStringList{c.VoucherNum(), c.Doctor(), c.IDNum(), QString::number(c.RefundAmount()), c.AccountNum(),
                       QString::number(c.WTaxAmount()), QString::number(c.WTaxRate()), QString::number(c.VatRate()),
                       c.DoctorID(), c.DateIssue()};
});
// Fifteen fields in a fixed order; the expected strings must keep a bar for each, the empty ones
// too.
const Lookup kReceiptDetails = lookup<clsReceiptDetails>([](const clsReceiptDetails& c) {
    return QStringList{c.AssessID(), c.ChargeSlip(), c.RevenueID(), c.ItemID(), c.ExamName(), c.Amount().toString(),
                       c.DiscountType(), c.DiscountAmount().toString(), c.NetAmount().toString(), c.IDNum(),
                       QString::number(c.Quantity()), c.SourceID(), c.RequestDocID(), c.ReferenceCode(),
                       c.LocationID()};
});

// The look-up classes are built without being handed a connection, so each test gets a server of
// its own and puts its connection in the session's working values.
class LookupClasses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before the connection is set, so values left by an earlier test are gone
        // and the new connection stays.
        session::ResetWorkingValues();
        session::Working().DBConnection = server.connect();
    }
    // TearDown runs before the fixture's members are destroyed, so the shared working values are
    // reset while the server still exists.
    void TearDown() override { session::ResetWorkingValues(); }

    testsupport::TestServer server{{}, true};
};

// The driver's step that picks a row of the pick list by name and reports
// what the list showed, its count under it as the cashier reads it.
ModalDriver::Step pickRow(int row, QString* title, QStringList* shown, QString* footer = nullptr)
{
    // The step keeps the pointers and runs later, while the window is open, so the strings they
    // point to must outlive the look-up. A null footer means the caller does not want the count;
    // title and shown must be given.
    return [row, title, shown, footer](QWidget& w) {
        // The pick lists name their table in one of two ways, so the second name is tried when the
        // first is not there.
        auto* list = w.findChild<QTableWidget*>("grdDispWindow");
        if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
        *title = w.findChild<QLabel*>("lblTitle")->text();
        if (footer)
            *footer = w.findChild<QLabel*>("lblTotalCap")->text() + " " + w.findChild<QLabel*>("lblTotal")->text();
        // A receipt's items are told by the name in column 3; the other windows are read at column
        // 1.
        const int shownColumn = w.objectName() == "frmSearchBatch" ? 1 : w.objectName() == "frmReceiptDetails" ? 3 : 1;
        // A cell without an item is listed as empty text, so the list keeps one entry for each row
        // and row numbers still match.
        for (int r = 0; r < list->rowCount(); ++r) *shown << (list->item(r, shownColumn) ? list->item(r, shownColumn)->text() : "");
        // The row must be current before the select button is clicked, and the texts above are
        // read first, while the window is still up.
        list->setCurrentCell(row, w.objectName() == "frmSearchBatch" ? 0 : 1);
        ModalDriver::click(w, "cmdSelect");
    };
}

// The cashier picking that row of the next pick list shown.
struct Pick
{
    // Must be built before the look-up runs: Validate does not return until the list is closed,
    // and this step is what closes it. The step points into this object, so a Pick has to stay
    // where it was built.
    Pick(const char* window, int row) { driver.on(window, pickRow(row, &title, &listed, &footer)); }
    QString title;
    QStringList listed;
    QString footer;
    // Declared last, so it is destroyed first and its step cannot outlive the strings it fills.
    ModalDriver driver;
};

// Closes any pick list that opens, and tells which one did.
struct NoPickList
{
    // An unexpected list would hold the test inside its own event loop. The timer still fires in
    // that loop, finds the modal dialog, notes its name and rejects it, so the test goes on and
    // fails on the name in opened. It must be in scope before the look-up starts.
    NoPickList()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = modal->objectName();
                modal->reject();
            }
        });
        timer.start();
    }
    QTimer timer;
    QString opened;
};

} // namespace

// Each class goes through up to three stages, each with a fresh object: the exact code must load
// with no list, the partial one must open the named window and load the picked row, and the
// unknown one must fail with a message and no list. An empty exact or unknown code skips its
// stage.
TEST_F(LookupClasses, ExactPartialAndUnknownCodes)
{
    struct Case
    {
        const char* name;
        Lookup run;
        QString exact;             // empty: the class has no exact step
        QString exactProperties;
        QString partial;           // opens the list
        const char* window;
        QString title;
        QStringList listed;        // the list's shown column
        QString footer;            // the count under the list
        // Counted from 0, in the order the list shows its rows.
        int pick;
        QString pickedProperties;
        QString unknown;
    };
    // For the deposit type, A lists ADDITIONAL DEPOSIT before ADMISSION DEPOSIT, so row 0 loads AS
    // and not AD. The card batch differs: B9 matches no batch, yet all three are offered, highest
    // number first, and row 1 is B0002; with no code that fails outright while batches are stored,
    // its unknown is empty. The receipt item has no exact stage, since even a full receipt number
    // opens the list of its items. OR0002061 is listed twice, one row for each of its entries.
    const Case cases[] = {
        {"account code", kAccountCode, "CA", "CA|CASH ASSESSMENT|1010|LB|-", "C", "frmSearch", "Account Codes",
         {"CASH ASSESSMENT", "IN-PATIENT PAYMENT"}, "Total Records Listed: 2", 1, "CI|IN-PATIENT PAYMENT|1020|PP|-", "ZZ"},
        {"hospital number", kHospitalNumber, "", "", "H000102", "frmSearch", "Out-Patients",
         {"GARCIA, ELENA RAMOS"}, "Total Patients Listed: 1", 0, "H000102|GARCIA, ELENA RAMOS|H000102", "H9"},
        {"deposit type", codeDescription<clsDepositType>(), "AD", "AD|ADMISSION DEPOSIT", "A", "frmSearch",
         "DEPOSIT TYPE", {"ADDITIONAL DEPOSIT", "ADMISSION DEPOSIT"}, "Total Records Listed: 2", 0, "AS|ADDITIONAL DEPOSIT", "ZZ"},
        {"cashier", codeDescription<clsCashier>(), "1001", "1001|SANTOS, MARIA LOPEZ", "CR", "frmSearch", "EMPLOYEES",
         {"CRUZ, RAMON DIAZ"}, "Total Records Listed: 1", 0, "2001|CRUZ, RAMON DIAZ", "ZZ"},
        {"doctor", kDoctor, "D003", "D003|BAUTISTA, CARLOS |UB1003", "L", "frmSearch", "DOCTORS",
         {"LIM, ANGELA TAN"}, "Total Records Listed: 1", 0, "D002|LIM, ANGELA TAN|UB1002", "ZZ"},
        {"other charges", revenueCode<clsOtherCharges>(), "MI", "MI|MISCELLANEOUS|Y|D|OTH", "E", "frmSearch",
         "Other Charges", {"EMERGENCY ROOM"}, "Total Records Listed: 1", 0, "ER|EMERGENCY ROOM|Y|D|OTH", "SC"},
        {"discount code", revenueCode<clsDiscountCode>(), "SC", "SC|SENIOR CITIZEN DISCOUNT|N|D|DSC", "E",
         "frmSearch", "Discount Codes", {"EMPLOYEE DISCOUNT"}, "Total Records Listed: 1", 0, "EM|EMPLOYEE DISCOUNT|N|D|DSC", "MI"},
        {"card batch", kCardBatch, "B0002", "B0002|03/08/2026|typed B0002", "B9", "frmSearchBatch",
         "Credit Card Report Batch", {"B0003", "B0002", "B0001"}, "Total Records Listed: 3", 1, "B0002|03/08/2026|typed B0002", ""},
        {"doctor's OR", kOR, "OR0000052", "OR0000052|REYES, JOSE MARTIN|260001|3000|D001|3/12/2026|wtax", "OR",
         "frmSearchVoucher", "", {"OR0000052", "OR0002061", "OR0002061", "OR0002062"}, "Total Records: 4", 0,
         "OR0000052|REYES, JOSE MARTIN|260001|3000|D001|3/12/2026|wtax", "XX"},
        {"refund voucher", kRefundVoucher, "RF00000001",
         "RF00000001|REYES, JOSE MARTIN|260001|1785|0012-3456-78|178.571|10|12|D001|3/13/2026", "RF", "frmSearchVoucher",
         "", {"RF00000001", "RF00000002"}, "Total Records: 2", 1,
         "RF00000002|LIM, ANGELA TAN|260002|4500|0098-7654-32|500|10|0|D002|3/14/2026", "XX"},
        {"receipt item", kReceiptDetails, "", "", "OR0000051", "frmReceiptDetails", "Receipt Items",
         {"COMPLETE BLOOD COUNT", "URINALYSIS", "CHEST PA"}, "Total Records Listed: 3", 0,
         "AS000101|AS000101|LB|LB001|COMPLETE BLOOD COUNT|250||0|250|O260001|1|LB|D001|AS000101|", "OR404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxScript boxes;
        QString properties;
        if (!c.exact.isEmpty()) {
            NoPickList none;
            // The look-up takes the code by reference and may rewrite it, so it gets a copy of the
            // case's text.
            QString code = c.exact;
            EXPECT_TRUE(c.run(code, properties));
            EXPECT_EQ(properties, c.exactProperties);
            EXPECT_EQ(none.opened, "");
        }
        {
            Pick pick(c.window, c.pick);
            QString code = c.partial;
            EXPECT_TRUE(c.run(code, properties));
            EXPECT_EQ(properties, c.pickedProperties);
            EXPECT_EQ(pick.title, c.title);
            EXPECT_EQ(pick.listed, c.listed);
            EXPECT_EQ(pick.footer, c.footer);
        }
        if (!c.unknown.isEmpty()) {
            NoPickList none;
            QString code = c.unknown;
            EXPECT_FALSE(c.run(code, properties));
            EXPECT_EQ(none.opened, "");
            // The boxes are collected over all the stages of the case, so one text here also
            // proves that the exact and partial stages showed none.
            EXPECT_EQ(boxes.texts(), QStringList({"Item does not exists."}));
            EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
            // A fresh object that found nothing keeps its empty properties.
            EXPECT_TRUE(properties.remove(QRegularExpression("[|0-]")).isEmpty()) << properties.toStdString();
        }
    }
}

// Leaving an offered list is not the same as finding nothing: Validate returns false in both
// cases, but here no message follows.
TEST_F(LookupClasses, LeavingTheListChoosesNothingWithoutAMessage)
{
    MessageBoxScript boxes;
    ModalDriver driver;
    // Escape is sent to the search box inside the window, where the cashier would be typing.
    driver.on("frmSearch", [](QWidget& w) { QTest::keyClick(w.findChild<QLineEdit*>("txtSearchStr"), Qt::Key_Escape); });
    clsAccountCode code;
    EXPECT_FALSE(code.Validate("C"));
    EXPECT_EQ(code.Code(), "");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LookupClasses, TypedApostrophesAreLookedUpAsTyped)
{
    server.exec("INSERT INTO BUILD_FILE..tbCoDepositType (Code, Description) VALUES ('O''K', 'O''NEIL FUND')");
    // Started after the insert, so the first statement it holds is the look-up's own.
    testsupport::Recorder rec;
    clsDepositType deposit;
    EXPECT_TRUE(deposit.Validate("O'K"));
    EXPECT_EQ(deposit.Description(), "O'NEIL FUND");
    // The apostrophe is doubled inside the SQL literal, so O'K typed is sent as 'O''K' and matches
    // the stored O'K.
    EXPECT_EQ(rec.texts().first(), "select * from Build_File..tbCoDepositType where Code = 'O''K'");

    MessageBoxScript boxes;
    clsAccountCode account;
    // The apostrophes are part of the code looked for, so the whole text is compared as one value.
    // No account has it, and the answer is the usual message instead of a list.
    EXPECT_FALSE(account.Validate("X' OR '1'='1"));
    EXPECT_EQ(boxes.texts(), QStringList({"Item does not exists."}));
}

// Each row is inserted with little more than its key, and the look-ups must still find it: texts
// and dates come back empty, numbers as 0 and flags as unset.
TEST_F(LookupClasses, NullColumnsReadAsEmptyOrZero)
{
    server.exec("INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, WithSubCode) VALUES ('NL', NULL)");
    server.exec("INSERT INTO BILLING..tbCashCardBatch (Batch, ReportDate) VALUES ('B0009', NULL)");
    server.exec("INSERT INTO billing..tbBillRefundVoucher (VoucherNum) VALUES ('RF9')");
    server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ItemID) VALUES ('OR9', 'X1')");
    server.exec("INSERT INTO billing..tbBillDailyBill (RefNum, ItemID, Amount, WTaxYN) VALUES ('OR8', 'D003', NULL, NULL)");
    server.exec("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID) VALUES ('9009')");
    QString properties;
    QString code = "NL";
    EXPECT_TRUE(kAccountCode(code, properties));
    EXPECT_EQ(properties, "NL||||-");
    code = "RF9";
    EXPECT_TRUE(kRefundVoucher(code, properties));
    EXPECT_EQ(properties, "RF9|||0||0|0|0||");
    code = "OR8";
    EXPECT_TRUE(kOR(code, properties));
    // The row's ItemID, D003, comes back as the doctor's ID and brings his name with it; the null
    // amount reads 0 and the null tax flag "-".
    EXPECT_EQ(properties, "OR8|BAUTISTA, CARLOS ||0|D003||-");
    clsCashier cashier;
    EXPECT_TRUE(cashier.Validate("9009"));
    // The name is put together as last, comma, first, middle, as in SANTOS, MARIA LOPEZ. With all
    // three empty, the comma and the two spaces remain.
    EXPECT_EQ(cashier.Description(), ",  ");
    {
        Pick pick("frmReceiptDetails", 0);
        code = "OR9";
        EXPECT_TRUE(kReceiptDetails(code, properties));
        // The item key of a line paid without an assessment: "L" and its line.
        db::Recordset line =
            server.connect()->OpenRecordset("select LineID from billing..tbCashChargeSlips where RefNum = 'OR9'");
        // The insert gives no LineID, so the expected key is read back from the server. The zeros
        // are the amount, the discount, the net amount and the quantity.
        EXPECT_EQ(properties, "L" + line.Fields("LineID").Text() + "|||X1||0||0|0||0||||");
    }
    code = "B0009";
    EXPECT_TRUE(kCardBatch(code, properties));
    EXPECT_EQ(properties, "B0009||typed B0009");
}

TEST_F(LookupClasses, AChoiceThatCannotBeReadBackLoadsNothing)
{
    // A batch stored without a number is listed with an empty batch; looked
    // up again by that empty number it is not found.
    server.exec("INSERT INTO BILLING..tbCashCardBatch (Batch, ReportDate) VALUES (NULL, '01/01/2020')");
    MessageBoxScript boxes;
    // Row 3 is the fourth and last: the batch without a number sorts below B0001.
    Pick pick("frmSearchBatch", 3);
    QString code = "B9";
    QString properties;
    EXPECT_FALSE(kCardBatch(code, properties));
    EXPECT_EQ(pick.listed, QStringList({"B0003", "B0002", "B0001", ""}));
    EXPECT_EQ(boxes.texts(), QStringList({"Item does not exists."}));
    // Nothing of the picked row is kept, not even its stored date, and the typed code stays as it
    // was.
    EXPECT_EQ(properties, "||typed B9");
}

// With batches stored, an unmatched code offers them all; with none there is no list to offer, so
// the message comes at once and the code is left as typed.
TEST_F(LookupClasses, CardBatchesWithNoneStoredSayNothingExists)
{
    server.exec("DELETE FROM BILLING..tbCashCardBatch");
    MessageBoxScript boxes;
    clsCardBatch batch;
    QString code = "B0001";
    EXPECT_FALSE(batch.Validate(code));
    EXPECT_EQ(boxes.texts(), QStringList({"Item does not exists."}));
    EXPECT_EQ(code, "B0001");
}

// Search reports through Found and shows no box, whereas Validate on most of these classes does.
// The reference is the exception: its Validate fails without a message.
TEST_F(LookupClasses, QuietSearchesAndTheReferenceGiveNoMessage)
{
    MessageBoxScript boxes;
    clsDoctor doctor;
    // Searched by the doctor's code UB1002, while Code() answers with the ID, D002.
    doctor.Search("UB1002");
    EXPECT_TRUE(doctor.Found());
    EXPECT_EQ(doctor.Code(), "D002");
    doctor.Search("NOPE");
    EXPECT_FALSE(doctor.Found());
    // A failed search leaves the properties of the last one found, so a caller must ask Found
    // before reading them.
    EXPECT_EQ(doctor.Code(), "D002");

    clsRefundVoucher voucher;
    voucher.Search("RF00000002");
    EXPECT_TRUE(voucher.Found());
    EXPECT_EQ(voucher.DoctorID(), "D002");

    clsReference reference;
    EXPECT_TRUE(reference.Validate("DP"));
    EXPECT_EQ(reference.Description(), "DEPOSIT");
    EXPECT_FALSE(reference.Validate("ZZ"));
    EXPECT_TRUE(boxes.shown().empty());
}

// One clsAssess serves the whole test, so the patient, the account and the last choice carry over
// from step to step, and the order of the blocks matters.
TEST_F(LookupClasses, PendingAssessmentsAndProfessionalFees)
{
    testsupport::Recorder rec;
    MessageBoxScript boxes;
    clsAssess assess;

    assess.SetPatientName("NOBODY");
    EXPECT_FALSE(assess.ShowForm());
    EXPECT_EQ(boxes.texts(), QStringList({"No more pending assessments."}));
    EXPECT_EQ(assess.ResultCode(), "");

    {
        Pick pick("frmAssess", 1);
        assess.SetPatientName("NAVARRO");
        EXPECT_TRUE(assess.ShowForm());
        EXPECT_EQ(pick.title, "Assessment Entries");
        EXPECT_EQ(assess.ResultCode(), "AS000102");
    }
    // A first search with '2' tells whether there is anything to show. NOBODY gets no further;
    // NAVARRO has entries, so the search is sent again with '0' for the list.
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchAssess")),
              QStringList({"billing..spCash_SearchAssess '2','NOBODY'", "billing..spCash_SearchAssess '2','NAVARRO'",
                           "billing..spCash_SearchAssess '0','NAVARRO'"}));

    {
        // The walk-in's assessment has no revenue code: refused, the window
        // stays open until the cashier leaves it.
        ModalDriver driver;
        driver.on("frmAssess", [](QWidget& w) {
            ModalDriver::click(w, "cmdSelect");
            EXPECT_TRUE(w.isVisible());
            ModalDriver::click(w, "cmdCancel");
        });
        assess.SetPatientName("WALK");
        EXPECT_FALSE(assess.ShowForm());
        EXPECT_EQ(boxes.last().text, "Can't process assessments with no revenue code.\r\nPlease consult EDP!");
        // AS000102, chosen earlier, is cleared too, so an old choice cannot be taken for the
        // refused one.
        EXPECT_EQ(assess.ResultCode(), "");
    }

    {
        Pick pick("frmAssess", 0);
        assess.SetPatientName("260002");
        assess.SetAccountNum("C001");
        EXPECT_TRUE(assess.ShowPFForm());
        EXPECT_EQ(pick.title, "List of Professional Fees");
        // The result of a professional fee is the doctor's code, the one clsDoctor gives for D002,
        // and not an assessment number.
        EXPECT_EQ(assess.ResultCode(), "UB1002");
        EXPECT_EQ(assess.RevenueCode(), "MD");
    }
    // The search is sent twice here as well. The two texts differ by the space before 'C001', and
    // they are compared to the letter.
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchProfCharges")),
              QStringList({"billing..spCash_SearchProfCharges '260002','','','1', 'C001'",
                           "billing..spCash_SearchProfCharges '260002','','','1','C001'"}));

    // Cancelled: the code is cleared, the revenue code of the last choice kept.
    {
        ModalDriver driver;
        driver.on("frmAssess", [](QWidget& w) { ModalDriver::click(w, "cmdCancel"); });
        // The patient is still 260002, and without an account the list opens all the same.
        assess.SetAccountNum("");
        EXPECT_FALSE(assess.ShowPFForm());
        EXPECT_EQ(assess.ResultCode(), "");
        EXPECT_EQ(assess.RevenueCode(), "MD");
    }
    assess.SetPatientName("NOBODY");
    EXPECT_FALSE(assess.ShowPFForm());
    EXPECT_EQ(boxes.last().text, "No professional fees found.");
}
