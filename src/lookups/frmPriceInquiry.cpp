/*
 * Shows an exam's name and rate from two typed codes, with the look-ups driven by focus. Enter,
 * Tab and the "..." buttons end in moveOnFrom, which only moves the focus; the leave check on the
 * box being left then calls departmentLookup or examLookup. The department box's text is passed on
 * to the exam look-up, so it is read again at each exam. m_closing ties the closing paths
 * together: it must be set before the focus leaves a box, or closing would run a look-up, and
 * showEvent resets it for the next opening.
 */
#include "lookups/frmPriceInquiry.h"

#include "lookups/FormParts.h"

#include "session/WorkingValues.h"
#include "lookups/clsRevenue.h"
#include "platform/db/Error.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "suite/clsMenthar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace lookups {

namespace {

QLineEdit* makeBox(const char* name, QWidget* parent)
{
    auto* box = ui::box(parent, QString::fromLatin1(name));
    box->setFont(FormFont("MS Sans Serif", 12, true));
    return box;
}

// Builds a "..." button as wide as its three dots in the current font plus 16 pixels, which keeps
// it narrow at other screen resolutions too.
QPushButton* makeBrowse(const char* name, QWidget* parent)
{
    auto* b = ui::named<QPushButton>(parent, QString::fromLatin1(name), QStringLiteral("..."));
    b->setFont(FormFont("Tahoma", 8.25, true));
    // Not a stop of Tab, and a click leaves the focus to the window, which
    // hands it to the button's box.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return b;
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

} // namespace

frmPriceInquiry::frmPriceInquiry(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPriceInquiry"));
    setWindowTitle(QStringLiteral("Price Inquiry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // Sizes are in twips, 1440 to the inch: at 96 dpi 6300 by 2550 becomes 420 by 170 pixels.
    resize(qRound(6300 * logicalDpiX() / 1440.0), qRound(2550 * logicalDpiY() / 1440.0));
    QPalette back = palette();
    back.setColor(QPalette::Window, back.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(back);
    setAutoFillBackground(true);

    const QColor darkBlue(0, 0, 192);
    const QColor red(255, 0, 0);

    auto* Frame1 = ui::named<QGroupBox>(this, QStringLiteral("Frame1"));
    const QFont caption = FormFont("MS Sans Serif", 8.25, true);
    auto* Label1 = NamedLabel("Label1", QStringLiteral("DEPARTMENT"), Frame1, caption, darkBlue);
    txtTransCode = makeBox("txtTransCode", Frame1);
    cmdTransactionCode = makeBrowse("cmdTransactionCode", Frame1);
    lblRevenue = NamedLabel("lblRevenue", QString(), Frame1, FormFont("MS Sans Serif", 9.75, true), darkBlue);
    auto* Label2 = NamedLabel("Label2", QStringLiteral("EXAM NAME"), Frame1, caption, darkBlue);
    txtItemCode = makeBox("txtItemCode", Frame1);
    cmdItemCode = makeBrowse("cmdItemCode", Frame1);
    auto* upper = new QGridLayout(Frame1);
    upper->addWidget(Label1, 0, 0);
    upper->addWidget(txtTransCode, 0, 1);
    upper->addWidget(cmdTransactionCode, 0, 2);
    upper->addWidget(lblRevenue, 0, 3);
    upper->addWidget(Label2, 1, 0);
    upper->addWidget(txtItemCode, 1, 1);
    upper->addWidget(cmdItemCode, 1, 2);
    upper->setColumnStretch(3, 1);

    auto* frameExam = ui::named<QGroupBox>(this, QStringLiteral("frameExam"));
    lblItem = NamedLabel("lblItem", QString(), frameExam, FormFont("MS Sans Serif", 18, true), red);
    lblPrice = NamedLabel("lblPrice", QString(), frameExam, FormFont("MS Sans Serif", 24, true), red);
    lblPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* lower = new QVBoxLayout(frameExam);
    lower->addWidget(lblItem);
    lower->addWidget(lblPrice);

    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setFont(caption);
    cmdClose->setEnabled(false);
    cmdClose->hide();
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmPriceInquiry::closeNow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(frameExam, 1);

    // moveOnFrom relies on this order: the "..." buttons take no focus, so the field after the
    // department box is the exam box.
    setTabOrder(txtTransCode, txtItemCode);
    for (QLineEdit* box : {txtTransCode, txtItemCode}) box->installEventFilter(this);

    // Each box's look-up is its leave check.  The department's never refuses;
    // the exam box keeps the focus after its look-up either way, so that the
    // next exam can be typed at once.  Closing looks nothing up.
    const auto closing = [this](const QWidget*) { return m_closing; };
    ui::LeaveCheck::on(txtTransCode, [this] {
        departmentLookup();
        return true;
    }).skipCheckWhen(closing);
    ui::LeaveCheck::on(txtItemCode, [this] { return examLookup(); })
        .skipCheckWhen(closing)
        .onPassed([this](const ui::LeaveCheck::Leaving&) {
            // The focus is set from a zero timer because the box is still being left when the
            // check passes; the event loop first finishes that change. m_closing is tested again
            // when the timer fires, since the window may have begun to close in between. A refused
            // exam does not come this way, as the refusal itself keeps the focus.
            QTimer::singleShot(0, txtItemCode, [this] {
                if (!m_closing) txtItemCode->setFocus(Qt::OtherFocusReason);
            });
        });

    connect(cmdTransactionCode, &QPushButton::clicked, this, [this] { moveOnFrom(txtTransCode); });
    connect(cmdItemCode, &QPushButton::clicked, this, [this] { moveOnFrom(txtItemCode); });
}

frmPriceInquiry::~frmPriceInquiry() = default;

void frmPriceInquiry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; the inquiry in progress must then stay as it is.
    if (event->spontaneous()) return;
    // The window can be shown again after a close, which left the flag set; without this reset
    // both leave checks would stay skipped.
    m_closing = false;
    // Each opening starts a new inquiry; only the revenue look-up is kept.
    for (QLineEdit* box : {txtTransCode, txtItemCode}) box->clear();
    for (QLabel* shown : {lblRevenue, lblItem, lblPrice}) shown->clear();
    ui::LeaveCheck::Settle(this);
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->window()->frameGeometry().center());
        move(frame.topLeft());
    }
    // Deferred until the show has been dealt with, so that the focus Qt gives out while opening
    // the window does not override it.
    QTimer::singleShot(0, txtTransCode, [this] { txtTransCode->setFocus(Qt::OtherFocusReason); });
}

void frmPriceInquiry::closeEvent(QCloseEvent* event)
{
    // Closing looks nothing up, whichever box had the focus.
    m_closing = true;
    // The base class hides the window, which takes the focus from the box, so the flag has to be
    // set before this call.
    QDialog::closeEvent(event);
}

void frmPriceInquiry::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches the window only through the boxes.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void frmPriceInquiry::closeNow()
{
    m_closing = true;
    close();
}

void frmPriceInquiry::moveOnFrom(QLineEdit* box)
{
    // As a Tab from the box: the focus goes to the other box, and leaving
    // runs the box's look-up whatever it holds.
    box->setFocus(Qt::OtherFocusReason);
    // A "..." button may be clicked while the other box has the focus, and that box's own check
    // may hold it there. For example, clicking the department's button with an invalid exam code
    // typed leaves the focus in the exam box; this box was then never entered, so there is nothing
    // to leave.
    if (box->hasFocus()) ui::FocusNextField(box);
}

// Replaces the typed text with the code found and shows its name. When SearchListing returns false
// the typed text stays, and examLookup passes it on as it stands. Failures end in a message box
// here and do not reach the leave check, which passes in either case.
void frmPriceInquiry::departmentLookup()
{
    try {
        const auto& lookup = session::Working().PatientLookup;
        // Raised inside the try block, so a missing look-up object is reported by the second
        // handler like other failures, before the pointer is used.
        if (!lookup) throw std::logic_error("The patient look-up is not prepared");
        if (lookup->SearchListing(suite::clsMenthar::RevenueCode, txtTransCode->text())) {
            txtTransCode->setText(lookup->Revenue().RevenueID);
            lblRevenue->setText(lookup->Revenue().Revenue);
        }
    } catch (const db::DbException& e) {
        // The inquiry goes on: the exam look-up takes the typed text as the section.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromUtf8(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
}

// The result is the leave check's answer: true lets the box be left, after which the timer set in
// the constructor brings the focus back, and false refuses. The code, rate and name are read from
// m_revenue, where ValidateExams leaves them, so they are valid only after it has returned true.
bool frmPriceInquiry::examLookup()
{
    if (!m_revenue) m_revenue = std::make_unique<clsRevenue>();
    // A copy: the look-up may clear the criteria it is given, never the box.
    QString criteria = txtItemCode->text();
    if (m_revenue->ValidateExams(txtTransCode->text(), criteria, QStringLiteral("A"))) {
        txtItemCode->setText(m_revenue->Code());
        lblPrice->setText(text::FormatNumber(m_revenue->Rate()));
        lblItem->setText(m_revenue->Exam());
        return true;
    }
    ui::MsgBox(QStringLiteral("Invalid Code"), ui::Buttons::OKOnly, ui::Icon::None);
    return false;
}

bool frmPriceInquiry::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // The cast gives null for an object that is not a line edit; null matches neither box, so such
    // events go to the base class too.
    if (box != txtTransCode && box != txtItemCode) return QDialog::eventFilter(watched, event);

    // Qt sends ShortcutOverride before the key press. Accepting it for Escape makes the key arrive
    // as an ordinary KeyPress and not as a shortcut; closing only on the KeyPress keeps one stroke
    // from closing twice.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress) closeNow();
            event->accept();
            return true;
        }
        // Returning true keeps Enter from the dialog's default button handling and Tab from Qt's
        // own focus change, so moveOnFrom alone decides where the focus goes.
        if (event->type() == QEvent::KeyPress && (isEnter(key) || key->key() == Qt::Key_Tab)) {
            moveOnFrom(box);
            return true;
        }
        // Shift+Tab arrives as Backtab. The box already has the focus here, so it can step back
        // directly, and leaving it still runs its check.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Backtab) {
            ui::FocusNextField(box, false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lookups
