/*
 * Runs a two-tab screen: on the first, pending fees are filtered, tagged and saved as refund
 * vouchers; on the second, stored vouchers are listed, released, recalled, re-dated, printed and
 * copied for the bank. Each tab shows a grid model (m_pending, m_vouchers) beside a flag for an
 * empty list that switches its buttons. Filter fields are checked when they are left, and a passed
 * check usually reloads the list. A load first has its open fields checked, with
 * m_checkingBeforeLoad keeping those checks from loading in turn. Saving and storing are done by
 * functions outside the window, which then reads its lists again.
 */
#include "frmDoctorsRefund.h"

#include "DoctorCodes.h"

#include "BankCopy.h"
#include "RefundDialogs.h"
#include "RefundForms.h"
#include "PendingNumbering.h"
#include "frmRecallVoucherNo.h"

#include "controls/FlexGrid.h"
#include "lookups/clsRevenue.h"
#include "platform/db/Error.h"
#include "printing/modReports.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "selection/SelectionDialogs.h"
#include "services/RereadHeld.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "suite/clsMenthar.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace doctors {

namespace {

// The tag picture: "oktag.ico" beside the program, else a drawn check mark.
QIcon tagPicture()
{
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("oktag.ico");
    if (QFile::exists(file)) return QIcon(file);
    QPixmap check(16, 16);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn on it.
    check.fill(Qt::transparent);
    QPainter p(&check);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(2, 111, 7), 3));
    p.drawLine(3, 8, 7, 12);
    p.drawLine(7, 12, 13, 3);
    return QIcon(check);
}

// Makes the sunken label that shows the name belonging to a code; the minimum width holds its
// place while the label is empty.
QLabel* nameLabel(QWidget* parent, const QString& name)
{
    auto* l = ui::named<QLabel>(parent, name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(220);
    return l;
}

// The browse buttons leave the typed box alone: they take no focus, so the
// box is not validated when they are clicked.
QPushButton* browseButton(QWidget* parent, const QString& name)
{
    auto* b = ui::named<QPushButton>(parent, name, "...");
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(28);
    return b;
}

// The date-order check of a pair of pickers: the one being checked gets the
// message and the focus back.  Equal dates pass.
bool datesInOrder(QDateEdit* start, QDateEdit* end, bool checkingStart)
{
    if (start->date() <= end->date()) return true;
    ui::MsgBox(checkingStart ? "Start Date should be less than End Date" : "End Date should be greater than Start Date",
               ui::Buttons::OKOnly, ui::Icon::None, "Date Error");
    (checkingStart ? start : end)->setFocus();
    return false;
}

} // namespace

// The order matters: the tags are bound to m_pending before any handler can use them, and formLoad
// fills grids and fields that buildWindow must have made. formLoad also reads the pending list, so
// a database error there leaves the constructor as an exception.
frmDoctorsRefund::frmDoctorsRefund(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmDoctorsRefund");
    setWindowTitle("Doctors Refund Transactions");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, GetColor(6));
    setPalette(back);
    m_tags = std::make_unique<RefundTags>(m_pending, tagPicture());
    buildWindow();
    ui::EntryBehaviour::install(this);
    formLoad();
}

// Defaulted here because destroying the std::unique_ptr in m_tags needs the complete type of
// RefundTags.
frmDoctorsRefund::~frmDoctorsRefund() = default;

void frmDoctorsRefund::buildWindow()
{
    // buildMenus hangs the menu bar on this layout through layout(), so the layout must be set
    // before it is called.
    auto* layout = new QVBoxLayout(this);
    buildMenus();
    auto* banner = ui::named<QLabel>(this, "lblBanner", "REFUND TO DOCTORS");
    QFont bannerFont("Arial Black", 16);
    bannerFont.setBold(true);
    banner->setFont(bannerFont);
    layout->addWidget(banner);

    m_tabs = ui::named<QTabWidget>(this, "SSTabRefunds");
    m_tabs->setFont(QFont("Arial"));
    m_tabs->addTab(buildPreparations(), "Refund Preparations");
    m_tabs->addTab(buildProcessed(), "Processed Refunds");
    layout->addWidget(m_tabs);
    // In pixels this is 740 by 527.
    resize(11100 / 15, 7905 / 15);
}

QWidget* frmDoctorsRefund::buildPreparations()
{
    auto* tab = new QWidget;
    auto* frame = ui::named<QGroupBox>(tab, "fraFilter", "Filter");
    m_txtDoctorID = ui::box(frame, "txtDoctorID");
    m_cmdDoctor = browseButton(frame, "cmdDoctor");
    m_lblDoctorName = nameLabel(frame, "lblDoctorName");
    m_txtPatientID = ui::box(frame, "txtPatientID");
    m_txtDoctorID->setMaximumWidth(120);
    m_txtPatientID->setMaximumWidth(120);
    m_cmdPatient = browseButton(frame, "cmdPatient");
    m_lblPatientName = nameLabel(frame, "lblPatientName");
    m_dtpStart = ui::datePicker(frame, "DTPickerStart");
    m_dtpEnd = ui::datePicker(frame, "DTPickerEnd");
    m_optIn = ui::named<QRadioButton>(frame, "OptionPatient(0)", "In Patient");
    m_optOut = ui::named<QRadioButton>(frame, "OptionPatient(1)", "Out Patient");

    auto* grid = new QGridLayout(frame);
    ui::addLabelled(grid, 0, 0, "Doctor:", m_txtDoctorID);
    grid->addWidget(m_cmdDoctor, 0, 2);
    grid->addWidget(m_lblDoctorName, 0, 3);
    ui::addLabelled(grid, 0, 4, "Start:", m_dtpStart);
    ui::addLabelled(grid, 1, 0, "Patient:", m_txtPatientID);
    grid->addWidget(m_cmdPatient, 1, 2);
    grid->addWidget(m_lblPatientName, 1, 3);
    ui::addLabelled(grid, 1, 4, "End:", m_dtpEnd);
    auto* searchBy = new QHBoxLayout;
    searchBy->addWidget(new QLabel("Search by:", frame));
    searchBy->addWidget(m_optIn);
    searchBy->addWidget(m_optOut);
    searchBy->addStretch();
    grid->addLayout(searchBy, 2, 0, 1, 6);

    // The grid is a view over m_pending: loading, tagging and saving work on the model, and the
    // grid shows the result.
    m_flexPending = new controls::FlexGrid(&m_pending, tab);
    m_flexPending->setObjectName("flexDocRefundTrans");
    m_flexPending->setContextMenuPolicy(Qt::CustomContextMenu);

    m_cmdTag = ui::named<QPushButton>(tab, "cmdTag", "&Tag");
    m_cmdUntag = ui::named<QPushButton>(tab, "cmdUntag", "&Untag");
    m_cmdTagAll = ui::named<QPushButton>(tab, "cmdTagAll", "Tag &All");
    m_cmdUntagAll = ui::named<QPushButton>(tab, "cmdUntagAll", "U&ntag All");
    auto* cmdRetrieve = ui::named<QPushButton>(tab, "cmdRetrieve", "&Refresh");
    m_cmdSave = ui::named<QPushButton>(tab, "cmdSave", "&Save");
    auto* cmdClose = ui::named<QPushButton>(tab, "cmdClose", "&Quit");
    ui::named<QPushButton>(tab, "cmdHelp", "&Help");

    auto* bar = new QHBoxLayout;
    // The bar takes the tab's direct child buttons in the order they were created, so the order of
    // the lines above is the order on screen. The browse buttons belong to the filter frame and
    // stay out. A button added to the tab after this loop would not appear in the bar.
    for (QPushButton* b : tab->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) bar->addWidget(b);
    auto* status = ui::named<QLabel>(tab, "statusRefund");

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addWidget(m_flexPending, 1);
    layout->addLayout(bar);
    layout->addWidget(status);

    connect(m_cmdTag, &QPushButton::clicked, this, [this] { tagSelected(true); });
    connect(m_cmdUntag, &QPushButton::clicked, this, [this] { untagSelected(); });
    connect(m_cmdTagAll, &QPushButton::clicked, this, [this] { tagAll("*"); });
    connect(m_cmdUntagAll, &QPushButton::clicked, this, [this] { tagAll(QString()); });
    // Refresh drops the doctor and patient filters with their names but keeps the two dates, so it
    // lists all that is pending within the range.
    connect(cmdRetrieve, &QPushButton::clicked, this, [this] {
        m_txtDoctorID->clear();
        m_txtPatientID->clear();
        m_lblDoctorName->clear();
        m_lblPatientName->clear();
        LoadPendingTransactions();
    });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmDoctorsRefund::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdDoctor, &QPushButton::clicked, this, &frmDoctorsRefund::browseDoctor);
    connect(m_cmdPatient, &QPushButton::clicked, this, &frmDoctorsRefund::browsePatient);
    connect(m_flexPending, &QAbstractItemView::doubleClicked, this, [this] { toggleSelected(); });
    // For a scroll area the signal gives the position in viewport coordinates, so the viewport
    // maps it to the screen. An empty list gets no menu.
    connect(m_flexPending, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_pendingEmpty) m_popMenu->popup(m_flexPending->viewport()->mapToGlobal(at));
    });
    // The casts give the braced list one element type, since it mixes line edits and date pickers.
    for (QWidget* field : {static_cast<QWidget*>(m_txtDoctorID), static_cast<QWidget*>(m_txtPatientID),
                           static_cast<QWidget*>(m_dtpStart), static_cast<QWidget*>(m_dtpEnd)})
        checkWhenLeft(field);
    return tab;
}

QWidget* frmDoctorsRefund::buildProcessed()
{
    auto* tab = new QWidget;
    auto* frame = new QGroupBox("Filter", tab);
    m_txtDoctorID2 = ui::box(frame, "TxtDoctorID2");
    auto* cmdDoctor2 = browseButton(frame, "cmdDoctor2");
    m_lblDoctorName2 = nameLabel(frame, "lblDoctorName2");
    m_dtpStart2 = ui::datePicker(frame, "DTPickerStart2");
    m_dtpEnd2 = ui::datePicker(frame, "DTPickerEnd2");
    auto* filter = new QHBoxLayout(frame);
    filter->addWidget(new QLabel("Doctor:", frame));
    filter->addWidget(m_txtDoctorID2);
    filter->addWidget(cmdDoctor2);
    filter->addWidget(m_lblDoctorName2);
    filter->addWidget(new QLabel("Start Date:", frame));
    filter->addWidget(m_dtpStart2);
    filter->addWidget(new QLabel("End Date:", frame));
    filter->addWidget(m_dtpEnd2);

    m_flexVouchers = new controls::FlexGrid(&m_vouchers, tab);
    m_flexVouchers->setObjectName("flexProcessedTrans");
    m_flexVouchers->setContextMenuPolicy(Qt::CustomContextMenu);

    // Ticking the box shows the legend at once but does not reload the list; LoadVouchers reads
    // the box the next time it runs.
    m_chkReleased = ui::named<QCheckBox>(tab, "ChkIncludeReleased", "Include Released Vouchers");
    m_legend = new QWidget(tab);
    auto* swatch = ui::named<QLabel>(m_legend, "ShapeRelVoucher");
    swatch->setFixedSize(16, 16);
    swatch->setAutoFillBackground(true);
    QPalette released = swatch->palette();
    released.setColor(QPalette::Window, GetColor(2));
    swatch->setPalette(released);
    auto* legend = new QHBoxLayout(m_legend);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->addWidget(swatch);
    legend->addWidget(new QLabel("Released Vouchers", m_legend));
    connect(m_chkReleased, &QCheckBox::toggled, m_legend, &QWidget::setVisible);
    auto* strip = new QHBoxLayout;
    strip->addWidget(m_chkReleased);
    strip->addWidget(m_legend);
    strip->addStretch();

    // The voucher commands come with the processed vouchers' list; until a
    // load receives a voucher they stay off.  Bank Copy and Refresh are
    // always on.
    auto* bar = new QHBoxLayout;
    const std::pair<const char*, const char*> voucherButtons[] = {
        {"cmdDetails", "&Details"}, {"cmdRelease", "Release"},   {"cmdRecall", "Re&call"},
        {"cmdChangeDate", "Change Date"}, {"cmBankCopy", "Bank Copy"}, {"cmdRefresh2", "&Refresh"},
        {"cmdPrint", "&Print"},     {"cmdPrintAll", "Print &All"}};
    for (const auto& [name, caption] : voucherButtons) {
        QPushButton* b = ui::named<QPushButton>(tab, name, caption);
        // The two left out do not start from a listed voucher: Bank Copy asks for its own dates,
        // and Refresh is what fills the list.
        if (QString(name) != "cmBankCopy" && QString(name) != "cmdRefresh2") m_voucherButtons.push_back(b);
        bar->addWidget(b);
    }
    auto* cmdClose2 = ui::named<QPushButton>(tab, "cmdClose2", "&Quit");
    connect(cmdClose2, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(cmdClose2);
    bar->addWidget(ui::named<QPushButton>(tab, "cmdHelp2", "&Help"));

    m_details = buildDetails(tab);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addWidget(m_flexVouchers, 1);
    layout->addLayout(strip);
    layout->addLayout(bar);
    layout->addWidget(m_details);

    // The loop above keeps no pointer to these buttons, so they are found again by object name.
    // The names here and in the table must agree: with a null sender Qt makes no connection and
    // the button would do nothing.
    connect(tab->findChild<QPushButton*>("cmdRefresh2"), &QPushButton::clicked, this, [this] {
        try {
            LoadVouchers();
        } catch (const db::DbException& e) {
            ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
        }
    });
    connect(tab->findChild<QPushButton*>("cmdDetails"), &QPushButton::clicked, this, &frmDoctorsRefund::ShowDetails);
    connect(cmdDoctor2, &QPushButton::clicked, this, &frmDoctorsRefund::browseDoctor2);
    connect(tab->findChild<QPushButton*>("cmdPrint"), &QPushButton::clicked, this,
            [this] { PrintSelectedVoucher(false); });
    connect(tab->findChild<QPushButton*>("cmdPrintAll"), &QPushButton::clicked, this,
            [this] { PrintSelectedVoucher(true); });
    connect(tab->findChild<QPushButton*>("cmBankCopy"), &QPushButton::clicked, this, &frmDoctorsRefund::BankCopy);
    connect(tab->findChild<QPushButton*>("cmdRecall"), &QPushButton::clicked, this,
            [this] { changeVoucherRange("Recall Voucher Number", "Recall", true); });
    connect(tab->findChild<QPushButton*>("cmdRelease"), &QPushButton::clicked, this,
            [this] { changeVoucherRange("Release Refund Voucher", "Release", true); });
    connect(tab->findChild<QPushButton*>("cmdChangeDate"), &QPushButton::clicked, this,
            [this] { changeVoucherRange("Change Refund Date", "Change", true); });
    // The selection model comes with the model the view has now. Setting another model on the grid
    // would replace it, and this connection would have to be made again.
    connect(m_flexVouchers->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmDoctorsRefund::voucherSelectionChanged);
    connect(m_flexVouchers, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_vouchersEmpty) m_popMenu2->popup(m_flexVouchers->viewport()->mapToGlobal(at));
    });
    connect(m_tabs, &QTabWidget::tabBarDoubleClicked, this, [this] {
        if (m_tabs->currentIndex() == 1) EnableVoucherButtons();
    });
    // Mouse presses on the rows reach the viewport, not the grid itself, so the filter is
    // installed there.
    m_flexVouchers->viewport()->installEventFilter(this);
    for (QWidget* field : {static_cast<QWidget*>(m_txtDoctorID2), static_cast<QWidget*>(m_dtpStart2),
                           static_cast<QWidget*>(m_dtpEnd2)})
        checkWhenLeft(field);
    return tab;
}

// Builds the panel, hidden at first, that ShowDetails fills for one voucher. The object names in
// the table are the keys by which ShowDetails finds the labels, so both must change together.
QWidget* frmDoctorsRefund::buildDetails(QWidget* parent)
{
    auto* details = ui::named<QGroupBox>(parent, "PictureDetails");
    auto* grid = new QGridLayout(details);
    auto* doctor = ui::named<QLabel>(details, "labelDoctorName");
    grid->addWidget(doctor, 0, 0, 1, 4);
    const std::pair<const char*, const char*> amounts[] = {
        {"labelVoucherNo", "Refund No."},         {"labelProfFee", "Prof Fee"},   {"labelPHIC", "PHIC"},
        {"labelHospShare", "Hospital Share"},     {"labelGrossRefund", "Gross Refund"},
        {"labelVat", "VAT"},                      {"labelNetVat", "Net of VAT"}, {"labelWtax", "Withholding Tax"},
        {"labelNetTax", "Net of Tax"},            {"labelCapitalStock", "Capital Stock"},
        {"labelNetAmount", "Net Amount"}};
    int i = 0;
    for (const auto& [name, caption] : amounts) {
        auto* value = ui::named<QLabel>(details, name);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two amounts share a row. Entry 3, "Hospital Share", goes to row 1 + 3 / 2 = 2 and column
        // (3 % 2) * 2 = 2, the right half; row 0 is the doctor's name.
        ui::addLabelled(grid, 1 + i / 2, (i % 2) * 2, caption, value);
        ++i;
    }
    auto* ok = ui::named<QPushButton>(details, "cmdFrmDetailOk", "OK");
    connect(ok, &QPushButton::clicked, details, &QWidget::hide);
    // After the loop i is 11, so the button goes to row 1 + 12 / 2 = 7, just below the last amount
    // in row 6.
    grid->addWidget(ok, 1 + (i + 1) / 2, 3);
    details->hide();
    return details;
}

void frmDoctorsRefund::buildMenus()
{
    auto* bar = ui::named<QMenuBar>(this, "menuBar");
    layout()->setMenuBar(bar);
    // Gives each menu entry an object name with its caption and hands it back for connecting.
    auto action = [](QMenu* menu, const QString& name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    connect(action(file, "mnuUpdateNextVoucher", "&Upadate Next Voucher Number"), &QAction::triggered, this,
            &frmDoctorsRefund::showUpdateNextVoucherNo);
    file->addSeparator();
    connect(action(file, "menuRecallVoucherNumber", "&Recall Voucher Number"), &QAction::triggered, this, [this] {
        try {
            // The last number as the dialog takes it, "RF" and eight digits:
            // the bare digits the counter keeps are no voucher number.
            m_startNumber = RefundNumber(VoucherCounter(GetNextVoucherNo(*session::Working().DBConnection)));
        } catch (const db::DbException& e) {
            ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
            return;
        }
        // With false the dialog starts from the number just read from the counter, whichever
        // voucher is selected in the list.
        changeVoucherRange("Recall Voucher Number", "Recall", false);
    });
    action(file, "mnuReplaceVoucher", "Re&place Voucher Number");
    action(file, "mnuReleaseVoucher", "Release Voucher Number");
    file->addSeparator();
    connect(action(file, "mnuExit", "&Exit"), &QAction::triggered, this, &QWidget::close);
    bar->addMenu("&Edit")->setObjectName("mnuEdit");
    QMenu* reports = bar->addMenu("&Reports");
    reports->setObjectName("mnuReports");
    connect(action(reports, "mnuPrintRefundForm", "Print &Doctors Refund Form"), &QAction::triggered, this,
            &frmDoctorsRefund::PrintRefundForms);
    connect(action(reports, "mnuPrintRefundSummary", "Print Refund &Summary"), &QAction::triggered, this,
            [this] { PrintRefundSummary("DoctorsRefundSummary.rpt", "V"); });
    connect(action(reports, "mnuPrintRefundSummaryBank", "Print Refund Summary - to Bank"), &QAction::triggered,
            this, [this] { PrintRefundSummary("DoctorsRefundSummaryToBank.rpt", "D"); });
    bar->addMenu("&Help")->setObjectName("mnuHelp");

    m_popMenu = new QMenu("Popup Menu", this);
    m_popMenu->setObjectName("popMenu");
    // From the menu the focus stays where it is; the Tag button passes true to send it back to the
    // list.
    connect(action(m_popMenu, "mnuPopTag", "Tag"), &QAction::triggered, this, [this] { tagSelected(false); });
    connect(action(m_popMenu, "mnuPopUntag", "Untag"), &QAction::triggered, this, [this] { untagSelected(); });
    connect(action(m_popMenu, "mnuPopTagAll", "Tag All"), &QAction::triggered, this, [this] { tagAll("*"); });
    connect(action(m_popMenu, "mnuPopUntagAll", "Untag All"), &QAction::triggered, this,
            [this] { tagAll(QString()); });
    m_popMenu2 = new QMenu("Popup Menu2", this);
    m_popMenu2->setObjectName("popMenu2");
    connect(action(m_popMenu2, "mnuPop2Print", "Print "), &QAction::triggered, this,
            [this] { PrintSelectedVoucher(false); });
    connect(action(m_popMenu2, "mnuPop2PrintAll", "Print All"), &QAction::triggered, this,
            [this] { PrintSelectedVoucher(true); });
    m_popMenu2->addSeparator();
    connect(action(m_popMenu2, "menuRelease", "Release"), &QAction::triggered, this,
            [this] { changeVoucherRange("Release Refund Voucher", "Release", true); });
    connect(action(m_popMenu2, "menuRecall2", "Recall"), &QAction::triggered, this,
            [this] { changeVoucherRange("Recall Voucher Number", "Recall", true); });
    m_popMenu2->addSeparator();
    connect(action(m_popMenu2, "mnuPop2Details", "Details"), &QAction::triggered, this, &frmDoctorsRefund::ShowDetails);
}

// Sets the opening state. The dates come before the load because the load filters by them: opened
// on the 20th, both ranges run from the 13th to the 20th. Only the pending list is read here; the
// voucher list keeps its header until a refresh or a filter on its tab loads it.
void frmDoctorsRefund::formLoad()
{
    const QDate today = QDate::currentDate();
    m_dtpStart->setDate(today.addDays(-7));
    m_dtpStart2->setDate(today.addDays(-7));
    m_dtpEnd->setDate(today);
    m_dtpEnd2->setDate(today);
    m_tabs->setCurrentIndex(0);
    InitializeGrids(m_pending, m_vouchers);
    m_lblDoctorName->clear();
    m_lblDoctorName2->clear();
    m_lblPatientName->clear();
    // Row 0 is the header: an empty text for column 0, then entries 1 to 10 of the headers, eleven
    // cells in all.
    SetGridRow(m_pending, true, 0, QStringList{QString()} + PendingHeaders().mid(1, 10));
    m_optIn->setChecked(true);
    LoadPendingTransactions();
    const QStringList voucherHeaders = VoucherHeaders();
    // Entries 1 to 15 go in as the row's cells, and entry 16 is handed over on its own as the last
    // argument.
    SetGridRow(m_vouchers, false, 0, QStringList{QString()} + voucherHeaders.mid(1, 15), voucherHeaders[16]);
    m_chkReleased->setChecked(false);
    // Hidden explicitly, because unticking a box that is already unticked emits no toggled signal
    // and would leave the legend showing.
    m_legend->setVisible(false);
    m_vouchersEmpty = true;
    EnableVoucherButtons();
}

// ---------------------------------------------------------------- pending list

void frmDoctorsRefund::LoadPendingTransactions()
{
    // There are two ways out before anything is read. A check that runs on behalf of a load comes
    // back here through validateDoctor or validatePatient and must not load in its turn, and a
    // field that fails its check stops the load.
    if (m_checkingBeforeLoad || !checkedBeforeUse({m_txtDoctorID, m_txtPatientID, m_dtpStart, m_dtpEnd})) return;
    // The filter is taken after the checks, because a confirmed look-up may replace the typed text
    // with the code or ID on file.
    const PendingFilter filter{m_dtpStart->date(), m_dtpEnd->date(), m_txtDoctorID->text(), m_txtPatientID->text()};
    m_flexPending->setUpdatesEnabled(false);
    // The namespace is needed: inside the class the bare name means this method, not the function
    // that reads the rows.
    m_pendingEmpty = !doctors::LoadPendingTransactions(*session::Working().DBConnection, m_pending, filter);
    m_flexPending->setUpdatesEnabled(true);
    if (!m_pendingEmpty) m_flexPending->selectRow(0);
    // A load changes both the marks and whether there are rows at all, so Save and the tag buttons
    // are set again.
    updateSave();
    EnableTagButtons();
}

// The view counts its rows from 0, while the model's row 0 is the header, so the third visible
// row, row() 2, is model row 3. A result of 0 means that no row is current.
int frmDoctorsRefund::selectedRow() const
{
    const QModelIndex current = m_flexPending->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// Save is on only while the mark column holds something. This has to run after each change to the
// marks and each load, or the button would show an old state.
void frmDoctorsRefund::updateSave()
{
    m_cmdSave->setEnabled(m_tags->ColumnHasData(PendingCol::Mark));
}

void frmDoctorsRefund::EnableTagButtons()
{
    for (QPushButton* b : {m_cmdTag, m_cmdUntag, m_cmdTagAll, m_cmdUntagAll}) b->setEnabled(!m_pendingEmpty);
}

void frmDoctorsRefund::tagSelected(bool fromButton)
{
    m_tags->Tag(selectedRow());
    // The click may have moved the focus to the button; giving it back lets the arrow keys go on
    // in the list.
    if (fromButton) m_flexPending->setFocus();
    updateSave();
}

void frmDoctorsRefund::untagSelected()
{
    m_tags->Untag(selectedRow());
    updateSave();
}

// One routine serves both ways: the callers pass "*" to tag all rows and an empty text to untag
// them.
void frmDoctorsRefund::tagAll(const QString& mark)
{
    m_tags->TagAll(mark);
    updateSave();
}

void frmDoctorsRefund::toggleSelected()
{
    m_tags->Toggle(selectedRow());
    updateSave();
}

// ---------------------------------------------------------------- filters

bool frmDoctorsRefund::confirmDoctor(QLineEdit* box, QLabel* name)
{
    // On success the box holds the confirmed code and the label the name. A failed look-up of
    // typed text empties the list that this box filters and tells the user; with a blank box it
    // fails silently. Callers load their list only on true.
    lookups::clsRevenue revenue;
    if (!revenue.ValidateDoctor(box->text())) {
        // A code typed and not confirmed is refused: the doctor shown before
        // is no longer the filter, so nothing of him stays on screen.
        if (!box->text().trimmed().isEmpty()) refuseFilter(name, DoctorNotOnFile(box->text()), box == m_txtDoctorID);
        return false;
    }
    // The filter is read from the box later, so the code the look-up settled on must replace what
    // was typed.
    box->setText(revenue.Code());
    name->setText(revenue.Exam());
    return true;
}

// Empties the list that the refused filter belongs to, so that rows of the former filter cannot be
// tagged, printed or released under a code that was not confirmed. The flag and buttons are
// brought into line before the message, so the screen behind it already shows the empty list.
void frmDoctorsRefund::refuseFilter(QLabel* name, const QString& refusal, bool pendingList)
{
    name->clear();
    if (pendingList) {
        EmptyList(m_pending, true);
        m_pendingEmpty = true;
        updateSave();
        EnableTagButtons();
    } else {
        EmptyList(m_vouchers, false);
        m_vouchersEmpty = true;
        // The panel shows a voucher of the list just emptied.
        m_details->hide();
        EnableVoucherButtons();
    }
    ui::MsgBox(refusal, ui::Buttons::OKOnly, ui::Icon::Exclamation, windowTitle());
}

// Looks up what the box holds, an empty box too, where validateDoctor would return early. The
// focus goes back to the box whether or not a doctor was found.
void frmDoctorsRefund::browseDoctor()
{
    if (confirmDoctor(m_txtDoctorID, m_lblDoctorName)) LoadPendingTransactions();
    m_txtDoctorID->setFocus();
}

bool frmDoctorsRefund::validateDoctor()
{
    // An emptied box blanks the name and keeps the listed rows.
    if (m_txtDoctorID->text().isEmpty()) {
        m_lblDoctorName->clear();
        return true;
    }
    // False keeps an unconfirmed code from passing: it goes back through leaving to the field's
    // check, and checkedBeforeUse then stops a load.
    if (!confirmDoctor(m_txtDoctorID, m_lblDoctorName)) return false;
    LoadPendingTransactions();
    return true;
}

// The patient is looked up in the in-patients' listing, or in the listing
// "Search by:" names (`bySearchBy`).
bool frmDoctorsRefund::findPatient(bool bySearchBy)
{
    // The look-up object may not be set; that counts as a patient not found, and the typed ID is
    // refused in the same way.
    const auto& lookup = session::Working().PatientLookup;
    const bool inpatients = !bySearchBy || m_optIn->isChecked();
    const int kind = inpatients ? suite::clsMenthar::Inpatients : suite::clsMenthar::Outpatients;
    if (!lookup || !lookup->PatientListing(kind, m_txtPatientID->text())) {
        if (!m_txtPatientID->text().trimmed().isEmpty())
            refuseFilter(m_lblPatientName, "Patient " + m_txtPatientID->text().trimmed() + " is not on file.", true);
        return false;
    }
    // The answer is read from the record of the same kind that was asked for: Inpatient() after an
    // in-patient listing, Outpatient() after the other.
    const QString id = inpatients ? lookup->Inpatient().IDNumber : lookup->Outpatient().IDNumber;
    const QString last = inpatients ? lookup->Inpatient().LastName : lookup->Outpatient().LastName;
    const QString first = inpatients ? lookup->Inpatient().FirstName : lookup->Outpatient().FirstName;
    m_txtPatientID->setText(id);
    m_lblPatientName->setText(last + ", " + first);
    return true;
}

void frmDoctorsRefund::browsePatient()
{
    // The browse button looks in-patients up, whatever "Search by:" says.
    if (findPatient(false)) {
        // Settled before the load, because the load has open checks run first, and validatePatient
        // would look the ID up again by "Search by:", perhaps among the out-patients.
        ui::LeaveCheck::of(m_txtPatientID)->Settle();
        LoadPendingTransactions();
    }
    m_txtPatientID->setFocus();
}

// Unlike the browse button, leaving the box follows "Search by:". An emptied box passes and blanks
// the name, but leaves the listed rows as they are.
bool frmDoctorsRefund::validatePatient()
{
    if (m_txtPatientID->text().isEmpty()) {
        m_lblPatientName->clear();
        return true;
    }
    if (!findPatient(true)) return false;
    LoadPendingTransactions();
    return true;
}

bool frmDoctorsRefund::eventFilter(QObject* watched, QEvent* event)
{
    if (m_flexVouchers && watched == m_flexVouchers->viewport()) {
        // Nothing while the list holds no voucher; a left press hides the details.
        if (event->type() == QEvent::MouseButtonPress && !m_vouchersEmpty
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_details->hide();
        // The press is only watched, not swallowed: the base class returns false, so the grid
        // still gets it and selects the row.
        return QWidget::eventFilter(watched, event);
    }
    return QWidget::eventFilter(watched, event);
}

// Ties one filter field to leaving(). When the check passes, m_vouchersLoaded says whether the
// voucher list may have taken the focus. std::exchange clears the flag as it reads it, so it
// counts for one move only, and the target must still be visible and enabled to get the focus
// back.
void frmDoctorsRefund::checkWhenLeft(QWidget* field)
{
    // Checked once the focus has settled, so that a look-up's pick list or
    // a message is not shown from inside the focus change.
    ui::LeaveCheck::on(field, [this, field] { return leaving(field); })
        .runOnceMoved()
        .onPassed([this](const ui::LeaveCheck::Leaving& left) {
            // The voucher list takes the focus as it loads; the cashier goes
            // on where she went, so that what she types next (the end of a
            // range after its start) lands in the field she chose.
            if (std::exchange(m_vouchersLoaded, false) && left.to && left.to->isVisible() && left.to->isEnabled())
                left.to->setFocus();
        });
}

// Checks the field just left and loads its list when the check passes; false refuses the field.
// The date branches check the order before they load, while the doctor and patient branches load
// inside their validate methods.
bool frmDoctorsRefund::leaving(QWidget* field)
{
    bool ok = true;
    // Cleared before each check, so that an earlier voucher load does not move the focus after
    // this one.
    m_vouchersLoaded = false;
    try {
        if (field == m_txtDoctorID) ok = validateDoctor();
        else if (field == m_txtPatientID) ok = validatePatient();
        else if (field == m_dtpStart || field == m_dtpEnd) {
            // A range out of order is refused: it is not what the list shows.
            ok = field == m_dtpStart ? CheckStartDate() : CheckEndDate();
            if (ok) LoadPendingTransactions();
        } else if (field == m_txtDoctorID2) {
            // This is also true for an emptied box, where nothing is loaded; the focus is then
            // merely set where it was going.
            m_vouchersLoaded = ok = validateDoctor2();
        } else if (field == m_dtpStart2 || field == m_dtpEnd2) {
            ok = field == m_dtpStart2 ? CheckStartDate2() : CheckEndDate2();
            if (ok) {
                LoadVouchers();
                // Set only once the load is through; when it throws, the flag stays false and the
                // focus is left alone.
                m_vouchersLoaded = true;
            }
        }
    } catch (const db::DbException& e) {
        // ok is still true when an exception arrives here, so a database error is reported but
        // does not refuse the field.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
    }
    return ok;
}

bool frmDoctorsRefund::checkedBeforeUse(std::initializer_list<QWidget*> fields)
{
    // A doctor or patient typed and never confirmed (the cashier went to
    // another screen), or a date left unchecked or refused, is checked
    // before a list is filtered by it.  The list a passed check would load
    // is the one about to load: the checks load nothing themselves.
    const QScopedValueRollback<bool> onlyChecking(m_checkingBeforeLoad, true);
    // The first field that fails ends the loop, so the user deals with one refusal at a time. A
    // field without a check passes. The flag goes back to its former value on each way out, also
    // when a check throws.
    for (QWidget* field : fields)
        if (ui::LeaveCheck* check = ui::LeaveCheck::of(field); check && !check->CheckBeforeUse()) return false;
    return true;
}

// This check and CheckEndDate test the same order of the two dates; they differ only in the
// message and in the picker that gets the focus back.
bool frmDoctorsRefund::CheckStartDate()
{
    return datesInOrder(m_dtpStart, m_dtpEnd, true);
}

bool frmDoctorsRefund::CheckEndDate()
{
    return datesInOrder(m_dtpStart, m_dtpEnd, false);
}

// ---------------------------------------------------------------- save

void frmDoctorsRefund::Save()
{
    // Because && stops at the first failure, dates out of order bring one message, not two.
    if (!(CheckStartDate() && CheckEndDate())) return;
    // Refused before the process date is asked: the tags must change first.
    if (const QString skipped = SkippedFeeRefusal(m_pending); !skipped.isEmpty()) {
        ui::MsgBox(skipped, ui::Buttons::OKOnly, ui::Icon::Exclamation, "Warning");
        return;
    }

    // The dialog comes by reference from a function and is used for other choices too, so its
    // wording is set before it is shown. A control that is absent or of another type gives null
    // and is passed over.
    selection::SelectionDialog& dialog = selection::frmSelectDate();
    if (auto* label = qobject_cast<QLabel*>(dialog.Control("Label1"))) label->setText("Select Process Date");
    if (auto* proceed = qobject_cast<QAbstractButton*>(dialog.Control("cmdView"))) proceed->setText("Proceed");
    dialog.Show(this);
    // A text that is no date in this form, an empty one included, gives an invalid QDate, and the
    // save ends before anything is processed.
    const QDate chosen = QDate::fromString(dialog.SelectedDate(), "MM/dd/yyyy");
    if (!chosen.isValid()) return;
    m_processDate = text::Format(chosen, "MM/dd/yyyy");

    // The button is off without tags, but the marks are tested here as well, so that nothing is
    // processed without a tag.
    if (!m_tags->ColumnHasData(PendingCol::Mark)) {
        ui::MsgBox("Transactions must be tagged first and then assigned Refund Nos. before you can process and save "
                   "them.",
                   ui::Buttons::OKOnly, ui::Icon::None, "Warning");
        return;
    }

    ProcessResult result;
    {
        // The block ends the hourglass before any of the messages below opens.
        ui::Hourglass busy;
        result = ProcessRefunds(m_pending, m_processDate);
    }
    if (!result.processed) {
        // In doubt is tested first, because nothing may then be claimed about what was stored.
        // After a stale result the list is read again and the tags are lost, so the text says so;
        // after other failures the tags stay and Save can be tried again.
        const QString stored = result.inDoubt
                                   ? "The server did not confirm the save: look for the vouchers among the processed "
                                     "refunds before saving again."
                               : result.stale ? "Nothing was saved and the last voucher number is unchanged; the "
                                                "list now shows the fees still pending, none of them tagged."
                                              : "Nothing was saved and the last voucher number is unchanged; the "
                                                "tagged transactions stay tagged.";
        ui::MsgBox("The refund transactions were not processed: " + result.error + "\n\n" + stored,
                   ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
        // Another terminal was first: the list shows what is pending now,
        // so that the next Save does not meet the same fee.
        if (result.stale) services::RereadHeld(this, [this] { LoadPendingTransactions(); });
        updateSave();
        return;
    }
    ui::MsgBox("Refund transactions have been processed and updated. Click OK to exit the program.",
               ui::Buttons::OKOnly, ui::Icon::None, "Process Completed");
    try {
        // The vouchers are already stored at this point. An error here concerns only the display
        // and gets its own message, so it is not taken for a failed save.
        LoadPendingTransactions();
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
    }
}

void frmDoctorsRefund::showUpdateNextVoucherNo()
{
    try {
        session::Screens::showModal("frmUpdateNextVoucherNo", {}, this);
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
    }
}

// ---------------------------------------------------------------- processed vouchers

void frmDoctorsRefund::LoadVouchers()
{
    // Works like the pending load: a nested call from a check returns at once, and an unconfirmed
    // doctor or date stops it. Database errors go on to the callers, which show them.
    if (m_checkingBeforeLoad || !checkedBeforeUse({m_txtDoctorID2, m_dtpStart2, m_dtpEnd2})) return;
    const VoucherFilter filter{m_dtpStart2->date(), m_dtpEnd2->date(), m_txtDoctorID2->text()};
    m_flexVouchers->setUpdatesEnabled(false);
    VoucherLoad load;
    try {
        load = doctors::LoadVouchers(*session::Working().DBConnection, m_vouchers, filter, m_chkReleased->isChecked());
    } catch (...) {
        // Without this the grid would stop repainting after a failed load; the error itself goes
        // on to the caller.
        m_flexVouchers->setUpdatesEnabled(true);
        throw;
    }
    m_vouchersEmpty = !load.received;
    m_netTotal += load.netAmounts;
    m_flexVouchers->setUpdatesEnabled(true);
    m_flexVouchers->selectRow(0);
    // Taking the focus here is what checkWhenLeft has to undo when the load came from leaving a
    // field.
    m_flexVouchers->setFocus();
    EnableVoucherButtons();
}

// Takes the last entry of the selected rows, or the current row when none is selected. The 1 added
// skips the model's header row, so 0 means that there is no row to act on.
int frmDoctorsRefund::selectedVoucherRow() const
{
    const QModelIndexList rows = m_flexVouchers->selectionModel()->selectedRows();
    if (!rows.isEmpty()) return rows.last().row() + 1;
    const QModelIndex current = m_flexVouchers->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void frmDoctorsRefund::voucherSelectionChanged()
{
    const int row = selectedVoucherRow();
    // A "*" in this column marks a released voucher. Row 0 is the header and is left out.
    const bool released = row >= 1 && m_vouchers.TextMatrix(row, VoucherCol::Released) == "*";
    QPalette p = m_flexVouchers->palette();
    // The highlight's text colour belongs to the whole grid, not to a row, so it is set anew with
    // each selection.
    p.setColor(QPalette::HighlightedText, GetColor(released ? 3 : 0));
    m_flexVouchers->setPalette(p);
    EnableVoucherButtons();
}

void frmDoctorsRefund::ShowDetails()
{
    const int row = selectedVoucherRow();
    // A list whose vouchers are all hidden has only its blank row: nothing to show.
    if (row < 1 || row >= m_vouchers.Rows() || m_vouchers.TextMatrix(row, VoucherCol::VoucherNo).isEmpty()) return;
    // Copies one cell of the selected row into the label of that name. The label found is used
    // directly, so each name must be one that buildDetails creates.
    auto set = [this, row](const char* label, int col) {
        m_details->findChild<QLabel*>(label)->setText(m_vouchers.TextMatrix(row, col));
    };
    m_details->findChild<QLabel*>("labelDoctorName")->setText(" " + m_vouchers.TextMatrix(row, VoucherCol::DoctorName));
    set("labelVoucherNo", VoucherCol::VoucherNo);
    set("labelProfFee", VoucherCol::ProfFee);
    set("labelPHIC", VoucherCol::PHIC);
    set("labelHospShare", VoucherCol::HospShare);
    set("labelGrossRefund", VoucherCol::GrossRefund);
    set("labelVat", VoucherCol::Vat);
    set("labelNetVat", VoucherCol::NetOfVat);
    set("labelWtax", VoucherCol::WTax);
    set("labelNetTax", VoucherCol::NetOfTax);
    set("labelCapitalStock", VoucherCol::CapitalStock);
    set("labelNetAmount", VoucherCol::NetAmount);
    m_details->show();
}

// Has to run after each change to m_vouchersEmpty; the buttons it switches are those gathered in
// buildProcessed.
void frmDoctorsRefund::EnableVoucherButtons()
{
    for (QPushButton* b : m_voucherButtons) b->setEnabled(!m_vouchersEmpty);
}

bool frmDoctorsRefund::CheckStartDate2()
{
    return datesInOrder(m_dtpStart2, m_dtpEnd2, true);
}

bool frmDoctorsRefund::CheckEndDate2()
{
    return datesInOrder(m_dtpStart2, m_dtpEnd2, false);
}

void frmDoctorsRefund::browseDoctor2()
{
    if (confirmDoctor(m_txtDoctorID2, m_lblDoctorName2)) LoadVouchers();
    // LoadVouchers has moved the focus to the grid; this brings it back to the box the user was
    // working in.
    m_txtDoctorID2->setFocus();
}

// Emptying the box blanks the name and leaves the listed vouchers alone. A typed code has to be
// confirmed before it loads the list.
bool frmDoctorsRefund::validateDoctor2()
{
    if (m_txtDoctorID2->text().isEmpty()) {
        m_lblDoctorName2->clear();
        return true;
    }
    if (!confirmDoctor(m_txtDoctorID2, m_lblDoctorName2)) return false;
    LoadVouchers();
    return true;
}

// Recall, release and change of date share this path and differ here only in the two captions
// handed to the dialog. With fromSelection the range starts at the selected voucher; otherwise
// m_startNumber must have been set by the caller.
void frmDoctorsRefund::changeVoucherRange(const QString& caption, const QString& okCaption, bool fromSelection)
{
    if (fromSelection) {
        const int row = selectedVoucherRow();
        const QString number = row >= 1 && row < m_vouchers.Rows() ? m_vouchers.TextMatrix(row, VoucherCol::VoucherNo)
                                                                   : QString();
        // A list whose vouchers are all hidden offers none to act on.
        if (number.isEmpty()) return;
        m_startNumber = number;
    }
    frmRecallVoucherNo dialog(caption, okCaption, m_startNumber, this);
    // A dialog closed without acceptance leaves the list as it is, unless the server refused the
    // change.
    if (dialog.exec() != QDialog::Accepted && !dialog.ServerRefused()) return;
    // The list shows the vouchers as they now stand: a recalled one is gone,
    // a released or re-dated one shows so, also when another terminal's
    // change made the server refuse this one.  The pending list keeps its
    // tags.
    try {
        LoadVouchers();
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
    }
}

void frmDoctorsRefund::BankCopy()
{
    auto& working = session::Working();
    // The range opens on today, the day of the payroll, while the cashier's
    // collection date stays the one she chose: an open payment screen goes
    // on showing and storing it, whether or not the copy is made.
    selection::SelectionDialog& dialog = selection::frmSelectDateRange();
    // Loaded before it is shown, so that the pickers exist and can be set to today.
    QDialog& form = dialog.Load(this);
    for (const char* picker : {"dtpStartDate", "dtpEndDate"})
        if (auto* date = form.findChild<QDateEdit*>(picker)) date->setDate(QDate::currentDate());
    dialog.Show(this);
    // The two texts are turned into dates before they are compared: as texts with the month first,
    // December of one year would come after January of the next.
    const QString start = dialog.StartDate();
    const QString end = dialog.EndDate();
    if (start.isEmpty() || end.isEmpty()) return;
    // A reversed range lists no voucher and would leave the day's payroll
    // empty: refused as the pending list refuses it.
    if (QDate::fromString(start, "MM/dd/yyyy") > QDate::fromString(end, "MM/dd/yyyy")) {
        ui::MsgBox("Start Date should be less than End Date", ui::Buttons::OKOnly, ui::Icon::None, "Date Error");
        return;
    }
    // The same run date goes to the store and then to the report, so the report is opened for the
    // day the copy was stored under.
    const QString runDate = text::Format(QDate::currentDate(), "mm/dd/yyyy");
    services::PostingResult stored;
    {
        ui::Hourglass busy;
        stored = StoreBankCopy(start, end, runDate, m_netTotal);
    }
    // Handled apart from a plain failure: when the outcome is unknown, the message below that no
    // refund was stored would claim too much. Neither case goes on to the report.
    if (stored.outcome == services::PostingResult::Outcome::InDoubt) {
        ui::MsgBox(services::PostingFailedMessage("the bank copy of " + start + " to " + end, stored),
                   ui::Buttons::OKOnly, ui::Icon::Critical, "Bank Copy");
        return;
    }
    if (!stored.posted()) {
        ui::MsgBox("The bank copy was not stored: " + stored.error + "\n\nNo doctor's refund was stored for the bank.",
                   ui::Buttons::OKOnly, ui::Icon::Critical, "Bank Copy");
        return;
    }
    // The lambda captures the locals by reference, so it must have run before BankCopy returns.
    // Its inner block ends the hourglass before the report is shown.
    printing::RunReportLauncher([&] {
        {
            ui::Hourglass busy;
            printing::OpenReport("Billing", QDir(working.ReportPath).filePath("DoctorsRefundSummaryBankFormat.rpt"),
                                 {runDate});
        }
        printing::ShowReport(false, "Payroll for Doctors Report", false, false);
    });
}

// ---------------------------------------------------------------- refund forms and summaries

void frmDoctorsRefund::PrintRefundForms()
{
    // The folder is kept in a member because printForms reads it from there.
    m_ReportFolder = session::Working().ReportPath;
    try {
        // Both ends start on the same number, and showVoucherRange puts m_endNumber into both
        // boxes.
        m_startNumber = m_endNumber = "RF" + GetNextVoucherNo(*session::Working().DBConnection);
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning");
        return;
    }
    selection::SelectionDialog& dialog = frmReportRefundByVoucherNo();
    showVoucherRange(dialog);
    // No doctor is handed on here, whereas Print All passes the one in the filter. If either
    // number comes back empty, printForms returns without printing.
    printForms(dialog.Text("StartNumber"), dialog.Text("EndNumber"), QString(), dialog.Text("CaseType"),
               dialog.Flag("PrintDirect"), short(dialog.Text("NoOfCopies").toInt()));
}

// Prints from the voucher list. Without all, the selected voucher is both start and end and is
// previewed at once; with all, the dialog opens on its number and the user sets the range.
void frmDoctorsRefund::PrintSelectedVoucher(bool all)
{
    m_ReportFolder = session::Working().ReportPath;
    const int row = selectedVoucherRow();
    // Without a data row the number stays empty, and printForms then does nothing in the single
    // case.
    const bool dataRow = row >= 1 && row < m_vouchers.Rows();
    const QString number = dataRow ? m_vouchers.TextMatrix(row, VoucherCol::VoucherNo) : QString();
    if (!all) {
        // One voucher previewed, in the layout its patient class begins with.
        printForms(number, number, dataRow ? m_vouchers.TextMatrix(row, VoucherCol::ItemID) : QString(),
                   dataRow ? m_vouchers.TextMatrix(row, VoucherCol::PatientClass).left(1) : QString(), false, 0);
        return;
    }
    m_startNumber = m_endNumber = number;
    selection::SelectionDialog& dialog = frmReportRefundByVoucherNo();
    showVoucherRange(dialog);
    printForms(dialog.Text("StartNumber"), dialog.Text("EndNumber"), m_txtDoctorID2->text(),
               dialog.Text("CaseType"), dialog.Flag("PrintDirect"), short(dialog.Text("NoOfCopies").toInt()));
}

// The cast is not checked at run time, so the dialog handed in must have line edits under both
// names.
void frmDoctorsRefund::showVoucherRange(selection::SelectionDialog& dialog)
{
    // Both boxes open on the range's last number.
    for (const char* box : {"txtStartNumber", "txtEndNumber"})
        static_cast<QLineEdit*>(dialog.Control(box))->setText(m_endNumber);
    dialog.Show(this);
}

// The common end of the three ways to print forms: it drops an empty range, refuses one that
// PrintableRange rejects, and then prints directly or previews. The number of copies counts only
// for direct printing, which is why the single preview can pass 0.
void frmDoctorsRefund::printForms(const QString& start, const QString& end, const QString& doctor,
                                  const QString& caseLetter, bool direct, short copies)
{
    if (start.isEmpty() || end.isEmpty()) return;
    if (!PrintableRange(start, end)) {
        ui::MsgBox(PrintableRangeRefused(), ui::Buttons::OKOnly, ui::Icon::Exclamation, "Print Doctors Refund Form");
        return;
    }
    printing::RunReportLauncher([&] {
        if (direct) {
            ui::Hourglass busy;
            PrintRefundFormsDirect(m_ReportFolder, start, end, doctor, caseLetter, copies);
            // Direct printing ends here; the lines below serve the preview alone.
            return;
        }
        ShowRefundForm(m_ReportFolder, start, end, doctor, caseLetter);
        printing::ShowReport(false, RefundFormCaption(caseLetter), false, true);
    });
}

// Serves both summary entries of the Reports menu, which differ in the report file and in the
// letter passed as listing. Nothing is opened when the dialog gives no start or no end date.
void frmDoctorsRefund::PrintRefundSummary(const QString& reportFile, const QString& listing)
{
    m_ReportFolder = session::Working().ReportPath;
    selection::SelectionDialog& dialog = frmReportDateRefundSummary();
    dialog.Show(this);
    const QString start = dialog.StartDate();
    const QString end = dialog.EndDate();
    if (start.isEmpty() || end.isEmpty()) return;
    QVariantList values;
    // OpenReport is given a list of variants, so the texts are wrapped one by one in the order
    // RefundSummaryValues returns them.
    for (const QString& value : RefundSummaryValues(start, end, dialog.Text("CaseType"), listing)) values << value;
    printing::RunReportLauncher([&] {
        {
            ui::Hourglass busy;
            printing::OpenReport("Billing", QDir(m_ReportFolder).filePath(reportFile), values);
        }
        printing::ShowReport(false, "Doctors Refund Summary", false, false);
    });
}

} // namespace doctors
