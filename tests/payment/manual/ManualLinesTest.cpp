// The typed lines of a manual receipt as the cashier keys them: transaction
// code, item code and particulars, the company payment's hospital-bill and
// doctor's-fee codes, and Next, Edit Line and the Remove Line buttons, on the
// demo hospital with the look-ups on the cashier's connection.  What the
// temporary receipt screen does alike is in ItemRemovalTest (removing an
// item), CreditLineTest (a credit line negated), LineButtonsTest (Next
// and removing the only line) and TypedLineTest (the item code and "BN "
// particulars).
#include "payment/entry/CellValues.h"
#include "payment/entry/Grids.h"
#include "payment/manual/frmManualOREntry.h"

#include "platform/ui/ProgramTitle.h"
#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../../suite/ModalDriver.h"
#include "../PaymentScreenDriver.h"
#include "ManualTerminal.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace payment;
using namespace payment::manual;

namespace {

class ManualLines : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmManualOREntry>
{
protected:
    testsupport::TestServer server{{
        // An examining department whose revenue names no items, a revenue
        // without an account code, and a doctor with no withholding rate.
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT) VALUES ('AU', 'AUDIOMETRY', 'D', 'ANC', 'N', 'CR', '', 'R', 'Y', 0)",
        "INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('AU', 'AU001', 'PURE TONE AUDIOMETRY', 500, 525, 550, 575, 600)",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT) VALUES ('DI', 'DIETARY', '', 'OTH', 'N', 'CR', '', 'R', 'Y', 0)",
        "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, Department, DoctorCode, WRate) VALUES ('D009', 'OCAMPO', 'LUZ', 'MEDICINE', 'UB1009', NULL)",
        "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, Department, DoctorCode, WRate) VALUES ('D''10', 'DELA CRUZ', 'NOEL', 'MEDICINE', 'UB1010', 5)",
    }, true};
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override
    {
        manualtest::useDemoTerminal();
        session::WorkingValues& w = session::Working();
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
        w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
        w.CodeLookup->Connection = w.DBConnection;
        w.CodeLookup->SearchMode = true;
    }
    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    QString cell(int line, int col) const { return screen->Slips().TextMatrix(line, col); }
    QString total() const { return box("txtTotalAmount")->text(); }

    // The current line as a manual slip the cashier accepted: its number in
    // the slip box, the codes and the amount open for typing.
    // A slip number not on file, taken as a manual slip as the cashier
    // answers the slip box's question.
    void manualSlip(const QString& number)
    {
        boxes.answerNext(ui::Answer::Yes);
        ASSERT_TRUE(typeAndLeave("txtChargeSlip", number));
        EXPECT_EQ(boxes.last().text, "Charge Slip not found on computer records. Is this a manual charge slip?");
    }
    // The screen active again after a dialog closed.
    void backToScreen()
    {
        settle();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        settle();
    }
    void click(const char* name)
    {
        QTest::mouseClick(field<QPushButton>(name), Qt::LeftButton);
        settle();
    }
    void selectRow(const char* grid, int row)
    {
        auto* view = field<FlexGrid>(grid);
        view->setCurrentIndex(view->model()->index(row - 1, 1));
    }
    // Picks the professional fee of this doctor's code from the list.
    static ModalDriver::Step pickFee(const QString& doctor)
    {
        return [doctor](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
            ASSERT_TRUE(list);
            for (int r = 0; r < list->rowCount(); ++r)
                for (int col = 0; col < list->columnCount(); ++col)
                    if (list->item(r, col) && list->item(r, col)->text() == doctor) list->setCurrentCell(r, 1);
            ModalDriver::click(w, "cmdSelect");
        };
    }
};

} // namespace

TEST_F(ManualLines, ACashierKeysThreeLinesEditsTheSecondAndRemovesTheThird)
{
    ASSERT_NO_FATAL_FAILURE(open());

    // An exam of a revenue with items, at room class A.
    manualSlip("MS100");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "LB"));
    EXPECT_EQ(cell(1, SlipCol::Code), "LB");
    EXPECT_EQ(cell(1, SlipCol::SourceID), "LB");
    EXPECT_EQ(cell(1, SlipCol::DrCr), "D");
    EXPECT_EQ(cell(1, SlipCol::Group), "ANC");
    EXPECT_EQ(particulars(), "LABORATORY MS100");
    EXPECT_EQ(screen->LineWithItems, "Y");
    EXPECT_EQ(screen->LineAccountCode, "D");
    ASSERT_TRUE(typeAndLeave("txtItemCode", "LB001"));
    EXPECT_EQ(cell(1, SlipCol::ItemID), "LB001");
    EXPECT_EQ(box("txtGrossAmount")->text(), "250");
    EXPECT_EQ(cell(1, SlipCol::Amount), "250");
    EXPECT_EQ(particulars(), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(cell(1, SlipCol::Description), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(cell(1, SlipCol::Net), "250.00");
    EXPECT_EQ(total(), "250.00");

    // A doctor: the fee is typed, the withholding rate is the doctor's.
    click("cmdNext");
    ASSERT_EQ(screen->CurrentLine(), 2);
    manualSlip("MS200");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "PF"));
    EXPECT_EQ(screen->LineAccountCode, "P");
    ASSERT_TRUE(typeAndLeave("txtItemCode", "D003"));
    EXPECT_EQ(particulars(), "DR. BAUTISTA, CARLOS");
    EXPECT_EQ(box("txtGrossAmount")->text(), "");  // not the laboratory's rate
    EXPECT_EQ(box("txtWTax")->text(), "15");
    EXPECT_TRUE(box("txtWTax")->isEnabled());
    EXPECT_EQ(cell(2, SlipCol::WithholdingTax), "15");
    EXPECT_EQ(cell(2, SlipCol::FeeWithTax), "N");
    EXPECT_EQ(cell(2, SlipCol::FeeSecondFlag), "N");
    EXPECT_FALSE(screen->TaxAlreadyWithheld);
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "1000"));
    EXPECT_EQ(cell(2, SlipCol::Amount), "1000");
    EXPECT_EQ(cell(2, SlipCol::Net), "1,000.00");
    EXPECT_EQ(total(), "1,250.00");

    // A credit revenue takes off the total.
    click("cmdNext");
    manualSlip("MS300");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "AP"));
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "100"));
    EXPECT_EQ(cell(3, SlipCol::DrCr), "C");
    EXPECT_EQ(cell(3, SlipCol::Amount), "-100");
    EXPECT_EQ(cell(3, SlipCol::Net), "-100.00");
    EXPECT_EQ(total(), "1,150.00");
    EXPECT_EQ(screen->Slips().Rows(), 4);

    // The second line edited: the boxes show it, the new amount is its own.
    selectRow("grdSlips", 2);
    click("cmdEdit");
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(box("txtChargeSlip")->text(), "MS200");
    EXPECT_EQ(box("txtTransCode")->text(), "PF");
    EXPECT_EQ(particulars(), "DR. BAUTISTA, CARLOS");
    EXPECT_EQ(box("txtGrossAmount")->text(), "1000");
    EXPECT_EQ(box("txtNetAmount")->text(), "1,000.00");
    EXPECT_EQ(box("txtWTax")->text(), "");  // only a company line brings its tax back
    EXPECT_EQ(cell(2, SlipCol::WithholdingTax), "15");
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "800"));
    EXPECT_EQ(cell(2, SlipCol::Amount), "800");
    EXPECT_EQ(cell(2, SlipCol::Net), "800.00");
    EXPECT_EQ(cell(3, SlipCol::Amount), "-100");
    EXPECT_EQ(total(), "950.00");

    // The third removed: the boxes show the line now current.
    selectRow("grdSlips", 3);
    click("cmdRemove");
    ASSERT_EQ(screen->Slips().Rows(), 3);
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(cell(1, SlipCol::Reference), "MS100");
    EXPECT_EQ(cell(2, SlipCol::Reference), "MS200");
    EXPECT_EQ(box("txtChargeSlip")->text(), "MS200");
    EXPECT_EQ(box("txtGrossAmount")->text(), "800");
    EXPECT_EQ(total(), "1,050.00");
}

TEST_F(ManualLines, OnlyACashLineNegatesACreditAndLoadsTheItemsFlag)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const struct
    {
        int entry;
        const char* trans;
        const char* amount;     // column 5 after the code, "150.50" typed first
        const char* withItems;  // LineWithItems afterwards
    } cases[] = {
        {0, "AP", "-150.5", "N"},
        {1, "AP", "150.50", "N"},
        {0, "MI", "150.50", "Y"},
        {1, "SC", "150.50", "Y"},  // a CI line keeps what the last CA line left
        {0, "SC", "150.50", "N"},
        {1, "MI", "150.50", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry ? "CI " : "CA ") + c.trans);
        chooseCode(c.entry);
        manualSlip("MS1");
        ASSERT_TRUE(typeAndLeave("txtTransCode", c.trans));
        ASSERT_TRUE(typeAndLeave("txtGrossAmount", "150.50"));
        EXPECT_EQ(cell(1, SlipCol::Amount), c.amount);
        EXPECT_EQ(screen->LineWithItems, c.withItems);
    }
}

TEST_F(ManualLines, TheDotButtonsRunTheirBoxesChecks)
{
    ASSERT_NO_FATAL_FAILURE(open());
    manualSlip("MS1");
    box("txtTransCode")->setText("LB");
    click("cmdTransactionCode");
    EXPECT_EQ(cell(1, SlipCol::SourceID), "LB");
    EXPECT_EQ(particulars(), "LABORATORY MS1");
    box("txtItemCode")->setText("LB003");
    click("cmdItemCode");
    EXPECT_EQ(cell(1, SlipCol::ItemID), "LB003");
    EXPECT_EQ(box("txtGrossAmount")->text(), "180");
    EXPECT_EQ(particulars(), "FASTING BLOOD SUGAR");
}

TEST_F(ManualLines, ACompanyPaymentTakesAHospitalBillOrADoctorsFee)
{
    session::Working().UVAKEdition = false;
    ASSERT_NO_FATAL_FAILURE(open());
    pickCode(7);  // COMPANY PAYMENT
    ASSERT_TRUE(field<QComboBox>("cboPaymentCode")->currentText().startsWith("CO"));
    box("txtTransCode")->setEnabled(true);

    // Anything but HB or MD is refused with the stop icon.
    EXPECT_FALSE(typeAndLeave("txtTransCode", "XX"));
    EXPECT_EQ(boxes.last().text, "Please type HB for Hospital Bill or MD for Professional Fee.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
    EXPECT_EQ(screen->StatusText(), "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");

    // HB: the hospital bill's amount is typed next.
    box("txtItemCode")->setText("X");
    typeAndLeave("txtTransCode", "HB");
    EXPECT_EQ(box("txtTransCode")->text(), "CP");
    EXPECT_EQ(cell(1, SlipCol::Code), "CP");
    EXPECT_EQ(box("txtItemCode")->text(), "");
    EXPECT_FALSE(box("txtItemCode")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return box("txtGrossAmount")->hasFocus(); }, 500));
    ASSERT_TRUE(typeAndLeave("txtGrossAmount", "1000"));
    EXPECT_EQ(cell(1, SlipCol::Amount), "1000");

    // MD: a fee of the patient in the slip box, picked from the list; no fee
    // picked empties the box and keeps the focus.
    box("txtChargeSlip")->setText("260002");
    {
        ModalDriver driver;
        driver.on("frmAssess", [](QWidget& w) { ModalDriver::click(w, "cmdCancel"); });
        typeAndLeave("txtTransCode", "MD");
        EXPECT_TRUE(driver.done());
    }
    ASSERT_NO_FATAL_FAILURE(backToScreen());
    EXPECT_TRUE(QTest::qWaitFor([this] { return box("txtTransCode")->hasFocus(); }, 500));
    EXPECT_EQ(box("txtTransCode")->text(), "");
    EXPECT_TRUE(box("txtTransCode")->isEnabled());

    testsupport::Recorder rec;
    {
        ModalDriver driver;
        driver.on("frmAssess", pickFee("UB1002"));
        typeAndLeave("txtTransCode", "MD");
        EXPECT_TRUE(driver.done());
    }
    ASSERT_NO_FATAL_FAILURE(backToScreen());
    EXPECT_FALSE(box("txtTransCode")->hasFocus());
    EXPECT_EQ(rec.matching(QRegularExpression("'2', '")),
              QStringList({"Billing..spCash_SearchProfCharges '260002','UB1002','MD','2', ''"}));
    EXPECT_EQ(cell(1, SlipCol::Reference), "260002");
    EXPECT_EQ(cell(1, SlipCol::Code), "FP");
    EXPECT_EQ(cell(1, SlipCol::Description), "DR. LIM, ANGELA");
    EXPECT_EQ(cell(1, SlipCol::ItemID), "UB1002");
    EXPECT_EQ(cell(1, SlipCol::Amount), "5,000.00");
    EXPECT_EQ(cell(1, SlipCol::DiscAmount), "0.00");
    EXPECT_EQ(cell(1, SlipCol::AccountCode), "8");
    EXPECT_EQ(cell(1, SlipCol::SourceID), "MD");
    EXPECT_EQ(cell(1, SlipCol::FeeWithTax), "Y");
    EXPECT_EQ(cell(1, SlipCol::FeeSecondFlag), "Y");
    EXPECT_EQ(box("txtTransCode")->text(), "FP");
    EXPECT_EQ(box("txtGrossAmount")->text(), "5,000.00");
    EXPECT_EQ(box("txtNetAmount")->text(), "5,000.00");
    EXPECT_EQ(particulars(), "DR. LIM, ANGELA");
    EXPECT_EQ(screen->LineAccountCode, "P");
    EXPECT_TRUE(box("txtWTax")->isEnabled());
    EXPECT_FALSE(box("txtItemCode")->isEnabled());
    EXPECT_TRUE(box("txtGrossAmount")->isEnabled());

    // The withholding tax of a company line comes back on Edit.
    payment::SetTyped(screen->Slips(), 1, SlipCol::WithholdingTax, "10");
    selectRow("grdSlips", 1);
    click("cmdEdit");
    EXPECT_EQ(box("txtWTax")->text(), "10");

    // A picked fee the second search does not find: the box is kept, open.
    rec.answer(QRegularExpression("'UB1003','MD','2', '"), {"Description", "ItemCode", "GrossAmount", "DeptCode"},
               {});
    {
        ModalDriver driver;
        driver.on("frmAssess", pickFee("UB1003"));
        typeAndLeave("txtTransCode", "MD");
        EXPECT_TRUE(driver.done());
    }
    ASSERT_NO_FATAL_FAILURE(backToScreen());
    EXPECT_TRUE(QTest::qWaitFor([this] { return box("txtTransCode")->hasFocus(); }, 500));
    EXPECT_EQ(box("txtTransCode")->text(), "MD");
    EXPECT_TRUE(box("txtTransCode")->isEnabled());
    EXPECT_EQ(cell(1, SlipCol::Description), "DR. LIM, ANGELA");

    // A fee row of nulls reads as empty text and a zero amount.
    rec.answer(QRegularExpression("'UB1002','MD','2', '"), {"Description", "ItemCode", "GrossAmount", "DeptCode"},
               {{QVariant(), QVariant(), QVariant(), QVariant()}});
    {
        ModalDriver driver;
        driver.on("frmAssess", pickFee("UB1002"));
        typeAndLeave("txtTransCode", "MD");
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(cell(1, SlipCol::Description), "");
    EXPECT_EQ(cell(1, SlipCol::ItemID), "");
    EXPECT_EQ(cell(1, SlipCol::Amount), "0.00");
    EXPECT_EQ(cell(1, SlipCol::SourceID), "");
}

TEST_F(ManualLines, TypedCodesReachTheServerOnlyAsText)
{
    ASSERT_NO_FATAL_FAILURE(open());
    manualSlip("MS1");
    testsupport::Recorder rec;
    box("txtTransCode")->setFocus();
    settle();
    box("txtTransCode")->setText("L'B");
    box("txtCheckNum")->setFocus();
    settle();
    EXPECT_TRUE(box("txtTransCode")->hasFocus());  // no such revenue
    EXPECT_EQ(boxes.shown().size(), 1u);             // the manual-slip question only
    box("txtTransCode")->setText("LB");
    box("txtCheckNum")->setFocus();
    settle();
    box("txtItemCode")->setFocus();
    settle();
    box("txtItemCode")->setText("LB'1");
    box("txtCheckNum")->setFocus();
    settle();
    EXPECT_EQ(boxes.texts().mid(1), QStringList({"Invalid Code"}));

    // A doctor whose code holds an apostrophe gets the withholding rate.
    box("txtItemCode")->setText("LB001");
    box("txtTransCode")->setFocus();
    settle();
    box("txtTransCode")->setText("PF");
    box("txtItemCode")->setFocus();
    settle();
    box("txtItemCode")->setText("D'10");
    box("txtCheckNum")->setFocus();
    settle();
    EXPECT_EQ(box("txtWTax")->text(), "5");
    EXPECT_EQ(particulars(), "DR. DELA CRUZ, NOEL");

    // Each apostrophe went doubled inside a quoted value.
    EXPECT_FALSE(rec.matching(QRegularExpression("L''B")).isEmpty());
    EXPECT_FALSE(rec.matching(QRegularExpression("LB''1")).isEmpty());
    EXPECT_EQ(rec.matching(QRegularExpression("fn_GetWithHoldingTax")),
              QStringList({"Select Billing.dbo.fn_GetWithHoldingTax('D''10') as WTax"}));
    EXPECT_TRUE(rec.matching(QRegularExpression("[^']L'B|LB'1|[^']D'10")).isEmpty());
}

// A typed line whose slip box was emptied is a line the totals and the save
// pass over: Next does not leave it without saying why.  Next on a row with
// nothing typed adds the next row all the same.
TEST_F(ManualLines, NextAsksForTheSlipOfATypedLineWithoutOne)
{
    ASSERT_NO_FATAL_FAILURE(open());
    click("cmdNext");
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(screen->Slips().Rows(), 3);

    selectRow("grdSlips", 1);
    click("cmdEdit");
    ASSERT_EQ(screen->CurrentLine(), 1);
    manualSlip("MS100");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "LB"));
    ASSERT_TRUE(typeAndLeave("txtItemCode", "LB001"));
    ASSERT_EQ(total(), "250.00");
    click("cmdNext");
    manualSlip("MS200");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "XR"));
    ASSERT_TRUE(typeAndLeave("txtItemCode", "XR001"));
    ASSERT_EQ(total(), "700.00");
    // The slip number taken back: the line keeps its code and amount but
    // counts no more.
    typeAndLeave("txtChargeSlip", "");
    ASSERT_EQ(cell(2, SlipCol::Reference), "");
    ASSERT_EQ(cell(2, SlipCol::Code), "XR");

    const size_t before = boxes.shown().size();
    click("cmdNext");
    ASSERT_EQ(boxes.shown().size(), before + 1);
    EXPECT_EQ(boxes.last().text, "Please enter the charge slip to be paid.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(screen->CurrentLine(), 2);
    EXPECT_EQ(cell(2, SlipCol::Code), "XR");
    EXPECT_TRUE(focusIn("txtChargeSlip"));
}

// Save with an amount its box refuses still in the focused box shows that
// box's refusal, not the save's, whether the Save button is clicked or
// pressed with its key; nothing is saved and the focus stays in the box.
TEST_F(ManualLines, SaveRunsTheFocusedBoxsOwnCheckFirst)
{
    ASSERT_NO_FATAL_FAILURE(open());
    manualSlip("MS100");
    ASSERT_TRUE(typeAndLeave("txtTransCode", "LB"));
    const long receipts = server.count("select * from billing..tbCashORMaster");
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "its key" : "click");
        QLineEdit* amount = box("txtGrossAmount");
        amount->setFocus();
        settle();
        amount->selectAll();
        QTest::keyClicks(amount, "12A");
        const size_t before = boxes.shown().size();
        // Its key (Alt+S) presses the button where the focus stands.
        if (byKey) field<QPushButton>("cmdSave")->click();
        else click("cmdSave");
        settle();
        ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.texts().mid(int(before)).join('|').toStdString();
        EXPECT_EQ(boxes.last().text, "Amount entered is not a valid number.");
        EXPECT_TRUE(focusIn("txtGrossAmount"));
        EXPECT_EQ(server.count("select * from billing..tbCashORMaster"), receipts);
    }
}
