// The cash-transaction screen driven as the cashier drives it: real widgets
// found by object name, keys and clicks, on a server of its own.
#include "payment/entry/Grids.h"
#include "payment/cash/CashGrids.h"
#include "payment/cash/RegisterScreens.h"
#include "payment/cash/frmDataEntry.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/ProgramTitle.h"
#include "services/Module1.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "../../suite/ModalDriver.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace payment;
using namespace payment::cash;

namespace {

// Exercises the cash-transaction form end to end: list filling, payment codes, receipt numbering
// in two series, temporary receipts, reset and server failures. The fixture seeds a database and
// fills the global working values, and a test may still change those before it calls open(),
// because the form takes its numbers, batch and series mode from them while loading. After that
// the helpers imitate the cashier, and the test compares widgets, grids and the message boxes
// caught by a MessageBoxScript. The working values outlive a test, so TearDown resets them once
// the form is gone.
class DataEntry : public ::testing::Test
{
protected:
    // Active and inactive rows sit side by side so that the counts in the tests prove the
    // filtering. Revenues carry LGRP R and discounts D. The receipts cover a status of '', C, P
    // and NULL, and a test picks its case by number.
    testsupport::TestServer server{{
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('PH', 'PHARMACY', 'R', 'Y', 1)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('LB', 'LABORATORY', 'R', 'Y', 1)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('XR', 'X-RAY', 'R', 'N', 1)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('MI', 'MISCELLANEOUS', 'R', 'Y', 0)",
        // A VAT revenue whose code holds another's first two characters.
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('112', 'VAT OTHERS', 'R', 'Y', 1)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('12', 'NON-VAT OTHERS', 'R', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('SC', 'SENIOR CITIZEN DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('EM', 'EMPLOYEE DISCOUNT', 'D', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LGRP, CashierActive, VAT) VALUES ('OD', 'OLD DISCOUNT', 'D', 'N', 0)",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('02', 'MASTERCARD', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('01', 'VISA', 'A')",
        "INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('03', 'DINERS CLUB', 'I')",
        "INSERT INTO build_file..tbcobank (BankID, Description) VALUES ('001', 'PORT ELLING SAVINGS BANK')",
        "INSERT INTO build_file..tbcobank (BankID, Description) VALUES ('002', 'HARBOUR COMMERCIAL BANK')",
        "INSERT INTO patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('O260001', 'H000103', '03/10/2026', NULL)",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('OR000123I', 100, '1001', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000290I', 500.00, '1001', '')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000291I', 250.00, '1001', 'C')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000292I', 1200.00, '1001', 'P')",
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000293I', 1250.50, '1001', NULL)",
    }};
    // Built from server, so it has to stay declared after it: members are constructed in this
    // order and destroyed in reverse.
    testsupport::CurrentUserFixture user{"1001", server};
    // Empty until open() has run. The helpers below dereference it, so they can be used only after
    // that.
    std::unique_ptr<frmDataEntry> screen;

    // Runs before the test body, which leaves the test free to override a value, such as Batch or
    // SeparateVATOR, ahead of open().
    void SetUp() override
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.ORNumber = 1201;
        w.ORSuffix = "I";
        // The counter of the VAT series, kept apart from the one above: 50 with V is shown as
        // OR000050V.
        w.ORNumberV = 50;
        w.SuffixV = "V";
        w.Batch = "1";
        w.CashierName = "Maria L. Santos";
        w.ShiftName = "1st Shift";
        // An invalid QTime beside a valid date makes Qt use midnight.
        w.CutOffDate = QDateTime(QDate(2026, 3, 12), QTime());
        w.ServerDate = "03/12/2026 09:00:00";
    }

    // The form is destroyed while the working values are still filled, and only then are they
    // reset. For a test that never called open(), resetting the empty pointer does nothing.
    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    // Returns void because the ASSERT macros need a function without a return value.
    void open()
    {
        screen = std::make_unique<frmDataEntry>();
        ASSERT_TRUE(screen->Load());
        screen->show();
        screen->activateWindow();
        // A widget reports hasFocus() only while its window is active, so the focus checks in the
        // tests depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Searches the whole widget tree for a child with this object name that is also a T. A missing
    // name or a wrong type records a failure with the name and returns null. EXPECT is used since
    // ASSERT cannot return a pointer.
    template <class T = QWidget>
    T* field(const char* name) const
    {
        T* w = screen->findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    QLineEdit* box(const char* name) const { return field<QLineEdit>(name); }
    QString refNum() const { return box("txtRefNum")->text(); }

    // Chooses a payment code as the cashier does: the entry, then Enter.
    void choose(int entry)
    {
        auto* combo = field<QComboBox>("cboPaymentCode");
        // keyClick would reach the combo without the focus, but the tests check whether Enter
        // keeps the focus here or moves it on, so it has to start here.
        combo->setFocus();
        combo->setCurrentIndex(entry);
        QTest::keyClick(combo, Qt::Key_Return);
    }

    // Leaves a box that validates itself by moving to another field.
    // Leaves a box whose text the test has just put in, as if typed there.
    void leave(QWidget* from)
    {
        from->setFocus();
        QApplication::processEvents();
        // setText() emits textChanged but not textEdited, so the signal that real typing gives is
        // raised by hand. For a widget other than a line edit only the focus moves.
        if (auto* edit = qobject_cast<QLineEdit*>(from)) emit edit->textEdited(edit->text());
        // The check number box serves as neutral ground: taking the focus there is what makes the
        // box just left validate itself.
        box("txtCheckNum")->setFocus();
        QApplication::processEvents();
    }

    void typeTR(const QString& number)
    {
        QLineEdit* search = box("txtSearch");
        search->setFocus();
        // A refused number stays in the box, so without this the next one would be typed on to the
        // end of it.
        search->clear();
        QTest::keyClicks(search, number);
        QTest::keyClick(search, Qt::Key_Return);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(DataEntry, LoadFillsListsGridsAndTheFirstFreeNumber)
{
    // Stands ready before open(), since loading can raise message boxes of its own, for instance
    // about a used number.
    MessageBoxScript boxes;
    open();
    EXPECT_EQ(screen->windowTitle(), "OR Data Entry");
    // No seeded receipt bears this number, so the counter from SetUp is shown without being moved
    // on.
    EXPECT_EQ(refNum(), "OR001201I");
    EXPECT_EQ(box("txtCollector")->text(), "Maria L. Santos");
    EXPECT_EQ(box("txtCollectionDate")->text(), "03/12/2026");
    EXPECT_EQ(box("txtShift")->text(), "1st Shift");
    EXPECT_EQ(screen->StatusText(), "[Alt + C] Calculator | ");

    auto* payment = field<QComboBox>("cboPaymentCode");
    ASSERT_EQ(payment->count(), 3);
    EXPECT_EQ(payment->itemText(0), "CA - OUTPATIENT");
    EXPECT_EQ(payment->itemText(1), "CI - INPATIENT");
    EXPECT_EQ(payment->itemText(2), "LUMP SUM (COMPANY)");
    EXPECT_TRUE(boxes.shown().empty());  // the first code is selected without asking

    auto* classes = field<QComboBox>("cboClass");
    auto* overall = field<QComboBox>("cboDiscount");
    EXPECT_EQ(classes->itemText(0), "");
    EXPECT_EQ(classes->count(), 3);
    // SC and EM only: OD is seeded as inactive, and unlike the class list this one has no empty
    // entry.
    EXPECT_EQ(overall->count(), 2);
    EXPECT_EQ(overall->itemText(0), "EM-EMPLOYEE DISCOUNT");  // by name
    auto* cards = field<QComboBox>("cboCard");
    EXPECT_EQ(cards->itemText(0), "");
    EXPECT_EQ(cards->count(), 3);  // the empty entry and the active cards by code
    EXPECT_EQ(cards->itemText(1), "VISA");
    EXPECT_EQ(field<QComboBox>("cboBank")->count(), 3);
    EXPECT_EQ(field<QComboBox>("cboBank")->itemText(0), "");

    // Row 0 holds the headings and row 1 is the blank line waiting for entry, which is why
    // CurrentLine() starts at 1.
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(screen->Slips().Cols(), 31);
    EXPECT_EQ(screen->Slips().TextMatrix(0, SlipCol::Reference), "Reference");
    EXPECT_EQ(screen->Slips().TextMatrix(0, SlipCol::Checker), "*Checker");
    EXPECT_EQ(screen->Items().Cols(), 31);
    EXPECT_EQ(screen->Items().TextMatrix(0, ItemCol::GrossAmount), "Gross Amt");
    // This grid has no heading row, so an empty list has no rows at all and the first receipt
    // lands in row 0.
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_EQ(screen->CurrentLine(), 1);

    // Without separate VAT receipts: no series frame, F11 on the panel.
    EXPECT_FALSE(field<QGroupBox>("fraNV")->isVisible());
    // VAT revenues are seeded, yet the list stays empty because SeparateVATOR was not switched on
    // before loading.
    EXPECT_TRUE(screen->VatRevenueCodes().IsEmpty());
    EXPECT_EQ(field<QPushButton>("XPButton5")->text(), "F11");
    EXPECT_EQ(field<QLabel>("lblShortcut5")->text(), "Pharmacy Discount");
    EXPECT_FALSE(field<QGroupBox>("fraOverAllDiscounts")->isVisible());
    EXPECT_FALSE(field<QGroupBox>("fraCard")->isEnabled());
}

// The locked collection date, shift and collector show where the focus is,
// as the screen's other fields do; a locked box outside them keeps its look.
TEST_F(DataEntry, TheLockedCollectionDateShiftAndCollectorTakeTheFocusColour)
{
    open();
    // txtCreditLimit is the counter-example: it takes the focus as well but must not change
    // colour.
    for (const char* name : {"txtCollectionDate", "txtShift", "txtCollector", "txtCreditLimit"}) {
        QTest::mouseClick(box(name), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(box(name)->hasFocus()) << name;
        // Compares two truth values: the colour must match for the first three names and must not
        // match for txtCreditLimit.
        EXPECT_EQ(box(name)->palette().color(QPalette::Base) == ui::FocusColour(),
                  QString(name) != "txtCreditLimit") << name;
    }
}

TEST_F(DataEntry, EachPaymentCodeSetsItsFieldStates)
{
    // An unset optional means the property is not checked for that field. An empty string is a
    // real expectation: the box must then be empty.
    struct State { const char* field; std::optional<bool> enabled; std::optional<QString> text; };
    // The cases run in this order on one screen, so each code must also undo what the one before
    // it left. The lump sum, for example, has to clear the CASH that both patient codes put into
    // txtIDNum.
    const struct { int entry; QString question; std::vector<State> states; } cases[] = {
        {0, "OUTPATIENT - Type of payment?",
         {{"txtPatientName", true, "CASH"}, {"txtChargeSlip", true, {}}, {"txtTransCode", true, ""},
          {"txtIDNum", false, "CASH"}, {"lblIDNum", {}, "Admission No."}, {"lblAccountNum", {}, "Hosp.No."},
          {"txtAccountNum", true, ""}, {"cmdNext", true, {}}, {"txtTotalDiscount", true, {}},
          {"txtItemCode", true, {}}, {"cboDiscount", true, {}}, {"txtWTax", false, {}}, {"txtTotalAmount", false, {}},
          {"fraDiscounts", true, {}}}},
        {1, "INPATIENT - Type of payment?",
         {{"txtPatientName", true, "CASH"}, {"txtIDNum", false, "CASH"}, {"lblAccountNum", {}, "Hosp.No."},
          {"cmdNext", true, {}}, {"txtQty", false, {}}}},
        {2, "LUMPSUM - Type of payment?",
         {{"txtPatientName", false, {}}, {"txtChargeSlip", false, {}}, {"txtTransCode", false, ""},
          {"fraDiscounts", false, {}}, {"lblIDNum", {}, "Company Code"}, {"txtIDNum", true, ""},
          {"lblAccountNum", {}, "Acct  No."}, {"txtAccountNum", true, ""}, {"cmdNext", false, {}},
          {"txtTotalDiscount", false, {}}, {"txtItemCode", false, {}}, {"cboDiscount", false, {}},
          {"cboClass", false, {}}, {"txtGrossAmount", true, {}}}},
    };
    MessageBoxScript boxes;
    open();
    for (const auto& c : cases) {
        // Cancel keeps the focus in the box, so the account box does not
        // caption itself on getting the focus.
        boxes.answerNext(ui::Answer::Cancel);
        choose(c.entry);
        EXPECT_EQ(boxes.last().text, c.question);
        EXPECT_EQ(boxes.last().title, "Check Patient Type");
        EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKCancel);
        EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        // The code is the first two characters of the entry: CA, CI, and LU for the lump sum.
        EXPECT_EQ(session::Working().PaymentTypeCode, field<QComboBox>("cboPaymentCode")->currentText().left(2));
        for (const State& s : c.states) {
            // Looked up as a plain QWidget, because the table mixes labels, line edits, buttons,
            // combos and frames.
            QWidget* w = field(s.field);
            if (s.enabled) {
                EXPECT_EQ(w->isEnabled(), *s.enabled) << c.entry << " " << s.field;
            }
            if (!s.text) continue;
            QString shown;
            if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
            EXPECT_EQ(shown, *s.text) << c.entry << " " << s.field;
        }
    }
    // Checked after the loop, so this is the state under the lump sum, the last code chosen.
    EXPECT_EQ(field<QPlainTextEdit>("txtParticulars")->toPlainText(), "VARIOUS PATIENTS");
    EXPECT_EQ(field<QTabWidget>("SSTab1")->currentIndex(), 0);

    // Back to CA after a lump sum: the class list stays disabled until a reset.
    choose(0);
    EXPECT_FALSE(field<QComboBox>("cboClass")->isEnabled());
}

TEST_F(DataEntry, TheLetterCChoosesOutpatientAndOkMovesOn)
{
    MessageBoxScript boxes;
    open();
    auto* combo = field<QComboBox>("cboPaymentCode");
    combo->setFocus();
    // Entry 0 is already selected after loading, so the test moves off it first; otherwise the key
    // would have nothing to change.
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_C);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(screen->StatusText().startsWith("[C] Cash Transactions | [D] Deposit"));
    // Only one answer is queued. It goes to the first Enter, and the second Enter gets the
    // script's own reply, which lets the focus move on.
    boxes.answerNext(ui::Answer::Cancel);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_TRUE(combo->hasFocus());  // Cancel leaves the focus in the box
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_FALSE(combo->hasFocus());
    // The box's hint is gone; the account box, next, shows its own.
    EXPECT_EQ(screen->StatusText(), "Type Hospital # or Last Name then Press ENTER key.");
}

TEST_F(DataEntry, NumberBoxReadsTheCounterAndRefusesUsedOrInvalidNumbers)
{
    MessageBoxScript boxes;
    open();
    QLineEdit* number = box("txtRefNum");

    // OR000123I is a seeded receipt. The box drops the two leading characters, takes 123 as the
    // counter and then finds the number used, so the counter stays at 123 even though the number
    // is refused.
    number->setText("XXOR000123I");
    leave(number);
    EXPECT_EQ(number->text(), "OR000123I");
    EXPECT_EQ(session::Working().ORNumber, 123);
    ASSERT_EQ(boxes.texts(), QStringList({"OR000123I was already used."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    // leave() has just put the focus into another box, and the form brings it back afterwards, so
    // the test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return number->hasFocus(); }));

    number->setText("XXOR000124I");
    leave(number);
    EXPECT_EQ(number->text(), "OR000124I");
    EXPECT_EQ(session::Working().ORNumber, 124);
    // Still the one message from the used number: a free number is accepted silently.
    EXPECT_EQ(boxes.shown().size(), 1u);
    QApplication::processEvents();
    EXPECT_FALSE(number->hasFocus());

    // With no digits to read, the text is cut by two characters in front and one at the end,
    // ORABCI to ABC, and the message names what is left.
    number->setText("ORABCI");
    leave(number);
    EXPECT_EQ(number->text(), "ABC");
    EXPECT_EQ(boxes.texts().last(), "ABC is not a valid receipt. It should start with OR.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return number->hasFocus(); }));
    number->setText("OR000125I");
    leave(number);  // accepted
}

TEST_F(DataEntry, UsedNumbersAreSkippedWithTheirCashierNamed)
{
    // Has to be stored before open(), which looks for a free number while loading. 1201 is then
    // taken, so the form reports it and moves the counter to 1202.
    server.exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('OR001201I', 100, '1001', '')");
    MessageBoxScript boxes;
    open();
    EXPECT_EQ(refNum(), "OR001202I");
    EXPECT_EQ(boxes.texts(),
              QStringList({"OR001201I was already used by " + services::GetEmployeeFullName(QString("1001"))}));
    EXPECT_EQ(session::Working().ORNumber, 1202);
}

TEST_F(DataEntry, SeriesFollowKeysSlipsAndRevenuesWithSeparateVatReceipts)
{
    // Must be set before open(): the series frame, the F9 caption and the list of VAT revenue
    // codes are settled by the time loading ends.
    session::Working().SeparateVATOR = true;
    MessageBoxScript boxes;
    open();
    auto* vat = field<QRadioButton>("optVat");
    auto* nonVat = field<QRadioButton>("optNonVat");
    EXPECT_TRUE(field<QGroupBox>("fraNV")->isVisible());
    EXPECT_EQ(field<QPushButton>("XPButton5")->text(), "F9");
    EXPECT_EQ(screen->VatRevenueCodes().Text().split(',').contains("112"), true);

    // The key goes to a box that has nothing to do with the series, and it toggles: the first
    // press gives the VAT number, the second goes back.
    QTest::keyClick(box("txtCheckNum"), Qt::Key_F9);
    EXPECT_TRUE(vat->isChecked());
    EXPECT_EQ(refNum(), "OR000050V");
    QTest::keyClick(box("txtCheckNum"), Qt::Key_F9);
    EXPECT_TRUE(nonVat->isChecked());
    EXPECT_EQ(refNum(), "OR001201I");

    QTest::mouseClick(vat, Qt::LeftButton);
    EXPECT_EQ(refNum(), "OR000050V");
    QTest::mouseClick(nonVat, Qt::LeftButton);
    EXPECT_EQ(refNum(), "OR001201I");

    screen->SelectSeriesBySlip("PH000123");
    EXPECT_TRUE(vat->isChecked());
    EXPECT_EQ(refNum(), "OR000050V");
    // LB is a VAT revenue and selects the VAT series as a transaction code below, yet a slip
    // starting with LB selects non-VAT. Slips and revenues follow different rules.
    screen->SelectSeriesBySlip("LB000123");
    EXPECT_TRUE(nonVat->isChecked());

    // An outpatient code is needed here, because under a lump sum SelectSeriesByRevenue() ignores
    // the transaction code.
    choose(0);
    // MI is active but has VAT 0. XR has VAT 1 but is not active for the cashier, so it is absent
    // from the list and selects non-VAT. Both come after VAT codes, so the series must really
    // switch back.
    const struct { QString transCode; bool vat; } revenues[] = {
        // The first two characters are looked for anywhere in the list: "12"
        // (a non-VAT code of its own) and "11" occur inside "112".
        {"PH01", true}, {"12", true}, {"1201", true}, {"112", true}, {"LB", true}, {"MI", false}, {"XR", false}};
    for (const auto& r : revenues) {
        box("txtTransCode")->setText(r.transCode);
        screen->SelectSeriesByRevenue();
        EXPECT_EQ(vat->isChecked(), r.vat) << r.transCode.toStdString();
        EXPECT_EQ(refNum(), r.vat ? "OR000050V" : "OR001201I") << r.transCode.toStdString();
    }
    // Under a lump sum the transaction code does not choose.
    choose(2);
    // The loop ended on XR, so the series is non-VAT here. PH would turn it to VAT under an
    // outpatient code, and staying put shows that it was ignored.
    box("txtTransCode")->setText("PH");
    screen->SelectSeriesByRevenue();
    EXPECT_TRUE(nonVat->isChecked());
}

TEST_F(DataEntry, WithoutSeparateVatReceiptsTheSeriesNeverChanges)
{
    MessageBoxScript boxes;
    open();
    screen->SelectSeriesBySlip("PH000123");
    EXPECT_TRUE(field<QRadioButton>("optNonVat")->isChecked());
    choose(0);
    box("txtTransCode")->setText("PH");
    screen->SelectSeriesByRevenue();
    EXPECT_TRUE(field<QRadioButton>("optNonVat")->isChecked());
    // Put in without leave(), so the counter is not read from it. F9 then refills the box from the
    // unchanged counter, 1201.
    box("txtRefNum")->setText("OR009999I");
    QTest::keyClick(box("txtCheckNum"), Qt::Key_F9);  // merely refills the box
    EXPECT_EQ(refNum(), "OR001201I");
}

TEST_F(DataEntry, BatchFollowsItsButtons)
{
    // Replaces the 1 from SetUp before loading. With no batch given, the form settles on 2.
    session::Working().Batch = "";
    MessageBoxScript boxes;
    open();
    EXPECT_EQ(session::Working().Batch, "2");
    // setChecked() emits toggled but not clicked, so the batch has to follow the button's state
    // and not a mouse click.
    field<QRadioButton>("optBatch1")->setChecked(true);
    EXPECT_EQ(session::Working().Batch, "1");
}

TEST_F(DataEntry, ResetAsksBeforeDiscardingAPayor)
{
    const QString question = "Do you want to ignore the data entry made on the screen? if YES, data entered will be "
                             "cleared and will not be saved. if NO, you may continue with this option.";
    MessageBoxScript boxes;
    open();
    choose(2);
    // The lump sum disables the payor box. It is enabled and filled by hand, as a filled payor box
    // is what makes the reset ask.
    box("txtPatientName")->setEnabled(true);
    box("txtPatientName")->setText("ST. JUDE CLINIC");
    box("txtCashAmount")->setText("500.00");
    screen->Slips().SetTextMatrix(1, SlipCol::Reference, "C001");
    auto* reset = field<QPushButton>("cmdReset");

    boxes.answerNext(ui::Answer::No);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, question);
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
    // The default is No, so a stray Enter keeps the entered data.
    EXPECT_EQ(boxes.last().defaultButton, ui::DefaultButton::Second);
    EXPECT_EQ(box("txtPatientName")->text(), "ST. JUDE CLINIC");
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "C001");


    boxes.answerNext(ui::Answer::Yes);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(box("txtPatientName")->text(), "");
    EXPECT_EQ(box("txtCashAmount")->text(), "");
    EXPECT_EQ(box("txtTotalPayment")->text(), "");  // no payment, as at load, not 0.00
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "");
    EXPECT_EQ(screen->Slips().Rows(), 2);
    EXPECT_EQ(box("txtCreditLimit")->text(), "OPEN");
    // Nothing was saved, so the same number is offered again.
    EXPECT_EQ(refNum(), "OR001201I");
    EXPECT_EQ(field<QComboBox>("cboPaymentCode")->currentIndex(), 0);
    // The class list is enabled again; its frame follows the next code chosen.
    EXPECT_TRUE(field<QComboBox>("cboClass")->isEnabledTo(field("fraDiscounts")));
    EXPECT_TRUE(field<QComboBox>("cboPaymentCode")->hasFocus());
    // Boxes have been recorded by now, so the next check compares against this count and not
    // against zero.
    const size_t shown = boxes.shown().size();

    // An empty payor box: cleared without asking.
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(boxes.shown().size(), shown);
}

TEST_F(DataEntry, TemporaryReceiptsAreListedRefusedAndTotalled)
{
    MessageBoxScript boxes;
    open();
    QLineEdit* search = box("txtSearch");

    typeTR("0000290I");  // the prefix is put in front
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 1);
    EXPECT_EQ(screen->AppliedReceipts().TextMatrix(0, TRCol::RefNum), "PR0000290I");
    // Amounts are shown without trailing zeros: the stored 500.00 appears as 500.
    EXPECT_EQ(screen->AppliedReceipts().TextMatrix(0, TRCol::Amount), "500");
    EXPECT_EQ(box("txtTRAmount")->text(), "500");
    EXPECT_EQ(box("txtCashTendered")->text(), "500");
    EXPECT_EQ(search->text(), "");
    EXPECT_TRUE(boxes.shown().empty());

    // Typed in full this time, while the first entry lacked the prefix. It still counts as a
    // duplicate, because the list holds the completed number. Unlike a refused number, a duplicate
    // is cleared from the box.
    typeTR("PR0000290I");
    EXPECT_EQ(boxes.last().text, "PR # already added");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 1);
    EXPECT_EQ(search->text(), "");
    // No busy cursor may be left behind when the entry ends early in a message.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // One number is absent from the table, one has status C and one has status P. Only the first
    // message bears the program title; the other two bear the form's own.
    const struct { QString typed, text; ui::Icon icon; QString title; } refused[] = {
        {"PR0000999I", "Receipt PR0000999I is not on file.", ui::Icon::Information, ui::ProgramTitle()},
        {"PR0000291I", "PR0000291I is already cancelled.", ui::Icon::Exclamation, "OR Data Entry"},
        {"PR0000292I", "PR0000292I is already posted.", ui::Icon::Exclamation, "OR Data Entry"},
    };
    for (const auto& r : refused) {
        typeTR(r.typed);
        EXPECT_EQ(boxes.last().text, r.text);
        EXPECT_EQ(boxes.last().icon, r.icon);
        EXPECT_EQ(boxes.last().title, r.title);
        // The refused number stays and the focus returns to it, so the cashier can correct it.
        EXPECT_EQ(search->text(), r.typed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return search->hasFocus(); }));
        EXPECT_EQ(screen->AppliedReceipts().Rows(), 1);
    }

    // This receipt has a NULL status, which is accepted just like the empty one of the first
    // receipt. The total becomes 500 + 1250.50 = 1750.5.
    typeTR("PR0000293I");
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 2);
    EXPECT_EQ(box("txtTRAmount")->text(), "1750.5");
    EXPECT_EQ(box("txtCashTendered")->text(), "1750.5");

    // Leaving the box empty puts the total into the cash amount.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(box("txtCashAmount")->text(), "1750.5");
    EXPECT_TRUE(QTest::qWaitFor([&] { return box("txtCashAmount")->hasFocus(); }));

    // The reset empties the list and both boxes.
    screen->findChild<QPushButton*>("cmdReset")->click();
    EXPECT_EQ(screen->AppliedReceipts().Rows(), 0);
    EXPECT_EQ(box("txtTRAmount")->text(), "");
}

TEST_F(DataEntry, PharmacyDiscountKeyWithAnUnknownNumberOrEmptyBox)
{
    MessageBoxScript boxes;
    open();
    // The lump sum is the code that enables txtIDNum. Under the patient codes it is disabled and
    // holds CASH, and a disabled box would not take the key.
    choose(2);
    box("txtIDNum")->setText("NOSUCH");
    QTest::keyClick(box("txtIDNum"), Qt::Key_F11);
    EXPECT_EQ(boxes.last().text, "Pharmacy Discount Entry is for In-Patient/Out-Patient only.");
    EXPECT_EQ(boxes.last().title, "MESSAGE");

    // A patient without a hospital bill: the discount dialog opens and, once
    // it is closed, both bill boxes stay empty.
    RegisterScreens();
    // The seeded outpatient. The number is found, so this time the key leads to the dialog and not
    // to the message.
    box("txtIDNum")->setText("O260001");
    // What a previous payor left in them goes too.
    box("txtGrossAmount")->setText("1,000.00");
    box("txtTotalHospbill")->setText("1,000.00");
    const size_t shown = boxes.shown().size();
    ModalDriver driver;
    // Set up before the key is sent, because the modal dialog holds up the test inside that key
    // click until something closes it.
    driver.on("frmDiscount", [](QWidget& d) { ModalDriver::click(d, "cmdCancel"); });
    QTest::keyClick(box("txtIDNum"), Qt::Key_F11);
    // Shows that the dialog really appeared and was closed; without this the empty boxes below
    // would prove less.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(boxes.shown().size(), shown);
    EXPECT_EQ(box("txtGrossAmount")->text(), "");
    EXPECT_EQ(box("txtTotalHospbill")->text(), "");
}

TEST_F(DataEntry, AConnectionThatCannotOpenIsReportedAndNothingOpens)
{
    // A second server to damage, so the fixture's own database stays whole for the user object and
    // the teardown.
    testsupport::TestServer other;
    session::Working().DBConnection = db::Connection::Open(other.connectionString());
    // Removed once the connection object exists but before the form uses it, so the failure comes
    // up while the form is opening.
    ASSERT_TRUE(QFile::remove(QDir(other.folder()).filePath("billing.db")));

    MessageBoxScript boxes;
    QMdiArea area;
    session::Screens::setArea(&area);
    RegisterScreens();
    // A failed load must give back null and leave no empty child window in the area.
    EXPECT_EQ(session::Screens::showChild("frmDataEntry"), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("The cash-transaction screen could not connect to the server:"));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    // The area is a local object while its registration is global, so the pointer is taken back
    // before the area goes out of scope.
    session::Screens::setArea(nullptr);
}

// A statement the server refuses while the cashier works is told, and the
// screen goes on: nothing half switched, the next step works again.
TEST_F(DataEntry, ARefusedStatementIsToldAndTheScreenGoesOn)
{
    session::Working().SeparateVATOR = true;
    MessageBoxScript boxes;
    const QString told = "The server could not answer:\nSimulated failure";
    // Ignores case, so a differently written table name in a statement is still caught.
    const QRegularExpression receipts("tbCashORMaster", QRegularExpression::CaseInsensitiveOption);
    {
        // No free number can be looked up: the screen opens with the box empty.
        testsupport::Recorder rec;
        // Matching statements fail only while rec exists. The end of the block lets the server
        // answer again.
        rec.failMatching(receipts);
        open();
        ASSERT_FALSE(boxes.texts().isEmpty());
        // Loading may run into the refusal more than once, so the number of boxes is left open,
        // but each must carry this message.
        EXPECT_EQ(boxes.texts().filter(told).size(), boxes.texts().size());
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        EXPECT_EQ(boxes.last().title, "OR Data Entry");
    }
    // With the box empty, activating the form looks for a number again, which now succeeds.
    box("txtRefNum")->clear();
    screen->Activate();
    EXPECT_EQ(refNum(), "OR001201I");

    auto* vat = field<QRadioButton>("optVat");
    auto* nonVat = field<QRadioButton>("optNonVat");
    const struct
    {
        const char* step;
        // Picks the statements refused during the step, so a step can fail in its own query while
        // the others still work.
        QRegularExpression fails;
        std::function<void()> run;
        QString number;  // left in the number box
        const char* keepsFocus;  // the box the refused check keeps the focus in
    } cases[] = {
        {"F9", receipts, [&] { QTest::keyClick(box("txtCheckNum"), Qt::Key_F9); }, "OR001201I", nullptr},
        {"Vat button", receipts, [&] { QTest::mouseClick(vat, Qt::LeftButton); }, "OR001201I", nullptr},
        {"a key in the payor box after a pharmacy slip", receipts,
         [&] {
             // A PH slip calls for the VAT series, and the form acts on it at the next key in the
             // payor box. End is used because it changes no text.
             box("txtChargeSlip")->setText("PH000123");
             QTest::keyClick(box("txtPatientName"), Qt::Key_End);
         },
         "OR001201I", nullptr},
        {"F1 in the payor box", QRegularExpression("spCash_SearchAssess"),
         [&] { QTest::keyClick(box("txtPatientName"), Qt::Key_F1); }, "OR001201I", nullptr},
        {"Reset", receipts,
         [&] {
             // With no payor the reset does not ask, so the failure message stays the only box of
             // this step.
             box("txtPatientName")->clear();
             field<QPushButton>("cmdReset")->click();
         },
         "", nullptr},
        {"leaving the number box", receipts,
         [&] {
             box("txtRefNum")->setText("OR000130I");
             leave(box("txtRefNum"));
         },
         "OR000130I", "txtRefNum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Back to a known start, since the steps leave traces: the reset empties the number box
        // and the slip step leaves its slip behind.
        box("txtRefNum")->setText("OR001201I");
        box("txtChargeSlip")->clear();
        nonVat->setChecked(true);
        // Away from the boxes that check themselves when left.
        box("txtCheckNum")->setFocus();
        QApplication::processEvents();
        const size_t before = boxes.shown().size();
        {
            testsupport::Recorder rec;
            rec.failMatching(c.fails);
            c.run();
            // Runs inside the block so that work queued by the step also meets the refusing
            // server.
            QApplication::processEvents();
        }
        // Exactly one more box: a single failure must not be told twice.
        ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(boxes.last().text, told);
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        // The number box never shows a number of the other series.
        EXPECT_TRUE(nonVat->isChecked());
        EXPECT_EQ(refNum(), c.number);
        if (c.keepsFocus) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return box(c.keepsFocus)->hasFocus(); }));
        }
    }
    // The server answers again: the same steps work.
    QTest::keyClick(box("txtCheckNum"), Qt::Key_F9);
    EXPECT_TRUE(vat->isChecked());
    // Still 50: the refused attempts have not used up a number of the VAT series.
    EXPECT_EQ(refNum(), "OR000050V");
    boxes.answerNext(ui::Answer::Cancel);
    choose(2);
    EXPECT_EQ(boxes.last().text, "LUMPSUM - Type of payment?");  // the reset was not left half done
}
