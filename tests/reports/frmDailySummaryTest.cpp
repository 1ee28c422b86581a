// The cashier's daily summary window over the day of receipts: the figures
// typed, the warnings for empty boxes, the day's in-patient collection read
// from the server, and the cashier's report shown with its values by name in
// the modal report window; the window stays open for another run.
#include "DayOfReceipts.h"

#include "printing/frmReport.h"
#include "reports/frmDailySummary.h"
#include "suite/ModalDriver.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace reportstest;

namespace {

// Drives the real window with mouse and key events and reads back what it hands to the report
// window it opens. SetUp makes the day of receipts, logs the cashier in and only then opens the
// window, so the window starts from that day's values. A test fills boxes through type() and runs
// the report through show(), while boxes gathers the messages shown along the way. show() expects
// a report window to open, so the tests of a refusal or a failing server click the button
// themselves.
class DailySummary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        day = std::make_unique<DayOfReceipts>();
        day->Day();
        // A fatal assertion inside Day() would return only from Day() itself, so it is looked for
        // here before a window is opened on a half-made day.
        if (HasFatalFailure()) return;
        day->logIn(Santos);
        window = std::make_unique<reports::frmDailySummary>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        // Taken down in the reverse of the order in SetUp: the window goes while the day it was
        // opened over still stands.
        window.reset();
        day.reset();
    }

    std::unique_ptr<DayOfReceipts> day;
    std::unique_ptr<reports::frmDailySummary> window;
    MessageBoxScript boxes;

    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(name); }
    void type(const char* name, const QString& text)
    {
        // Once another window has been in front, this one may no longer be active, and a box in an
        // inactive window does not get the focus that setFocus asks for.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        box(name)->setFocus();
        // With everything selected the first key replaces the old figure: "800" typed over "0.00"
        // gives "800", not a mixture of the two.
        box(name)->selectAll();
        // An empty text sends no key at all and would leave the old figure standing, so the
        // selection is deleted instead.
        if (text.isEmpty()) QTest::keyClick(box(name), Qt::Key_Delete);
        else QTest::keyClicks(box(name), text);
    }

    // "&Show": the caption of the report window and the report's values by
    // parameter name, "-" for a field given none.
    std::pair<QString, QStringList> show()
    {
        QString caption;
        QStringList values;
        ModalDriver driver;
        // Set up before the click, because the click does not return until the modal report window
        // is closed; the values must be read from inside this handler.
        driver.on("frmReport", [&](QWidget& w) {
            caption = w.windowTitle();
            auto& report = printing::frmReport::Instance();
            // The values come out in the order of the report's own parameter fields, and the
            // expected lists in the tests depend on that order.
            for (const report::ParameterField& f : report.crvReport()->ReportSource()->ParameterFields())
                values << f.ParameterFieldName() + "=" + (f.HasCurrentValue() ? f.CurrentValue().toString() : "-");
            // Closing the report window ends its modal loop and lets the mouseClick below return.
            w.close();
        });
        QTest::mouseClick(window->findChild<QPushButton*>("cmdReport(0)"), Qt::LeftButton);
        // Fails when no report window came up, in which case caption and values would be empty.
        EXPECT_TRUE(driver.done());
        return {caption, values};
    }
};

TEST_F(DailySummary, TheReportGetsTheFiguresTheDaysInpatientCollectionAndTheCashiersName)
{
    EXPECT_EQ(window->windowTitle(), "Daily Summary");
    EXPECT_EQ(window->findChild<QDateEdit*>("dtReportDate")->date(), QDate(2026, 3, 12));
    EXPECT_EQ(box("txtEncoder")->text(), "MARIA SANTOS");
    for (const char* name : {"mskBalance", "mskUncollectedCC", "mskCollectedCC", "mskDeposit"})
        EXPECT_EQ(box(name)->text(), "0.00");

    testsupport::Recorder rec;
    auto [caption, values] = show();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(rec.matching(QRegularExpression("sp_Cash_DailyInpatient")),
              QStringList({"Billing..sp_Cash_DailyInpatient '03/12/2026'"}));
    EXPECT_EQ(caption, "Cashier's Report (03/12/2026)");
    // The in-patients' receipts of the day: 2,000.00 cash, 1,500.00 check,
    // 800.00 card and the 1,000.00 of the temporary receipt posted as an OR
    // (counted once); the cancelled 700.00 left out.
    EXPECT_EQ(values, QStringList({"@REPORTDATE=03/12/2026", "CashOnHand=0", "Inpatient=5300", "Deposits=0",
                                   "Encoder=MARIA SANTOS", "Hospital=SAINT ALDERIC MEDICAL CENTER",
                                   "Address=12 Harbor Road, Port Elling", "UncollectedCC=0", "CollectedCC=0"}));

    // Figures typed, one box emptied; the encoder box edited.
    type("mskBalance", "1,500.50");
    // Typed without a separator; the box shows it as 3,200.00 at the end of the test, while the
    // report gets the plain number 3200.
    type("mskDeposit", "3200");
    // An emptied card box reaches the report as 0.
    type("mskUncollectedCC", "");
    type("mskCollectedCC", "800");
    // The report's Encoder stays MARIA SANTOS below, whatever is typed here.
    type("txtEncoder", "SOMEONE ELSE");
    window->findChild<QDateEdit*>("dtReportDate")->setDate(QDate(2026, 3, 13));
    // Assigns to the two names bound by the first run. The new date must show in the caption, in
    // @REPORTDATE and in the collection total.
    std::tie(caption, values) = show();
    EXPECT_EQ(caption, "Cashier's Report (03/13/2026)");
    // No in-patient receipt on 03/13: the server's Null total counts 0.
    EXPECT_EQ(values, QStringList({"@REPORTDATE=03/13/2026", "CashOnHand=1500.5", "Inpatient=0", "Deposits=3200",
                                   "Encoder=MARIA SANTOS", "Hospital=SAINT ALDERIC MEDICAL CENTER",
                                   "Address=12 Harbor Road, Port Elling", "UncollectedCC=0", "CollectedCC=800"}));
    // The window is still there, with its figures, for another run.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box("mskBalance")->text(), "1,500.50");
    EXPECT_EQ(box("mskDeposit")->text(), "3,200.00");
}

TEST_F(DailySummary, AFigureThatIsNoNumberIsRefusedAsTheBoxIsLeftAndBeforeTheReport)
{
    // The messages pile up over the whole test, so only those after a remembered count are
    // compared. Each round adds two, so the second begins with before = 2.
    const auto shownSince = [this](qsizetype before) { return boxes.texts().mid(before); };
    for (const char* typed : {"12a", "ABC", "1.2.3"}) {
        SCOPED_TRACE(typed);
        qsizetype before = boxes.texts().size();
        type("mskCollectedCC", typed);
        // The click on another box is what makes the window check the figure being left.
        QTest::mouseClick(box("mskDeposit"), Qt::LeftButton);
        EXPECT_EQ(shownSince(before), QStringList({"Invalid amount!"}));
        EXPECT_EQ(QApplication::focusWidget(), box("mskCollectedCC"));
        // The refused text stays as typed, so it can be corrected in place.
        EXPECT_EQ(box("mskCollectedCC")->text(), typed);

        // Show checks it first: no report of a figure nobody typed.
        before = boxes.texts().size();
        testsupport::Recorder rec;
        QTest::mouseClick(window->findChild<QPushButton*>("cmdReport(0)"), Qt::LeftButton);
        // Exactly one message: the check on leaving the box and the one before the report must not
        // both speak for a single click.
        EXPECT_EQ(shownSince(before), QStringList({"Invalid amount!"}));
        EXPECT_TRUE(rec.matching(QRegularExpression("sp_Cash_DailyInpatient")).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), box("mskCollectedCC"));
    }
    // Put right, it shows as a figure once left.
    const qsizetype before = boxes.texts().size();
    type("mskCollectedCC", "12");
    QTest::mouseClick(box("mskDeposit"), Qt::LeftButton);
    EXPECT_TRUE(shownSince(before).isEmpty());
    EXPECT_EQ(box("mskCollectedCC")->text(), "12.00");
}

TEST_F(DailySummary, EmptyBalanceAndDepositAreWarnedOneAfterTheOtherAndTheReportStillRuns)
{
    type("mskBalance", "");
    type("mskDeposit", "");
    const auto [caption, values] = show();
    // Two messages in all also shows that leaving an emptied box is not refused; an "Invalid
    // amount!" would make it three or more.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.texts(), QStringList({"Beginning balance has been left blank!", "Deposit has been left blank!"}));
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.icon, ui::Icon::Exclamation);
        EXPECT_EQ(shown.title, "Daily Summary");
    }
    EXPECT_TRUE(values.contains("CashOnHand=0"));
    EXPECT_TRUE(values.contains("Deposits=0"));
}

TEST_F(DailySummary, ParameterNamesMatchInAnyCaseAndOtherFieldsGetNothing)
{
    // A report file made for this test takes the place of the shipped one; the folder is deleted
    // with this object, so it must outlive show().
    QTemporaryDir folder;
    QFile file(folder.filePath("CashierReport.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "cashier-report/1", "title": "t", "tables": [],
        "parameters": [{"name": "@reportdate", "type": "text"}, {"name": "Inpatient", "type": "number"},
                       {"name": "encoder", "type": "text"}, {"name": "CASHIER", "type": "text"},
                       {"name": "collectedCC", "type": "number"}],
        "sections": {"detail": []}})");
    // Closing writes out what is still buffered, so the report is read whole.
    file.close();
    // The window is already open here, so the test relies on the path being read when the report
    // is run.
    session::Working().ReportPath = folder.path();
    const auto [caption, values] = show();
    // Names keep the spelling of the file, and CASHIER, which matches no value of the window, is
    // left without one.
    EXPECT_EQ(values, QStringList({"@reportdate=03/12/2026", "Inpatient=5300", "encoder=MARIA SANTOS", "CASHIER=-",
                                   "collectedCC=0"}));
}

TEST_F(DailySummary, AFailingServerIsToldAndTheWindowStays)
{
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("sp_Cash_DailyInpatient"), 11, "Connection lost.");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdReport(0)"), Qt::LeftButton);
    // Fatal, since the next line reads the first message.
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains("Connection lost."));
    // No wait cursor may be left behind after the failure.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->isVisible());
    // Exit closes it.
    QTest::mouseClick(window->findChild<QPushButton*>("cmdReport(1)"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DailySummary, EnteringTheBalanceOrTheDepositSelectsItsText)
{
    for (const auto& [name, selects] : {std::pair{"mskBalance", true}, std::pair{"mskUncollectedCC", false},
                                        std::pair{"mskCollectedCC", false}, std::pair{"mskDeposit", true}}) {
        SCOPED_TRACE(name);
        // The focus is first put elsewhere, so that each click really enters its box.
        window->findChild<QDateEdit*>("dtReportDate")->setFocus();
        QTest::mouseClick(box(name), Qt::LeftButton);
        // Lets pending events run, so that a selection made only after the click has been handled
        // is seen too.
        QTest::qWait(10);
        // Only the whole text counts as selected; a partial selection gives false.
        EXPECT_EQ(box(name)->hasSelectedText() && box(name)->selectedText() == "0.00", selects);
    }
}

} // namespace
