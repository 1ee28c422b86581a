// The credit card report window as a cashier uses it: the option chosen, a
// batch picked from the list or typed, "&View Report" pressed; the statement
// that prepares the report on the server, the report engine's calls, the
// window gone.
#include "../LaunchRecorder.h"
#include "ReportWindowWorld.h"

#include "reports/creditcard/frmCCReport.h"
#include "suite/ModalDriver.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace reportstest;
using reports::frmCCReport;

namespace {

class CardReportWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpReportWindowWorld(server);
        open();
    }
    void TearDown() override
    {
        window.reset();
        session::ResetWorkingValues();
    }

    void open()
    {
        window = std::make_unique<frmCCReport>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <class T = QWidget>
    T* control(const char* name) const
    {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    QDateEdit* date(int i) const { return control<QDateEdit>(i == 0 ? "dtpReportDate(0)" : "dtpReportDate(1)"); }
    // The field with the focus, once the window is active again after a
    // pick list (the offscreen platform activates it only on request).
    QWidget* focused() const
    {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        return QApplication::focusWidget();
    }
    // A click on an option's button, as the cashier chooses it.
    void choose(const char* option)
    {
        QRadioButton* o = control<QRadioButton>(option);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }

    // Types into the batch box and leaves it with Enter.
    void typeBatch(const QString& text)
    {
        box("txtBatch")->setFocus();
        box("txtBatch")->selectAll();
        QTest::keyClick(box("txtBatch"), Qt::Key_Delete);
        QTest::keyClicks(box("txtBatch"), text);
        QTest::keyClick(box("txtBatch"), Qt::Key_Return);
    }

    // "&View Report": the preparing statements sent and the engine's calls.
    std::pair<QStringList, QStringList> view()
    {
        testsupport::Recorder rec;
        EngineRecorder engine;
        QTest::mouseClick(control<QPushButton>("cmdView"), Qt::LeftButton);
        return {rec.matching(QRegularExpression("spCash_ReportCreditCard")), engine.calls};
    }

    // The engine's calls for a report of the from date.
    static QStringList reportOf(const QString& day)
    {
        return {"open Billing " + printingtest::shippedReports() + "/ReportCreditCardTrans.rpt ['" + day
                    + "', 'SAINT ALDERIC MEDICAL CENTER', '" + Address + "'] hourglass",
                "sub sum_creditcard ['" + day + "'] hourglass", "sub sum_percollector ['" + day + "'] hourglass",
                "show tree=0 \"Credit Card Transactions\" direct=0 modal=0 default"};
    }

    testsupport::TestServer server{{}, true};
    MessageBoxScript boxes;
    std::unique_ptr<frmCCReport> window;
};

TEST_F(CardReportWindow, OpensOnTheDailyReportTheServerDateAndTheLastPrintDate)
{
    EXPECT_EQ(window->windowTitle(), "Credit Card Report");
    EXPECT_TRUE(control<QRadioButton>("optDaily")->isChecked());
    EXPECT_EQ(date(0)->date(), QDate(2026, 3, 12));
    EXPECT_EQ(date(1)->date(), QDate(2026, 3, 12));
    // The options' row holds no print date yet.
    EXPECT_EQ(box("txtPrintDate")->text(), "");
    EXPECT_TRUE(box("txtPrintDate")->isReadOnly());
    EXPECT_TRUE(box("txtReportDate")->isReadOnly());

    // In the general date form, with the time when there is one.
    for (const auto& [stored, shown] : {std::pair{"03/10/2026 16:05:09", "3/10/2026 4:05:09 PM"},
                                        std::pair{"03/10/2026", "3/10/2026"}}) {
        server.exec(QString("UPDATE billing..tbCashOptions SET CardReportDate = '%1'").arg(stored));
        open();
        EXPECT_EQ(box("txtPrintDate")->text(), shown);
    }
    // No options' row: the box stays empty.
    server.exec("DELETE FROM billing..tbCashOptions");
    open();
    EXPECT_EQ(box("txtPrintDate")->text(), "");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

// Each mode's statement; the report always gets the from date, and the to
// date changes nothing.
TEST_F(CardReportWindow, EachModeSendsItsStatementAndTheReportGetsTheFromDate)
{
    struct Case
    {
        const char* option;
        QString batch;
        QString statement;
    };
    const std::vector<Case> cases = {
        {"optDaily", "", "BILLING..spCash_ReportCreditCard_Daily '03/09/2026'"},
        {"optPreview", "", "BILLING..spCash_ReportCreditCard_Preview"},
        {"optFinal", "", "BILLING..spCash_ReportCreditCard_Final"},
        // The batch's own report date (03/08/2026) is not the report's.
        {"optBatch", "B0002", "BILLING..spCash_ReportCreditCard_Batch 'B0002'"},
        // With nothing typed the batch goes empty.
        {"optBatch", "", "BILLING..spCash_ReportCreditCard_Batch ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        open();
        date(0)->setDate(QDate(2026, 3, 9));
        date(1)->setDate(QDate(2026, 4, 30));
        if (!c.batch.isEmpty()) typeBatch(c.batch);
        choose(c.option);
        const auto [statements, engine] = view();
        EXPECT_EQ(statements, QStringList({c.statement})) << statements.join(" | ").toStdString();
        EXPECT_EQ(engine, reportOf("03/09/2026")) << engine.join("\n").toStdString();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
        if (QString(c.option) == "optDaily") {
            EXPECT_EQ(window->SelectedDate(), "03/09/2026");
        }
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(CardReportWindow, MovingIntoEitherDateChoosesTheDailyReport)
{
    for (int i : {0, 1}) {
        choose("optFinal");
        ASSERT_TRUE(control<QRadioButton>("optFinal")->isChecked());
        QTest::mouseClick(date(i), Qt::LeftButton, {}, QPoint(5, date(i)->height() / 2));
        EXPECT_TRUE(control<QRadioButton>("optDaily")->isChecked()) << i;
        EXPECT_FALSE(control<QRadioButton>("optFinal")->isChecked()) << i;
    }
}

TEST_F(CardReportWindow, ABatchPickedFromTheListIsCheckedAsIfEnterWerePressed)
{
    QStringList offered;
    {
        ModalDriver driver;
        driver.on("frmSearchBatch", ModalDriver::chooseRowHolding("B0002", &offered));
        QTest::mouseClick(control<QPushButton>("cmdBatch"), Qt::LeftButton);
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(offered, QStringList({"B0003", "B0002", "B0001"}));
    EXPECT_EQ(box("txtBatch")->text(), "B0002");
    EXPECT_TRUE(control<QRadioButton>("optBatch")->isChecked());
    EXPECT_EQ(box("txtReportDate")->text(), "3/8/2026");
    // The focus went on from the batch box.
    EXPECT_EQ(focused(), box("txtReportDate"));

    // Leaving the list without a choice changes nothing.
    {
        ModalDriver driver;
        driver.on("frmSearchBatch", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        QTest::mouseClick(control<QPushButton>("cmdBatch"), Qt::LeftButton);
    }
    EXPECT_EQ(box("txtBatch")->text(), "B0002");
    EXPECT_EQ(box("txtReportDate")->text(), "3/8/2026");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(CardReportWindow, ATypedBatchIsCheckedOnLeavingTheBox)
{
    typeBatch("B0001");
    EXPECT_TRUE(control<QRadioButton>("optBatch")->isChecked());
    EXPECT_EQ(box("txtReportDate")->text(), "3/1/2026");
    EXPECT_NE(focused(), box("txtBatch"));

    // A batch not on file offers the list; leaving it without a choice
    // keeps the focus in the box, and a click on View is not carried out.
    {
        ModalDriver driver;
        driver.on("frmSearchBatch", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        box("txtBatch")->setFocus();
        box("txtBatch")->selectAll();
        QTest::keyClicks(box("txtBatch"), "B9");
        testsupport::Recorder rec;
        EngineRecorder engine;
        QTest::mouseClick(control<QPushButton>("cmdView"), Qt::LeftButton);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(focused(), box("txtBatch"));
        EXPECT_TRUE(rec.matching(QRegularExpression("spCash_ReportCreditCard")).isEmpty());
        EXPECT_TRUE(engine.calls.isEmpty());
        EXPECT_TRUE(window->isVisible());
    }
    // "&Cancel" does not check the box: it closes the window, sending nothing.
    testsupport::Recorder rec;
    QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(CardReportWindow, NoBatchStoredSaysNothingExistsAndKeepsTheFocus)
{
    server.exec("DELETE FROM billing..tbCashCardBatch");
    typeBatch("B0001");
    EXPECT_EQ(boxes.texts(), QStringList({"Item does not exists."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    EXPECT_EQ(focused(), box("txtBatch"));
    EXPECT_FALSE(control<QRadioButton>("optBatch")->isChecked());
}

// A batch typed with an apostrophe reaches the server as typed, as text: the
// look-up and the statement both run, neither breaks.
TEST_F(CardReportWindow, ABatchWithAnApostropheReachesTheServerAsTyped)
{
    server.exec("INSERT INTO billing..tbCashCardBatch (Batch, ReportDate) VALUES ('B''7', '03/11/2026')");
    server.exec("INSERT INTO billing..tbCashCardBatchDetail (Batch, RefNum) VALUES ('B''7', 'CC000101')");
    testsupport::Recorder looked;
    typeBatch("B'7");
    EXPECT_EQ(looked.matching(QRegularExpression("tbCashCardBatch where")),
              QStringList({"select * from BILLING..tbCashCardBatch where Batch = 'B''7'"}));
    EXPECT_TRUE(control<QRadioButton>("optBatch")->isChecked());
    EXPECT_EQ(box("txtReportDate")->text(), "3/11/2026");
    const auto [statements, engine] = view();
    EXPECT_EQ(statements, QStringList({"BILLING..spCash_ReportCreditCard_Batch 'B''7'"}));
    EXPECT_EQ(engine, reportOf("03/12/2026"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(server.rows("select RefNum, Batch from billing..tbCashCardReport", {"RefNum", "Batch"}),
              QStringList({"CC000101|B'7"}));

    // Text that would end the literal and add a statement stays text.
    open();
    box("txtBatch")->setText("X'; DELETE FROM billing..tbCashCardBatch; --");
    choose("optBatch");
    const auto [injected, shown] = view();
    EXPECT_EQ(injected, QStringList({"BILLING..spCash_ReportCreditCard_Batch 'X''; DELETE FROM "
                                     "billing..tbCashCardBatch; --'"}));
    EXPECT_EQ(server.count("select * from billing..tbCashCardBatch"), 4);
    EXPECT_EQ(server.count("select * from billing..tbCashCardReport"), 0);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(CardReportWindow, AFailingStatementIsToldAndTheWindowStays)
{
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("spCash_ReportCreditCard_Daily"), 11, "Connection lost.");
    EngineRecorder engine;
    QTest::mouseClick(control<QPushButton>("cmdView"), Qt::LeftButton);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains("Connection lost."));
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
