// The month, quarter and year dialogs: the periods they hand back, the
// quarter they propose from the server date, their windows, and the month
// and collector dialog's check.
#include "SelectionFixture.h"

#include "selection/ReportPeriods.h"

#include <functional>

using seltest::NotFound;
using seltest::SelectionTest;
using selection::SelectionDialog;

namespace {

// Checks the month and quarter arithmetic on bare dates, then the dialogs that hand periods back.
// Each dialog test goes through use(): the controls are worked from the driver's callback while
// the dialog is up, and the results are read from the dialog's own accessors once Show has
// returned. Where a test needs a certain day it writes session::Working().ServerDate before
// showing the dialog, since the proposed period follows that text. One dialog is shown several
// times in a test, so a later showing also proves that nothing of an earlier one lingers.
QString shownDay(QDate d) { return d.toString("MM/dd/yyyy"); }

// Shows the dialog with `act` driving it; answers what Show answered.
bool use(SelectionDialog& dialog, const std::function<void(QWidget&)>& act)
{
    // The driver has to be set up before Show, which does not return until the dialog closes; act
    // runs inside that call.
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        act(d);
        // A dialog that act leaves open would keep Show from returning, so it is reported as a
        // failure and closed, and the test goes on.
        if (d.isVisible()) {
            ADD_FAILURE() << "still open";
            d.close();
        }
    });
    return dialog.Show();
}

// A mouse click rather than click(): it takes the focus out of the box being edited, so a check
// that runs on leaving the box runs here too.
void clickButton(QWidget& d, const char* name) { QTest::mouseClick(d.findChild<QPushButton*>(name), Qt::LeftButton); }

} // namespace

TEST(ReportPeriods, MonthsEndOnTheirLastDayLeapYearsIncluded)
{
    struct Case
    {
        QDate day;
        const char* first;
        const char* last;
    };
    // 2000 divides by 400 and has a 29 February; 1900 divides by 100 but not by 400 and ends on
    // the 28th. 12/31/2023 shows that December's end does not run into the next year.
    const Case cases[] = {
        {QDate(2024, 2, 17), "02/01/2024", "02/29/2024"}, {QDate(2023, 2, 1), "02/01/2023", "02/28/2023"},
        {QDate(2000, 2, 29), "02/01/2000", "02/29/2000"}, {QDate(1900, 2, 10), "02/01/1900", "02/28/1900"},
        {QDate(2023, 12, 31), "12/01/2023", "12/31/2023"}, {QDate(2026, 4, 15), "04/01/2026", "04/30/2026"},
        {QDate(2026, 1, 1), "01/01/2026", "01/31/2026"},   {QDate(2026, 9, 30), "09/01/2026", "09/30/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shownDay(c.day).toStdString());
        EXPECT_EQ(shownDay(selection::FirstOfMonth(c.day)), c.first);
        EXPECT_EQ(shownDay(selection::LastOfMonth(c.day)), c.last);
    }
}

TEST(ReportPeriods, AQuarterIncludesBothItsEndsWhateverTheHour)
{
    struct Case
    {
        const char* serverDate;
        int quarter;
    };
    // Quarters count from 0. The last second of 03/31 still belongs to quarter 0 and the midnight
    // that opens 04/01 to quarter 1, so the time of day must be dropped before the quarter is
    // worked out.
    const Case cases[] = {
        {"01/01/2026 12:00:00 AM", 0}, {"03/31/2026", 0},  {"03/31/2026 11:59:59 PM", 0},
        {"04/01/2026 12:00:00 AM", 1}, {"06/30/2026 11:59:59 PM", 1}, {"07/01/2026", 2},
        {"09/30/2026 6:30:00 PM", 2},  {"10/01/2026", 3},  {"12/31/2026 11:59:59 PM", 3},
        {"02/29/2024 1:00:00 PM", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverDate);
        const QDate day = selection::DayOf(c.serverDate);
        ASSERT_TRUE(day.isValid());
        EXPECT_EQ(selection::QuarterOf(day), c.quarter);
    }
    // The table is indexed by what QuarterOf answers, so a day in April (1) finds "2nd". The
    // bounds stop at the slash and lack their year: with 2027, "04/01/" makes the 04/01/2027
    // expected of the quarter dialog below.
    const auto& q = selection::Quarters();
    EXPECT_STREQ(q[1].item, "2nd");
    EXPECT_STREQ(q[1].number, "2");
    EXPECT_STREQ(q[1].start, "04/01/");
    EXPECT_STREQ(q[1].end, "06/30/");
}

TEST_F(SelectionTest, MonthDialogGivesTheMonthsBoundsAndCancelEmptiesThem)
{
    open();
    struct Case
    {
        const char* serverDate;
        const char* selected;
        const char* start;
        const char* end;
    };
    // The selected date is the first of the month, not the server's day: 02/10/2024 gives
    // 02/01/2024.
    const Case cases[] = {
        {"02/10/2024 3:15:00 PM", "02/01/2024", "02/01/2024", "02/29/2024"},
        {"12/31/2023 11:59:59 PM", "12/01/2023", "12/01/2023", "12/31/2023"},
        {"04/01/2026", "04/01/2026", "04/01/2026", "04/30/2026"},
    };
    SelectionDialog& dialog = selection::frmSelectMonth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverDate);
        session::Working().ServerDate = c.serverDate;
        EXPECT_TRUE(use(dialog, [](QWidget& d) {
            EXPECT_EQ(control<QDateEdit>(d, "dtpReportDate")->displayFormat(), "MM/yyyy");
            clickButton(d, "cmdView");
        }));
        EXPECT_EQ(dialog.SelectedDate(), c.selected);
        EXPECT_EQ(dialog.StartDate(), c.start);
        EXPECT_EQ(dialog.EndDate(), c.end);
    }
    // Another month picked by its arrow key: the picker's day plays no part.
    session::Working().ServerDate = "01/31/2024 08:00:00 AM";
    // One month up from 01/31/2024 has no 31st to land on; the bounds must still be 02/01 and
    // 02/29.
    EXPECT_TRUE(use(dialog, [](QWidget& d) {
        auto* picker = control<QDateEdit>(d, "dtpReportDate");
        picker->setFocus();
        // Up steps whichever section is current, so the month is set explicitly after the focus
        // has arrived.
        picker->setCurrentSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(picker, Qt::Key_Up);
        // No default button: Enter closes nothing.
        QTest::keyClick(picker, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        clickButton(d, "cmdView");
    }));
    EXPECT_EQ(dialog.StartDate(), "02/01/2024");
    EXPECT_EQ(dialog.EndDate(), "02/29/2024");
    // Viewed once, then cancelled: nothing left for a caller to run.
    EXPECT_FALSE(use(dialog, [](QWidget& d) { clickButton(d, "cmdCancel"); }));
    EXPECT_EQ(dialog.SelectedDate(), "");
    EXPECT_EQ(dialog.StartDate(), "");
    EXPECT_EQ(dialog.EndDate(), "");
    // None of the showings above, the cancelled one included, may raise a message.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SelectionTest, QuarterDialogProposesTheServerDatesQuarterAndTakesAnotherYear)
{
    open();
    struct Case
    {
        const char* serverDate;
        const char* item;
    };
    // The times sit on both sides of the quarters' edges, and 01/01/2027 checks the step from the
    // 4th back to the 1st.
    const Case cases[] = {
        {"03/31/2026 11:59:59 PM", "1st"}, {"04/01/2026 12:00:00 AM", "2nd"}, {"06/30/2026 11:30:00 PM", "2nd"},
        {"09/30/2026 12:00:01 AM", "3rd"}, {"12/31/2026 11:59:59 PM", "4th"}, {"01/01/2027", "1st"},
    };
    SelectionDialog& dialog = selection::frmSelectQuarter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverDate);
        session::Working().ServerDate = c.serverDate;
        EXPECT_FALSE(use(dialog, [&](QWidget& d) {
            auto* list = control<QComboBox>(d, "cboQuarter");
            EXPECT_EQ(list->currentText(), c.item);
            EXPECT_FALSE(list->isEditable());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }));
        // The proposed quarter is not a result: left by Escape, the dialog answers false and hands
        // back no quarter.
        EXPECT_EQ(dialog.SelectedQuarter(), "");
    }
    // "2nd" chosen by key and the picker moved on a year: that year's bounds.
    session::Working().ServerDate = "08/15/2026 10:00:00 AM";
    EXPECT_TRUE(use(dialog, [](QWidget& d) {
        auto* list = control<QComboBox>(d, "cboQuarter");
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->currentText(), "3rd");
        list->setFocus();
        // The list is closed, so Up moves the choice itself one item back, from index 2 to index
        // 1.
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(list->currentText(), "2nd");
        auto* picker = control<QDateEdit>(d, "dtpReportDate");
        EXPECT_EQ(picker->displayFormat(), "yyyy");
        picker->setFocus();
        // The year is the only section shown, so Up turns 2026 into 2027.
        QTest::keyClick(picker, Qt::Key_Up);
        clickButton(d, "cmdView");
    }));
    // The caller gets the bare number, not the list's text "2nd".
    EXPECT_EQ(dialog.SelectedQuarter(), "2");
    EXPECT_EQ(dialog.StartDate(), "04/01/2027");
    EXPECT_EQ(dialog.EndDate(), "06/30/2027");
}

TEST_F(SelectionTest, YearDialogGivesTheWholeYearUnderItsMonthCaption)
{
    open();
    SelectionDialog& dialog = selection::frmSelectYear();
    // The first day, a day in July and the last second of the year must all give the same bounds.
    for (const char* serverDate : {"01/01/2025", "07/19/2025 4:00:00 PM", "12/31/2025 11:59:59 PM"}) {
        SCOPED_TRACE(serverDate);
        session::Working().ServerDate = serverDate;
        EXPECT_TRUE(use(dialog, [](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), "Select Month");
            EXPECT_FALSE(d.findChildren<QLabel*>().isEmpty());
            QStringList labels;
            for (QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
            EXPECT_TRUE(labels.contains("Report Month:"));
            EXPECT_EQ(control<QDateEdit>(d, "dtpReportDate")->displayFormat(), "yyyy");
            clickButton(d, "cmdView");
        }));
        EXPECT_EQ(dialog.StartDate(), "01/01/2025");
        EXPECT_EQ(dialog.EndDate(), "12/31/2025");
    }
}

TEST_F(SelectionTest, MonthCollectorChecksEveryIDTheEmptyOneToo)
{
    open();
    testsupport::Recorder rec;
    SelectionDialog& dialog = selection::frmSelectMonthCollector();
    EXPECT_TRUE(use(dialog, [&](QWidget& d) {
        EXPECT_EQ(control<QDateEdit>(d, "dtpReportDate")->displayFormat(), "MMMM yyyy");
        auto* id = control<QLineEdit>(d, "txtCollectorID");
        auto* name = control<QLineEdit>(d, "txtCollectorName");
        // Enter in the ID box moves on once the ID is known.
        typeID(d, "2001");
        QTest::keyClick(id, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), id);
        EXPECT_EQ(name->text(), "Ramon D. Cruz");
        // Unknown: the name goes, the focus stays; Cancel is held back too.
        typeID(d, "9999");
        // Leaving the box runs the check; the refusal brings the focus back.
        QTest::keyClick(id, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), id);
        EXPECT_EQ(name->text(), "");
        // An emptied box is looked up like any ID.
        typeID(d, "");
        // The click would take the focus from the emptied box, so the check runs first, and its
        // refusal keeps the dialog open.
        clickButton(d, "cmdCancel");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), id);
        // The trailing space goes to the server as typed, '2001 ', but the collector handed back
        // is "2001".
        typeID(d, "2001 ");
        clickButton(d, "cmdView");
    }));
    EXPECT_EQ(dialog.SelectedDate(), "03/01/2026");
    EXPECT_EQ(dialog.SelectedCollector(), "2001");
    // One message for 9999 and one for the empty ID; the two known IDs raise none.
    EXPECT_EQ(boxes.texts(), QStringList({NotFound, NotFound}));
    EXPECT_EQ(rec.matching(QRegularExpression("CollectorValidate")),
              QStringList({"BILLING..spCash_CollectorValidate '2001'", "BILLING..spCash_CollectorValidate '9999'",
                           "BILLING..spCash_CollectorValidate ''",
                           "BILLING..spCash_CollectorValidate '2001 '"}));
    // Cancel empties the date and keeps the collector.
    EXPECT_FALSE(use(dialog, [](QWidget& d) { clickButton(d, "cmdCancel"); }));
    EXPECT_EQ(dialog.SelectedDate(), "");
    EXPECT_EQ(dialog.SelectedCollector(), "2001");
}

TEST_F(SelectionTest, PeriodPickersKeepTheDayTheProgramStartedOn)
{
    open();
    // The clock moves past midnight; the server date read at start-up stays.
    now = QDateTime(QDate(2026, 4, 1), QTime(0, 5));
    // Clock and server date disagree on purpose: 04/01 lies in the 2nd quarter, 03/31 in the 1st.
    // A dialog that went by the clock would propose "2nd" and start on 04/01/2026.
    session::Working().ServerDate = "03/31/2026 11:58:00 PM";
    SelectionDialog& dialog = selection::frmSelectQuarter();
    EXPECT_TRUE(use(dialog, [](QWidget& d) {
        EXPECT_EQ(control<QComboBox>(d, "cboQuarter")->currentText(), "1st");
        clickButton(d, "cmdView");
    }));
    EXPECT_EQ(dialog.StartDate(), "01/01/2026");
}
