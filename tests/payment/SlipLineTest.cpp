// A line pays the slip loaded into it, on the cash, manual OR and temporary
// receipt screens, as a hurried cashier types on the demo hospital: a few
// keys in the slip box after a load, a slip loaded from the payor box, a
// second line's slip cleared.  Each case ends refused with a message or with
// a receipt whose every line pays exactly its own slip's items, whose amount
// is its lines' and its tenders', whose print buffer says the same, and whose
// slips cannot be paid again.
//
// The demo's slips: AS000201 = LB003 180.00 + PH0101 100.00, 224.00 after
// its senior discount; AS000101 = LB001 250.00 + LB002 120.00 = 370.00;
// AS000102 = XR001 450.00.  Every one is NAVARRO, PEDRO's.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"

#include "payment/cash/frmChange.h"
#include "payment/cash/frmDataEntry.h"
#include "payment/save/ReceiptSave.h"

#include "platform/report/ReportPrinter.h"
#include "printing/PrintingTestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace payment;

const QString AlreadyPaid = "This slip is already marked as paid. Please type another slip.";
const QString ManualQuestion = "Charge Slip not found on computer records. Is this a manual charge slip?";

// Every screen runs on the demo terminal of cashier 1001 (OR 1201, manual OR
// 801, PR 123), the three-code manual list.
void useTerminal()
{
    temporarytest::useTerminal();
    session::Working().UVAKEdition = true;
}

struct CashScreen
{
    using Form = payment::cash::frmDataEntry;
    static void UseTerminal() { useTerminal(); }
    static constexpr bool EnableBeforeTyping = false;
};
struct ManualScreen
{
    using Form = payment::manual::frmManualOREntry;
    static void UseTerminal() { useTerminal(); }
    static constexpr bool EnableBeforeTyping = false;
};
struct TemporaryScreen
{
    using Form = payment::temporary::frmTemporaryReceipt;
    static void UseTerminal() { useTerminal(); }
    static constexpr bool EnableBeforeTyping = true;
};

template <class Screen>
class SlipLine : public paymenttest::SlipScreenFixture<Screen>
{
protected:
    static constexpr bool Cash = std::is_same_v<Screen, CashScreen>;
    // AS000201's net: the temporary receipt screen takes no pharmacy
    // discount with a slip.
    static constexpr bool NoPharmacyDiscount = std::is_same_v<Screen, TemporaryScreen>;
    static QString net201() { return NoPharmacyDiscount ? "280" : "224"; }
    static QString shown(const QString& whole) { return whole + ".00"; }
    QTemporaryDir pdfs;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(this->openScreen());
        chooseCashCode();
    }
    // The screen's cash code: walk-in payments of slips.
    void chooseCashCode()
    {
        if constexpr (Cash) {
            this->boxes.answerNext(ui::Answer::Cancel);  // "OUTPATIENT - Type of payment?"
            this->chooseCode("CA - OUTPATIENT");
        } else if constexpr (std::is_same_v<Screen, ManualScreen>) {
            this->chooseCode("CA - CASH TRANS/OPD");
        } else {
            this->pickCode(0);
        }
    }
    void beforeOpen() override
    {
        session::WorkingValues& w = session::Working();
        w.DirectPrint = true;
        w.ViewReceipt = false;
        w.ReportPath = printingtest::shippedReports();
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        payment::cash::frmChange::Instance().setCurChange(db::Currency());
    }
    void TearDown() override
    {
        paymenttest::SlipScreenFixture<Screen>::TearDown();
        report::SaveReportPrinterSetting("");
    }

    // ---- keys, as the cashier types them into the box that has the focus
    void focus(const char* name)
    {
        QLineEdit* b = this->box(name);
        if (Screen::EnableBeforeTyping) b->setEnabled(true);
        b->setFocus();
        this->settle();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), k, modifiers);
        this->settle();
    }
    void keys(const QString& text)
    {
        QTest::keyClicks(focused(), text);
        this->settle();
    }
    // A slip number typed into the empty slip box of the line being entered,
    // then Enter; its payee taken.
    void slipBox(const QString& number)
    {
        focus("txtChargeSlip");
        keys(number);
        key(Qt::Key_Return);
    }
    // Ctrl+A in the slip box and the number typed over, then Enter.
    void overtypeSlip(const QString& number)
    {
        focus("txtChargeSlip");
        key(Qt::Key_A, Qt::ControlModifier);
        keys(number);
        key(Qt::Key_Return);
    }
    void next() { this->click("cmdNext"); }
    // A box clicked with the mouse, as the cashier moves about the screen.
    void clickOn(const char* name)
    {
        QTest::mouseClick(this->box(name), Qt::LeftButton);
        this->settle();
    }

    // The cash paid (exactly) and the Save (F2 on the cash screen); the
    // change dialog or the receipt viewer closed.  The receipt's number.
    QString payAndSave(const QString& cash)
    {
        const QString number = this->box("txtRefNum")->text();
        EXPECT_TRUE(this->typeAndLeave("txtCashAmount", cash));
        EXPECT_TRUE(this->typeAndLeave("txtCashTendered", cash));
        save();
        return number;
    }
    // `stored` false: the save is refused (no change dialog).
    void save(bool stored = true)
    {
        if constexpr (Cash) {
            ModalDriver driver;
            if (stored) driver.on("frmChange", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
            QTest::keyClick(this->screen.get(), Qt::Key_F2);
            this->settle();
        } else {
            printingtest::ModalCloser closer;
            QTest::mouseClick(this->template field<QPushButton>("cmdSave"), Qt::LeftButton);
            this->settle();
        }
        this->backFromList();
    }

    // ---- what the line and the server hold
    int itemsOf(const QString& reference) const
    {
        int n = 0;
        for (int r = 1; r < this->screen->Items().Rows(); ++r) n += this->item(r, ItemCol::SlipRef) == reference;
        return n;
    }
    int unpaidItems(const QString& slip) const
    {
        return this->server.count("select * from billing..tbCashAssessment where RefNum = '" + slip
                                  + "' and ifnull(Status, '') <> 'P'");
    }
    int stored(const QString& receipt) const
    {
        return this->server.count("select * from billing..tbCashORMaster where RefNum = '" + receipt + "'");
    }
    // The receipt pays exactly these slips at these nets: its lines, its
    // amount and cash, its print buffer, and every item of its slips paid.
    void expectReceipt(const QString& receipt, const QStringList& slipNets, const QString& amount)
    {
        SCOPED_TRACE(receipt.toStdString());
        EXPECT_EQ(this->server.rows("select ChargeSlip, NetAmount from billing..tbCashChargeSlips where RefNum = '"
                                        + receipt + "' order by ChargeSlip",
                                    {"ChargeSlip", "NetAmount"}),
                  slipNets);
        EXPECT_EQ(this->server.rows("select Amount, CashAmount from billing..tbCashORMaster where RefNum = '" + receipt
                                        + "'",
                                    {"Amount", "CashAmount"}),
                  QStringList({amount + "|" + amount}));
        EXPECT_EQ(this->server.rows("select sum(Amount) as Total from billing..tbCashDumpOR where RefNum = '"
                                        + receipt + "'",
                                    {"Total"}),
                  QStringList({amount}));
        for (const QString& line : slipNets) EXPECT_EQ(unpaidItems(line.section('|', 0, 0)), 0) << line.toStdString();
    }
    // A paid slip typed on the line being entered is refused.
    void expectRefusedAsPaid(const QString& slip)
    {
        const size_t before = this->shownCount();
        overtypeSlip(slip);
        EXPECT_EQ(this->shownSince(before), QStringList({AlreadyPaid})) << slip.toStdString();
        EXPECT_TRUE(this->focusIn("txtChargeSlip"));
    }
};

using Screens = ::testing::Types<CashScreen, ManualScreen, TemporaryScreen>;
struct Names
{
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, CashScreen> ? "Cash" : std::is_same_v<T, ManualScreen> ? "ManualOR" : "TemporaryReceipt";
    }
};
TYPED_TEST_SUITE(SlipLine, Screens, Names);

// End, letters, Enter, Enter, then straight to the Save: the manual-slip
// answer leaves nothing of the slip loaded on the line, so the save asks for
// the line the cashier has not typed, and nothing is stored.
TYPED_TEST(SlipLine, StrayLettersAfterALoadAnsweredAsAManualSlipEmptyTheLine)
{
    this->slipBox("AS000201");
    ASSERT_EQ(this->slip(1, SlipCol::Amount), "280.00");
    ASSERT_EQ(this->total(), this->shown(this->net201()));
    this->focus("txtChargeSlip");
    this->key(Qt::Key_End);
    this->keys("XYZ");
    size_t before = this->shownCount();
    this->key(Qt::Key_Return);  // the question; its default answer is Yes
    EXPECT_EQ(this->shownSince(before), QStringList({ManualQuestion}));

    EXPECT_EQ(this->slip(1, SlipCol::Reference), "AS000201XYZ");
    for (int col : {int(SlipCol::Mark), int(SlipCol::Amount), int(SlipCol::DiscAmount), int(SlipCol::Description),
                    int(SlipCol::MSS)})
        EXPECT_EQ(this->slip(1, col), "") << col;
    EXPECT_EQ(this->itemsOf("AS000201"), 0);
    EXPECT_EQ(this->box("txtGrossAmount")->text(), "");
    EXPECT_EQ(this->particulars(), "");
    EXPECT_TRUE(this->box("txtGrossAmount")->isEnabled());
    EXPECT_NE(this->total(), this->shown(this->net201()));

    // The transaction code the line now wants is still empty, as the
    // cashier found it: the save asks nothing of it, and the line has no
    // amount.
    const QString receipt = this->box("txtRefNum")->text();
    before = this->shownCount();
    this->save(false);
    const QStringList shown = this->shownSince(before);
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Line 1: ")) << shown[0].toStdString();
    EXPECT_EQ(this->stored(receipt), 0);
    EXPECT_EQ(this->unpaidItems("AS000201"), 2);
}

// Loaded from the payor box, replaced in the slip box, typed again: the line
// pays the slip it shows, with that slip's items alone.
TYPED_TEST(SlipLine, AnotherSlipTypedOverALoadedLineReplacesItAndItsItems)
{
    this->focus("txtPatientName");
    this->key(Qt::Key_A, Qt::ControlModifier);
    this->keys("AS000101");
    this->key(Qt::Key_Return);
    ASSERT_EQ(this->box("txtPatientName")->text(), "NAVARRO, PEDRO");
    ASSERT_EQ(this->box("txtChargeSlip")->text(), "AS000101");
    ASSERT_EQ(this->itemsOf("AS000101"), 2);

    this->overtypeSlip("AS000201");
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "AS000201");
    EXPECT_EQ(this->itemsOf("AS000101"), 0);
    EXPECT_EQ(this->itemsOf("AS000201"), 2);
    EXPECT_EQ(this->total(), this->shown(this->net201()));

    // The payor box's slip is no longer this line's: checked and loaded.
    this->overtypeSlip("AS000101");
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "AS000101");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "370.00");
    EXPECT_EQ(this->itemsOf("AS000201"), 0);
    EXPECT_EQ(this->itemsOf("AS000101"), 2);
    EXPECT_EQ(this->total(), "370.00");

    const QString receipt = this->payAndSave("370");
    this->expectReceipt(receipt, {"AS000101|370"}, "370");
    EXPECT_EQ(this->unpaidItems("AS000201"), 2);
}

// The payor box's slip belongs to its receipt: on the next one the same
// number typed in the slip box is checked, and refused as paid.
TYPED_TEST(SlipLine, ThePayorBoxsSlipIsForgottenWithItsReceipt)
{
    this->focus("txtPatientName");
    this->key(Qt::Key_A, Qt::ControlModifier);
    this->keys("AS000101");
    this->key(Qt::Key_Return);
    const QString first = this->payAndSave("370");
    this->expectReceipt(first, {"AS000101|370"}, "370");
    EXPECT_EQ(this->screen->Payor().PayorBoxSlip(), "");

    this->box("txtPatientName")->setText("NAVARRO, PEDRO");
    this->slipBox("AS000102");
    ASSERT_EQ(this->total(), "450.00");
    this->expectRefusedAsPaid("AS000101");
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "AS000102");
    EXPECT_EQ(this->itemsOf("AS000102"), 1);
    this->overtypeSlip("AS000102");
    const QString second = this->payAndSave("450");
    this->expectReceipt(second, {"AS000102|450"}, "450");
}

// A second line's slip box emptied: refused with the line named, the slip
// put back; Remove Line takes the line and its items off.
TYPED_TEST(SlipLine, AClearedSlipBoxOnALoadedLineIsRefusedAndRemoveLineTakesTheLineOff)
{
    this->slipBox("AS000201");
    this->next();
    this->slipBox("AS000101");
    const QString both = this->shown(QString::number(this->net201().toInt() + 370));
    ASSERT_EQ(this->total(), both);

    this->focus("txtChargeSlip");
    this->key(Qt::Key_A, Qt::ControlModifier);
    this->key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(this->box("txtChargeSlip")->text(), "");
    const size_t before = this->shownCount();
    this->key(Qt::Key_Return);
    EXPECT_EQ(this->shownSince(before),
              QStringList({"Line 2 pays slip AS000101. To take it off this payment use Remove Line; to pay another "
                           "slip type its number."}));
    EXPECT_TRUE(this->focusIn("txtChargeSlip"));
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "AS000101");
    EXPECT_EQ(this->slip(2, SlipCol::Reference), "AS000101");
    EXPECT_EQ(this->slip(2, SlipCol::Amount), "370.00");
    EXPECT_EQ(this->total(), both);

    this->selectRow("grdSlips", 2);
    this->click("cmdRemove");
    EXPECT_EQ(this->itemsOf("AS000101"), 0);
    EXPECT_EQ(this->total(), this->shown(this->net201()));
    const QString receipt = this->payAndSave(this->net201());
    this->expectReceipt(receipt, {"AS000201|" + this->net201()}, this->net201());
    EXPECT_EQ(this->unpaidItems("AS000101"), 2);
}

// The payor the screen shows is the payor stored: a walk-in's slip
// (AS000206, SANTOS, LIZA, ID CASH) paid with NAVARRO, PEDRO's, the payee
// kept, leaves his name and his ID in the boxes and on the receipt, also
// when that slip's line is taken off again; each line keeps its own slip's
// patient.
TYPED_TEST(SlipLine, TheReceiptStoresThePayorTheScreenShows)
{
    const struct
    {
        const char* first;
        bool removeWalkIn;
    } cases[] = {{"AS000101", true}, {"AS000201", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        if (c.first != cases[0].first) this->chooseCashCode();
        this->boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name from [CASH] to [NAVARRO, PEDRO]?"
        this->slipBox(c.first);
        ASSERT_EQ(this->box("txtPatientName")->text(), "NAVARRO, PEDRO");
        ASSERT_EQ(this->box("txtIDNum")->text(), "O260001");
        this->next();
        this->boxes.answerNext(ui::Answer::No);
        this->slipBox("AS000206");
        ASSERT_EQ(this->boxes.last().text, "Change Payee Name from [NAVARRO, PEDRO] to [SANTOS, LIZA]?");
        ASSERT_EQ(this->slip(2, SlipCol::Reference), "AS000206");
        EXPECT_EQ(this->box("txtPatientName")->text(), "NAVARRO, PEDRO");
        EXPECT_EQ(this->box("txtIDNum")->text(), "O260001");
        QString walkIn = "|AS000206|CASH";
        if (c.removeWalkIn) {
            this->selectRow("grdSlips", 2);
            this->click("cmdRemove");
            ASSERT_EQ(this->itemsOf("AS000206"), 0);
            EXPECT_EQ(this->box("txtIDNum")->text(), "O260001");
            walkIn.clear();
        }
        const QString receipt = this->payAndSave(this->total());
        ASSERT_EQ(this->stored(receipt), 1);
        EXPECT_EQ(this->server.rows("select PaymentFrom, IDNum from billing..tbCashORMaster where RefNum = '" + receipt
                                        + "'",
                                    {"PaymentFrom", "IDNum"}),
                  QStringList({"NAVARRO, PEDRO|O260001"}));
        EXPECT_EQ(this->server
                      .rows("select distinct ChargeSlip, IDNum from billing..tbCashChargeSlips where RefNum = '"
                                + receipt + "' order by ChargeSlip",
                            {"ChargeSlip", "IDNum"})
                      .join('|'),
                  QString(c.first) + "|O260001" + walkIn);
    }
}

// The payee question cancelled over a loaded line: the line still pays its
// slip, with that slip's items, and nothing of the other slip stays.
TYPED_TEST(SlipLine, ACancelledPayeeQuestionLeavesTheLineAndItsItems)
{
    this->slipBox("AS000201");
    this->box("txtPatientName")->setText("SANTOS, LIZA");
    this->boxes.answerNext(ui::Answer::Cancel);
    this->overtypeSlip("AS000101");
    EXPECT_EQ(this->boxes.last().text, "Change Payee Name from [SANTOS, LIZA] to [NAVARRO, PEDRO]?");
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "AS000201");
    EXPECT_EQ(this->itemsOf("AS000201"), 2);
    EXPECT_EQ(this->itemsOf("AS000101"), 0);
    EXPECT_TRUE(this->focusIn("txtChargeSlip"));
}

// With the slip loaded, a click into the slip box and on to Cash Amount
// changes nothing in the box: its check does not run again (no load, no
// payee question), the focus stays in Cash Amount and the tender typed there
// counts.  Emptied and refused, the box shows its slip again, and clicking
// away from it then asks nothing either.
TYPED_TEST(SlipLine, AClickThroughTheUnchangedSlipBoxLeavesTheFocusWhereTheCashierClicked)
{
    this->slipBox("AS000101");
    ASSERT_EQ(this->total(), "370.00");
    const size_t before = this->shownCount();
    this->clickOn("txtChargeSlip");
    this->clickOn("txtCashAmount");
    EXPECT_EQ(this->shownSince(before), QStringList());
    EXPECT_TRUE(this->focusIn("txtCashAmount"));
    EXPECT_EQ(this->box("txtCashAmount")->text(), "370.00");
    EXPECT_EQ(this->itemsOf("AS000101"), 2);

    this->clickOn("txtChargeSlip");
    this->key(Qt::Key_A, Qt::ControlModifier);
    this->key(Qt::Key_X, Qt::ControlModifier);
    this->clickOn("txtCashAmount");
    const QStringList refused{
        "Line 1 pays slip AS000101. To take it off this payment use Remove Line; to pay another slip type its number."};
    EXPECT_EQ(this->shownSince(before), refused);
    EXPECT_TRUE(this->focusIn("txtChargeSlip"));
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "AS000101");
    this->clickOn("txtCashAmount");
    EXPECT_EQ(this->shownSince(before), refused);
    EXPECT_TRUE(this->focusIn("txtCashAmount"));

    const QString receipt = this->box("txtRefNum")->text();
    this->clickOn("txtCashTendered");
    this->key(Qt::Key_A, Qt::ControlModifier);
    this->keys("400");
    this->save();
    this->expectReceipt(receipt, {"AS000101|370"}, "370");
    EXPECT_EQ(this->server.rows("select CashTendered from billing..tbCashORMaster where RefNum = '" + receipt + "'",
                                {"CashTendered"}),
              QStringList({"400"}));
}

// An in-patient's slip paid under the out-patient code: the save is refused
// with one message that says what to do, on every try, and nothing is
// stored; no "save again" follows, as no new try could pass.  (A temporary
// receipt has no admission test.)
TYPED_TEST(SlipLine, AnInpatientsSlipUnderTheOutpatientCodeIsRefusedOnceWithWhatToDo)
{
    if constexpr (std::is_same_v<TypeParam, TemporaryScreen>) GTEST_SKIP() << "a temporary receipt takes any admission";
    this->slipBox("CS000301");
    ASSERT_EQ(this->total(), "370.00");
    const QString receipt = this->box("txtRefNum")->text();
    EXPECT_TRUE(this->typeAndLeave("txtCashAmount", "370"));
    EXPECT_TRUE(this->typeAndLeave("txtCashTendered", "400"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const size_t before = this->shownCount();
        this->save(false);
        EXPECT_EQ(this->shownSince(before),
                  QStringList({InpatientAdmissionWarning}));
        EXPECT_EQ(this->stored(receipt), 0);
    }
}

} // namespace
