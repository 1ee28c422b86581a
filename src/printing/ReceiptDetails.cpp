/*
 * Sets up, fills and empties a three-column list that belongs with a captioned frame. Filling runs
 * one stored procedure and turns each record into a row. Filling and emptying both change the list
 * and the caption together, so the two agree on which receipt is on show.
 */
#include "ReceiptDetails.h"

#include "controls/CellFit.h"
#include "controls/ColumnFit.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/FormKit.h"
#include "session/WorkingValues.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace printing {

QTreeWidget* ReceiptDetailsList(QWidget* parent)
{
    auto* list = ui::named<QTreeWidget>(parent, "lvwDetails");
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels({"Code", "Description", "Amount"});
    list->header()->setStretchLastSection(true);
    controls::FitCells(list);
    list->setColumnWidth(1, 300);
    controls::FitColumns(list);
    return list;
}

void ShowReceiptDetails(QTreeWidget& list, QGroupBox& frame, const QString& number)
{
    // An empty number leaves the rows and caption already on show as they are; it does not clear
    // them.
    if (number.isEmpty()) return;
    // The query runs before anything on screen changes, so if it throws, the earlier receipt stays
    // whole.
    db::Recordset rs = session::Working().DBConnection->OpenRecordset("BILLING..spCash_InquiryDetail '"
                                                                      + text::SqlSafe(number) + "'");
    frame.setTitle("Receipt Details: " + number);
    list.clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        // Created with the list as parent, the item is appended to it and owned by it, so
        // list.clear() deletes it.
        auto* item = new QTreeWidgetItem(&list);
        item->setText(0, rs.Fields("Code").Text());
        item->setText(1, rs.Fields("Description").Text());
        // A Null amount shows as 0.00.
        item->setText(2, text::FormatNumber(rs.Fields("Amount").Money()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void ClearReceiptDetails(QTreeWidget& list, QGroupBox& frame)
{
    list.clear();
    frame.setTitle("Receipt Details");
}

} // namespace printing
