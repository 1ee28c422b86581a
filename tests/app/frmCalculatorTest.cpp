// The calculator worked as a user works it: clicks on its drawn keys by
// name, keys typed while the focus holder or the window has the focus, and
// the Edit and View menus.

#include "app/frmCalculator.h"
#include "controls/XPButton.h"
#include "support/MessageBoxScript.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using app::frmCalculator;
using controls::XPButton;

namespace {

// One calculator window, shown and active, that a test drives through the widgets' object names.
// Tests make a new one wherever a pending operator, the memory or the focus of an earlier step
// must not carry over.
struct Calculator
{
    frmCalculator window;
    QStringList clicked;

    // hasFocus() is true only inside an active window, so the focus checks depend on this wait.
    // The failure is recorded with EXPECT because gtest's ASSERT macros return from the function
    // and cannot be used in a constructor.
    Calculator()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Looks the key up by object name. ASSERT does not compile in a function that returns a value,
    // so a wrong name is recorded as a failure and the null pointer is still returned.
    XPButton* key(const QString& name)
    {
        auto* button = window.findChild<XPButton*>(name);
        EXPECT_NE(button, nullptr) << name.toStdString();
        return button;
    }
    void click(const QString& name)
    {
        QTest::mouseClick(key(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Clicks the keys whose captions the text spells, one character each:
    // digits, ".", "+-x/", "=", "%", "~" for "+/-", "r" for "1/x", "q" for Sqrt.
    void keys(const QString& text)
    {
        // Zero has a key of its own, outside the cmd_digits(1) to cmd_digits(9) pattern, so it
        // stands in this map and is excluded from the digit branch below. A character that is
        // neither a digit nor listed here yields an empty key name, so a new symbol needs an entry
        // first.
        static const QMap<QChar, QString> names = {
            {'0', "XPButton1cmdzero"}, {'.', "cmdpoint"}, {'+', "cmdplus"}, {'-', "cmdminus"},
            {'x', "cmdmultiply"}, {'/', "cmddivide"}, {'=', "cmdequal"}, {'%', "cmdpercentage"},
            {'~', "cmdplusminus"}, {'r', "cmdreciprocal"}, {'q', "cmdsqrt"}};
        for (QChar c : text)
            click(c.isDigit() && c != '0' ? QString("cmd_digits(%1)").arg(c) : names.value(c));
    }
    QString display() { return window.findChild<QLineEdit*>("display")->text(); }
    QString indicator() { return window.findChild<QLineEdit*>("lbl_app")->text(); }
    // Can be read while the box is hidden, because findChild() also finds widgets that are not
    // visible.
    QString memory() { return window.findChild<QLineEdit*>("tmp")->text(); }
    QPushButton* holder() { return window.findChild<QPushButton*>("Command1"); }
    // Triggers the action directly, without opening its menu. If the action opens a modal dialog,
    // this call returns only once that dialog has closed.
    void menu(const QString& item) { window.findChild<QAction*>(item)->trigger(); }
};

} // namespace

TEST(frmCalculator, OpensWithZeroAndTheFocusHolderFocused)
{
    Calculator calc;
    EXPECT_EQ(calc.display(), "0");
    EXPECT_TRUE(calc.indicator().isEmpty());
    EXPECT_TRUE(calc.holder()->hasFocus());
    EXPECT_FALSE(calc.window.findChild<QLineEdit*>("tmp")->isVisible());
    EXPECT_TRUE(calc.window.findChild<QAction*>("standard")->isChecked());
    // The title is read before its first scroll step and ends in three spaces. CaptionScrolls
    // expects the same text with the first letter moved to the end.
    EXPECT_EQ(calc.window.windowTitle(), "Calculator   ");
}

TEST(frmCalculator, KeySequencesShowTheirResults)
{
    // A repeated "=" keeps the first operand and takes the display as the second: "2+3==" gives
    // 2+3=5, then 2+5=7, and a third "=" gives 2+7=9. In the same way "10-3==" gives 7, then
    // 10-7=3. Percent takes that share of the first operand, so "200/15%" is 200*15/100=30.
    // Results carry at most 15 significant digits with trailing zeros dropped, which is why the
    // root of 2 ends in ...3731.
    const struct { const char* keys; const char* shown; } cases[] = {
        {"2+3=", "5"},
        {"2+3==", "7"},
        {"2+3===", "9"},
        {"10-3==", "3"},
        {"2+3+4=", "7"},       // the second "+" drops the 2
        {"6x7=", "42"},
        {"1/3=", "0.333333333333333"},
        {"7/0=", "0"},         // no division by zero, no message
        {"=", "0"},            // no operator: nothing changes
        {"200/15%", "30"},
        {"50+10%", "10"},      // percent only after a division
        {"200/0%", "0"},
        {"2+3=1", "51"},       // digits go on after a result
        {"12.5.", "12.5"},
        {"5+.", "0."},
        {"5.~", "-5"},
        {"0~", "0"},
        {"4r", "0.25"},
        {"0r", "0"},
        {"9q", "3"},
        {"2q", "1.4142135623731"},
        {"4~q", "-4"},         // no square root of a negative number
        {"0003", "3"},
    };
    for (const auto& c : cases) {
        // A new window for each row, so that the operand and operator left by one sequence cannot
        // change the next.
        Calculator calc;
        calc.keys(c.keys);
        EXPECT_EQ(calc.display(), c.shown) << c.keys;
    }
}

// The indicator follows the latest operation: the percent sign replaces the "/", and the square
// root then replaces the percent sign.
TEST(frmCalculator, IndicatorShowsTheOperatorPercentAndSquareRoot)
{
    Calculator calc;
    calc.keys("200/");
    EXPECT_EQ(calc.indicator(), "/");
    EXPECT_EQ(calc.window.findChild<QLineEdit*>("lbl_app")->toolTip(), "operator been used");
    calc.keys("15%");
    EXPECT_EQ(calc.indicator(), "%");
    calc.keys("q");
    EXPECT_EQ(calc.indicator(), "Sq");
}

TEST(frmCalculator, ReciprocalSetsTheDisplayTooltipAndGivesTheFocusHolderTheFocus)
{
    Calculator calc;
    // Clicking the 4 moves the focus to the window, so the focus check below can pass only if the
    // reciprocal key hands it back.
    calc.keys("4r");
    EXPECT_EQ(calc.window.findChild<QLineEdit*>("display")->toolTip(), "0.25");
    EXPECT_TRUE(calc.holder()->hasFocus());
}

TEST(frmCalculator, DisplayKeepsItsFirst32Characters)
{
    Calculator calc;
    // Types 1 to 9 over and over, 40 digits in all. The 32 that stay are three full runs (27
    // digits) and then 12345; the last eight are dropped.
    for (int i = 0; i < 40; ++i)
        calc.keys(QString::number(i % 9 + 1));
    EXPECT_EQ(calc.display(), "12345678912345678912345678912345");
}

TEST(frmCalculator, BackspaceClearEntryAndClear)
{
    Calculator calc;
    calc.keys("7");
    calc.click("cmdbackspace");
    EXPECT_EQ(calc.display(), "0");

    // CE keeps the pending operation.
    calc.keys("8+9");
    calc.click("cmdempty");
    EXPECT_EQ(calc.display(), "0");
    EXPECT_EQ(calc.indicator(), "+");
    // The 8 and the "+" outlive CE, so the new entry completes 8+1=9. After C further down, "4="
    // has no operator to apply and stays 4.
    calc.keys("1=");
    EXPECT_EQ(calc.display(), "9");

    // C drops it.
    calc.keys("+2");
    calc.click("cmdclear");
    EXPECT_EQ(calc.display(), "0");
    EXPECT_TRUE(calc.indicator().isEmpty());
    calc.keys("4=");
    EXPECT_EQ(calc.display(), "4");
}

TEST(frmCalculator, MemoryStoreRecallAndClearGoThroughTheClipboard)
{
    Calculator calc;
    // Puts a different text on the clipboard first, so that the "12" found there later can only
    // come from the store key.
    QGuiApplication::clipboard()->setText("earlier");
    calc.keys("12");
    calc.click("cmdms");
    EXPECT_EQ(calc.indicator(), "M");
    EXPECT_EQ(calc.memory(), "12");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    EXPECT_TRUE(calc.holder()->hasFocus());

    // C empties the display but leaves the "M" standing, and the recall key then brings the 12
    // back. The "M" goes only when C is pressed while an operator is showing, as the next steps
    // check.
    calc.click("cmdclear");
    EXPECT_EQ(calc.display(), "0");
    EXPECT_EQ(calc.indicator(), "M");
    calc.click("cmdmr");
    EXPECT_EQ(calc.display(), "12");

    // An operator replaces the "M"; C then empties the indicator although
    // the memory still holds the value.
    calc.keys("+");
    EXPECT_EQ(calc.indicator(), "+");
    calc.click("cmdclear");
    EXPECT_TRUE(calc.indicator().isEmpty());
    EXPECT_EQ(calc.memory(), "12");

    calc.click("cmdmc");
    EXPECT_TRUE(calc.memory().isEmpty());
    EXPECT_TRUE(calc.indicator().isEmpty());
    // Recall with an empty memory leaves the display at "0" rather than blanking it.
    calc.click("cmdmr");
    EXPECT_EQ(calc.display(), "0");
}

// The second press would make 10 if the key summed; the memory stays at 5 because the display
// overwrites it.
TEST(frmCalculator, MemoryAddReplacesTheMemory)
{
    Calculator calc;
    calc.keys("5");
    calc.click("cmdmemplus");
    calc.click("cmdmemplus");
    EXPECT_EQ(calc.memory(), "5");
    EXPECT_EQ(calc.indicator(), "M");
}

TEST(frmCalculator, MemoryBoxShowsWithTheViewMenu)
{
    Calculator calc;
    calc.menu("memshoworhide");
    EXPECT_TRUE(calc.window.findChild<QLineEdit*>("tmp")->isVisible());
    calc.menu("memshoworhide");
    EXPECT_FALSE(calc.window.findChild<QLineEdit*>("tmp")->isVisible());
}

TEST(frmCalculator, CopyAndPaste)
{
    Calculator calc;
    calc.keys("3.5");
    calc.menu("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3.5");

    // Paste only onto a display that reads "0".
    QGuiApplication::clipboard()->setText("77");
    calc.menu("Paste");
    EXPECT_EQ(calc.display(), "3.5");
    calc.click("cmdclear");
    QGuiApplication::clipboard()->setText(QString(40, '9'));
    calc.menu("Paste");
    EXPECT_EQ(calc.display(), QString(32, '9'));

    calc.click("cmdclear");
    QGuiApplication::clipboard()->clear();
    calc.menu("Paste");
    EXPECT_EQ(calc.display(), "0");

    // Pasted text that is no number is read as 0 by the operations.
    QGuiApplication::clipboard()->setText("abc");
    calc.menu("Paste");
    // "abc" counts as 0 when the operator takes it as the first operand, so the sum is 0+4=4.
    calc.keys("+4=");
    EXPECT_EQ(calc.display(), "4");
}

TEST(frmCalculator, KeyboardOfTheFocusHolder)
{
    // Keys are sent straight to the focus holder. Return, keypad Enter and Space all act as "=".
    // On a US layout Shift+5 and Shift+0 arrive as Key_Percent and Key_ParenRight, and are
    // expected to enter 5 and 0. The operators in these rows carry the keypad modifier, and the
    // row with a plain "-" shows that the main-row key is ignored.
    const struct { QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys; const char* shown; } cases[] = {
        {{{Qt::Key_1, {}}, {Qt::Key_2, {}}}, "12"},
        {{{Qt::Key_5, Qt::KeypadModifier}, {Qt::Key_Period, Qt::KeypadModifier},
          {Qt::Key_5, Qt::KeypadModifier}}, "5.5"},
        {{{Qt::Key_6, {}}, {Qt::Key_Asterisk, Qt::KeypadModifier}, {Qt::Key_7, {}},
          {Qt::Key_Return, {}}}, "42"},
        {{{Qt::Key_9, {}}, {Qt::Key_Slash, Qt::KeypadModifier}, {Qt::Key_3, {}},
          {Qt::Key_Space, {}}}, "3"},
        {{{Qt::Key_9, {}}, {Qt::Key_Minus, Qt::KeypadModifier}, {Qt::Key_3, {}},
          {Qt::Key_Enter, Qt::KeypadModifier}}, "6"},
        {{{Qt::Key_9, {}}, {Qt::Key_Plus, Qt::KeypadModifier}, {Qt::Key_3, {}},
          {Qt::Key_Return, {}}}, "12"},
        {{{Qt::Key_4, {}}, {Qt::Key_5, {}}, {Qt::Key_Backspace, {}}}, "4"},
        // Shift with a main-row digit still enters the digit.
        {{{Qt::Key_Percent, Qt::ShiftModifier}, {Qt::Key_ParenRight, Qt::ShiftModifier}}, "50"},
        {{{Qt::Key_5, Qt::ShiftModifier}}, "5"},
        // Main-row "-" and letters do nothing.
        {{{Qt::Key_Minus, {}}, {Qt::Key_A, {}}}, "0"},
    };
    for (const auto& c : cases) {
        Calculator calc;
        for (const auto& [key, modifiers] : c.keys)
            QTest::keyClick(calc.holder(), key, modifiers);
        EXPECT_EQ(calc.display(), c.shown) << c.shown;
    }
}

TEST(frmCalculator, KeysReleasedWhileTheWindowHasTheFocusAlwaysAppend)
{
    Calculator calc;
    calc.click("cmdclear");  // the window takes the focus
    // An ASSERT, because the results below hold only for this focus; with the focus elsewhere the
    // remaining checks would say nothing.
    ASSERT_EQ(QApplication::focusWidget(), &calc.window);
    QTest::keyClick(&calc.window, Qt::Key_0);
    QTest::keyClick(&calc.window, Qt::Key_5, Qt::KeypadModifier);
    // The opening "0" is kept and both digits are added behind it, whereas clicking "0003" on the
    // drawn keys gives "3". Backspace likewise just cuts the last character, leaving "00".
    EXPECT_EQ(calc.display(), "005");
    QTest::keyClick(&calc.window, Qt::Key_Backspace);
    EXPECT_EQ(calc.display(), "00");
}

TEST(frmCalculator, WhereTheFocusGoes)
{
    // A clicked 7, an operator and C leave the focus on the window; a clicked zero, the display
    // and the indicator give it to the holder. The steps alternate between the two, so no check
    // can pass on the focus left by the step before it.
    Calculator calc;
    calc.keys("7");
    EXPECT_EQ(QApplication::focusWidget(), &calc.window);
    calc.keys("0");
    EXPECT_TRUE(calc.holder()->hasFocus());
    calc.keys("x");
    EXPECT_EQ(QApplication::focusWidget(), &calc.window);
    QTest::mouseClick(calc.window.findChild<QLineEdit*>("display"), Qt::LeftButton);
    EXPECT_TRUE(calc.holder()->hasFocus());
    calc.click("cmdclear");
    QTest::mouseClick(calc.window.findChild<QLineEdit*>("lbl_app"), Qt::LeftButton);
    EXPECT_TRUE(calc.holder()->hasFocus());
}

TEST(frmCalculator, HoverSetsTheKeyTooltip)
{
    const struct { const char* key; const char* tip; } cases[] = {
        {"cmd_digits(7)", "7"}, {"XPButton1cmdzero", "0"}, {"cmdbackspace", "Backspace"},
        {"cmdclear", "Clear All"}, {"cmdempty", "Clear Empty"}, {"cmddivide", "\"/\" Division"},
        {"cmdmultiply", "\"x\" Multiply"}, {"cmdminus", "\"-\" Minus / Subtract"},
        {"cmdplus", "\"+\" Plus / Addition"}, {"cmdequal", "Equals to./ Answer"},
        {"cmdpoint", "\".\" Point(Decimal) "}, {"cmdplusminus", "\"+/-\" Plus Minus"},
        {"cmdpercentage", "Percentage out of 100"}, {"cmdsqrt", "Square Root"},
        {"cmdreciprocal", "Reciprocal"}, {"cmdmc", "Memory Clear"}, {"cmdmr", "Paste Memory"},
        {"cmdms", "Memory Select"}, {"cmdmemplus", "Add Memory"}};
    Calculator calc;
    for (const auto& c : cases) {
        XPButton* button = calc.key(c.key);
        QTest::mouseMove(button, QPoint(4, 4));
        // The move is also sent straight to the button, so the tooltip does not depend on the
        // platform delivering the simulated pointer movement. No button is held, which makes it a
        // plain hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        EXPECT_EQ(button->toolTip(), c.tip) << c.key;
    }
}

// Digit keys keep their blue under the pointer, while the plus key darkens from red 255 to red
// 192.
TEST(frmCalculator, KeyColours)
{
    Calculator calc;
    EXPECT_EQ(calc.key("cmd_digits(5)")->ForeColor(), QColor(0, 0, 255));
    EXPECT_EQ(calc.key("cmd_digits(5)")->ForeHover(), QColor(0, 0, 255));
    EXPECT_EQ(calc.key("cmdsqrt")->ForeHover(), QColor(0, 0, 0));
    EXPECT_EQ(calc.key("cmdplus")->ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(calc.key("cmdplus")->ForeHover(), QColor(192, 0, 0));
}

TEST(frmCalculator, CaptionScrolls)
{
    Calculator calc;
    // Polls while the event loop runs, for up to 5000 ms, until the title has moved on by one
    // character. The match is exact, so only a title with its first letter at the end passes.
    QTRY_COMPARE_WITH_TIMEOUT(calc.window.windowTitle(), QString("alculator   C"), 5000);
}

TEST(frmCalculator, ExitEndsTheProgram)
{
    Calculator calc;
    int ended = 0;
    frmCalculator::setEndProgram([&] { ++ended; });
    calc.menu("Exit");
    // The handler is static and so outlives this window, and its lambda holds a reference to the
    // local counter. It is cleared before the test returns so that no later Exit can call it.
    frmCalculator::setEndProgram({});
    EXPECT_EQ(ended, 1);
}

namespace {

// Answers the next file-open dialog with a file name, or cancels it.
void chooseFile(const QString& path)
{
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "cd1");
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            // QFileDialog declares accept() protected, while QDialog has it public. The cast makes
            // the call compile, and being virtual it still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
}

} // namespace

TEST(frmCalculator, PicturesForTheBackground)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("back.bmp");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    // Named like a picture but filled with plain text, so the refusal has to come from reading the
    // content, not from the extension. The inner block closes the file, and so writes it out,
    // before the calculator opens it.
    const QString notPicture = dir.filePath("notes.bmp");
    {
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }

    Calculator calc;
    auto* image = calc.window.findChild<QLabel*>("Image1");
    MessageBoxScript boxes;

    chooseFile(picture);
    calc.menu("backg");
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(calc.window.findChild<QLineEdit*>("display")->palette().color(QPalette::Text),
              QColor(Qt::black));

    chooseFile(notPicture);
    calc.menu("backg");
    EXPECT_EQ(boxes.texts(), QStringList({"It's Not a picture"}));
    EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
    // The refused file leaves the earlier background in place.
    EXPECT_FALSE(image->pixmap().isNull());

    // The digital look's picture is not beside the test program: nothing
    // changes and nothing is shown.
    calc.menu("Digital");
    EXPECT_FALSE(image->pixmap().isNull());
    // Still the one box from the refused file, so the Digital item added none.
    EXPECT_EQ(boxes.shown().size(), 1u);

    calc.menu("Default");
    EXPECT_TRUE(image->pixmap().isNull());

    // Cancelling the dialog gives no name, which removes the picture.
    chooseFile(picture);
    calc.menu("backg");
    chooseFile(QString());
    calc.menu("backg");
    EXPECT_TRUE(image->pixmap().isNull());
}
