// The temporary receipt screen driven as the cashier drives it: real widgets
// found by object name, keys and clicks, on a server of its own.  What the
// manual OR screen does alike is in EntryScreenTest.
#include "payment/entry/CellValues.h"
#include "TemporaryEntry.h"

#include "payment/temporary/RegisterScreens.h"

#include "session/Screens.h"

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
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace payment;
using namespace payment::temporary;
using temporarytest::useTerminal;
using temporarytest::TemporaryEntry;

namespace {

TEST_F(TemporaryEntry, OpensWithItsFieldsListsAndGrids)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(screen->windowTitle(), "Temporary Receipt Entry");
    for (const char* name :
         {"txtRefNum", "optBatch1", "optBatch2", "cboPaymentCode", "lblAdmission", "txtIDNum", "txtAccountNum",
          "txtPatientName", "txtTotalHospbill", "txtCollector", "txtCreditLimit", "txtAccountName",
          "txtCollectionDate", "txtShift", "txtChargeSlip", "cmdChargeSlip", "txtTransCode", "cmdTransactionCode",
          "txtItemCode", "cmdItemCode", "txtParticulars", "txtGrossAmount", "txtTotalDiscount", "txtNetAmount",
          "fraDiscounts", "cboClass", "txtPercent", "optNone", "optGeneral", "optSenior", "optQFS", "txtAccountCode",
          "cmdAccountCode", "SSTab1", "txtTotalAmount", "grdSlips", "cmdNext", "cmdEdit", "cmdRemove", "grdPentry",
          "cmdRemoveDetail", "txtDraweeBank", "txtCheckNum", "dtpCheckDate", "txtCheckAmount", "cboCard",
          "txtApproval", "dtpCardDate", "txtCardAmount", "txtCashAmount", "txtCashTendered", "txtChange",
          "txtTotalPayment", "cmdSave", "cmdReset", "sbarMessage", "txtPrincipalOR", "txtRemitDate"})
        EXPECT_TRUE(screen->findChild<QWidget*>(name)) << name;
    // What the cash and manual screens have and this one has not.
    for (const char* name : {"fraNV", "optVat", "fraShortcuts", "txtQty", "txtWTax", "cboBank", "grdTR", "txtSearch",
                             "txtTRAmount", "fraTR"})
        EXPECT_FALSE(screen->findChild<QWidget*>(name)) << name;
    for (const char* hidden : {"txtAccountCode", "cmdAccountCode", "optBatch1", "optNone", "txtPrincipalOR"})
        EXPECT_FALSE(field(hidden)->isVisible()) << hidden;

    EXPECT_EQ(refNum(), "PR0000123I");
    EXPECT_TRUE(box("txtRefNum")->isReadOnly());
    EXPECT_EQ(box("txtRefNum")->maxLength(), 10);
    EXPECT_EQ(box("txtCollector")->text(), "Maria L. Santos");
    EXPECT_EQ(box("txtCollectionDate")->text(), "03/12/2026");
    EXPECT_EQ(box("txtShift")->text(), "1st Shift");
    EXPECT_EQ(box("txtPrincipalOR")->text(), "OR0000500I");
    EXPECT_EQ(box("txtRemitDate")->text(), "03/13/2026");
    EXPECT_TRUE(field<QRadioButton>("optBatch1")->isChecked());
    EXPECT_EQ(field<QDateEdit>("dtpCardDate")->date(), QDate(2026, 3, 12));

    QStringList entries, cards, classes;
    for (int i = 0; i < codes()->count(); ++i) entries << codes()->itemText(i);
    for (int i = 0; i < field<QComboBox>("cboCard")->count(); ++i) cards << field<QComboBox>("cboCard")->itemText(i);
    for (int i = 0; i < field<QComboBox>("cboClass")->count(); ++i) classes << field<QComboBox>("cboClass")->itemText(i);
    EXPECT_EQ(entries, QStringList({"CASH TRANS", "DEPOSIT/PARTIAL PAYMENT", "INPATIENT-BILL", "OPD-BILL",
                                    "LUMP SUM (COMPANY)"}));
    EXPECT_EQ(codes()->currentIndex(), 0);
    // Every card, whatever its status; the discount classes at the cashier.
    EXPECT_EQ(cards, QStringList({"", "VISA", "MASTERCARD", "DINERS CLUB"}));
    EXPECT_EQ(classes, QStringList({"", "SM-SENIOR (ITEMIZED)", "SC-SENIOR CITIZEN DISCOUNT"}));

    // The slip grid's 25 columns and the item grid's 31, each a heading row
    // and one empty line.
    EXPECT_EQ(screen->Slips().Cols(), 25);
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(cell(0, SlipCol::Reference), "Reference");
    EXPECT_EQ(cell(0, SlipCol::OriginalSlip), "*OriginalSlip");
    EXPECT_EQ(screen->Slips().ColWidth(SlipCol::Mark), 250);
    EXPECT_EQ(screen->Slips().ColWidth(SlipCol::Description), 2000);
    EXPECT_EQ(screen->Slips().ColWidth(SlipCol::Group), 0);
    EXPECT_EQ(screen->Items().Cols(), 31);
    EXPECT_EQ(screen->Items().ColWidth(ItemCol::Description), 3250);
    EXPECT_EQ(screen->CurrentLine(), 1);
}

TEST_F(TemporaryEntry, AnEmptyCardTableLeavesOnlyTheEmptyEntry)
{
    server.exec("DELETE FROM BUILD_FILE..tbCoCard");
    ASSERT_NO_FATAL_FAILURE(open());
    auto* cards = field<QComboBox>("cboCard");
    EXPECT_EQ(cards->count(), 1);
    EXPECT_EQ(cards->currentIndex(), 0);
    EXPECT_TRUE(cards->currentText().isEmpty());
}

// Each code's states, chosen by its key and by Enter on the entry shown.
// Fields the code does not name keep what was there before, so each case
// starts from the opposite state.
TEST_F(TemporaryEntry, EachPaymentCodeSetsItsFieldStatesByKeyAndByEnter)
{
    ASSERT_NO_FATAL_FAILURE(open());
    struct Expect
    {
        const char* field;
        std::optional<bool> enabled;
        std::optional<QString> text = std::nullopt;
    };
    const std::vector<Expect> closedDiscounts{
        {"fraDiscounts", false}, {"cboClass", false}, {"txtTotalDiscount", false}, {"txtItemCode", false}};
    auto with = [](std::vector<Expect> a, const std::vector<Expect>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Expect> billing = with(
        {{"lblAdmission", std::nullopt, "Admission No."}, {"txtIDNum", true, ""}, {"txtAccountNum", true, ""},
         {"txtPatientName", true}, {"txtChargeSlip", true}, {"txtAccountCode", true}, {"txtTransCode", true, ""},
         {"cmdNext", true}, {"txtTotalAmount", false}},
        closedDiscounts);
    const struct
    {
        int entry;
        Qt::Key key;
        QString code;
        std::vector<Expect> fields;
    } cases[] = {
        {0, Qt::Key_C, "C",
         {{"lblAdmission", std::nullopt, "Admission No."}, {"txtIDNum", false, "CASH"}, {"txtAccountNum", false},
          {"txtPatientName", true, "CASH"}, {"txtChargeSlip", true}, {"txtAccountCode", true}, {"txtTransCode", true, ""},
          {"txtItemCode", true}, {"fraDiscounts", true}, {"txtTotalDiscount", true}, {"cmdNext", true},
          {"txtTotalAmount", false}}},
        {1, Qt::Key_D, "D",
         with({{"txtIDNum", true, ""}, {"txtAccountNum", true, ""}, {"txtPatientName", false},
               {"txtChargeSlip", false, ""}, {"txtAccountCode", false, ""}, {"txtTransCode", false, ""},
               {"txtParticulars", std::nullopt, ""}, {"cmdNext", false}},
              closedDiscounts)},
        {2, Qt::Key_I, "I", billing},
        {3, Qt::Key_O, "O", billing},
        // No key of its own: the list's first-letter search reaches it.
        {4, Qt::Key_L, "L",
         with({{"lblAdmission", std::nullopt, "Company Code"}, {"txtIDNum", true, ""}, {"txtAccountNum", true, ""},
               {"txtPatientName", false}, {"txtChargeSlip", false}, {"txtAccountCode", true},
               {"txtTransCode", false, ""}, {"txtParticulars", std::nullopt, "VARIOUS PATIENTS"},
               {"txtGrossAmount", true}, {"cmdNext", false}},
              closedDiscounts)},
    };
    auto shownText = [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) return multi->toPlainText();
        return static_cast<QLineEdit*>(w)->text();
    };
    for (const bool byKey : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((byKey ? "key " : "Enter ") + c.code.toStdString());
            for (const Expect& e : c.fields) {
                QWidget* w = field(e.field);
                if (e.enabled) w->setEnabled(!*e.enabled);
                if (auto* edit = qobject_cast<QLineEdit*>(w); edit && e.text) edit->setText("STALE");
                if (auto* multi = qobject_cast<QPlainTextEdit*>(w); multi && e.text) multi->setPlainText("STALE");
            }
            if (auto* frame = field("fraDiscounts")) frame->setEnabled(true);
            if (!byKey) {
                // Shown, but applied only on Enter.
                codes()->setCurrentIndex(c.entry);
                session::Working().PaymentTypeCode.clear();
                keyInList(Qt::Key_Return);
                EXPECT_FALSE(codes()->hasFocus());  // Enter moves on
            } else {
                keyInList(c.key);
            }
            EXPECT_EQ(codes()->currentIndex(), c.entry);
            EXPECT_EQ(session::Working().PaymentTypeCode, c.code);
            for (const Expect& e : c.fields) {
                QWidget* w = field(e.field);
                if (e.enabled) {
                    EXPECT_EQ(w->isEnabled(), *e.enabled) << e.field;
                }
                if (e.text) {
                    EXPECT_EQ(shownText(w), *e.text) << e.field;
                }
            }
        }
    }
    // A code changes neither the grids nor the list's freedom.
    EXPECT_TRUE(codes()->isEnabled());
}

TEST_F(TemporaryEntry, OpensWithCashTransWithoutItsStatesAndKeysAreTheCashiers)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(codes()->currentText(), "CASH TRANS");
    EXPECT_TRUE(box("txtPatientName")->text().isEmpty());
    EXPECT_TRUE(box("txtIDNum")->isEnabled());

    // The hint while the list has the focus.
    codes()->setFocus();
    settle();
    EXPECT_EQ(screen->StatusText(),
              "[C] Cash Transactions | [D] Deposit/Partial Payment | [I] Inpatient - Bills | [O] Outpatient - Bills");
    keyInList(Qt::Key_Return);
    EXPECT_TRUE(screen->StatusText().isEmpty());
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_FALSE(box("txtIDNum")->isEnabled());
    EXPECT_FALSE(box("txtAccountNum")->isEnabled());

    // A letter arrives upper-case, an apostrophe not at all.
    QLineEdit* payor = box("txtPatientName");
    payor->clear();
    payor->setFocus();
    settle();
    QTest::keyClicks(payor, "o'neil");
    EXPECT_EQ(payor->text(), "ONEIL");

    // The field with the focus takes the focus colour, the PR box never.
    EXPECT_EQ(payor->palette().color(QPalette::Base), PaymentScreen::FocusColor(1));
    box("txtRefNum")->setFocus();
    settle();
    EXPECT_NE(box("txtRefNum")->palette().color(QPalette::Base), PaymentScreen::FocusColor(1));
    EXPECT_NE(payor->palette().color(QPalette::Base), PaymentScreen::FocusColor(1));

    // With a button focused, Enter is no move to the next field.
    QPushButton* next = field<QPushButton>("cmdEdit");
    next->setFocus();
    settle();
    QTest::keyClick(next, Qt::Key_Return);
    settle();
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(TemporaryEntry, LeavingThePRBoxSetsTheCounterAndRefusesAUsedNumber)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const struct
    {
        QString shown, after, message;
        double counter;
    } cases[] = {
        {"PR0000123I", "PR0000123I", "", 123},
        {"XPR77I", "PR0000077I", "", 77},
        {"PR0000042I", "PR0000042I", "PR0000042I was already used.", 42},
        // Not a number of the series: kept from being left, without a word.
        {"PRABCI", "ABC", "", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        session::Working().PRNumber = 500;
        if (c.after == "ABC") session::Working().PRNumber = 42;
        const size_t before = boxes.shown().size();
        leaveNumberBox(c.shown);
        EXPECT_EQ(refNum(), c.after);
        EXPECT_EQ(session::Working().PRNumber, c.counter);
        const bool refused = !c.message.isEmpty() || c.after == "ABC";
        EXPECT_EQ(QTest::qWaitFor([&] { return box("txtRefNum")->hasFocus(); }, 200), refused);
        if (c.message.isEmpty()) {
            EXPECT_EQ(boxes.shown().size(), before);
        } else {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        }
    }
}

TEST_F(TemporaryEntry, NextEditAndRemoveMoveOverTheLines)
{
    ASSERT_NO_FATAL_FAILURE(open());
    keyInList(Qt::Key_Return);
    enterLine("CS1001", "100");
    EXPECT_EQ(cell(1, SlipCol::Reference), "CS1001");
    EXPECT_EQ(box("txtTotalAmount")->text(), "100.00");

    // Next on the last line: an empty row, the boxes emptied.
    click("cmdNext");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(screen->Slips().Rows(), 3);
    for (const char* name : {"txtChargeSlip", "txtGrossAmount", "txtNetAmount", "txtPercent", "txtTotalDiscount"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_FALSE(box("txtTransCode")->isEnabled());
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());
    enterLine("CS1002", "250");
    EXPECT_EQ(box("txtTotalAmount")->text(), "350.00");

    // Edit of the first line shows it; a senior line selects the senior
    // option, a discounted line of another code the general one.
    screen->Slips().SetTextMatrix(1, SlipCol::DiscCode, "SM");
    screen->Slips().SetTextMatrix(2, SlipCol::DiscCode, "SC");
    payment::SetTyped(screen->Slips(), 2, SlipCol::DiscAmount, "15.00");
    selectSlipRow(1);
    click("cmdEdit");
    EXPECT_EQ(screen->CurrentLine(), 1);
    EXPECT_EQ(box("txtChargeSlip")->text(), "CS1001");
    EXPECT_EQ(box("txtGrossAmount")->text(), "100");
    EXPECT_TRUE(field<QRadioButton>("optSenior")->isChecked());

    // Next onto a row that holds a line loads it.
    click("cmdNext");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(box("txtChargeSlip")->text(), "CS1002");
    EXPECT_TRUE(field<QRadioButton>("optGeneral")->isChecked());
    EXPECT_EQ(box("txtTotalDiscount")->text(), "15.00");

    // Remove of one of several deletes its row and its items, and works the
    // total out again.
    screen->Items().SetRows(3);
    screen->Items().SetTextMatrix(1, ItemCol::SlipRef, "CS1001");
    screen->Items().SetTextMatrix(2, ItemCol::SlipRef, "CS1002");
    selectSlipRow(1);
    click("cmdRemove");
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(cell(1, SlipCol::Reference), "CS1002");
    EXPECT_EQ(box("txtTotalAmount")->text(), "235.00");
    EXPECT_EQ(screen->Items().Rows(), 2);
    EXPECT_EQ(screen->Items().TextMatrix(1, ItemCol::SlipRef), "CS1002");

    // Remove of the only line empties it; the row stays, the total is zero.
    selectSlipRow(1);
    click("cmdRemove");
    EXPECT_EQ(screen->Slips().Rows(), 2);
    for (int col = 0; col < screen->Slips().Cols(); ++col) EXPECT_TRUE(cell(1, col).isEmpty()) << col;
    EXPECT_TRUE(screen->Items().TextMatrix(1, ItemCol::SlipRef).isEmpty());
    EXPECT_EQ(box("txtTotalAmount")->text(), "0.00");
    EXPECT_TRUE(box("txtChargeSlip")->hasFocus());
}

TEST_F(TemporaryEntry, ActivationFillsAnEmptyNumberAndResetsBothDates)
{
    RegisterScreens();
    QMdiArea area;
    session::Screens::setArea(&area);
    area.show();
    QMdiSubWindow* child = session::Screens::showChild("frmTemporaryReceipt");
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    auto* opened = child->widget();
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    settle();
    for (const char* picker : {"dtpCheckDate", "dtpCardDate"})
        opened->findChild<QDateEdit*>(picker)->setDate(QDate(2026, 1, 2));
    opened->findChild<QLineEdit*>("txtRefNum")->clear();
    session::Working().PRNumber = 124;

    area.setActiveSubWindow(other);
    settle();
    area.setActiveSubWindow(child);
    settle();
    for (const char* picker : {"dtpCheckDate", "dtpCardDate"})
        EXPECT_EQ(opened->findChild<QDateEdit*>(picker)->date(), QDate(2026, 3, 12)) << picker;
    EXPECT_EQ(opened->findChild<QLineEdit*>("txtRefNum")->text(), "PR0000124I");
    EXPECT_TRUE(session::Screens::close("frmTemporaryReceipt"));
    session::Screens::setArea(nullptr);
}

// Shows the screen on the demo hospital and waits until it is closed: for
// looking at it on a screen, not run with the tests.
//   test_payment_temporary --gtest_also_run_disabled_tests --gtest_filter=*ShowScreen
TEST(TemporaryEntryShown, DISABLED_ShowScreen)
{
    testsupport::TestServer demo{{}, true};
    testsupport::CurrentUserFixture user{"1001", demo};
    useTerminal();
    frmTemporaryReceipt screen;
    ASSERT_TRUE(screen.Load());
    screen.showMaximized();
    while (screen.isVisible()) QTest::qWait(100);
    session::ResetWorkingValues();
}

} // namespace
