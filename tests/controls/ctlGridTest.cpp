// The grid driven as a cashier drives it: clicks on cells, keys typed into
// the floating editor, Enter to move on.

#include "controls/ctlGrid.h"
#include "platform/ui/LeaveCheck.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using controls::ctlGrid;

namespace {

// A window with a field before the grid, the grid, a field and a button after it.
struct Host
{
    QWidget window;
    QLineEdit* before = nullptr;
    ctlGrid* grid = nullptr;
    QLineEdit* after = nullptr;
    QPushButton* save = nullptr;
    QStringList events;

    // Both counts include the heading row 0 and column 0, so Host(3, 3) has the data cells 1,1 to
    // 2,2. The slots are connected after the window is up, so events of the set-up are not in the
    // list. Qt calls slots in the order they were connected, so an event is recorded here before a
    // test's own slot acts on it.
    Host(int cols, int rows)
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName("txtBefore");
        grid = new ctlGrid(&window);
        grid->setObjectName("grdTest");
        after = new QLineEdit(&window);
        after->setObjectName("txtAfter");
        save = new QPushButton("&Save", &window);
        save->setObjectName("cmdSave");
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        layout->addWidget(save);
        grid->SetCols(cols);
        grid->SetRows(rows);
        window.resize(640, 420);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

        QObject::connect(grid, &ctlGrid::ValidateEntry, grid, [this](bool&) { events << at("ValidateEntry"); });
        QObject::connect(grid, &ctlGrid::AfterValidate, grid, [this] { events << at("AfterValidate"); });
        QObject::connect(grid, &ctlGrid::EnterCell, grid, [this](bool&) { events << at("EnterCell"); });
        QObject::connect(grid, &ctlGrid::FocusEntry, grid, [this] { events << at("FocusEntry"); });
        QObject::connect(grid, &ctlGrid::Browse, grid, [this] { events << at("Browse"); });
        QObject::connect(grid, &ctlGrid::KeyDownF1, grid, [this] { events << at("KeyDownF1"); });
        ui::LeaveCheck::on(grid, [this] {
            events << at("Validate");
            return true;
        });
    }

    // Row and column are read at the moment the event is raised, so ValidateEntry carries the cell
    // being left and EnterCell the one being tried.
    QString at(const char* name) const
    {
        return QString("%1 %2,%3").arg(name).arg(grid->Row()).arg(grid->Col());
    }

    // The grid's parts are found by object name. findChild gives null for a name that is not
    // there, so renaming a part in the grid breaks the tests that reach for it.
    QTableView* view() const { return grid->findChild<QTableView*>("grdGrid"); }
    QLineEdit* entry() const { return grid->findChild<QLineEdit*>("txtEntry"); }
    QPushButton* browse() const { return grid->findChild<QPushButton*>("cmdEntry"); }

    QPoint cellCentre(int row, int col) const
    {
        // The grid's numbers include the headings, the model holds the data cells alone, so cell
        // 1,1 is index 0,0. The point is in the viewport's coordinates, which is why clicks are
        // sent to the viewport and not to the view.
        return view()->visualRect(view()->model()->index(row - 1, col - 1)).center();
    }
    void click(int row, int col) { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(row, col)); }
    void type(const QString& keys) { QTest::keyClicks(entry(), keys); }
    void enter() { QTest::keyClick(entry(), Qt::Key_Return); }

    // The control refuses the first time its editor is left; get past it on
    // the given cell, leaving the editor open there.
    void openPastFirstRefusal(int row, int col)
    {
        // The click opens the editor and the Enter is the leaving that gets refused. The cell must
        // be unlocked and the editor not yet left once, otherwise Enter would move on. Clearing
        // the list last keeps only what the test itself causes.
        click(row, col);
        enter();
        events.clear();
    }

    bool editorOpenOn(int row, int col) const
    {
        if (!entry()->isVisible() || !entry()->hasFocus() || grid->Row() != row || grid->Col() != col)
            return false;
        const QRect cell = view()->visualRect(view()->model()->index(row - 1, col - 1));
        // visualRect counts from the viewport, the editor's geometry from the grid, so the corner
        // is mapped before the two are compared. The width is not compared, as a browse button may
        // stand beside the editor.
        const QPoint topLeft = view()->viewport()->mapTo(grid, cell.topLeft());
        return entry()->geometry().topLeft() == topLeft && entry()->height() == cell.height();
    }
};

} // namespace

TEST(ctlGrid, EachFilterTakesItsKeysAndStoresItsForm)
{
    struct Case
    {
        int filter;
        const char* keys;
        const char* shown;   // the editor after typing
        const char* stored;  // the cell after Enter
    };
    // Filter 1 turns letters into capitals. Filter 2 refuses letters and a second point, so
    // "12a.5" shows 12.5 and is stored as 12.50, while "+-" and "1 2" are no numbers and stay as
    // typed. Filter 3 refuses the minus sign as well. Filter 4 refuses letters and hyphens; 3/7/24
    // is stored as 03/07/2024, but 2/30/2024 is no real date and stays as typed.
    const Case cases[] = {
        {0, "ab'c 1.2.", "ab'c 1.2.", "ab'c 1.2."},
        {1, "abc d-1", "ABC D-1", "ABC D-1"},
        {2, "12a.5", "12.5", "12.50"},
        {2, "-1234.5x", "-1234.5", "-1,234.50"},
        {2, "1.2.3", "1.23", "1.23"},
        {2, "+-", "+-", "+-"},
        {2, "1 2", "1 2", "1 2"},
        {3, "-5.25", "5.25", "5.25"},
        {3, "7", "7", "7.00"},
        {3, "..5", ".5", "0.50"},
        {4, "3/7/24", "3/7/24", "03/07/2024"},
        {4, "1/2/1999a", "1/2/1999", "01/02/1999"},
        {4, "12-31-2024", "12312024", "12312024"},
        {4, "2/30/2024", "2/30/2024", "2/30/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("filter %1, keys %2").arg(c.filter).arg(c.keys).toStdString());
        // The refusal comes once for each grid, so every case needs a new Host for
        // openPastFirstRefusal to work.
        Host host(3, 3);
        host.grid->SetColumnFilter(1, c.filter);
        host.openPastFirstRefusal(1, 1);
        host.type(c.keys);
        EXPECT_EQ(host.entry()->text(), QString(c.shown));
        host.enter();
        EXPECT_EQ(host.grid->GetText(1, 1), QString(c.stored));
    }
}

TEST(ctlGrid, SecondDecimalPointIsRefusedEvenOverASelection)
{
    for (int filter : {2, 3}) {
        Host host(3, 3);
        host.grid->SetColumnFilter(1, filter);
        host.grid->SetText(1, 1, "1.5");
        host.click(1, 1);
        // Opening a cell selects its whole text. A "." typed now would replace it and leave a
        // single point, yet it is refused because 1.5 still holds one when the key arrives; a
        // digit does replace the selection.
        ASSERT_EQ(host.entry()->selectedText(), QString("1.5"));
        host.type(".");
        EXPECT_EQ(host.entry()->text(), QString("1.5")) << "filter " << filter;
        host.type("7");
        EXPECT_EQ(host.entry()->text(), QString("7")) << "filter " << filter;
    }
}

TEST(ctlGrid, EmptiedEditorAsksTheHostOnlyInBlankColumns)
{
    struct Case
    {
        int filter;
        bool blank;
        bool asked;
        const char* stored;
    };
    // An emptied editor raises ValidateEntry only where ValidateBlank is set, while AfterValidate
    // comes in all four cases. With blanks unchecked, filter 2 stores the empty text and filter 3
    // leaves 5.00 in the cell.
    const Case cases[] = {
        {2, false, false, ""},
        {3, false, false, "5.00"},  // an amount column keeps its amount
        {2, true, true, ""},
        {0, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("filter %1 blank %2").arg(c.filter).arg(c.blank).toStdString());
        Host host(3, 3);
        host.grid->SetColumnFilter(1, c.filter);
        host.grid->ValidateBlank(1, c.blank);
        host.grid->SetText(1, 1, "5.00");
        host.openPastFirstRefusal(1, 1);
        // QTest types "\b" as Backspace. One press empties the editor only if 5.00 is still
        // selected after the refused Enter; the ASSERT ends the test if it is not.
        host.type("\b");
        ASSERT_TRUE(host.entry()->text().isEmpty());
        host.enter();
        EXPECT_EQ(host.events.contains("ValidateEntry 1,1"), c.asked) << host.events.join("; ").toStdString();
        EXPECT_TRUE(host.events.contains("AfterValidate 1,1"));
        EXPECT_EQ(host.grid->GetText(1, 1), QString(c.stored));
    }
}

TEST(ctlGrid, FirstLeavingOfTheEditorIsRefusedAndKeepsTheText)
{
    Host host(3, 3);
    host.click(1, 1);
    host.events.clear();
    host.type("x");
    host.enter();
    // The refusal comes before the host is asked: not even ValidateEntry is raised, and the text
    // stays in the editor without reaching the cell until the second Enter.
    EXPECT_TRUE(host.events.isEmpty()) << host.events.join("; ").toStdString();
    EXPECT_TRUE(host.editorOpenOn(1, 1));
    EXPECT_EQ(host.entry()->text(), QString("x"));
    EXPECT_EQ(host.grid->GetText(1, 1), QString());

    host.enter();
    EXPECT_EQ(host.grid->GetText(1, 1), QString("x"));
    EXPECT_TRUE(host.editorOpenOn(1, 2));
}

TEST(ctlGrid, EnterSkipsLockedColumnsWrapsAndAppendsARow)
{
    // Columns 1 and 3 are the ones left to type in, so Enter goes from 1,1 to 1,3, 2,1, 2,3 and
    // then 3,1. Rows grows from 3 to 4 only at that last step.
    Host host(5, 3);
    host.grid->SetColumnLock(2, true);
    host.grid->SetColumnLock(4, true);
    host.openPastFirstRefusal(1, 1);

    host.type("a");
    host.enter();
    EXPECT_EQ(host.grid->GetText(1, 1), QString("a"));
    EXPECT_TRUE(host.editorOpenOn(1, 3));

    host.enter();  // column 4 is locked and last: the next row, no row added
    EXPECT_TRUE(host.editorOpenOn(2, 1));
    EXPECT_EQ(host.grid->Rows(), 3);

    host.enter();
    EXPECT_TRUE(host.editorOpenOn(2, 3));
    host.type("b");
    host.enter();  // from the last row: a new empty row
    EXPECT_EQ(host.grid->GetText(2, 3), QString("b"));
    EXPECT_EQ(host.grid->Rows(), 4);
    EXPECT_TRUE(host.editorOpenOn(3, 1));
    EXPECT_EQ(host.entry()->text(), QString());
}

TEST(ctlGrid, OneEnterRaisesTheEventsInOrder)
{
    Host host(4, 3);
    host.openPastFirstRefusal(1, 1);
    host.type("9");
    QTest::keyClick(host.entry(), Qt::Key_F1);
    host.enter();
    // The cell being left is validated first, at 1,1; the events after that name 1,2. EnterCell is
    // raised twice for the cell entered, so a host's slot must bear being called again before
    // FocusEntry.
    EXPECT_EQ(host.events, QStringList({"KeyDownF1 1,1", "ValidateEntry 1,1", "AfterValidate 1,1", "EnterCell 1,2",
                                        "EnterCell 1,2", "FocusEntry 1,2"}));
}

TEST(ctlGrid, ValidateEntryCancelKeepsTheEditorOpen)
{
    Host host(3, 3);
    QObject::connect(host.grid, &ctlGrid::ValidateEntry, host.grid,
                     [&](bool& cancel) { cancel = host.grid->TextEntry() == "BAD"; });
    host.openPastFirstRefusal(1, 1);
    host.type("BAD");
    host.enter();
    EXPECT_TRUE(host.editorOpenOn(1, 1));
    EXPECT_EQ(host.entry()->text(), QString("BAD"));
    EXPECT_EQ(host.grid->GetText(1, 1), QString());
    EXPECT_FALSE(host.events.contains("AfterValidate 1,1"));

    // Nor does a click elsewhere get past the refusal: the button is not
    // pressed, and the focus comes back to the editor.
    bool saved = false;
    QObject::connect(host.save, &QPushButton::clicked, [&] { saved = true; });
    QTest::mouseClick(host.save, Qt::LeftButton);
    // Running the event loop lets a focus change queued by the click finish before the focus is
    // read.
    QApplication::processEvents();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(host.editorOpenOn(1, 1));
    EXPECT_EQ(host.entry()->text(), QString("BAD"));
    // A click on another cell opens nothing there either.
    host.click(2, 2);
    QApplication::processEvents();
    EXPECT_TRUE(host.editorOpenOn(1, 1));
    EXPECT_EQ(host.entry()->text(), QString("BAD"));

    host.entry()->selectAll();
    host.type("good");
    host.enter();
    EXPECT_EQ(host.grid->GetText(1, 1), QString("good"));
    EXPECT_TRUE(host.editorOpenOn(1, 2));
}

// Before a shortcut fires, the widget with the focus is asked whether it takes
// the key itself (accepting the event keeps the shortcut from firing).
bool shortcutGoesAhead(QWidget* focus, Qt::Key key)
{
    QKeyEvent ask(QEvent::ShortcutOverride, key, Qt::AltModifier);
    // A new QKeyEvent starts out accepted, so without this line the key would seem taken even by a
    // widget that did nothing with it.
    ask.ignore();
    QApplication::sendEvent(focus, &ask);
    return !ask.isAccepted();
}

TEST(ctlGrid, AButtonsAltShortcutStoresTheTypedTextFirstAndARefusalKeepsItUnpressed)
{
    Host host(3, 3);
    QObject::connect(host.grid, &ctlGrid::ValidateEntry, host.grid,
                     [&](bool& cancel) { cancel = host.grid->TextEntry() == "BAD"; });
    host.openPastFirstRefusal(1, 1);

    host.type("BAD");
    // Alt pressed on its own, before the letter, checks nothing yet.
    int validations = 0;
    QObject::connect(host.grid, &ctlGrid::ValidateEntry, host.grid, [&](bool&) { ++validations; });
    EXPECT_TRUE(shortcutGoesAhead(host.entry(), Qt::Key_Alt));
    EXPECT_EQ(validations, 0);
    // For Alt+S the grid checks the entry at once. On a refusal it accepts the event, which holds
    // the shortcut back; with 42 it stores the text, hides the editor and leaves the event
    // unaccepted. Only that answer is looked at here, no button is pressed.
    EXPECT_FALSE(shortcutGoesAhead(host.entry(), Qt::Key_S));
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(host.editorOpenOn(1, 1));
    EXPECT_EQ(host.entry()->text(), QString("BAD"));
    EXPECT_EQ(host.grid->GetText(1, 1), QString());

    host.entry()->selectAll();
    host.type("42");
    EXPECT_TRUE(shortcutGoesAhead(host.entry(), Qt::Key_S));
    EXPECT_EQ(host.grid->GetText(1, 1), QString("42"));
    EXPECT_FALSE(host.entry()->isVisible());
}

TEST(ctlGrid, EnterCellCancelSendsTheMoveOn)
{
    Host host(4, 3);
    QObject::connect(host.grid, &ctlGrid::EnterCell, host.grid, [&](bool& cancel) { cancel = host.grid->Col() == 2; });
    host.openPastFirstRefusal(1, 1);
    host.enter();
    EXPECT_TRUE(host.editorOpenOn(1, 3));
    // The refused cell gets one EnterCell, the accepted one two. ValidateEntry is missing because
    // the editor was empty and the column does not check blanks.
    EXPECT_EQ(host.events, QStringList({"AfterValidate 1,1", "EnterCell 1,2", "EnterCell 1,3", "EnterCell 1,3",
                                        "FocusEntry 1,3"}));

    // A click on a refused cell leaves the editor hidden.
    host.click(2, 2);
    EXPECT_FALSE(host.entry()->isVisible());
}

TEST(ctlGrid, SetNextColumnInAfterValidateRedirectsTheMove)
{
    Host host(5, 3);
    host.grid->SetColumnLock(4, true);
    int target = 0;
    QObject::connect(host.grid, &ctlGrid::AfterValidate, host.grid, [&] {
        if (target)
            host.grid->SetNextColumn(target);
    });
    host.openPastFirstRefusal(1, 1);
    target = 3;
    host.enter();
    EXPECT_TRUE(host.editorOpenOn(1, 3));
    target = 4;  // locked: the first unlocked column after it, on the next row
    host.enter();
    EXPECT_TRUE(host.editorOpenOn(2, 1));
    target = 5;  // Cols: the next row
    // 5 is one past the last column, 4. The grid had only the data rows 1 and 2, so this move also
    // adds row 3.
    host.enter();
    EXPECT_TRUE(host.editorOpenOn(3, 1));

    // Set at any other time it is forgotten when the editor opens.
    target = 0;
    host.grid->SetNextColumn(3);
    // The click opens the editor on 3,1 anew, which drops the column asked for, so Enter goes to
    // the neighbour 3,2.
    host.click(3, 1);
    host.enter();
    EXPECT_TRUE(host.editorOpenOn(3, 2));
}

TEST(ctlGrid, LockedColumnNeverOpensTheEditor)
{
    Host host(3, 3);
    host.grid->SetColumnLock(2, true);
    host.click(1, 2);
    EXPECT_FALSE(host.entry()->isVisible());
    // A locked cell still becomes the current one and raises FocusEntry, so a host cannot take
    // that event as a sign that the editor is open.
    EXPECT_TRUE(host.events.contains("FocusEntry 1,2"));
}

TEST(ctlGrid, BrowseLeavesTheTypedTextUnstoredAndShowsWhatTheHostPut)
{
    Host host(3, 3);
    host.grid->SetColumnBrowse(1, true);
    QObject::connect(host.grid, &ctlGrid::Browse, host.grid, [&] { host.grid->SetText(host.grid->Row(), 1, "PICKED"); });
    host.openPastFirstRefusal(1, 1);
    ASSERT_TRUE(host.browse()->isVisible());
    EXPECT_EQ(host.browse()->geometry().left(), host.entry()->geometry().right() + 1);
    host.type("typed");
    QTest::mouseClick(host.browse(), Qt::LeftButton);
    // Pressing the browse button does not count as leaving the cell: "typed" is neither checked
    // nor stored, and the host's PICKED replaces it in cell and editor alike.
    EXPECT_FALSE(host.events.contains("ValidateEntry 1,1"));
    EXPECT_TRUE(host.events.contains("Browse 1,1"));
    EXPECT_EQ(host.grid->GetText(1, 1), QString("PICKED"));
    EXPECT_EQ(host.entry()->text(), QString("PICKED"));
    EXPECT_TRUE(host.editorOpenOn(1, 1));
}

TEST(ctlGrid, LeavingTheControlStoresAndHidesTheEditor)
{
    Host host(3, 3);
    bool refuse = true;
    // refuse is captured by reference, so setting it to false later changes the answer: the first
    // Tab is held back, the second goes through.
    ui::LeaveCheck::on(host.grid, [&] { return !refuse; });
    host.openPastFirstRefusal(1, 1);
    host.type("abc");
    QTest::keyClick(host.entry(), Qt::Key_Tab);  // the host keeps the focus here
    EXPECT_TRUE(host.editorOpenOn(1, 1));
    EXPECT_EQ(host.entry()->text(), QString("abc"));

    refuse = false;
    QTest::keyClick(host.entry(), Qt::Key_Tab);
    EXPECT_EQ(host.grid->GetText(1, 1), QString("abc"));
    EXPECT_TRUE(host.after->hasFocus());
    EXPECT_FALSE(host.entry()->isVisible());
    EXPECT_EQ(host.grid->Row(), 1);  // no move without Enter
    EXPECT_EQ(host.grid->Col(), 1);

    // Clicking another cell stores the text in the cell it was typed for.
    host.click(2, 2);
    host.type("def");
    // The click makes 1,2 the current cell, so the text has to be stored before the move, or "def"
    // would land in the wrong cell.
    host.click(1, 2);
    EXPECT_EQ(host.grid->GetText(2, 2), QString("def"));
    EXPECT_TRUE(host.editorOpenOn(1, 2));
}

TEST(ctlGrid, RowNumbersAfterInsertAndRemove)
{
    Host host(3, 4);
    host.grid->SetText(0, 0, "#");
    for (int r = 1; r <= 3; ++r)
        host.grid->SetText(r, 1, QString("item %1").arg(r));
    auto column = [&](int col) {
        QStringList texts;
        for (int r = 1; r < host.grid->Rows(); ++r)
            texts << host.grid->GetText(r, col);
        return texts;
    };
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));

    // Removing renumbers, so the row that moves up from 2 shows 1. Inserting shifts the texts but
    // not the numbers, which leaves the last row without one.
    host.grid->RemoveRow(1);
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(column(1), QStringList({"item 2", "item 3"}));

    host.grid->InsertRow(1);  // numbers stay where they were
    EXPECT_EQ(column(0), QStringList({"1", "2", ""}));
    EXPECT_EQ(column(1), QStringList({"", "item 2", "item 3"}));

    host.grid->RemoveRow(3);  // the last row is emptied, not removed
    EXPECT_EQ(host.grid->Rows(), 4);
    EXPECT_EQ(column(1), QStringList({"", "item 2", ""}));
}

TEST(ctlGrid, RemovingTheOnlyRowEmptiesIt)
{
    Host host(3, 2);
    host.grid->SetText(0, 0, "#");
    host.grid->SetText(1, 1, "A");
    host.grid->SetText(1, 2, "B");
    host.click(1, 1);
    // The row goes while its editor is open, so the editor has to close. Being the only data row,
    // it is emptied in place and keeps its number.
    host.grid->RemoveRow(1);
    EXPECT_FALSE(host.entry()->isVisible());
    EXPECT_EQ(host.grid->Rows(), 2);
    EXPECT_EQ(host.grid->GetText(1, 0), QString("1"));
    EXPECT_EQ(host.grid->GetText(1, 1), QString());
    EXPECT_EQ(host.grid->GetText(1, 2), QString());
}

TEST(ctlGrid, ColumnsAndWidthsInTwips)
{
    Host host(2, 2);
    host.grid->SetColumnLock(3, true);  // beyond the columns: ignored
    host.grid->SetCols(4);
    host.grid->SetColWidth(0, 0);
    host.grid->SetColWidth(1, 1500);
    host.grid->SetColWidth(2, 0);
    EXPECT_EQ(host.grid->GetColWidth(1), 1500);
    // 1440 twips make an inch: at 96 dots per inch, 1500 twips are 96 * 1500 / 1440 = 100 pixels.
    // The product comes first, since 1500 / 1440 in whole numbers would be 1.
    EXPECT_EQ(host.view()->columnWidth(0), host.view()->logicalDpiX() * 1500 / 1440);
    // Width 0 hides a column. The view's column 1 is the grid's column 2, and the grid's column 0
    // is the view's vertical header.
    EXPECT_TRUE(host.view()->isColumnHidden(1));
    EXPECT_FALSE(host.view()->verticalHeader()->isVisible());

    // Bars part the columns, so the empty text before the first bar is column 0 and there are
    // four. The leading > sets right alignment and is not part of the heading.
    host.grid->SetFormatString("|<Code|>Amount|^Note");
    EXPECT_EQ(host.grid->Cols(), 4);
    EXPECT_EQ(host.grid->GetText(0, 2), QString("Amount"));
    EXPECT_EQ(host.view()->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

// Two screens of a main window, as the program shows them: the grid's screen
// and another, chosen from the toolbar.  Every screen shares the one
// top-level window; each is a window of its own for the grid's checks.
TEST(ctlGrid, ChoosingAnotherScreenChecksNothingAndABoxOfItsOwnScreenDoes)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* screen = new QWidget;
    auto* layout = new QVBoxLayout(screen);
    auto* grid = new ctlGrid(screen);
    grid->SetCols(3);
    grid->SetRows(3);
    // With the first refusal switched off, no leave has to be spent before the checks below can be
    // counted.
    grid->SetRefuseFirstValidation(false);
    auto* other = new QLineEdit(screen);
    auto* save = new QPushButton("Save", screen);
    layout->addWidget(grid);
    layout->addWidget(other);
    layout->addWidget(save);
    QMdiSubWindow* gridScreen = area->addSubWindow(screen);
    QMdiSubWindow* otherScreen = area->addSubWindow(new QLineEdit);
    QToolBar* toolbar = main.addToolBar("tools");
    QAction* toGrid = toolbar->addAction("grid", [&] { area->setActiveSubWindow(gridScreen); });
    QAction* toOther = toolbar->addAction("other", [&] { area->setActiveSubWindow(otherScreen); });
    main.resize(900, 700);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    area->setActiveSubWindow(gridScreen);
    QApplication::processEvents();

    int checks = 0;
    bool refuse = false;
    ui::LeaveCheck::on(grid, [&] {
        ++checks;
        return !refuse;
    });
    QStringList entries;
    QObject::connect(grid, &ctlGrid::ValidateEntry, grid, [&](bool&) { entries << grid->TextEntry(); });
    auto* view = grid->findChild<QTableView*>("grdGrid");
    auto* entry = grid->findChild<QLineEdit*>("txtEntry");
    // The click goes to the button the toolbar made for the action; the event loop then lets the
    // change of screen and focus finish before anything is read.
    auto tool = [&](QAction* action) {
        QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
        QApplication::processEvents();
    };

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    QTest::keyClicks(entry, "abc");
    tool(toOther);
    EXPECT_EQ(area->activeSubWindow(), otherScreen);
    // The change of screen neither checks nor stores the typed text. It waits in the editor, and
    // coming back puts the focus there again.
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(entries.isEmpty());
    tool(toGrid);
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(entry->text(), "abc");

    // Within its own screen the leave is checked; a refusal keeps the focus
    // in the cell and the button unpressed.
    refuse = true;
    bool saved = false;
    QObject::connect(save, &QPushButton::clicked, [&] { saved = true; });
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(entry->text(), "abc");
    EXPECT_EQ(grid->GetText(1, 1), "");

    refuse = false;
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(checks, 2);
    // One entry for two checks: a leave that the check refuses does not go on to raise
    // ValidateEntry.
    EXPECT_EQ(entries, QStringList({"abc"}));
    EXPECT_EQ(grid->GetText(1, 1), "abc");
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_FALSE(entry->isVisible());
}
