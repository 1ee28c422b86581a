// ctlGrid's editor: the line edit over the current cell, its key filters,
// the form a typed text is stored in, and its leave check.
#include "controls/ctlGridParts.h"

#include "platform/text/Format.h"
#include "platform/ui/LeaveCheck.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <optional>
#include <stdexcept>

namespace controls {

namespace {

bool IsEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A date as typed in a date column: M/d/yyyy, M/d/yy (00-29 this century,
// 30-99 the last) or M/d (this year).
std::optional<QDate> TypedDate(const QString& typed)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})(?:/(\d{1,4}))?\s*$)"));
    const auto match = pattern.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    const int month = match.captured(1).toInt();
    const int day = match.captured(2).toInt();
    int year = QDate::currentDate().year();
    if (match.hasCaptured(3) && !match.captured(3).isEmpty()) {
        const QString y = match.captured(3);
        year = y.toInt();
        if (y.size() <= 2)
            year += year < 30 ? 2000 : 1900;
        else if (y.size() == 3)
            return std::nullopt;
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The number format of a number typed in a number column; nothing when the
// text does not read as one.
std::optional<QString> TypedNumber(const QString& typed)
{
    if (!text::IsNumeric(typed))
        return std::nullopt;
    try {
        return text::FormatNumber(text::ToCurrency(typed));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

} // namespace

void ctlGrid::ShowEntry(const QString& strShowText)
{
    bool cancel = false;
    emit EnterCell(cancel);
    if (cancel) {
        hideEntry();
        return;
    }
    emit FocusEntry();
    hideEntry();
    if (m_row < fixedRows() || m_row >= Rows() || m_col < fixedCols() || m_col >= Cols())
        return;
    if (m_lock[size_t(m_col)])
        return;

    QFont font = m_entry->font();
    font.setFamily(m_grid->font().family());
    font.setPointSizeF(m_grid->font().pointSizeF());
    m_entry->setFont(font);

    m_grid->scrollTo(m_model->index(m_row - fixedRows(), m_col - fixedCols()));
    placeEntry();
    m_entry->setText(strShowText.isEmpty() ? m_model->text(m_row, m_col) : strShowText);
    ui::LeaveCheck::Settle({m_entry});
    m_entry->show();
    m_entry->raise();
    {
        InternalFocus internal(m_internalFocus);
        m_entry->setFocus(Qt::OtherFocusReason);
    }
    editorFocusIn();
}

void ctlGrid::showCellInEntry()
{
    m_entry->setText(m_model->text(m_row, m_col));
    ui::LeaveCheck::Settle({m_entry});
    if (m_entry->hasFocus())
        m_entry->selectAll();
}

void ctlGrid::placeEntry()
{
    const QRect cell = cellRect(m_row, m_col);
    if (m_browseCol[size_t(m_col)]) {
        const int buttonWidth = toPixels(315);
        const int entryWidth = cell.width() - buttonWidth;
        m_entry->setGeometry(cell.x(), cell.y(), entryWidth, cell.height());
        m_browse->setGeometry(cell.x() + entryWidth, cell.y(), buttonWidth, cell.height());
        m_browse->show();
        m_browse->raise();
    } else {
        m_entry->setGeometry(cell);
    }
}

void ctlGrid::hideEntry()
{
    // What the editor held is given up, not stored.
    ui::LeaveCheck::Settle({m_entry});
    if (m_entry->hasFocus()) {
        InternalFocus internal(m_internalFocus);
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    m_entry->hide();
    m_browse->hide();
}

bool ctlGrid::acceptsKey(QChar ch) const
{
    const int filter = m_col >= 0 && m_col < int(m_filter.size()) ? m_filter[size_t(m_col)] : AnyText;
    QString allowed;
    switch (filter) {
    case SignedNumber: allowed = QStringLiteral("1234567890.+-"); break;
    case Amount: allowed = QStringLiteral("1234567890.+"); break;
    case Date: allowed = QStringLiteral("1234567890/"); break;
    default: return true;
    }
    if (!allowed.contains(ch))
        return false;
    // One decimal point, even where the text holding it is selected.
    if (ch == QLatin1Char('.') && (filter == SignedNumber || filter == Amount)
        && m_entry->text().contains(QLatin1Char('.')))
        return false;
    return true;
}

void ctlGrid::editorKey(QKeyEvent* event, bool& handled)
{
    if (event->key() == Qt::Key_F1) {
        emit KeyDownF1();
        return;
    }
    if (IsEnterKey(event)) {
        m_lastKey = QChar(13);
        handled = true;
        editorEnter();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    if (event->key() == Qt::Key_Backspace) {
        m_lastKey = QChar(8);
        return;
    }
    if (event->key() == Qt::Key_Delete)
        return;
    QString passed;
    for (QChar ch : typed) {
        m_lastKey = ch;
        if (ch.unicode() <= 32)
            passed += ch;
        else if (acceptsKey(ch))
            passed += m_filter[size_t(m_col)] == UpperCase ? ch.toUpper() : ch;
    }
    if (passed == typed)
        return;
    handled = true;
    if (passed.isEmpty())
        return;  // refused without a sound
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), passed, event->isAutoRepeat(),
                      event->count());
    m_entry->typeKey(&changed);
}

QString ctlGrid::storedForm(const QString& typed, const QString& previous) const
{
    switch (m_filter[size_t(m_col)]) {
    case SignedNumber:
        if (auto number = TypedNumber(typed))
            return *number;
        return typed;
    case Amount:
        if (typed.isEmpty())
            return previous;
        if (auto number = TypedNumber(typed))
            return *number;
        return typed;  // a stray "+" or "." is kept as typed rather than lost
    case Date:
        if (auto date = TypedDate(typed))
            return date->toString(QStringLiteral("MM/dd/yyyy"));
        return typed;
    default:
        return typed;
    }
}

bool ctlGrid::validateEditor(bool viaEnter)
{
    // The first validation after the control is created is refused; the
    // editor keeps the focus and what was typed, so nothing is lost.
    if (m_firstValidation) {
        m_firstValidation = false;
        return false;
    }
    if (m_row < fixedRows() || m_row >= Rows() || m_col < fixedCols() || m_col >= Cols())
        return true;
    if (!m_entry->text().isEmpty() || m_blank[size_t(m_col)]) {
        bool cancel = false;
        emit ValidateEntry(cancel);
        if (cancel)
            return false;
    }
    const int row = m_row, col = m_col;
    m_model->setText(m_row, m_col, storedForm(m_entry->text(), m_model->text(m_row, m_col)));
    m_entry->clear();
    ui::LeaveCheck::Settle({m_entry});
    emit AfterValidate();
    const bool moving = viaEnter && m_lastKey == QChar(13);
    // An editor still open on its cell (a message closed over it, a click
    // that stays in the row) shows what the cell now holds: the entry as
    // stored, or as the host corrected it.
    if (!moving && m_row == row && m_col == col && m_entry->isVisible())
        showCellInEntry();
    // The move along the row belongs to Enter only; leaving the editor any
    // other way stays where the cashier went.
    if (moving) {
        m_pendingMove = true;
        {
            InternalFocus internal(m_internalFocus);
            m_grid->setFocus(Qt::OtherFocusReason);
        }
        gridFocusIn(Qt::OtherFocusReason);
    }
    return true;
}

void ctlGrid::editorEnter()
{
    validateEditor(true);
}

bool ctlGrid::editorTab(bool forward)
{
    // The field Tab goes to: the next (or previous) one of the window outside
    // this control.  Leaving the editor for it runs the checks as any leave.
    const QWidget* home = ui::LeaveCheck::WindowOf(this);
    QWidget* target = nullptr;
    QWidget* start = forward ? static_cast<QWidget*>(m_browse) : static_cast<QWidget*>(this);
    for (QWidget* w = forward ? start->nextInFocusChain() : start->previousInFocusChain(); w && w != start;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (insideControl(w) || ui::LeaveCheck::WindowOf(w) != home || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window()) && w->isEnabled()) {
            target = w;
            break;
        }
    }
    if (!target)
        return false;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return target->hasFocus();
}

bool ctlGrid::editorShortcut()
{
    // A shortcut presses its button without taking the focus: what was
    // typed is checked as leaving for the button would check it.
    if (!m_entry->isVisible())
        return true;
    if (ui::LeaveCheck* control = ui::LeaveCheck::of(this); control && !control->CheckBeforeUse())
        return false;
    if (!ui::LeaveCheck::of(m_entry)->CheckBeforeUse())
        return false;
    {
        InternalFocus internal(m_internalFocus);
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    m_entry->hide();
    m_browse->hide();
    return true;
}

void ctlGrid::editorFocusIn()
{
    if (m_internalFocus)
        return;
    m_lastKey = QChar();
    m_nextColumn = -1;
    m_entry->selectAll();
}

void ctlGrid::editorFocusOut(Qt::FocusReason reason)
{
    if (m_internalFocus || !m_entry->isVisible())
        return;
    if (!ui::CashierMovedFocus(reason))
        return;
    // Back in the editor after a refusal, or on to a cell that opens it there.
    QWidget* now = QApplication::focusWidget();
    if (!now || insideControl(now))
        return;
    // Text left unchecked (another screen, a button that checks nothing)
    // waits in the editor for her to come back.
    if (ui::LeaveCheck::of(m_entry)->changed())
        return;
    m_entry->hide();
    m_browse->hide();
}

void ctlGrid::browseClicked()
{
    emit Browse();
    ShowEntry(QString());
}

QString ctlGrid::TextEntry() const
{
    return m_entry->text();
}

void ctlGrid::SetTextEntry(const QString& text)
{
    m_entry->setText(text);
}

} // namespace controls
