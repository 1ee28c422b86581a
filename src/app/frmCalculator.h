#pragma once
// A small pocket calculator: the four operations, percent, square root,
// reciprocal, change of sign, one memory, copy and paste through the system
// clipboard, a scrolling caption and a choice of background pictures.  Its
// keys are the program's drawn buttons.  It keeps its state to itself: a
// value leaves it only through the clipboard.
//
// The display's text is the entry itself; a display that reads "0" takes
// the next digit in its place, and a display that becomes empty reads "0".

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace controls {
class XPButton;
}

namespace app {

class frmCalculator : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmCalculator(QWidget* parent = nullptr);

    // Edit > Exit ends the whole program at once; tests put something
    // harmless in its place.
    static void setEndProgram(std::function<void()> endProgram);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    controls::XPButton* addKey(const QString& name, const QString& caption, int left, int top,
                               int width, int height, bool blue, const QColor& hover);
    int px(int twips) const;

    double number(const QString& text) const;
    void showValue(double value);
    void takeWindowFocus();
    void focusHolder();
    void setIndicator(const QString& text, const QColor& color);

    void Digit(const QString& digit);
    void Point();
    void Operator(const QString& sign);
    void Equals();
    void Percent();
    void SquareRoot();
    void Reciprocal();
    void ChangeSign();
    void Backspace();
    void ClearEntry();
    void Clear();
    void MemoryStore(bool moveFocus);
    void MemoryRecall();
    void MemoryClear();
    void Copy();
    void Paste();
    void InsertPicture();
    void DigitalLook();
    void DefaultLook();
    void whiteDisplay();
    void holderKey(QKeyEvent* event, bool& handled);

    QLineEdit* display = nullptr;
    QLineEdit* tmp = nullptr;
    QLineEdit* lbl_app = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* standard = nullptr;
    QAction* memshoworhide = nullptr;

    QString PendingOperator;
    double FirstOperand = 0;
    double SecondOperand = 0;
};

} // namespace app
