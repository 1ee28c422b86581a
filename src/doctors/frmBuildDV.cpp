/*
 * Runs a two-page window: a list of doctors to sort and search, and a page that edits one doctor's
 * bank code and rate. Turning to the edit page copies the selected row's code into the code box,
 * and a read by that code fills the other boxes and records the doctor in m_loaded. Saving goes
 * ahead only while the code box still equals m_loaded; a save or a cancel reads the list again and
 * turns back to it. The sort column and order are kept in members, so a reload shows the rows in
 * the order last chosen.
 */
#include "frmBuildDV.h"

#include "DoctorCodes.h"

#include "controls/ColumnFit.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "session/WorkingValues.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace doctors {

frmBuildDV::frmBuildDV(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName("frmBuildDV");
    setWindowTitle("DOCTOR CODE");

    auto* header = ui::named<QLabel>(this, "lblHeader", "DOCTOR CODE");
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    header->setFont(bold);

    m_tabs = ui::named<QTabWidget>(this, "tabAcct");

    auto* listPage = new QWidget;
    m_txtSearch = ui::box(listPage, "txtSearch");
    m_txtSearch->installEventFilter(this);
    m_list = ui::named<QTreeWidget>(listPage, "lvwList");
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({"Description", "Code", "Doctor Code(Union Bank)", "WTax Rate"});
    // The widths are divided by 15 before use: 3600 gives the description 240 pixels, and 1000
    // gives 66, the remainder being dropped.
    const int widths[] = {3600, 1000, 3500, 1000};
    for (int c = 0; c < 4; ++c) m_list->setColumnWidth(c, widths[c] / 15);
    controls::FitColumns(m_list);
    m_list->header()->setSectionsClickable(true);
    auto* legend = new QGroupBox("LEGEND", listPage);
    auto* legendRow = new QHBoxLayout(legend);
    for (const auto& [picture, caption] : {std::pair{QStyle::SP_DialogApplyButton, "Active"},
                                           std::pair{QStyle::SP_DialogCancelButton, "Inactive"}}) {
        auto* icon = new QLabel(legend);
        icon->setPixmap(style()->standardIcon(picture).pixmap(16, 16));
        legendRow->addWidget(icon);
        legendRow->addWidget(new QLabel(caption, legend));
    }
    legendRow->addStretch();
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel("SEARCH :", listPage));
    search->addWidget(m_txtSearch);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addLayout(search);
    listLayout->addWidget(m_list, 1);
    listLayout->addWidget(legend);

    auto* editPage = new QWidget;
    auto* frame = new QGroupBox(editPage);
    m_txtCode = ui::box(frame, "txtCode");
    // A single blank stands here until a row is picked. m_loaded is still empty then, so
    // SaveDoctorCode refuses to store anything.
    m_txtCode->setText(" ");
    // SaveDoctorCode reads the code for its statement from this box, so typing is shut out and
    // pageChanged alone replaces the text.
    m_txtCode->setReadOnly(true);
    m_txtCode->setEnabled(false);
    m_txtDescription = ui::box(frame, "txtDescription");
    m_txtDescription->setEnabled(false);
    m_txtDoctorCode = ui::box(frame, "txtDoctorCode");
    m_txtRate = ui::box(frame, "txtRate");
    // Two characters at most, so 99 is the highest whole rate that can be typed.
    m_txtRate->setMaxLength(2);
    m_txtRate->setMaximumWidth(40);
    auto* grid = new QGridLayout(frame);
    ui::addLabelled(grid, 0, 0, "Code :", m_txtCode, 2);
    ui::addLabelled(grid, 1, 0, "Description :", m_txtDescription, 2);
    ui::addLabelled(grid, 2, 0, "Doctor Code :", m_txtDoctorCode, 2);
    ui::addLabelled(grid, 3, 0, "VAT Rate:", m_txtRate);
    grid->addWidget(new QLabel("%", frame), 3, 2);
    auto* cmdSave = ui::named<QPushButton>(editPage, "cmdOpt0", "&Save");
    auto* cmdCancel = ui::named<QPushButton>(editPage, "cmdOpt1", "&Cancel");
    auto* editButtons = new QHBoxLayout;
    editButtons->addStretch();
    editButtons->addWidget(cmdSave);
    editButtons->addWidget(cmdCancel);
    auto* editLayout = new QVBoxLayout(editPage);
    editLayout->addWidget(frame);
    editLayout->addLayout(editButtons);
    editLayout->addStretch();

    m_tabs->addTab(listPage, "List");
    m_tabs->addTab(editPage, "Edit");

    m_cmdClose = ui::named<QPushButton>(this, "cmdOption(0)", "&Close");
    m_sorting = ui::named<QGroupBox>(this, "fraSorting", "Sorting");
    const auto sortOptions =
        ui::optionGroup(m_sorting, {{"optSort(1)", "Desc"}, {"optSort(0)", "Code"}}, new QVBoxLayout(m_sorting));
    // The buttons come back in the order listed above, not by the number in their names:
    // "optSort(1)" is entry 0.
    m_sortDesc = sortOptions[0];
    m_sortCode = sortOptions[1];
    m_sortDesc->setChecked(true);
    auto* side = new QVBoxLayout;
    side->addWidget(m_cmdClose);
    side->addWidget(m_sorting);
    side->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(m_tabs, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(body);

    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // "Desc" sorts column 0, the description, in ascending order; it does not mean a descending
    // sort. Clicking the option already checked sorts again, which brings its order back after a
    // click on a header.
    connect(m_sortDesc, &QRadioButton::clicked, this, [this] { sortBy(0, Qt::AscendingOrder); });
    connect(m_sortCode, &QRadioButton::clicked, this, [this] { sortBy(1, Qt::AscendingOrder); });
    // Every header click turns the order round, whichever column was clicked before.
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The list opens in ascending order, so a first click on the "Code" header sorts the codes
        // downwards and a second click upwards.
        sortBy(column, m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    connect(m_txtSearch, &QLineEdit::textChanged, this, &frmBuildDV::search);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmBuildDV::pageChanged);
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // When nothing was stored the page stays as it is, so the values typed can be corrected
        // and saved again.
        if (SaveDoctorCode()) backToList();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmBuildDV::backToList);

    // Enter moves on, no apostrophe, capitals; the focus colour is not this
    // window's.
    setProperty(ui::EntryBehaviour::KeysOnlyProperty, true);
    ui::EntryBehaviour::install(this);

    resize(780, 420);
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

    LoadDoctorList();
    sortBy(0, Qt::AscendingOrder);
    // Opens on the "Edit" page with no doctor loaded; Close and the sorting
    // are at hand.
    const QSignalBlocker quiet(m_tabs);
    // With the tab signals blocked pageChanged does not run; it would switch Close and the sorting
    // off and look for a row to load.
    m_tabs->setCurrentIndex(EditPage);
}

// Clearing comes first and deletes the items, so the selection is lost, and if the query throws
// the list stays empty. The sort at the end uses the kept column and order, whatever order the
// rows arrive in.
void frmBuildDV::LoadDoctorList()
{
    m_list->clear();
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(DoctorListSQL());
    for (; !rs.Eof(); rs.MoveNext()) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, rs.Fields("DoctorName").Text());
        item->setText(1, rs.Fields("DoctorID").Text());
        item->setText(2, rs.Fields("DoctorCode").Text());
        item->setText(3, rs.Fields("WRate").Text());
    }
    m_list->sortItems(m_sortColumn, m_sortOrder);
}

// When no row answers, the boxes and m_loaded stay as they were; the code box then differs from
// m_loaded and SaveDoctorCode refuses. m_loaded is set last, so a read that throws half way does
// not mark the doctor as loaded.
void frmBuildDV::LoadDoctor()
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(DoctorSQL(m_txtCode->text()));
    if (rs.Eof()) return;
    m_txtDescription->setText(rs.Fields("DoctorName").Text());
    m_txtDoctorCode->setText(rs.Fields("DoctorCode").Text());
    m_txtRate->setText(rs.Fields("WRate").Text());
    m_loaded = m_txtCode->text();
}

bool frmBuildDV::SaveDoctorCode()
{
    // Only the doctor the page was loaded with is stored.
    if (m_loaded.isEmpty() || m_txtCode->text() != m_loaded) {
        ui::MsgBox("Choose a doctor from the list first.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        return false;
    }
    // The rate is checked before the statement is built. A refused rate gets the focus with its
    // text selected, so the next digit typed replaces it.
    if (!IsDoctorRate(m_txtRate->text())) {
        ui::MsgBox("The rate must be a whole number of percent.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
        m_txtRate->setFocus();
        m_txtRate->selectAll();
        return false;
    }
    try {
        db::ExecuteChecked(*session::Working().DBConnection,
                           SaveDoctorCodeSQL(m_txtCode->text(), m_txtDoctorCode->text(), m_txtRate->text()));
    } catch (const db::DbException& e) {
        ui::MsgBox("The code was not updated: " + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        return false;
    }
    ui::MsgBox("Code updated.", ui::Buttons::OKOnly, ui::Icon::Information);
    return true;
}

// Turning the page runs pageChanged, which switches Close and the sorting on again and empties the
// search box. The page is turned even when the reload failed, so the user is not left where Close
// is off.
void frmBuildDV::backToList()
{
    try {
        LoadDoctorList();
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
    m_tabs->setCurrentIndex(ListPage);
}

void frmBuildDV::pageChanged(int page)
{
    const bool editing = page == EditPage;
    // Escape depends on this button too (see keyPressEvent), so while a doctor is edited it does
    // not close the window.
    m_cmdClose->setEnabled(!editing);
    m_sorting->setEnabled(!editing);
    if (!editing) {
        // This fires textChanged with an empty text, which search ignores, so the selected row
        // stays selected.
        m_txtSearch->clear();
        return;
    }
    QTreeWidgetItem* item = m_list->currentItem();
    // A row can be current without being selected, for instance when the list merely takes the
    // focus. Such a row is no choice, and the page keeps what it held.
    if (!item || !item->isSelected()) return;
    // The code must be in the box before LoadDoctor runs, because LoadDoctor takes its key from
    // there.
    m_txtCode->setText(item->text(1));
    try {
        LoadDoctor();
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
}

void frmBuildDV::sortBy(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    // The items compare as texts, so in the rate column "10" comes before "5".
    m_list->sortItems(column, order);
}

// Selects the first row, in the order now shown, whose description begins with the typed text;
// letter case and outer blanks do not count. With no match the selection stays. The row selected
// here is the one the edit page opens.
void frmBuildDV::search(const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) return;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (!item->text(0).startsWith(wanted, Qt::CaseInsensitive)) continue;
        m_list->setCurrentItem(item);
        m_list->scrollToItem(item);
        return;
    }
}

void frmBuildDV::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_cmdClose->isEnabled()) {
        m_cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Down moves from the search box to the next field; returning true keeps the key from the line
// edit.
bool frmBuildDV::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtSearch && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        ui::FocusNextField(m_txtSearch);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace doctors
