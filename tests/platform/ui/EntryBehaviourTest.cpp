/*
 * Drives a small entry screen with simulated keys to check what the installed behaviour does:
 * Enter moves the focus on, typed letters become capitals without apostrophes, and the focused
 * field is coloured. EntryForm builds the widgets and installs the behaviour on itself; the
 * fixture makes a new form for each test, shows it and waits until it is active. Keys go to
 * whichever widget has the focus, so a test sets the focus first and then reads focus, text or
 * palette. The last test puts two screens in an MDI area.
 */
#include "platform/ui/EntryBehaviour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small entry screen: its fields in tab order, then a button.
class EntryForm : public QWidget
{
public:
    // The order of the add calls is the tab order that the Enter test relies on, so a field
    // inserted here changes the expected neighbours.
    EntryForm()
    {
        auto* layout = new QVBoxLayout(this);
        auto add = [&](QWidget* widget, const char* name) {
            widget->setObjectName(name);
            layout->addWidget(widget);
            return widget;
        };
        txtPayor = static_cast<QLineEdit*>(add(new QLineEdit, "txtPayor"));
        cboBank = static_cast<QComboBox*>(add(new QComboBox, "cboBank"));
        cboBank->setEditable(true);
        cboBank->addItems({"BPI", "PNB"});
        // Adding items to an empty combo box selects the first, so the edit text would start as
        // BPI and mix with what a test types.
        cboBank->clearEditText();
        cboType = static_cast<QComboBox*>(add(new QComboBox, "cboType"));
        cboType->addItems({"CASH", "CHECK"});
        txtHidden = static_cast<QLineEdit*>(add(new QLineEdit, "txtHidden"));
        txtHidden->hide();
        txtDisabled = static_cast<QLineEdit*>(add(new QLineEdit, "txtDisabled"));
        txtDisabled->setEnabled(false);
        dtpDate = static_cast<QDateEdit*>(add(new QDateEdit, "dtpDate"));
        txtQty = static_cast<QSpinBox*>(add(new QSpinBox, "txtQty"));
        chkSenior = static_cast<QCheckBox*>(add(new QCheckBox("Senior"), "chkSenior"));
        txtRemarks = static_cast<QPlainTextEdit*>(add(new QPlainTextEdit, "txtRemarks"));
        txtPassword = static_cast<QLineEdit*>(add(new QLineEdit, "txtPassword"));
        // Keeps letters as typed but still drops apostrophes, whereas the property on txtFree
        // switches the whole behaviour off for that field.
        txtPassword->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
        txtFree = static_cast<QLineEdit*>(add(new QLineEdit, "txtFree"));
        txtFree->setProperty(ui::EntryBehaviour::NoEntryBehaviourProperty, true);
        grid = static_cast<QTableWidget*>(add(new QTableWidget(1, 1), "grid"));
        grid->setItem(0, 0, new QTableWidgetItem);
        cmdSave = static_cast<QPushButton*>(add(new QPushButton("Save"), "cmdSave"));
        QObject::connect(cmdSave, &QPushButton::clicked, [this] { ++saves; });

        ui::EntryBehaviour::install(this);
        // A field that the screen adds after the behaviour is in place.
        txtLate = static_cast<QLineEdit*>(add(new QLineEdit, "txtLate"));
    }

    QLineEdit* txtPayor;
    QComboBox* cboBank;
    QComboBox* cboType;
    QLineEdit* txtHidden;
    QLineEdit* txtDisabled;
    QDateEdit* dtpDate;
    QSpinBox* txtQty;
    QCheckBox* chkSenior;
    QPlainTextEdit* txtRemarks;
    QLineEdit* txtPassword;
    QLineEdit* txtFree;
    QTableWidget* grid;
    QPushButton* cmdSave;
    QLineEdit* txtLate;
    int saves = 0;
};

class EntryBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        // Without an active window no widget has the keyboard focus, and press would have no
        // target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    static void focus(QWidget* field) { field->setFocus(Qt::OtherFocusReason); }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Keys go where the user's keys would go: to the widget with the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
    }

    EntryForm form;
};

} // namespace

TEST_F(EntryBehaviourTest, EnterMovesToTheNextFieldInTabOrder)
{
    struct Case { QWidget* from; Qt::Key key; QWidget* expected; };
    // txtRemarks has no row as a start, since Enter belongs to its text. txtFree is not a start
    // either but does appear as a target: exclusion affects its own keys, not whether it can be
    // reached.
    const Case cases[] = {
        {form.txtPayor, Qt::Key_Return, form.cboBank},
        {form.cboBank, Qt::Key_Enter, form.cboType},
        {form.cboType, Qt::Key_Return, form.dtpDate},  // hidden and disabled fields are skipped
        {form.dtpDate, Qt::Key_Return, form.txtQty},
        {form.txtQty, Qt::Key_Return, form.chkSenior},
        {form.chkSenior, Qt::Key_Return, form.txtRemarks},
        {form.txtPassword, Qt::Key_Return, form.txtFree},
        {form.txtLate, Qt::Key_Return, form.txtPayor},  // round to the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString());
        focus(c.from);
        press(c.key);
        EXPECT_EQ(focused(), c.expected);
    }
    EXPECT_EQ(form.cboBank->count(), 2);  // Enter did not add the text as an item
    EXPECT_EQ(form.saves, 0);
}

TEST_F(EntryBehaviourTest, EnterClicksAButtonAndStaysInsideMultiLineText)
{
    focus(form.cmdSave);
    press(Qt::Key_Return);
    // The first press leaves the focus on the button, so this one clicks it again and the count
    // reaches 2.
    press(Qt::Key_Enter);
    EXPECT_EQ(form.saves, 2);
    EXPECT_EQ(focused(), form.cmdSave);

    focus(form.txtRemarks);
    QTest::keyClicks(focused(), "ab");
    press(Qt::Key_Return);
    QTest::keyClicks(focused(), "c");
    EXPECT_EQ(form.txtRemarks->toPlainText(), "AB\nC");
    EXPECT_EQ(focused(), form.txtRemarks);

    // Excluded widgets keep Qt's own handling: Enter leaves the focus alone.
    focus(form.txtFree);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.txtFree);
}

TEST_F(EntryBehaviourTest, TypedLettersBecomeCapitalsAndTheApostropheIsIgnored)
{
    struct Case { QWidget* field; const char* typed; QString expected; };
    const Case cases[] = {
        {form.txtPayor, "dela cruz, o'neil 1-a", "DELA CRUZ, ONEIL 1-A"},
        {form.cboBank, "metro'bank", "METROBANK"},
        {form.txtRemarks, "paid'", "PAID"},
        {form.txtLate, "late", "LATE"},
        {form.txtPassword, "Pass'Word", "PassWord"},  // keeps case, still no apostrophe
        {form.txtFree, "o'k", "o'k"},  // left alone entirely
    };
    // The field types share no common text accessor. Whatever is neither a line edit nor a combo
    // box must be a plain text edit, as the last cast is unchecked.
    auto text = [](QWidget* field) {
        if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
        if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->currentText();
        return static_cast<QPlainTextEdit*>(field)->toPlainText();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        focus(c.field);
        QTest::keyClicks(focused(), c.typed);
        EXPECT_EQ(text(c.field), c.expected);
    }

    // The widget's own limits still apply to the capital letters.
    form.txtPayor->clear();
    // With room for two characters, abc gives AB: the third letter is refused as in ordinary
    // typing.
    form.txtPayor->setMaxLength(2);
    focus(form.txtPayor);
    QTest::keyClicks(focused(), "abc");
    EXPECT_EQ(form.txtPayor->text(), "AB");

    // Shortcuts are not typing: Ctrl+A still selects all.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.txtPayor->selectedText(), "AB");
}

TEST_F(EntryBehaviourTest, FocusedFieldIsCyanUntilItLosesTheFocus)
{
    // Gives txtPassword a colour of its own, so that the table also covers a field whose own
    // palette must come back, not just an inherited one.
    QPalette yellow = form.txtPassword->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    form.txtPassword->setPalette(yellow);

    // The role that shows as background differs: Base for text fields, Button for a combo box that
    // cannot be edited, Window for a check box.
    struct Case { QWidget* field; QPalette::ColorRole role; };
    const Case cases[] = {
        {form.txtPayor, QPalette::Base},
        {form.cboBank, QPalette::Base},
        {form.cboType, QPalette::Button},
        {form.dtpDate, QPalette::Base},
        {form.txtQty, QPalette::Base},
        {form.chkSenior, QPalette::Window},
        {form.txtRemarks, QPalette::Base},
        {form.txtPassword, QPalette::Base},  // has colours of its own
        {form.txtLate, QPalette::Base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        // Parks the focus on the button first, so that the field is read in its uncoloured state.
        focus(form.cmdSave);
        const QColor before = c.field->palette().color(c.role);
        // WA_SetPalette tells whether a widget has a palette of its own. Putting back only the
        // colour would leave it set on a field that merely inherited its palette before.
        const bool ownPalette = c.field->testAttribute(Qt::WA_SetPalette);
        const bool autoFill = c.field->autoFillBackground();

        focus(c.field);
        EXPECT_EQ(c.field->palette().color(c.role), ui::FocusColour());

        focus(form.cmdSave);
        EXPECT_EQ(c.field->palette().color(c.role), before);
        EXPECT_EQ(c.field->testAttribute(Qt::WA_SetPalette), ownPalette);
        EXPECT_EQ(c.field->autoFillBackground(), autoFill);
    }
    EXPECT_EQ(ui::FocusColour(), QColor(0, 255, 255));
    EXPECT_NE(form.cmdSave->palette().color(QPalette::Button), ui::FocusColour());

    // Moving from field to field hands the colour on.
    focus(form.txtPayor);
    press(Qt::Key_Return);
    EXPECT_NE(form.txtPayor->palette().color(QPalette::Base), ui::FocusColour());
    EXPECT_EQ(form.cboBank->palette().color(QPalette::Base), ui::FocusColour());

    // Opening a combo box's list keeps its colour.
    focus(form.cboType);
    // The popup takes the focus from the combo box, which must not count as leaving the field.
    form.cboType->showPopup();
    EXPECT_EQ(form.cboType->palette().color(QPalette::Button), ui::FocusColour());
    form.cboType->hidePopup();
    EXPECT_EQ(form.cboType->palette().color(QPalette::Button), ui::FocusColour());

    // A field that goes away while painted leaves nothing behind.
    focus(form.txtLate);
    // txtLate dangles from here on and must not be used again in this test.
    delete form.txtLate;
    focus(form.txtPayor);
    EXPECT_EQ(form.txtPayor->palette().color(QPalette::Base), ui::FocusColour());

    // Excluded widgets and grid cells are not painted; grid cells keep
    // their own keys.
    focus(form.txtFree);
    EXPECT_NE(form.txtFree->palette().color(QPalette::Base), ui::FocusColour());
    form.grid->setFocus();
    // The cell editor is a line edit created inside the grid, so the behaviour has to tell it
    // apart from an ordinary field of the form.
    form.grid->editItem(form.grid->item(0, 0));
    ASSERT_TRUE(qobject_cast<QLineEdit*>(focused()));
    EXPECT_NE(focused()->palette().color(QPalette::Base), ui::FocusColour());
    QTest::keyClicks(focused(), "x'");
    EXPECT_EQ(qobject_cast<QLineEdit*>(focused())->text(), "x'");
}

// In a main window with several screens open, Enter keeps to its own screen.
TEST(FocusNextField, StaysInsideItsMdiWindow)
{
    QMdiArea area;
    auto* first = new QWidget;
    auto* a1 = new QLineEdit(first);
    auto* a2 = new QLineEdit(first);
    auto* second = new QWidget;
    // This field comes after a2 in creation order, so a search across the whole window would go
    // there next.
    new QLineEdit(second);
    new QVBoxLayout(first);
    first->layout()->addWidget(a1);
    first->layout()->addWidget(a2);
    area.addSubWindow(first);
    area.addSubWindow(second);
    ui::EntryBehaviour::install(first);
    ui::EntryBehaviour::install(second);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    // addSubWindow wraps each widget in a subwindow that becomes its parent, hence the cast. The
    // first one is made active so that a2 can take the focus.
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));

    a2->setFocus();
    QTest::keyClick(a2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a1);
    EXPECT_TRUE(ui::FocusNextField(a1));
    EXPECT_EQ(QApplication::focusWidget(), a2);
}
