// OR0000200I given back in part through the windows a cashier uses: its
// items refunded in Per Item Adjustment, or its lines adjusted in OR Detailed
// Cancellation.  Each returns the messages the posting showed.
#pragma once

#include "RefundWindow.h"

#include "corrections/frmORDetailedCancellation.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace correctionstest {

// The items of OR0000200I picked by code in the refund window and saved.
inline QStringList refund(const QStringList& items)
{
    MessageBoxScript told;
    RefundWindow window;
    EXPECT_TRUE(window.lookUp("OR0000200I")) << told.texts().join(" | ").toStdString();
    for (int i = 0; i < items.size(); ++i) window.pickHolding(i + 1, items[i]);
    window.save();
    return told.texts();
}

// The lines of OR0000200I of these item codes tagged in OR Detailed
// Cancellation and adjusted.
inline QStringList adjust(const QStringList& items)
{
    MessageBoxScript told;
    corrections::frmORDetailedCancellation window;
    window.show();
    auto* box = window.findChild<QLineEdit*>("txtORNumber");
    box->clear();
    QTest::keyClicks(box, "OR0000200I");
    EXPECT_TRUE(window.ValidateORNumber()) << told.texts().join(" | ").toStdString();
    auto* list = window.findChild<QTreeWidget*>("grdDetails");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (items.contains(list->topLevelItem(i)->text(2))) list->topLevelItem(i)->setCheckState(0, Qt::Checked);
    told.answerNext(ui::Answer::OK);
    window.cmdCancel_Click(1);
    return told.texts();
}

} // namespace correctionstest
