// The manual OR screen driven as the cashier drives it: real widgets found by
// object name, keys and clicks, on a server of its own.  What the temporary
// receipt screen does alike is in EntryScreenTest.
#include "ManualEntry.h"

#include "payment/manual/RegisterScreens.h"

#include "session/Screens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace payment;
using namespace payment::manual;
using manualtest::useDemoTerminal;
using manualtest::ManualEntry;

namespace {

// The window is checked as open() leaves it, before any key is pressed. The values expected below
// are those useDemoTerminal() puts into the working values, so a change there has to be made here
// as well.
TEST_F(ManualEntry, OpensWithItsFieldsListsAndGrids)
{
    // A fatal failure inside a helper only returns from the helper. The wrapper ends the test too,
    // so nothing below works on a screen that did not open.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(screen->windowTitle(), "Manual OR Data Entry");
    // The search goes by object name through all levels of the window. EXPECT with the name behind
    // it lists every missing widget in one run instead of stopping at the first.
    for (const char* name :
         {"txtRefNum", "cboPaymentCode", "txtIDNum", "txtAccountNum", "txtPatientName", "txtTotalHospbill",
          "txtCreditLimit", "txtAccountName", "txtCollector", "txtCollectionDate", "txtShift", "txtChargeSlip",
          "cmdChargeSlip", "txtTransCode", "cmdTransactionCode", "txtItemCode", "cmdItemCode", "txtParticulars",
          "txtGrossAmount", "txtTotalDiscount", "txtNetAmount", "txtWTax", "fraDiscounts", "cboClass", "txtPercent",
          "optBatch1", "optBatch2", "txtAccountCode", "cmdAccountCode", "optNone", "optGeneral", "optSenior", "optQFS",
          "txtPrincipalOR", "txtRemitDate", "SSTab1", "txtTotalAmount", "grdSlips", "cmdNext", "cmdEdit", "cmdRemove",
          "grdPentry", "cmdRemoveDetail", "txtSearch", "cmdSearch", "grdTR", "txtTRAmount", "txtDraweeBank",
          "txtCheckNum", "dtpCheckDate", "txtCheckAmount", "cboCard", "txtApproval", "dtpCardDate", "txtCardAmount",
          "txtCashAmount", "txtCashTendered", "txtChange", "txtTotalPayment", "cmdSave", "cmdReset", "sbarMessage"})
        EXPECT_TRUE(screen->findChild<QWidget*>(name)) << name;
    // What the cash screen has and this one has not.
    for (const char* name : {"fraNV", "optVat", "fraShortcuts", "fraOverAllDiscounts", "cboBank", "txtQty"})
        EXPECT_FALSE(screen->findChild<QWidget*>(name)) << name;

    // The counter is padded to five digits between "OR" and the suffix: 801 and "I" give OR00801I.
    EXPECT_EQ(refNum(), "OR00801I");
    EXPECT_TRUE(box("txtRefNum")->isReadOnly());
    EXPECT_EQ(box("txtCollector")->text(), "Maria L. Santos");
    EXPECT_EQ(box("txtCollectionDate")->text(), "03/12/2026");
    EXPECT_EQ(box("txtShift")->text(), "1st Shift");
    EXPECT_TRUE(field<QRadioButton>("optBatch1")->isChecked());
    // The terminal's cut-off date and server date both fall on this day, so a box that started at
    // the machine's own date would fail on any other day.
    EXPECT_EQ(field<QDateEdit>("dtpCheckDate")->date(), QDate(2026, 3, 12));

    // Every card, whatever its status; the discount classes at the cashier.
    QStringList cards, classes;
    for (int i = 0; i < field<QComboBox>("cboCard")->count(); ++i) cards << field<QComboBox>("cboCard")->itemText(i);
    for (int i = 0; i < field<QComboBox>("cboClass")->count(); ++i) classes << field<QComboBox>("cboClass")->itemText(i);
    // The comparison covers the order too, and the empty entry at the head of each list.
    EXPECT_EQ(cards, QStringList({"", "VISA", "MASTERCARD", "DINERS CLUB"}));
    EXPECT_EQ(classes, QStringList({"", "EM-EMPLOYEE DISCOUNT", "SC-SENIOR CITIZEN DISCOUNT"}));

    // The slip grid's 26 columns and the item grid's 31, each a heading row
    // and one empty line.
    EXPECT_EQ(screen->Slips().Cols(), 26);
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(screen->Slips().TextMatrix(0, SlipCol::Reference), "Reference");
    EXPECT_EQ(screen->Slips().TextMatrix(0, SlipCol::OriginalSlip), "*OriginalSlip");
    // A column of width 0 is out of the cashier's sight but still counts among the 26, so the
    // column numbers after it do not shift.
    EXPECT_EQ(screen->Slips().ColWidth(SlipCol::DrCr), 0);
    // Columns count from 0, so 25 is the last of the 26; it has no heading.
    EXPECT_EQ(screen->Slips().TextMatrix(0, 25), "");
    EXPECT_EQ(screen->Items().Cols(), 31);
    EXPECT_EQ(screen->Items().ColWidth(ItemCol::Description), 3250);
    // Unlike the two grids above, this one starts without even a heading row.
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
}

// The positions matter as much as the texts: the tests below choose codes by index and by letter.
// In the long list "LUMP SUM (COMPANY)" stands twice, at positions 2 and 8, so a text alone does
// not tell which entry is meant.
TEST_F(ManualEntry, ListsThreeCodesInTheEditionAndNineOutsideIt)
{
    const struct { bool uvak; QStringList entries; } cases[] = {
        {true, {"CA - CASH TRANS/OPD", "CI - CASH TRANS/INPATIENT", "LUMP SUM (COMPANY)"}},
        {false, {"CA - CASH TRANS/OPD", "CI - CASH TRANS/INPATIENT", "LUMP SUM (COMPANY)", "DEPOSIT", "PARTIAL PAYMENT",
                 "INPATIENT-BILL", "OPD-BILL", "COMPANY PAYMENT", "LUMP SUM (COMPANY)"}},
    };
    for (const auto& c : cases) {
        // The edition is set before open(), and each case gets a screen of its own, because the
        // list is expected to follow the edition in force when the screen opens.
        session::Working().UVAKEdition = c.uvak;
        ASSERT_NO_FATAL_FAILURE(open());
        QStringList entries;
        for (int i = 0; i < codes()->count(); ++i) entries << codes()->itemText(i);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(codes()->currentIndex(), 0);
        screen.reset();
    }
}

// A code shown in the list is not yet a code applied. The ID box tells the two apart: it is still
// enabled after loading, and CA disables it and fills in CASH once Enter is pressed.
TEST_F(ManualEntry, LoadShowsTheFirstCodeWithoutItsStatesUntilEnter)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(codes()->currentText(), "CA - CASH TRANS/OPD");
    EXPECT_TRUE(box("txtPatientName")->text().isEmpty());
    EXPECT_TRUE(box("txtIDNum")->isEnabled());

    keyInList(Qt::Key_Return);
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_FALSE(box("txtIDNum")->isEnabled());
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(session::Working().PaymentTypeCode, "CA");
    EXPECT_FALSE(codes()->hasFocus());  // Enter moved on as well
}

// Each row is run in two passes over its fields: the first puts them in the wrong state, the
// second checks them after the code was applied. A field the code fails to touch therefore shows
// up as an error instead of passing on what an earlier row left.
TEST_F(ManualEntry, EachPaymentCodeSetsItsFieldStates)
{
    // Entries 3 to 7 exist only in the long list; the edition's list ends at 2.
    session::Working().UVAKEdition = false;
    ASSERT_NO_FATAL_FAILURE(open());
    // Fields the code does not name keep what the code before left, so each
    // row starts from the opposite state.
    struct Expect { const char* field; bool enabled; std::optional<QString> text = std::nullopt; };
    // The entry is the position in the list and the code is what PaymentTypeCode must become. A
    // field without a text is checked for its enabled state only. The order of the rows counts:
    // the lump sum stands directly before the company payment, so that the check after the loop
    // sees whether its particulars were cleared.
    const struct { int entry; QString code; std::vector<Expect> fields; } cases[] = {
        {0, "CA", {{"txtIDNum", false, "CASH"}, {"txtAccountNum", true, ""}, {"txtPatientName", true, "CASH"},
                   {"txtTransCode", true, ""}, {"txtTotalDiscount", true}, {"txtItemCode", true}, {"cmdNext", true},
                   {"txtChargeSlip", true}, {"fraDiscounts", true}, {"txtWTax", false}, {"txtTotalAmount", false},
                   {"lblAdmission", true, "Admission No."}, {"lblChargeSlip", true, "Charge Slip"}}},
        {1, "CI", {{"txtIDNum", false, "CASH"}, {"txtPatientName", true, "CASH"}, {"cmdNext", true}}},
        {3, "DE", {{"txtIDNum", true, ""}, {"txtAccountNum", true, ""}, {"txtPatientName", false},
                   {"txtChargeSlip", false, ""}, {"txtAccountCode", false, ""}, {"txtTransCode", false, ""},
                   {"fraDiscounts", false}, {"cboClass", false}, {"txtTotalDiscount", false}, {"txtItemCode", false},
                   {"cmdNext", false}}},
        {4, "PA", {{"txtPatientName", false}, {"txtChargeSlip", false, ""}, {"cmdNext", false}}},
        {5, "IN", {{"txtIDNum", true, ""}, {"txtPatientName", true}, {"fraDiscounts", false}, {"cboClass", false},
                   {"txtTotalDiscount", false}, {"txtTransCode", true, ""}, {"txtItemCode", false}, {"cmdNext", true}}},
        {6, "OP", {{"txtPatientName", true}, {"fraDiscounts", true}, {"cboClass", true}, {"txtTotalDiscount", true},
                   {"txtItemCode", false}, {"cmdNext", true}}},
        {2, "LU", {{"txtIDNum", true, ""}, {"txtAccountNum", true, ""}, {"txtPatientName", false},
                   {"fraDiscounts", false}, {"txtTransCode", false, ""}, {"txtChargeSlip", false},
                   {"txtGrossAmount", true}, {"txtItemCode", false}, {"cmdNext", false},
                   {"lblAdmission", true, "Company Code"}, {"lblChargeSlip", true, "Charge Slip"}}},
        {7, "CO", {{"txtIDNum", true, ""}, {"txtPatientName", true}, {"fraDiscounts", true}, {"cboClass", true},
                   {"txtTransCode", false, ""}, {"txtChargeSlip", true}, {"txtGrossAmount", true}, {"txtWTax", true},
                   {"txtItemCode", false}, {"cmdNext", true}, {"lblAdmission", true, "Company Code"},
                   {"lblChargeSlip", true, "Admission No."}}},
    };
    for (const auto& c : cases) {
        for (const Expect& e : c.fields) {
            QWidget* w = field(e.field);
            // For example, CA must disable txtIDNum, so the box is enabled here first. Labels are
            // left alone, since their state is not compared below.
            if (!qobject_cast<QLabel*>(w)) w->setEnabled(!e.enabled);
            // An expected empty text is still a text, because the optional holds a value, so those
            // boxes get STALE as well and must come back empty.
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && e.text) edit->setText("STALE");
        }
        codes()->setCurrentIndex(c.entry);
        keyInList(Qt::Key_Return);
        EXPECT_EQ(session::Working().PaymentTypeCode, c.code);
        for (const Expect& e : c.fields) {
            QWidget* w = field(e.field);
            // Labels are only renamed.
            if (!qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(w->isEnabled(), e.enabled) << c.code.toStdString() << " " << e.field;
            }
            // Without this, dereferencing the empty optional below would be undefined.
            if (!e.text) continue;
            // The two classes share no text() in a common base, hence the casts. The second is
            // unchecked, so a row may give a text only for labels and line edits, not for a combo
            // box or the particulars.
            const QString shown = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                          : static_cast<QLineEdit*>(w)->text();
            EXPECT_EQ(shown, *e.text) << c.code.toStdString() << " " << e.field;
        }
    }
    // A code of another kind keeps nothing of the payment entered before:
    // the company payment does not take the lump sum's particulars.
    EXPECT_EQ(field<QPlainTextEdit>("txtParticulars")->toPlainText(), "");
}

// A letter chooses the entry and applies its code at once, with no Enter after it. The positions
// are C 0, D 1, P 2, I 3, O 4 and V 5.
TEST_F(ManualEntry, LettersChooseByPositionAndNothingBeyondTheList)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // D stands for position 1, which is the inpatient cash entry in this list and not a deposit.
    keyInList(Qt::Key_D);
    EXPECT_EQ(codes()->currentText(), "CI - CASH TRANS/INPATIENT");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_EQ(session::Working().PaymentTypeCode, "CI");

    keyInList(Qt::Key_P);
    EXPECT_EQ(codes()->currentText(), "LUMP SUM (COMPANY)");
    EXPECT_EQ(field<QLabel>("lblAdmission")->text(), "Company Code");
    EXPECT_EQ(field<QPlainTextEdit>("txtParticulars")->toPlainText(), "VARIOUS PATIENTS");
    // The particulars of the lump sum also go into the first line of the slip grid, below the
    // heading row.
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Description), "VARIOUS PATIENTS");

    // I, O and V point past the three entries: nothing is chosen, nothing changes.
    for (Qt::Key key : {Qt::Key_I, Qt::Key_O, Qt::Key_V}) {
        keyInList(key);
        EXPECT_EQ(codes()->currentText(), "LUMP SUM (COMPANY)");
        EXPECT_EQ(session::Working().PaymentTypeCode, "LU");
    }
    // The list goes on answering.
    keyInList(Qt::Key_C);
    EXPECT_EQ(codes()->currentText(), "CA - CASH TRANS/OPD");
    EXPECT_EQ(session::Working().PaymentTypeCode, "CA");
    EXPECT_EQ(field<QLabel>("lblAdmission")->text(), "Admission No.");

    // The long list reaches them.
    screen.reset();
    session::Working().UVAKEdition = false;
    ASSERT_NO_FATAL_FAILURE(open());
    // The letters count positions, whatever the entries say.
    const struct { Qt::Key key; QString entry; } letters[] = {
        {Qt::Key_I, "DEPOSIT"}, {Qt::Key_O, "PARTIAL PAYMENT"}, {Qt::Key_V, "INPATIENT-BILL"}};
    // With nine entries the positions 3, 4 and 5 exist, so the same three letters that did nothing
    // above now choose.
    for (const auto& l : letters) {
        keyInList(l.key);
        EXPECT_EQ(codes()->currentText(), l.entry);
    }
}

TEST_F(ManualEntry, ListHintShowsWhileTheListHasTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(open());
    codes()->setFocus();
    settle();
    // The hint names six letters, although the demo terminal's list holds three entries.
    EXPECT_EQ(screen->StatusText(), "[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills "
                                    "| [O] Outpatient - Bills | [V] Company Payment");
    box("txtAccountNum")->setFocus();
    settle();
    EXPECT_TRUE(screen->StatusText().isEmpty());
}

// The cashier with no temporary receipt to apply tabs through the empty TR
// box: the focus moves on past the TR list to the boxes after it, never
// back into the TR box.  A click on the TR list puts her in the TR box.
TEST_F(ManualEntry, TabLeavesTheEmptyTemporaryReceiptBoxForTheBoxesAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // CA is applied first, so the tabs run over the fields as that code leaves them; Qt skips
    // disabled widgets when tabbing.
    keyInList(Qt::Key_Return);
    QWidget* search = box("txtSearch");
    auto* list = field<QAbstractItemView>("grdTR");
    // The click goes to the viewport, because that is the widget which receives the mouse in an
    // item view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(search->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    QStringList landed;
    // Each key goes to whatever has the focus by then. Only the first two stops are fixed below;
    // the third tab is there to catch a focus that turns back to the TR box or its list.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        landed << QApplication::focusWidget()->objectName();
    }
    // The Add button, then the TR total and on to the modes of payment.
    EXPECT_EQ(landed.mid(0, 2), QStringList({"cmdSearch", "txtTRAmount"})) << landed.join(" ").toStdString();
    EXPECT_FALSE(landed.contains("txtSearch") || landed.contains("grdTR")) << landed.join(" ").toStdString();

    // Passing through the empty box must not bring up a message either.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

// What is typed loses its first two characters and the suffix, and the rest must be a number:
// ORABCI leaves ABC and is refused, OR15I leaves 15 and is shown as OR00015I.
TEST_F(ManualEntry, NumberBoxRefusesUsedAndInvalidNumbersAndFollowsTheCounter)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The cases run on one screen and build on each other. The used number 7 still moves the
    // counter to 7, the two invalid entries leave it there, and 15 moves it on.
    const struct { QString typed, shown, message; double counter; } cases[] = {
        {"OR00007I", "OR00007I", "OR00007I was already used.", 7},
        {"ORABCI", "ABC", "ABC is not a valid receipt. It should start with OR.", 7},
        // Shorter than "OR" and the suffix: no digits at all.
        {"OR", "", " is not a valid receipt. It should start with OR.", 7},
        {"OR15I", "OR00015I", "", 15},
    };
    for (const auto& c : cases) {
        // The boxes add up over the cases, so each case compares with the count before it.
        const size_t before = boxes.shown().size();
        leaveNumberBox(c.typed);
        EXPECT_EQ(refNum(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(session::Working().ManualORNumber, c.counter) << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_EQ(boxes.shown().size(), before) << c.typed.toStdString();
            EXPECT_FALSE(box("txtRefNum")->hasFocus());
        } else {
            // Fatal, since the lines below read the last box and need one to be there.
            ASSERT_EQ(boxes.shown().size(), before + 1) << c.typed.toStdString();
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
            // A refused number brings the cashier back into the box, while an accepted one lets
            // her leave it.
            EXPECT_TRUE(box("txtRefNum")->hasFocus()) << c.typed.toStdString();
        }
    }
}

TEST_F(ManualEntry, OpensAsAChildWindowOfTheMainWindowsArea)
{
    // The screen is opened by its name below, so it has to be registered first.
    RegisterScreens();
    QMdiArea area;
    session::Screens::setArea(&area);
    area.show();
    QMdiSubWindow* child = session::Screens::showChild("frmManualOREntry");
    ASSERT_TRUE(child);
    // The returned window is only the frame; the screen is the widget inside it. The cast gives
    // null if the name led to another class.
    auto* opened = qobject_cast<frmManualOREntry*>(child->widget());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(child->isMaximized());
    settle();
    EXPECT_EQ(opened->findChild<QLineEdit*>("txtRefNum")->text(), "OR00801I");
    // Opened again, the same window comes to the front.
    EXPECT_EQ(session::Screens::showChild("frmManualOREntry"), child);
    EXPECT_TRUE(session::Screens::close("frmManualOREntry"));
    // The area is local to this test, so the shared pointer to it is cleared before it is
    // destroyed.
    session::Screens::setArea(nullptr);
}

// Shows the screen on the demo hospital and waits until it is closed: for
// looking at it on a screen, not run with the tests.
//   test_payment_manual --gtest_also_run_disabled_tests --gtest_filter=*ShowScreen
TEST(ManualEntryShown, DISABLED_ShowScreen)
{
    testsupport::TestServer demo{{}, true};
    testsupport::CurrentUserFixture user{"1001", demo};
    // The terminal takes its connection from the current user, so the server and the user must
    // exist before this call.
    useDemoTerminal();
    frmManualOREntry screen;
    ASSERT_TRUE(screen.Load());
    screen.showMaximized();
    while (screen.isVisible()) QTest::qWait(100);
    // The working values outlive this test, so the demo terminal is not left behind in them.
    session::ResetWorkingValues();
}

} // namespace
