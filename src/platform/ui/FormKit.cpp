/*
 * Makes form widgets and sets them into grids as pairs of columns, caption then field.
 * addLabelledRow places a label the form supplies itself and leaves the other captions to
 * addLabelled.
 */
#include "FormKit.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ui {

QLineEdit* box(QWidget* parent, const QString& name, bool locked)
{
    auto* edit = named<QLineEdit>(parent, name);
    edit->setReadOnly(locked);
    return edit;
}

QDateEdit* datePicker(QWidget* parent, const QString& name, const QString& format)
{
    auto* picker = named<QDateEdit>(parent, name);
    picker->setDisplayFormat(format);
    picker->setCalendarPopup(true);
    return picker;
}

QLabel* addLabelled(QGridLayout* grid, int row, int col, const QString& caption, QWidget* field, int span)
{
    auto* label = new QLabel(caption, grid->parentWidget());
    grid->addWidget(label, row, col);
    grid->addWidget(field, row, col + 1, 1, span);
    return label;
}

void addLabelledRow(QGridLayout* grid, int row, int col, std::initializer_list<Labelled> fields)
{
    for (const Labelled& f : fields) {
        if (f.label) {
            grid->addWidget(f.label, row, col);
            grid->addWidget(f.field, row, col + 1);
        } else {
            // The span stays 1 here, so a field never reaches into the next pair's caption column.
            addLabelled(grid, row, col, f.caption, f.field);
        }
        // From column 0, three fields land in columns 1, 3 and 5.
        col += 2;
    }
}

std::vector<QRadioButton*> optionGroup(QWidget* parent, std::initializer_list<Option> options, QBoxLayout* row)
{
    std::vector<QRadioButton*> buttons;
    for (const Option& o : options) {
        // Qt makes sibling radio buttons exclusive, so two groups under one parent act as one
        // choice unless a QButtonGroup parts them.
        buttons.push_back(named<QRadioButton>(parent, o.name, o.caption));
        if (row) row->addWidget(buttons.back());
    }
    return buttons;
}

} // namespace ui
