#pragma once
// The program's own push button, drawn pixel by pixel into an off-screen
// image: a light gradient face in a dark blue frame with shaded corners, an
// amber inner border while the mouse is over it, a blue one while it has the
// focus, a sunken face while pressed and a flat grey look when disabled.
// The window is clipped at its four corner pixels.
//
// Besides the usual mouse and key events it tells its host when the mouse
// comes over it (MouseOver) and leaves it (MouseOut).  Events are raised
// synchronously; their arguments are references that a directly connected
// host may change, as with the other controls of the program.
//
// Mouse buttons are numbered 1 (left), 2 (right), 4 (middle); Shift is
// 1 (Shift) + 2 (Ctrl) + 4 (Alt); key codes are Windows virtual-key codes
// (see VirtualKey).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QKeyEvent;

namespace controls {

// The Windows virtual-key code of a key event: letters and main-row digits
// as their upper-case character, the numeric keypad 96..111, Backspace 8,
// Tab 9, Enter 13, Escape 27, Space 32, arrows 37..40; 0 for other keys.
// A main-row digit typed with Shift on a US keyboard gives its digit's code,
// since the code names the key rather than the character.
int VirtualKey(const QKeyEvent* event);

// The Shift argument of a key or mouse event.
int ShiftState(Qt::KeyboardModifiers modifiers);

class XPButton : public QWidget
{
    Q_OBJECT
public:
    // What the host offers a button that reads or writes its design.
    struct Ambient
    {
        QFont font;
        QColor foreColor;
        QString displayName;  // the host's name for this instance, e.g. "XPButton3"
    };

    explicit XPButton(QWidget* parent = nullptr);

    // A button newly placed on a window: the host's font, enabled, and the
    // caption "Command" followed by the instance number of its name.
    void InitProperties(const Ambient& ambient);
    // The stored design, under the property names; absent values take the
    // defaults that the host offers.
    void ReadProperties(const QVariantMap& bag, const Ambient& ambient);
    // Only the values that differ from the defaults are written (ForeColor
    // always is).
    QVariantMap WriteProperties(const Ambient& ambient) const;
    // The host's values: its font, foreground colour and object name.
    Ambient HostAmbient() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    QFont Font() const { return font(); }
    void SetFont(const QFont& font);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor& color);
    QColor ForeHover() const { return m_foreHover; }
    void SetForeHover(const QColor& color);

    // The lower-case access key of the caption; a null character for none.
    QChar AccessKey() const { return m_accessKey; }
    static QChar AccessKeyOf(const QString& caption);

    // Looks, for hosts and tests that want to know what is shown.
    enum class Look { Normal, Hover, Focus, Pressed, Disabled };
    Look CurrentLook() const { return m_look; }
    QColor CaptionColor() const;
    // The off-screen image of the control.
    const QImage& Image() const { return m_image; }

    QSize sizeHint() const override;

signals:
    void Click();
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void KeyPress(int& KeyAscii);
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseOver();
    void MouseOut();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Redraw(bool pressedRequest);
    void drawNormalFace();
    void drawPressedFace();
    void drawDisabledFace();
    void drawFrame();
    void drawFocusBorder();
    void drawHoverBorder();
    void drawCaption();
    // A line on row y covering the pixels x1 .. x2 - 1, `width` rows thick.
    void hline(int y, int x1, int x2, const QColor& color, int width = 1);
    // A stroke at (x, y), `width` pixels wide.
    void stroke(int x, int y, const QColor& color, int width = 1);
    void pixel(int x, int y, const QColor& color);
    void border(const QColor& color);
    void corners(const QColor& nearColor, const QColor& diagonal, const QColor* secondRing);
    void setRegion();
    void setAccessKey();
    void hoverEnded();
    void raiseMouse(void (XPButton::*signal)(int&, int&, float&, float&), QMouseEvent* event);

    bool m_enabled = true;
    QString m_caption;
    QColor m_foreColor = Qt::black;
    QColor m_foreHover = Qt::black;
    QChar m_accessKey;
    int m_shortcutId = 0;

    bool m_hover = false;
    bool m_focus = false;
    int m_pressedButton = 0;
    int m_inside = 0;
    int m_lastKey = 0;
    // Between a MouseOver and its MouseOut (what the hover timer watches).
    bool m_watchingHover = false;
    // A press that began on this button; its release over the button is a click.
    bool m_pressOnButton = false;
    // A double click's press, whose release raises MouseUp but no Click.
    bool m_doubleClickPress = false;
    int m_L = 0, m_T = 0, m_R = 0, m_B = 0;
    QImage m_image;
    Look m_look = Look::Normal;
};

} // namespace controls
