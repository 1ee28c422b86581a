/*
 * Creates the boxes of a payment screen block by block, lays them out in grids and rows, and
 * records the pointers in the block structs that other parts read. Some boxes come from the parts
 * passed in, such as the number, credit limit and total payment, and are only placed here. The
 * blocks are returned without a parent, so the caller must put each into a layout that ends up on
 * the screen. BuildPayor has to run before BuildInformation, and Finish comes last because it
 * adjusts the layouts already in place.
 */
#include "PaymentForm.h"

#include "AppliedReceiptsBox.h"
#include "EntryGrids.h"
#include "PayorDetails.h"
#include "ReceiptNumberBox.h"
#include "ScreenParts.h"
#include "TenderBoxes.h"

#include "controls/FlexGrid.h"
#include "session/WorkingValues.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/LeaveCheck.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payment {

// Fills the payor block's visible boxes, which are null until this has run. The number box is not
// among them: it is built by its own part, and only its length and place are set here.
QWidget* PaymentForm::BuildPayor(const QString& numberCaption)
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QLabel(numberCaption);
    caption->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    QLineEdit* number = m_parts.number.Build();
    number->setMaxLength(10);
    m_payor.cboPaymentCode = ui::named<QComboBox>(nullptr, "cboPaymentCode");
    m_payor.lblAdmission = ui::named<QLabel>(nullptr, "lblAdmission", "Admission No.");
    m_payor.txtIDNum = ui::box(nullptr, "txtIDNum");
    m_payor.txtAccountNum = ui::box(nullptr, "txtAccountNum");
    m_payor.txtPatientName = ui::box(nullptr, "txtPatientName");

    g->addWidget(caption, 0, 0);
    // Spans the three columns beside the caption, because the admission and account row below
    // needs two label and box pairs, four columns in all.
    g->addWidget(number, 0, 1, 1, 3);
    ui::addLabelled(g, 1, 0, "Payment Code", m_payor.cboPaymentCode, 3);
    ui::addLabelledRow(g, 2, 0,
                       {{m_payor.lblAdmission, m_payor.txtIDNum}, {"Acct  No.", m_payor.txtAccountNum}});
    ui::addLabelled(g, 3, 0, "PAYOR", m_payor.txtPatientName, 3);
    return block;
}

// Builds real widgets although nobody sees them, so code that reads or sets the batch, principal
// OR or remittance date finds boxes to work on.
QWidget* PaymentForm::BuildHidden()
{
    auto* hidden = ui::named<QWidget>(nullptr, "fraHidden");
    auto* h = new QHBoxLayout(hidden);
    m_payor.optBatch1 = ui::named<QRadioButton>(nullptr, "optBatch1", "1");
    m_payor.optBatch2 = ui::named<QRadioButton>(nullptr, "optBatch2", "2");
    m_payor.txtPrincipalOR = ui::box(nullptr, "txtPrincipalOR", true);
    m_payor.txtRemitDate = ui::box(nullptr, "txtRemitDate", true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel("Batch"), m_payor.optBatch1, m_payor.optBatch2, new QLabel("Principal OR"),
             m_payor.txtPrincipalOR, new QLabel("Remittance Date"), m_payor.txtRemitDate})
        h->addWidget(w);
    // An explicit hide lasts when the parent is shown later, so the caller can place this block in
    // the visible form without it appearing.
    hidden->hide();
    // The signal is clicked, not toggled, so checking an option from code with setChecked leaves
    // the working batch as it was; such code must set the batch itself. The screen as context ends
    // the connection when it is destroyed.
    QObject::connect(m_payor.optBatch1, &QRadioButton::clicked, m_parts.screen, [] { session::Working().Batch = "1"; });
    QObject::connect(m_payor.optBatch2, &QRadioButton::clicked, m_parts.screen, [] { session::Working().Batch = "2"; });
    return hidden;
}

// Needs the account box from BuildPayor: called earlier, it would hand the details a null pointer
// for it.
QWidget* PaymentForm::BuildInformation()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);
    m_payor.txtTotalHospbill = ui::box(nullptr, "txtTotalHospbill", true);
    m_payor.txtCollector = ui::box(nullptr, "txtCollector", true);
    // The details part supplies this box, and the payor block keeps no pointer to it, so the local
    // one serves just for the focus policy and the layout.
    QLineEdit* creditLimit = m_parts.details.BuildCreditLimit();
    m_payor.txtAccountName = ui::box(nullptr, "txtAccountName", true);
    // The details fill the company and the payor block's account box, built
    // before this block.
    m_parts.details.Show(m_payor.txtAccountName, m_payor.txtAccountNum);
    m_payor.txtCollectionDate = ui::box(nullptr, "txtCollectionDate", true);
    m_payor.txtShift = ui::box(nullptr, "txtShift", true);
    // Locked boxes are read, not typed in: Enter and Tab pass them by.
    for (QLineEdit* locked : {m_payor.txtTotalHospbill, m_payor.txtCollector, creditLimit,
                              m_payor.txtAccountName, m_payor.txtCollectionDate, m_payor.txtShift})
        locked->setFocusPolicy(Qt::ClickFocus);
    ui::addLabelledRow(g, 0, 0,
                       {{"Total Hospital Bills", m_payor.txtTotalHospbill}, {"User", m_payor.txtCollector}});
    ui::addLabelledRow(g, 1, 0, {{"Credit Limit", creditLimit}, {"Comp.", m_payor.txtAccountName}});
    ui::addLabelledRow(g, 2, 0,
                       {{"Collection Date", m_payor.txtCollectionDate}, {"Shift", m_payor.txtShift}});
    return block;
}

// Builds the line block and the amount block together, since both share one grid: codes and
// particulars in columns 0 to 2, amounts from column 3 on.
QWidget* PaymentForm::BuildLineEntry(QLineEdit* quantity, bool withholding)
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    m_line.lblChargeSlip = ui::named<QLabel>(nullptr, "lblChargeSlip", "Charge Slip");
    m_line.txtChargeSlip = ui::box(nullptr, "txtChargeSlip");
    m_line.cmdChargeSlip = ui::named<QPushButton>(nullptr, "cmdChargeSlip", "...");
    m_line.txtTransCode = ui::box(nullptr, "txtTransCode");
    m_line.cmdTransactionCode = ui::named<QPushButton>(nullptr, "cmdTransactionCode", "...");
    m_line.txtItemCode = ui::box(nullptr, "txtItemCode");
    m_line.cmdItemCode = ui::named<QPushButton>(nullptr, "cmdItemCode", "...");
    m_line.txtParticulars = ui::named<QPlainTextEdit>(nullptr, "txtParticulars");
    // A tab typed here would end up in the stored receipt line.
    m_line.txtParticulars->setTabChangesFocus(true);
    m_line.txtParticulars->setMaximumHeight(48);
    // The lookup buttons carry only dots, so they are kept narrow and leave the width to the
    // boxes.
    for (QPushButton* b : {m_line.cmdChargeSlip, m_line.cmdTransactionCode, m_line.cmdItemCode})
        b->setMaximumWidth(28);

    m_amounts.fraDiscounts = ui::named<QGroupBox>(nullptr, "fraDiscounts", "Discounts");
    {
        auto* h = new QGridLayout(m_amounts.fraDiscounts);
        m_amounts.cboClass = ui::named<QComboBox>(nullptr, "cboClass");
        m_amounts.txtPercent = ui::box(nullptr, "txtPercent");
        ui::addLabelled(h, 0, 0, "Type", m_amounts.cboClass);
        auto* percent = new QLabel("&Percent");
        // The buddy makes Alt+P in the label move the focus to the percent box; a plain label
        // would do nothing with its mnemonic.
        percent->setBuddy(m_amounts.txtPercent);
        h->addWidget(percent, 0, 2);
        h->addWidget(m_amounts.txtPercent, 0, 3);
        // The options are children of the group box but are never added to its layout, and each is
        // hidden. Sharing one parent makes them exclusive, so checking one unchecks the others.
        const struct { const char* name; const char* text; } options[] = {
            {"optNone", "&None"}, {"optGeneral", "&General"}, {"optSenior", "&Senior Citizen"}, {"optQFS", "&QFS"}};
        for (const auto& o : options) {
            auto* opt = ui::named<QRadioButton>(m_amounts.fraDiscounts, o.name, o.text);
            opt->hide();
            // Keeps the first option built, "optNone", and passes over the other three because the
            // pointer is then set. This relies on the pointer being null on entry, so the block is
            // to be built once per form.
            if (!m_amounts.optNone) m_amounts.optNone = opt;
        }
        m_amounts.optNone->setChecked(true);
    }

    m_amounts.txtGrossAmount = ui::box(nullptr, "txtGrossAmount");
    m_amounts.txtTotalDiscount = ui::box(nullptr, "txtTotalDiscount");
    m_amounts.txtNetAmount = ui::box(nullptr, "txtNetAmount");
    // Without withholding the pointer stays null, and the layout below tests the pointer rather
    // than the flag. Code working on the amounts must allow for null here too.
    if (withholding) m_amounts.txtWTax = ui::box(nullptr, "txtWTax");
    // Wide enough for an amount, however narrow the line entry.
    for (QLineEdit* amount : {m_amounts.txtGrossAmount, m_amounts.txtTotalDiscount, m_amounts.txtNetAmount})
        amount->setMinimumWidth(80);
    m_line.txtAccountCode = ui::box(nullptr, "txtAccountCode");
    // The account code and its button are hidden but still get cells in row 5. A layout gives
    // hidden widgets no room, and they would take their place if shown.
    m_line.txtAccountCode->hide();
    m_line.cmdAccountCode = ui::named<QPushButton>(nullptr, "cmdAccountCode", "...");
    m_line.cmdAccountCode->hide();

    g->addWidget(m_line.lblChargeSlip, 0, 0);
    g->addWidget(m_line.txtChargeSlip, 0, 1);
    g->addWidget(m_line.cmdChargeSlip, 0, 2);
    ui::addLabelled(g, 1, 0, "Trans. Code", m_line.txtTransCode);
    g->addWidget(m_line.cmdTransactionCode, 1, 2);
    // With a quantity box the two share one cell, the item code taking three parts of the stretch
    // to the quantity's one. The label is then added by hand, as the cell holds a layout and not a
    // single box.
    if (quantity) {
        g->addWidget(new QLabel("Item Code/Qty"), 2, 0);
        auto* item = new QHBoxLayout;
        item->addWidget(m_line.txtItemCode, 3);
        item->addWidget(quantity, 1);
        g->addLayout(item, 2, 1);
    } else {
        ui::addLabelled(g, 2, 0, "Item Code", m_line.txtItemCode);
    }
    g->addWidget(m_line.cmdItemCode, 2, 2);
    ui::addLabelled(g, 3, 0, "Particulars", m_line.txtParticulars, 2);
    g->addWidget(m_amounts.fraDiscounts, 4, 0, 1, 3);
    g->addWidget(m_line.txtAccountCode, 5, 1);
    g->addWidget(m_line.cmdAccountCode, 5, 2);

    ui::addLabelled(g, 0, 3, "Item Amount", m_amounts.txtGrossAmount);
    ui::addLabelled(g, 1, 3, "Total Discount", m_amounts.txtTotalDiscount);
    ui::addLabelled(g, 2, 3, "Sub Total", m_amounts.txtNetAmount);
    if (m_amounts.txtWTax) ui::addLabelled(g, 3, 3, "Withholding Tax", m_amounts.txtWTax);
    // Spare width goes to the entry boxes in column 1 and the amounts in column 4, in the
    // proportion three to two; labels and lookup buttons do not stretch.
    g->setColumnStretch(1, 3);
    g->setColumnStretch(4, 2);
    return block;
}

// Builds both tabs and their grids. The slips tab is added first, so it has index 0 and the detail
// tab index 1; code that switches tabs by index depends on that order.
QTabWidget* PaymentForm::BuildTabs(const TabCaptions& captions, bool nextOnTab, const QFont& totalFont)
{
    m_grids.SSTab1 = ui::named<QTabWidget>(nullptr, "SSTab1");

    auto* slipsTab = new QWidget;
    auto* v = new QVBoxLayout(slipsTab);
    auto* totalCaption = new QLabel("Total Amount Of Charges");
    totalCaption->setAlignment(Qt::AlignCenter);
    m_grids.txtTotalAmount = ui::box(nullptr, "txtTotalAmount", true);
    // Disabled as well as locked, so it can take neither focus nor input; the call after it deals
    // with how the text looks in that state.
    m_grids.txtTotalAmount->setEnabled(false);
    ReadableWhenDisabled(m_grids.txtTotalAmount);
    m_grids.txtTotalAmount->setAlignment(Qt::AlignCenter);
    m_grids.txtTotalAmount->setFont(totalFont);
    // The grid widget is built over the slip grid that the entry part holds, so the part and the
    // tab work on the same lines. The item grid below is tied in the same way.
    m_grids.grdSlips = new FlexGrid(&m_parts.grids.Slips());
    m_grids.grdSlips->setObjectName("grdSlips");
    m_grids.grdSlips->setMinimumHeight(60);
    m_grids.cmdNext = ui::named<QPushButton>(nullptr, "cmdNext", "&Next >>");
    m_grids.cmdEdit = ui::named<QPushButton>(nullptr, "cmdEdit", captions.edit);
    m_grids.cmdRemove = ui::named<QPushButton>(nullptr, "cmdRemove", captions.remove);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(totalCaption);
    totalRow->addWidget(m_grids.txtTotalAmount);
    v->addLayout(totalRow);
    v->addWidget(m_grids.grdSlips, 1);
    auto* slipButtons = new QHBoxLayout;
    // When this is skipped, cmdNext exists but has no parent, and the caller has to place it for
    // it to show and be owned.
    if (nextOnTab) slipButtons->addWidget(m_grids.cmdNext);
    slipButtons->addWidget(m_grids.cmdEdit);
    slipButtons->addWidget(m_grids.cmdRemove);
    slipButtons->addStretch();
    v->addLayout(slipButtons);
    m_grids.SSTab1->addTab(slipsTab, "Charge Slips");

    auto* detailTab = new QWidget;
    auto* d = new QVBoxLayout(detailTab);
    m_grids.grdPentry = new FlexGrid(&m_parts.grids.Items());
    m_grids.grdPentry->setObjectName("grdPentry");
    m_grids.grdPentry->setMinimumHeight(60);
    m_grids.cmdRemoveDetail = ui::named<QPushButton>(nullptr, "cmdRemoveDetail", captions.removeDetail);
    d->addWidget(m_grids.grdPentry, 1);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addWidget(m_grids.cmdRemoveDetail);
    detailButtons->addStretch();
    d->addLayout(detailButtons);
    m_grids.SSTab1->addTab(detailTab, "Detail");
    return m_grids.SSTab1;
}

// Puts the tender part's total box in a row with Save and Reset. Reset is connected here, while
// Save is only created: its click has to be connected by whoever uses the form.
QLayout* PaymentForm::BuildTotals(double pointSize)
{
    auto* totals = new QHBoxLayout;
    auto* totalCaption = new QLabel("Total Payment");
    totalCaption->setStyleSheet("font-weight: bold;");
    QLineEdit* totalPayment = m_parts.tender.BuildTotalPayment(pointSize);
    m_form.cmdSave = ui::named<QPushButton>(nullptr, "cmdSave", "&Save");
    m_form.cmdReset = ui::named<QPushButton>(nullptr, "cmdReset", "&Reset");
    // Marks Reset, and not Save, as a button that causes no validation, so a half-typed entry need
    // not be put right before the form is cleared.
    m_form.cmdReset->setProperty(CausesValidation, false);
    totals->addWidget(totalCaption);
    totals->addWidget(totalPayment, 1);
    totals->addWidget(m_form.cmdSave);
    totals->addWidget(m_form.cmdReset);
    // The connection keeps its own copy of the reset function taken at this moment, so the
    // function must be set when the form is constructed.
    QObject::connect(m_form.cmdReset, &QPushButton::clicked, m_parts.screen, m_parts.reset);
    return totals;
}

// Installs the screen's main layout, so it may run once, on a screen that has no layout yet, and
// with a body that belongs to no other layout.
void PaymentForm::Finish(QLayout* body)
{
    m_form.sbarMessage = ui::named<QStatusBar>(nullptr, "sbarMessage");
    m_form.sbarPanel1 = ui::named<QLabel>(nullptr, "sbarPanel1");
    // The panel takes the bar's whole width. Being an ordinary status-bar widget, it is covered
    // while a temporary message is shown with showMessage.
    m_form.sbarMessage->addWidget(m_form.sbarPanel1, 1);
    m_form.sbarMessage->setSizeGripEnabled(false);

    auto* main = new QVBoxLayout(m_parts.screen);
    main->setContentsMargins(6, 4, 6, 0);
    main->setSpacing(4);
    body->setContentsMargins(0, 0, 0, 0);
    main->addLayout(body, 1);
    main->addWidget(m_form.sbarMessage);

    // Dense, as a cashier's screen is: everything in view on a small monitor.
    for (QLayout* layout : m_parts.screen->findChildren<QLayout*>()) {
        // The search is recursive and takes in the main layout, so any spacing set earlier is
        // replaced by 3. Layouts added after Finish keep their own.
        layout->setSpacing(3);
        // For a nested layout parentWidget gives the widget that its outermost layout stands on,
        // so rows inside a group box get these margins as well.
        if (qobject_cast<QGroupBox*>(layout->parentWidget())) layout->setContentsMargins(6, 2, 6, 2);
    }
}

} // namespace payment
