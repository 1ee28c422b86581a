// A cashier typing slips and payors on the cash-transaction screen, on the
// demo hospital: assessments and charge slips in each status, duplicates,
// manual slips and the payee question.
#include "CashScreenFixture.h"

#include "../../suite/ModalDriver.h"
#include "support/CellText.h"
#include "support/Recorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace payment;
using namespace payment::cash;

namespace {

// These texts are compared with the whole wording of the box, so a changed space or full stop on
// the screen fails the tests. Revoked and Expired serve assessments and charge slips alike.
const QString Revoked = "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.";
const QString Expired = "This slip is already expired. Please instruct the patient to secure a new slip.";
const QString Manual = "Charge Slip not found on computer records. Is this a manual charge slip?";

// Adds to the screen fixture the cashier's way of typing and a count of the boxes shown before the
// test began. The screen runs its checks as a box loses the focus, so the tests type, leave, and
// then look at the grids, the boxes and where the focus ended.
class SlipEntry : public cashtest::CashScreenFixture
{
protected:
    void SetUp() override
    {
        // The base sets up the screen first, so that a box shown during set-up falls within the
        // count taken next and stays out of shownTexts().
        CashScreenFixture::SetUp();
        shownBefore = boxes.shown().size();
    }

    // Types into a box as the cashier does and leaves it for the check box.
    void typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        edit->setFocus();
        // Work queued by the focus change runs before the old text is selected, so that it cannot
        // disturb the selection.
        QApplication::processEvents();
        edit->selectAll();
        // The old text goes by keystroke, as the new text comes. With an empty text keyClicks()
        // sends nothing, and this Delete alone empties the box.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Moving on to the check box sets off the check of the box just left. A refusal takes the
        // focus back again, which the tests read with hasFocus().
        box("txtCheckNum")->setFocus();
        QApplication::processEvents();
        // A second round gives work posted during the first its turn before the test looks at the
        // screen.
        QApplication::processEvents();
    }
    void slipBox(const QString& text) { typeAndLeave("txtChargeSlip", text); }

    // The boxes shown since the screen was set up.
    QStringList shownTexts() const { return boxes.texts().mid(int(shownBefore)); }

    // Taken at the end of SetUp(). Tests that look at one step among several take a count of their
    // own just before it.
    size_t shownBefore = 0;
};

} // namespace

TEST_F(SlipEntry, AnAvailableAssessmentLoadsItsItemsAndItsLine)
{
    // The answer is queued before the typing, because the question comes up inside slipBox(),
    // while the focus is leaving the box.
    boxes.answerNext(ui::Answer::Yes);
    slipBox("as-000201");  // the hyphen is refused, letters arrive in capitals
    EXPECT_EQ(shownTexts(), QStringList({"Change Payee Name from [CASH] to [NAVARRO, PEDRO]?"}));
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(box("txtPatientName")->text(), "NAVARRO, PEDRO");

    EXPECT_EQ(slip(1, SlipCol::Mark), "*");
    // The reference is the number as the box took it: "as-000201" typed gives AS000201 here and on
    // both items.
    EXPECT_EQ(slip(1, SlipCol::Reference), "AS000201");
    EXPECT_EQ(slip(1, SlipCol::Description), "FASTING BLOOD SUGAR AS000201");
    EXPECT_EQ(slip(1, SlipCol::Amount), "280.00");
    // The slip's number shows whole in its column.
    auto* slips = screen->findChild<QAbstractItemView*>("grdSlips");
    EXPECT_TRUE(testsupport::ShowsWhole(*slips, slips->model()->index(0, SlipCol::Reference)));
    // Blank for an assessment; a charge slip puts "Y" in this column.
    EXPECT_EQ(slip(1, SlipCol::FromCharge), "");
    EXPECT_EQ(slip(1, SlipCol::IDNum), "O260001");
    EXPECT_EQ(slip(1, SlipCol::Checker), "1002");
    EXPECT_EQ(slip(1, SlipCol::CardNum), "");
    EXPECT_EQ(slip(1, SlipCol::CreditTrans), "N");
    EXPECT_EQ(slip(1, SlipCol::DiscCode), "SC");  // the pharmacy line decides the class
    EXPECT_EQ(slip(1, SlipCol::DiscPercent), "20");

    // Rows() counts the heading row as well, so 3 means two items, in rows 1 and 2. The assertion
    // stops the test before it reads rows that are not there.
    ASSERT_EQ(screen->Items().Rows(), 3);
    EXPECT_EQ(item(1, ItemCol::Description), "FASTING BLOOD SUGAR");
    EXPECT_EQ(item(2, ItemCol::DeptCode), "PH");
    EXPECT_EQ(item(2, ItemCol::UnitCost), "5.00");
    EXPECT_EQ(item(2, ItemCol::SeniorDiscount), "20.00");
    EXPECT_EQ(item(2, ItemCol::CardNum), "4000123412341234");
    // Both items carry the slip's number, the same reference by which DeductSlipItem() and
    // RemoveSlipItems() are later told which slip they deal with.
    EXPECT_EQ(item(1, ItemCol::SlipRef), "AS000201");
    EXPECT_EQ(item(2, ItemCol::SlipRef), "AS000201");

    EXPECT_EQ(box("txtIDNum")->text(), "O260001");
    EXPECT_EQ(screen->findChild<QPlainTextEdit*>("txtParticulars")->toPlainText(), "FASTING BLOOD SUGAR AS000201");
    // A slip on file brings its own items and amount, so these boxes close. A confirmed manual
    // slip leaves them open for typing.
    EXPECT_FALSE(box("txtItemCode")->isEnabled());
    EXPECT_FALSE(box("txtGrossAmount")->isEnabled());
    EXPECT_EQ(box("txtGrossAmount")->text(), "280.00");
    // The gross is also kept outside the grid, as a currency value. It has to go back to zero when
    // a charge slip follows, which the test of an assessment and then a charge slip checks.
    EXPECT_EQ(screen->SlipEntry().Loaded().SlipManuGross, db::Currency::fromInt(280));
}

TEST_F(SlipEntry, APharmacyAssessmentTakesTheDiscountsStoredWithItsItems)
{
    // The recorder is in place before the slip is typed, since the discounts are read while the
    // slip loads.
    testsupport::Recorder rec;
    boxes.answerNext(ui::Answer::Yes);
    slipBox("PH000401");
    EXPECT_EQ(shownTexts(), QStringList({"Change Payee Name from [CASH] to [GARCIA, ELENA]?"}));
    // The pattern minds capitals, as Qt's expressions do by default, so it picks out the
    // statements that spell the table in small letters.
    QStringList reads = rec.matching(QRegularExpression("tbcashassessment"));
    // What matters is which items are looked up and in what order, not how often. Dropping the
    // repeats keeps the first of each.
    reads.removeDuplicates();
    EXPECT_EQ(reads, QStringList({"Select Discount from billing..tbcashassessment where refnum = 'PH000401' and "
                                  "ItemID = 'PH0101'",
                                  "Select Discount from billing..tbcashassessment where refnum = 'PH000401' and "
                                  "ItemID = 'PH0102'"}));
    // 10.00 and 42.00 as stored, not the class's 20% of the items.
    EXPECT_EQ(item(1, ItemCol::Discount), "10.00");
    EXPECT_EQ(item(2, ItemCol::Discount), "42.00");
    // The line adds up its items' stored discounts: 10.00 and 42.00 make 52.00, and the total box
    // shows the same.
    EXPECT_EQ(slip(1, SlipCol::DiscAmount), "52.00");
    EXPECT_EQ(box("txtTotalDiscount")->text(), "52.00");
}

TEST_F(SlipEntry, RefusedSlipsGiveTheirMessagesAndKeepTheFocus)
{
    // Each row holds a slip, the complete list of boxes it may raise, and the icon. The rows run
    // one after another on the same screen without a reset, so a refusal that left something
    // behind would show in the rows after it.
    const struct { const char* slip; QStringList texts; ui::Icon icon; } cases[] = {
        {"AS000202", {Revoked}, ui::Icon::Exclamation},
        {"AS000203", {Expired}, ui::Icon::Exclamation},
        {"AS000204", {"This slip is already marked as paid. Please type another slip."}, ui::Icon::Information},
        // A charge slip's own message, and no manual-slip question: a slip on
        // file that was refused is not paid by hand.
        {"CS000302", {Revoked}, ui::Icon::Exclamation},
        {"CS000303", {Expired}, ui::Icon::Exclamation},
        {"CS000304", {"This charge slip is already marked as paid. Please type another slip."},
         ui::Icon::Information},
        // A number on file nowhere is offered as a manual slip; No refuses it.
        {"MS999", {Manual}, ui::Icon::Question},
    };
    for (const auto& c : cases) {
        // Counted afresh for each slip, so that the boxes of earlier rows are not compared again.
        const size_t before = boxes.shown().size();
        // Of these boxes the manual-slip question is the one that needs an answer, so No is queued
        // for that row alone.
        if (c.texts == QStringList{Manual}) boxes.answerNext(ui::Answer::No);
        slipBox(c.slip);
        // The whole list is compared, so a second box after the refusal, such as the manual-slip
        // question, fails the case.
        EXPECT_EQ(boxes.texts().mid(int(before)), c.texts) << c.slip;
        EXPECT_EQ(boxes.last().icon, c.icon) << c.slip;
        EXPECT_TRUE(box("txtChargeSlip")->hasFocus()) << c.slip;
        EXPECT_EQ(slip(1, SlipCol::Mark), "") << c.slip;
        EXPECT_EQ(item(1, ItemCol::SlipRef), "") << c.slip;
        // Only a refused manual slip closes the item code.
        EXPECT_EQ(box("txtItemCode")->isEnabled(), c.texts != QStringList{Manual}) << c.slip;
    }
    // No refused slip reached the payee question, so the payor is still the one the screen began
    // with.
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
}

TEST_F(SlipEntry, ADuplicateSlipNamesItsLine)
{
    boxes.answerNext(ui::Answer::Yes);
    slipBox("AS000201");
    screen->Slips().AddRow();
    screen->SetCurrentLine(2);
    slipBox("AS000201");
    EXPECT_EQ(boxes.last().text, "Charge Slip is already entered at line number 1.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());
    EXPECT_EQ(slip(2, SlipCol::Mark), "");
    // The heading and two items make 3 rows; a second load would have made 5.
    EXPECT_EQ(screen->Items().Rows(), 3);  // loaded once
}

TEST_F(SlipEntry, AnUnknownNumberIsConfirmedAsAManualSlip)
{
    boxes.answerNext(ui::Answer::Yes);
    slipBox("MS123");
    EXPECT_EQ(shownTexts(), QStringList({Manual}));
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(slip(1, SlipCol::Reference), "MS123");
    // The confirmed number is written to the line but the line stays unmarked, unlike one loaded
    // from file, because its details are still to be typed.
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
    EXPECT_EQ(slip(1, SlipCol::FromCharge), "");
    EXPECT_TRUE(box("txtItemCode")->isEnabled());
    EXPECT_TRUE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
    EXPECT_TRUE(box("txtTransCode")->hasFocus());  // the line is typed next
}

TEST_F(SlipEntry, ThePayeeQuestionDecidesThePayorAndCancelWritesNothing)
{
    boxes.answerNext(ui::Answer::Cancel);
    slipBox("CS000301");
    EXPECT_EQ(boxes.last().text, "Change Payee Name from [CASH] to [DELA CRUZ, JUAN]?");
    EXPECT_EQ(slip(1, SlipCol::Mark), "");
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());

    // No turns down the name, not the slip: the payor stays CASH and the line still loads.
    boxes.answerNext(ui::Answer::No);
    slipBox("CS000301");
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Mark), "*");
    EXPECT_EQ(slip(1, SlipCol::FromCharge), "Y");
    EXPECT_EQ(slip(1, SlipCol::Amount), "370.00");
    // The heading and the slip's two items. Had the cancelled try left its items, there would be 5
    // rows.
    EXPECT_EQ(screen->Items().Rows(), 3);  // the cancelled load left no second set

    // A payor "." takes the slip's payee without a question.
    box("txtPatientName")->setText(".");
    const size_t before = boxes.shown().size();
    // The slip already stands on this very line, so entering it again raises no duplicate message
    // either; the unchanged count covers both boxes.
    slipBox("CS000301");
    EXPECT_EQ(boxes.shown().size(), before);
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
}

TEST_F(SlipEntry, AChargeSlipAfterAnAssessmentCarriesNoAssessmentValues)
{
    boxes.answerNext(ui::Answer::Yes);
    slipBox("AS000201");
    ASSERT_EQ(slip(1, SlipCol::Checker), "1002");
    screen->Slips().AddRow();
    screen->SetCurrentLine(2);
    boxes.answerNext(ui::Answer::No);
    slipBox("CS000301");
    EXPECT_EQ(slip(2, SlipCol::Reference), "CS000301");
    for (int col : {int(SlipCol::Checker), int(SlipCol::CardNum), int(SlipCol::CardType), int(SlipCol::PackageCode),
                    int(SlipCol::DiscCode), int(SlipCol::MSS)})
        EXPECT_EQ(slip(2, col), "") << col;
    EXPECT_EQ(slip(2, SlipCol::CreditTrans), "N");
    // The values kept outside the grid are cleared too: no assessing user, and the gross of 280
    // back to zero.
    EXPECT_EQ(screen->SlipEntry().Loaded().SlipAssessUserID, "");
    EXPECT_EQ(screen->SlipEntry().Loaded().SlipManuGross, db::Currency());
    QStringList refs;
    // Row 0 is the heading, so the references are gathered from row 1 on.
    for (int r = 1; r < screen->Items().Rows(); ++r) refs << item(r, ItemCol::SlipRef);
    EXPECT_EQ(refs, QStringList({"AS000201", "AS000201", "CS000301", "CS000301"}));

    // Removing an item takes it off its line; an absent reference moves nothing.
    screen->DeductSlipItem("AS000201", db::Currency::fromInt(100), db::Currency());
    // 280.00 less 100 leaves 180, written back without decimals.
    EXPECT_EQ(slip(1, SlipCol::Amount), "180");
    EXPECT_EQ(screen->CurrentLine(), 1);
    screen->DeductSlipItem("", db::Currency::fromInt(5), db::Currency());
    screen->DeductSlipItem("NONE", db::Currency::fromInt(5), db::Currency());
    EXPECT_EQ(screen->CurrentLine(), 1);
    screen->RemoveSlipItems("AS000201");
    // Two of the four items go, which leaves the heading and two rows, and the charge slip's items
    // move up to row 1.
    EXPECT_EQ(screen->Items().Rows(), 3);
    EXPECT_EQ(item(1, ItemCol::SlipRef), "CS000301");
}

TEST_F(SlipEntry, ThePayorBoxTakesASlipOrAName)
{
    boxes.answerNext(ui::Answer::Yes);
    typeAndLeave("txtPatientName", "CS000301");
    // The number typed as payor is what the box holds when the question is put, so it appears as
    // the old name.
    EXPECT_EQ(shownTexts(), QStringList({"Change Payee Name from [CS000301] to [DELA CRUZ, JUAN]?"}));
    EXPECT_EQ(box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(box("txtChargeSlip")->text(), "CS000301");
    EXPECT_EQ(slip(1, SlipCol::Reference), "CS000301");
    // Leaving the slip box does not load it a second time.
    const size_t before = boxes.shown().size();
    slipBox("CS000301");
    EXPECT_EQ(boxes.shown().size(), before);
    EXPECT_EQ(screen->Items().Rows(), 3);

    // A name is no slip: accepted as typed, without a question; an apostrophe
    // put there by a look-up does not break the check.
    for (const QString name : {"SANTOS, ANA", "O'BRIEN, PAT"}) {
        box("txtPatientName")->setFocus();
        // The text is set after the box has the focus and before it is left, so the check on
        // leaving sees the new name.
        box("txtPatientName")->setText(name);
        box("txtCheckNum")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(boxes.shown().size(), before) << name.toStdString();
        EXPECT_EQ(box("txtPatientName")->text(), name);
        // CS000301 was taken from this same box earlier in the test; it must not linger once a
        // name stands there.
        EXPECT_TRUE(screen->Payor().PayorBoxSlip().isEmpty());
    }
}

TEST_F(SlipEntry, EmptyPayorAndSlipBoxesAreAskedFor)
{
    // A lone blank counts as empty. No answer is queued, and the box is then taken as answered
    // with OK.
    typeAndLeave("txtPatientName", " ");
    EXPECT_EQ(shownTexts(), QStringList({"Please type the payor's name."}));
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKCancel);
    EXPECT_TRUE(box("txtPatientName")->hasFocus());  // OK stays
    boxes.answerNext(ui::Answer::Cancel);
    typeAndLeave("txtPatientName", "");
    EXPECT_FALSE(box("txtPatientName")->hasFocus());  // Cancel lets it go

    // Enter in the empty box: as she found it, leaving it asks nothing.
    box("txtChargeSlip")->setFocus();
    settle();
    // Enter is pressed because leaving the empty box by focus alone raises no message.
    QTest::keyClick(box("txtChargeSlip"), Qt::Key_Return);
    settle();
    EXPECT_EQ(boxes.last().text, "Please enter the charge slip to be paid.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());
}

TEST_F(SlipEntry, AWalkInPayorByHospitalNumberIsLockedAsCash)
{
    ModalDriver driver;
    // The pick list opens while the number box is being left, so its handler has to be set before
    // the typing. It makes the first row current and then presses Select.
    driver.on("frmSearch", [](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("grdDispWindow");
        ASSERT_TRUE(list);
        ASSERT_GE(list->rowCount(), 1);
        list->setCurrentCell(0, 1);
        ModalDriver::click(w, "cmdSelect");
    });
    typeAndLeave("txtAccountNum", "H000103");
    QApplication::processEvents();
    EXPECT_EQ(box("txtAccountNum")->text(), "H000103");
    EXPECT_FALSE(box("txtPatientName")->text().isEmpty());
    EXPECT_TRUE(screen->IsCashItemMode());
    EXPECT_EQ(box("txtChargeSlip")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Reference), "CASH");
    EXPECT_EQ(item(1, ItemCol::SlipRef), "CASH");
    for (const char* name : {"txtPatientName", "txtChargeSlip", "txtTotalHospbill"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_FALSE(screen->findChild<QPushButton*>("cmdChargeSlip")->isEnabled());
    QTest::qWait(20);
    // This asks which box within the screen holds the focus, which does not depend on the window
    // being the active one, as hasFocus() does.
    EXPECT_EQ(screen->focusWidget(), box("txtTransCode"));  // once the pick list has handed the focus back

    box("txtTransCode")->setText("LB");
    box("txtQty")->setText("2");
    // Writes the typed boxes into the item row: the mark, department LB and quantity 2, with CASH
    // as the item code and the description left blank.
    screen->MarkCashItemLine();
    EXPECT_EQ(screen->Items().RowTexts(1).mid(0, 5), QStringList({"*", "LB", "CASH", "", "2"}));
    EXPECT_EQ(item(1, ItemCol::RefNo), "CASH");
    EXPECT_EQ(item(1, ItemCol::HospNum), "H000103");
}

// Once the lines are entered, Enter in the empty slip box closes the line
// boxes and hands over to the cash amount; ZEL's cashier keeps the
// pharmacy discount list open and the particulars closed with the rest.
TEST_F(SlipEntry, AnEmptySlipBoxAfterTheLinesClosesThemForTheTender)
{
    struct Case
    {
        const char* client;
        std::vector<const char*> closed;
        // It also decides the particulars box the other way round: where the discount list is open
        // the particulars are closed.
        bool discountListOpen;
    };
    const std::vector<Case> cases = {
        {"", {"txtGrossAmount", "txtTotalDiscount", "txtTransCode", "txtItemCode", "txtPercent"}, false},
        {"ZEL", {"txtGrossAmount", "txtTotalDiscount", "txtTransCode", "txtPercent"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        // The client is set before the reset and the typing, so the whole entry runs under it. The
        // reset clears the lines of the case before.
        session::Working().ClientName = c.client;
        screen->ResetEntry();
        settle();
        boxes.answerNext(ui::Answer::Yes);
        slipBox("AS000201");
        ASSERT_EQ(slip(1, SlipCol::Reference), "AS000201");
        click("cmdNext");
        ASSERT_EQ(screen->CurrentLine(), 2);

        QLineEdit* slipBoxField = box("txtChargeSlip");
        slipBoxField->setFocus();
        settle();
        QTest::keyClick(slipBoxField, Qt::Key_Return);
        settle();
        for (const char* closed : c.closed) EXPECT_FALSE(box(closed)->isEnabled()) << closed;
        EXPECT_FALSE(screen->findChild<QComboBox*>("cboClass")->isEnabled());
        EXPECT_EQ(screen->findChild<QComboBox*>("cboDiscount")->isEnabled(), c.discountListOpen);
        EXPECT_EQ(screen->findChild<QPlainTextEdit*>("txtParticulars")->isEnabled(), !c.discountListOpen);
        EXPECT_TRUE(box("txtCashAmount")->isEnabled());
        EXPECT_TRUE(box("txtCashAmount")->hasFocus());
    }
}

// ZEL's cashier takes a package at its package amount; its line has no
// discount to type, so the class, percent and discount boxes close.
TEST_F(SlipEntry, AZelPackageIsPaidAtItsPackageAmountWithoutADiscountToType)
{
    for (const char* row : {
             "('PK1', 'SANTOS, ANA', 'LB', 'LB001', 1, 300, 'PKG', 1000, 0.1)",
             "('PK1', 'SANTOS, ANA', 'LB', 'LB002', 1, 3000, 'PKG', 1000, 0.1)",
         })
        server.exec(QString("INSERT INTO billing..tbCashAssessment (RefNum, PayorName, RevenueID, ItemID, Quantity, "
                            "Amount, PackageCode, PackageAmount, SeniorRate) VALUES ")
                    + row);
    session::Working().ClientName = "ZEL";
    boxes.answerNext(ui::Answer::Yes);
    slipBox("PK1");
    ASSERT_EQ(slip(1, SlipCol::Reference), "PK1");
    EXPECT_EQ(slip(1, SlipCol::PackageCode), "PKG");
    // The two items come to 3,300 and each row repeats the package amount of 1,000. The line shows
    // 1,000.00, so the amount is taken once for the slip and not added up per item.
    EXPECT_EQ(box("txtGrossAmount")->text(), "1,000.00");
    EXPECT_FALSE(screen->findChild<QComboBox*>("cboClass")->isEnabled());
    EXPECT_FALSE(box("txtPercent")->isEnabled());
    EXPECT_FALSE(box("txtTotalDiscount")->isEnabled());
}
