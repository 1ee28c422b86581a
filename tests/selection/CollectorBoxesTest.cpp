// The collector boxes of the selection dialogs: when the check runs, which
// buttons an unknown ID holds back, and the keys of each dialog.
#include "SelectionFixture.h"

#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/ProgramTitle.h"

using seltest::NotFound;
using seltest::SelectionTest;
using selection::SelectionDialog;

namespace {

QStringList checksSent(const testsupport::Recorder& rec)
{
    return rec.matching(QRegularExpression("CollectorValidate"));
}

} // namespace

TEST_F(SelectionTest, DateCollectorHoldsAnUnknownIDAgainstViewAndCancel)
{
    open();
    testsupport::Recorder rec;
    SelectionDialog& dialog = selection::frmSelectDateCollector();
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        auto* id = control<QLineEdit>(d, "txtCollectorID");
        auto* name = control<QLineEdit>(d, "txtCollectorName");
        // Enter in the date moves on to the ID box, its text not selected.
        control<QWidget>(d, "dtpReportDate")->setFocus();
        QTest::keyClick(control<QWidget>(d, "dtpReportDate"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), id);
        EXPECT_FALSE(id->hasSelectedText());
        // The form's keys come without the entry screens' focus colour.
        EXPECT_NE(id->palette().color(QPalette::Base), ui::FocusColour());
        // Tabbing through the proposed ID looks nothing up; the terminal's
        // collector typed over it is named once the box is left.
        QTest::keyClick(id, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), id);
        EXPECT_EQ(name->text(), "Maria L. Santos");
        typeID(d, "2001");
        QTest::keyClick(id, Qt::Key_Tab);
        EXPECT_EQ(name->text(), "Ramon D. Cruz");
        // Capitals, no apostrophe; the name stays while typing.
        typeID(d, "ab'c");
        EXPECT_EQ(id->text(), "ABC");
        EXPECT_EQ(name->text(), "Ramon D. Cruz");
        QTest::keyClick(id, Qt::Key_Return);
        EXPECT_EQ(name->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), id);
        click(d, "cmdCancel");
        click(d, "cmdView");
        QTest::keyClick(id, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), id);
        // An emptied box is let go without a message.
        typeID(d, "");
        QTest::keyClick(id, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), id);
        click(d, "cmdView");
    });
    EXPECT_TRUE(dialog.Show());
    EXPECT_EQ(dialog.SelectedDate(), seltest::ServerDay);
    EXPECT_EQ(dialog.SelectedCollector(), "");
    EXPECT_EQ(boxes.texts(), QStringList(3, NotFound));
    EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::OKOnly);
    EXPECT_EQ(checksSent(rec), QStringList({"BILLING..spCash_CollectorValidate '2001'",
                                            "BILLING..spCash_CollectorValidate 'ABC'",
                                            "BILLING..spCash_CollectorValidate 'ABC'",
                                            "BILLING..spCash_CollectorValidate 'ABC'"}));
}

TEST_F(SelectionTest, ViewWithoutLeavingTheBoxChecksItFirst)
{
    open();
    SelectionDialog& dialog = selection::frmSelectDateCollector();
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        // As the button's shortcut does: a click that moves no focus.
        typeID(d, "9999");
        control<QPushButton>(d, "cmdView")->click();
        EXPECT_TRUE(d.isVisible());
        control<QPushButton>(d, "cmdView")->click();  // the same refused ID: no second message
        EXPECT_TRUE(d.isVisible());
        typeID(d, "2001 ");
        control<QPushButton>(d, "cmdView")->click();
    });
    EXPECT_TRUE(dialog.Show());
    EXPECT_EQ(dialog.SelectedCollector(), "2001");
    EXPECT_EQ(boxes.texts(), QStringList{NotFound});
}

TEST_F(SelectionTest, RangeCollectorTakesTypedTextAsItIsAndEscapesWithoutTheCheck)
{
    open();
    SelectionDialog& dialog = selection::frmSelectDateRangeCollector();
    // An earlier use's collector.
    ModalDriver first;
    first.on(dialog.Name(), [&](QWidget& d) { click(d, "cmdView"); });
    EXPECT_TRUE(dialog.Show());
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        typeID(d, "ab'");
        auto* id = control<QLineEdit>(d, "txtCollectorID");
        EXPECT_EQ(id->text(), "ab'");
        click(d, "cmdCancel");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), id);
        QTest::keyClick(id, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Show());
    EXPECT_EQ(dialog.StartDate(), "");
    EXPECT_EQ(dialog.EndDate(), "");
    EXPECT_EQ(dialog.SelectedCollector(), "2001");
    EXPECT_EQ(boxes.texts(), QStringList{NotFound});
}

TEST_F(SelectionTest, ReportDialogsHoldViewButNotCancel)
{
    open();
    testsupport::Recorder rec;
    SelectionDialog& dialog = selection::frmReportRangeORShift();
    static_cast<QLineEdit*>(dialog.Control("txtStartORVat"))->setText("0000101");
    ModalDriver driver;
    driver.on(dialog.Name(), [&](QWidget& d) {
        envtest::activate(d);
        typeID(d, "99");
        // Typing empties the name at once.
        EXPECT_EQ(control<QLineEdit>(d, "txtCollectorName")->text(), "");
        click(d, "cmdView");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(d, "txtCollectorID"));
        click(d, "cmdCancel");
    });
    EXPECT_FALSE(dialog.Show());
    EXPECT_EQ(boxes.texts(), QStringList{NotFound});
    EXPECT_EQ(checksSent(rec), QStringList{"BILLING..spCash_CollectorValidate '99'"});
    EXPECT_EQ(dialog.SelectedStartORVat(), "");
    EXPECT_EQ(dialog.SelectedCollector(), "");
}
