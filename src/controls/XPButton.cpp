/*
 * Draws a push button itself and reports mouse, keyboard and shortcut input as signals with plain
 * numeric codes. Redraw paints the whole button into m_image from the current state, and
 * paintEvent only copies that image, so a change of state shows once Redraw has run. Its argument
 * asks for the pressed look, which also needs m_pressedButton to be 1. The mouse, key and focus
 * handlers share that field along with the hover and focus flags. Click is raised in three places:
 * on a mouse release, on the release of Enter or Space, and by the access key's shortcut.
 */
#include "controls/XPButton.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace controls {

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

int VirtualKey(const QKeyEvent* event)
{
    const int key = event->key();
    // The keypad is tested first because its keys share Qt codes with the main keys: 5 gives 101
    // here and 53 below. Keypad keys without a case, such as the arrows, fall through to the last
    // switch.
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        case Qt::Key_Enter: return 13;
        default: break;
        }
    }
    // Qt's codes for digits and capital letters equal their ASCII codes, so they are returned as
    // they are; A is 65 with or without Shift.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (event->modifiers() & Qt::ShiftModifier) {
        // The shifted main-row digits of a US keyboard, from 0 to 9.
        static const int shifted[] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At,
                                      Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent,
                                      Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                      Qt::Key_Asterisk, Qt::Key_ParenLeft};
        // Shift+4 arrives as a dollar sign, found at position 4, and gives 52, the code of the
        // unshifted key. A keypad asterisk has already returned 106 and is not taken for Shift+8.
        for (int d = 0; d < 10; ++d)
            if (key == shifted[d])
                return '0' + d;
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

namespace {

int mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Unlike mouseButton this takes a set, so left and right held together give 3.
int mouseButtons(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace

XPButton::XPButton(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The hover starts in mouseMoveEvent, which without tracking would be called only while a
    // button is held.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so m_image has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_foreColor = palette().color(QPalette::WindowText);
    m_foreHover = m_foreColor;
}

QSize XPButton::sizeHint() const
{
    return {75, 23};
}

XPButton::Ambient XPButton::HostAmbient() const
{
    const QWidget* host = parentWidget() ? parentWidget() : this;
    return {host->font(), host->palette().color(QPalette::WindowText), objectName()};
}

void XPButton::InitProperties(const Ambient& ambient)
{
    SetFont(ambient.font);
    SetEnabled(true);
    // The first eight characters of the name are replaced: XPButton3 gives Command3, and a name of
    // eight characters or fewer gives just Command.
    SetCaption(QStringLiteral("Command") + ambient.displayName.mid(8));
}

void XPButton::ReadProperties(const QVariantMap& bag, const Ambient& ambient)
{
    SetEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    SetFont(bag.value(QStringLiteral("Font"), ambient.font).value<QFont>());
    SetCaption(bag.value(QStringLiteral("Caption"), ambient.displayName).toString());
    SetForeColor(bag.value(QStringLiteral("ForeColor"), ambient.foreColor).value<QColor>());
    // Has to follow SetForeColor: without a stored hover colour, the text colour just read is
    // used.
    SetForeHover(bag.value(QStringLiteral("ForeHover"), m_foreColor).value<QColor>());
}

// Enabled, Font and Caption are left out when they equal the default ReadProperties would supply,
// so read the bag back with the same ambient values.
QVariantMap XPButton::WriteProperties(const Ambient& ambient) const
{
    QVariantMap bag;
    if (!m_enabled)
        bag.insert(QStringLiteral("Enabled"), m_enabled);
    if (font() != ambient.font)
        bag.insert(QStringLiteral("Font"), font());
    if (m_caption != ambient.displayName)
        bag.insert(QStringLiteral("Caption"), m_caption);
    bag.insert(QStringLiteral("ForeColor"), m_foreColor);
    if (m_foreHover != ambient.foreColor)
        bag.insert(QStringLiteral("ForeHover"), m_foreHover);
    return bag;
}

void XPButton::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    QWidget::setEnabled(enabled);
    Redraw(false);
}

void XPButton::SetFont(const QFont& font)
{
    setFont(font);
    Redraw(false);
}

void XPButton::SetCaption(const QString& caption)
{
    m_caption = caption;
    Redraw(false);
    // Reads m_caption, so it has to come after the assignment.
    setAccessKey();
}

void XPButton::SetForeColor(const QColor& color)
{
    m_foreColor = color;
    Redraw(false);
}

void XPButton::SetForeHover(const QColor& color)
{
    // Nothing is redrawn here; the colour is picked up by the next drawing made while hovering.
    m_foreHover = color;
}

QColor XPButton::CaptionColor() const
{
    if (!m_enabled)
        return QColor(161, 161, 146);
    return m_hover ? m_foreHover : m_foreColor;
}

QChar XPButton::AccessKeyOf(const QString& caption)
{
    // "&Save" gives s. In "A && &B" the first ampersand is at 2 and is doubled, so the search goes
    // on from 4, finds the one at 5 and gives b. An ampersand at the very end gives no key.
    const int first = caption.indexOf(QLatin1Char('&'));
    if (caption.size() < 2 || first < 0 || first == caption.size() - 1)
        return {};
    if (caption.at(first + 1) != QLatin1Char('&'))
        return caption.at(first + 1).toLower();
    // "&&" is a literal ampersand: the key is after the next single "&".
    const int next = caption.indexOf(QLatin1Char('&'), first + 2);
    if (next < 0 || next == caption.size() - 1 || caption.at(next + 1) == QLatin1Char('&'))
        return {};
    return caption.at(next + 1).toLower();
}

void XPButton::setAccessKey()
{
    // The old shortcut is released first, or the letter of an earlier caption would still click
    // the button. An id of 0 means that none is held.
    if (m_shortcutId != 0) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    m_accessKey = AccessKeyOf(m_caption);
    if (!m_accessKey.isNull())
        m_shortcutId = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + m_accessKey));
}

// ---- drawing ---------------------------------------------------------------

void XPButton::hline(int y, int x1, int x2, const QColor& color, int width)
{
    // A wide pen is centred on its row as the platform's pens are: a 4-pixel
    // band on row y covers y - 2 .. y + 1, so bands 4 rows apart leave no gap.
    const int top = y - width / 2;
    // x2 is exclusive, which is why the callers pass m_R + 1 to reach the last column.
    for (int row = top; row < top + width; ++row)
        for (int x = x1; x < x2; ++x)
            pixel(x, row, color);
}

void XPButton::stroke(int x, int y, const QColor& color, int width)
{
    // With width 2 the stroke covers x - 1 and x; with width 1 it covers x alone.
    const int left = x - width / 2;
    for (int col = left; col < left + width; ++col)
        pixel(col, y, color);
}

void XPButton::pixel(int x, int y, const QColor& color)
{
    // The drawing methods work with fixed offsets from the edges, which fall outside the image on
    // a very small button; such pixels are dropped here.
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        m_image.setPixelColor(x, y, color);
}

void XPButton::border(const QColor& color)
{
    const int w = m_image.width();
    const int h = m_image.height();
    for (int x = 0; x < w; ++x) {
        pixel(x, 0, color);
        pixel(x, h - 1, color);
    }
    for (int y = 0; y < h; ++y) {
        pixel(0, y, color);
        pixel(w - 1, y, color);
    }
}

void XPButton::corners(const QColor& nearColor, const QColor& diagonal, const QColor* secondRing)
{
    const int w = m_image.width();
    const int h = m_image.height();
    // dx and dy point inwards from each corner. On a button 75 wide the top right corner is (74,
    // 0): the near pixels are (74, 1) and (73, 0), the diagonal one is (73, 1), and the second
    // ring is (73, 2) and (72, 1). The corner pixel itself is left out, since setRegion cuts it
    // off.
    const struct { int cx, cy, dx, dy; } all[] = {
        {0, 0, 1, 1}, {w - 1, 0, -1, 1}, {0, h - 1, 1, -1}, {w - 1, h - 1, -1, -1}};
    for (const auto& c : all) {
        pixel(c.cx, c.cy + c.dy, nearColor);
        pixel(c.cx + c.dx, c.cy, nearColor);
        pixel(c.cx + c.dx, c.cy + c.dy, diagonal);
        if (secondRing) {
            pixel(c.cx + c.dx, c.cy + 2 * c.dy, *secondRing);
            pixel(c.cx + 2 * c.dx, c.cy + c.dy, *secondRing);
        }
    }
}

void XPButton::drawNormalFace()
{
    m_image.fill(palette().color(QPalette::Window));
    int r = 255, g = 255, b = 253;
    for (int y = m_T + 3; y <= m_B - 3; ++y) {
        hline(y, m_L, m_R + 1, QColor(r, g, b));
        // Each row is one step darker until b reaches 229, after 24 rows; a taller button keeps
        // that shade for the rest.
        if (b >= 230) {
            --r;
            --g;
            --b;
        }
    }
    // These rows go on after the gradient, which has already painted the rows m_B - 3 and m_B - 4.
    hline(m_B - 2, m_L, m_R + 1, QColor(214, 208, 197));
    hline(m_B - 3, m_L, m_R + 1, QColor(226, 223, 214));
    hline(m_B - 4, m_L, m_R + 1, QColor(236, 235, 230));
}

void XPButton::drawPressedFace()
{
    m_image.fill(palette().color(QPalette::Window));
    QColor band(226, 225, 218);
    // At a height of 23 the bands lie on rows 3, 7, 11, 15 and 19 and together cover rows 1 to 20.
    // The edge rows drawn below overwrite some of them, so they must come later.
    for (int y = m_T + 3; y <= m_B - 2; y += 4) {
        hline(y, m_L, m_R + 1, band, 4);
        band = QColor(225, 224, 217);
    }
    hline(m_T + 1, m_L, m_R + 1, QColor(209, 204, 192));
    hline(m_T + 2, m_L, m_R + 1, QColor(220, 216, 207));
    hline(m_B - 3, m_L, m_R + 1, QColor(234, 233, 227));
    hline(m_B - 2, m_L, m_R + 1, QColor(242, 241, 238));
}

// Brings its own border and corners, so Redraw does not call drawFrame for this look.
void XPButton::drawDisabledFace()
{
    m_image.fill(QColor(245, 244, 234));
    border(QColor(201, 199, 186));
    const QColor ring(234, 233, 222);
    corners(QColor(216, 213, 199), QColor(216, 213, 199), &ring);
}

// The face rows run the full width, so the frame has to be drawn after them or they would paint
// over its side columns.
void XPButton::drawFrame()
{
    border(QColor(0, 60, 116));
    corners(QColor(122, 149, 168), QColor(37, 87, 131), nullptr);
}

void XPButton::drawFocusBorder()
{
    hline(m_T + 1, m_L + 2, m_R - 1, QColor(206, 231, 251));
    hline(m_T + 2, m_L + 1, m_R, QColor(188, 212, 246));
    int r = 186, g = 211, b = 246;
    for (int y = m_T + 3; y <= m_B - 4; ++y) {
        // Two pixels wide, these strokes fill columns 1 and 2 on the left and m_R - 2 and m_R - 1
        // on the right, just inside the frame.
        stroke(m_L + 2, y, QColor(r, g, b), 2);
        stroke(m_R - 1, y, QColor(r, g, b), 2);
        if (b >= 228) {
            r -= 4;
            g -= 3;
            b -= 1;
        }
    }
    // Takes the colour the loop ended on, so the bottom edge continues the sides: at a height of
    // 23, 17 steps leave 118, 160, 229.
    hline(m_B - 3, m_L + 1, m_R - 1, QColor(r, g, b));
    pixel(m_L + 2, m_B - 2, QColor(77, 125, 193));
    hline(m_B - 2, m_L + 3, m_R - 2, QColor(97, 125, 229));
    pixel(m_R - 2, m_B - 2, QColor(77, 125, 193));
}

void XPButton::drawHoverBorder()
{
    hline(m_T + 1, m_L + 2, m_R - 1, QColor(255, 240, 207));
    hline(m_T + 2, m_L + 1, m_R, QColor(253, 216, 137));
    int r = 254, g = 223, b = 154;
    for (int y = m_T + 2; y <= m_B - 3; ++y) {
        stroke(m_L + 1, y, QColor(r, g, b));
        stroke(m_R - 1, y, QColor(r, g, b));
        if (b >= 49) {
            r -= 1;
            g -= 3;
            b -= 7;
        }
    }
    // The inner columns start again from their own colour. Blue falls by 8 a row from 121 and
    // stops at 49 after nine rows, leaving 243, 174, 49 for the bottom line as well.
    r = 252, g = 210, b = 121;
    for (int y = m_T + 3; y <= m_B - 3; ++y) {
        stroke(m_L + 2, y, QColor(r, g, b));
        stroke(m_R - 2, y, QColor(r, g, b));
        if (b >= 57) {
            r -= 1;
            g -= 4;
            b -= 8;
        }
    }
    hline(m_B - 3, m_L + 3, m_R, QColor(r, g, b));
    hline(m_B - 2, m_L + 2, m_R - 1, QColor(229, 151, 0));
}

void XPButton::drawCaption()
{
    QPainter p(&m_image);
    p.setFont(font());
    p.setPen(CaptionColor());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const int w = width();
    // The caption is measured in a nearly unlimited height so that all its wrapped lines count. In
    // a button 23 high, a text of 15 is drawn from 4 to 19, while one of 30 runs from -4 to 27 and
    // loses both its ends.
    const int h = p.boundingRect(QRect(0, 0, w, 1 << 20), flags, m_caption).height();
    const int top = static_cast<int>(std::lround(height() / 2.0 - h / 2.0));
    const int bottom = static_cast<int>(std::lround(height() / 2.0 + h / 2.0));
    p.drawText(QRect(0, top, w, bottom - top), flags, m_caption);
}

// Leaves the four corner pixels out of the widget's mask, so they show what lies behind and do not
// take the mouse.
void XPButton::setRegion()
{
    const int w = width();
    const int h = height();
    QRegion region(0, 0, w, h);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(0, h - 1), QPoint(w - 1, 0), QPoint(w - 1, h - 1)})
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    setMask(region);
}

// Disabled wins over pressed, pressed over hover, and hover over focus. Callers have to set the
// flags and m_pressedButton first, because the face, the borders and the caption colour are all
// chosen here from their current values.
void XPButton::Redraw(bool pressedRequest)
{
    if (width() <= 0 || height() <= 0)
        return;
    // A new image starts with undefined contents; each of the three faces fills it entirely before
    // drawing on it.
    if (m_image.size() != size())
        m_image = QImage(size(), QImage::Format_RGB32);
    if (!m_enabled) {
        drawDisabledFace();
        m_look = Look::Disabled;
    } else if (pressedRequest && m_pressedButton == 1) {
        drawPressedFace();
        drawFrame();
        m_look = Look::Pressed;
    } else {
        drawNormalFace();
        m_look = Look::Normal;
        if (m_hover) {
            drawHoverBorder();
            m_look = Look::Hover;
        } else if (m_focus) {
            drawFocusBorder();
            m_look = Look::Focus;
        }
        drawFrame();
    }
    drawCaption();
    setRegion();
    update();
}

void XPButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void XPButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // m_R is the last column, but m_B is one below the last row: a size of 75 by 23 gives 74 and
    // 23. The offsets in the drawing methods count on this, and Redraw needs the new bounds.
    m_L = 0;
    m_T = 0;
    m_R = width() - 1;
    m_B = height();
    Redraw(false);
}

void XPButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Redraw(false);
}

void XPButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The image holds the old font and colours, so repainting alone would not show the change.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        Redraw(false);
}

// ---- events ----------------------------------------------------------------

bool XPButton::event(QEvent* event)
{
    // Sent for the shortcut grabbed in setAccessKey. It clicks without MouseDown or the pressed
    // look, and is consumed even when the button is disabled.
    if (event->type() == QEvent::Shortcut) {
        if (m_enabled) {
            m_pressedButton = 1;
            Redraw(false);
            emit Click();
        }
        return true;
    }
    return QWidget::event(event);
}

void XPButton::raiseMouse(void (XPButton::*signal)(int&, int&, float&, float&), QMouseEvent* event)
{
    // A move event names no single button, so the set of held buttons is reported instead.
    int button = event->type() == QEvent::MouseMove ? mouseButtons(event->buttons())
                                                    : mouseButton(event->button());
    int shift = ShiftState(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    (this->*signal)(button, shift, x, y);
}

void XPButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_enabled)
        return;
    int button = mouseButton(event->button());
    int shift = ShiftState(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    emit MouseDown(button, shift, x, y);
    // Has to be set before Redraw, which shows the pressed look only for 1: a right press stores 2
    // and keeps the face up.
    m_pressedButton = button;
    m_pressOnButton = true;
    m_doubleClickPress = false;
    Redraw(true);
}

// Qt sends this in place of the second press, so MouseDown is raised from here, with 0, 0 as the
// position.
void XPButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_enabled || m_pressedButton != 1)
        return;
    int button = 1;
    int shift = ShiftState(event->modifiers());
    float x = 0;
    float y = 0;
    emit MouseDown(button, shift, x, y);
    m_pressedButton = button;
    // The release still reaches this button (Qt grabs the mouse for the
    // press), but a double click's second half is no click of its own.
    m_pressOnButton = false;
    m_doubleClickPress = true;
    Redraw(true);
}

void XPButton::mouseReleaseEvent(QMouseEvent* event)
{
    raiseMouse(&XPButton::MouseUp, event);
    Redraw(false);
    // Worked out before the flags are cleared below. A click needs a press that began here, a
    // release inside the button and no other button still held.
    const bool click = m_pressOnButton && !m_doubleClickPress
                       && rect().contains(event->position().toPoint())
                       && event->buttons() == Qt::NoButton;
    if (event->buttons() == Qt::NoButton) {
        m_pressOnButton = false;
        m_doubleClickPress = false;
    }
    if (click && m_pressedButton == 1) {
        Redraw(false);
        emit Click();
    }
}

void XPButton::mouseMoveEvent(QMouseEvent* event)
{
    const int button = mouseButtons(event->buttons());
    // Without a button or with only the left one held, m_inside damps the moves: the first one
    // raises MouseOver and MouseMove, the second MouseMove alone, and later ones return early.
    // With the right or middle button held, each move is reported.
    if (button < 2 && m_enabled) {
        if (rect().contains(event->position().toPoint())) {
            if (m_inside == 1)
                return;
            m_inside = 1;
            if (button == 0 && !m_hover) {
                m_watchingHover = true;
                m_hover = true;
                m_inside = 0;
                Redraw(false);
                emit MouseOver();
            } else if (button == 1) {
                // m_hover is on only for this drawing, so that the caption on the pressed face
                // gets the hover colour.
                m_hover = true;
                Redraw(true);
                m_hover = false;
            }
        } else {
            // Dragged out while the button holds the mouse.
            if (m_inside == 0)
                return;
            Redraw(false);
        }
    }
    raiseMouse(&XPButton::MouseMove, event);
}

void XPButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hoverEnded();
}

void XPButton::hoverEnded()
{
    // Also a left-button drag that began without a hover leaves the move
    // damping armed; clearing it on every leave lets the next visit hover.
    m_inside = 0;
    // Only a hover that raised MouseOver is ended with MouseOut.
    if (!m_watchingHover)
        return;
    m_watchingHover = false;
    m_hover = false;
    Redraw(false);
    emit MouseOut();
}

void XPButton::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    int keyCode = VirtualKey(event);
    int shift = ShiftState(event->modifiers());
    // keyReleaseEvent clicks only if the released Enter or Space is the key remembered here.
    if (!event->isAutoRepeat() || keyCode != m_lastKey)
        m_lastKey = keyCode;
    if (keyCode == 32 || keyCode == 13)
        Redraw(true);
    else if (keyCode == 37 || keyCode == 39)
        focusNextChild();
    else if (keyCode == 38 || keyCode == 40)
        focusPreviousChild();
    emit KeyDown(keyCode, shift);
    const QString typed = event->text();
    // Only single characters below 256 are reported, and only if printable or typed by Enter or
    // Backspace: é gives 233, while Ctrl+A, whose text is a control character, gives nothing.
    if (typed.size() == 1 && typed.at(0).unicode() < 0x100 && (typed.at(0).isPrint() || keyCode == 13 || keyCode == 8)) {
        int ascii = typed.at(0).unicode();
        emit KeyPress(ascii);
    }
}

void XPButton::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // A held key repeats its releases too; skipping them makes a held Space click once, when it is
    // let go.
    if (event->isAutoRepeat())
        return;
    int keyCode = VirtualKey(event);
    int shift = ShiftState(event->modifiers());
    if ((keyCode == 13 && m_lastKey == 13) || (keyCode == 32 && m_lastKey == 32)) {
        Redraw(false);
        m_pressedButton = 1;
        emit Click();
    }
    emit KeyUp(keyCode, shift);
}

void XPButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_focus = true;
    // Lets Space or Enter show the pressed look right after the focus arrives by keyboard, before
    // any mouse press.
    if (m_enabled)
        m_pressedButton = 1;
    Redraw(false);
}

void XPButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_focus = false;
    // Also lifts a face still drawn as pressed by a held key.
    Redraw(false);
}

} // namespace controls
