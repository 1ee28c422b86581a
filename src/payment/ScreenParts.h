#pragma once
// Small builders and habits the payment screens share: fields created with
// their object names, boxes the cashier reads but does not type in, the
// focus colour, the hourglass.

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace payment {

// A property of a button that runs no field checks before its click (Reset):
// leaving a field for it checks nothing.
inline constexpr const char* CausesValidation = "causesValidation";

template <class T>
T* Named(const char* name, QWidget* parent = nullptr)
{
    T* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A box by name; a locked box takes no typing.
QLineEdit* Box(const char* name, bool locked = false);
QPushButton* Button(const char* name, const QString& caption);
QLabel* Caption(const QString& text);

// A total the cashier reads and never types in: disabled, yet drawn in the
// colours of a box that is not, so that it can be read.
void ReadableWhenDisabled(QLineEdit* edit);

// A locked box filled once: wide enough for its whole text, shown from its
// start.
void ShowWhole(QLineEdit* edit, const QString& text);

// The colour of a field with the focus (flag 1) or without it.
QColor FocusColor(int flag);

// The hourglass while a look-up runs, back to normal on every way out.
struct BusyCursor
{
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace payment
