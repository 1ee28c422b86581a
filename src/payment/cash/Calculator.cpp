/*
 * Tries a fixed list of calculator programs in order and returns at the first that starts.
 */
#include "Calculator.h"

#include "platform/ui/MessageBox.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace payment::cash {

void StartCalculator()
{
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(program);
        // A program that is found but fails to start gives way to the next.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
    }
    ui::MsgBox("No calculator is installed on this computer.", ui::Buttons::OKOnly, ui::Icon::Information);
}

} // namespace payment::cash
