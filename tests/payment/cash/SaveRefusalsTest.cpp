// F2 on the cash-transaction screen of the demo hospital, pressed while a
// box holds what its own check refuses: nothing is saved, the box's message
// is shown and the focus stays in it.  The same payment typed right then
// saves, and what is stored is what the receipt prints.
#include "CashScreenFixture.h"

#include "payment/cash/frmChange.h"

#include "platform/report/ReportPrinter.h"

#include "../../printing/PrintingTestSupport.h"
#include "../../suite/ModalDriver.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace payment;
using namespace payment::cash;

namespace {

const char* const Totals = "Total Payment should not be greater or lesser than Total Amount Of Charges";

class SaveRefusals : public cashtest::CashScreenFixture
{
protected:
    QTemporaryDir pdfs;
    std::vector<report::PrintJob> jobs;

    void beforeLoad(session::WorkingValues& w) override
    {
        useLookups(w);
        w.CodeLookup->SearchMode = true;
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.DirectPrint = true;
        w.ViewReceipt = false;
        w.ReportPath = printingtest::shippedReports();
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        report::SetPrintObserver([this](const report::PrintJob& job) { jobs.push_back(job); });
        frmChange::Instance().setCurChange(db::Currency());
    }
    void TearDown() override
    {
        report::SetPrintObserver({});
        report::SaveReportPrinterSetting("");
        CashScreenFixture::TearDown();
    }

    // The box focused as the cashier clicks into it, emptied and typed into.
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        settle();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void pressF2()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        settle();
    }
    QString value(const QString& sql) const
    {
        db::Recordset rs = server.connect()->OpenRecordset(sql);
        return rs.Eof() ? QString("<none>") : rs.Fields("v").Text();
    }
    int stored() const
    {
        return server.count("select * from billing..tbCashORMaster where UserID = '1001' and RefNum like 'OR0012%'")
               + server.count("select * from billing..tbCashChargeSlips where RefNum like 'OR0012%'");
    }

    // A manual slip of the laboratory for 150.00: its amount typed as the
    // cashier types it.
    void manualLine()
    {
        boxes.answerNext(ui::Answer::Yes);  // a manual charge slip
        typeAndLeave("txtChargeSlip", "MS100");
        typeAndLeave("txtTransCode", "LB");
        typeAndLeave("txtGrossAmount", "150");
        ASSERT_EQ(box("txtTotalAmount")->text(), "150.00");
    }
    // That line paid in cash, 200.00 handed over.
    void manualLinePaidInCash()
    {
        ASSERT_NO_FATAL_FAILURE(manualLine());
        typeInto("txtCashAmount", "150");
        typeInto("txtCashTendered", "200");
        ASSERT_TRUE(typeAndLeave("txtCashTendered", "200"));
    }
};

} // namespace

TEST_F(SaveRefusals, F2KeepsEachRefusedAmountFromTheReceiptAndThenSavesItTypedRight)
{
    ASSERT_NO_FATAL_FAILURE(manualLinePaidInCash());
    ASSERT_EQ(box("txtChange")->text(), "50.00");

    const struct {
        const char* box;
        const char* typed;
        const char* message;
        const char* right;   // typed back before the next case
    } cases[] = {
        {"txtGrossAmount", "-5", "Amount must not be equal or less than zero.", "150"},
        {"txtGrossAmount", "ABC", "Amount entered is not a valid number.", "150"},
        {"txtGrossAmount", "150abc", "Amount entered is not a valid number.", "150"},
        {"txtGrossAmount", "1,2,3", "Amount entered is not a valid number.", "150"},
        {"txtGrossAmount", "10000000000000", "Amount entered is not a valid number.", "150"},
        {"txtTotalDiscount", "ABC", "Invalid entry for discount. Please check your entry.", ""},
        {"txtTotalDiscount", "1,2,3", "Invalid entry for discount. Please check your entry.", ""},
        {"txtTotalDiscount", "-5", Totals, ""},  // a charges total of 155.00 the cash does not pay
        {"txtCheckAmount", "-5", "Total Payment must not be Zero or less than Zero.", ""},
        {"txtCheckAmount", "ABC", "Invalid entry for Total Payment.", ""},
        {"txtCheckAmount", "150abc", "Invalid entry for Total Payment.", ""},
        {"txtCheckAmount", "1,2,3", "Invalid entry for Total Payment.", ""},
        {"txtCashAmount", "ABC", "Invalid entry for Cash Amount.", "150"},
        {"txtCashAmount", "150abc", "Invalid entry for Cash Amount.", "150"},
        {"txtCashAmount", "1,2,3", "Invalid entry for Cash Amount.", "150"},
        {"txtCashAmount", "-5", Totals, "150"},
        {"txtCashTendered", "-5", "Cash Tendered must not be Zero or less than Zero.", "200"},
        {"txtCashTendered", "ABC", "Invalid entry for Cash Tendered.", "200"},
        {"txtCashTendered", "150abc", "Invalid entry for Cash Tendered.", "200"},
        {"txtCashTendered", "1,2,3", "Invalid entry for Cash Tendered.", "200"},
        {"txtCashTendered", "100", "Cash Tendered must not be lesser than the Cash Amount.", "200"},
        {"txtCashTendered", "", "Cash Tendered must not be Zero or less than Zero.", "200"},
    };
    // A receipt saved by mistake would show the change dialog: closed here.
    std::optional<printingtest::ModalCloser> unexpected(std::in_place);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        typeInto(c.box, c.typed);
        const size_t before = boxes.shown().size();
        pressF2();
        ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.texts().join(" | ").toStdString();
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_TRUE(box(c.box)->hasFocus());
        EXPECT_EQ(stored(), 0);
        EXPECT_TRUE(jobs.empty());
        EXPECT_EQ(box("txtRefNum")->text(), "OR001201I");
        // Typed right again, the box lets the cashier go on.
        ASSERT_TRUE(typeAndLeave(c.box, c.right));
    }
    ASSERT_EQ(unexpected->closed, 0);
    unexpected.reset();
    // F2 straight from the tendered box: its check gives the change.
    typeInto("txtCashTendered", "200.004");
    QString change;
    {
        ModalDriver driver;
        driver.on("frmChange", [&change](QWidget& d) {
            change = d.findChild<QLabel*>("lblChange")->text();
            QTest::keyClick(&d, Qt::Key_Return);
        });
        pressF2();
    }
    EXPECT_EQ(change, "50.00");
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");

    // Stored as printed: the receipt's amount, its one line, the tender and
    // the change, and the buffer row the receipt report reads.
    EXPECT_EQ(value("select Amount || '|' || CashAmount || '|' || CheckAmount || '|' || CashTendered || '|' || "
                    "ChangeAmount as v from billing..tbCashORMaster where RefNum = 'OR001201I'"),
              "150|150|0|200|50");
    EXPECT_EQ(value("select count(*) || '|' || sum(Amount) || '|' || sum(NetAmount) as v "
                    "from billing..tbCashChargeSlips where RefNum = 'OR001201I'"),
              "1|150|150");
    EXPECT_EQ(value("select Amount || '|' || AmountInWords || '|' || CashMark || '|' || ifnull(CheckMark, '') as v "
                    "from billing..tbCashDumpOR where userid = '1001'"),
              "150|One Hundred Fifty Pesos|*|");
    ASSERT_EQ(jobs.size(), 1u);
    for (const char* printed : {"OR001201I", "One Hundred Fifty Pesos", "₱ 150.00", "[ * ] Cash", "[  ] Check"})
        EXPECT_TRUE(jobs[0].text.contains(QString(printed))) << printed << "\n" << jobs[0].text.toStdString();
}

// A refusal stands until the box accepts: leaving it by the mouse for the
// Save button saves nothing either.
TEST_F(SaveRefusals, TheSaveButtonSavesNothingWhileABoxRefusesWhatItHolds)
{
    ASSERT_NO_FATAL_FAILURE(manualLinePaidInCash());
    typeInto("txtGrossAmount", "-5");
    click("cmdSave");
    settle();
    EXPECT_EQ(boxes.texts().last(), "Amount must not be equal or less than zero.");
    EXPECT_TRUE(box("txtGrossAmount")->hasFocus());
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(jobs.empty());
}

// Money is taken to the centavo: what the box shows after its check is
// what the line and the totals hold.
TEST_F(SaveRefusals, TypedAmountsAreRoundedToTheCentavo)
{
    ASSERT_NO_FATAL_FAILURE(manualLine());
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "0.005"));
    EXPECT_EQ(box("txtGrossAmount")->text(), "0.01");
    EXPECT_EQ(slip(1, SlipCol::Amount), "0.01");
    EXPECT_EQ(box("txtTotalAmount")->text(), "0.01");
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "9999999999999.99"));
    EXPECT_EQ(box("txtTotalAmount")->text(), "9,999,999,999,999.99");
    typeInto("txtCashAmount", "9999999999999.99");
    ASSERT_TRUE(typeAndLeave("txtCashAmount", "9999999999999.99"));
    EXPECT_EQ(box("txtTotalPayment")->text(), "9,999,999,999,999.99");
    // A check on top goes beyond what a payment holds: no total, not a stale one.
    ASSERT_TRUE(typeAndLeave("txtCheckAmount", "1"));
    EXPECT_EQ(box("txtTotalPayment")->text(), "");
}

// The change is what the save stores, the tender less the cash amount:
// other charges change it only once the cash amount follows them.
TEST_F(SaveRefusals, TheChangeFollowsTheCashAmountNotTheCharges)
{
    ASSERT_NO_FATAL_FAILURE(manualLinePaidInCash());
    ASSERT_EQ(box("txtChange")->text(), "50.00");
    ASSERT_TRUE(typeAndLeave("txtPercent", "10"));
    EXPECT_EQ(box("txtTotalAmount")->text(), "135.00");
    EXPECT_EQ(box("txtChange")->text(), "50.00");
    EXPECT_EQ(frmChange::Instance().curChange(), db::Currency::fromInt(50));
    typeInto("txtCashAmount", "135");
    ASSERT_TRUE(typeAndLeave("txtCashAmount", "135"));
    EXPECT_EQ(box("txtChange")->text(), "65.00");
    EXPECT_EQ(frmChange::Instance().curChange(), db::Currency::fromInt(65));
}

// F2 with a slip the slip box refused still in it: the box's refusal is
// shown again as the focus goes back to it, and nothing is saved.  Next put
// the focus in the slip box before emptying it: the slip typed there equals
// what the box held on entry, and is still hers to put right.
TEST_F(SaveRefusals, F2WithARefusedSlipShowsTheSlipBoxsRefusalAgain)
{
    ASSERT_NO_FATAL_FAILURE(manualLinePaidInCash());
    click("cmdNext");
    QLineEdit* slipBox = box("txtChargeSlip");
    QTest::mouseClick(slipBox, Qt::LeftButton);
    settle();
    QTest::keyClicks(slipBox, "MS100");
    const QString refusal = "Charge Slip is already entered at line number 1.";
    QTest::keyClick(slipBox, Qt::Key_Return);
    settle();
    ASSERT_EQ(boxes.texts().last(), refusal);
    ASSERT_TRUE(slipBox->hasFocus());
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        const size_t before = boxes.shown().size();
        pressF2();
        ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.texts().join(" | ").toStdString();
        EXPECT_EQ(boxes.last().text, refusal);
        EXPECT_TRUE(slipBox->hasFocus());
        EXPECT_EQ(stored(), 0);
    }
    // The focus went on without the box's check (another window came
    // between), then F2 in the cash box: the refusal again, the focus back
    // in the slip box.
    box("txtCashAmount")->setFocus(Qt::ActiveWindowFocusReason);
    settle();
    ASSERT_FALSE(slipBox->hasFocus());
    const size_t before = boxes.shown().size();
    pressF2();
    ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_TRUE(QTest::qWaitFor([slipBox] { return slipBox->hasFocus(); }, 500));
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(jobs.empty());
}
