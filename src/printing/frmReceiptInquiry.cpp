/*
 * Searches issued receipts and shows the lines of a chosen one. cmdSearch_Click runs
 * spCash_InquiryList with the session's cut-off date, the search text and the past flag, and fills
 * lvwIssued. A double click or Enter on that list calls ShowReceiptDetails, which reads the
 * receipt number from the first column and has the shared function of the same name fill
 * lvwDetails. Both steps run inside RunReportLauncher.
 */
#include "frmReceiptInquiry.h"

#include "ReceiptDetails.h"

#include "modReports.h"

#include "controls/ColumnFit.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace printing {

namespace {

// Builds a flat list with the given headings. Uniform row heights let Qt measure one row for all
// of them, so every row must stay equally tall.
QTreeWidget* listView(QWidget* parent, const char* name, const QStringList& columns)
{
    auto* list = ui::named<QTreeWidget>(parent, name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels(columns);
    list->header()->setStretchLastSection(true);
    controls::FitColumns(list);
    return list;
}

} // namespace

frmReceiptInquiry::frmReceiptInquiry(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReceiptInquiry");
    setWindowTitle("Receipt Inquiry");

    auto* Label1 = ui::named<QLabel>(this, "Label1", "Search");
    txtSearch = ui::box(this, "txtSearch");
    cmdSearch = ui::named<QPushButton>(this, "cmdSearch");
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Enter in the search box is handled by eventFilter; with autoDefault on, the dialog could
    // treat this button as its default as well.
    cmdSearch->setAutoDefault(false);
    chkPast = ui::named<QCheckBox>(this, "chkPast", "Include past issuances.");

    auto* issuedFrame = new QGroupBox("Issued Official Receipts", this);
    lvwIssued = listView(issuedFrame, "lvwIssued", {"Receipt #", "Payment From", "Report Date", "Status", "Cashier", "Shift"});
    // Set after listView has returned, so these widths are applied after its FitColumns call.
    lvwIssued->setColumnWidth(0, 110);
    lvwIssued->setColumnWidth(1, 220);
    (new QVBoxLayout(issuedFrame))->addWidget(lvwIssued);

    fraReceiptDetails = ui::named<QGroupBox>(this, "fraReceiptDetails", "Receipt Details");
    lvwDetails = ReceiptDetailsList(fraReceiptDetails);
    (new QVBoxLayout(fraReceiptDetails))->addWidget(lvwDetails);

    cmdClose = ui::named<QPushButton>(this, "cmdClose", "&Close");
    cmdClose->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    search->addWidget(chkPast);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    // Height is shared 3 to 2: of 400 pixels the issued list gets about 240 and the details about
    // 160.
    layout->addWidget(issuedFrame, 3);
    layout->addWidget(fraReceiptDetails, 2);
    layout->addLayout(bottom);
    resize(760, 520);

    // Capitals and the focus colour; the search and the list take Enter themselves.
    ui::EntryBehaviour::install(this);
    // Qt runs the filter installed last first, so installing these after EntryBehaviour lets
    // eventFilter see Enter before any filter it put on the same two widgets.
    txtSearch->installEventFilter(this);
    lvwIssued->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(lvwIssued, &QTreeWidget::itemDoubleClicked, this, [this] { ShowReceiptDetails(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives Enter, on the main keys or the keypad, its own meaning in the search box and the issued
// list. Returning true ends the key there, so neither the widget nor the dialog acts on it again;
// other keys and events go to QDialog.
bool frmReceiptInquiry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtSearch) cmdSearch_Click();
            else if (watched == lvwIssued) ShowReceiptDetails();
            if (watched == txtSearch || watched == lvwIssued) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmReceiptInquiry::cmdSearch_Click()
{
    RunReportLauncher([this] {
        const QString past = chkPast->isChecked() ? "1" : "0";
        // The typed search text is made safe: an apostrophe finds nothing
        // rather than breaking the statement.
        db::Recordset rs = session::Working().DBConnection->OpenRecordset(
            "BILLING..spCash_InquiryList '" + text::Format(session::Working().CutOffDate, "MM/dd/yyyy") + "','"
            + text::SqlSafe(txtSearch->text()) + "','" + past + "'");
        // Cleared only after the query has opened, so an exception while opening it leaves the
        // earlier results in place.
        lvwIssued->clear();
        for (; !rs.Eof(); rs.MoveNext()) {
            auto* item = new QTreeWidgetItem(lvwIssued);
            int column = 0;
            // These names are the recordset's column names, and their order must match the
            // headings given to listView in the constructor. Receipt # must stay first, since
            // ShowReceiptDetails reads column 0.
            for (const char* name : {"Receipt #", "Payment From", "Report Date", "Status", "Cashier", "Shift"})
                item->setText(column++, rs.Fields(name).Text());
        }
        // A search that finds nothing leaves no receipt to show the lines
        // of; any other keeps the lines of the receipt shown.
        if (lvwIssued->topLevelItemCount() == 0) ClearReceiptDetails(*lvwDetails, *fraReceiptDetails);
    });
}

void frmReceiptInquiry::ShowReceiptDetails()
{
    QTreeWidgetItem* selected = lvwIssued->currentItem();
    // A tree can have a current item that is not selected, so both are tested. Without a selected
    // receipt number the details stay as they are.
    if (!selected || !selected->isSelected() || selected->text(0).isEmpty()) return;
    const QString number = selected->text(0);
    // The printing:: prefix is needed: inside the class the plain name finds this member, which
    // takes no arguments.
    RunReportLauncher([&] { printing::ShowReceiptDetails(*lvwDetails, *fraReceiptDetails, number); });
}

} // namespace printing
