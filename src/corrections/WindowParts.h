#pragma once
// What the receipt maintenance windows build their button rows from.

#include "platform/ui/FormKit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace corrections {

// A named button that Enter in another field never presses.
inline QPushButton* NewButton(QWidget* window, const char* name, const QString& caption)
{
    auto* button = ui::named<QPushButton>(window, name, caption);
    button->setAutoDefault(false);
    return button;
}

// The buttons in a row at the right, in this order.
inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

// A box the cashier only reads looks it: the window's colour behind its text,
// not the white of a box to type in.
inline void LookReadOnly(QLineEdit* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
}

} // namespace corrections
