// The report dialogs' options: encoders, shifts, the end of the list of
// payments and the check boxes that callers show.
#include "SelectionFixture.h"

using seltest::SelectionTest;
using selection::SelectionDialog;
using session::Working;

namespace {

// Shows the dialog; `act` ends with View Report.
void viewWith(SelectionDialog& dialog, const std::function<void(QWidget&)>& act)
{
    // The handler has to be in place before Show is called, because Show answers only once the
    // window has closed.
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        act(d);
        // If `act` has already closed the window, the click is skipped.
        if (d.isVisible()) QTest::mouseClick(d.findChild<QPushButton*>("cmdView"), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Show());
}

} // namespace

// The cases share one dialog object, so the checks made on opening also prove that the option and
// shift picked in one case do not carry over into the next.
TEST_F(SelectionTest, ListOfPaymentsPerEncoderOrPerShift)
{
    // Three table rows give five entries. DAY (6 to 14) stays whole, while NIGHT (22 to 6) and
    // ROUND (7 to 7) are each offered as a PM and an AM half.
    open(seltest::KraShifts);
    Working().ClientName = "KRA";
    SelectionDialog& dialog = selection::frmReportDate();
    struct Case
    {
        const char* option;
        int item;
        const char* collector;
        const char* shift;
        const char* shiftName;
    };
    // DAY passes its shift number "1", but the halves pass only "P" or "A". NIGHT (PM) and ROUND
    // (PM) therefore have the same Shift, and only ShiftName tells them apart.
    const Case cases[] = {
        {"optReportOption(0)", 0, "", "", ""},
        {"optReportOption(1)", 1, "1001", "", ""},
        {"optReportOption(2)", 0, "", "1", "DAY"},
        {"optReportOption(2)", 1, "", "P", "NIGHT (PM)"},
        {"optReportOption(2)", 2, "", "A", "NIGHT (AM)"},
        {"optReportOption(2)", 3, "", "P", "ROUND (PM)"},
        {"optReportOption(2)", 4, "", "A", "ROUND (AM)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " item " + std::to_string(c.item));
        viewWith(dialog, [&](QWidget& d) {
            EXPECT_EQ(items(d), QStringList({"DAY", "NIGHT (PM)", "NIGHT (AM)", "ROUND (PM)", "ROUND (AM)"}));
            EXPECT_TRUE(control<QRadioButton>(d, "optReportOption(1)")->isChecked());
            EXPECT_FALSE(control<QWidget>(d, "cmbShift")->isEnabled());
            EXPECT_EQ(control<QComboBox>(d, "cmbShift")->currentIndex(), 0);
            // For option 1 this clicks a button that is already checked, which must leave the
            // state as it was on opening.
            click(d, c.option);
            const bool perShift = std::string(c.option) == "optReportOption(2)";
            EXPECT_EQ(control<QWidget>(d, "cmbShift")->isEnabled(), perShift);
            EXPECT_EQ(control<QWidget>(d, "txtCollectorID")->isEnabled(), std::string(c.option) == "optReportOption(1)");
            // Setting the index from code works on a disabled list too. The second case leaves
            // NIGHT (PM) selected under option 1, and Shift must still come back empty.
            control<QComboBox>(d, "cmbShift")->setCurrentIndex(c.item);
        });
        // Only option 1 passes a collector. The "1001" is the ID the dialog proposed, as nothing
        // is typed here.
        EXPECT_EQ(dialog.SelectedCollector(), c.collector);
        EXPECT_EQ(dialog.Shift(), c.shift);
        EXPECT_EQ(dialog.ShiftName(), c.shiftName);
    }
}

// The end date and time have an answer for both clients. Where the fields are hidden, EndDate
// equals the report date and EndTime is the day's end.
TEST_F(SelectionTest, ListOfPaymentsEndsWhereQavrotSaysAndAtTheDaysEndElsewhere)
{
    open();
    SelectionDialog& dialog = selection::frmReportDate();
    struct Case
    {
        const char* client;
        QTime end;
        const char* endTime;
    };
    // Only exact midnight means the end of the day. Thirty seconds later the seconds are simply
    // dropped, giving "00:00", and only exact noon keeps its seconds.
    const Case cases[] = {
        {"QAVROT", QTime(0, 0), "23:59:59.99"},
        {"QAVROT", QTime(12, 0), "12:00:00"},
        {"QAVROT", QTime(17, 30), "17:30"},
        {"QAVROT", QTime(0, 0, 30), "00:00"},
        {"ZEL", QTime(0, 0), "23:59:59.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endTime);
        // The client is changed before the dialog is shown again, so going from QAVROT to ZEL also
        // checks that the end fields disappear once more.
        Working().ClientName = c.client;
        const bool qavrot = std::string(c.client) == "QAVROT";
        viewWith(dialog, [&](QWidget& d) {
            // isVisible is true only while the window itself is on screen, so this has to be
            // checked inside the callback.
            for (const char* name : {"dtpEndDate", "dtpEndTime", "Label2"})
                EXPECT_EQ(control<QWidget>(d, name)->isVisible(), qavrot) << name;
            if (qavrot) {
                control<QTimeEdit>(d, "dtpEndTime")->setTime(c.end);
                // One day after the server date 03/14/2026, so that EndDate cannot be mistaken for
                // a copy of the report date.
                control<QDateEdit>(d, "dtpEndDate")->setDate(QDate(2026, 3, 15));
            }
        });
        EXPECT_EQ(dialog.SelectedDate(), seltest::ServerDay);
        EXPECT_EQ(dialog.EndDate(), qavrot ? "03/15/2026" : seltest::ServerDay);
        EXPECT_EQ(dialog.EndTime(), c.endTime);
    }
}

// While the card box is hidden, Card follows the client and is true for KRA only. Once a caller
// shows the box, its check mark decides.
TEST_F(SelectionTest, CardAndDetailFollowTheClientAndWhatCallersShow)
{
    open();
    SelectionDialog& dialog = selection::frmReportDateShift();
    struct Case
    {
        const char* name;
        const char* client;
        bool showCard;
        // This means one click, not a final state. For KRA the box starts checked, so the click
        // turns Card off; for ZEL it turns Card on.
        bool checkCard;
        bool showDetail;
        bool checkDetail;
        bool card;
        bool detailed;
    };
    const Case cases[] = {
        {"KRA, card box hidden", "KRA", false, false, false, false, true, false},
        {"other client, card box hidden", "ZEL", false, false, false, false, false, false},
        {"other client, card box shown and checked", "ZEL", true, true, false, false, true, false},
        {"KRA, card box shown and unchecked", "KRA", true, true, false, false, false, false},
        {"detail shown and checked", "ZEL", false, false, true, true, false, true},
        {"detail relabelled, hidden", "ZEL", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Working().ClientName = c.client;
        // Controls can be reached before Show, but such changes last for one use, so each case has
        // to show its boxes again.
        if (c.showCard) dialog.Control("chkCard")->show();
        if (c.showDetail) dialog.Control("chkDetail")->show();
        else static_cast<QCheckBox*>(dialog.Control("chkDetail"))->setText("SUMMARY");
        viewWith(dialog, [&](QWidget& d) {
            // The step from the fourth case to the fifth goes from a shown box to a hidden one, so
            // a leftover show would fail here.
            EXPECT_EQ(control<QWidget>(d, "chkCard")->isVisible(), c.showCard);
            if (c.checkCard) click(d, "chkCard");
            if (c.checkDetail) click(d, "chkDetail");
        });
        EXPECT_EQ(dialog.Card(), c.card);
        EXPECT_EQ(dialog.Detailed(), c.detailed);
    }
}

TEST_F(SelectionTest, SpecificShiftAndAnEndDateACallerAsksFor)
{
    open();
    SelectionDialog& dialog = selection::frmReportDateShift();
    // Both are hidden unless a caller shows them; the second use below finds Label2 hidden again.
    dialog.Control("Label2")->show();
    dialog.Control("dtpEndDate")->show();
    viewWith(dialog, [&](QWidget& d) {
        EXPECT_FALSE(control<QWidget>(d, "cmbShift")->isEnabled());
        // Enter in the date moves on instead of running a button.
        control<QWidget>(d, "dtpReportDate")->setFocus();
        QTest::keyClick(control<QWidget>(d, "dtpReportDate"), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(QApplication::focusWidget(), control<QWidget>(d, "dtpReportDate"));
        control<QDateEdit>(d, "dtpEndDate")->setDate(QDate(2026, 3, 12));
        click(d, "optShift(1)");
        EXPECT_TRUE(control<QWidget>(d, "cmbShift")->isEnabled());
        // The list counts from 0 while shifts go by their number, so index 1 passes shift "2".
        control<QComboBox>(d, "cmbShift")->setCurrentIndex(1);
    });
    EXPECT_EQ(dialog.EndDate(), "03/12/2026");
    EXPECT_EQ(dialog.Shift(), "2");
    EXPECT_EQ(dialog.ShiftName(), "AFTERNOON");

    // All shifts again: no shift passed on, whatever the list shows.
    viewWith(dialog, [&](QWidget& d) {
        EXPECT_FALSE(control<QWidget>(d, "Label2")->isVisible());
        control<QComboBox>(d, "cmbShift")->setCurrentIndex(2);
    });
    EXPECT_EQ(dialog.Shift(), "");
    EXPECT_EQ(dialog.ShiftName(), "");
    // The end date is back at its proposal, 03/10/2026, not the 03/12/2026 chosen in the use
    // before.
    EXPECT_EQ(dialog.EndDate(), seltest::CollectionDay);
}

TEST_F(SelectionTest, AnEmptyShiftListPassesNoShift)
{
    open({"DELETE FROM billing..tbCashShift"});
    for (SelectionDialog* dialog : {&selection::frmReportDateShift(), &selection::frmReportRangeORShift()}) {
        SCOPED_TRACE(dialog->Name().toStdString());
        viewWith(*dialog, [&](QWidget& d) {
            EXPECT_EQ(control<QComboBox>(d, "cmbShift")->count(), 0);
            // A specific shift is asked for while the list has no entry to take it from; the
            // result must be empty text.
            click(d, "optShift(1)");
        });
        EXPECT_EQ(dialog->Shift(), "");
        EXPECT_EQ(dialog->ShiftName(), "");
    }
    // This dialog reaches its shifts through a report option instead of optShift(1), so it is
    // tried separately.
    SelectionDialog& payments = selection::frmReportDate();
    viewWith(payments, [&](QWidget& d) { click(d, "optReportOption(2)"); });
    EXPECT_EQ(payments.Shift(), "");
    EXPECT_EQ(payments.SelectedDate(), seltest::ServerDay);
}

TEST_F(SelectionTest, RangeOfDatesFollowsTheEncoderOptionsOnlyOnceClicked)
{
    open();
    SelectionDialog& dialog = selection::frmReportDateRangeShift();
    viewWith(dialog, [&](QWidget& d) {
        // On opening, the checked option and the collector box disagree: option 0 is on, yet the
        // box is enabled. Only a click brings them in line, even one on the button already
        // checked.
        EXPECT_TRUE(control<QRadioButton>(d, "optReportOption(0)")->isChecked());
        EXPECT_TRUE(control<QWidget>(d, "txtCollectorID")->isEnabled());
        EXPECT_EQ(d.findChild<QWidget*>("cmbShift"), nullptr);
        click(d, "optReportOption(0)");
        EXPECT_FALSE(control<QWidget>(d, "txtCollectorID")->isEnabled());
        click(d, "optReportOption(1)");
        EXPECT_TRUE(control<QWidget>(d, "txtCollectorID")->isEnabled());
        // The blank typed after the ID must be gone from SelectedCollector, and Enter must still
        // find the name.
        typeID(d, "2001 ");
        QTest::keyClick(control<QWidget>(d, "txtCollectorID"), Qt::Key_Return);
        EXPECT_EQ(control<QLineEdit>(d, "txtCollectorName")->text(), "Ramon D. Cruz");
    });
    EXPECT_EQ(dialog.SelectedCollector(), "2001");
}
