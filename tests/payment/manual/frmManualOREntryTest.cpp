// The manual OR screen driven as the cashier drives it: real widgets found by
// object name, keys and clicks, on a server of its own.
#include "payment/manual/RegisterScreens.h"
#include "payment/manual/frmManualOREntry.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"
#include "ManualTerminal.h"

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

namespace {

class ManualEntry : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmManualOREntry>
{
protected:
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('SC', 'SENIOR CITIZEN DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('EM', 'EMPLOYEE DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('OD', 'OLD DISCOUNT', 'D', 'N', 0)",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('02', 'MASTERCARD', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('01', 'VISA', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('03', 'DINERS CLUB', 'I')",
        // Manual numbers another cashier wrote and stored before.
        "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) VALUES ('1002', 'RIZAL', 'JOSE', 'PONCE')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('OR00007I', 100, '1002', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('OR00008I', 250, '1002', '')",
    }};
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override { useDemoTerminal(); }

    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    QComboBox* codes() const { return field<QComboBox>("cboPaymentCode"); }
    QString refNum() const { return box("txtRefNum")->text(); }
};

TEST_F(ManualEntry, OpensWithItsFieldsListsAndGrids)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(screen->windowTitle(), "Manual OR Data Entry");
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

    EXPECT_EQ(refNum(), "OR00801I");
    EXPECT_TRUE(box("txtRefNum")->isReadOnly());
    EXPECT_EQ(box("txtCollector")->text(), "Maria L. Santos");
    EXPECT_EQ(box("txtCollectionDate")->text(), "03/12/2026");
    EXPECT_EQ(box("txtShift")->text(), "1st Shift");
    EXPECT_TRUE(field<QRadioButton>("optBatch1")->isChecked());
    EXPECT_EQ(field<QDateEdit>("dtpCheckDate")->date(), QDate(2026, 3, 12));

    // Every card, whatever its status; the discount classes at the cashier.
    QStringList cards, classes;
    for (int i = 0; i < field<QComboBox>("cboCard")->count(); ++i) cards << field<QComboBox>("cboCard")->itemText(i);
    for (int i = 0; i < field<QComboBox>("cboClass")->count(); ++i) classes << field<QComboBox>("cboClass")->itemText(i);
    EXPECT_EQ(cards, QStringList({"", "VISA", "MASTERCARD", "DINERS CLUB"}));
    EXPECT_EQ(classes, QStringList({"", "EM-EMPLOYEE DISCOUNT", "SC-SENIOR CITIZEN DISCOUNT"}));

    // The slip grid's 26 columns and the item grid's 31, each a heading row
    // and one empty line.
    EXPECT_EQ(screen->Slips().Cols(), 26);
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(screen->Slips().TextMatrix(0, SlipCol::Reference), "Reference");
    EXPECT_EQ(screen->Slips().TextMatrix(0, SlipCol::OriginalSlip), "*OriginalSlip");
    EXPECT_EQ(screen->Slips().ColWidth(SlipCol::DrCr), 0);
    EXPECT_EQ(screen->Slips().TextMatrix(0, 25), "");
    EXPECT_EQ(screen->Items().Cols(), 31);
    EXPECT_EQ(screen->Items().ColWidth(ItemCol::Description), 3250);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
}

TEST_F(ManualEntry, ListsThreeCodesInTheEditionAndNineOutsideIt)
{
    const struct { bool uvak; QStringList entries; } cases[] = {
        {true, {"CA - CASH TRANS/OPD", "CI - CASH TRANS/INPATIENT", "LUMP SUM (COMPANY)"}},
        {false, {"CA - CASH TRANS/OPD", "CI - CASH TRANS/INPATIENT", "LUMP SUM (COMPANY)", "DEPOSIT", "PARTIAL PAYMENT",
                 "INPATIENT-BILL", "OPD-BILL", "COMPANY PAYMENT", "LUMP SUM (COMPANY)"}},
    };
    for (const auto& c : cases) {
        session::Working().UVAKEdition = c.uvak;
        ASSERT_NO_FATAL_FAILURE(open());
        QStringList entries;
        for (int i = 0; i < codes()->count(); ++i) entries << codes()->itemText(i);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(codes()->currentIndex(), 0);
        screen.reset();
    }
}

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

TEST_F(ManualEntry, EachPaymentCodeSetsItsFieldStates)
{
    session::Working().UVAKEdition = false;
    ASSERT_NO_FATAL_FAILURE(open());
    // Fields the code does not name keep what the code before left, so each
    // row starts from the opposite state.
    struct Expect { const char* field; bool enabled; std::optional<QString> text = std::nullopt; };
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
            if (!qobject_cast<QLabel*>(w)) w->setEnabled(!e.enabled);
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
            if (!e.text) continue;
            const QString shown = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                          : static_cast<QLineEdit*>(w)->text();
            EXPECT_EQ(shown, *e.text) << c.code.toStdString() << " " << e.field;
        }
    }
    // A field a code does not name keeps its state: the company payment
    // keeps the lump sum's particulars.
    EXPECT_EQ(field<QPlainTextEdit>("txtParticulars")->toPlainText(), "VARIOUS PATIENTS");
}

TEST_F(ManualEntry, LettersChooseByPositionAndNothingBeyondTheList)
{
    ASSERT_NO_FATAL_FAILURE(open());
    keyInList(Qt::Key_D);
    EXPECT_EQ(codes()->currentText(), "CI - CASH TRANS/INPATIENT");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_EQ(session::Working().PaymentTypeCode, "CI");

    keyInList(Qt::Key_P);
    EXPECT_EQ(codes()->currentText(), "LUMP SUM (COMPANY)");
    EXPECT_EQ(field<QLabel>("lblAdmission")->text(), "Company Code");
    EXPECT_EQ(field<QPlainTextEdit>("txtParticulars")->toPlainText(), "VARIOUS PATIENTS");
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
    EXPECT_EQ(screen->StatusText(), "[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills "
                                    "| [O] Outpatient - Bills | [V] Company Payment");
    box("txtAccountNum")->setFocus();
    settle();
    EXPECT_TRUE(screen->StatusText().isEmpty());
}

TEST_F(ManualEntry, NextFreeNumberAnnouncesEachUsedOneWithItsCashier)
{
    session::Working().ManualORNumber = 7;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(boxes.texts(), QStringList({"OR00007I was already used by Jose P. Rizal",
                                          "OR00008I was already used by Jose P. Rizal"}));
    for (const auto& shown : boxes.shown()) EXPECT_EQ(shown.icon, ui::Icon::Information);
    EXPECT_EQ(refNum(), "OR00009I");
    EXPECT_EQ(session::Working().ManualORNumber, 9);

    // A counter beyond five digits is written whole.
    session::Working().ManualORNumber = 123456;
    EXPECT_EQ(screen->FindNextReceiptNumber(), "OR123456I");
}

TEST_F(ManualEntry, NumberBoxRefusesUsedAndInvalidNumbersAndFollowsTheCounter)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const struct { QString typed, shown, message; double counter; } cases[] = {
        {"OR00007I", "OR00007I", "OR00007I was already used.", 7},
        {"ORABCI", "ABC", "ABC is not a valid receipt. It should start with OR.", 7},
        // Shorter than "OR" and the suffix: no digits at all.
        {"OR", "", " is not a valid receipt. It should start with OR.", 7},
        {"OR15I", "OR00015I", "", 15},
    };
    for (const auto& c : cases) {
        const size_t before = boxes.shown().size();
        leaveNumberBox(c.typed);
        EXPECT_EQ(refNum(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(session::Working().ManualORNumber, c.counter) << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_EQ(boxes.shown().size(), before) << c.typed.toStdString();
            EXPECT_FALSE(box("txtRefNum")->hasFocus());
        } else {
            ASSERT_EQ(boxes.shown().size(), before + 1) << c.typed.toStdString();
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
            EXPECT_TRUE(box("txtRefNum")->hasFocus()) << c.typed.toStdString();
        }
    }
}

TEST_F(ManualEntry, ResetAsksOnlyWithAPayorAndNoKeepsEverything)
{
    const QString question = "Do you want to ignore the data entry made on the screen? if YES, data entered will be "
                             "cleared and will not be saved. if NO, you may continue with this option.";
    ASSERT_NO_FATAL_FAILURE(open());
    keyInList(Qt::Key_P);  // the lump sum, its particulars on the line
    session::Working().ManualORNumber = 805;

    // Without a payor nothing is asked.
    box("txtPatientName")->clear();
    QTest::mouseClick(field<QPushButton>("cmdReset"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(refNum(), "OR00805I");
    EXPECT_EQ(codes()->currentIndex(), 0);
    EXPECT_TRUE(codes()->hasFocus());
    EXPECT_TRUE(field<QPlainTextEdit>("txtParticulars")->toPlainText().isEmpty());
    EXPECT_TRUE(screen->Slips().TextMatrix(1, SlipCol::Description).isEmpty());
    EXPECT_EQ(box("txtCreditLimit")->text(), "OPEN");
    EXPECT_TRUE(box("txtIDNum")->isEnabled());  // no code's states while clearing
    EXPECT_FALSE(screen->IsResetting());

    // With a payor it asks; No keeps all.
    keyInList(Qt::Key_Return);
    box("txtPatientName")->setText("JUAN DELA CRUZ");
    box("txtChargeSlip")->setText("CS1001");
    box("txtTotalHospbill")->setText("1,500.00");
    boxes.answerNext(ui::Answer::No);
    QTest::mouseClick(field<QPushButton>("cmdReset"), Qt::LeftButton);
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, question);
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
    EXPECT_EQ(boxes.last().defaultButton, ui::DefaultButton::Second);
    EXPECT_EQ(box("txtPatientName")->text(), "JUAN DELA CRUZ");
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "CS1001");
    EXPECT_EQ(box("txtTotalHospbill")->text(), "1,500.00");
    EXPECT_EQ(refNum(), "OR00805I");
    EXPECT_TRUE(screen->HoldsPayment());

    // Yes clears, with the next free number.
    boxes.answerNext(ui::Answer::Yes);
    QTest::mouseClick(field<QPushButton>("cmdReset"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(box("txtPatientName")->text().isEmpty());
    EXPECT_TRUE(box("txtTotalHospbill")->text().isEmpty());
    EXPECT_TRUE(screen->Slips().TextMatrix(1, SlipCol::Reference).isEmpty());
    EXPECT_TRUE(box("txtGrossAmount")->isEnabled());
    EXPECT_EQ(refNum(), "OR00805I");
    EXPECT_FALSE(screen->HoldsPayment());
}

TEST_F(ManualEntry, AScreenThatCannotReadItsListsIsReportedAndNotOpened)
{
    server.exec("DROP TABLE BUILD_FILE..tbCoCard");
    screen = std::make_unique<frmManualOREntry>();
    EXPECT_FALSE(screen->Load());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("The lists of the manual OR screen could not be read:\n"));
    EXPECT_EQ(boxes.last().title, "Manual OR Data Entry");

    // Nor without a connection of the program's.
    session::Working().DBConnection.reset();
    screen = std::make_unique<frmManualOREntry>();
    EXPECT_FALSE(screen->Load());
    EXPECT_TRUE(boxes.last().text.startsWith("The manual OR screen could not connect to the server:\n"));
}

TEST_F(ManualEntry, AServerErrorInAHandlerIsReportedAndTheScreenGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(open());
    server.exec("DROP TABLE billing..tbCashORMaster");
    leaveNumberBox("OR00020I");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("The server could not answer:\n"));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);

    // Reset runs no checks and still clears; the list still answers.
    QTest::mouseClick(field<QPushButton>("cmdReset"), Qt::LeftButton);
    settle();
    EXPECT_EQ(boxes.shown().size(), 2u);  // the number could not be looked up
    EXPECT_FALSE(screen->IsResetting());
    keyInList(Qt::Key_D);
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
}

TEST_F(ManualEntry, OpensAsAChildWindowOfTheMainWindowsArea)
{
    RegisterScreens();
    QMdiArea area;
    session::Screens::setArea(&area);
    area.show();
    QMdiSubWindow* child = session::Screens::showChild("frmManualOREntry");
    ASSERT_TRUE(child);
    auto* opened = qobject_cast<frmManualOREntry*>(child->widget());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(child->isMaximized());
    settle();
    EXPECT_EQ(opened->findChild<QLineEdit*>("txtRefNum")->text(), "OR00801I");
    // Opened again, the same window comes to the front.
    EXPECT_EQ(session::Screens::showChild("frmManualOREntry"), child);
    EXPECT_TRUE(session::Screens::close("frmManualOREntry"));
    session::Screens::setArea(nullptr);
}

TEST_F(ManualEntry, IsRegisteredUnderItsName)
{
    RegisterScreens();
    std::unique_ptr<QWidget> opened(session::Screens::create("frmManualOREntry"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(qobject_cast<frmManualOREntry*>(opened.get()));
    EXPECT_EQ(opened->windowTitle(), "Manual OR Data Entry");
    EXPECT_FALSE(opened->property(session::Screens::PendingEntryProperty).toBool());
    opened->findChild<QLineEdit*>("txtPatientName")->setText("JUAN DELA CRUZ");
    EXPECT_TRUE(opened->property(session::Screens::PendingEntryProperty).toBool());
}

// Shows the screen on the demo hospital and waits until it is closed: for
// looking at it on a screen, not run with the tests.
//   test_payment_manual --gtest_also_run_disabled_tests --gtest_filter=*ShowScreen
TEST(ManualEntryShown, DISABLED_ShowScreen)
{
    testsupport::TestServer demo{{}, true};
    testsupport::CurrentUserFixture user{"1001", demo};
    useDemoTerminal();
    frmManualOREntry screen;
    ASSERT_TRUE(screen.Load());
    screen.showMaximized();
    while (screen.isVisible()) QTest::qWait(100);
    session::ResetWorkingValues();
}

} // namespace
