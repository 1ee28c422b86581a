/*
 * Pairs one push on Qt's override-cursor stack with one pop, so hourglasses can nest.
 */
#include "Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

Hourglass::Hourglass(bool show) : m_shown(show)
{
    if (m_shown) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Hourglass::~Hourglass()
{
    // An unmatched pop would end an outer hourglass early.
    if (m_shown) QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
