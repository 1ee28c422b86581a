// The monthly collection and accounting hand-over windows as a user works
// them: the month's receipts proposed on leaving the date, the report's
// values, and a day handed to the books once only: refused when accounting
// has taken it in, on leaving the date and again on "&Process".
#include "../LaunchRecorder.h"
#include "ReportWindowWorld.h"

#include "reports/accounting/frmAcctgPrepare.h"
#include "reports/accounting/frmTotalMonthlyCollection.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace reportstest;

namespace {

const QString Taken = "Cannot proceed because this report has already been entered in the books.";

class AccountingForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpReportWindowWorld(server);
    }
    void TearDown() override
    {
        window.reset();
        session::ResetWorkingValues();
    }

    template <class Form>
    Form& open()
    {
        window = std::make_unique<Form>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return static_cast<Form&>(*window);
    }

    template <class T = QWidget>
    T* control(const char* name) const
    {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QDateEdit* picker() const { return control<QDateEdit>("dtpReportDate"); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // The day in the picker, the focus in it.
    void choose(QDate day)
    {
        picker()->setFocus();
        picker()->setDate(day);
    }

    // The receipts of the day as the books should hold them.
    QStringList receiptsOf(const QString& from, const QString& to) const
    {
        return server.rows("select RefNum, Amount from billing..tbCashORMaster where CutOffDate >= '" + from
                               + "' and CutOffDate < '" + to
                               + "' and RefNum like 'OR%' and isnull(Status, '') <> 'C' order by RefNum",
                           {"RefNum", "Amount"});
    }
    QStringList bookOf(const QString& day) const
    {
        return server.rows("select RefNum, Amount from accounting..tbAcctgCashReceipts where BatchDate = '" + day
                               + "' order by RefNum",
                           {"RefNum", "Amount"});
    }

    testsupport::TestServer server{{}, true};
    MessageBoxScript boxes;
    std::unique_ptr<QDialog> window;
};

TEST_F(AccountingForms, TheHandOverProposesTheDayBeforeTheCollectionDate)
{
    for (const auto& [collection, proposed] :
         {std::pair{QDate(2026, 3, 1), QDate(2026, 2, 28)}, std::pair{QDate(2024, 3, 1), QDate(2024, 2, 29)},
          std::pair{QDate(2026, 1, 1), QDate(2025, 12, 31)}, std::pair{QDate(2026, 3, 12), QDate(2026, 3, 11)}}) {
        session::Working().CutOffDate = QDateTime(collection, QTime());
        open<reports::frmAcctgPrepare>();
        EXPECT_EQ(window->windowTitle(), "Prepare Data for Accounting");
        EXPECT_EQ(picker()->date(), proposed) << collection.toString().toStdString();
    }
}

// The day goes to the books once, its check and statement both written
// "MM/dd/yyyy" under any locale; a second hand-over of that day is refused.
TEST_F(AccountingForms, ADayIsHandedToTheBooksOnceOnly)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open<reports::frmAcctgPrepare>();
    choose(QDate(2026, 3, 10));
    testsupport::Recorder rec;
    QTest::mouseClick(control<QPushButton>("cmdProcess"), Qt::LeftButton);
    QLocale::setDefault(before);
    const QString check = "select * from accounting..tbAcctgLink where BatchDate = '03/10/2026' and BatchType = 'CR'";
    // Checked on leaving the picker and again by Process itself.
    EXPECT_EQ(rec.matching(QRegularExpression("tbAcctgLink|spAcctg")),
              QStringList({check, check, "Billing..spAcctg_CashReceipts '03/10/2026'"}));
    ASSERT_EQ(boxes.texts(), QStringList({"Report date has been processed."}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Information);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);

    // The day's standing official receipts are in the books, the day taken.
    const QStringList receipts = receiptsOf("2026-03-10", "2026-03-11");
    EXPECT_FALSE(receipts.isEmpty());
    EXPECT_EQ(bookOf("03/10/2026"), receipts);
    EXPECT_EQ(server.rows("select BatchType, Status from accounting..tbAcctgLink", {"BatchType", "Status"}),
              QStringList({"CR|T"}));

    // Again: refused, nothing sent, the books unchanged.
    open<reports::frmAcctgPrepare>();
    choose(QDate(2026, 3, 10));
    rec.clear();
    control<QPushButton>("cmdProcess")->setFocus();
    control<QPushButton>("cmdProcess")->click();
    EXPECT_TRUE(rec.matching(QRegularExpression("spAcctg")).isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList({"Report date has been processed.", Taken, Taken}));
    EXPECT_EQ(bookOf("03/10/2026"), receipts);
    EXPECT_TRUE(window->isVisible());

    // The server refuses the day as well.
    EXPECT_THROW(server.connect()->Execute("Billing..spAcctg_CashReceipts '03/10/2026'"), db::DbException);
    EXPECT_EQ(bookOf("03/10/2026"), receipts);
}

TEST_F(AccountingForms, ATakenDayIsRefusedOnLeavingThePicker)
{
    server.exec("INSERT INTO accounting..tbAcctgLink (BatchDate, BatchType, Status) VALUES ('03/10/2026', 'CR', 'T')");
    open<reports::frmAcctgPrepare>();
    choose(QDate(2026, 3, 10));
    testsupport::Recorder rec;
    QTest::keyClick(picker(), Qt::Key_Return);
    ASSERT_EQ(boxes.texts(), QStringList({Taken}));
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);
    EXPECT_EQ(focused(), picker());

    // A click on Process is refused by the same check, once, and not carried out.
    QTest::mouseClick(control<QPushButton>("cmdProcess"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({Taken, Taken}));
    EXPECT_EQ(focused(), picker());
    EXPECT_TRUE(rec.matching(QRegularExpression("spAcctg")).isEmpty());
    EXPECT_TRUE(window->isVisible());

    // An open day of another type or another date goes on.
    choose(QDate(2026, 3, 9));
    QTest::keyClick(picker(), Qt::Key_Return);
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_NE(focused(), picker());

    // Exit closes without a check.
    choose(QDate(2026, 3, 10));
    QTest::mouseClick(control<QPushButton>("cmdExit"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

// The day passed the picker's check; another terminal hands it over before
// "&Process" is pressed: Process checks again and refuses.
TEST_F(AccountingForms, ProcessChecksTheDayItself)
{
    open<reports::frmAcctgPrepare>();
    choose(QDate(2026, 3, 10));
    control<QPushButton>("cmdProcess")->setFocus();
    ASSERT_EQ(focused(), control<QPushButton>("cmdProcess"));
    ASSERT_TRUE(boxes.texts().isEmpty());
    server.connect()->Execute("Billing..spAcctg_CashReceipts '03/10/2026'");
    const QStringList book = bookOf("03/10/2026");

    testsupport::Recorder rec;
    QTest::keyClick(control<QPushButton>("cmdProcess"), Qt::Key_Space);
    EXPECT_EQ(boxes.texts(), QStringList({Taken}));
    EXPECT_TRUE(rec.matching(QRegularExpression("spAcctg")).isEmpty());
    EXPECT_EQ(focused(), picker());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(bookOf("03/10/2026"), book);
}

// The hand-over is one statement, stored whole or not at all. Failing it
// stores nothing and keeps the window for another try; a hand-over that took
// effect but reported failure is refused when tried again, so the day is in
// the books once.
TEST_F(AccountingForms, AFailedHandOverStoresNothingOrIsNotRepeated)
{
    const QStringList receipts = receiptsOf("2026-03-10", "2026-03-11");
    for (const bool tookEffect : {false, true}) {
        SCOPED_TRACE(tookEffect ? "took effect" : "failed");
        server.exec("DELETE FROM accounting..tbAcctgCashReceipts");
        server.exec("DELETE FROM accounting..tbAcctgLink");
        MessageBoxScript shown;
        open<reports::frmAcctgPrepare>();
        choose(QDate(2026, 3, 10));
        {
            testsupport::Recorder rec;
            const QRegularExpression handOver("spAcctg_CashReceipts");
            if (tookEffect) rec.failAfter(handOver, 11, "Connection lost.");
            else rec.failMatching(handOver, 11, "Connection lost.");
            QTest::mouseClick(control<QPushButton>("cmdProcess"), Qt::LeftButton);
        }
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_TRUE(shown.texts()[0].contains("Connection lost.")) << shown.texts()[0].toStdString();
        EXPECT_EQ(shown.last().icon, ui::Icon::Critical);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(bookOf("03/10/2026"), tookEffect ? receipts : QStringList());

        // Process again.
        QTest::mouseClick(control<QPushButton>("cmdProcess"), Qt::LeftButton);
        EXPECT_EQ(shown.texts().value(1), tookEffect ? Taken : "Report date has been processed.");
        EXPECT_EQ(bookOf("03/10/2026"), receipts);
    }
}

TEST_F(AccountingForms, TheFirstLinkRowOfTheDayDecides)
{
    // Announced and still open: handed over, the row marked taken.
    server.exec("INSERT INTO accounting..tbAcctgLink (BatchDate, BatchType, Status) VALUES ('03/10/2026', 'CR', NULL)");
    server.exec("INSERT INTO accounting..tbAcctgLink (BatchDate, BatchType, Status) VALUES ('03/10/2026', 'AP', 'T')");
    open<reports::frmAcctgPrepare>();
    choose(QDate(2026, 3, 10));
    QTest::mouseClick(control<QPushButton>("cmdProcess"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"Report date has been processed."}));
    EXPECT_EQ(server.rows("select BatchType, Status from accounting..tbAcctgLink order by BatchType",
                          {"BatchType", "Status"}),
              QStringList({"AP|T", "CR|T"}));

    // A taken first row refuses the day whatever follows.
    server.exec("INSERT INTO accounting..tbAcctgLink (BatchDate, BatchType, Status) VALUES ('03/11/2026', 'CR', 'T')");
    server.exec("INSERT INTO accounting..tbAcctgLink (BatchDate, BatchType, Status) VALUES ('03/11/2026', 'CR', NULL)");
    open<reports::frmAcctgPrepare>();
    choose(QDate(2026, 3, 11));
    QTest::mouseClick(control<QPushButton>("cmdProcess"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"Report date has been processed.", Taken}));
    EXPECT_TRUE(bookOf("03/11/2026").isEmpty());
}

TEST_F(AccountingForms, TheMonthlyCollectionProposesTheMonthsReceiptsOnLeavingTheDate)
{
    auto& form = open<reports::frmTotalMonthlyCollection>();
    EXPECT_EQ(window->windowTitle(), "Total Monthly Collection");
    EXPECT_EQ(picker()->date(), QDate(2026, 3, 12));
    EXPECT_EQ(picker()->displayFormat(), "MMMM yyyy");
    EXPECT_EQ(control<QLineEdit>("txtCollectorName")->text(), "Ramon D. Cruz");
    EXPECT_TRUE(control<QLineEdit>("txtCollectorName")->isReadOnly());
    EXPECT_EQ(control<QLineEdit>("txtReceipt")->text(), "");

    // Any day of a month gives its first day.
    for (const auto& [day, first] : {std::pair{QDate(2026, 3, 1), "03/01/2026"}, std::pair{QDate(2026, 3, 17), "03/01/2026"},
                                     std::pair{QDate(2026, 3, 31), "03/01/2026"}, std::pair{QDate(2024, 2, 29), "02/01/2024"}}) {
        SCOPED_TRACE(first);
        choose(day);
        testsupport::Recorder rec;
        QTest::keyClick(picker(), Qt::Key_Return);
        EXPECT_EQ(rec.texts(), QStringList({QString("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '%1'").arg(first),
                                            "BILLING..spCash_GetReceipts"}));
        EXPECT_EQ(form.SelectedDate(), first);
        EXPECT_NE(focused(), picker());
    }
    // February 2024 had no receipt; March 2026 has the demo's, per series.
    EXPECT_EQ(control<QLineEdit>("txtReceipt")->text(), "");
    choose(QDate(2026, 3, 5));
    QTest::keyClick(picker(), Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>("txtReceipt")->text(),
              server.rows("select Receipts from billing..tbCashMonthlyReceipts", {"Receipts"}).value(0));
    EXPECT_EQ(control<QLineEdit>("txtReceipt")->text(), "OR0000051 - OR0002062, OR0000188I - OR0001199I")
        << control<QLineEdit>("txtReceipt")->text().toStdString();

    // No row from the server: the box keeps what it holds, edits included.
    control<QLineEdit>("txtReceipt")->setText("EDITED");
    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_GetReceipts"), {"Receipts"}, {});
        choose(QDate(2026, 4, 5));
        QTest::keyClick(picker(), Qt::Key_Return);
    }
    EXPECT_EQ(control<QLineEdit>("txtReceipt")->text(), "EDITED");
    // A Null gives the empty text.
    {
        testsupport::Recorder rec;
        rec.answer(QRegularExpression("spCash_GetReceipts"), {"Receipts"}, {db::Row{QVariant()}});
        choose(QDate(2026, 4, 5));
        QTest::keyClick(picker(), Qt::Key_Return);
    }
    EXPECT_EQ(control<QLineEdit>("txtReceipt")->text(), "");

    // Leaving for Cancel prepares the month too, then the window closes.
    choose(QDate(2026, 3, 5));
    testsupport::Recorder rec;
    QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_")).size(), 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(AccountingForms, TheMonthlyCollectionReportGetsFiveValuesWithTheReceiptsCutTo254)
{
    auto& form = open<reports::frmTotalMonthlyCollection>();
    choose(QDate(2026, 2, 14));
    control<QLineEdit>("txtReceipt")->setFocus();
    const QString receipts = QString("OR0000001I - OR0000099I, ").repeated(12);
    ASSERT_GT(receipts.size(), 254);
    control<QLineEdit>("txtReceipt")->setText(receipts);
    testsupport::Recorder rec;
    EngineRecorder engine;
    QTest::mouseClick(control<QPushButton>("cmdView"), Qt::LeftButton);
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(" | ").toStdString();
    EXPECT_EQ(engine.calls,
              QStringList({"open Billing " + printingtest::shippedReports()
                               + "/ReportTotalMonthlyCollection.rpt ['SAINT ALDERIC MEDICAL CENTER', '" + Address
                               + "', '02/01/2026', 'Ramon D. Cruz', '" + receipts.left(254) + "'] hourglass",
                           "show tree=0 \"Total Monthly Collection\" direct=0 modal=0 default"}));
    EXPECT_EQ(form.SelectedDate(), "02/01/2026");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

} // namespace
