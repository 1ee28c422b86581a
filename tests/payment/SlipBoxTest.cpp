// A cashier bringing slips onto a manual OR or a temporary receipt, whose
// slip boxes check a number through the payment screens' shared slip check:
// refused slips, a status that fits no case, unknown numbers asked as manual
// slips, duplicates, the payee question, the empty slip box and F1.  One
// suite over both screens; what one screen alone does with a slip stays in
// its own folder.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"

#include "platform/ui/ProgramTitle.h"
#include "support/Recorder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>


namespace {

using namespace payment;

const QString Revoked = "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.";
const QString Expired = "This slip is already expired. Please instruct the patient to secure a new slip.";
const QString Manual = "Charge Slip not found on computer records. Is this a manual charge slip?";

class ManualSlipBox : public manualtest::ManualSlipFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    void underCash() { chooseCode("CA - CASH TRANS/OPD"); }

    // The status bar's hint when the slip box takes the focus under CA.
    static constexpr const char* CashSlipBoxHint = "Press F1 to Load Cash Assessments.";
    // Whether the item code closes with the lines when an empty slip box
    // ends them.
    static constexpr bool ItemCodeClosesWithTheLines = true;
};

class TemporarySlipBox : public temporarytest::TemporarySlipFixture
{
protected:
    void underCash() { code(temporarytest::Cash); }

    static constexpr const char* CashSlipBoxHint = "";
    static constexpr bool ItemCodeClosesWithTheLines = false;
};

template <class Screen>
class SlipBox : public Screen
{
protected:
    bool slipBox(const QString& text) { return this->typeAndLeave("txtChargeSlip", text); }
    // Enter in the slip box as it stands: its check runs whatever it holds;
    // true when the focus could leave.
    bool enterInSlipBox()
    {
        QLineEdit* box = this->box("txtChargeSlip");
        box->setEnabled(true);
        box->setFocus();
        this->settle();
        QTest::keyClick(box, Qt::Key_Return);
        this->settle();
        return !QTest::qWaitFor([box] { return box->hasFocus(); }, 100);
    }
    int itemsOf(const QString& reference) const
    {
        int n = 0;
        for (int r = 1; r < this->screen->Items().Rows(); ++r) n += this->item(r, ItemCol::SlipRef) == reference;
        return n;
    }
};

using Screens = ::testing::Types<ManualSlipBox, TemporarySlipBox>;
TYPED_TEST_SUITE(SlipBox, Screens, paymenttest::ScreenNames<ManualSlipBox>);

TYPED_TEST(SlipBox, RefusedSlipsGiveTheirMessageAndAreNeverOfferedAsManualSlips)
{
    this->underCash();
    // A refused slip typed in the payor box keeps the cashier there, without
    // the question either.
    size_t before = this->shownCount();
    EXPECT_FALSE(this->typeAndLeave("txtPatientName", "CS000304"));
    EXPECT_EQ(this->shownSince(before),
              QStringList({"This charge slip is already marked as paid. Please type another slip."}));
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "");
    EXPECT_TRUE(this->typeAndLeave("txtPatientName", "CASH"));

    const struct
    {
        const char* number;
        QString text;
        ui::Icon icon;
    } cases[] = {
        {"AS000202", Revoked, ui::Icon::Exclamation},
        {"AS000203", Expired, ui::Icon::Exclamation},
        {"AS000204", "This slip is already marked as paid. Please type another slip.", ui::Icon::Information},
        {"CS000302", Revoked, ui::Icon::Exclamation},
        {"CS000303", Expired, ui::Icon::Exclamation},
        {"CS000304", "This charge slip is already marked as paid. Please type another slip.", ui::Icon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        before = this->shownCount();
        EXPECT_FALSE(this->slipBox(c.number));
        // Its message only: never offered as a manual slip.
        EXPECT_EQ(this->shownSince(before), QStringList({c.text}));
        EXPECT_EQ(this->boxes.last().icon, c.icon);
        EXPECT_EQ(this->boxes.last().title, ui::ProgramTitle());
        EXPECT_TRUE(this->focusIn("txtChargeSlip"));
        EXPECT_EQ(this->slip(1, SlipCol::Reference), c.number);
        EXPECT_EQ(this->slip(1, SlipCol::Mark), "");
        EXPECT_EQ(this->item(1, ItemCol::SlipRef), "");
    }
}

TYPED_TEST(SlipBox, AStatusFittingNoCaseIsRefusedAndNullsReadAsNothing)
{
    this->underCash();
    const QStringList columns{"Amount", "Available", "Revoked", "Expired", "Paid"};
    // First a slip that posts, so that a line was loaded before.
    this->boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(this->slipBox("AS000201"));
    const QStringList lineBefore = this->screen->Slips().RowTexts(1);

    // An assessment with an amount and no state, or a negative amount:
    // refused with a word, and the slip loaded before is not posted again
    // under this number.
    for (int amount : {150, -5}) {
        SCOPED_TRACE(amount);
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_AssessStatus 'AS000299'"), columns,
                   {{QVariant(amount), QVariant(0), QVariant(0), QVariant(0), QVariant(0)}});
        const size_t before = this->shownCount();
        EXPECT_FALSE(this->slipBox("AS000299"));
        EXPECT_EQ(this->shownSince(before),
                  QStringList({"The status of this slip cannot be read. Please have the cost center check the slip."}));
        EXPECT_TRUE(rec.matching(QRegularExpression("Load")).isEmpty());
    }
    EXPECT_EQ(this->slip(1, SlipCol::Mark), "*");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), lineBefore.at(SlipCol::Amount));
    // Nulls in the status row read as 0: no assessment, so a charge slip.
    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_AssessStatus 'CS000301'"), columns,
                   {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
        this->boxes.answerNext(ui::Answer::Yes);
        EXPECT_TRUE(this->slipBox("CS000301"));
        EXPECT_FALSE(rec.matching(QRegularExpression("spCash_LoadChargeSlip")).isEmpty());
        EXPECT_EQ(this->slip(1, SlipCol::Reference), "CS000301");
    }
}

// No keeps the cashier in the box, Yes opens the line for typing.
TYPED_TEST(SlipBox, AnUnknownNumberIsAskedAsAManualSlip)
{
    this->underCash();
    this->boxes.answerNext(ui::Answer::No);
    size_t before = this->shownCount();
    EXPECT_FALSE(this->slipBox("MS123"));
    EXPECT_EQ(this->shownSince(before), QStringList({Manual}));
    EXPECT_EQ(this->boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(this->boxes.last().icon, ui::Icon::Question);
    EXPECT_FALSE(this->box("txtItemCode")->isEnabled());
    EXPECT_TRUE(this->focusIn("txtChargeSlip"));

    this->boxes.answerNext(ui::Answer::Yes);
    before = this->shownCount();
    EXPECT_TRUE(this->slipBox("MS123"));
    EXPECT_EQ(this->shownSince(before), QStringList({Manual}));
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "MS123");
    EXPECT_EQ(this->slip(1, SlipCol::Mark), "");
    EXPECT_EQ(this->slip(1, SlipCol::FromCharge), "");
    EXPECT_EQ(this->slip(1, SlipCol::IDNum), "");
    for (const char* name : {"txtItemCode", "txtTransCode", "txtGrossAmount"})
        EXPECT_TRUE(this->box(name)->isEnabled()) << name;
    EXPECT_TRUE(this->focusIn("txtTransCode"));  // the line is typed next
}

TYPED_TEST(SlipBox, ADuplicateNamesItsLine)
{
    this->underCash();
    this->boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(this->slipBox("AS000201"));
    this->screen->Slips().SetRows(4);
    this->screen->SetCurrentLine(2);
    const int itemRows = this->screen->Items().Rows();
    {
        testsupport::Recorder rec;
        const size_t before = this->shownCount();
        EXPECT_FALSE(this->slipBox("AS000201"));
        EXPECT_EQ(this->shownSince(before), QStringList({"Charge Slip is already entered at line number 1."}));
        EXPECT_EQ(this->boxes.last().icon, ui::Icon::Information);
        EXPECT_TRUE(rec.matching(QRegularExpression("Status")).isEmpty());
    }
    EXPECT_TRUE(this->focusIn("txtChargeSlip"));
    EXPECT_EQ(this->screen->Items().Rows(), itemRows);  // loaded once
    // Another case is another slip: not on file, so asked as a manual one.
    this->boxes.answerNext(ui::Answer::No);
    EXPECT_FALSE(this->slipBox("as000201x"));
    EXPECT_EQ(this->boxes.last().text, Manual);

    // The line being entered itself is no duplicate.
    this->screen->Slips().SetTextMatrix(1, SlipCol::Reference, "CS000301");
    this->screen->SetCurrentLine(1);
    this->boxes.answerNext(ui::Answer::No);
    EXPECT_TRUE(this->slipBox("CS000301"));
}

TYPED_TEST(SlipBox, ThePayeeQuestionDecidesThePayorAndCancelWritesNothing)
{
    this->underCash();
    this->boxes.answerNext(ui::Answer::Cancel);
    EXPECT_FALSE(this->slipBox("CS000301"));
    EXPECT_EQ(this->boxes.last().text, "Change Payee Name from [CASH] to [DELA CRUZ, JUAN]?");
    EXPECT_EQ(this->boxes.last().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(this->slip(1, SlipCol::Reference), "CS000301");
    EXPECT_EQ(this->slip(1, SlipCol::Mark), "");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "");
    EXPECT_EQ(this->box("txtPatientName")->text(), "CASH");
    EXPECT_TRUE(this->focusIn("txtChargeSlip"));

    // No: the line is written, the payor kept.
    this->boxes.answerNext(ui::Answer::No);
    EXPECT_TRUE(this->slipBox("CS000301"));
    EXPECT_EQ(this->box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(this->slip(1, SlipCol::Mark), "*");
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "370.00");

    // Yes: the payee's name; the slip's items once.
    this->boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(this->slipBox("CS000301"));
    EXPECT_EQ(this->box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(this->itemsOf("CS000301"), 2);

    // "." takes the payee silently; the payee's own name asks nothing.
    for (const char* payor : {".", "DELA CRUZ, JUAN"}) {
        this->box("txtPatientName")->setText(payor);
        const size_t before = this->shownCount();
        EXPECT_TRUE(this->slipBox("CS000301")) << payor;
        EXPECT_EQ(this->shownCount(), before) << payor;
        EXPECT_EQ(this->box("txtPatientName")->text(), "DELA CRUZ, JUAN");
    }
}

TYPED_TEST(SlipBox, AnEmptySlipBoxOnTheFirstLineIsAskedForAndAfterTheLinesEndsThem)
{
    this->underCash();
    // Left as she found it, the box asks nothing: Enter takes it as it is.
    size_t before = this->shownCount();
    EXPECT_TRUE(this->slipBox(""));
    EXPECT_EQ(this->shownCount(), before);
    EXPECT_FALSE(this->enterInSlipBox());
    EXPECT_EQ(this->shownSince(before), QStringList({"Please enter the charge slip to be paid."}));
    EXPECT_EQ(this->boxes.last().icon, ui::Icon::Information);

    // After a line and the empty row below it, the lines are done and the
    // payment is next.
    this->screen->Slips().SetTextMatrix(1, SlipCol::Reference, "T1");
    this->screen->Slips().SetRows(3);
    this->screen->SetCurrentLine(2);
    EXPECT_TRUE(this->enterInSlipBox());
    for (const char* name : {"txtGrossAmount", "txtTotalDiscount", "txtTransCode", "txtPercent"})
        EXPECT_FALSE(this->box(name)->isEnabled()) << name;
    EXPECT_EQ(this->box("txtItemCode")->isEnabled(), !TestFixture::ItemCodeClosesWithTheLines);
    EXPECT_FALSE(this->field("cboClass")->isEnabled());
    EXPECT_TRUE(this->focusIn("txtCashAmount"));
}

TYPED_TEST(SlipBox, F1ListsThePendingAssessmentsOfThePayorsFirstLetters)
{
    this->underCash();
    this->box("txtPatientName")->setText("NAVARRO");
    this->box("txtChargeSlip")->setFocus();
    this->settle();
    EXPECT_EQ(this->screen->StatusText(), TestFixture::CashSlipBoxHint);
    ModalDriver driver;
    driver.on("frmAssess", TestFixture::pick("AS000201"));
    this->boxes.answerNext(ui::Answer::Yes);
    testsupport::Recorder rec;
    QTest::keyClick(this->box("txtChargeSlip"), Qt::Key_F1);
    this->settle();
    EXPECT_TRUE(driver.done());
    this->backFromList();
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_SearchAssess '2'")),
              QStringList({"billing..spCash_SearchAssess '2','NAV'"}));
    EXPECT_EQ(this->boxes.last().text, "Change Payee Name from [NAVARRO] to [NAVARRO, PEDRO]?");
    EXPECT_EQ(this->box("txtChargeSlip")->text(), "AS000201");
    EXPECT_EQ(this->slip(1, SlipCol::Mark), "*");
    EXPECT_TRUE(this->focusIn("txtParticulars"));
}

} // namespace
