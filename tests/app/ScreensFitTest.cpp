// Every window the menus and toolbar open is whole on a cashier's screen of
// 1280 × 1024 and of 1366 × 768: each box, caption and button lies inside
// what its window shows, or a scroll bar reaches it, and no caption is cut.
#include "LoggedInOnDemo.h"

#include "app/Registration.h"
#include "session/Screens.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "FocusKeys.h"

namespace {

// A widget that a compound widget lays out itself (a combo box's button, a
// grid's editors, a tab bar's scroll arrows, a toolbar's overflow) is that
// widget's business, not the window's.
bool partOfACompound(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p)
            || qobject_cast<const QToolBar*>(p) || qobject_cast<const QScrollBar*>(p))
            return true;
    return qobject_cast<const QScrollBar*>(w) || w->inherits("QMdiSubWindow") || w->inherits("QTabBar")
           || w->inherits("QCalendarWidget");
}

bool oneTheCashierSees(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QGroupBox*>(w);
}

QString nameOf(const QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(w)) text = group->title();
    return QString("%1 %2 \"%3\"").arg(w->metaObject()->className(), w->objectName(), text.left(30));
}

QString withoutMnemonic(QString text) { return text.replace("&&", "\x01").remove('&').replace('\x01', '&'); }

// What is wrong with the widget as the window shows it, or nothing.
QString fault(QWidget* w)
{
    // Whole: not cut by any window or frame it lies in, unless that is a
    // scroll area that scrolls to it.
    QRect r = w->rect();
    const QWidget* child = w;
    for (QWidget* p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        r.translate(child->pos());
        const QRect inside = r & p->rect();
        if (inside != r) {
            // Each way on its own: a box wholly below the view is cut only
            // if nothing scrolls down to it, however it lies across.
            auto* scroller = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
            const bool across = r.left() >= 0 && r.right() <= p->rect().right();
            const bool down = r.top() >= 0 && r.bottom() <= p->rect().bottom();
            const bool scrolls = scroller && scroller->viewport() == p
                                 && (across || scroller->horizontalScrollBar()->maximum() > 0)
                                 && (down || scroller->verticalScrollBar()->maximum() > 0);
            if (!scrolls)
                return QString("cut off by %1: shows %2 × %3 of %4 × %5")
                    .arg(p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName())
                    .arg(inside.width())
                    .arg(inside.height())
                    .arg(r.width())
                    .arg(r.height());
            r = inside;  // the rest is reached by scrolling
            if (r.isEmpty()) break;
        }
        if (p->isWindow()) break;
    }
    // Not squeezed below the least its layout promises it.
    const QSize least = w->minimumSizeHint();
    const QSizePolicy policy = w->sizePolicy();
    if (least.isValid() && w->minimumSize().isNull() && w->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
        && policy.horizontalPolicy() != QSizePolicy::Ignored && policy.verticalPolicy() != QSizePolicy::Ignored
        && (w->width() < least.width() || w->height() < least.height()))
        return QString("squeezed to %1 × %2, needs %3 × %4").arg(w->width()).arg(w->height()).arg(least.width()).arg(least.height());
    // Captions whole.
    const QFontMetrics fm = w->fontMetrics();
    int need = 0, room = 0;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText
            && !Qt::mightBeRichText(label->text())) {
            need = label->sizeHint().width();
            room = label->width();
        }
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        need = w->sizeHint().width();
        room = w->width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!button->text().isEmpty()) {
            need = fm.horizontalAdvance(withoutMnemonic(button->text())) + (button->icon().isNull() ? 0 : button->iconSize().width());
            room = button->width() - 4;
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (!group->title().isEmpty()) {
            need = fm.horizontalAdvance(withoutMnemonic(group->title()));
            room = group->width() - 8;
        }
    }
    if (need > room) return QString("caption cut: needs %1, has %2").arg(need).arg(room);
    return {};
}

// Every visible box, caption and button of the window, on every page of its tabs.
QStringList faultsOf(QWidget* window)
{
    QStringList faults;
    const auto look = [&] {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !oneTheCashierSees(w) || partOfACompound(w, window)) continue;
            const QString what = fault(w);
            if (!what.isEmpty()) faults << nameOf(w) + ": " + what;
        }
    };
    look();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page)) continue;
            tabs->setCurrentIndex(page);
            apptest::settle();
            look();
        }
        tabs->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

class ScreensFit : public apptest::LoggedInOnDemo
{
protected:
    ScreensFit() : LoggedInOnDemo(app::RegisterProgram) {}

    QSize screen;
    // What each window showed wrong, by window and screen size.
    QMap<QString, QStringList> faults;
    QSet<QString> looked;

    void SetUp() override
    {
        LoggedInOnDemo::SetUp();
        start("2001", "super");
    }

    void record(const QString& name, QWidget* shown)
    {
        const QString key = QString("%1 at %2 × %3").arg(name).arg(screen.width()).arg(screen.height());
        looked << key;
        QStringList found = faultsOf(shown);
        // A window of its own is no larger than the screen at its least.
        if (shown->isWindow()) {
            const QSize least = shown->minimumSize().expandedTo(shown->minimumSizeHint());
            if (least.width() > screen.width() || least.height() > screen.height())
                found << QString("the window needs %1 × %2").arg(least.width()).arg(least.height());
        }
        if (!found.isEmpty()) faults[key] += found;
    }

    // The windows that an action opens, each looked at as it shows: modal
    // dialogs and windows of their own, then the child window in front.
    void openAndLook(QAction* action)
    {
        QSet<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) before << top;
        QSet<QWidget*> seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || seen.contains(modal)) return;
            seen << modal;
            record(modal->objectName(), modal);
            if (modal->objectName() == "frmPassword") {  // the supervisor's password lets the adjustment open
                giveSupervisorPassword(*modal);
            } else {
                modal->close();
            }
        });
        poll.start();
        action->trigger();
        apptest::settle();
        poll.stop();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !before.contains(top) && !seen.contains(top)) {
                record(top->objectName(), top);
                top->close();
            }
        if (QMdiSubWindow* sub = window->mdiArea()->activeSubWindow()) {
            apptest::settle();
            record(sub->widget()->objectName(), sub->widget());
        }
    }
};

TEST_F(ScreensFit, EveryWindowTheMenusAndToolbarOpenIsWholeOnTheScreen)
{
    // Nothing outside the program starts: no calculator.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyBin;
    qputenv("PATH", emptyBin.path().toUtf8());

    QList<QAction*> actions;
    reachable(window->menuBar()->actions(), actions);
    for (int position = 1; position <= 11; ++position)
        if (QAction* button = window->toolbarButton(position); button && button->isEnabled()) {
            actions << button;
            if (button->menu()) reachable(button->menu()->actions(), actions);
        }
    for (const QSize size : {QSize(1280, 1024), QSize(1366, 768)}) {
        screen = size;
        window->setGeometry(QRect(QPoint(0, 0), size));
        apptest::settle();
        for (QAction* action : actions) {
            if (action->objectName() == "mnuFileExit") continue;
            SCOPED_TRACE(action->objectName().toStdString());
            openAndLook(action);
        }
        // The refund to doctors, whose item only some hospitals have.
        if (QMdiSubWindow* refund = session::Screens::showChild("frmDoctorsRefund")) {
            apptest::settle();
            record(refund->widget()->objectName(), refund->widget());
        }
    }
    qputenv("PATH", path);

    for (const char* screen : {"frmDataEntry", "frmManualOREntry", "frmTemporaryReceipt", "frmDoctorsRefund",
                               "frmORDisplay", "frmCreditMemo", "frmDiscount", "frmORDetailedCancellation"})
        for (const char* size : {"1280 × 1024", "1366 × 768"})
            EXPECT_TRUE(looked.contains(QString("%1 at %2").arg(screen, size))) << screen << " at " << size;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        QStringList each = it.value();
        each.removeDuplicates();
        ADD_FAILURE() << it.key().toStdString() << ":\n  " << each.join("\n  ").toStdString();
    }
}

} // namespace

namespace {

// A cashier at 1280 × 1024 on Manual Entry, which is wider than the main
// window's area there, works with the keyboard alone: Tab from the payment
// code on through the payor and the line, and Shift+Tab from it back
// through the buttons and the modes of payment.  Each box she lands in is
// inside what the area shows, and so is the total payment when she is on
// Save.
TEST_F(ScreensFit, TheKeyboardAloneShowsEveryBoxOfManualEntry)
{
    window->setGeometry(QRect(0, 0, 1280, 1024));
    apptest::settle();
    window->menuItem("mnuManualEntry")->trigger();
    apptest::settle();
    QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
    ASSERT_TRUE(sub && sub->widget()->objectName() == "frmManualOREntry");
    QWidget* view = window->mdiArea()->viewport();
    // Not all of it in view, or there would be nothing to find out.
    ASSERT_GT(sub->width(), view->width());

    const auto inView = [view](const QWidget* w) {
        return view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size()));
    };
    QStringList landed, outOfView;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        sub->widget()->findChild<QWidget*>("cboPaymentCode")->setFocus();
        apptest::settle();
        QSet<QWidget*> seen;
        for (QWidget* f = QApplication::focusWidget(); f && !seen.contains(f); f = QApplication::focusWidget()) {
            seen << f;
            landed << f->objectName();
            if (!inView(f)) outOfView << f->objectName();
            if (f->objectName() == "cmdSave") {
                EXPECT_TRUE(inView(sub->widget()->findChild<QWidget*>("txtTotalPayment")));
            }
            apptest::press(key);
        }
    }
    for (const char* box : {"txtPatientName", "txtNetAmount", "txtCheckAmount", "txtCashAmount", "txtCashTendered",
                            "cmdSave", "cmdReset"})
        EXPECT_TRUE(landed.contains(box)) << box;
    EXPECT_TRUE(outOfView.isEmpty()) << outOfView.join(" ").toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
}

} // namespace
