// Receipt information update as the cashier uses it: the number's
// completion, the receipt shown or refused (another cashier's among them),
// the save of the receipt's own principal OR and batch, a failing update,
// the abandon question, and the checks of the hidden new-value boxes.
#include "MaintenanceWorld.h"

#include "corrections/frmReceiptUpdate.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/ProgramTitle.h"

#include <optional>

#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

struct Window
{
    corrections::frmReceiptUpdate dialog;
    QLineEdit* box(const char* name = "txtRefNum") { return dialog.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    bool lookUp(const QString& typed)
    {
        type(box(), typed);
        return dialog.ValidateRefNum();
    }
    // The texts of the window's boxes, in the order of its table.
    QStringList shown()
    {
        QStringList texts;
        for (const char* name : {"txtRefNum", "txtAmount", "txtPaymentFrom", "txtCashierName", "txtPrincipalOR",
                                 "txtBatch", "txtCutOffDate", "txtRemitDate", "txtNewPrincipalOR", "txtNewBatch",
                                 "txtNewCollectionDate", "txtNewRemitDate"})
            texts << box(name)->text();
        return texts;
    }
};

const QStringList blank(12);

TEST(ReceiptUpdate, TheNumberIsCompletedToORAndSevenDigitsWhenTheRestIsANumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"123", "OR0000123"}, {"OR123", "OR0000123"}, {"OR000123I", "OR000123I"},
        {"OR0000123", "OR0000123"}, {"", "OR"}, {"12345678", "OR12345678"},
    };
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(corrections::frmReceiptUpdate::CompleteNumber(typed), number) << typed;
}

TEST(ReceiptUpdate, AReceiptOfTheCollectorIsShownAndOthersAreRefused)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("123"));
    EXPECT_EQ(window.shown(), QStringList({"OR0000123", "1,500.00", "REYES, ANA", "Maria Santos", "0000500", "1",
                                           "3/12/2026", "3/13/2026", "0000500", "1", "3/12/2026", "3/13/2026"}));
    EXPECT_EQ(window.dialog.ReceiptOwner(), "C01");
    // The hidden boxes stay hidden; the dates only show.
    for (const char* name : {"txtPrincipalOR", "txtBatch", "txtNewPrincipalOR", "txtNewBatch"})
        EXPECT_TRUE(window.box(name)->isHidden()) << name;
    EXPECT_TRUE(window.box("txtNewCollectionDate")->isReadOnly());

    ASSERT_TRUE(window.lookUp("OR000123I"));
    EXPECT_EQ(window.shown(), QStringList({"OR000123I", "250.50", "O'NEIL, KATE", "Maria Santos", "0000501", "2",
                                           "3/11/2026", "", "0000501", "2", "3/11/2026", ""}));
    EXPECT_TRUE(boxes.shown().empty());

    struct Case
    {
        const char* typed;
        const char* message;
        ui::Icon icon;
    };
    const Case refused[] = {
        {"999", "OR0000999 is not found on file.", ui::Icon::Information},
        {"OR'1", "OR'1 is not found on file.", ui::Icon::Information},
        {"124", "Sorry, you are not allowed to update this receipt.", ui::Icon::Critical},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        // Refused after a receipt was shown: nothing of it stays.
        ASSERT_TRUE(window.lookUp("123"));
        window.box()->setText(c.typed);
        EXPECT_FALSE(window.dialog.ValidateRefNum());
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().icon, c.icon);
        EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        EXPECT_EQ(window.shown().mid(1), QStringList(11, QString()));
        EXPECT_EQ(window.dialog.ReceiptOwner(), "");
    }

    // The collector chosen through "Log In as Different Collector".
    session::Working().CollectorID = "C02";
    ASSERT_TRUE(window.lookUp("124"));
    EXPECT_EQ(window.box("txtCashierName")->text(), "Ramon D. Cruz");
}

// A box the cashier cannot type in looks so with the focus too; the number
// box she types in takes the focus colour.
TEST(ReceiptUpdate, OnlyTheBoxesTypedInTakeTheFocusColour)
{
    MaintenanceWorld world;
    Window window;
    showActive(window.dialog);
    MessageBoxScript boxes;
    type(window.box(), "123");
    QTest::keyClick(window.box(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(window.box("txtAmount")->text(), "1,500.00");
    const QColor readOnly = window.box("txtAmount")->palette().color(QPalette::Base);
    for (const char* name : {"txtAmount", "txtPaymentFrom", "txtCutOffDate", "txtNewRemitDate"}) {
        QTest::mouseClick(window.box(name), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(window.box(name)->hasFocus()) << name;
        EXPECT_EQ(window.box(name)->palette().color(QPalette::Base), readOnly) << name;
    }
    QTest::mouseClick(window.box(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window.box()->palette().color(QPalette::Base), ui::FocusColour());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(ReceiptUpdate, SaveSendsTheReceiptsOwnPrincipalORAndBatchAndEmptiesTheWindow)
{
    MaintenanceWorld world;
    Window window;
    showActive(window.dialog);
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    // Typed and saved at once: the save looks the changed number up first.
    type(window.box(), "000123I");
    QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(rec.matching(QRegularExpression("UpdateORMaster")),
              QStringList({"BILLING..spCash_UpdateORMaster 'OR000123I','0000501','2'"}));
    EXPECT_EQ(boxes.texts(), QStringList({"Receipt information has already been updated."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_EQ(window.shown(), blank);
    EXPECT_EQ(window.dialog.ReceiptOwner(), "");
    EXPECT_TRUE(window.box()->hasFocus());
    EXPECT_EQ(first(world.server, "select PrincipalOR, Batch from billing..tbCashORMaster where RefNum = 'OR000123I'"),
              "0000501>2");

    // With the window empty (or a number refused) nothing is sent.
    rec.clear();
    QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, "OR is not found on file.");
    type(window.box(), "124");
    QTest::mouseClick(window.button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, "Sorry, you are not allowed to update this receipt.");
    EXPECT_TRUE(rec.matching(QRegularExpression("UpdateORMaster")).isEmpty());
}

TEST(ReceiptUpdate, ANewPrincipalORAndBatchAreCheckedAndSaved)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("123"));
    struct Case
    {
        const char* principal;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"0000999", "The Principal OR entered is not found on file."},
        {"0000600", "The Principal OR entered is already assigned to Ramon D. Cruz."},
        {" 0000500 ", ""},
        {"0000501", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.principal);
        const size_t before = boxes.shown().size();
        window.box("txtNewPrincipalOR")->setText(c.principal);
        EXPECT_EQ(window.dialog.ValidateNewPrincipalOR(), QString(c.message).isEmpty());
        if (QString(c.message).isEmpty()) {
            EXPECT_EQ(boxes.shown().size(), before);
        } else {
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
        }
    }
    // The other principal OR's dates, its missing remittance date as empty text.
    EXPECT_EQ(window.box("txtNewCollectionDate")->text(), "3/11/2026");
    EXPECT_EQ(window.box("txtNewRemitDate")->text(), "");

    for (const char* batch : {"3", "", "12"}) {
        window.box("txtNewBatch")->setText(batch);
        EXPECT_FALSE(window.dialog.ValidateNewBatch()) << batch;
        EXPECT_EQ(boxes.last().text, "Valid values for Batch are 1 and 2 only.");
        EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    }
    window.box("txtNewBatch")->setText(" 2 ");
    EXPECT_TRUE(window.dialog.ValidateNewBatch());
    EXPECT_EQ(window.box("txtNewBatch")->text(), "2");

    window.dialog.cmdSave_Click();
    EXPECT_EQ(first(world.server, "select PrincipalOR, Batch from billing..tbCashORMaster where RefNum = 'OR0000123'"),
              "0000501>2");
}

TEST(ReceiptUpdate, AFailingUpdateIsToldAndTheReceiptStaysShown)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    ASSERT_TRUE(window.lookUp("123"));
    const QStringList before = window.shown();
    {
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("UpdateORMaster"), 50000, "Simulated failure");
        window.dialog.cmdSave_Click();
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Receipt information of OR0000123 was not updated.\n\n[50000] Recorder: Simulated failure");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(window.shown(), before);

    // The server refuses a receipt that has gone meanwhile.
    world.server.exec("DELETE FROM billing..tbCashORMaster WHERE RefNum = 'OR0000123'");
    window.dialog.cmdSave_Click();
    EXPECT_EQ(boxes.last().text, "Receipt information of OR0000123 was not updated.\n\n[50020] Embedded SQL Server: Receipt OR0000123 is not on file.");
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST(ReceiptUpdate, IgnoreAndCloseAskBeforeAbandoningAShownReceipt)
{
    struct Case
    {
        const char* button;
        const char* typed;        // empty: nothing typed
        std::optional<ui::Answer> answer;  // nullopt: no question
        bool leftBlank;           // the boxes emptied
        bool closed;
    };
    const Case cases[] = {
        {"cmdIgnore", "", std::nullopt, true, false},
        {"cmdIgnore", "123", ui::Answer::No, false, false},
        {"cmdIgnore", "123", ui::Answer::Yes, true, false},
        {"cmdClose", "", std::nullopt, true, true},
        {"cmdClose", "123", ui::Answer::No, false, false},
        {"cmdClose", "123", ui::Answer::Yes, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.typed);
        MaintenanceWorld world;
        Window window;
        showActive(window.dialog);
        MessageBoxScript boxes;
        if (QString(c.typed).size()) {
            ASSERT_TRUE(window.lookUp(c.typed));
        }
        if (c.answer) boxes.answerNext(*c.answer);
        QTest::mouseClick(window.button(c.button), Qt::LeftButton);
        if (c.answer) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.last().text, "Do you want to abandon the changes entered on this receipt?");
            EXPECT_EQ(boxes.last().icon, ui::Icon::Question);
            EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
        EXPECT_EQ(window.shown() == blank, c.leftBlank);
        EXPECT_EQ(window.dialog.isVisible(), !c.closed);
    }
}

} // namespace

// The boxes that Save does not send take no typing and look it: the
// window's colour behind them, the white of a box to type in only behind the
// number.
TEST(ReceiptUpdate, TheBoxesThatAreOnlyReadLookReadOnly)
{
    MaintenanceWorld world;
    Window window;
    window.dialog.show();
    const QColor typing = window.box("txtRefNum")->palette().color(QPalette::Base);
    EXPECT_FALSE(window.box("txtRefNum")->isReadOnly());
    for (const char* name : {"txtAmount", "txtPaymentFrom", "txtCashierName", "txtCutOffDate", "txtRemitDate",
                             "txtNewCollectionDate", "txtNewRemitDate"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = window.box(name);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_NE(box->palette().color(QPalette::Base), typing);
        EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    }
}
