/*
 * Builds a calculator window in code and runs it from mouse, keyboard and menus. The text of the
 * display is the working value: digits are added to it, number() reads it and showValue() writes
 * results back. Operator() puts aside the shown number and the sign, and Equals() later combines
 * them with what is shown then. Keystrokes are handled in two places: eventFilter() while
 * Command1, covered by the display, has the focus, and keyReleaseEvent() while the window itself
 * has it. Many handlers therefore end by moving the focus to one of these two.
 */
#include "app/frmCalculator.h"

#include "controls/XPButton.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Holds the action behind Edit, Exit, shared by all calculator windows. It ends the process unless
// setEndProgram() has put another action in its place.
std::function<void()>& endProgram()
{
    static std::function<void()> end = [] { std::exit(0); };
    return end;
}

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor DarkRed(192, 0, 0);
const QColor Black(0, 0, 0);

// The whole text as a number, or nothing: the square root and the
// reciprocal's tooltip read the display this strictly.
bool strictNumber(const QString& text, double& value)
{
    // The whole text must pass as a number, whereas number() is content with less.
    if (!text::IsNumeric(text))
        return false;
    QString plain = text;
    // Grouping commas are taken out before the conversion: "1,234" reaches Val() as "1234".
    plain.remove(QLatin1Char(','));
    value = text::Val(plain);
    return std::isfinite(value);
}

} // namespace

void frmCalculator::setEndProgram(std::function<void()> end)
{
    // An empty function brings back the default, so the Exit item always has something it can
    // call.
    endProgram() = end ? std::move(end) : [] { std::exit(0); };
}

int frmCalculator::px(int twips) const
{
    // A twip is 1/1440 of an inch. At 96 dots per inch the window width of 3855 twips becomes 3855
    // * 96 / 1440 = 257 pixels.
    return qRound(twips * logicalDpiX() / 1440.0);
}

controls::XPButton* frmCalculator::addKey(const QString& name, const QString& caption, int left,
                                           int top, int width, int height, bool blue,
                                           const QColor& hover)
{
    // The key is a child of the central widget, so setCentralWidget() must have run before the
    // first key is added.
    auto* key = new controls::XPButton(centralWidget());
    key->setObjectName(name);
    key->setGeometry(px(left), px(top), px(width), px(height));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    key->SetFont(font);
    key->SetCaption(caption);
    // The flag picks only the colour at rest; the colour under the mouse comes separately in
    // hover.
    key->SetForeColor(blue ? Blue : Red);
    key->SetForeHover(hover);
    return key;
}

frmCalculator::frmCalculator(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Calculator   "));
    // The window itself can hold the focus; its key-up handler then works.
    setFocusPolicy(Qt::ClickFocus);

    auto* area = new QWidget(this);
    setCentralWidget(area);

    // Made first, so that it lies beneath the widgets created after it and serves as their
    // background. It covers the whole area under the menu bar, and a picture is stretched to fit.
    Image1 = ui::named<QLabel>(area, QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, px(3855), px(3255));
    Image1->setScaledContents(true);

    // The display's rectangle covers this button completely. It must be created before the
    // display, since later siblings are stacked on top.
    Command1 = ui::named<QPushButton>(area, QStringLiteral("Command1"), QStringLiteral("Form Set focus"));
    Command1->setGeometry(px(1320), px(120), px(1215), px(255));
    Command1->setAutoDefault(false);
    // Lets eventFilter() see typed keys before the button handles them.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmCalculator::Equals);

    // The display lies over the focus holder, which keeps the focus unseen.
    display = new QLineEdit(QStringLiteral("0"), area);
    display->setObjectName(QStringLiteral("display"));
    display->setGeometry(px(240), px(120), px(3450), px(345));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setReadOnly(true);
    // The limit holds for text set by the program too, so pasted text or a long row of digits is
    // cut at 32 characters.
    display->setMaxLength(32);
    display->setToolTip(QStringLiteral("Screen"));
    display->setFocusPolicy(Qt::ClickFocus);
    QPalette displayColours = display->palette();
    displayColours.setColor(QPalette::Text, QColor(64, 64, 64));
    display->setPalette(displayColours);
    display->installEventFilter(this);
    // Keeps the display from staying empty: clear(), Backspace on the last character and the
    // recall of an empty memory all end in "0". Setting "0" fires the signal once more, but with a
    // text that is not empty, so it stops there.
    connect(display, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            display->setText(QStringLiteral("0"));
    });

    // This box is the calculator's memory itself, not a view of it. Its text is kept while it is
    // hidden, and the View menu only shows or hides it.
    tmp = ui::box(area, QStringLiteral("tmp"));
    tmp->setGeometry(px(240), px(120), px(495), px(345));
    tmp->setEnabled(false);
    tmp->setReadOnly(true);
    tmp->setToolTip(QStringLiteral("Memory stores here"));
    tmp->hide();

    lbl_app = ui::box(area, QStringLiteral("lbl_app"));
    lbl_app->setGeometry(px(240), px(600), px(450), px(375));
    lbl_app->setReadOnly(true);
    lbl_app->setAlignment(Qt::AlignCenter);
    QFont indicatorFont(QStringLiteral("MS Sans Serif"));
    indicatorFont.setPointSizeF(8.25);
    indicatorFont.setBold(true);
    lbl_app->setFont(indicatorFont);
    lbl_app->setFocusPolicy(Qt::ClickFocus);
    QPalette indicatorColours = lbl_app->palette();
    // The box takes the colour of a button, so that it looks like an indicator and not like a
    // field to type in.
    indicatorColours.setColor(QPalette::Base, indicatorColours.color(QPalette::Button));
    lbl_app->setPalette(indicatorColours);
    lbl_app->setCursor(Qt::ArrowCursor);
    lbl_app->installEventFilter(this);

    // The keys.
    auto* backspace = addKey("cmdbackspace", "Backspace", 840, 600, 945, 405, false, DarkRed);
    auto* empty = addKey("cmdempty", "CE", 1835, 600, 885, 405, false, DarkRed);
    auto* clear = addKey("cmdclear", "C", 2760, 600, 870, 405, false, DarkRed);
    const int rows[] = {1200, 1680, 2160, 2640};
    const int cols[] = {180, 840, 1425, 1995, 2565, 3135};
    // Places a key of the common size by row and column. Row 3, column 5, for example, puts the
    // equals key at left 3135 and top 2640 twips.
    auto key = [&](const char* name, const char* caption, int row, int col, bool blue,
                   const QColor& hover) {
        return addKey(name, caption, cols[col], rows[row], 510, 405, blue, hover);
    };
    auto* mc = key("cmdmc", "MC", 0, 0, false, DarkRed);
    auto* mr = key("cmdmr", "MR", 1, 0, false, DarkRed);
    auto* ms = key("cmdms", "MS", 2, 0, false, DarkRed);
    auto* mplus = key("cmdmemplus", "M+", 3, 0, false, DarkRed);
    for (int digit = 1; digit <= 9; ++digit) {
        // Puts 7, 8, 9 in the top row and 1, 2, 3 in the third. Digit 5 gives row 2 - 4 / 3 = 1
        // and column 1 + 4 % 3 = 2, the middle of the block; digit 9 gives row 0 and column 3.
        auto* d = key("", "", 2 - (digit - 1) / 3, 1 + (digit - 1) % 3, true, Blue);
        // The name replaces the empty one given to key(); the loop that sets tooltips below finds
        // the digit keys by its beginning.
        d->setObjectName(QStringLiteral("cmd_digits(%1)").arg(digit));
        d->SetCaption(QString::number(digit));
        connect(d, &controls::XPButton::Click, this, [this, d] { Digit(d->Caption()); });
    }
    auto* zero = key("XPButton1cmdzero", "0", 3, 1, true, Black);
    QFont zeroFont(QStringLiteral("MS Sans Serif"));
    zeroFont.setPointSizeF(8.25);
    zero->SetFont(zeroFont);
    auto* plusminus = key("cmdplusminus", "+/-", 3, 2, true, Black);
    auto* point = key("cmdpoint", ".", 3, 3, true, Black);
    auto* divide = key("cmddivide", "/", 0, 4, false, DarkRed);
    auto* multiply = key("cmdmultiply", "x", 1, 4, false, DarkRed);
    auto* minus = key("cmdminus", "-", 2, 4, false, DarkRed);
    auto* plus = key("cmdplus", "+", 3, 4, false, DarkRed);
    auto* sqrtKey = key("cmdsqrt", "Sqrt", 0, 5, true, Black);
    auto* percentage = key("cmdpercentage", "%", 1, 5, true, Black);
    auto* reciprocal = key("cmdreciprocal", "1/x", 2, 5, true, Black);
    auto* equal = key("cmdequal", "=", 3, 5, false, DarkRed);

    using controls::XPButton;
    connect(zero, &XPButton::Click, this, [this] {
        // The focus goes to the holder first, so that typing can go on from the keyboard after a
        // click on 0.
        focusHolder();
        Digit(QStringLiteral("0"));
    });
    connect(point, &XPButton::Click, this, &frmCalculator::Point);
    connect(plus, &XPButton::Click, this, [this] { Operator(QStringLiteral("+")); });
    connect(minus, &XPButton::Click, this, [this] { Operator(QStringLiteral("-")); });
    connect(multiply, &XPButton::Click, this, [this] { Operator(QStringLiteral("x")); });
    connect(divide, &XPButton::Click, this, [this] { Operator(QStringLiteral("/")); });
    connect(equal, &XPButton::Click, this, &frmCalculator::Equals);
    connect(percentage, &XPButton::Click, this, &frmCalculator::Percent);
    connect(sqrtKey, &XPButton::Click, this, &frmCalculator::SquareRoot);
    connect(reciprocal, &XPButton::Click, this, &frmCalculator::Reciprocal);
    connect(plusminus, &XPButton::Click, this, &frmCalculator::ChangeSign);
    connect(backspace, &XPButton::Click, this, &frmCalculator::Backspace);
    // True sends the focus to the holder after storing; the M+ key passes false and leaves that to
    // its mouse-up handler.
    connect(ms, &XPButton::Click, this, [this] { MemoryStore(true); });
    connect(mplus, &XPButton::Click, this, [this] { MemoryStore(false); });
    connect(mr, &XPButton::Click, this, &frmCalculator::MemoryRecall);
    // These three act when a mouse button is released over them.
    connect(empty, &XPButton::MouseUp, this, [this](int&, int&, float&, float&) { ClearEntry(); });
    connect(clear, &XPButton::MouseUp, this, [this](int&, int&, float&, float&) { Clear(); });
    connect(mc, &XPButton::MouseUp, this, [this](int&, int&, float&, float&) { MemoryClear(); });
    // Moving the mouse over MS already gives the window the focus; the click then hands it to the
    // holder.
    connect(ms, &XPButton::MouseMove, this,
            [this](int&, int&, float&, float&) { takeWindowFocus(); });

    const QList<std::pair<XPButton*, QString>> tips = {
        {backspace, "Backspace"}, {clear, "Clear All"}, {empty, "Clear Empty"},
        {divide, "\"/\" Division"}, {multiply, "\"x\" Multiply"},
        {minus, "\"-\" Minus / Subtract"}, {plus, "\"+\" Plus / Addition"},
        {equal, "Equals to./ Answer"}, {point, "\".\" Point(Decimal) "},
        {plusminus, "\"+/-\" Plus Minus"}, {percentage, "Percentage out of 100"},
        {sqrtKey, "Square Root"}, {reciprocal, "Reciprocal"}, {mc, "Memory Clear"},
        {mr, "Paste Memory"}, {ms, "Memory Select"}, {mplus, "Add Memory"}, {zero, "0"}};
    // The tip is set when the mouse comes over the key. The digit keys are not in the list and use
    // their caption instead.
    for (const auto& [button, tip] : tips)
        connect(button, &XPButton::MouseOver, button, [button, tip] { button->setToolTip(tip); });

    for (auto* button : area->findChildren<XPButton*>()) {
        if (button->objectName().startsWith(QLatin1String("cmd_digits")))
            connect(button, &XPButton::MouseOver, button,
                    [button] { button->setToolTip(button->Caption()); });
        // These three are left out because their own handlers give the focus to Command1, and this
        // one would move it to the window. For the other keys a mouse release lets
        // keyReleaseEvent() take the typing.
        if (button != reciprocal && button != zero && button != ms)
            connect(button, &XPButton::MouseUp, this,
                    [this](int&, int&, float&, float&) { takeWindowFocus(); });
    }
    // The filter sends the focus on from these three keys as soon as they receive it;
    // eventFilter() tells them apart by object name.
    multiply->installEventFilter(this);
    reciprocal->installEventFilter(this);
    zero->installEventFilter(this);

    // Menus.
    auto item = [](QMenu* menu, const char* text, const char* name, const char* shortcut) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        // A null shortcut means that the item is reached through the menu alone.
        if (shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        return action;
    };
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    connect(item(edit, "Copy", "Copy", "Ctrl+C"), &QAction::triggered, this, &frmCalculator::Copy);
    connect(item(edit, "Paste", "Paste", "Ctrl+V"), &QAction::triggered, this, &frmCalculator::Paste);
    edit->addSeparator();
    // The action is looked up at the moment of the click, so one set after the window was built is
    // still used.
    connect(item(edit, "Exit", "Exit", "Ctrl+E"), &QAction::triggered, this, [] { endProgram()(); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    standard = item(view, "Standard", "standard", "Ctrl+S");
    standard->setCheckable(true);
    standard->setChecked(true);
    view->addSeparator();
    // Starts unchecked, which matches the hidden memory box; from then on the check mark and the
    // box change together.
    memshoworhide = item(view, "Memory", "memshoworhide", nullptr);
    memshoworhide->setCheckable(true);
    connect(memshoworhide, &QAction::toggled, tmp, &QWidget::setVisible);
    view->addSeparator();
    connect(item(view, "Insert picture", "backg", nullptr), &QAction::triggered, this,
            &frmCalculator::InsertPicture);
    connect(item(view, "Digital Look", "Digital", "Ctrl+L"), &QAction::triggered, this,
            &frmCalculator::DigitalLook);
    connect(item(view, "Default Look", "Default", "Ctrl+D"), &QAction::triggered, this,
            &frmCalculator::DefaultLook);

    Timer1 = ui::named<QTimer>(this, QStringLiteral("Timer1"));
    // The title moves on by one character every half second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] {
        const QString title = windowTitle();
        // An empty title has no first character to move. Otherwise "Calculator   " becomes
        // "alculator   C", and after 13 steps, or 6.5 seconds, it is back where it began. The
        // trailing blanks keep the end of the word apart from its start.
        if (!title.isEmpty())
            setWindowTitle(title.mid(1) + title.at(0));
    });
    Timer1->start();

    // The height of the menu bar is added so that the area below it keeps its full 3255 twips.
    setFixedSize(px(3855), px(3255) + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The keyboard works at once, through the holder, without a click first.
    Command1->setFocus();
}

// ---- numbers ---------------------------------------------------------------

double frmCalculator::number(const QString& text) const
{
    // Only a decimal number counts; "&H" and "&O" forms are no numbers here.
    QString plain = text;
    // Blanks are removed only for the test, so that a "&" with blanks before it is recognized too;
    // the conversion gets the text as it was.
    plain.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    if (plain.startsWith(QLatin1Char('&')))
        return 0;
    return text::Val(text);
}

void frmCalculator::showValue(double value)
{
    // A result beyond a double's range would show as no number at all;
    // the display keeps what it showed instead.
    if (!std::isfinite(value))
        return;
    display->setText(text::FormatDefault(value));
}

void frmCalculator::takeWindowFocus()
{
    // From here on keyReleaseEvent() takes the typing. It knows digits and Backspace only; the
    // point, the operators and Enter need the focus on Command1.
    setFocus(Qt::OtherFocusReason);
}

void frmCalculator::focusHolder()
{
    // From here on the keys go through eventFilter() to holderKey(), which handles digits, the
    // point, the operators, Backspace and Enter.
    Command1->setFocus(Qt::OtherFocusReason);
}

void frmCalculator::setIndicator(const QString& text, const QColor& color)
{
    lbl_app->setText(text);
    // The colour sits in the palette, so a later setText() alone keeps the colour of the previous
    // mark.
    QPalette colours = lbl_app->palette();
    colours.setColor(QPalette::Text, color);
    lbl_app->setPalette(colours);
}

// ---- keys ------------------------------------------------------------------

void frmCalculator::Digit(const QString& digit)
{
    // Only a lone "0" is replaced: "0" and 7 give "7", while "0." and 7 give "0.7".
    if (display->text() == QLatin1String("0"))
        display->setText(digit);
    else
        display->setText(display->text() + digit);
}

void frmCalculator::Point()
{
    // A second point is ignored. On a fresh display the zero stays, so the text becomes "0.".
    if (!display->text().contains(QLatin1Char('.')))
        display->setText(display->text() + QLatin1Char('.'));
}

void frmCalculator::Operator(const QString& sign)
{
    // Must be read before the display is cleared: clear() brings back "0" through the textChanged
    // handler, and the operand would be lost.
    FirstOperand = number(display->text());
    PendingOperator = sign;
    display->clear();
    setIndicator(sign, Red);
    lbl_app->setToolTip(QStringLiteral("operator been used"));
}

void frmCalculator::Equals()
{
    // For 12 / 4, Operator() has kept 12 and "/", the display now gives 4, and 3 is shown. Without
    // a pending operator, or when dividing by zero, the display stays as it is. The first operand
    // and the operator are not reset here; Operator() or Clear() changes them.
    SecondOperand = number(display->text());
    if (PendingOperator == QLatin1String("+"))
        showValue(FirstOperand + SecondOperand);
    else if (PendingOperator == QLatin1String("-"))
        showValue(FirstOperand - SecondOperand);
    else if (PendingOperator == QLatin1String("x"))
        showValue(FirstOperand * SecondOperand);
    else if (PendingOperator == QLatin1String("/") && SecondOperand != 0)
        showValue(FirstOperand / SecondOperand);
}

void frmCalculator::Percent()
{
    SecondOperand = number(display->text());
    if (PendingOperator != QLatin1String("/") || SecondOperand == 0)
        return;
    showValue((FirstOperand / 100) * SecondOperand);
    // The memory mark has precedence and is not overwritten.
    if (lbl_app->text() != QLatin1String("M"))
        lbl_app->setText(QStringLiteral("%"));
}

void frmCalculator::SquareRoot()
{
    // A negative number or a text that is no number as a whole has no
    // square root: the display and the indicator stay as they are.
    double value = 0;
    // The test for a negative value comes before the root, so neither the display nor the mark is
    // touched when there is no result.
    if (!strictNumber(display->text(), value) || value < 0)
        return;
    showValue(std::sqrt(value));
    setIndicator(QStringLiteral("Sq"), Black);
}

void frmCalculator::Reciprocal()
{
    // Two readings of the same text: the result uses the lenient one of number(), the tooltip only
    // the strict one. Zero has no reciprocal and leaves the display alone.
    const double value = number(display->text());
    if (value != 0) {
        double strict = 0;
        // Has to happen before showValue(), which replaces the text that strictNumber() reads.
        // With "4" shown, both the tooltip and the display get the reciprocal of 4, which is 0.25.
        if (strictNumber(display->text(), strict) && strict != 0)
            display->setToolTip(text::FormatDefault(1 / strict));
        showValue(1 / value);
    }
    // Runs for zero as well, so the keyboard goes on working in either case.
    focusHolder();
}

void frmCalculator::ChangeSign()
{
    const double value = number(display->text());
    // Zero is handled apart because negating a floating-point zero gives a negative zero, which
    // could show with a sign.
    showValue(value == 0 ? 0.0 : -value);
}

void frmCalculator::Backspace()
{
    // "12" becomes "1". A single character leaves an empty text, which the textChanged handler
    // turns into "0".
    display->setText(display->text().chopped(1));
}

void frmCalculator::ClearEntry()
{
    // The first operand and the pending operator are kept, so 12 + 9, CE, 3 and = still gives 15.
    SecondOperand = 0;
    display->setText(QStringLiteral("0"));
    takeWindowFocus();
}

void frmCalculator::Clear()
{
    display->setText(QStringLiteral("0"));
    // Unlike ClearEntry(), this also forgets the first operand and the operator, so Equals() does
    // nothing until an operator is chosen again. The text in the memory box is not touched.
    FirstOperand = 0;
    SecondOperand = 0;
    PendingOperator.clear();
    takeWindowFocus();
    // The memory mark survives when it is the one shown; any other mark goes away with the
    // operator it stood for.
    if (lbl_app->text() == QLatin1String("M"))
        setIndicator(QStringLiteral("M"), Red);
    else
        lbl_app->clear();
}

void frmCalculator::MemoryStore(bool moveFocus)
{
    // The selection only shows what is being stored; the text is taken from the display directly.
    display->selectAll();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The value travels by way of the system clipboard, so storing to memory replaces whatever had
    // been copied there before.
    clipboard->clear();
    clipboard->setText(display->text());
    setIndicator(QStringLiteral("M"), Red);
    tmp->clear();
    // Replaces the earlier memory text. The text is kept, not a number, so a recall brings it back
    // just as it was shown.
    tmp->setText(clipboard->text());
    if (moveFocus)
        focusHolder();
}

void frmCalculator::MemoryRecall()
{
    // With an empty memory the display falls back to "0" through its textChanged handler.
    display->setText(tmp->text());
}

void frmCalculator::MemoryClear()
{
    takeWindowFocus();
    tmp->clear();
    // Empties the indicator whatever mark it shows, an operator sign included; the pending
    // operator itself stays in force.
    lbl_app->clear();
}

void frmCalculator::Copy()
{
    display->selectAll();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Copies the text as it is shown, without converting it to a number.
    clipboard->setText(display->text());
}

void frmCalculator::Paste()
{
    // Pastes only over a fresh display, so a number already entered is not lost.
    if (display->text() != QLatin1String("0"))
        return;
    display->clear();
    // The text is not checked here; it is read as a number when a key uses it. An empty clipboard
    // ends in "0" again.
    display->setText(QGuiApplication::clipboard()->text());
}

// ---- pictures --------------------------------------------------------------

void frmCalculator::InsertPicture()
{
    QFileDialog cd1(this);
    cd1.setObjectName(QStringLiteral("cd1"));
    // Uses Qt's own dialog, not the one of the system.
    cd1.setOption(QFileDialog::DontUseNativeDialog);
    cd1.setFileMode(QFileDialog::ExistingFile);
    cd1.setNameFilters({QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("Jpeg (*.jpg)"),
                        QStringLiteral("Gif (*.gif)"), QStringLiteral("All Files (*.*)")});
    // Stays empty when the dialog is cancelled. The picture below is then null as well, so the
    // background is removed and the display turns white.
    QString name;
    if (cd1.exec() == QDialog::Accepted && !cd1.selectedFiles().isEmpty())
        name = cd1.selectedFiles().constFirst();

    QPixmap picture;
    if (!name.isEmpty()) {
        QImageReader reader(name);
        const QImage image = reader.read();
        if (image.isNull()) {
            // Only a file that can be opened but not understood as a picture gets the message.
            // Other failures return without one, and in both cases the background and the colours
            // stay unchanged.
            const auto error = reader.error();
            if (error == QImageReader::UnsupportedFormatError
                || error == QImageReader::InvalidDataError)
                ui::MsgBox(QStringLiteral("It's Not a picture"), ui::Buttons::OKOnly,
                           ui::Icon::Exclamation);
            return;
        }
        picture = QPixmap::fromImage(image);
    }
    Image1->setPixmap(picture);
    whiteDisplay();
}

void frmCalculator::DigitalLook()
{
    // The picture is not shipped with the program; without it the
    // background stays as it is.
    QPixmap picture;
    // Looked for beside the program file, not in the current folder. Unlike the other two looks,
    // this one leaves the display's colours alone.
    if (picture.load(QCoreApplication::applicationDirPath() + QStringLiteral("/backdigital.gif")))
        Image1->setPixmap(picture);
}

void frmCalculator::DefaultLook()
{
    whiteDisplay();
    Image1->setPixmap(QPixmap());
}

void frmCalculator::whiteDisplay()
{
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    display->setPalette(colours);
}

// ---- focus and keyboard ----------------------------------------------------

bool frmCalculator::eventFilter(QObject* watched, QEvent* event)
{
    // A key that holderKey() has used ends here, so the button does not act on it a second time.
    // Other keys go on to the button.
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        bool handled = false;
        holderKey(static_cast<QKeyEvent*>(event), handled);
        if (handled)
            return true;
    }
    // Widgets that should not keep the focus pass it on the moment they get it, whether by mouse
    // or by Tab. The event itself is not held back, so the widget still sees its FocusIn.
    if (event->type() == QEvent::FocusIn) {
        const QString name = watched->objectName();
        if (watched == display || watched == lbl_app || name == QLatin1String("cmdreciprocal")
            || name == QLatin1String("XPButton1cmdzero"))
            focusHolder();
        else if (name == QLatin1String("cmdmultiply"))
            takeWindowFocus();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCalculator::holderKey(QKeyEvent* event, bool& handled)
{
    const int code = controls::VirtualKey(event);
    // Taken as handled unless the last branch says otherwise, so a key added to the chain is kept
    // from the button without further work.
    handled = true;
    // The digits come in two ranges, one for the main row and one for the number pad: 53 - 48 and
    // 101 - 96 both give 5.
    if (code >= 48 && code <= 57)
        Digit(QString::number(code - 48));
    else if (code >= 96 && code <= 105)
        Digit(QString::number(code - 96));
    else if (code == 110)
        Point();
    else if (code == 111)
        Operator(QStringLiteral("/"));
    else if (code == 106)
        Operator(QStringLiteral("x"));
    else if (code == 109)
        Operator(QStringLiteral("-"));
    else if (code == 107)
        Operator(QStringLiteral("+"));
    else if (code == 8)
        Backspace();
    else if (code == 13)
        Command1->click();
    else
        handled = false;  // Space and the rest: the button's own handling
}

void frmCalculator::keyReleaseEvent(QKeyEvent* event)
{
    // Only while the window itself holds the focus, never a key that one of
    // its controls let through.
    if (QApplication::focusWidget() != this) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    // Works on release, where holderKey() works on press, and knows fewer keys: what is neither
    // Backspace nor a digit goes to the base class.
    const int code = controls::VirtualKey(event);
    if (code == 8)
        Backspace();
    else if (code >= 48 && code <= 57)
        display->setText(display->text() + QString::number(code - 48));
    else if (code >= 96 && code <= 105)
        display->setText(display->text() + QString::number(code - 96));
    else
        QMainWindow::keyReleaseEvent(event);
}

} // namespace app
