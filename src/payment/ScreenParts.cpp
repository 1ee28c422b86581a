#include "ScreenParts.h"

#include "platform/ui/EntryBehaviour.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace payment {

QLineEdit* Box(const char* name, bool locked)
{
    auto* edit = Named<QLineEdit>(name);
    edit->setReadOnly(locked);
    return edit;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* b = Named<QPushButton>(name);
    b->setText(caption);
    return b;
}

QLabel* Caption(const QString& text)
{
    return new QLabel(text);
}

void ReadableWhenDisabled(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);
}

void ShowWhole(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(text) + 16);
    edit->setCursorPosition(0);
}

QColor FocusColor(int flag)
{
    return flag == 1 ? ui::FocusColour() : QApplication::palette().color(QPalette::Base);
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace payment
