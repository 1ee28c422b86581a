/*
 * Builds a white, frameless window of fixed size that shows the program title in a box at the
 * centre of the primary screen. The constructor does all the work; showing and closing are left to
 * the caller.
 */
#include "frmSplash.h"

#include "platform/ui/ProgramTitle.h"
#include "platform/ui/FormKit.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // At 15 twips to the pixel, 5175 / 15 = 345 and 3090 / 15 = 206.
    setFixedSize(345, 206);  // 5175 x 3090 twips

    auto* frame = ui::named<QFrame>(this, "Shape1");
    frame->setFrameShape(QFrame::Box);
    auto* picture = ui::named<QLabel>(frame, "Image1", ui::ProgramTitle());
    picture->setAlignment(Qt::AlignCenter);
    QFont big = picture->font();
    big.setPointSize(18);
    big.setBold(true);
    picture->setFont(big);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(picture);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // Needs the fixed size set above, since rect() supplies the half-width and half-height to
    // subtract. Without a screen the position stays unset.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace app
