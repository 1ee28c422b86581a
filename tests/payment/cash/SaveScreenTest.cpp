// The Save of the cash-transaction screen itself: F2 on a payment entered on
// the screen stores and prints the receipt, shows the change and clears the
// screen with the next number; a failed save keeps everything on it.
#include "payment/entry/CellValues.h"
#include "payment/save/screen/SaveWorld.h"

#include "payment/cash/frmChange.h"
#include "payment/cash/frmDataEntry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace savetest;

namespace {

// Drives the real entry form through one save, from a filled screen to the stored rows. SetUp
// loads and activates the form, enterPayment writes one slip with its item and totals into it, and
// each test then presses F2 and checks the tables, the receipt counters and the form's own boxes.
// The working session values and the frmChange instance are shared beyond the fixture, so they are
// set again for each use.
class SaveScreen : public ::testing::Test
{
protected:
    // The laboratory's slip the screen holds, unpaid on file.
    SaveWorld world{{"INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, Status) VALUES ('CS2001', '')"}};
    std::unique_ptr<frmDataEntry> screen;

    void SetUp() override
    {
        session::Working().ServerDate = "03/12/2026 09:00:00";
        screen = std::make_unique<frmDataEntry>();
        ASSERT_TRUE(screen->Load());
        screen->show();
        screen->activateWindow();
        // Waiting for activation lets the F2 key reach a focused window; a failure here is fatal,
        // so the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        screen.reset();
    }

    // Gives null when no line edit has that object name, and the callers dereference it unchecked,
    // so renaming a widget on the form crashes these tests.
    QLineEdit* box(const char* name) const { return screen->findChild<QLineEdit*>(name); }

    // A walk-in payor's charge slip paid in cash, 600 tendered for 500.
    void enterPayment()
    {
        box("txtPatientName")->setText("ANA REYES");
        box("txtIDNum")->setText("CASH");
        TextGrid& slips = screen->Slips();
        // Cells are written straight into row 1 rather than typed, so the totals further down are
        // filled in by hand to agree with them.
        for (const auto& [column, text] : std::vector<std::pair<int, QString>>{
                 {SlipCol::Mark, "*"}, {SlipCol::Reference, "CS2001"}, {SlipCol::Code, "LB"},
                 {SlipCol::Description, "LABORATORY"}, {SlipCol::Net, "500.00"}, {SlipCol::Amount, "500.00"},
                 {SlipCol::AccountCode, "1-01-100"}, {SlipCol::FromCharge, "Y"}, {SlipCol::IDNum, "CASH"},
                 {SlipCol::SourceID, "LB"}})
            payment::SetSlipCell(slips, 1, column, text);
        // Its one item, as the slip box loads it.
        TextGrid& items = screen->Items();
        for (const auto& [column, text] : std::vector<std::pair<int, QString>>{
                 {ItemCol::Mark, "*"}, {ItemCol::DeptCode, "LB"}, {ItemCol::ItemCode, "LB001"},
                 {ItemCol::Quantity, "1.00"}, {ItemCol::GrossAmount, "500.00"}, {ItemCol::SlipRef, "CS2001"}})
            payment::SetItemCell(items, 1, column, text);
        box("txtTotalAmount")->setText("500.00");
        box("txtTotalPayment")->setText("500.00");
        box("txtCashAmount")->setText("500.00");
        box("txtCashTendered")->setText("600.00");
        // The change is 600.00 tendered less 500.00 due, the 100.00 that the first test expects in
        // the dialog.
        frmChange::Instance().setCurChange(db::Currency::fromInt(100));
    }
};

TEST_F(SaveScreen, F2SavesPrintsShowsTheChangeAndClearsForTheNextPayment)
{
    MessageBoxScript boxes;
    ASSERT_EQ(box("txtRefNum")->text(), "OR001201I");
    enterPayment();
    QStringList dialogs;
    // Must exist before F2 is sent, because a modal dialog would hold up keyClick. Only windows
    // with an lblChange label add to the list, so the one-entry comparison below also proves the
    // change was shown once.
    printingtest::ModalCloser closer([&dialogs](QWidget& w) {
        if (auto* label = w.findChild<QLabel*>("lblChange")) dialogs << label->text();
    });
    QTest::keyClick(screen.get(), Qt::Key_F2);

    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(dialogs, QStringList({"100.00"}));
    EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001201I' "
                                   "and PaymentFrom = 'ANA REYES'"), 1);
    EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'"), 1);
    EXPECT_EQ(world.printing.jobs.size(), 1u);
    // The receipt number moves from 1201 to 1202 on file and in memory alike, while the second
    // figure stays at 50.
    EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
    EXPECT_EQ(box("txtRefNum")->text(), "OR001202I");
    EXPECT_TRUE(box("txtPatientName")->text().isEmpty());
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "");
}

TEST_F(SaveScreen, AFailedSaveKeepsTheEntryAndTheNumber)
{
    MessageBoxScript boxes;
    enterPayment();
    testsupport::Recorder rec;
    // Set after the entry and before F2, so the failure strikes the save of the receipt's master
    // row.
    rec.failMatching(QRegularExpression("spCash_SaveOR_Master"));
    QTest::keyClick(screen.get(), Qt::Key_F2);

    EXPECT_EQ(boxes.texts(), QStringList({NotSavedMessage}));
    // Counts the whole table without a receipt filter, so a line left under any number would fail
    // the test.
    EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips"), 0);
    EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
    EXPECT_EQ(box("txtRefNum")->text(), "OR001201I");
    EXPECT_EQ(box("txtPatientName")->text(), "ANA REYES");
    EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "CS2001");
    EXPECT_FALSE(box("txtTotalAmount")->isEnabled());
}

} // namespace
