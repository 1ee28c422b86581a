#include "ReturningFocus.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPointer>

#include <utility>

namespace ui {

namespace {

class FocusKeeper : public QObject
{
public:
    static constexpr const char* Name = "returnFocusWhereLeft";

    explicit FocusKeeper(QMdiSubWindow* window) : QObject(window), window_(window)
    {
        setObjectName(Name);
        window->installEventFilter(this);
        connect(window, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if ((now & Qt::WindowActive) && !(before & Qt::WindowActive)) giveBackSoon();
                });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The hide event comes before Qt would move the focus on: the
        // control loses it without another one of the window entered (whose
        // entering work would run: an amount proposed in the next box).
        if (watched == window_ && event->type() == QEvent::Hide) {
            QWidget* focused = QApplication::focusWidget();
            if (focused && window_->isAncestorOf(focused)) {
                left_ = focused;
                focused->clearFocus();
            }
        }
        if (watched == window_ && event->type() == QEvent::Show) giveBackSoon();
        return false;
    }

private:
    // Once Qt has given the window the focus it would.
    void giveBackSoon()
    {
        if (left_) QTimer::singleShot(0, this, [this] { giveBack(); });
    }

    void giveBack()
    {
        if (!window_->isVisible() || !window_->mdiArea() || window_->mdiArea()->activeSubWindow() != window_) return;
        QPointer<QWidget> left = std::exchange(left_, nullptr);
        if (!left || !window_->isAncestorOf(left) || !left->isVisible() || !left->isEnabled()
            || left->focusPolicy() == Qt::NoFocus)
            return;
        left->setFocus(Qt::ActiveWindowFocusReason);
    }

    QMdiSubWindow* window_;
    QPointer<QWidget> left_;
};

} // namespace

void ReturnFocusWhereLeft(QMdiSubWindow* window)
{
    if (window && !window->findChild<QObject*>(FocusKeeper::Name, Qt::FindDirectChildrenOnly)) new FocusKeeper(window);
}

} // namespace ui
