// The blocks of a payment screen's form built on a bare widget: the boxes a
// screen does without stay null, the quantity stands beside the item code,
// the hidden batch options set the working batch, and Reset runs the
// screen's reset.
#include "payment/EntryGrids.h"
#include "payment/PaymentForm.h"
#include "payment/PayorDetails.h"
#include "payment/ReceiptNumberBox.h"
#include "payment/TenderBoxes.h"

#include "session/WorkingValues.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace payment;

namespace {

struct Built
{
    // Declared ahead of the rest and so destroyed after them, the form included.
    QWidget screen;
    ReceiptNumberBox number{{}};
    PayorDetails details{{}};
    TenderBoxes tender;
    EntryGrids grids;
    int resets = 0;
    // Has to stay the last member, as its initializer uses the ones above. The reset callback
    // holds the address of this object, so a `Built` must stay where it was made.
    PaymentForm form{{.screen = &screen,
                      .number = number,
                      .details = details,
                      .tender = tender,
                      .grids = grids,
                      .reset = [this] { ++resets; }}};
};

TEST(PaymentForm, TheBlocksAsAScreenLaysThemOut)
{
    session::ResetWorkingValues();
    for (const bool withholding : {true, false}) {
        SCOPED_TRACE(withholding ? "with withholding" : "without withholding");
        // A fresh set in each pass, so the boxes of one layout are not found in the other and the
        // count of resets starts at 0 again.
        Built b;
        // Made without a parent, like the layout below; being laid out beside the item code gives
        // it one, which the comparison of parents relies on.
        auto* quantity = new QLineEdit;
        auto* body = new QVBoxLayout;
        // A braced list is evaluated from left to right, so the blocks are built in the order
        // written: payor, hidden, information, line entry.
        for (QWidget* block : {b.form.BuildPayor("OR #"), b.form.BuildHidden(), b.form.BuildInformation(),
                               b.form.BuildLineEntry(quantity, withholding)})
            body->addWidget(block);
        body->addWidget(b.form.BuildTabs({"&Edit", "&Remove", "Remove &Item"}, true, QFont()));
        body->addLayout(b.form.BuildTotals(12));
        // Comes before the checks, since the boxes must be under the screen for `isAncestorOf` to
        // hold.
        b.form.Finish(body);

        EXPECT_EQ(b.form.Amounts().txtWTax != nullptr, withholding);
        EXPECT_EQ(quantity->parentWidget(), b.form.Line().txtItemCode->parentWidget());
        EXPECT_TRUE(b.screen.isAncestorOf(b.form.Payor().cboPaymentCode));
        EXPECT_TRUE(b.screen.isAncestorOf(b.form.SaveAndStatus().sbarMessage));
        EXPECT_FALSE(b.form.Grids().txtTotalAmount->isEnabled());

        // Batch 2 goes first because the second pass starts with the "1" the first one left;
        // clicking 1 first could pass on that old value. A click runs its handlers before it
        // returns, so the value can be read at once.
        b.form.Payor().optBatch2->click();
        EXPECT_EQ(session::Working().Batch, "2");
        b.form.Payor().optBatch1->click();
        EXPECT_EQ(session::Working().Batch, "1");
        b.form.SaveAndStatus().cmdReset->click();
        EXPECT_EQ(b.resets, 1);
    }
    session::ResetWorkingValues();
}

} // namespace
