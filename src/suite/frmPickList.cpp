/*
 * Shows rows of text in a read-only table and returns the position of the one chosen. The
 * constructor fills the table and routes OK, Cancel and a double click to accept or reject; choose
 * then runs the dialog and turns its result into a row index.
 */
#include "frmPickList.h"
#include "platform/ui/FormKit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace suite {

frmPickList::frmPickList(const QString& caption, const QStringList& columns, const std::vector<QStringList>& rows,
                         QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow())
{
    setObjectName("frmPickList");
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lvwList_ = new QTableWidget(int(rows.size()), int(columns.size()), this);
    lvwList_->setObjectName("lvwList");
    lvwList_->setHorizontalHeaderLabels(columns);
    lvwList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwList_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwList_->verticalHeader()->hide();
    lvwList_->horizontalHeader()->setStretchLastSection(true);
    // A row shorter than the headings leaves its last cells empty, and texts beyond the headings
    // are dropped.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(columns.size()) && c < rows[size_t(r)].size(); ++c)
            lvwList_->setItem(r, c, new QTableWidgetItem(rows[size_t(r)][c]));
    lvwList_->resizeColumnsToContents();
    // Makes the first row current, so that Enter can pick it at once.
    if (!rows.empty()) lvwList_->selectRow(0);

    auto* ok = ui::named<QPushButton>(this, "cmdOK", "&OK");
    ok->setDefault(true);
    auto* cancel = ui::named<QPushButton>(this, "cmdCancel", "&Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwList_);
    layout->addLayout(buttons);
    resize(560, 360);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvwList_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
}

int frmPickList::choose()
{
    lvwList_->setFocus();
    if (exec() != QDialog::Accepted) return -1;
    // The table row is also the index into the caller's rows because sorting is left off; turning
    // it on would break that. An empty list has no current row and gives -1 even after OK.
    return lvwList_->currentRow();
}

} // namespace suite
