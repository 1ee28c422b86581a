#pragma once
// The few builders the forms' layout code shares: a widget made with its
// object name (the name tests and the form's own look-ups find it by), a
// caption and its field in a row of a grid, a row of radio buttons of one
// choice. Nothing here decides how a form looks; it only saves each form
// the same three lines per widget.

#include <QString>

#include <initializer_list>
#include <vector>

class QBoxLayout;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace ui {

// A new T, child of `parent`, named `name`. A null parent leaves the widget
// to the layout it is added to, which adopts it.
template <class T>
T* named(QWidget* parent, const QString& name)
{
    T* widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

// The same with a caption: a label's or button's text, a frame's title.
template <class T>
T* named(QWidget* parent, const QString& name, const QString& caption)
{
    T* widget = new T(caption, parent);
    widget->setObjectName(name);
    return widget;
}

// A named text box; a locked one shows its text and takes no typing.
QLineEdit* box(QWidget* parent, const QString& name, bool locked = false);

// A named date picker with a drop-down calendar, showing `format`.
QDateEdit* datePicker(QWidget* parent, const QString& name, const QString& format = QStringLiteral("MM/dd/yyyy"));

// A field and what stands before it in a row: a caption made for it, or a
// widget of the form's own (a named label it changes later).
struct Labelled
{
    Labelled(const QString& caption, QWidget* field) : caption(caption), field(field) {}
    Labelled(QWidget* label, QWidget* field) : label(label), field(field) {}

    QString caption;
    QWidget* label = nullptr;
    QWidget* field;
};

// A caption in column `col` of row `row` of `grid` and its field in the
// next column, over `span` columns. The caption is a child of the grid's
// widget (adopted later when the grid is not on one yet); it is returned
// for a form that hides or renames it.
QLabel* addLabelled(QGridLayout* grid, int row, int col, const QString& caption, QWidget* field, int span = 1);

// Labelled fields side by side in one row of `grid`, from column `col` on:
// each caption in its column, its field in the next.
void addLabelledRow(QGridLayout* grid, int row, int col, std::initializer_list<Labelled> fields);

// Radio buttons of one choice, named and captioned, children of `parent`,
// in order; added to `row` when one is given. None is checked.
struct Option
{
    QString name;
    QString caption;
};
std::vector<QRadioButton*> optionGroup(QWidget* parent, std::initializer_list<Option> options,
                                       QBoxLayout* row = nullptr);

} // namespace ui
