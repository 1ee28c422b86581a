// The twelve selection dialogs driven as a user drives them: what each
// proposes, what View Report stores, what Cancel, Escape and the close box
// clear, and that the results outlive the window.
#include "SelectionFixture.h"
#include "support/DatePickerKeys.h"

#include <functional>

using seltest::SelectionTest;
using selection::SelectionDialog;
using session::Working;

namespace {

// Gives a field's content as text, so that dates, times and plain boxes can all be compared with
// the strings in the case table.
QString shown(QWidget& d, const char* name)
{
    QWidget* w = d.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    // qobject_cast gives null for a null pointer or another type, so a missing field is reported
    // above and then falls through to the empty string instead of crashing.
    if (auto* date = qobject_cast<QDateEdit*>(w); date && !qobject_cast<QTimeEdit*>(w))
        return date->date().toString("MM/dd/yyyy");
    if (auto* time = qobject_cast<QTimeEdit*>(w)) return time->time().toString("hh:mm:ss");
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    return {};
}

// `like` lends only its type: a bool is read through Flag, anything else through Text. The
// expected value in the table thus picks the getter.
QVariant result(const SelectionDialog& dialog, const QString& name, const QVariant& like)
{
    return like.typeId() == QMetaType::Bool ? QVariant(dialog.Flag(name)) : QVariant(dialog.Text(name));
}

// Shows the dialog, lets `act` close it, and answers what Show answered.
bool use(SelectionDialog& dialog, const std::function<void(QWidget&)>& act)
{
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        act(d);
        // Show cannot return while the window is open. A callback that fails to close it is
        // recorded as a failure, and the window is closed here so that the run does not hang.
        if (d.isVisible()) {
            ADD_FAILURE() << "still open";
            d.close();
        }
    });
    return dialog.Show();
}

} // namespace

// Each dialog goes through three rounds: View Report fills the results, then Cancel, the close box
// or Escape leaves it. Show must answer true for the first step and false for the second.
TEST_F(SelectionTest, EachDialogProposesStoresAndClears)
{
    using Values = std::vector<std::pair<const char*, QVariant>>;
    const QString day = seltest::ServerDay;
    const QString cutOff = seltest::CollectionDay;
    struct Case
    {
        const char* dialog;
        const char* caption;
        // What the fields show on opening. It is compared at each of the three View Report rounds,
        // so neither a stored nor a cancelled use may change the proposals.
        std::vector<std::pair<const char*, QString>> defaults;
        Values viewed;
        // Names from `viewed` that must be empty after leaving without a report. The others must
        // keep their values, and a name missing from `viewed` would not be checked at all.
        QStringList cleared;
        // When false, Escape must leave the window open.
        bool escapeCancels;
        // Runs before each View Report round, since what a caller puts into the controls lasts for
        // one use. It is empty where nothing needs filling.
        std::function<void(SelectionDialog&)> prepare;
    };
    // A proposal and its result can differ. frmReportDate shows 00:00:00 but passes 23:59:59.99,
    // and frmReportDateRangeShift shows collector 1001 but passes none, because its option 0 is
    // checked. For the periods, 03/14/2026 gives March, and month 3 falls in quarter 1, from 01/01
    // to 03/31.
    const Case cases[] = {
        {"frmSelectDate", "Select Date", {{"dtpReportDate", day}}, {{"SelectedDate", day}}, {"SelectedDate"}, true, {}},
        {"frmSelectDateRange", "Select Date Range", {{"dtpStartDate", cutOff}, {"dtpEndDate", cutOff}},
         {{"StartDate", cutOff}, {"EndDate", cutOff}}, {"StartDate", "EndDate"}, true, {}},
        // The terminal's collector beside the cashier's own name.
        {"frmSelectDateCollector", "Select Date",
         {{"dtpReportDate", day}, {"txtCollectorID", "2001"}, {"txtCollectorName", "Maria L. Santos"}},
         {{"SelectedDate", day}, {"SelectedCollector", "2001"}}, {"SelectedDate"}, false, {}},
        {"frmSelectDateRangeCollector", "Select Date Range",
         {{"dtpStartDate", cutOff}, {"dtpEndDate", cutOff}, {"txtCollectorID", "2001"}, {"txtCollectorName", "Maria L. Santos"}},
         {{"StartDate", cutOff}, {"EndDate", cutOff}, {"SelectedCollector", "2001"}}, {"StartDate", "EndDate"}, true, {}},
        // The report dialogs propose the logged-in user.
        {"frmReportDate", "",
         {{"dtpReportDate", day}, {"dtpEndDate", day}, {"dtpEndTime", "00:00:00"}, {"txtCollectorID", "1001"},
          {"txtCollectorName", "Maria L. Santos"}},
         {{"SelectedDate", day}, {"SelectedCollector", "1001"}, {"Shift", ""}, {"ShiftName", ""}, {"EndDate", day},
          {"EndTime", "23:59:59.99"}},
         {"SelectedDate"}, true, {}},
        {"frmReportDateShift", "",
         {{"dtpReportDate", cutOff}, {"dtpEndDate", cutOff}, {"txtCollectorID", "1001"}, {"txtCollectorName", "Maria L. Santos"}},
         {{"SelectedDate", cutOff}, {"EndDate", cutOff}, {"SelectedCollector", "1001"}, {"Shift", ""}, {"ShiftName", ""},
          {"Card", false}, {"Detailed", false}},
         {"SelectedDate"}, true, {}},
        {"frmReportDateRangeShift", "",
         {{"dtpReportDate(0)", cutOff}, {"dtpReportDate(1)", cutOff}, {"txtCollectorID", "1001"}},
         {{"StartDate", cutOff}, {"EndDate", cutOff}, {"SelectedCollector", ""}}, {"StartDate"}, true, {}},
        // The caller fills the receipt ranges; blanks around them stay.
        {"frmReportRangeORShift", "",
         {{"txtStartORVat", " 0000101"}, {"txtEndORNonVat", "0000900 "}, {"txtCollectorID", "1001"}},
         {{"SelectedStartORVat", " 0000101"}, {"SelectedEndORVat", "0000199"}, {"SelectedStartORNonVat", "0000801"},
          {"SelectedEndORNonVat", "0000900 "}, {"SelectedCollector", "1001"}, {"Shift", ""}, {"ShiftName", ""}},
         {"SelectedStartORVat", "SelectedEndORVat", "SelectedStartORNonVat", "SelectedEndORNonVat", "SelectedCollector"},
         true,
         [](SelectionDialog& d) {
             // The cast is unchecked, so the names used here must belong to line edits.
             static_cast<QLineEdit*>(d.Control("txtStartORVat"))->setText(" 0000101");
             static_cast<QLineEdit*>(d.Control("txtEndORVat"))->setText("0000199");
             static_cast<QLineEdit*>(d.Control("txtStartORNonVat"))->setText("0000801");
             static_cast<QLineEdit*>(d.Control("txtEndORNonVat"))->setText("0000900 ");
         }},
        // The periods: the server date's month, quarter and year.
        {"frmSelectMonth", "Select Month", {{"dtpReportDate", day}},
         {{"SelectedDate", "03/01/2026"}, {"StartDate", "03/01/2026"}, {"EndDate", "03/31/2026"}},
         {"SelectedDate", "StartDate", "EndDate"}, true, {}},
        {"frmSelectQuarter", "Select Quarter", {{"dtpReportDate", day}},
         {{"SelectedQuarter", "1"}, {"StartDate", "01/01/2026"}, {"EndDate", "03/31/2026"}},
         {"SelectedQuarter", "StartDate", "EndDate"}, true, {}},
        {"frmSelectYear", "Select Month", {{"dtpReportDate", day}},
         {{"StartDate", "01/01/2026"}, {"EndDate", "12/31/2026"}}, {"StartDate", "EndDate"}, true, {}},
        // The logged-in user beside the cashier's name; Cancel keeps the collector.
        {"frmSelectMonthCollector", "Select Month",
         {{"dtpReportDate", day}, {"txtCollectorID", "1001"}, {"txtCollectorName", "Maria L. Santos"}},
         {{"SelectedDate", "03/01/2026"}, {"SelectedCollector", "1001"}}, {"SelectedDate"}, true, {}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        SelectionDialog* found = selection::SelectionDialogNamed(c.dialog);
        // Stops the whole test, because the pointer is dereferenced on the next line.
        ASSERT_NE(found, nullptr);
        SelectionDialog& dialog = *found;
        // Nothing before the first use.
        for (const auto& [name, value] : c.viewed) EXPECT_EQ(result(dialog, name, value), QVariant(value).typeId() == QMetaType::Bool ? QVariant(false) : QVariant(QString()));

        const auto expectResults = [&](const QStringList& cleared) {
            for (const auto& [name, value] : c.viewed) {
                SCOPED_TRACE(name);
                const bool gone = cleared.contains(name);
                // Cleared results are compared with an empty string, so `cleared` can list text
                // results but not flags such as Card.
                EXPECT_EQ(result(dialog, name, value), gone ? QVariant(QString()) : value);
            }
        };
        // View Report by its key, or by a click.
        const auto viewReport = [&](bool byKey) {
            if (c.prepare) c.prepare(dialog);
            EXPECT_TRUE(use(dialog, [&](QWidget& d) {
                EXPECT_EQ(d.windowTitle(), c.caption);
                for (const auto& [name, value] : c.defaults) EXPECT_EQ(shown(d, name), value) << name;
                // The click closes the window at once, so this path leaves early; the rest is for
                // the key.
                if (!byKey) return click(d, "cmdView");
                // The key goes to whichever field has the focus on opening, as it would for a
                // user. Alt+V comes from the "&V" in the button's caption.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
                // A shortcut presses the button with a short animation, so the window closes some
                // time after the key click returns.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
            }));
            // Checked before the results, which are then known to be read with no window behind
            // them.
            EXPECT_FALSE(dialog.IsLoaded());
            expectResults({});
        };

        viewReport(true);
        EXPECT_FALSE(use(dialog, [](QWidget& d) { click(d, "cmdCancel"); }));
        expectResults(c.cleared);

        // The results are filled again before each way out. Without this, the close box would be
        // tested on values that Cancel had already emptied.
        viewReport(false);
        EXPECT_FALSE(use(dialog, [](QWidget& d) { d.close(); }));
        expectResults(c.cleared);

        viewReport(false);
        EXPECT_FALSE(use(dialog, [&](QWidget& d) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(d.isVisible(), !c.escapeCancels);
            // Ends the dialog where Escape left it open, as in frmSelectDateCollector; elsewhere
            // the window is already closed and this changes nothing.
            d.close();
        }));
        expectResults(c.cleared);
    }
    // No round, whether stored or cancelled, may have brought up a message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SelectionTest, ACallersRelabelLastsOneUse)
{
    open();
    SelectionDialog& dialog = selection::frmSelectDate();
    // The captions are changed before Show, on the window that the next use will display.
    static_cast<QLabel*>(dialog.Control("Label1"))->setText("Select Process Date");
    static_cast<QPushButton*>(dialog.Control("cmdView"))->setText("Proceed");
    EXPECT_TRUE(use(dialog, [](QWidget& d) {
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(), "Select Process Date");
        EXPECT_EQ(control<QPushButton>(d, "cmdView")->text(), "Proceed");
        // Enter runs the default button.
        QTest::keyClick(control<QWidget>(d, "dtpReportDate"), Qt::Key_Return);
    }));
    EXPECT_EQ(dialog.SelectedDate(), seltest::ServerDay);
    // The second use must start from the dialog's own captions, so a caller that wants other words
    // has to set them before every Show.
    EXPECT_TRUE(use(dialog, [](QWidget& d) {
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(), "Report Date:");
        EXPECT_EQ(control<QPushButton>(d, "cmdView")->text(), "&View Report");
        click(d, "cmdView");
    }));
}

// A start later than the end is neither swapped nor refused: 03/31 to 03/01 is passed on just as
// chosen, so callers have to expect such a range.
TEST_F(SelectionTest, RangesPassTheirDatesInTheOrderChosen)
{
    open();
    struct Case
    {
        const char* dialog;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {"frmSelectDateRange", "dtpStartDate", "dtpEndDate"},
        {"frmSelectDateRangeCollector", "dtpStartDate", "dtpEndDate"},
        {"frmReportDateRangeShift", "dtpReportDate(0)", "dtpReportDate(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        SelectionDialog& dialog = *selection::SelectionDialogNamed(c.dialog);
        EXPECT_TRUE(use(dialog, [&](QWidget& d) {
            control<QDateEdit>(d, c.start)->setDate(QDate(2026, 3, 31));
            control<QDateEdit>(d, c.end)->setDate(QDate(2026, 3, 1));
            click(d, "cmdView");
        }));
        EXPECT_EQ(dialog.StartDate(), "03/31/2026");
        EXPECT_EQ(dialog.EndDate(), "03/01/2026");
    }
}

// A date typed into a dialog's picker is kept however the cashier leaves it,
// and Tab (or Enter, where the dialog turns it into Tab) takes her on to the
// next field at once.
TEST_F(SelectionTest, ADateTypedIsKeptAndTabGoesOnToTheNextField)
{
    open();
    // The last member is left at its default for frmReportDateShift, where Enter in the date field
    // moves on instead of running a button.
    const std::pair<const char*, testsupport::PickerKeys> cases[] = {
        // Enter is no key of the range dialog's own.
        {"frmSelectDateRange", {"dtpStartDate", "cmdCancel", "dtpEndDate", false}},
        {"frmSelectDateRange", {"dtpEndDate", "dtpStartDate", "cmdView", false}},
        {"frmReportDateShift", {"dtpReportDate", "cmdCancel", "optReportOption(0)"}},
    };
    for (const auto& [name, keys] : cases) {
        SCOPED_TRACE(name);
        SelectionDialog& dialog = *selection::SelectionDialogNamed(name);
        use(dialog, [&](QWidget& d) {
            testsupport::ExpectPickerKeys(d, keys);
            // `use` demands a closed window, and the key checks leave it open. What Show answers
            // does not matter here.
            click(d, "cmdCancel");
        });
    }
}

