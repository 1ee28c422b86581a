#pragma once
// The per-item refund window as the cashier works it: the receipt number
// typed and validated, items picked into the grid from the receipt's item
// list with F1 in the Charge Slip cell, "&Save Changes" pressed.

#include "controls/ctlGrid.h"
#include "corrections/frmReceiptAdjustment.h"

#include "../suite/ModalDriver.h"
#include "support/MessageBoxScript.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace correctionstest {

struct RefundWindow
{
    corrections::frmReceiptAdjustment dialog;
    RefundWindow() { dialog.show(); }
    QLineEdit* box(const char* name = "txtRefNum") { return dialog.findChild<QLineEdit*>(name); }
    controls::ctlGrid* grid() { return dialog.findChild<controls::ctlGrid*>("flexDetails"); }
    // The grid's view: its model holds the cells from row 1 and column 1 on.
    QAbstractItemView* view() { return grid()->findChild<QAbstractItemView*>(); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QString cell(int row, int col) { return grid()->GetText(row, col); }
    int rows() { return grid()->Rows() - 1; }
    // A click on the cell (row and column counted as the grid counts them).
    void click(int row, int col)
    {
        const QModelIndex index = view()->model()->index(row - 1, col - 1);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
    }
    bool lookUp(const QString& typed)
    {
        box()->setText(typed);
        return dialog.ValidateRefNum();
    }
    // The cashier in the Charge Slip cell of `row` presses F1 and answers
    // the receipt's item list with `step` (when `mayNotOpen`, the window
    // may answer with a message instead of the list).
    void pickWith(int row, const ModalDriver::Step& step, bool mayNotOpen = false)
    {
        click(row, 1);
        ModalDriver driver;
        driver.on("frmReceiptDetails", step);
        if (mayNotOpen) driver.allowUnrun();
        QTest::keyClick(box("txtEntry"), Qt::Key_F1);
    }
    // ... picking the item of the list at `item` (-1: closes the list).
    void pick(int row, int item)
    {
        pickWith(row, [item](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
            if (item < 0) {
                w.close();
                return;
            }
            list->setCurrentCell(item, 1);
            ModalDriver::click(w, "cmdSelect");
        });
    }
    // ... picking the item whose row holds `text`; `offered` collects the
    // list's second column.
    void pickHolding(int row, const QString& text, QStringList* offered = nullptr)
    {
        pickWith(row, ModalDriver::chooseRowHolding(text, offered));
    }
    void save() { QTest::mouseClick(button("cmdSave"), Qt::LeftButton); }
};

// The item of a receipt holding `item` refunded in a refund window of its
// own; the messages it showed.
inline QStringList RefundOneItem(const QString& receipt, const QString& item)
{
    MessageBoxScript told;
    RefundWindow window;
    EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
    window.pickHolding(1, item, nullptr);
    window.save();
    return told.texts();
}

} // namespace correctionstest
