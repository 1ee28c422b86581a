// The price inquiry window driven as a user drives it: codes typed into its
// two boxes, Enter, Escape, the "..." buttons and clicks, on a fixture server.
#include "lookups/frmPriceInquiry.h"

#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "../services/PrintQString.h"
#include "../suite/ModalDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using lookups::frmPriceInquiry;

namespace {

// The start of the statement the department look-up sends. The test adds the quoted code and
// compares the whole text, so a change of column, order or spacing in the look-up's SQL fails it.
const QString kDepartmentLB = "select RevenueID as ResultCode, ItemName as Name, AccountCode, GroupCode from "
                              "BUILD_FILE..tbCoRevenueCode where 1 = 1 and RevenueID = ";

// Each test gets a fixture of its own, so the server's rows, the recorded statements and the
// message boxes start afresh. Only the session's working values outlive a test, which is why both
// SetUp and TearDown reset them.
class PriceInquiry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session::ResetWorkingValues();
        // The look-ups and the connection are put into the session before the window is made, so
        // they are there at whatever moment the window reaches for them.
        auto codes = std::make_shared<suite::clsCodeSearch>();
        codes->Connection = server.connect();
        codes->SearchMode = true;
        session::Working().CodeLookup = codes;
        auto patients = std::make_shared<suite::clsMenthar>();
        patients->InitConnection = server.connect();
        session::Working().PatientLookup = patients;
        session::Working().DBConnection = server.connect();

        window = std::make_unique<frmPriceInquiry>();
        window->show();
        window->activateWindow();
        // Qt reports a focus widget only while one of its windows is active; without this wait the
        // focus checks in the tests could find none.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the look-ups and connections it works with are still in the
        // session.
        window.reset();
        session::ResetWorkingValues();
    }

    // Finds a box by its object name. A name the window does not have gives null, which the
    // callers would dereference.
    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Types into a box and presses a key there, as a user does.
    void type(const char* name, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        // Key clicks insert into what the box already holds: without the clearing, FBS typed after
        // CBC would be looked up as CBCFBS.
        box(name)->clear();
        QTest::keyClicks(box(name), text);
        QTest::keyClick(box(name), key);
        QCoreApplication::processEvents();
    }
    // The recorded statements that mention the table. The name is used as a regular expression,
    // and it matches anywhere in the text.
    QStringList sent(const char* table) const { return rec.matching(QRegularExpression(table)); }

    // QQ is deliberately no department here, yet it has an item under tbCoOtherRevenue; the
    // unknown department's test needs both. Rates A and B differ on each exam that has both, so a
    // price from the wrong column shows.
    testsupport::TestServer server{{
        "insert into BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) values ('LB', 'LABORATORY')",
        "insert into BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) values ('XR', 'RADIOLOGY')",
        "insert into BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB) "
        "values ('LB', 'CBC', 'COMPLETE BLOOD COUNT', 1250.5, 999)",
        "insert into BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB) "
        "values ('LB', 'FBS', 'FASTING BLOOD SUGAR', 180, 170)",
        "insert into BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA) "
        "values ('QQ', 'X1', 'QQ ITEM', 75.25)",
    }};
    testsupport::Recorder rec;
    MessageBoxScript boxes;
    std::unique_ptr<frmPriceInquiry> window;
};

} // namespace

TEST_F(PriceInquiry, EnterLooksUpTheDepartmentThenTheExamAtRoomClassA)
{
    EXPECT_EQ(window->windowTitle(), "Price Inquiry");
    EXPECT_EQ(focused(), box("txtTransCode"));
    EXPECT_FALSE(window->findChild<QPushButton*>("cmdClose")->isVisible());

    // Typed as it is: no capitals, and the code look-up finds it in any case.
    type("txtTransCode", "lb");
    // Comparing the whole list also proves that one statement was enough. It carries the code as
    // typed, while the box afterwards shows LB.
    EXPECT_EQ(sent("tbCoRevenueCode"), QStringList({kDepartmentLB + "'lb'"}));
    EXPECT_EQ(box("txtTransCode")->text(), "LB");
    EXPECT_EQ(label("lblRevenue"), "LABORATORY");
    EXPECT_EQ(focused(), box("txtItemCode"));

    type("txtItemCode", "cbc");
    // One statement only: the exact code was found, so no search for codes beginning with it
    // followed. Its section is the LB now in the box, not the typed lb.
    EXPECT_EQ(sent("tbCoExam").size(), 1);
    EXPECT_TRUE(sent("tbCoExam").first().contains("where SectionID = 'LB' and ExamID = 'cbc'"));
    EXPECT_EQ(box("txtItemCode")->text(), "CBC");
    EXPECT_EQ(label("lblItem"), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(label("lblPrice"), "1,250.50");  // rate A, not B
    EXPECT_EQ(focused(), box("txtItemCode"));

    // The next exam at once, in the same box.
    type("txtItemCode", "FBS", Qt::Key_Tab);
    // Tab would normally carry the focus to the next widget; here it runs the look-up as Enter
    // does, and the exam box has the focus afterwards.
    EXPECT_EQ(label("lblItem"), "FASTING BLOOD SUGAR");
    EXPECT_EQ(label("lblPrice"), "180.00");
    EXPECT_EQ(focused(), box("txtItemCode"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PriceInquiry, AnUnknownDepartmentStaysAsTypedAndIsTheExamSection)
{
    type("txtTransCode", "QQ");
    // Unlike an unknown exam, an unknown department brings no message; the name stays blank and
    // the focus still moves on.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(box("txtTransCode")->text(), "QQ");
    EXPECT_EQ(label("lblRevenue"), "");
    EXPECT_EQ(focused(), box("txtItemCode"));

    type("txtItemCode", "x1");
    // With LB the exam was sought in tbCoExam; with QQ the look-up goes to tbCoOtherRevenue and
    // takes the typed department as RevenueID.
    EXPECT_EQ(sent("tbCoOtherRevenue").size(), 1);
    EXPECT_TRUE(sent("tbCoOtherRevenue").first().contains("where RevenueID = 'QQ' and ItemID = 'x1'"));
    EXPECT_EQ(label("lblItem"), "QQ ITEM");
    EXPECT_EQ(label("lblPrice"), "75.25");
}

TEST_F(PriceInquiry, AnUnknownExamSaysInvalidCodeAndKeepsTheLastPrice)
{
    type("txtTransCode", "LB");
    type("txtItemCode", "CBC");
    // Stops the test here if no price is shown, since the later checks that it was kept would then
    // prove nothing.
    ASSERT_EQ(label("lblPrice"), "1,250.50");

    type("txtItemCode", "NOPE");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Invalid Code");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);
    EXPECT_EQ(boxes.last().icon, ui::Icon::None);
    EXPECT_EQ(box("txtItemCode")->text(), "NOPE");
    EXPECT_EQ(label("lblItem"), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(label("lblPrice"), "1,250.50");
    EXPECT_EQ(focused(), box("txtItemCode"));

    // Clicking away from the exam box runs its look-up as well, and the
    // focus comes back to it.
    rec.clear();
    // The recorder was emptied just before, so the statements counted below come from this click
    // and not from the Enter above.
    QTest::mouseClick(box("txtTransCode"), Qt::LeftButton);
    // Runs the event loop briefly, so that work queued by the change of focus is done before the
    // checks.
    QTest::qWait(20);
    // The exact code, then the exams that begin with it.
    EXPECT_EQ(sent("tbCoExam").size(), 2);
    // The pattern has an opening quote but no closing one, so it fits both the exact code and a
    // longer literal that begins with it.
    for (const QString& sql : sent("tbCoExam")) EXPECT_TRUE(sql.contains("'NOPE")) << sql.toStdString();
    // One message from Enter and one from the click.
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(focused(), box("txtItemCode"));
}

TEST_F(PriceInquiry, EscapeClosesAtOnceFromEitherBox)
{
    for (const char* name : {"txtTransCode", "txtItemCode"}) {
        SCOPED_TRACE(name);
        // Skipped on the first pass, when SetUp has just shown the window. The second pass finds
        // it closed by the first Escape and opens the same object again.
        if (!window->isVisible()) {
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            QCoreApplication::processEvents();
            // Opened again: a new inquiry.
            EXPECT_EQ(box("txtTransCode")->text(), "");
        }
        // The exam box gets the focus by way of a department look-up, whose statement is then
        // cleared from the recorder.
        if (QString(name) == "txtItemCode") type("txtTransCode", "LB");
        ASSERT_EQ(focused(), box(name));
        rec.clear();
        // In the exam box CBC is a code that would be found, so the empty recorder below shows
        // that Escape closes without running the look-up that leaving the box otherwise does.
        QTest::keyClicks(box(name), "CBC");
        QTest::keyClick(box(name), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(rec.texts().isEmpty());
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PriceInquiry, TheBrowseButtonsRunTheLookUpsWithTheirPickLists)
{
    box("txtTransCode")->setText("LB");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdTransactionCode"), Qt::LeftButton);
    EXPECT_EQ(label("lblRevenue"), "LABORATORY");
    EXPECT_EQ(focused(), box("txtItemCode"));

    // No exam has the code "F": the look-up offers those that begin with it.
    QStringList offered;
    ModalDriver driver;
    // Armed before the click, because a modal pick list holds the click until it is closed. The
    // driver takes the first entry and copies what was offered.
    driver.pick(0, &offered);
    QTest::keyClicks(box("txtItemCode"), "F");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdItemCode"), Qt::LeftButton);
    // Proves that a pick list did appear; CBC is not in it, as it does not begin with F.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(offered, QStringList({"FBS"}));
    EXPECT_EQ(box("txtItemCode")->text(), "FBS");
    EXPECT_EQ(label("lblPrice"), "180.00");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PriceInquiry, AFailingDepartmentLookUpIsReportedAndTheInquiryGoesOn)
{
    // Only statements naming tbCoRevenueCode fail, so the exam look-up later in the test still
    // gets its answer.
    rec.failMatching(QRegularExpression("tbCoRevenueCode"), 208, "Invalid object name 'tbCoRevenueCode'.");
    type("txtTransCode", "LB");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, "Invalid object name 'tbCoRevenueCode'.");
    EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(box("txtTransCode")->text(), "LB");
    EXPECT_EQ(label("lblRevenue"), "");
    EXPECT_EQ(focused(), box("txtItemCode"));

    // The LB left in the department box still serves as the section, so FBS is found, and the
    // count of one message shows that no second error came.
    type("txtItemCode", "FBS");
    EXPECT_EQ(label("lblItem"), "FASTING BLOOD SUGAR");
    EXPECT_EQ(boxes.shown().size(), 1u);
}
