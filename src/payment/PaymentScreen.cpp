#include "PaymentScreen.h"

#include "platform/ui/LeaveCheck.h"

#include "payment/entry/Grids.h"
#include "payment/entry/PaymentModes.h"
#include "ScreenParts.h"
#include "ServerStep.h"

#include "lookups/clsRevenue.h"
#include "lookups/clsAssess.h"
#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace payment {

PaymentScreen::PaymentScreen(const char* name, const QString& caption, ReceiptNumberBox::Rules number,
                             PayorDetails::Rules details, PayorFound::Rules payor, PayorLookup::Rules lookups,
                             SlipBox::Rules slip, LineEntry::Rules lines, QWidget* parent)
    : QWidget(parent), m_number(std::move(number)), m_details(std::move(details)), m_payor(payor),
      m_payorLookup(std::move(lookups), m_details, m_payor), m_temporaryReceipts(m_trList, caption),
      m_lines(std::move(lines), lineScreen()),
      m_slipBox(std::move(slip), m_slips, m_items, m_payor, m_lineBoxes, m_currentLine, m_isCashItemMode,
                m_lines.FeeWithTax)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

PaymentScreen::~PaymentScreen()
{
    qApp->removeEventFilter(this);
    CloseEntryConnection(m_entryConnection);
}

QColor PaymentScreen::FocusColor(int flag)
{
    return payment::FocusColor(flag);
}

void PaymentScreen::takeKeysFirst()
{
    m_payorLookup.Bind(
        {.paymentCode = cboPaymentCode, .idNum = txtIDNum, .accountNum = txtAccountNum, .patientName = txtPatientName,
         .accountName = txtAccountName, .totalHospbill = txtTotalHospbill, .chargeSlip = txtChargeSlip,
         .transCode = txtTransCode, .accountCode = txtAccountCode, .particulars = txtParticulars,
         .discounts = fraDiscounts, .classList = cboClass, .percent = txtPercent, .totalDiscount = txtTotalDiscount,
         .totalAmount = txtTotalAmount, .next = cmdNext},
        {.checkSlip = [this](const QString& slip, const QString& source) { return m_slipBox.CheckSlipStatus(slip, source); },
         .pickAssessment = [this](const QString& payorName) { m_slipBox.PickAssessment(payorName); },
         .focusAfterCheck = [this](QWidget* field) { focusAfterCheck(field); }});
    // The screen's locked boxes that still show where the focus is.
    for (QLineEdit* locked : {txtCollectionDate, txtShift, txtCollector, txtTotalAmount})
        if (locked) locked->setProperty(ui::EntryBehaviour::LockedFocusColourProperty, true);
    m_tender.WatchChange(this, [this] { return tendering(); }, [this](db::Currency change) { changeShown(change); });
    ui::EntryBehaviour::install(this);
    qApp->installEventFilter(this);
}

void PaymentScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunOnActivation(this, [this] { Activate(); });
}

void PaymentScreen::Activate()
{
    if (!m_loaded) return;
    m_number.FillWhenEmpty(this);
    m_tender.ShowServerDay();
}

void PaymentScreen::closeEvent(QCloseEvent* event)
{
    CloseEntryConnection(m_entryConnection);
    event->accept();
}

// ---------------------------------------------------------------- grids

void PaymentScreen::InitSlipTable()
{
    m_currentLine = 1;
    SSTab1->setCurrentIndex(0);
    InitSlipGrid(m_slips, slipColumns());
}

void PaymentScreen::InitTable()
{
    InitSlipTable();
    InitItemGrid(m_items, session::Working().AllowDiscount);
    m_currentLine = 1;
}

QString PaymentScreen::StatusText() const
{
    return sbarPanel1->text();
}

void PaymentScreen::setStatus(const QString& text)
{
    sbarPanel1->setText(text);
}

ReceiptEntry PaymentScreen::SaveEntry()
{
    ReceiptEntry e;
    e.payor = txtPatientName->text();
    e.receiptNumber = m_number.Text();
    e.paymentCode = cboPaymentCode->currentText();
    e.idNum = txtIDNum->text();
    e.accountNum = txtAccountNum->text();
    e.accountName = txtAccountName->text();
    e.particulars = txtParticulars->toPlainText();
    e.totalAmount = TypedAmount::Of(txtTotalAmount->text());
    m_tender.Fill(e);
    e.transCode = txtTransCode->text();
    m_details.Fill(e);
    e.slips = &m_slips;
    e.items = &m_items;
    e.appliedReceipts = &m_trList;
    return e;
}

void PaymentScreen::SetReceiptNumber(const QString& number)
{
    m_number.Show(number);
}

void PaymentScreen::DisableTotalAmount()
{
    txtTotalAmount->setEnabled(false);
}

void PaymentScreen::FocusPayorForSave()
{
    txtPatientName->setEnabled(true);
    txtPatientName->setReadOnly(false);
    txtPatientName->setFocus();
}

void PaymentScreen::FocusSlipBoxForSave()
{
    if (txtChargeSlip->isEnabled()) txtChargeSlip->setFocus();
}

void PaymentScreen::FocusPaymentBox(PaymentBox box)
{
    m_tender.Focus(box);
}

void PaymentScreen::ResetAfterSave()
{
    m_isResetting = true;
    const auto resetDone = qScopeGuard([this] { m_isResetting = false; });
    ResetEntry();
    cboPaymentCode->setEnabled(true);
    txtGrossAmount->setEnabled(true);
    txtTotalHospbill->clear();
    cboPaymentCode->setFocus();
    m_number.Show(m_number.FindNext());
}

bool PaymentScreen::HoldsPayment() const
{
    return payment::HoldsPayment(txtPatientName->text(), m_slips, m_trList);
}

bool PaymentScreen::belongsHere(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == this || isAncestorOf(widget));
}

void PaymentScreen::focusWork(QObject* watched, QEvent* event)
{
    if (watched == cboPaymentCode && event->type() == QEvent::FocusIn) setStatus(paymentCodeHint());
    if (watched == cboPaymentCode && event->type() == QEvent::FocusOut) setStatus(QString());
    if (watched == m_number.Box() && event->type() == QEvent::FocusIn) m_number.Entered();
    // A click on the TR list goes to the TR box, where a receipt is added.
    if (grdTR && watched == grdTR && event->type() == QEvent::FocusIn && txtSearch->isVisible())
        QTimer::singleShot(0, txtSearch, [this] { txtSearch->setFocus(); });
}

// ---------------------------------------------------------------- load

bool PaymentScreen::openEntryConnection(const QString& screenName)
{
    m_entryConnection = OpenEntryConnection(this, screenName);
    return m_entryConnection != nullptr;
}

bool PaymentScreen::readLists(const QString& screenName, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const db::DbException& e) {
        ui::MsgBox("The lists of the " + screenName + " could not be read:\n" + e.Description(), ui::Buttons::OKOnly,
                   ui::Icon::Critical, windowTitle());
        return false;
    }
}

bool PaymentScreen::loadEntryScreen(const QString& screenName, const QStringList& paymentCodes)
{
    if (!openEntryConnection(screenName)) return false;
    {
        m_isResetting = true;
        const auto loaded = qScopeGuard([this] { m_isResetting = false; });
        if (!readLists(screenName, [this] {
                m_tender.LoadCards(CardChoice::Every);
                fillDiscountClasses();
            })) {
            CloseEntryConnection(m_entryConnection);
            return false;
        }
        cboPaymentCode->clear();
        cboPaymentCode->addItems(paymentCodes);
        cboPaymentCode->setCurrentIndex(0);
        showWorkingValues();
        InitTable();
    }
    m_number.FillWhenEmpty(this);
    m_loaded = true;
    return true;
}

QStringList PaymentScreen::fillDiscountClasses()
{
    const QStringList classes = LoadDiscountClasses(*session::Working().DBConnection);
    cboClass->clear();
    cboClass->addItem(QString());
    cboClass->addItems(classes);
    cboClass->setEnabled(true);
    return classes;
}

void PaymentScreen::showWorkingValues()
{
    session::WorkingValues& w = session::Working();
    ShowWhole(txtCollector, w.CashierName);
    txtPrincipalOR->setText(w.PrincipalOR);
    txtCollectionDate->setText(text::Format(w.CutOffDate, "MM/dd/yyyy"));
    ShowWhole(txtShift, w.ShiftName);
    txtRemitDate->setText(text::Format(w.RemitDate, "MM/dd/yyyy"));
    // Any batch but "1" becomes "2".
    const QString batch = w.Batch == "1" ? "1" : "2";
    (batch == "1" ? optBatch1 : optBatch2)->setChecked(true);
    w.Batch = batch;
}

// ---------------------------------------------------------------- number

bool PaymentScreen::serverStep(const std::function<void()>& step)
{
    return ServerStep(this, step);
}

QString PaymentScreen::FindNextReceiptNumber()
{
    return m_number.FindNext();
}

// ---------------------------------------------------------------- reset

void PaymentScreen::reset()
{
    if (!txtPatientName->text().isEmpty()) {
        const ui::Answer answer = ui::MsgBox(
            "Do you want to ignore the data entry made on the screen? if YES, data entered will be cleared and will "
            "not be saved. if NO, you may continue with this option.",
            ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::DefaultButton::Second);
        if (answer != ui::Answer::Yes) return;
    }
    {
        m_isResetting = true;
        const auto resetDone = qScopeGuard([this] { m_isResetting = false; });
        ResetEntry();
        m_number.FillWhenEmpty(this);
        cboPaymentCode->setEnabled(true);
        cboPaymentCode->setCurrentIndex(0);
        cboPaymentCode->setFocus();
    }
    txtGrossAmount->setEnabled(true);
    txtTotalHospbill->clear();
    afterReset();
}

void PaymentScreen::ResetEntry()
{
    cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();
    clearEntryFields();
    txtAccountNum->setEnabled(true);
    m_tender.ReloadCards(CardChoice::Every, windowTitle());
    InitSlipTable();
    InitTable();
}

void PaymentScreen::clearEntryFields()
{
    // What the cashier left unaccepted goes with the entry.
    const auto settled = qScopeGuard([this] { ui::LeaveCheck::Settle(this); });
    optNone->setChecked(true);
    txtIDNum->clear();
    txtIDNum->setEnabled(true);
    for (QLineEdit* e : {txtAccountNum, txtAccountName, txtPatientName, m_number.Box(), txtChargeSlip, txtAccountCode})
        e->clear();
    txtTransCode->clear();
    txtTransCode->setEnabled(false);
    txtItemCode->clear();
    txtItemCode->setEnabled(true);
    txtParticulars->clear();
    txtGrossAmount->clear();
    txtPercent->clear();
    txtPercent->setFocusPolicy(Qt::StrongFocus);
    if (txtWTax) {
        txtWTax->clear();
        txtWTax->setEnabled(false);
    }
    for (QLineEdit* e : {txtTotalDiscount, txtNetAmount, txtTotalAmount}) e->clear();
    cboClass->setEnabled(true);
    cboClass->setCurrentIndex(0);
    m_tender.Clear();
    m_temporaryReceipts.Clear();
    if (txtTRAmount) txtTRAmount->clear();
    if (txtSearch) txtSearch->clear();
    m_tender.ShowServerDay();
    m_details.Clear();
    // The payor box's slip belonged to the payment just cleared.
    m_payor.ForgetPayorBoxSlip();
    m_entryCode.clear();
}

void PaymentScreen::enterCode(const QString& code, const std::function<void()>& applyStates)
{
    const QString before = std::exchange(m_entryCode, code);
    // The payor and the lines were the other payment's (a company's lump
    // sum, a walk-in's items).
    if (!before.isEmpty() && !SamePaymentKind(before, code)) clearPayorAndLines();
    const QString payor = txtPatientName->text();
    const QString id = txtIDNum->text();
    applyStates();
    if (LineOfAnotherPatient(m_slips, txtIDNum->text()) != 0) {
        clearPayorAndLines();
        applyStates();
        return;
    }
    // The slips stay, and with them the payor and ID they came with: the
    // code's own (the walk-in's "CASH") would receipt them to no one.
    if (!HoldsLoadedSlip(m_slips)) return;
    txtPatientName->setText(payor);
    txtIDNum->setText(id);
    ui::LeaveCheck::Settle({txtIDNum, txtPatientName});
}

void PaymentScreen::clearPayorAndLines()
{
    {
        LineBoxBinding::Mute mute(m_lineBoxes);
        for (QLineEdit* e : {txtIDNum, txtPatientName, txtTotalHospbill, txtChargeSlip, txtAccountCode, txtTransCode,
                             txtItemCode, txtGrossAmount, txtPercent, txtTotalDiscount, txtNetAmount, txtTotalAmount})
            e->clear();
        if (txtWTax) txtWTax->clear();
        txtParticulars->clear();
        cboClass->setCurrentIndex(0);
        m_lines.ClearOwnBoxes(false);
    }
    m_details.Clear();
    m_payor.Clear();
    m_isCashItemMode = false;
    InitTable();
    m_lines.settleLineBoxes();
    ui::LeaveCheck::Settle({txtIDNum, txtPatientName, txtAccountNum});
}

// ---------------------------------------------------------------- layout

void PaymentScreen::buildEntryScreen(const QString& numberCaption, bool withholding, QGroupBox* besideModes)
{
    auto* left = ui::named<QGroupBox>(nullptr, "fraEntry");
    {
        auto* v = new QVBoxLayout(left);
        v->addWidget(buildPayor(numberCaption));
        v->addWidget(buildInformation());
        v->addWidget(buildLineEntry(nullptr, withholding));
        v->addWidget(buildHidden());
        v->addStretch();
    }
    QFont totalFont("Tahoma");
    totalFont.setPointSizeF(14.25);
    totalFont.setBold(true);
    auto* top = new QHBoxLayout;
    top->addWidget(left, 2);
    top->addWidget(buildTabs({"&Edit Line", "&Remove Line", "&Remove Line"}, true, totalFont), 3);

    // The three payment kinds side by side, as on the form.
    QGroupBox* mode = m_tender.BuildInRow();
    // "Total Payment" over its box and the two buttons, in the corner.
    auto* totals = static_cast<QBoxLayout*>(buildTotals(13.5));
    totals->setDirection(QBoxLayout::TopToBottom);
    totals->addStretch();

    auto* bottom = new QHBoxLayout;
    if (besideModes) bottom->addWidget(besideModes, 1);
    bottom->addWidget(mode, 4);
    bottom->addLayout(totals, 1);

    auto* body = new QVBoxLayout;
    body->addLayout(top, 1);
    body->addLayout(bottom);
    finishLayout(body);

    connect(cboPaymentCode, &QComboBox::activated, this, &PaymentScreen::choosePaymentCode);
    resize(11835 / 15, 7575 / 15);
    InitTable();
    bindLineBoxes();
}

void PaymentScreen::bindLineBoxes()
{
    const auto column = [this](QLineEdit* box, int col) {
        m_lineBoxes.Bind(box, this, [this, box, col] { m_lineBoxes.Write(col, box->text()); });
    };
    // A loaded line keeps the slip it was loaded from: the box's text is only
    // what the cashier is typing until the box's check loads it or refuses it.
    m_lineBoxes.Bind(txtChargeSlip, this, [this] {
        if (m_slipBox.LoadedSlipOf(m_currentLine).isEmpty()) m_lineBoxes.Write(SlipCol::Reference, txtChargeSlip->text());
    });
    column(txtTransCode, SlipCol::Code);
    column(txtNetAmount, SlipCol::Net);
    column(txtAccountCode, SlipCol::AccountCode);
    if (txtWTax) column(txtWTax, SlipCol::WithholdingTax);
    m_lineBoxes.Bind(txtParticulars, this,
                     [this] { m_lineBoxes.Write(SlipCol::Description, txtParticulars->toPlainText()); });
    m_lineBoxes.Bind(txtPercent, this, [this] {
        if (m_lineBoxes.Write(SlipCol::DiscPercent, txtPercent->text()))
            m_lineBoxes.Write(SlipCol::DiscCode, cboClass->currentText().left(2));
    });
}

QWidget* PaymentScreen::buildPayor(const QString& numberCaption)
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QLabel(numberCaption);
    caption->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    QLineEdit* number = m_number.Build();
    number->setMaxLength(10);
    cboPaymentCode = ui::named<QComboBox>(nullptr, "cboPaymentCode");
    lblAdmission = ui::named<QLabel>(nullptr, "lblAdmission", "Admission No.");
    txtIDNum = ui::box(nullptr, "txtIDNum");
    txtAccountNum = ui::box(nullptr, "txtAccountNum");
    txtPatientName = ui::box(nullptr, "txtPatientName");

    g->addWidget(caption, 0, 0);
    g->addWidget(number, 0, 1, 1, 3);
    ui::addLabelled(g, 1, 0, "Payment Code", cboPaymentCode, 3);
    ui::addLabelledRow(g, 2, 0, {{lblAdmission, txtIDNum}, {"Acct  No.", txtAccountNum}});
    ui::addLabelled(g, 3, 0, "PAYOR", txtPatientName, 3);
    return block;
}

QWidget* PaymentScreen::buildHidden()
{
    auto* hidden = ui::named<QWidget>(nullptr, "fraHidden");
    auto* h = new QHBoxLayout(hidden);
    optBatch1 = ui::named<QRadioButton>(nullptr, "optBatch1", "1");
    optBatch2 = ui::named<QRadioButton>(nullptr, "optBatch2", "2");
    txtPrincipalOR = ui::box(nullptr, "txtPrincipalOR", true);
    txtRemitDate = ui::box(nullptr, "txtRemitDate", true);
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel("Batch"), optBatch1, optBatch2, new QLabel("Principal OR"),
                                                      txtPrincipalOR, new QLabel("Remittance Date"), txtRemitDate})
        h->addWidget(w);
    hidden->hide();
    connect(optBatch1, &QRadioButton::clicked, this, [] { session::Working().Batch = "1"; });
    connect(optBatch2, &QRadioButton::clicked, this, [] { session::Working().Batch = "2"; });
    return hidden;
}

QWidget* PaymentScreen::buildInformation()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);
    txtTotalHospbill = ui::box(nullptr, "txtTotalHospbill", true);
    txtCollector = ui::box(nullptr, "txtCollector", true);
    QLineEdit* creditLimit = m_details.BuildCreditLimit();
    txtAccountName = ui::box(nullptr, "txtAccountName", true);
    // The details fill the company and the payor block's account box, built
    // before this block.
    m_details.Show(txtAccountName, txtAccountNum);
    txtCollectionDate = ui::box(nullptr, "txtCollectionDate", true);
    txtShift = ui::box(nullptr, "txtShift", true);
    // Locked boxes are read, not typed in: Enter and Tab pass them by.
    for (QLineEdit* locked : {txtTotalHospbill, txtCollector, creditLimit, txtAccountName, txtCollectionDate, txtShift})
        locked->setFocusPolicy(Qt::ClickFocus);
    ui::addLabelledRow(g, 0, 0, {{"Total Hospital Bills", txtTotalHospbill}, {"User", txtCollector}});
    ui::addLabelledRow(g, 1, 0, {{"Credit Limit", creditLimit}, {"Comp.", txtAccountName}});
    ui::addLabelledRow(g, 2, 0, {{"Collection Date", txtCollectionDate}, {"Shift", txtShift}});
    return block;
}

QWidget* PaymentScreen::buildLineEntry(QLineEdit* quantity, bool withholding)
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    lblChargeSlip = ui::named<QLabel>(nullptr, "lblChargeSlip", "Charge Slip");
    txtChargeSlip = ui::box(nullptr, "txtChargeSlip");
    cmdChargeSlip = ui::named<QPushButton>(nullptr, "cmdChargeSlip", "...");
    txtTransCode = ui::box(nullptr, "txtTransCode");
    cmdTransactionCode = ui::named<QPushButton>(nullptr, "cmdTransactionCode", "...");
    txtItemCode = ui::box(nullptr, "txtItemCode");
    cmdItemCode = ui::named<QPushButton>(nullptr, "cmdItemCode", "...");
    txtParticulars = ui::named<QPlainTextEdit>(nullptr, "txtParticulars");
    // A tab typed here would end up in the stored receipt line.
    txtParticulars->setTabChangesFocus(true);
    txtParticulars->setMaximumHeight(48);
    for (QPushButton* b : {cmdChargeSlip, cmdTransactionCode, cmdItemCode}) b->setMaximumWidth(28);

    fraDiscounts = ui::named<QGroupBox>(nullptr, "fraDiscounts", "Discounts");
    {
        auto* h = new QGridLayout(fraDiscounts);
        cboClass = ui::named<QComboBox>(nullptr, "cboClass");
        txtPercent = ui::box(nullptr, "txtPercent");
        ui::addLabelled(h, 0, 0, "Type", cboClass);
        auto* percent = new QLabel("&Percent");
        percent->setBuddy(txtPercent);
        h->addWidget(percent, 0, 2);
        h->addWidget(txtPercent, 0, 3);
        const struct { const char* name; const char* text; } options[] = {
            {"optNone", "&None"}, {"optGeneral", "&General"}, {"optSenior", "&Senior Citizen"}, {"optQFS", "&QFS"}};
        for (const auto& o : options) {
            auto* opt = ui::named<QRadioButton>(fraDiscounts, o.name, o.text);
            opt->hide();
            if (!optNone) optNone = opt;
        }
        optNone->setChecked(true);
    }

    txtGrossAmount = ui::box(nullptr, "txtGrossAmount");
    txtTotalDiscount = ui::box(nullptr, "txtTotalDiscount");
    txtNetAmount = ui::box(nullptr, "txtNetAmount");
    if (withholding) txtWTax = ui::box(nullptr, "txtWTax");
    // Wide enough for an amount, however narrow the line entry.
    for (QLineEdit* amount : {txtGrossAmount, txtTotalDiscount, txtNetAmount}) amount->setMinimumWidth(80);
    txtAccountCode = ui::box(nullptr, "txtAccountCode");
    txtAccountCode->hide();
    cmdAccountCode = ui::named<QPushButton>(nullptr, "cmdAccountCode", "...");
    cmdAccountCode->hide();

    g->addWidget(lblChargeSlip, 0, 0);
    g->addWidget(txtChargeSlip, 0, 1);
    g->addWidget(cmdChargeSlip, 0, 2);
    ui::addLabelled(g, 1, 0, "Trans. Code", txtTransCode);
    g->addWidget(cmdTransactionCode, 1, 2);
    if (quantity) {
        g->addWidget(new QLabel("Item Code/Qty"), 2, 0);
        auto* item = new QHBoxLayout;
        item->addWidget(txtItemCode, 3);
        item->addWidget(quantity, 1);
        g->addLayout(item, 2, 1);
    } else {
        ui::addLabelled(g, 2, 0, "Item Code", txtItemCode);
    }
    g->addWidget(cmdItemCode, 2, 2);
    ui::addLabelled(g, 3, 0, "Particulars", txtParticulars, 2);
    g->addWidget(fraDiscounts, 4, 0, 1, 3);
    g->addWidget(txtAccountCode, 5, 1);
    g->addWidget(cmdAccountCode, 5, 2);

    ui::addLabelled(g, 0, 3, "Item Amount", txtGrossAmount);
    ui::addLabelled(g, 1, 3, "Total Discount", txtTotalDiscount);
    ui::addLabelled(g, 2, 3, "Sub Total", txtNetAmount);
    if (txtWTax) ui::addLabelled(g, 3, 3, "Withholding Tax", txtWTax);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(4, 2);
    return block;
}

QTabWidget* PaymentScreen::buildTabs(const TabCaptions& captions, bool nextOnTab, const QFont& totalFont)
{
    SSTab1 = ui::named<QTabWidget>(nullptr, "SSTab1");

    auto* slipsTab = new QWidget;
    auto* v = new QVBoxLayout(slipsTab);
    auto* totalCaption = new QLabel("Total Amount Of Charges");
    totalCaption->setAlignment(Qt::AlignCenter);
    txtTotalAmount = ui::box(nullptr, "txtTotalAmount", true);
    txtTotalAmount->setEnabled(false);
    ReadableWhenDisabled(txtTotalAmount);
    txtTotalAmount->setAlignment(Qt::AlignCenter);
    txtTotalAmount->setFont(totalFont);
    grdSlips = new FlexGrid(&m_slips);
    grdSlips->setObjectName("grdSlips");
    grdSlips->setMinimumHeight(60);
    cmdNext = ui::named<QPushButton>(nullptr, "cmdNext", "&Next >>");
    cmdEdit = ui::named<QPushButton>(nullptr, "cmdEdit", captions.edit);
    cmdRemove = ui::named<QPushButton>(nullptr, "cmdRemove", captions.remove);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(totalCaption);
    totalRow->addWidget(txtTotalAmount);
    v->addLayout(totalRow);
    v->addWidget(grdSlips, 1);
    auto* slipButtons = new QHBoxLayout;
    if (nextOnTab) slipButtons->addWidget(cmdNext);
    slipButtons->addWidget(cmdEdit);
    slipButtons->addWidget(cmdRemove);
    slipButtons->addStretch();
    v->addLayout(slipButtons);
    SSTab1->addTab(slipsTab, "Charge Slips");

    auto* detailTab = new QWidget;
    auto* d = new QVBoxLayout(detailTab);
    grdPentry = new FlexGrid(&m_items);
    grdPentry->setObjectName("grdPentry");
    grdPentry->setMinimumHeight(60);
    cmdRemoveDetail = ui::named<QPushButton>(nullptr, "cmdRemoveDetail", captions.removeDetail);
    d->addWidget(grdPentry, 1);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addWidget(cmdRemoveDetail);
    detailButtons->addStretch();
    d->addLayout(detailButtons);
    SSTab1->addTab(detailTab, "Detail");
    return SSTab1;
}

QGroupBox* PaymentScreen::buildTemporaryReceipts()
{
    auto* frame = ui::named<QGroupBox>(nullptr, "fraTR", "TR #");
    auto* g = new QGridLayout(frame);
    txtSearch = ui::box(nullptr, "txtSearch");
    cmdSearch = ui::named<QPushButton>(nullptr, "cmdSearch", "Add");
    grdTR = new FlexGrid(&m_trList);
    grdTR->setObjectName("grdTR");
    // A click on the list sends the focus to the TR box (focusWork); Tab
    // passes the list by, else it would send the cashier back to the box she
    // just left.
    grdTR->setFocusPolicy(Qt::ClickFocus);
    grdTR->setMaximumHeight(64);
    txtTRAmount = ui::box(nullptr, "txtTRAmount", true);
    g->addWidget(txtSearch, 0, 0);
    g->addWidget(cmdSearch, 0, 1);
    g->addWidget(grdTR, 1, 0, 1, 2);
    g->addWidget(new QLabel("Total"), 2, 0, Qt::AlignRight);
    g->addWidget(txtTRAmount, 2, 1);
    return frame;
}

QLayout* PaymentScreen::buildTotals(double pointSize)
{
    auto* totals = new QHBoxLayout;
    auto* totalCaption = new QLabel("Total Payment");
    totalCaption->setStyleSheet("font-weight: bold;");
    QLineEdit* totalPayment = m_tender.BuildTotalPayment(pointSize);
    cmdSave = ui::named<QPushButton>(nullptr, "cmdSave", "&Save");
    cmdReset = ui::named<QPushButton>(nullptr, "cmdReset", "&Reset");
    cmdReset->setProperty(CausesValidation, false);
    totals->addWidget(totalCaption);
    totals->addWidget(totalPayment, 1);
    totals->addWidget(cmdSave);
    totals->addWidget(cmdReset);
    connect(cmdReset, &QPushButton::clicked, this, &PaymentScreen::reset);
    return totals;
}

void PaymentScreen::finishLayout(QLayout* body)
{
    sbarMessage = ui::named<QStatusBar>(nullptr, "sbarMessage");
    sbarPanel1 = ui::named<QLabel>(nullptr, "sbarPanel1");
    sbarMessage->addWidget(sbarPanel1, 1);
    sbarMessage->setSizeGripEnabled(false);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 4, 6, 0);
    main->setSpacing(4);
    body->setContentsMargins(0, 0, 0, 0);
    main->addLayout(body, 1);
    main->addWidget(sbarMessage);

    // Dense, as a cashier's screen is: everything in view on a small monitor.
    for (QLayout* layout : findChildren<QLayout*>()) {
        layout->setSpacing(3);
        if (qobject_cast<QGroupBox*>(layout->parentWidget())) layout->setContentsMargins(6, 2, 6, 2);
    }
}

// ---------------------------------------------------------------- modes of payment

bool PaymentScreen::validateSearch()
{
    txtSearch->setText(txtSearch->text().trimmed());
    if (txtSearch->text().isEmpty()) {
        grdTR->setEnabled(false);
        m_tender.TakeCashFromReceipts(txtTRAmount->text());
        return true;
    }
    if (!txtSearch->text().startsWith("PR")) txtSearch->setText("PR" + txtSearch->text());

    TemporaryReceipts::Result result;
    std::optional<QString> lookUpError;
    {
        ui::Hourglass busy;
        try {
            result = m_temporaryReceipts.Add(txtSearch->text(), *session::Working().DBConnection, txtIDNum->text(),
                                             m_slips);
        } catch (const db::DbException& e) {
            lookUpError = e.Description();
        }
    }
    if (lookUpError) {
        ui::MsgBox("The temporary receipt could not be looked up:\n" + *lookUpError, ui::Buttons::OKOnly,
                   ui::Icon::Critical, windowTitle());
        return false;
    }
    if (result.outcome == TemporaryReceipts::Outcome::Added || result.outcome == TemporaryReceipts::Outcome::AlreadyAdded)
        grdTR->setEnabled(true);
    if (!result.message.isEmpty()) ui::MsgBox(result.message, ui::Buttons::OKOnly, result.icon, result.title);
    if (result.clearBox()) txtSearch->clear();
    if (result.outcome == TemporaryReceipts::Outcome::Added) txtTRAmount->setText(m_temporaryReceipts.Total());
    return !result.keepFocus();
}

void PaymentScreen::TakeOffAppliedReceipt(const QString& number)
{
    m_temporaryReceipts.Remove(number);
    if (grdTR && m_trList.Rows() == 0) grdTR->setEnabled(false);
    // The tender follows the total, and the change the tender.
    if (txtTRAmount) txtTRAmount->setText(m_temporaryReceipts.Total());
}

void PaymentScreen::cmdSearch_Click()
{
    txtSearch->setFocus();
    ui::FocusNextField(txtSearch);
}

void PaymentScreen::trAmountChanged()
{
    m_tender.ComputeNetAmount();
    m_tender.TakeTenderFromReceipts(txtTRAmount->text());
}

bool PaymentScreen::validateWTax()
{
    if (const auto refused =
            CheckWithholdingTax(txtWTax->text(), txtChargeSlip->text(), txtGrossAmount->text(), txtTotalDiscount->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    if (cboPaymentCode->currentText().startsWith("CO") && !txtWTax->text().trimmed().isEmpty()) ComputeLineTotals(m_currentLine);
    return true;
}

bool PaymentScreen::validateTotalAmount()
{
    if (!txtTotalAmount->isEnabled() || txtTotalAmount->isReadOnly()) return true;
    if (const auto refused = CheckTypedTotal(txtTotalAmount->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    txtTotalAmount->setText(MoneyText(txtTotalAmount->text()));
    const QString code = cboPaymentCode->currentText();
    if (code.startsWith('P') || code.startsWith('D')) {
        writeCurrentLine(SlipCol::Amount, txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, txtTotalAmount->text());
    }
    return true;
}

bool PaymentScreen::applyTypedDiscount(bool onALine)
{
    if (!onALine) return true;
    const bool company = paymentCode().left(2) == "CO";
    const db::Currency most = MostLineDiscount(
        ReadMoney(m_lineBoxes.Read(SlipCol::Amount)).value_or(db::Currency()),
        company ? ReadMoney(m_lineBoxes.Read(SlipCol::WithholdingTax)).value_or(db::Currency()) : db::Currency());
    const TypedDiscount typed = CheckTypedDiscount(txtTotalDiscount->text(), most);
    if (!typed.text) {
        ShowEntryMessage(typed.refusal);
        return false;
    }
    writeCurrentLine(SlipCol::DiscAmount, *typed.text);
    txtTotalDiscount->setText(*typed.text);
    ComputeLineTotals(m_currentLine);
    return true;
}

void PaymentScreen::proposeCashAmount()
{
    m_tender.ProposeCashAmount(txtTotalAmount->text());
}

void PaymentScreen::proposeCashTendered()
{
    m_tender.ProposeCashTendered(txtTRAmount ? txtTRAmount->text() : QString());
}

lookups::clsAssess& PaymentScreen::AssessSearch()
{
    if (!m_assessSearch) m_assessSearch = std::make_unique<lookups::clsAssess>();
    return *m_assessSearch;
}

void PaymentScreen::focusParticularsAtEnd()
{
    txtParticulars->moveCursor(QTextCursor::End);
    if (txtParticulars->isEnabled() && txtParticulars->isVisible()) txtParticulars->setFocus();
}

} // namespace payment
