// Doctors' fees: the default withholding rate, the fee dialog listing,
// checking and accepting fees, and the payment screen turning accepted fees
// and the other slip-box entries into lines.
#include "CashScreenFixture.h"

#include "payment/cash/ProfessionalFees.h"
#include "payment/cash/RegisterScreens.h"
#include "payment/cash/frmChange.h"
#include "payment/cash/frmPF.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "controls/ctlGrid.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../../suite/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace payment;
using namespace payment::cash;

namespace {

// Doctors' fees are tested at two levels against a seeded test server. The FeeDialog tests open
// the fee dialog directly, work its grid with mouse and keys, and read what Accept leaves in the
// shared SelectedFees list. The FeeLines tests type into the slip box of the payment screen,
// answer the dialog through a ModalDriver handler, and check the slip lines and totals that
// follow. Both levels use the same doctors and fees, so a sum such as 9,500.50 can be followed
// from the inserted rows to the screen. Working values, the change amount and registered dialogs
// are shared between tests, so the fixtures set or clear them around each one.
const QStringList Doctors{
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate) VALUES ('D1', 'ALBA', 'ANA', 'UB2001', 10)",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate) VALUES ('D2', 'BRAVO', 'BEN', 'UB2002', 7.5)",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, DoctorCode, WRate) VALUES ('D3', 'CRUZ', 'CARL', 'UB2003', 0)",
    "INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount) VALUES ('PF1', '260010', '', 'UB2001', 'MD', 3000)",
    "INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount) VALUES ('PF2', '260010', '', 'UB2002', 'MD', 5000)",
    "INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount) VALUES ('PF3', '260010', '', 'UB2003', 'AN', 1500.5)",
};

// A second fee on the admission that the demo's company pays.
const QStringList CompanyFees{
    "INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount) VALUES ('PF4', '260002', 'C001', 'UB2001', 'MD', 2000)",
};

// Drives the fee grid as the cashier does: clicks on cells, keys in the
// floating editor.
struct FeeGrid
{
    // Borrowed from the dialog that owns the grid, so a FeeGrid must not be used once that dialog
    // is gone.
    controls::ctlGrid* grid;
    QTableView* view() const { return grid->findChild<QTableView*>("grdGrid"); }
    QLineEdit* entry() const { return grid->findChild<QLineEdit*>("txtEntry"); }
    // Rows and columns count from 1 here, as in GetText, where row 0 is the heading. The view's
    // model counts from 0 and has no heading row, so click(2, 4) lands on model index (1, 3).
    void click(int row, int col)
    {
        const QRect cell = view()->visualRect(view()->model()->index(row - 1, col - 1));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Selecting the old text first makes the typed keys replace it. The text stays in the floating
    // editor until enter() or a loss of focus hands it on, which the rate checks rely on.
    void retype(const QString& keys)
    {
        entry()->selectAll();
        QTest::keyClicks(entry(), keys);
    }
    void enter() { QTest::keyClick(entry(), Qt::Key_Return); }
    // Joins one column over the fee rows, leaving out heading row 0. An empty cell still gets its
    // place between the bars: rates 10, 8 and none read "10|8|", and three empty cells read "||".
    QString column(int col) const
    {
        QStringList texts;
        for (int r = 1; r < grid->Rows(); ++r) texts << grid->GetText(r, col);
        return texts.join("|");
    }
};

// Sets the connection in the working values before each test, since the dialog and the rate lookup
// take it from there or from their caller. TearDown runs before the members are destroyed, so the
// working values are reset while the server still exists.
class FeeDialog : public ::testing::Test
{
protected:
    testsupport::TestServer server{Doctors};
    MessageBoxScript boxes;

    void SetUp() override { session::Working().DBConnection = server.connect(); }
    void TearDown() override { session::ResetWorkingValues(); }

    // Waits until the window is active, because the tests depend on keyboard focus: a rate is
    // checked when the focus leaves the grid. The caption values differ from the query on purpose
    // of proof: "A-77" occurs in no seeded fee, so the dialog must show what it was given.
    void open(frmPF& dialog, const QString& query)
    {
        dialog.SetIDNum("260010");
        dialog.SetAccountNum("A-77");
        dialog.SetPatientName("DELA CRUZ, JUAN");
        dialog.SetQuery(query);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static QString text(frmPF& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name)->text(); }
    // processEvents does not deliver deferred deletions, so they are sent explicitly. Without
    // that, objects left from one refused click would still be there at the next one.
    static void click(frmPF& dialog, const char* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
        QApplication::processEvents();
        // What the grid set up against a refused click goes as it would in
        // the running program's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Covers the rate as text: 10 stays "10", 7.5 rounds to "8", and a rate of 0 gives an empty text,
// just as an unknown doctor does. A caller therefore can't tell "no withholding" from "no such
// doctor" by the result.
TEST_F(FeeDialog, DefaultWithheldRateIsAWholeNumberOrNothing)
{
    db::Connection& c = *session::Working().DBConnection;
    EXPECT_EQ(GetDoctorDefaultWithheld(c, "UB2001"), "10");
    EXPECT_EQ(GetDoctorDefaultWithheld(c, "UB2002"), "8");  // 7.5, half away from zero
    EXPECT_EQ(GetDoctorDefaultWithheld(c, "UB2003"), "");   // 0
    EXPECT_EQ(GetDoctorDefaultWithheld(c, "NOBODY"), "");
    EXPECT_EQ(GetDoctorDefaultWithheld(c, "O'HARA"), "");   // made safe, no error
    testsupport::Recorder rec;
    // The same doctor gave "10" above, so the empty text after this can come only from the forced
    // query failure. The lookup reports such a failure as no rate.
    rec.failMatching(QRegularExpression("GetDoctorsDefaultWithheld"));
    EXPECT_EQ(GetDoctorDefaultWithheld(c, "UB2001"), "");
}

// Runs one dialog through listing, a zeroed fee, two refused rates and an accepted one, then opens
// two more to see what Cancel and an empty Accept do to the shared list. The steps build on each
// other: later checks count on the zeroed second fee and on the two entries accepted first.
TEST_F(FeeDialog, ListsTheFeesChecksWithholdingAndAcceptsThoseAboveZero)
{
    // A reference, so every later check reads the list as the dialogs have left it by then.
    auto& selected = session::Working().SelectedFees;
    frmPF dialog;
    open(dialog, ProfessionalFeeQuery("260010", ""));
    EXPECT_EQ(dialog.windowTitle(), "Professional Fees");
    EXPECT_EQ(text(dialog, "txtIDNum"), "260010");
    EXPECT_EQ(text(dialog, "txtAccountNum"), "A-77");
    EXPECT_EQ(text(dialog, "txtPatientName"), "DELA CRUZ, JUAN");

    FeeGrid fees{dialog.findChild<controls::ctlGrid*>("grdEntry")};
    // Three fees and the heading row make 4.
    ASSERT_EQ(fees.grid->Rows(), 4);
    EXPECT_EQ(fees.grid->GetText(0, 6), "Tax Rate");
    EXPECT_EQ(fees.column(1), "MD|MD|AN");
    EXPECT_EQ(fees.column(2), "UB2001|UB2002|UB2003");
    EXPECT_EQ(fees.column(3), "DR. ALBA, ANA|DR. BRAVO, BEN|DR. CRUZ, CARL");
    EXPECT_EQ(fees.column(4), "3,000.00|5,000.00|1,500.50");
    EXPECT_EQ(fees.column(5), "Y|Y|Y");
    // The default rates fill this column when the list loads: 10, then 7.5 rounded to 8, then
    // nothing for the rate of 0.
    EXPECT_EQ(fees.column(6), "10|8|");
    EXPECT_EQ(fees.column(7), "||");
    EXPECT_EQ(text(dialog, "txtTotal"), "9,500.50");

    // The second fee not paid now: its amount set to 0.
    fees.click(2, 4);
    fees.enter();  // the grid keeps its first entry once
    fees.retype("0");
    fees.enter();
    EXPECT_EQ(fees.grid->GetText(2, 4), "0.00");
    // The total follows the edit at once: 9,500.50 less the 5,000.00 set to zero is 4,500.50.
    EXPECT_EQ(text(dialog, "txtTotal"), "4,500.50");

    // The rate being typed is checked when the grid is left.
    fees.click(1, 6);
    struct RateCase { const char* typed; const char* message; ui::Icon icon; };
    const RateCase rates[] = {
        {"abc", "Invalid entry for withholding tax.", ui::Icon::Exclamation},
        {"100.5", "Withholding tax must not be greater than 100!", ui::Icon::Critical},
    };
    // No Return is pressed here, so the rate is still in the editor when Accept is clicked. The
    // click takes the focus from the grid, the check refuses the text, and the accept must not go
    // through: the dialog stays open and the shared list stays empty.
    for (const RateCase& r : rates) {
        SCOPED_TRACE(r.typed);
        fees.retype(r.typed);
        click(dialog, "cmdAccept");
        // Stops the test before last() is called on an empty list of boxes.
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.last().text, r.message);
        EXPECT_EQ(boxes.last().icon, r.icon);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.Valid());
        EXPECT_TRUE(selected.empty());
    }
    // The two refusals are already recorded, so a silent accept shows as an unchanged count, not
    // as an empty list.
    const size_t shown = boxes.shown().size();
    // 100 is the highest rate taken; 100.5 was refused just before.
    fees.retype("100");
    fees.enter();
    EXPECT_EQ(fees.grid->GetText(1, 6), "100");
    click(dialog, "cmdAccept");
    EXPECT_EQ(boxes.shown().size(), shown);
    EXPECT_TRUE(dialog.Valid());
    EXPECT_FALSE(dialog.isVisible());

    // The fee set to zero is dropped, not passed on as an empty entry. So selected[1] is the third
    // grid row, the doctor with code UB2003.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0]->ItemCode, "UB2001");
    EXPECT_EQ(selected[0]->TaxRate, "100");
    EXPECT_EQ(selected[0]->Amount, db::Currency::fromInt(3000));
    EXPECT_EQ(selected[1]->DeptCode, "AN");
    EXPECT_EQ(selected[1]->Description, "DR. CRUZ, CARL");
    // The scaled value carries four decimals: 15005000 / 10000 = 1500.50.
    EXPECT_EQ(selected[1]->Amount, db::Currency::fromScaled(15005000));
    // The tax mark and the rate are separate: this fee keeps "Y" from the grid although its doctor
    // has no default rate.
    EXPECT_EQ(selected[1]->TaxWithheld, "Y");
    EXPECT_EQ(selected[1]->TaxRate, "");
    EXPECT_EQ(selected[1]->WithheldTax, db::Currency());

    // Cancel afterwards keeps the list accepted before.
    frmPF again;
    open(again, ProfessionalFeeQuery("260010", ""));
    click(again, "cmdCancel");
    EXPECT_FALSE(again.Valid());
    EXPECT_EQ(selected.size(), 2u);

    // An empty list accepted gives an empty list.
    frmPF none;
    open(none, ProfessionalFeeQuery("999999", ""));
    EXPECT_EQ(FeeGrid{none.findChild<controls::ctlGrid*>("grdEntry")}.column(1), "");
    EXPECT_EQ(text(none, "txtTotal"), "0.00");
    click(none, "cmdAccept");
    EXPECT_TRUE(none.Valid());
    // Accept replaces the list instead of adding to it: the two entries from the first dialog are
    // gone, although this dialog had nothing to put in their place.
    EXPECT_TRUE(selected.empty());
}

namespace {

// Puts the payment screen on top of the same doctors, plus a fee charged to a company account. Its
// helpers choose a payment code and move the focus in and out of boxes, because the screen checks
// a box when the focus leaves it.
class FeeLines : public cashtest::CashScreenFixture
{
protected:
    FeeLines() : CashScreenFixture(Doctors + CompanyFees) {}

    // The change form is a single shared instance, so an amount left by an earlier test would
    // still be there; it is set to zero before the screen loads.
    void beforeLoad(session::WorkingValues& w) override
    {
        useLookups(w);
        frmChange::Instance().setCurChange(db::Currency());
    }
    void TearDown() override
    {
        CashScreenFixture::TearDown();
        // The registry outlives the test: no dialog of ours pops up in the
        // next one.
        for (const char* name : {"frmDataEntry", "frmDiscount", "frmCard"}) session::Screens::registerFactory(name, {});
    }

    // The entry screens of the other series take a payment code this screen
    // does not list; the slip box acts on the code as it reads.
    void useCode(const QString& code)
    {
        auto* combo = screen->findChild<QComboBox*>("cboPaymentCode");
        combo->addItem(code);
        // addItem appends, so the last index is the code just added.
        combo->setCurrentIndex(combo->count() - 1);
    }
    // The focus goes to Reset, which leaves the field it comes from unchecked.
    void leaveUnchecked()
    {
        screen->findChild<QPushButton*>("cmdReset")->setFocus();
        settle();
    }
    // Types into the slip box and leaves it; true when the focus left.
    bool enterSlip(const QString& text) { return typeAndLeave("txtChargeSlip", text); }
    // Returns whether the box let the focus go, which is how a refusal shows: a refusing box takes
    // the focus back while events settle. The focus is sent to txtCheckNum, so that box can't be
    // tested with this helper. An empty text types nothing and leaves the old content selected but
    // unchanged.
    bool typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        edit->setFocus();
        settle();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        box("txtCheckNum")->setFocus();
        settle();
        return !edit->hasFocus();
    }
};

} // namespace

TEST_F(FeeLines, AcceptedFeesBecomeLinesFromTheSlipBox)
{
    useCode("IN - INPATIENT");
    box("txtIDNum")->setText("260010");
    ModalDriver driver;
    QString listed;
    // The handler must be in place before the slip is typed: the dialog is modal, so enterSlip
    // does not return until the handler has closed it.
    driver.on("frmPF", [&](QWidget& d) {
        auto* grid = d.findChild<controls::ctlGrid*>("grdEntry");
        listed = grid->GetText(1, 3) + "|" + grid->GetText(2, 3) + "|" + grid->GetText(3, 3);
        // Row 2 would otherwise carry the default rate of 8. With "N" its line must come out with
        // an empty rate, while row 3 keeps "Y" with an empty rate because its doctor has none.
        grid->SetText(2, 5, "N");  // no tax withheld on the second fee
        ModalDriver::click(d, "cmdAccept");
    });
    EXPECT_TRUE(enterSlip("MD"));
    EXPECT_EQ(listed, "DR. ALBA, ANA|DR. BRAVO, BEN|DR. CRUZ, CARL");

    // Three lines were written and the screen stands on the next free one.
    EXPECT_EQ(screen->CurrentLine(), 4);
    struct Line { const char* ref; const char* description; const char* amount; const char* withTax; const char* rate; };
    const Line lines[] = {
        {"MDUB2001", "DR. ALBA, ANA", "3,000.00", "Y", "10"},
        {"MDUB2002", "DR. BRAVO, BEN", "5,000.00", "N", ""},
        {"ANUB2003", "DR. CRUZ, CARL", "1,500.50", "Y", ""},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const Line& l = lines[i];
        EXPECT_EQ(slip(i + 1, SlipCol::Reference), l.ref);
        EXPECT_EQ(slip(i + 1, SlipCol::Code), "FP");
        EXPECT_EQ(slip(i + 1, SlipCol::Description), l.description);
        EXPECT_EQ(slip(i + 1, SlipCol::Amount), l.amount);
        EXPECT_EQ(slip(i + 1, SlipCol::DiscAmount), "0.00");
        // The reference joins the revenue code and the doctor code: "MDUB2001" splits into
        // SourceID "MD" and ItemID "UB2001".
        EXPECT_EQ(slip(i + 1, SlipCol::ItemID), QString(l.ref).mid(2));
        EXPECT_EQ(slip(i + 1, SlipCol::SourceID), QString(l.ref).left(2));
        EXPECT_EQ(slip(i + 1, SlipCol::AccountCode), "8");
        EXPECT_EQ(slip(i + 1, SlipCol::FeeWithTax), l.withTax);
        EXPECT_EQ(slip(i + 1, SlipCol::FeeSecondFlag), "N");
        EXPECT_EQ(slip(i + 1, SlipCol::WithholdingTax), l.rate);
    }
    EXPECT_EQ(box("txtTotalAmount")->text(), "9,500.50");
}

TEST_F(FeeLines, SlipBoxBranchesOnTheScreen)
{
    useCode("IN - INPATIENT");
    box("txtIDNum")->setText("999999");
    // No fees: the message, and the box keeps the focus though the entry
    // was taken.
    EXPECT_FALSE(enterSlip("MD"));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.last().text, "No professional fees found.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    // The transaction code box being disabled is the sign that the entry was taken, even though
    // enterSlip returned false.
    EXPECT_FALSE(box("txtTransCode")->isEnabled());

    // A text that is neither the bill nor the fees stays refused.
    EXPECT_FALSE(enterSlip("X100"));

    EXPECT_TRUE(enterSlip("HB"));
    EXPECT_EQ(slip(1, SlipCol::Reference), "HB");
    EXPECT_EQ(slip(1, SlipCol::Code), "PY");
    EXPECT_EQ(box("txtTransCode")->text(), "PY");
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
    EXPECT_EQ(box("txtAccountCode")->text(), "2");
    EXPECT_EQ(screen->findChild<QPlainTextEdit*>("txtParticulars")->toPlainText(), "HOSPITAL BILL ");
    EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
    // enterSlip reports only that the focus left the slip box. It was sent to txtCheckNum, but the
    // accepted bill moves it on to the particulars.
    EXPECT_TRUE(screen->findChild<QPlainTextEdit*>("txtParticulars")->hasFocus());
}

TEST_F(FeeLines, F11OpensTheDiscountDialogForThePatientAndRefreshesTheBill)
{
    RegisterScreens();
    // The blanks around the number are deliberate: the dialog must receive "260002" without them.
    box("txtIDNum")->setText(" 260002 ");
    box("txtPatientName")->setText("SANTOS, ANA");
    ModalDriver driver;
    QString shownID, shownName;
    driver.on("frmDiscount", [&](QWidget& d) {
        shownID = ModalDriver::field(d, "txtIDNum")->text();
        shownName = ModalDriver::field(d, "txtPxName")->text();
        // The dialog is cancelled, yet the gross amount is still expected to match the hospital
        // bill total afterwards.
        ModalDriver::click(d, "cmdCancel");
    });
    QTest::keyClick(box("txtIDNum"), Qt::Key_F11);
    EXPECT_EQ(shownID, "260002");
    EXPECT_EQ(shownName, "SANTOS, ANA");
    EXPECT_EQ(box("txtGrossAmount")->text(), box("txtTotalHospbill")->text());
}

// Goes through a company payment in two steps: the slip box takes the admission, then the
// transaction code box opens the fee dialog. The lines differ from those of an in-patient: they
// refer to the admission and hold a withheld amount and a net.
TEST_F(FeeLines, ACompanyPaysTheFeesOfAnAdmissionWithTheirWithholding)
{
    useCode("CO - COMPANY PAYMENT");
    box("txtIDNum")->setText("C001");
    // A numeric admission is an in-patient's: no question.
    EXPECT_TRUE(enterSlip("260002"));
    EXPECT_TRUE(boxes.texts().filter("Search Inpatient?").isEmpty());
    EXPECT_EQ(box("txtChargeSlip")->text(), "260002");
    EXPECT_EQ(screen->findChild<QPlainTextEdit*>("txtParticulars")->toPlainText(),
              "GARCIA, ELENA (03/05/2026 - 03/09/2026)");
    EXPECT_FALSE(box("txtPatientName")->isEnabled());
    // The focus may arrive only after further events, so it is waited for instead of checked once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box("txtTransCode")->hasFocus(); }));

    ModalDriver driver;
    QString listed;
    driver.on("frmPF", [&](QWidget& d) {
        auto* grid = d.findChild<controls::ctlGrid*>("grdEntry");
        listed = grid->GetText(1, 3) + "|" + grid->GetText(2, 3) + "|" + grid->GetText(3, 3);
        // Column 7 holds an amount, not a rate. 200 withheld from 2,000.00 leaves a net of
        // 1,800.00.
        grid->SetText(1, 7, "200");  // withheld from the first fee
        ModalDriver::click(d, "cmdAccept");
    });
    typeAndLeave("txtTransCode", "MD");
    EXPECT_TRUE(driver.done());
    // The fees on the company's account of this admission only.
    EXPECT_EQ(listed, "DR. ALBA, ANA|DR. LIM, ANGELA|");

    struct Line { const char* description; const char* amount; const char* withheld; const char* net; };
    const Line lines[] = {
        {"DR. ALBA, ANA", "2,000.00", "200.00", "1,800.00"},
        {"DR. LIM, ANGELA", "5,000.00", "0.00", "5,000.00"},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        const Line& l = lines[i];
        // The lines refer to the admission, not to a doctor's code.
        EXPECT_EQ(slip(i + 1, SlipCol::Reference), "260002");
        EXPECT_EQ(slip(i + 1, SlipCol::Code), "FP");
        EXPECT_EQ(slip(i + 1, SlipCol::Description), l.description);
        EXPECT_EQ(slip(i + 1, SlipCol::Amount), l.amount);
        EXPECT_EQ(slip(i + 1, SlipCol::FeeWithTax), "Y");
        EXPECT_EQ(slip(i + 1, SlipCol::FeeSecondFlag), "Y");
        // For a company this column holds the amount withheld, "200.00" or "0.00", where the
        // in-patient lines above hold the rate, such as "10".
        EXPECT_EQ(slip(i + 1, SlipCol::WithholdingTax), l.withheld);
        EXPECT_EQ(slip(i + 1, SlipCol::Net), l.net);
    }
    // The total adds the net amounts, 1,800.00 + 5,000.00, not the gross 7,000.00.
    EXPECT_EQ(box("txtTotalAmount")->text(), "6,800.00");
    EXPECT_EQ(screen->RevenueAccountCode, "P");
    EXPECT_EQ(screen->CurrentLine(), 3);
    EXPECT_EQ(box("txtChargeSlip")->text(), "");
    EXPECT_EQ(box("txtTransCode")->text(), "");
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
}

// Each case gives the company, the text typed, the questions expected and the answers to them,
// then whether the admission is kept. A refused text must also leave the slip box and the
// particulars empty.
TEST_F(FeeLines, TheSlipBoxOfACompanyPaymentTakesAnAdmission)
{
    const QString otherCompany = "Patient account is different from company payment. Do you wish to continue?\n "
                                 "(HARBOR HEALTH PLAN)";
    const struct
    {
        const char* company;
        const char* typed;
        QStringList asked;
        // Holds one answer for each question in asked, in the same order.
        std::vector<ui::Answer> answers;
        bool accepted;
        const char* slipAfter;
    } cases[] = {
        {"C001", "260002", {}, {}, true, "260002"},
        // Another company's patient: kept only when the cashier says so.
        {"C002", "260002", {otherCompany}, {ui::Answer::No}, false, ""},
        {"C002", "260002", {otherCompany}, {ui::Answer::Yes}, true, "260002"},
        // Digits ending in B: an out-patient, without a question; not found.
        {"C001", "12B", {}, {}, false, ""},
        // Any other text: asked which; not found.
        {"C001", "X100", {"Search Inpatient?"}, {ui::Answer::Yes}, false, ""},
    };
    useCode("CO - COMPANY PAYMENT");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.company) + " " + c.typed);
        // Comes first in each round, so that the slip left from the case before is not checked
        // against the new company.
        leaveUnchecked();
        box("txtIDNum")->setText(c.company);
        // Accepting an admission disables this box, so it is enabled again for the next case.
        box("txtPatientName")->setEnabled(true);
        for (ui::Answer a : c.answers) boxes.answerNext(a);
        const size_t before = boxes.shown().size();
        EXPECT_EQ(enterSlip(c.typed), c.accepted);
        // Boxes pile up over the cases; skipping the first ones compares just the questions this
        // entry raised, including none at all.
        EXPECT_EQ(boxes.texts().mid(int(before)), c.asked);
        EXPECT_EQ(box("txtChargeSlip")->text(), c.slipAfter);
        if (!c.accepted) {
            EXPECT_EQ(screen->findChild<QPlainTextEdit*>("txtParticulars")->toPlainText(), "");
        }
    }
}

TEST_F(FeeLines, AHospitalBillLineOfALumpSumTakesTheCompanysTransactionCode)
{
    const struct { const char* companyClass; const char* transCode; } cases[] = {{"Q", "PB"}, {"H", "CP"}};
    useCode("LUMP SUM (COMPANY)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.companyClass);
        leaveUnchecked();
        screen->Payor().SetCompanyClass(c.companyClass);
        EXPECT_TRUE(enterSlip("HB"));
        EXPECT_EQ(box("txtTransCode")->text(), c.transCode);
        EXPECT_EQ(slip(1, SlipCol::Code), c.transCode);
        EXPECT_EQ(slip(1, SlipCol::AccountCode), "2");
    }
}
