#include "controls/ctlGrid.h"

#include "controls/CellFit.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FocusEntry.h"
#include "platform/ui/LeaveCheck.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace controls {

// ---------------------------------------------------------------------------
// The cells.  Row 0 and column 0 are the fixed heading row and column: the
// view shows them in its header views, the data cells from (1, 1) on in its
// body, so the headings stay in sight while the rows scroll.
class GridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rows() const { return int(m_cells.size()); }
    int cols() const { return m_cols; }

    QString text(int row, int col) const
    {
        if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
            return QString();
        return m_cells[size_t(row)][size_t(col)];
    }

    void setText(int row, int col, const QString& value)
    {
        if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
            return;
        QString& cell = m_cells[size_t(row)][size_t(col)];
        if (cell == value)
            return;
        cell = value;
        if (row == 0 && col == 0)
            emit headerDataChanged(Qt::Horizontal, 0, 0);  // the corner
        else if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        else if (col == 0)
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else
            emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
    }

    void setRows(int count)
    {
        count = std::max(count, 1);
        const int old = rows();
        if (count > old) {
            beginInsertRows(QModelIndex(), old - 1, count - 2);
            m_cells.resize(size_t(count), std::vector<QString>(size_t(m_cols)));
            endInsertRows();
        } else if (count < old) {
            beginRemoveRows(QModelIndex(), count - 1, old - 2);
            m_cells.resize(size_t(count));
            endRemoveRows();
        }
    }

    void setCols(int count)
    {
        count = std::max(count, 1);
        const int old = m_cols;
        if (count > old) {
            beginInsertColumns(QModelIndex(), old - 1, count - 2);
            m_cols = count;
            for (auto& row : m_cells)
                row.resize(size_t(count));
            endInsertColumns();
        } else if (count < old) {
            beginRemoveColumns(QModelIndex(), count - 1, old - 2);
            m_cols = count;
            for (auto& row : m_cells)
                row.resize(size_t(count));
            endRemoveColumns();
        }
    }

    void removeRowAt(int row)
    {
        if (row < 1 || row >= rows())
            return;
        beginRemoveRows(QModelIndex(), row - 1, row - 1);
        m_cells.erase(m_cells.begin() + row);
        endRemoveRows();
    }

    std::vector<Qt::Alignment> align;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows() - 1;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_cols - 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        const QString value = text(index.row() + 1, index.column() + 1);
        if (role == Qt::DisplayRole)
            return value;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(index.column() + 1, value));
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const int row = orientation == Qt::Horizontal ? 0 : section + 1;
        const int col = orientation == Qt::Horizontal ? section + 1 : 0;
        if (role == Qt::DisplayRole)
            return text(row, col);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(col, QString()) | Qt::AlignVCenter);
        return QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    // A column without an alignment of its own shows text on the left and
    // numbers on the right.
    Qt::Alignment alignment(int col, const QString& value) const
    {
        Qt::Alignment horizontal = col < int(align.size()) ? align[size_t(col)] : Qt::Alignment();
        if (!horizontal)
            horizontal = !value.isEmpty() && text::IsNumeric(value) ? Qt::AlignRight : Qt::AlignLeft;
        return horizontal | Qt::AlignVCenter;
    }

    int m_cols = 2;
    std::vector<std::vector<QString>> m_cells = std::vector<std::vector<QString>>(2, std::vector<QString>(2));
};

// ---------------------------------------------------------------------------
class GridView : public QTableView
{
public:
    explicit GridView(ctlGrid* owner)
        : QTableView(owner)
        , m_owner(owner)
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        m_owner->gridFocusIn(event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QTableView::focusOutEvent(event);
        m_owner->gridFocusOut(event->reason());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        QTableView::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            m_owner->gridClick();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A typed key opens the editor (and is not passed into it); the keys
        // that type nothing move about the grid.  Escape is left to the window.
        const QString typed = event->text();
        if (!typed.isEmpty() && event->key() != Qt::Key_Escape && !(event->modifiers() & Qt::ControlModifier)) {
            m_owner->gridClick();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    ctlGrid* m_owner;
};

// ---------------------------------------------------------------------------
class GridEditor : public QLineEdit
{
public:
    explicit GridEditor(ctlGrid* owner)
        : QLineEdit(owner)
        , m_owner(owner)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                m_owner->editorTab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        // A button's Alt shortcut presses it without taking the focus: what
        // was typed is checked and stored first, as a click on it would, and
        // a refusal keeps the button from being pressed.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & Qt::AltModifier) && !m_owner->editorShortcut()) {
                event->accept();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))
            return true;   // a refused shortcut's key types nothing
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        bool handled = false;
        m_owner->editorKey(event, handled);
        if (!handled)
            QLineEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (ui::CashierMovedFocus(event->reason())) m_owner->editorFocusIn();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        m_owner->editorFocusOut(event->reason());
    }

public:
    // Lets the owner hand the editor a key it has changed (capital letters).
    void typeKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

private:
    ctlGrid* m_owner;
};

namespace {

// Focus moves the control makes itself: its own focus handlers stand aside.
class InternalFocus
{
public:
    explicit InternalFocus(int& counter)
        : m_counter(counter)
    {
        ++m_counter;
    }
    ~InternalFocus() { --m_counter; }
    InternalFocus(const InternalFocus&) = delete;
    InternalFocus& operator=(const InternalFocus&) = delete;

private:
    int& m_counter;
};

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

// ---------------------------------------------------------------------------
ctlGrid::ctlGrid(QWidget* parent)
    : QWidget(parent)
{
    // The editor has keys of its own: Enter moves along the row, the column's
    // filter decides the case.
    setProperty(ui::EntryBehaviour::NoEntryBehaviourProperty, true);

    m_model = new GridModel(this);
    m_grid = new GridView(this);
    m_grid->setObjectName(QStringLiteral("grdGrid"));
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->setCornerButtonEnabled(false);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setMinimumSectionSize(0);
    m_grid->verticalHeader()->setSectionsClickable(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setHighlightSections(false);
    FitCells(m_grid);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    setFocusProxy(m_grid);

    // The top-left fixed cell is the view's corner; it shows its text ("#").
    if (auto* corner = m_grid->findChild<QAbstractButton*>())
        corner->installEventFilter(this);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    m_row = current.row() + fixedRows();
                    m_col = current.column() + fixedCols();
                }
            });
    auto scrolled = [this] {
        if (m_entry->isVisible())
            hideEntry();
    };
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);

    QFont entryFont(QStringLiteral("Arial"), 9);
    entryFont.setBold(true);

    m_entry = new GridEditor(this);
    m_entry->setObjectName(QStringLiteral("txtEntry"));
    m_entry->setFrame(false);
    m_entry->setFont(entryFont);
    m_entry->setAutoFillBackground(true);
    QPalette palette = m_entry->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_entry->setPalette(palette);
    m_entry->hide();

    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("cmdEntry"));
    m_browse->setFont(entryFont);
    // Clicking it leaves the focus (and the typed text, unvalidated) in the editor.
    m_browse->setFocusPolicy(Qt::NoFocus);
    m_browse->setAutoDefault(false);
    m_browse->hide();
    connect(m_browse, &QPushButton::clicked, this, &ctlGrid::browseClicked);

    // Leaving the editor for another cell or another control of the window
    // stores what was typed, through ValidateEntry; a refusal keeps the
    // editor open with its text and drops the click.
    ui::LeaveCheck::on(m_entry, [this] { return validateEditor(false); });

    resizeSettings(m_model->cols());
    setCurrent(1, 1);
}

ctlGrid::~ctlGrid() = default;

int ctlGrid::toPixels(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}

int ctlGrid::toTwips(int pixels) const
{
    return qRound(pixels * 1440.0 / logicalDpiX());
}

bool ctlGrid::hasRowNumbers() const
{
    return m_model->text(0, 0) == QStringLiteral("#");
}

bool ctlGrid::insideControl(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void ctlGrid::resizeSettings(int cols)
{
    const auto n = size_t(std::max(cols, 0));
    m_lock.resize(n, false);
    m_browseCol.resize(n, false);
    m_blank.resize(n, false);
    m_filter.resize(n, AnyText);
    m_widths.resize(n, -1);
    m_align.resize(n, Qt::Alignment());
    m_model->align = m_align;
}

void ctlGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid->setGeometry(0, 0, width(), height());
    if (m_entry->isVisible())
        placeEntry();
}

bool ctlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == m_grid->findChild<QAbstractButton*>()) {
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        // The corner is never clickable, yet its text should not look disabled.
        option.state |= QStyle::State_Enabled;
        option.palette = m_grid->horizontalHeader()->palette();
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = m_model->text(0, 0);
        option.textAlignment = Qt::AlignCenter;
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Size, cells and settings.

int ctlGrid::Cols() const
{
    return m_model->cols();
}

void ctlGrid::SetCols(int cols)
{
    m_model->setCols(cols);
    resizeSettings(m_model->cols());
    for (int c = 0; c < m_model->cols(); ++c)
        applyWidth(c);
    if (m_col >= m_model->cols())
        m_col = m_model->cols() - 1;
    syncViewCurrent();
}

int ctlGrid::Rows() const
{
    return m_model->rows();
}

void ctlGrid::SetRows(int rows)
{
    if (rows < m_model->rows() && m_row >= rows && m_entry->isVisible())
        hideEntry();  // its cell goes
    m_model->setRows(rows);
    if (m_row >= m_model->rows())
        m_row = m_model->rows() - 1;
    syncViewCurrent();
}

QString ctlGrid::GetText(int intRow, int intCol) const
{
    return m_model->text(intRow, intCol);
}

void ctlGrid::SetText(int intRow, int intCol, const QString& strText)
{
    m_model->setText(intRow, intCol, strText);
    // The open editor shows what its cell holds, unless it holds what the
    // cashier typed and nothing has checked yet.
    if (intRow == m_row && intCol == m_col && m_entry->isVisible() && !ui::LeaveCheck::of(m_entry)->changed())
        showCellInEntry();
    if (intRow > 0 && hasRowNumbers())
        m_model->setText(intRow, 0, QString::number(intRow));
    if (intRow == 0 && intCol == 0)
        m_grid->viewport()->update();
}

int ctlGrid::GetColWidth(int intCol) const
{
    if (intCol < 0 || intCol >= Cols())
        return 0;
    if (m_widths[size_t(intCol)] >= 0)
        return m_widths[size_t(intCol)];
    if (intCol == 0)
        return toTwips(m_grid->verticalHeader()->isVisible() ? m_grid->verticalHeader()->width() : 0);
    return toTwips(m_grid->columnWidth(intCol - 1));
}

void ctlGrid::SetColWidth(int intCol, int intWidth)
{
    if (intCol < 0 || intCol >= Cols())
        return;
    m_widths[size_t(intCol)] = std::max(intWidth, 0);
    applyWidth(intCol);
}

void ctlGrid::applyWidth(int col)
{
    const int twips = m_widths[size_t(col)];
    if (col == 0) {
        auto* header = m_grid->verticalHeader();
        if (twips < 0) {
            header->setMinimumWidth(0);
            header->setMaximumWidth(QWIDGETSIZE_MAX);
            header->setVisible(true);
        } else {
            header->setFixedWidth(toPixels(twips));
            header->setVisible(twips > 0);
        }
        return;
    }
    if (twips < 0) {
        m_grid->setColumnHidden(col - 1, false);
        m_grid->setColumnWidth(col - 1, m_grid->horizontalHeader()->defaultSectionSize());
        return;
    }
    m_grid->setColumnHidden(col - 1, twips == 0);
    if (twips > 0)
        m_grid->setColumnWidth(col - 1, toPixels(twips));
}

void ctlGrid::SetRow(int row)
{
    m_row = row;
    syncViewCurrent();
}

void ctlGrid::SetCol(int col)
{
    m_col = col;
    syncViewCurrent();
}

void ctlGrid::setCurrent(int row, int col)
{
    m_row = row;
    m_col = col;
    syncViewCurrent();
}

void ctlGrid::syncViewCurrent()
{
    if (m_row < fixedRows() || m_col < fixedCols() || m_row >= Rows() || m_col >= Cols())
        return;
    const QModelIndex index = m_model->index(m_row - fixedRows(), m_col - fixedCols());
    if (m_grid->currentIndex() != index)
        m_grid->setCurrentIndex(index);
}

QString ctlGrid::TextEntry() const
{
    return m_entry->text();
}

QString ctlGrid::Contents() const
{
    QStringList rows;
    for (int r = 0; r < Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < Cols(); ++c) cells << m_model->text(r, c);
        rows << cells.join(QChar('\t'));
    }
    if (m_entry->isVisible()) rows << m_entry->text();
    return rows.join(QChar('\n'));
}

void ctlGrid::SetTextEntry(const QString& text)
{
    m_entry->setText(text);
}

void ctlGrid::SetColumnBrowse(int intCol, bool blnBrowse)
{
    if (intCol >= 0 && intCol < int(m_browseCol.size()))
        m_browseCol[size_t(intCol)] = blnBrowse;
}

void ctlGrid::SetColumnLock(int intCol, bool blnLock)
{
    if (intCol >= 0 && intCol < int(m_lock.size()))
        m_lock[size_t(intCol)] = blnLock;
}

void ctlGrid::SetColumnFilter(int intCol, int intFilter)
{
    if (intCol >= 0 && intCol < int(m_filter.size()))
        m_filter[size_t(intCol)] = intFilter;
}

void ctlGrid::ValidateBlank(int intCol, bool blnAllow)
{
    if (intCol >= 0 && intCol < int(m_blank.size()))
        m_blank[size_t(intCol)] = blnAllow;
}

void ctlGrid::Refresh()
{
    m_grid->viewport()->update();
    m_grid->horizontalHeader()->viewport()->update();
    m_grid->verticalHeader()->viewport()->update();
}

QRect ctlGrid::cellRect(int row, int col) const
{
    const QModelIndex index = m_model->index(row - fixedRows(), col - fixedCols());
    const QRect rect = m_grid->visualRect(index);
    return QRect(m_grid->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

int ctlGrid::CellHeight() const
{
    if (m_row < fixedRows())
        return toTwips(m_grid->horizontalHeader()->height());
    return toTwips(m_grid->rowHeight(m_row - fixedRows()));
}

bool ctlGrid::RowIsVisible(int Index) const
{
    if (Index < fixedRows())
        return Index >= 0 && m_grid->horizontalHeader()->isVisible();
    if (Index >= Rows() || m_grid->isRowHidden(Index - fixedRows()))
        return false;
    const int top = m_grid->rowViewportPosition(Index - fixedRows());
    return top + m_grid->rowHeight(Index - fixedRows()) > 0 && top < m_grid->viewport()->height();
}

int ctlGrid::ColPos(int Index) const
{
    const int frame = m_grid->frameWidth();
    if (Index <= 0)
        return toTwips(frame);
    return toTwips(m_grid->viewport()->x() + m_grid->columnViewportPosition(Index - fixedCols()));
}

int ctlGrid::RowPos(int Index) const
{
    const int frame = m_grid->frameWidth();
    if (Index <= 0)
        return toTwips(frame);
    return toTwips(m_grid->viewport()->y() + m_grid->rowViewportPosition(Index - fixedRows()));
}

void ctlGrid::SetFormatString(const QString& format)
{
    m_formatString = format;
    const int semicolon = int(format.indexOf(QLatin1Char(';')));
    const QString colPart = semicolon < 0 ? format : format.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);

    if (!colPart.isEmpty()) {
        const QStringList heads = colPart.split(QLatin1Char('|'));
        SetCols(int(heads.size()));
        for (int c = 0; c < int(heads.size()); ++c) {
            QString head = heads[c];
            Qt::Alignment align;
            if (head.startsWith(QLatin1Char('<')))
                align = Qt::AlignLeft;
            else if (head.startsWith(QLatin1Char('^')))
                align = Qt::AlignHCenter;
            else if (head.startsWith(QLatin1Char('>')))
                align = Qt::AlignRight;
            if (align)
                head.remove(0, 1);
            m_align[size_t(c)] = align;
            m_model->setText(0, c, head);
        }
        m_model->align = m_align;
    }
    if (!rowPart.isEmpty()) {
        const QStringList heads = rowPart.split(QLatin1Char('|'));
        if (Rows() < int(heads.size()))
            SetRows(int(heads.size()));
        for (int r = 1; r < int(heads.size()); ++r)
            m_model->setText(r, 0, heads[r]);
    }
    Refresh();
}

bool ctlGrid::Enabled() const
{
    return m_grid->isEnabled();
}

void ctlGrid::SetEnabled(bool enabled)
{
    m_grid->setEnabled(enabled);
    m_entry->setEnabled(enabled);
    m_browse->setEnabled(enabled);
}

void ctlGrid::SetNextColumn(int Index)
{
    m_nextColumn = Index;
}

// ---------------------------------------------------------------------------
// Rows.

void ctlGrid::RemoveRow(int intRow)
{
    hideEntry();
    if (intRow < fixedRows() || intRow >= Rows())
        return;
    if (Rows() == intRow + 1) {
        for (int c = 1; c < Cols(); ++c)
            m_model->setText(intRow, c, QString());
        return;
    }
    m_model->removeRowAt(intRow);
    if (hasRowNumbers()) {
        for (int r = 1; r < Rows(); ++r)
            m_model->setText(r, 0, QString::number(r));
    }
    if (m_row >= Rows())
        m_row = Rows() - 1;
    syncViewCurrent();
}

void ctlGrid::InsertRow(int Index)
{
    hideEntry();
    const int oldLast = Rows() - 1;
    if (Index < fixedRows() || Index > oldLast + 1)
        return;
    SetRows(Rows() + 1);
    for (int r = oldLast; r >= Index; --r) {
        for (int c = 1; c < Cols(); ++c)
            m_model->setText(r + 1, c, m_model->text(r, c));
    }
    for (int c = 1; c < Cols(); ++c)
        m_model->setText(Index, c, QString());
}

// ---------------------------------------------------------------------------
// The editor.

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

void ctlGrid::gridFocusIn(Qt::FocusReason reason)
{
    if (m_internalFocus)
        return;
    if (!ui::CashierMovedFocus(reason))
        return;
    if (m_firstFocus) {
        m_firstFocus = false;
        gridClick();
    }
    if (m_pendingMove)
        gridClick();
}

void ctlGrid::gridFocusOut(Qt::FocusReason reason)
{
    if (m_internalFocus)
        return;
    if (!ui::CashierMovedFocus(reason))
        return;
    QWidget* now = QApplication::focusWidget();
    if (now && !insideControl(now) && !ui::LeaveCheck::of(m_entry)->changed())
        hideEntry();
}

void ctlGrid::gridClick()
{
    if (m_pendingMove) {
        m_pendingMove = false;
        MoveToNextColumn();
    }
    ShowEntry(QString());
}

void ctlGrid::browseClicked()
{
    emit Browse();
    ShowEntry(QString());
}

void ctlGrid::MoveToNextColumn()
{
    const int cols = Cols();
    bool anyUnlocked = false;
    for (int c = fixedCols(); c < cols; ++c)
        anyUnlocked = anyUnlocked || !m_lock[size_t(c)];
    if (!anyUnlocked)
        return;  // nowhere to go; a read-only grid stays on its cell

    // A host that refuses every cell would send the move on forever; one
    // pass over every cell and a new row is as far as it goes.
    const int limit = cols * (Rows() + 2);
    for (int attempt = 0; attempt < limit; ++attempt) {
        int col = m_col;
        if (m_nextColumn >= 0) {
            col = m_nextColumn - 1;
            m_nextColumn = -1;
        }
        int row = m_row;
        do {
            if (col >= cols - 1) {
                if (row >= Rows() - 1)
                    SetRows(Rows() + 1);
                ++row;
                col = fixedCols();
            } else {
                ++col;
            }
        } while (m_lock[size_t(col)]);
        setCurrent(row, col);

        bool cancel = false;
        emit EnterCell(cancel);
        if (!cancel)
            return;
    }
}

} // namespace controls
