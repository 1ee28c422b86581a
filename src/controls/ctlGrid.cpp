// ctlGrid: its cells, columns and rows, their sizes in twips and the
// headings.  The editor is in ctlGridEditor.cpp, the walk of the current
// cell in ctlGridWalk.cpp.
#include "controls/ctlGridParts.h"

#include "controls/CellFit.h"

#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace controls {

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
    // Tab is left to the focus chain instead of stepping from cell to cell inside the view.
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->setCornerButtonEnabled(false);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // Without a zero minimum, the header would widen a small width given to SetColWidth to the
    // style's own minimum.
    m_grid->horizontalHeader()->setMinimumSectionSize(0);
    m_grid->verticalHeader()->setSectionsClickable(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setHighlightSections(false);
    FitCells(m_grid);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Focus given to the control as a whole lands on the table, since this outer widget handles no
    // keys itself.
    setFocusProxy(m_grid);

    // The top-left fixed cell is the view's corner; it shows its text ("#").
    if (auto* corner = m_grid->findChild<QAbstractButton*>())
        corner->installEventFilter(this);

    // setModel creates the selection model, so this connection has to come after it; a later
    // setModel would bring a new selection model without it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // An invalid index (no current cell) leaves m_row and m_col as they were. The view
                // counts data cells only, so its index (2, 0) becomes row 3, column 1 here.
                if (current.isValid()) {
                    m_row = current.row() + fixedRows();
                    m_col = current.column() + fixedCols();
                }
            });
    // The editor is a child of this widget and not of the scrolled viewport, so after a scroll it
    // would float over a different cell. hideEntry gives up text that was not yet stored.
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
    // In a dialog an auto-default button can be pressed by Enter, the key that here stores the
    // entry and moves along the row.
    m_browse->setAutoDefault(false);
    m_browse->hide();
    connect(m_browse, &QPushButton::clicked, this, &ctlGrid::browseClicked);

    // Leaving the editor for another cell or another control of the window
    // stores what was typed, through ValidateEntry; a refusal keeps the
    // editor open with its text and drops the click.
    ui::LeaveCheck::on(m_entry, [this] { return validateEditor(false); });

    // The per-column vectors are indexed by column without further checks in places such as
    // placeEntry, so they must match the model's column count before a cell can be edited.
    resizeSettings(m_model->cols());
    setCurrent(1, 1);
}

ctlGrid::~ctlGrid() = default;

// An inch is 1440 twips, so at 96 dpi 315 twips give 315 * 96 / 1440 = 21 pixels. Rounding loses
// detail: 10 twips become 1 pixel, which toTwips turns into 15.
int ctlGrid::toPixels(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}

int ctlGrid::toTwips(int pixels) const
{
    return qRound(pixels * 1440.0 / logicalDpiX());
}

// The corner text itself is the switch: exactly "#" turns numbering on for SetText and RemoveRow,
// and any other text turns it off.
bool ctlGrid::hasRowNumbers() const
{
    return m_model->text(0, 0) == QStringLiteral("#");
}

// isAncestorOf does not count the widget itself, hence the separate comparison. A null widget, as
// when nothing has the focus, counts as outside.
bool ctlGrid::insideControl(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

// Columns that survive keep their settings and new ones get the defaults. Shrinking discards
// settings for good: going from 5 columns to 3 and back leaves columns 3 and 4 unlocked,
// unfiltered and at default width.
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
    // The editor's place is computed from the view's cell rectangle, so the view must have its new
    // geometry first.
    if (m_entry->isVisible())
        placeEntry();
}

// Paints the view's corner button as a header section carrying the text of cell (0, 0), which the
// button would not draw by itself. Returning true keeps the button's own painting from covering
// it.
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
    // The settings follow the count the model reports, and must be resized before applyWidth reads
    // m_widths for each column.
    resizeSettings(m_model->cols());
    for (int c = 0; c < m_model->cols(); ++c)
        applyWidth(c);
    // When the current column is cut off, the last remaining one takes over: with m_col 5 and 4
    // columns left, m_col becomes 3.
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
    // This must happen while m_row still names the editor's cell. With m_row 5, SetRows(5) closes
    // the editor because the last row becomes 4; its unstored text is given up.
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
    // The cell is written first because showCellInEntry reads the text back from the model.
    m_model->setText(intRow, intCol, strText);
    // The open editor shows what its cell holds, unless it holds what the
    // cashier typed and nothing has checked yet.
    if (intRow == m_row && intCol == m_col && m_entry->isVisible() && !ui::LeaveCheck::of(m_entry)->changed())
        showCellInEntry();
    // This also overrides text just written to column 0: with numbering on, SetText(3, 0, "x")
    // leaves "3" there.
    if (intRow > 0 && hasRowNumbers())
        m_model->setText(intRow, 0, QString::number(intRow));
    if (intRow == 0 && intCol == 0)
        m_grid->viewport()->update();
}

int ctlGrid::GetColWidth(int intCol) const
{
    if (intCol < 0 || intCol >= Cols())
        return 0;
    // A width that was set is returned in its original twips, not measured from the view, so pixel
    // rounding does not creep in when a host reads it and sets it again.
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
    // Negative widths are raised to 0, which hides the column; -1 stays reserved for a column
    // whose width was never set.
    m_widths[size_t(intCol)] = std::max(intWidth, 0);
    applyWidth(intCol);
}

// Carries one stored width to the view: -1 restores the default, 0 hides and a positive value
// sizes. Column 0 is the vertical header, so grid column 3 is view column 2.
void ctlGrid::applyWidth(int col)
{
    const int twips = m_widths[size_t(col)];
    if (col == 0) {
        auto* header = m_grid->verticalHeader();
        if (twips < 0) {
            // setFixedWidth pins both the minimum and the maximum, so both must be released before
            // the header can size itself again.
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

// Joins cells with tabs and rows with line breaks. The open editor's text is added as a last line,
// so a leave check of the whole control also notices typing that has not reached a cell.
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

// A column out of range is ignored, here and in the three setters below; the test for negatives
// must come before the cast to size_t, which would turn -1 into a huge index.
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

// The value is stored unchecked; acceptsKey and storedForm treat a number they don't know like
// AnyText.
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
    // Each header draws in a viewport of its own, which updating the table's viewport does not
    // repaint.
    m_grid->horizontalHeader()->viewport()->update();
    m_grid->verticalHeader()->viewport()->update();
}

// visualRect answers in viewport coordinates, while the editor and browse button are placed in
// this widget's, so the corner point is mapped across.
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
    // A partly shown row counts as visible. A row 20 pixels high at -10 still shows 10 pixels; at
    // -20 its bottom edge is at 0 and it is out of view.
    const int top = m_grid->rowViewportPosition(Index - fixedRows());
    return top + m_grid->rowHeight(Index - fixedRows()) > 0 && top < m_grid->viewport()->height();
}

int ctlGrid::ColPos(int Index) const
{
    const int frame = m_grid->frameWidth();
    if (Index <= 0)
        return toTwips(frame);
    // The position follows horizontal scrolling, so a column scrolled off to the left can give a
    // negative result.
    return toTwips(m_grid->viewport()->x() + m_grid->columnViewportPosition(Index - fixedCols()));
}

int ctlGrid::RowPos(int Index) const
{
    const int frame = m_grid->frameWidth();
    if (Index <= 0)
        return toTwips(frame);
    return toTwips(m_grid->viewport()->y() + m_grid->rowViewportPosition(Index - fixedRows()));
}

// For "<Item|^Qty|>Price;|A|B" the grid gets exactly 3 columns, aligned left, centre and right,
// and rows 1 and 2 get A and B in column 0. Only the first semicolon separates; an empty part
// leaves its side of the grid unchanged.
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
            // A heading without a marker stores an empty alignment, which clears one left by an
            // earlier format.
            m_align[size_t(c)] = align;
            m_model->setText(0, c, head);
        }
        m_model->align = m_align;
    }
    if (!rowPart.isEmpty()) {
        const QStringList heads = rowPart.split(QLatin1Char('|'));
        // Rows are added when the texts need them but not taken away, so existing data rows stay.
        if (Rows() < int(heads.size()))
            SetRows(int(heads.size()));
        // Entry 0 is skipped because row 0 belongs to the column part. Writing through the model
        // keeps these texts from being replaced by row numbers, as SetText would do.
        for (int r = 1; r < int(heads.size()); ++r)
            m_model->setText(r, 0, heads[r]);
    }
    Refresh();
}

// isEnabled is also false while a parent widget is disabled, so this can differ from the last
// value given to SetEnabled.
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

// ---------------------------------------------------------------------------
// Rows.

void ctlGrid::RemoveRow(int intRow)
{
    // The editor closes before the range check, so even a call that removes nothing gives up
    // unstored text.
    hideEntry();
    if (intRow < fixedRows() || intRow >= Rows())
        return;
    // Column 0 is left out, so the emptied last row keeps its number.
    if (Rows() == intRow + 1) {
        for (int c = 1; c < Cols(); ++c)
            m_model->setText(intRow, c, QString());
        return;
    }
    m_model->removeRowAt(intRow);
    if (hasRowNumbers()) {
        // The rows below the removed one moved up with their old numbers, so the whole column is
        // written again.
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
    // Index may be one past the last row, which appends an empty row; the copying loop then does
    // not run.
    if (Index < fixedRows() || Index > oldLast + 1)
        return;
    SetRows(Rows() + 1);
    // Working from the bottom up copies each row before it is overwritten. With rows 0 to 3 and
    // Index 2, row 3 goes to 4, then 2 to 3, and row 2 is emptied below.
    for (int r = oldLast; r >= Index; --r) {
        for (int c = 1; c < Cols(); ++c)
            m_model->setText(r + 1, c, m_model->text(r, c));
    }
    for (int c = 1; c < Cols(); ++c)
        m_model->setText(Index, c, QString());
}

} // namespace controls
