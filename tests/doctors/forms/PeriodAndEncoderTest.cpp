// The period-and-encoder parts as the doctors' report dialogs and the bank
// window's first tab use them: their defaults, the encoder and tax values,
// the report-shape collector check and the unseen shift list.
#include "FormsFixture.h"

#include "selection/PartsPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace formstest;
using selection::PeriodAndEncoderChoice;

namespace {

// The parts in a window of their own, as a tab holds them, with a button
// after them.
struct Host
{
    explicit Host(PeriodAndEncoderChoice choice)
    {
        auto* layout = new QVBoxLayout(&window);
        part = new selection::PartsPanel(selection::PeriodAndEncoder(choice), &window);
        layout->addWidget(part);
        next = new QPushButton("Next", &window);
        next->setObjectName("cmdNext");
        layout->addWidget(next);
        part->Load();
        window.show();
    }
    QString result(const char* name) const
    {
        selection::Results results;
        part->View(results);
        return results.value(name).toString();
    }
    QWidget window;
    selection::PartsPanel* part = nullptr;
    QPushButton* next = nullptr;
};

QString shown(QWidget& w, const char* picker) { return w.findChild<QDateEdit*>(picker)->date().toString("MM/dd/yyyy"); }

} // namespace

TEST_F(FormsTest, TheReportFormsLoadThePeriodTheUserAndTheCashierWithPerEncoderAndWithTax)
{
    Host host({.perEncoder = true, .criteriaShown = true, .shiftList = true});
    QWidget& w = host.window;
    EXPECT_EQ(shown(w, "dtpReportDate(0)"), "03/10/2026");
    EXPECT_EQ(shown(w, "dtpReportDate(1)"), "03/10/2026");
    EXPECT_EQ(boxText(w, "txtCollectorID"), "1001");
    EXPECT_EQ(boxText(w, "txtCollectorName"), "Maria L. Santos");
    EXPECT_TRUE(control<QRadioButton>(w, "optReportOption(1)")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(w, "txtCollectorID")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(w, "txtCollectorName")->isReadOnly());
    EXPECT_TRUE(control<QRadioButton>(w, "optOptions(0)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(w, "optOptions(0)")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(w, "optOptions(0)")->isVisible());
    // The shift frame is there, never seen, all shifts chosen, its list closed.
    EXPECT_FALSE(control<QComboBox>(w, "cmbShift")->isVisible());
    EXPECT_TRUE(control<QRadioButton>(w, "optShift(0)")->isChecked());
    EXPECT_FALSE(control<QComboBox>(w, "cmbShift")->isEnabled());
    EXPECT_EQ(host.result("StartDate"), "03/10/2026");
    EXPECT_EQ(host.result("SelectedCollector"), "1001");
    EXPECT_EQ(host.result("TaxFlag"), "W");
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(FormsTest, TheBankTabLoadsAllEncodersWithTheCodeBoxOpenAndNoCriteriaOrShifts)
{
    Host host({.perEncoder = false, .criteriaShown = false, .shiftList = false});
    QWidget& w = host.window;
    EXPECT_TRUE(control<QRadioButton>(w, "optReportOption(0)")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(w, "txtCollectorID")->isEnabled());
    EXPECT_EQ(boxText(w, "txtCollectorID"), "1001");
    EXPECT_EQ(host.result("SelectedCollector"), "");
    EXPECT_FALSE(w.findChild<QRadioButton*>("optOptions(0)")->isVisible());
    EXPECT_EQ(host.result("TaxFlag"), "W");
    EXPECT_EQ(w.findChild<QComboBox*>("cmbShift"), nullptr);
}

TEST_F(FormsTest, TheEncoderIsTheTrimmedCodeUnderPerEncoderAndEmptyUnderAllEncoders)
{
    struct Case
    {
        const char* option;
        QString typed;
        QString encoder;
        bool codeBoxOpen;
    };
    const Case cases[] = {
        {"optReportOption(1)", " 2001  ", "2001", true},
        {"optReportOption(0)", "2001", "", false},
        {"optReportOption(1)", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + (" '" + c.typed + "'").toStdString());
        Host host(PeriodAndEncoderChoice{});
        control<QLineEdit>(host.window, "txtCollectorID")->setText(c.typed);
        click(host.window, c.option);
        EXPECT_EQ(control<QLineEdit>(host.window, "txtCollectorID")->isEnabled(), c.codeBoxOpen);
        EXPECT_EQ(host.result("SelectedCollector"), c.encoder);
    }
}

// Typed as a cashier types and left by Tab for the next field.
TEST_F(FormsTest, TheCollectorCheckOfTheReportShape)
{
    struct Case
    {
        QString typed;
        QString name;
        QStringList messages;
        bool focusStays;
    };
    const Case cases[] = {
        {"2001", "Ramon D. Cruz", {}, false},
        {"9999", "", {NotFound}, true},
        {"", "", {}, false},
        // Blanks are part of what is checked: not on file.
        {" 2001", "", {NotFound}, true},
        // An apostrophe goes to the server as text, not as SQL.
        {"20'01", "", {NotFound}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("'" + c.typed + "'").toStdString());
        Host host(PeriodAndEncoderChoice{});
        const qsizetype before = boxes.texts().size();
        type(host.window, "txtCollectorID", c.typed);
        // Typing empties the name at once.
        EXPECT_EQ(boxText(host.window, "txtCollectorName"), "");
        QTest::keyClick(control<QLineEdit>(host.window, "txtCollectorID"), Qt::Key_Tab);
        EXPECT_EQ(boxText(host.window, "txtCollectorName"), c.name);
        EXPECT_EQ(boxes.texts().mid(before), c.messages);
        EXPECT_EQ(QApplication::focusWidget() == control<QWidget>(host.window, "txtCollectorID"), c.focusStays);
        // Allows() answers as the check does while the focus is in the box.
        if (c.focusStays) {
            EXPECT_FALSE(host.part->Allows());
        }
    }
}

TEST_F(FormsTest, EnterInTheCodeBoxOrADatePickerMovesToTheNextField)
{
    Host host(PeriodAndEncoderChoice{});
    envtest::activate(host.window);
    for (const char* field : {"dtpReportDate(0)", "dtpReportDate(1)"}) {
        SCOPED_TRACE(field);
        auto* picker = control<QDateEdit>(host.window, field);
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), picker);
    }
    auto* code = control<QLineEdit>(host.window, "txtCollectorID");
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), code);
    EXPECT_EQ(boxText(host.window, "txtCollectorName"), "Maria L. Santos");
}

// The run's shift number minus one chooses the list's item; a number whose
// item the list does not have chooses none, and the dialog opens all the same.
TEST_F(FormsTest, TheShiftListChoosesTheShiftMinusOneOrNothing)
{
    struct Case
    {
        QString shift;
        int item;
    };
    const Case cases[] = {{"1", 0}, {"3", 2}, {"4", -1}, {"0", -1}, {"-2", -1}, {"2.5", -1}, {"X", -1}, {"", -1}};
    selection::SelectionDialog& copy = *selection::SelectionDialogNamed("frmDoctorsCopy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift.toStdString());
        session::Working().Shift = c.shift;
        QDialog& form = copy.Load();
        form.show();
        EXPECT_TRUE(form.isVisible());
        auto* list = control<QComboBox>(form, "cmbShift");
        // Under the build's edition only the in-patient shifts are listed.
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), "MORNING");
        EXPECT_EQ(list->currentIndex(), c.item);
        copy.Reset();
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
}

// A window that loads the parts again starts afresh: the first encoder
// option chosen and the code box open, whatever was clicked before.
TEST_F(FormsTest, ALoadAgainChoosesTheFirstEncoderOptionAndOpensTheCodeBox)
{
    Host host(PeriodAndEncoderChoice{});
    click(host.window, "optReportOption(0)");
    EXPECT_FALSE(control<QLineEdit>(host.window, "txtCollectorID")->isEnabled());
    host.part->Load();
    EXPECT_TRUE(control<QRadioButton>(host.window, "optReportOption(1)")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(host.window, "txtCollectorID")->isEnabled());
    EXPECT_EQ(host.result("SelectedCollector"), "1001");
}
