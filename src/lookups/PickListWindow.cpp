/*
 * Shows the rows of a query in a modal dialog and hands back the code of the row picked. ShowModal
 * runs the dialog, whose showEvent calls load; load puts the caller's captions and criteria in
 * place, RefreshList reads and fills the grid, and select stores the result and closes. The search
 * box and the grid feed each other: moving to a row can write its text into the box, and typing
 * can run the query again. m_syncing and m_typed keep that from looping, and m_hasRecords tells
 * real rows from an empty grid.
 */
#include "lookups/PickListWindow.h"
#include "lookups/FormParts.h"

#include "controls/ColumnFit.h"

#include "session/WorkingValues.h"
#include "platform/db/Variant.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lookups {

namespace {

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

} // namespace

PickListWindow::PickListWindow(PickListVariant variant, QWidget* parent)
    : QDialog(parent), m_variant(std::move(variant))
{
    setObjectName(m_variant.name);
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (m_variant.toolWindow) flags |= Qt::Tool;
    setWindowFlags(flags);
    setFixedSize(pixels(m_variant.widthTwips), pixels(m_variant.heightTwips));

    // Title band across the top, the second title laid over it as a shadow.
    const bool batch = m_variant.batchList;
    lblTitle = NamedLabel("lblTitle", QStringLiteral("Products"), this,
                          batch ? FormFont("Times New Roman", 12, true) : FormFont("Tahoma", 18, true),
                          batch ? QColor(Qt::white) : QColor());
    lblTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A label paints no background of its own by default; without this the band colour set in the
    // palette below would not show.
    lblTitle->setAutoFillBackground(true);
    QPalette band = lblTitle->palette();
    band.setColor(QPalette::Window, band.color(QPalette::Active, QPalette::Highlight));
    lblTitle->setPalette(band);
    lblTitle->setMinimumHeight(pixels(700));
    // The band's own text is the shadow, the label over it the title, drawn
    // light and a little up and left of it so that the two read as one.
    lblSTitle = NamedLabel("lblSTitle",
                           m_variant.shadowText.isEmpty() ? QStringLiteral("Products") : m_variant.shadowText,
                           lblTitle,
                           m_variant.titles == PickListVariant::Titles::ShadowOnly
                               ? FormFont("Century Gothic", 12, true)
                               : FormFont("Tahoma", 18, true),
                           QColor(Qt::white));
    lblSTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblSTitle->setVisible(m_variant.titles != PickListVariant::Titles::BandOnly);
    if (m_variant.titles == PickListVariant::Titles::ShadowOnly) lblTitle->clear();
    lblHospital = NamedLabel("lblHospital", QStringLiteral("#Hospital#"), lblTitle,
                             FormFont("Arial", 9.75, true, true), QColor(255, 255, 0));
    auto* titleRow = new QHBoxLayout(lblTitle);
    titleRow->setContentsMargins(titleRow->contentsMargins().left(), 0, 2, 4);
    titleRow->addWidget(lblHospital, 0, Qt::AlignLeft | Qt::AlignBottom);
    titleRow->addStretch(1);
    titleRow->addWidget(lblSTitle, 0, Qt::AlignRight | Qt::AlignVCenter);

    txtSearchStr = ui::box(this, batch ? QStringLiteral("txtSearchStr1") : QStringLiteral("txtSearchStr"));
    txtSearchStr->setFont(FormFont("Arial", 9, true));
    QPalette boxColours = txtSearchStr->palette();
    boxColours.setColor(QPalette::Text, batch ? QColor(128, 0, 0) : QColor(0, 0, 192));
    boxColours.setColor(QPalette::Base, batch ? QColor(224, 224, 224) : boxColours.color(QPalette::Button));
    txtSearchStr->setPalette(boxColours);
    txtSearchStr->setReadOnly(m_variant.searchBox == PickListVariant::SearchBox::ReadOnly);

    cmdSelect = ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    auto* cmdCancel = ui::named<QPushButton>(this, m_variant.cancelName, m_variant.cancelCaption);
    // Enter is the search box's and the list's; no button is pressed by it.
    for (QPushButton* b : {cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* fraDispWinFrame = ui::named<QGroupBox>(this, QStringLiteral("fraDispWinFrame"), m_variant.frameCaption);
    fraDispWinFrame->setFont(FormFont("Arial", 9, true, true));
    list = ui::named<QTableWidget>(fraDispWinFrame, batch ? QStringLiteral("lvwDispWindow") : QStringLiteral("grdDispWindow"));
    // The rows are plain, not in the frame's bold italic.
    QFont rows = QDialog::font();
    rows.setBold(false);
    rows.setItalic(false);
    list->setFont(rows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list->horizontalHeader()->setHighlightSections(false);
    QFont headings = list->horizontalHeader()->font();
    headings.setBold(m_variant.boldHeadings);
    list->horizontalHeader()->setFont(headings);

    lblTotalCap = NamedLabel("lblTotalCap", m_variant.totalCaption, fraDispWinFrame, QDialog::font());
    lblTotal = NamedLabel("lblTotal", QStringLiteral("0"), fraDispWinFrame, QDialog::font());
    auto* frame = new QVBoxLayout(fraDispWinFrame);
    frame->addWidget(list, 1);
    auto* total = new QHBoxLayout;
    // chkCurrent and cboSearchType exist in the patient variant alone and stay null in the others,
    // so code that runs for every variant must test them first.
    if (m_variant.patientSearch) {
        chkCurrent = ui::named<QCheckBox>(fraDispWinFrame, QStringLiteral("chkCurrent"), QStringLiteral("Current Registration Only"));
        chkCurrent->setChecked(true);
        total->addWidget(chkCurrent);
    }
    total->addStretch(1);
    total->addWidget(lblTotalCap);
    total->addWidget(lblTotal);
    lblTotalCap->setVisible(m_variant.showTotal);
    lblTotal->setVisible(m_variant.showTotal);
    frame->addLayout(total);

    auto* bottom = new QHBoxLayout;
    if (m_variant.helpTip) {
        auto* imgHelpTip = NamedLabel("imgHelpTip", QString(), this, QDialog::font());
        imgHelpTip->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
        bottom->addWidget(imgHelpTip);
        bottom->addWidget(NamedLabel("lblHelpTip", QStringLiteral("Help Tip"), this, QDialog::font()));
    }
    if (m_variant.erLegend) {
        bottom->addWidget(
            NamedLabel("lblERMark", QStringLiteral("*"), this, FormFont("Arial", 12, true), QColor(Qt::red)));
        bottom->addWidget(NamedLabel("lblERPatient", QStringLiteral("ER PATIENT"), this, QDialog::font()));
    }
    if (m_variant.autoSearchBox) {
        auto* chkAutoSearch = ui::named<QCheckBox>(this, QStringLiteral("chkAutoSearch"), QStringLiteral("AutoSearch"));
        chkAutoSearch->setChecked(true);
        bottom->addWidget(chkAutoSearch);
    }
    bottom->addStretch(1);
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    if (m_variant.patientSearch) {
        cboSearchType = ui::named<QComboBox>(this, QStringLiteral("cboSearchType"));
        auto* searchRow = new QHBoxLayout;
        searchRow->addWidget(NamedLabel("lblSearch", QStringLiteral("Search"), this, FormFont("Arial", 9, true)));
        searchRow->addWidget(cboSearchType);
        searchRow->addWidget(txtSearchStr, 1);
        layout->addLayout(searchRow);
        // Changing the search type lists nothing; the check box lists again.
        connect(chkCurrent, &QCheckBox::clicked, this, [this] { RefreshList(false); });
    } else {
        layout->addWidget(txtSearchStr);
    }
    layout->addWidget(fraDispWinFrame, 1);
    layout->addLayout(bottom);

    connect(cmdSelect, &QPushButton::clicked, this, &PickListWindow::select);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click does not pass through the button, so its enabled state is tested here;
    // RefreshList keeps it disabled while there are no records.
    connect(list, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdSelect->isEnabled()) select();
    });
    // Moving between columns of one row leaves the box alone; only a change of row copies text
    // into it.
    connect(list, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow) syncSearchBox();
    });
    connect(txtSearchStr, &QLineEdit::textChanged, this, &PickListWindow::searchTextChanged);
    // The filters let eventFilter see a key before the box or the grid does, which is how Enter,
    // Down and capitals get their own handling.
    txtSearchStr->installEventFilter(this);
    list->installEventFilter(this);
    controls::FitColumns(list);
}

// Empty text brings back the variant's own caption, so a word set for one look-up does not linger
// when the same window serves the next.
void PickListWindow::SetTotalCaption(const QString& value)
{
    lblTotalCap->setText(value.isEmpty() ? m_variant.totalCaption : value);
}

// The dialog's own result code is ignored. load clears m_valid at each showing and select sets it,
// so Cancel and the close button both give false.
bool PickListWindow::ShowModal()
{
    exec();
    return m_valid;
}

// Every ## in a copy of the query is replaced and the template stays reusable: like '##%' with
// SMITH becomes like 'SMITH%'.
QString PickListWindow::QueryText(const QString& query, const QString& criteria)
{
    QString sql = query;
    return sql.replace(QStringLiteral("##"), text::SqlSafe(criteria));
}

// A twip is 1/1440 inch: at 96 dots per inch, 700 twips give 46.67, rounded to 47 pixels.
int PickListWindow::pixels(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }

void PickListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; loading again then would discard the cashier's place in the list.
    if (!event->spontaneous()) load();
}

bool PickListWindow::CurrentOnly() const { return chkCurrent && chkCurrent->isChecked(); }

int PickListWindow::SearchType() const { return cboSearchType ? cboSearchType->currentIndex() : 0; }

QString PickListWindow::SearchText() const { return txtSearchStr->text(); }

// Prepares one showing. The order matters: the list must be filled before widths can be laid on
// its columns, and a first row must exist before it can become current.
void PickListWindow::load()
{
    m_valid = false;
    if (m_variant.patientSearch) {
        m_resultCode.clear();
        // The window can be shown many times, so the old entries go first or they would pile up.
        cboSearchType->clear();
        cboSearchType->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
        cboSearchType->setCurrentIndex(0);
        // Each showing starts as the window was drawn: ticked.
        chkCurrent->setChecked(true);
        // Setting the tick from code does not emit clicked, so it starts no extra query. Without a
        // caption the box is hidden but still ticked, and CurrentOnly still answers true.
        chkCurrent->setVisible(!m_currentCaption.isEmpty());
        if (!m_currentCaption.isEmpty()) chkCurrent->setText(m_currentCaption);
    }
    // A key pressed during an earlier showing must not turn this showing's
    // first row into a search.
    m_typed = false;
    lblHospital->setText(m_variant.showHospital ? session::Working().HospitalName : QString());
    setWindowTitle(m_variant.fixedCaption.isEmpty() ? m_caption : m_variant.fixedCaption);
    if (m_variant.titles != PickListVariant::Titles::ShadowOnly) lblTitle->setText(m_caption + m_variant.titleSuffix);
    if (m_variant.titles == PickListVariant::Titles::Both) lblSTitle->setText(m_caption);
    {
        // The box shows what the caller gave until the list says otherwise.
        const QSignalBlocker quiet(txtSearchStr);
        // Only the displayed text is empty for the batch list; m_criteria keeps what the caller
        // gave.
        txtSearchStr->setText(m_variant.batchList ? QString() : m_criteria);
    }
    RefreshList(false);
    applyWidths();
    if (m_hasRecords) makeCurrent(0, true);
    // Focus and selection wait for the event loop, so that they come after the showing has
    // finished. Naming the box as context drops the call if the box is destroyed first.
    if (m_variant.searchBox != PickListVariant::SearchBox::Inert)
        QTimer::singleShot(0, txtSearchStr, [box = txtSearchStr] {
            box->setFocus(Qt::ActiveWindowFocusReason);
            box->selectAll();
        });
}

// Reads the whole result before touching the grid, then replaces the rows, the button state and
// the count together. keepSearchText is true while the cashier types, so the first row becomes
// current without overwriting the box.
void PickListWindow::RefreshList(bool keepSearchText)
{
    QStringList headings;
    std::vector<QStringList> rows;
    // The patient list shows the hourglass while it searches.
    ui::Hourglass hourglass(m_variant.patientSearch);
    try {
        const db::ConnectionPtr& conn = session::Working().DBConnection;
        // Thrown as a database exception so that the handler below shows it like a server error
        // and leaves an empty list.
        if (!conn) throw db::DbException(0, QStringLiteral("Pick list"), QStringLiteral("The program is not connected."));
        db::Recordset rs = conn->OpenRecordset(ListQuery());
        if (m_variant.batchList) {
            headings = {QStringLiteral("Report Date"), QStringLiteral("Batch")};
            for (; !rs.Eof(); rs.MoveNext()) {
                // A column absent from the result gives an empty cell rather than an error, and a
                // date is formatted as such instead of going through VariantText.
                const QVariant shown = rs.HasField("Description") ? rs.Fields("Description").Value() : QVariant();
                rows.push_back({shown.typeId() == QMetaType::QDateTime ? text::FormatDefault(shown.toDateTime())
                                                                       : db::VariantText(shown),
                                rs.HasField("Code") ? rs.Fields("Code").Text() : QString()});
            }
        } else {
            // An empty column is put before those of the query, so query column 0 stands in grid
            // column 1. The column numbers and widths of the variant count this extra column.
            headings << QString() << rs.data().columns;
            for (const db::Row& row : rs.data().rows) {
                QStringList cells{QString()};
                for (const QVariant& value : row) cells << db::VariantText(value);
                rows.push_back(cells);
            }
        }
    } catch (const db::DbException& e) {
        // A failing list is shown as the server's message and an empty list.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        // Rows read before the failure are dropped too, so a partial list is never offered for
        // choice.
        rows.clear();
    }

    // Set before the grid is filled because the code below, syncSearchBox and recordCount go by
    // this flag and not by the number of grid rows.
    m_hasRecords = !rows.empty();
    {
        // Filling moves the current row about; none of that is the cashier's.
        const bool wasSyncing = m_syncing;
        m_syncing = true;
        fillGrid(headings, rows);
        // A fixed count can cut columns off or add some, so the widths and hidden columns are laid
        // again.
        if (m_variant.columnCount >= 0) {
            list->setColumnCount(m_variant.columnCount);
            applyWidths();
        }
        // The blank row holds no items and leaves m_hasRecords false, so it can be seen but not
        // selected.
        if (!m_hasRecords && m_variant.blankRowWhenEmpty) list->setRowCount(1);
        m_syncing = wasSyncing;
    }
    cmdSelect->setEnabled(m_hasRecords);
    // Counts the rows read, not those of the grid, so the blank row still shows as 0.
    if (m_variant.countRows) lblTotal->setText(QString::number(rows.size()));
    // While the cashier types, the box keeps what was typed.
    if (m_hasRecords && m_variant.refreshToFirstRow) makeCurrent(0, !keepSearchText);
}

// Rebuilds the grid from text. Without headings, as after a failed query, the earlier columns stay
// and just the rows are emptied.
void PickListWindow::fillGrid(const QStringList& headings, const std::vector<QStringList>& rows)
{
    list->clearContents();
    list->setRowCount(0);
    if (!headings.isEmpty()) {
        list->setColumnCount(int(headings.size()));
        list->setHorizontalHeaderLabels(headings);
    }
    list->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList& cells = rows[size_t(r)];
        // Bounded by the row and by the grid. Cells beyond a short row get no item, which is why
        // readers of the grid test for null.
        for (int c = 0; c < int(cells.size()) && c < list->columnCount(); ++c) {
            QString shown = cells[c];
            const bool number = std::find(m_variant.numberColumns.begin(), m_variant.numberColumns.end(), c)
                                != m_variant.numberColumns.end();
            // Text that is not numeric in a number column is shown as it came, though still
            // aligned right.
            if (number && text::IsNumeric(shown)) shown = text::FormatNumber(text::ToCurrency(shown));
            auto* item = new QTableWidgetItem(shown);
            if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list->setItem(r, c, item);
        }
    }
}

// Zero hides a column, a positive width sets it and a negative one leaves it alone. With 0, 1440,
// -1 at 96 dots per inch, the first column is hidden, the second gets 96 pixels and the third is
// unchanged.
void PickListWindow::applyWidths()
{
    for (int c = 0; c < list->columnCount() && c < int(m_variant.widthsTwips.size()); ++c) {
        const int twips = m_variant.widthsTwips[size_t(c)];
        if (twips == 0)
            list->setColumnHidden(c, true);
        else if (twips > 0)
            list->setColumnWidth(c, pixels(twips));
    }
    // The search procedures answer their count mode in the same column layout;
    // that count is never something to pick from.
    for (int c = 0; c < list->columnCount(); ++c) {
        const QTableWidgetItem* heading = list->horizontalHeaderItem(c);
        if (heading && heading->text().compare(QLatin1String("RecCount"), Qt::CaseInsensitive) == 0)
            list->setColumnHidden(c, true);
    }
}

// Makes a row current with or without copying it to the box. m_syncing mutes the change signal
// when syncBox is false; when it is true, the explicit call at the end covers a row that was
// already current and so sends no row change.
void PickListWindow::makeCurrent(int row, bool syncBox)
{
    const bool wasSyncing = m_syncing;
    m_syncing = !syncBox;
    const int column = m_variant.batchList ? 0 : 1;
    // Column 1 is the first with data, since column 0 is the added empty one; qMin keeps the index
    // valid when the grid has fewer columns.
    list->setCurrentCell(row, qMin(column, list->columnCount() - 1));
    m_syncing = wasSyncing;
    if (syncBox) syncSearchBox();
}

void PickListWindow::syncSearchBox()
{
    if (m_syncing || m_variant.searchBox == PickListVariant::SearchBox::Inert || m_variant.boxColumn < 0
        || !m_hasRecords)
        return;
    if (list->currentRow() < 0) return;
    const QTableWidgetItem* item = list->item(list->currentRow(), m_variant.boxColumn);
    // Showing the row is no search.
    m_typed = false;
    // setText emits textChanged at once; the flag makes searchTextChanged ignore it, or showing a
    // row would run a new query.
    m_syncing = true;
    txtSearchStr->setText(item ? item->text() : QString());
    m_syncing = false;
    // With the text selected, the next character typed replaces it and starts a fresh search
    // instead of being appended.
    if (txtSearchStr->hasFocus()) txtSearchStr->selectAll();
}

// Searches as the cashier types. For S, searchBoxKey sets m_typed and inserts the letter, which
// calls this at once; the list is read with S as criteria, the box keeps S, and m_typed is cleared
// for the next key.
void PickListWindow::searchTextChanged(const QString& text)
{
    if (m_syncing || !m_typed) return;
    m_criteria = text;
    RefreshList(true);
    m_typed = false;
}

// rowAt gives the row at the top edge of the visible area, or -1 when there is none, which counts
// as row 0.
int PickListWindow::topVisibleRow() const
{
    const int row = list->rowAt(0);
    return row < 0 ? 0 : row;
}

int PickListWindow::recordCount() const { return m_hasRecords ? list->rowCount() : 0; }

// Handles a key pressed in the search box by the variant's kind. True means the key is used up;
// false lets the box treat it in its usual way, as for the arrows and backspace.
bool PickListWindow::searchBoxKey(QKeyEvent* key)
{
    using Box = PickListVariant::SearchBox;
    const Box kind = m_variant.searchBox;
    if (kind == Box::Inert) return false;
    if (kind == Box::EnterLists) {
        if (key->key() == Qt::Key_Down) {
            // The box keeps its text here, so the cashier can look through the list and return to
            // what was typed.
            makeCurrent(0, false);
            if (list->isVisible()) list->setFocus(Qt::TabFocusReason);
            return true;
        }
        // In this kind Enter runs the query with the box's text; it does not choose a row.
        if (isEnter(key)) {
            m_criteria = txtSearchStr->text();
            RefreshList(false);
            return true;
        }
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        txtSearchStr->insert(typed.toUpper());
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        // The row scrolled to the top becomes current, not the one that was current before.
        if (m_variant.topRowFromBox && recordCount() > 0) makeCurrent(topVisibleRow(), true);
        list->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (isEnter(key)) {
        if (m_variant.topRowFromBox) {
            if (recordCount() > 0) {
                makeCurrent(topVisibleRow(), true);
                select();
            }
        } else if (cmdSelect->isEnabled()) {
            select();
        }
        // Enter is used up even when there was nothing to select, so it goes no further than the
        // box.
        return true;
    }
    if (kind == Box::ReadOnly) return false;
    const QString typed = key->text();
    // TypeAhead marks any key that gets this far, even one without text; TypeAheadChars marks just
    // those that carry text.
    if (kind == Box::TypeAhead) m_typed = true;
    if (typed.isEmpty() || !typed.at(0).isPrint()) {
        if (kind == Box::TypeAheadChars && !typed.isEmpty()) m_typed = true;  // backspace and the like
        return false;
    }
    // Every typed character reaches the box in capitals.
    m_typed = true;
    // m_typed must already be set, because insert emits textChanged before it returns. Returning
    // true then stops the box from adding the same character a second time.
    txtSearchStr->insert(typed.toUpper());
    return true;
}

bool PickListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchStr) {
        if (event->type() == QEvent::KeyPress) return searchBoxKey(static_cast<QKeyEvent*>(event));
        // Selecting is put off until the current event is done, since the mouse press that gave
        // the focus would otherwise place the cursor and undo the selection.
        if (event->type() == QEvent::FocusIn && m_variant.searchBox != PickListVariant::SearchBox::Inert)
            QTimer::singleShot(0, txtSearchStr, &QLineEdit::selectAll);
    } else if (watched == list) {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            if (cmdSelect->isEnabled()) select();
            return true;
        }
        // Typing leaves the first row current but the box unchanged; once the grid takes the
        // focus, the box catches up with the current row.
        if (event->type() == QEvent::FocusIn && m_variant.searchBox == PickListVariant::SearchBox::TypeAheadChars
            && cmdSelect->isEnabled())
            syncSearchBox();
    }
    return QDialog::eventFilter(watched, event);
}

// Checks the choice, stores its codes and closes. Each early return leaves the dialog open and
// m_valid false, so the cashier can pick again or cancel.
void PickListWindow::select()
{
    if (m_variant.batchList) {
        if (list->selectedItems().isEmpty()) return;
    } else if (!m_hasRecords) {
        return;
    }
    int row = list->currentRow();
    if (row < 0) {
        // With no current row, the variant decides: either nothing happens or the first row is
        // taken.
        if (m_variant.selectNeedsRow) return;
        row = 0;
        makeCurrent(0, true);
    }
    // A cell without an item reads as empty text, so the required column check covers it as well.
    auto cell = [this, row](int column) {
        const QTableWidgetItem* item = list->item(row, column);
        return item ? item->text() : QString();
    };
    if (m_variant.requiredColumn >= 0 && cell(m_variant.requiredColumn).trimmed().isEmpty()) {
        ui::MsgBox(m_variant.requiredMessage, ui::Buttons::OKOnly, ui::Icon::Critical);
        return;
    }
    // The codes and m_valid are set before accept, which ends the dialog and lets ShowModal return
    // true; the caller then reads ResultCode.
    m_resultCode = cell(m_variant.resultColumn);
    if (m_variant.revenueColumn >= 0) m_revenueCode = cell(m_variant.revenueColumn);
    m_valid = true;
    accept();
}

} // namespace lookups
