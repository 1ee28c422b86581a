// The cash and card discount dialog and the pharmacy discount posting, and
// the card build file: real dialogs driven by object name on a server of
// their own, the exact statements they send.
#include "payment/cash/PharmaDiscount.h"
#include "payment/cash/RegisterScreens.h"
#include "payment/cash/frmCard.h"
#include "payment/cash/frmDiscount.h"

#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace payment;
using namespace payment::cash;

namespace {

// Drives the discount dialog, the pharmacy discount posting and the card dialog against a demo
// server that each test builds afresh. The fixture puts the logged-in cashier's connection into
// the session's working values, and the posting test takes its connection from there. Tests find
// widgets by object name, click them with real mouse events, then compare the message boxes, the
// recorded statements and the rows left on the server.
class Dialogs : public ::testing::Test
{
protected:
    // 260002 has an amount, a gross and a PHIC share, which reappear as '250', '4000' and '100' in
    // the posting test. 260005 has a row with amount 0, which the discount dialog treats
    // differently from having no row.
    testsupport::TestServer server{{
        "INSERT INTO billing..tbCashPharmaDiscount (IDNum, Amount, GrossAmount, PHIC) VALUES ('260002', 250, 4000, 100)",
        "INSERT INTO billing..tbCashPharmaDiscount (IDNum, Amount) VALUES ('260005', 0)",
    }, true};
    // Declared after the server because it is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    // Relies on CurrentUser already being set: the fixture's members are constructed before SetUp
    // runs.
    void SetUp() override { session::Working().DBConnection = session::Working().CurrentUser->SQLConnection(); }
    void TearDown() override
    {
        session::ResetWorkingValues();
        // The registry outlives the test: no dialog of ours pops up in the
        // next one.
        for (const char* name : {"frmDataEntry", "frmDiscount", "frmCard"}) session::Screens::registerFactory(name, {});
    }

    template <class T = QLineEdit>
    static T* field(QWidget& w, const char* name)
    {
        T* found = w.findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    static void click(QWidget& w, const char* name)
    {
        // Near the left edge: on a check box or option, that is its indicator.
        auto* button = field<QAbstractButton>(w, name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        QApplication::processEvents();
    }
    static void show(QWidget& w)
    {
        w.show();
        w.activateWindow();
        // An ASSERT returns only from the function it stands in, so a window that never becomes
        // active ends this helper with a failure, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

} // namespace

TEST_F(Dialogs, DiscountShowsTheRecordedAmountAndKeepsItsPatientForTheRun)
{
    struct Case { const char* idNum; const char* before; const char* shown; };
    const Case cases[] = {
        {"260002", "", "250"},
        {"260003", "99", ""},     // none recorded: emptied
        {"260005", "99", "99"},   // 0 recorded: the box is left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum);
        frmDiscount dialog;
        // The number is passed with a leading space: the recorded amount is still found for
        // 260002, and the box keeps the space, as the " 260005" below shows.
        dialog.SetIDNum(QString(" ") + c.idNum);
        dialog.SetPxName("DELA CRUZ, JUAN");
        // Set before the dialog is shown, so the check afterwards tells an emptied box from one
        // left alone.
        field(dialog, "txtAmount")->setText(c.before);
        show(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Cash and Card Discount");
        EXPECT_EQ(field(dialog, "txtAmount")->text(), c.shown);
        EXPECT_EQ(field(dialog, "txtPxName")->text(), "DELA CRUZ, JUAN");
        EXPECT_TRUE(field(dialog, "txtIDNum")->isReadOnly());
    }
    // Opened from the toolbar without a patient: the last one is shown.
    RegisterScreens();
    // The loop's dialogs are gone by now, so the patient shown here, the last case's 260005, must
    // be remembered outside any one dialog.
    QWidget* free = session::Screens::showFree("frmDiscount");
    ASSERT_TRUE(qobject_cast<frmDiscount*>(free));
    EXPECT_EQ(field(*free, "txtIDNum")->text(), " 260005");
    EXPECT_EQ(free->property("PxName").toString(), "DELA CRUZ, JUAN");
    free->close();
    std::unique_ptr<QWidget> card(session::Screens::create("frmCard"));
    EXPECT_TRUE(qobject_cast<frmCard*>(card.get()));
}

TEST_F(Dialogs, DiscountSaveChecksThePatientAndTheAmountAndSendsTheAmountAsANumber)
{
    frmDiscount dialog;
    dialog.SetIDNum("");
    show(dialog);
    // A valid amount, so that only the missing patient number can cause the refusal.
    field(dialog, "txtAmount")->setText("100");
    click(dialog, "cmdSave");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Please Indicate patient's Number.");

    dialog.SetIDNum("260003");
    dialog.hide();
    show(dialog);
    testsupport::Recorder rec;
    // "12abc" and "1,00" start with digits, so reading just a leading number would let them
    // through. "1,00" also has a misplaced thousands comma, unlike the "1,500" accepted below.
    for (const char* bad : {"0", "", "-5", "ABC", "12abc", "1,00"}) {
        SCOPED_TRACE(bad);
        field(dialog, "txtAmount")->setText(bad);
        click(dialog, "cmdSave");
        EXPECT_EQ(boxes.last().text, "Please check entered amount!");
        EXPECT_TRUE(dialog.isVisible());
    }
    // The recorder was started before the loop, so this covers every bad amount: each is refused
    // before a save statement is sent.
    EXPECT_TRUE(rec.matching(QRegularExpression("SaveCashCardDiscount")).isEmpty());

    field(dialog, "txtAmount")->setText("1,500");
    click(dialog, "cmdSave");
    EXPECT_EQ(rec.matching(QRegularExpression("SaveCashCardDiscount")),
              QStringList({"Billing..spCash_SaveCashCardDiscount '260003', '1500', '1001'"}));
    EXPECT_EQ(boxes.last().text, "Discount successfully saved.");
    EXPECT_FALSE(dialog.isVisible());
    // Covers all messages so far, refusals and the success alike.
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.title, "MESSAGE");
        EXPECT_EQ(shown.icon, ui::Icon::Information);
    }
    EXPECT_EQ(server.count("SELECT * FROM billing..tbCashPharmaDiscount WHERE IDNum = '260003' AND Amount = 1500"), 1);

    // A patient number with an apostrophe goes in safely.
    dialog.SetIDNum("26'7");
    // The successful save closed the dialog, so it has to be shown again before the next click.
    show(dialog);
    field(dialog, "txtAmount")->setText("20.5");
    click(dialog, "cmdSave");
    // The doubled apostrophe is how an SQL literal holds a single one.
    EXPECT_EQ(rec.matching(QRegularExpression("SaveCashCardDiscount")).last(),
              "Billing..spCash_SaveCashCardDiscount '26''7', '20.5', '1001'");
}

TEST_F(Dialogs, PharmaDiscountPostsUnderItsOwnControlNumberOnlyWhenThereIsOne)
{
    db::Connection& c = *session::Working().DBConnection;
    auto counter = [&] { return c.OpenRecordset("Select ControlNum from Billing..tbTovaLastNumber").Fields("ControlNum").Integer(); };
    {
        testsupport::Recorder rec;
        EXPECT_FALSE(InsertPharmaDiscount(c, "260003", "SC"));
        // 260003 has no discount row, so the look-up is the only statement and no control number
        // is drawn.
        EXPECT_EQ(rec.texts(), QStringList({"Billing..sp_GetPharmaDiscount '260003', 'SC'"}));
    }
    EXPECT_EQ(counter(), 0);

    {
        testsupport::Recorder rec;
        // Fails the second of the two postings, so the details row and the new control number are
        // already there to be undone. Both checks after the block show that nothing of them
        // remains.
        rec.failMatching(QRegularExpression("sp_TOVA_SaveCharges_Discount"));
        EXPECT_THROW(InsertPharmaDiscount(c, "260002", "SC"), db::DbException);
    }
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(server.count("SELECT * FROM billing..tbBillDiscountDetails"), 0);

    testsupport::Recorder rec;
    EXPECT_EQ(InsertPharmaDiscount(c, "260002", "SC"), std::optional<QString>("D1"));
    // The pattern is case-sensitive: it picks the two postings in capitals and leaves out the
    // look-up, which starts with "Billing..".
    const QStringList postings = rec.matching(QRegularExpression("^BILLING\\.\\."));
    EXPECT_EQ(postings,
              QStringList({"BILLING..sp_BILLING_SaveDiscountDetails_New '260002', 'SC','PHARMACY','250', '4000', 'D1','100','PH','',''",
                           "BILLING..sp_TOVA_SaveCharges_Discount  'I', '260002' ,  '', 'D1', 'SC' ,  '', '1', '250',  'AUTO', '',  'C', '', ''"}));
    for (const auto& s : rec.statements())
        if (s.sql.contains("tbTovaLastNumber") || s.sql.startsWith("BILLING..")) {
            // The counter and both postings must share a transaction, or a failure part way would
            // use up a number or leave half a posting.
            EXPECT_TRUE(s.inTransaction) << s.sql.toStdString();
        }
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(server.count("SELECT * FROM billing..tbTovaCharges WHERE ControlNum = 'D1' AND Amount = 250 AND DrCr = 'C'"), 1);
    // Posted once only.
    EXPECT_FALSE(InsertPharmaDiscount(c, "260002", "SC"));
    EXPECT_EQ(counter(), 1);
}

TEST_F(Dialogs, CardAddedChangedAndListed)
{
    server.exec("DELETE FROM BUILD_FILE..tbCoCard");
    server.exec("INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status, WTaxExempt) VALUES ('01', 'VISA', 'A', 0)");
    server.exec("INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status, WTaxExempt) VALUES ('02', 'MASTERCARD', 'A', 1)");
    frmCard dialog;
    show(dialog);
    auto listed = [&] {
        QStringList rows;
        // Row 0 is the heading and the first column is dropped. What remains is number, name,
        // active flag and exempt flag, so card '02' with status 'A' reads "2,MASTERCARD,1,1".
        for (int r = 1; r < dialog.Cards().Rows(); ++r) rows << dialog.Cards().RowTexts(r).mid(1).join(",");
        return rows;
    };
    auto pick = [&](int row) {
        auto* view = field<QTableView>(dialog, "grdCard");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row - 1, 2)).center());
    };
    EXPECT_EQ(dialog.windowTitle(), "Card Build File");
    EXPECT_EQ(listed(), QStringList({"1,VISA,1,0", "2,MASTERCARD,1,1"}));
    EXPECT_EQ(field(dialog, "txtCardID")->text(), "");
    EXPECT_FALSE(field<QRadioButton>(dialog, "optActive")->isChecked());
    EXPECT_FALSE(field<QRadioButton>(dialog, "optInActive")->isChecked());

    testsupport::Recorder rec;
    // Nothing picked and no new card started: refused.
    click(dialog, "cmdSave");
    EXPECT_EQ(boxes.last().text, "Please pick a card from the list or click ADD NEW.");

    click(dialog, "cmdAdd");
    EXPECT_EQ(field(dialog, "txtCardID")->text(), "NEW");
    EXPECT_TRUE(field<QRadioButton>(dialog, "optActive")->isChecked());
    // Typed key by key, since the capitals and the backquote in place of the apostrophe are
    // applied to typing; the setText further down keeps its apostrophe.
    QTest::keyClicks(field(dialog, "txtCardName"), "bpi'gold 2");
    EXPECT_EQ(field(dialog, "txtCardName")->text(), "BPI`GOLD 2");
    click(dialog, "cmdSave");
    EXPECT_EQ(listed(), QStringList({"1,VISA,1,0", "2,MASTERCARD,1,1", "3,BPI`GOLD 2,1,0"}));
    // After a save the form is ready for another new card, not left on the one just added.
    EXPECT_EQ(field(dialog, "txtCardID")->text(), "NEW");
    EXPECT_TRUE(field<QRadioButton>(dialog, "optActive")->isChecked());

    pick(2);
    EXPECT_EQ(field(dialog, "txtCardID")->text(), "2");
    EXPECT_EQ(field(dialog, "txtCardName")->text(), "MASTERCARD");
    EXPECT_TRUE(field<QCheckBox>(dialog, "chkVat")->isChecked());
    // MASTERCARD starts active and exempt, so one click on each control turns both flags to '0' in
    // the statement below.
    click(dialog, "optInActive");
    click(dialog, "chkVat");
    field(dialog, "txtCardName")->setText("MASTER'S CARD");  // pasted: still made safe
    click(dialog, "cmdSave");
    // A new card is sent with number 0 and comes back listed as 3; an existing one is sent with
    // its own number.
    EXPECT_EQ(rec.matching(QRegularExpression("SaveCard")),
              QStringList({"Billing..sp_Billing_SaveCard 0, 'BPI`GOLD 2','1','0'",
                           "Billing..sp_Billing_SaveCard 2, 'MASTER''S CARD','0','0'"}));
    EXPECT_EQ(listed(), QStringList({"1,VISA,1,0", "2,MASTER'S CARD,0,0", "3,BPI`GOLD 2,1,0"}));
    // The table holds a padded number and a status letter, where the grid and the statement use 3
    // and 1 or 0.
    EXPECT_EQ(server.count("SELECT * FROM BUILD_FILE..tbCoCard WHERE CardID = '03' AND Status = 'A'"), 1);
    EXPECT_EQ(server.count("SELECT * FROM BUILD_FILE..tbCoCard WHERE CardID = '02' AND Status = 'I'"), 1);

    // A listed card whose flags are unknown is not saved until they are set.
    dialog.Cards().SetTextMatrix(1, 3, "");
    dialog.Cards().SetTextMatrix(1, 4, "");
    pick(1);
    click(dialog, "cmdSave");
    EXPECT_EQ(boxes.last().text, "Please set the card's status: Active or InActive.");
    click(dialog, "optActive");
    click(dialog, "cmdSave");
    EXPECT_EQ(boxes.last().text, "Please check or uncheck WTax Exempted.");
    // One click on the unset box checks it, so the last argument is '1' although the card was
    // listed with 0.
    click(dialog, "chkVat");
    click(dialog, "cmdSave");
    EXPECT_EQ(rec.matching(QRegularExpression("SaveCard")).last(), "Billing..sp_Billing_SaveCard 1, 'VISA','1','1'");
}
