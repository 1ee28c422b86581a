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
                             SlipBox::Rules slip, LineEntry::Rules lines, PaymentCodeBox::Rules codes,
                             QWidget* parent)
    : QWidget(parent), m_number(std::move(number)), m_details(std::move(details)), m_payor(payor),
      m_payorLookup(std::move(lookups), m_details, m_payor), m_receipts(m_grids.AppliedReceipts(), caption, m_tender),
      m_lines(std::move(lines), lineScreen()),
      m_slipBox(std::move(slip), m_grids.Slips(), m_grids.Items(), m_payor, m_lineBoxes, m_grids.CurrentLineRef(),
                m_state.CashItemModeFlag(), m_lines.FeeWithTax),
      m_codes(std::move(codes),
              {.form = this,
               .resetting = [this] { return IsResetting(); },
               .enterCode = [this](const QString& code, const std::function<void()>& apply) { enterCode(code, apply); },
               .setStatus = [this](const QString& text) { setStatus(text); }},
              m_payorBlock)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

PaymentScreen::~PaymentScreen()
{
    qApp->removeEventFilter(this);
}

QColor PaymentScreen::FocusColor(int flag)
{
    return payment::FocusColor(flag);
}

void PaymentScreen::takeKeysFirst()
{
    PayorLookups().Bind(
        {.paymentCode = PayorBoxes().cboPaymentCode,
         .idNum = PayorBoxes().txtIDNum,
         .accountNum = PayorBoxes().txtAccountNum,
         .patientName = PayorBoxes().txtPatientName,
         .accountName = PayorBoxes().txtAccountName,
         .totalHospbill = PayorBoxes().txtTotalHospbill,
         .chargeSlip = LineBoxes().txtChargeSlip,
         .transCode = LineBoxes().txtTransCode,
         .accountCode = LineBoxes().txtAccountCode,
         .particulars = LineBoxes().txtParticulars,
         .discounts = AmountBoxes().fraDiscounts,
         .classList = AmountBoxes().cboClass,
         .percent = AmountBoxes().txtPercent,
         .totalDiscount = AmountBoxes().txtTotalDiscount,
         .totalAmount = GridBoxes().txtTotalAmount,
         .next = GridBoxes().cmdNext},
        {.checkSlip = [this](const QString& slip,
                             const QString& source) { return SlipEntry().CheckSlipStatus(slip, source); },
         .pickAssessment = [this](const QString& payorName) { SlipEntry().PickAssessment(payorName); },
         .focusAfterCheck = [this](QWidget* field) { m_checks.FocusAfterCheck(field); }});
    // The screen's locked boxes that still show where the focus is.
    for (QLineEdit* locked :
         {PayorBoxes().txtCollectionDate, PayorBoxes().txtShift, PayorBoxes().txtCollector, GridBoxes().txtTotalAmount})
        if (locked) locked->setProperty(ui::EntryBehaviour::LockedFocusColourProperty, true);
    Tenders().WatchChange(
        this, [this] { return tendering(); }, [this](db::Currency change) { changeShown(change); });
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
    if (!State().Loaded()) return;
    Number().FillWhenEmpty(this);
    Tenders().ShowServerDay();
}

void PaymentScreen::closeEvent(QCloseEvent* event)
{
    m_state.CloseConnection();
    event->accept();
}

// ---------------------------------------------------------------- grids

void PaymentScreen::InitSlipTable()
{
    GridBoxes().SSTab1->setCurrentIndex(0);
    m_grids.InitSlips(slipColumns());
}

void PaymentScreen::InitTable()
{
    InitSlipTable();
    m_grids.InitItems(session::Working().AllowDiscount);
}

QString PaymentScreen::StatusText() const
{
    return FormBoxes().sbarPanel1->text();
}

void PaymentScreen::setStatus(const QString& text)
{
    FormBoxes().sbarPanel1->setText(text);
}

ReceiptEntry PaymentScreen::SaveEntry()
{
    ReceiptEntry e;
    e.payor = PayorBoxes().txtPatientName->text();
    e.receiptNumber = Number().Text();
    e.paymentCode = PayorBoxes().cboPaymentCode->currentText();
    e.idNum = PayorBoxes().txtIDNum->text();
    e.accountNum = PayorBoxes().txtAccountNum->text();
    e.accountName = PayorBoxes().txtAccountName->text();
    e.particulars = LineBoxes().txtParticulars->toPlainText();
    e.totalAmount = TypedAmount::Of(GridBoxes().txtTotalAmount->text());
    Tenders().Fill(e);
    e.transCode = LineBoxes().txtTransCode->text();
    Details().Fill(e);
    e.slips = &Slips();
    e.items = &Items();
    e.appliedReceipts = &AppliedReceipts();
    return e;
}

void PaymentScreen::SetReceiptNumber(const QString& number)
{
    Number().Show(number);
}

void PaymentScreen::DisableTotalAmount()
{
    GridBoxes().txtTotalAmount->setEnabled(false);
}

void PaymentScreen::FocusPayorForSave()
{
    PayorBoxes().txtPatientName->setEnabled(true);
    PayorBoxes().txtPatientName->setReadOnly(false);
    PayorBoxes().txtPatientName->setFocus();
}

void PaymentScreen::FocusSlipBoxForSave()
{
    if (LineBoxes().txtChargeSlip->isEnabled()) LineBoxes().txtChargeSlip->setFocus();
}

void PaymentScreen::FocusPaymentBox(PaymentBox box)
{
    Tenders().Focus(box);
}

void PaymentScreen::ResetAfterSave()
{
    const EntryState::Resetting resetDone(m_state);
    ResetEntry();
    PayorBoxes().cboPaymentCode->setEnabled(true);
    AmountBoxes().txtGrossAmount->setEnabled(true);
    PayorBoxes().txtTotalHospbill->clear();
    PayorBoxes().cboPaymentCode->setFocus();
    Number().Show(Number().FindNext());
}

bool PaymentScreen::HoldsPayment() const
{
    return m_grids.HoldPayment(PayorBoxes().txtPatientName->text());
}

bool PaymentScreen::belongsHere(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == this || isAncestorOf(widget));
}

void PaymentScreen::focusWork(QObject* watched, QEvent* event)
{
    Codes().FocusWork(watched, event);
    if (watched == Number().Box() && event->type() == QEvent::FocusIn) Number().Entered();
    m_receipts.FocusWork(watched, event);
}

// ---------------------------------------------------------------- load

bool PaymentScreen::openEntryConnection(const QString& screenName)
{
    return m_state.OpenConnection(this, screenName);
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
        const EntryState::Resetting loaded(m_state);
        if (!readLists(screenName, [this] {
                Tenders().LoadCards(CardChoice::Every);
                fillDiscountClasses();
            })) {
            m_state.CloseConnection();
            return false;
        }
        PayorBoxes().cboPaymentCode->clear();
        PayorBoxes().cboPaymentCode->addItems(paymentCodes);
        PayorBoxes().cboPaymentCode->setCurrentIndex(0);
        showWorkingValues();
        InitTable();
    }
    Number().FillWhenEmpty(this);
    State().SetLoaded();
    return true;
}

QStringList PaymentScreen::fillDiscountClasses()
{
    const QStringList classes = LoadDiscountClasses(*session::Working().DBConnection);
    AmountBoxes().cboClass->clear();
    AmountBoxes().cboClass->addItem(QString());
    AmountBoxes().cboClass->addItems(classes);
    AmountBoxes().cboClass->setEnabled(true);
    return classes;
}

void PaymentScreen::showWorkingValues()
{
    session::WorkingValues& w = session::Working();
    ShowWhole(PayorBoxes().txtCollector, w.CashierName);
    PayorBoxes().txtPrincipalOR->setText(w.PrincipalOR);
    PayorBoxes().txtCollectionDate->setText(text::Format(w.CutOffDate, "MM/dd/yyyy"));
    ShowWhole(PayorBoxes().txtShift, w.ShiftName);
    PayorBoxes().txtRemitDate->setText(text::Format(w.RemitDate, "MM/dd/yyyy"));
    // Any batch but "1" becomes "2".
    const QString batch = w.Batch == "1" ? "1" : "2";
    (batch == "1" ? PayorBoxes().optBatch1 : PayorBoxes().optBatch2)->setChecked(true);
    w.Batch = batch;
}

// ---------------------------------------------------------------- number

bool PaymentScreen::serverStep(const std::function<void()>& step)
{
    return ServerStep(this, step);
}

QString PaymentScreen::FindNextReceiptNumber()
{
    return Number().FindNext();
}

// ---------------------------------------------------------------- reset

void PaymentScreen::reset()
{
    if (!PayorBoxes().txtPatientName->text().isEmpty()) {
        const ui::Answer answer = ui::MsgBox(
            "Do you want to ignore the data entry made on the screen? if YES, data entered will be cleared and will "
            "not be saved. if NO, you may continue with this option.",
            ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::DefaultButton::Second);
        if (answer != ui::Answer::Yes) return;
    }
    {
        const EntryState::Resetting resetDone(m_state);
        ResetEntry();
        Number().FillWhenEmpty(this);
        PayorBoxes().cboPaymentCode->setEnabled(true);
        PayorBoxes().cboPaymentCode->setCurrentIndex(0);
        PayorBoxes().cboPaymentCode->setFocus();
    }
    AmountBoxes().txtGrossAmount->setEnabled(true);
    PayorBoxes().txtTotalHospbill->clear();
    afterReset();
}

void PaymentScreen::ResetEntry()
{
    PayorBoxes().cboPaymentCode->setCurrentIndex(0);
    Codes().Choose();
    clearEntryFields();
    PayorBoxes().txtAccountNum->setEnabled(true);
    Tenders().ReloadCards(CardChoice::Every, windowTitle());
    InitSlipTable();
    InitTable();
}

void PaymentScreen::clearEntryFields()
{
    // What the cashier left unaccepted goes with the entry.
    const auto settled = qScopeGuard([this] { ui::LeaveCheck::Settle(this); });
    AmountBoxes().optNone->setChecked(true);
    PayorBoxes().txtIDNum->clear();
    PayorBoxes().txtIDNum->setEnabled(true);
    for (QLineEdit* e : {PayorBoxes().txtAccountNum, PayorBoxes().txtAccountName, PayorBoxes().txtPatientName,
                         Number().Box(), LineBoxes().txtChargeSlip, LineBoxes().txtAccountCode})
        e->clear();
    LineBoxes().txtTransCode->clear();
    LineBoxes().txtTransCode->setEnabled(false);
    LineBoxes().txtItemCode->clear();
    LineBoxes().txtItemCode->setEnabled(true);
    LineBoxes().txtParticulars->clear();
    AmountBoxes().txtGrossAmount->clear();
    AmountBoxes().txtPercent->clear();
    AmountBoxes().txtPercent->setFocusPolicy(Qt::StrongFocus);
    if (AmountBoxes().txtWTax) {
        AmountBoxes().txtWTax->clear();
        AmountBoxes().txtWTax->setEnabled(false);
    }
    for (QLineEdit* e : {AmountBoxes().txtTotalDiscount, AmountBoxes().txtNetAmount, GridBoxes().txtTotalAmount})
        e->clear();
    AmountBoxes().cboClass->setEnabled(true);
    AmountBoxes().cboClass->setCurrentIndex(0);
    Tenders().Clear();
    m_receipts.Clear();
    Tenders().ShowServerDay();
    Details().Clear();
    // The payor box's slip belonged to the payment just cleared.
    Payor().ForgetPayorBoxSlip();
    m_state.ForgetCode();
}

void PaymentScreen::enterCode(const QString& code, const std::function<void()>& applyStates)
{
    // The payor and the lines were the other payment's (a company's lump
    // sum, a walk-in's items).
    if (m_state.EnterCode(code)) clearPayorAndLines();
    const QString payor = PayorBoxes().txtPatientName->text();
    const QString id = PayorBoxes().txtIDNum->text();
    applyStates();
    if (LineOfAnotherPatient(Slips(), PayorBoxes().txtIDNum->text()) != 0) {
        clearPayorAndLines();
        applyStates();
        return;
    }
    // The slips stay, and with them the payor and ID they came with: the
    // code's own (the walk-in's "CASH") would receipt them to no one.
    if (!HoldsLoadedSlip(Slips())) return;
    PayorBoxes().txtPatientName->setText(payor);
    PayorBoxes().txtIDNum->setText(id);
    ui::LeaveCheck::Settle({PayorBoxes().txtIDNum, PayorBoxes().txtPatientName});
}

void PaymentScreen::clearPayorAndLines()
{
    {
        LineBoxBinding::Mute mute(LineBinding());
        for (QLineEdit* e : {PayorBoxes().txtIDNum, PayorBoxes().txtPatientName, PayorBoxes().txtTotalHospbill,
                             LineBoxes().txtChargeSlip, LineBoxes().txtAccountCode, LineBoxes().txtTransCode,
                             LineBoxes().txtItemCode, AmountBoxes().txtGrossAmount, AmountBoxes().txtPercent,
                             AmountBoxes().txtTotalDiscount, AmountBoxes().txtNetAmount, GridBoxes().txtTotalAmount})
            e->clear();
        if (AmountBoxes().txtWTax) AmountBoxes().txtWTax->clear();
        LineBoxes().txtParticulars->clear();
        AmountBoxes().cboClass->setCurrentIndex(0);
        Lines().ClearOwnBoxes(false);
    }
    Details().Clear();
    Payor().Clear();
    State().SetCashItemMode(false);
    InitTable();
    Lines().settleLineBoxes();
    ui::LeaveCheck::Settle({PayorBoxes().txtIDNum, PayorBoxes().txtPatientName, PayorBoxes().txtAccountNum});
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
    QGroupBox* mode = Tenders().BuildInRow();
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

    connect(PayorBoxes().cboPaymentCode, &QComboBox::activated, this, [this] { Codes().Choose(); });
    resize(11835 / 15, 7575 / 15);
    InitTable();
    bindLineBoxes();
}

void PaymentScreen::bindLineBoxes()
{
    const auto column = [this](QLineEdit* box, int col) {
        LineBinding().Bind(box, this, [this, box, col] { LineBinding().Write(col, box->text()); });
    };
    // A loaded line keeps the slip it was loaded from: the box's text is only
    // what the cashier is typing until the box's check loads it or refuses it.
    LineBinding().Bind(LineBoxes().txtChargeSlip, this, [this] {
        if (SlipEntry().LoadedSlipOf(CurrentLine()).isEmpty())
            LineBinding().Write(SlipCol::Reference, LineBoxes().txtChargeSlip->text());
    });
    column(LineBoxes().txtTransCode, SlipCol::Code);
    column(AmountBoxes().txtNetAmount, SlipCol::Net);
    column(LineBoxes().txtAccountCode, SlipCol::AccountCode);
    if (AmountBoxes().txtWTax) column(AmountBoxes().txtWTax, SlipCol::WithholdingTax);
    LineBinding().Bind(LineBoxes().txtParticulars, this, [this] {
        LineBinding().Write(SlipCol::Description, LineBoxes().txtParticulars->toPlainText());
    });
    LineBinding().Bind(AmountBoxes().txtPercent, this, [this] {
        if (LineBinding().Write(SlipCol::DiscPercent, AmountBoxes().txtPercent->text()))
            LineBinding().Write(SlipCol::DiscCode, AmountBoxes().cboClass->currentText().left(2));
    });
}

QWidget* PaymentScreen::buildPayor(const QString& numberCaption)
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QLabel(numberCaption);
    caption->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    QLineEdit* number = Number().Build();
    number->setMaxLength(10);
    PayorBoxes().cboPaymentCode = ui::named<QComboBox>(nullptr, "cboPaymentCode");
    PayorBoxes().lblAdmission = ui::named<QLabel>(nullptr, "lblAdmission", "Admission No.");
    PayorBoxes().txtIDNum = ui::box(nullptr, "txtIDNum");
    PayorBoxes().txtAccountNum = ui::box(nullptr, "txtAccountNum");
    PayorBoxes().txtPatientName = ui::box(nullptr, "txtPatientName");

    g->addWidget(caption, 0, 0);
    g->addWidget(number, 0, 1, 1, 3);
    ui::addLabelled(g, 1, 0, "Payment Code", PayorBoxes().cboPaymentCode, 3);
    ui::addLabelledRow(g, 2, 0,
                       {{PayorBoxes().lblAdmission, PayorBoxes().txtIDNum}, {"Acct  No.", PayorBoxes().txtAccountNum}});
    ui::addLabelled(g, 3, 0, "PAYOR", PayorBoxes().txtPatientName, 3);
    return block;
}

QWidget* PaymentScreen::buildHidden()
{
    auto* hidden = ui::named<QWidget>(nullptr, "fraHidden");
    auto* h = new QHBoxLayout(hidden);
    PayorBoxes().optBatch1 = ui::named<QRadioButton>(nullptr, "optBatch1", "1");
    PayorBoxes().optBatch2 = ui::named<QRadioButton>(nullptr, "optBatch2", "2");
    PayorBoxes().txtPrincipalOR = ui::box(nullptr, "txtPrincipalOR", true);
    PayorBoxes().txtRemitDate = ui::box(nullptr, "txtRemitDate", true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel("Batch"), PayorBoxes().optBatch1, PayorBoxes().optBatch2, new QLabel("Principal OR"),
             PayorBoxes().txtPrincipalOR, new QLabel("Remittance Date"), PayorBoxes().txtRemitDate})
        h->addWidget(w);
    hidden->hide();
    connect(PayorBoxes().optBatch1, &QRadioButton::clicked, this, [] { session::Working().Batch = "1"; });
    connect(PayorBoxes().optBatch2, &QRadioButton::clicked, this, [] { session::Working().Batch = "2"; });
    return hidden;
}

QWidget* PaymentScreen::buildInformation()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);
    PayorBoxes().txtTotalHospbill = ui::box(nullptr, "txtTotalHospbill", true);
    PayorBoxes().txtCollector = ui::box(nullptr, "txtCollector", true);
    QLineEdit* creditLimit = Details().BuildCreditLimit();
    PayorBoxes().txtAccountName = ui::box(nullptr, "txtAccountName", true);
    // The details fill the company and the payor block's account box, built
    // before this block.
    Details().Show(PayorBoxes().txtAccountName, PayorBoxes().txtAccountNum);
    PayorBoxes().txtCollectionDate = ui::box(nullptr, "txtCollectionDate", true);
    PayorBoxes().txtShift = ui::box(nullptr, "txtShift", true);
    // Locked boxes are read, not typed in: Enter and Tab pass them by.
    for (QLineEdit* locked : {PayorBoxes().txtTotalHospbill, PayorBoxes().txtCollector, creditLimit,
                              PayorBoxes().txtAccountName, PayorBoxes().txtCollectionDate, PayorBoxes().txtShift})
        locked->setFocusPolicy(Qt::ClickFocus);
    ui::addLabelledRow(g, 0, 0,
                       {{"Total Hospital Bills", PayorBoxes().txtTotalHospbill}, {"User", PayorBoxes().txtCollector}});
    ui::addLabelledRow(g, 1, 0, {{"Credit Limit", creditLimit}, {"Comp.", PayorBoxes().txtAccountName}});
    ui::addLabelledRow(g, 2, 0,
                       {{"Collection Date", PayorBoxes().txtCollectionDate}, {"Shift", PayorBoxes().txtShift}});
    return block;
}

QWidget* PaymentScreen::buildLineEntry(QLineEdit* quantity, bool withholding)
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    LineBoxes().lblChargeSlip = ui::named<QLabel>(nullptr, "lblChargeSlip", "Charge Slip");
    LineBoxes().txtChargeSlip = ui::box(nullptr, "txtChargeSlip");
    LineBoxes().cmdChargeSlip = ui::named<QPushButton>(nullptr, "cmdChargeSlip", "...");
    LineBoxes().txtTransCode = ui::box(nullptr, "txtTransCode");
    LineBoxes().cmdTransactionCode = ui::named<QPushButton>(nullptr, "cmdTransactionCode", "...");
    LineBoxes().txtItemCode = ui::box(nullptr, "txtItemCode");
    LineBoxes().cmdItemCode = ui::named<QPushButton>(nullptr, "cmdItemCode", "...");
    LineBoxes().txtParticulars = ui::named<QPlainTextEdit>(nullptr, "txtParticulars");
    // A tab typed here would end up in the stored receipt line.
    LineBoxes().txtParticulars->setTabChangesFocus(true);
    LineBoxes().txtParticulars->setMaximumHeight(48);
    for (QPushButton* b : {LineBoxes().cmdChargeSlip, LineBoxes().cmdTransactionCode, LineBoxes().cmdItemCode})
        b->setMaximumWidth(28);

    AmountBoxes().fraDiscounts = ui::named<QGroupBox>(nullptr, "fraDiscounts", "Discounts");
    {
        auto* h = new QGridLayout(AmountBoxes().fraDiscounts);
        AmountBoxes().cboClass = ui::named<QComboBox>(nullptr, "cboClass");
        AmountBoxes().txtPercent = ui::box(nullptr, "txtPercent");
        ui::addLabelled(h, 0, 0, "Type", AmountBoxes().cboClass);
        auto* percent = new QLabel("&Percent");
        percent->setBuddy(AmountBoxes().txtPercent);
        h->addWidget(percent, 0, 2);
        h->addWidget(AmountBoxes().txtPercent, 0, 3);
        const struct { const char* name; const char* text; } options[] = {
            {"optNone", "&None"}, {"optGeneral", "&General"}, {"optSenior", "&Senior Citizen"}, {"optQFS", "&QFS"}};
        for (const auto& o : options) {
            auto* opt = ui::named<QRadioButton>(AmountBoxes().fraDiscounts, o.name, o.text);
            opt->hide();
            if (!AmountBoxes().optNone) AmountBoxes().optNone = opt;
        }
        AmountBoxes().optNone->setChecked(true);
    }

    AmountBoxes().txtGrossAmount = ui::box(nullptr, "txtGrossAmount");
    AmountBoxes().txtTotalDiscount = ui::box(nullptr, "txtTotalDiscount");
    AmountBoxes().txtNetAmount = ui::box(nullptr, "txtNetAmount");
    if (withholding) AmountBoxes().txtWTax = ui::box(nullptr, "txtWTax");
    // Wide enough for an amount, however narrow the line entry.
    for (QLineEdit* amount : {AmountBoxes().txtGrossAmount, AmountBoxes().txtTotalDiscount, AmountBoxes().txtNetAmount})
        amount->setMinimumWidth(80);
    LineBoxes().txtAccountCode = ui::box(nullptr, "txtAccountCode");
    LineBoxes().txtAccountCode->hide();
    LineBoxes().cmdAccountCode = ui::named<QPushButton>(nullptr, "cmdAccountCode", "...");
    LineBoxes().cmdAccountCode->hide();

    g->addWidget(LineBoxes().lblChargeSlip, 0, 0);
    g->addWidget(LineBoxes().txtChargeSlip, 0, 1);
    g->addWidget(LineBoxes().cmdChargeSlip, 0, 2);
    ui::addLabelled(g, 1, 0, "Trans. Code", LineBoxes().txtTransCode);
    g->addWidget(LineBoxes().cmdTransactionCode, 1, 2);
    if (quantity) {
        g->addWidget(new QLabel("Item Code/Qty"), 2, 0);
        auto* item = new QHBoxLayout;
        item->addWidget(LineBoxes().txtItemCode, 3);
        item->addWidget(quantity, 1);
        g->addLayout(item, 2, 1);
    } else {
        ui::addLabelled(g, 2, 0, "Item Code", LineBoxes().txtItemCode);
    }
    g->addWidget(LineBoxes().cmdItemCode, 2, 2);
    ui::addLabelled(g, 3, 0, "Particulars", LineBoxes().txtParticulars, 2);
    g->addWidget(AmountBoxes().fraDiscounts, 4, 0, 1, 3);
    g->addWidget(LineBoxes().txtAccountCode, 5, 1);
    g->addWidget(LineBoxes().cmdAccountCode, 5, 2);

    ui::addLabelled(g, 0, 3, "Item Amount", AmountBoxes().txtGrossAmount);
    ui::addLabelled(g, 1, 3, "Total Discount", AmountBoxes().txtTotalDiscount);
    ui::addLabelled(g, 2, 3, "Sub Total", AmountBoxes().txtNetAmount);
    if (AmountBoxes().txtWTax) ui::addLabelled(g, 3, 3, "Withholding Tax", AmountBoxes().txtWTax);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(4, 2);
    return block;
}

QTabWidget* PaymentScreen::buildTabs(const TabCaptions& captions, bool nextOnTab, const QFont& totalFont)
{
    GridBoxes().SSTab1 = ui::named<QTabWidget>(nullptr, "SSTab1");

    auto* slipsTab = new QWidget;
    auto* v = new QVBoxLayout(slipsTab);
    auto* totalCaption = new QLabel("Total Amount Of Charges");
    totalCaption->setAlignment(Qt::AlignCenter);
    GridBoxes().txtTotalAmount = ui::box(nullptr, "txtTotalAmount", true);
    GridBoxes().txtTotalAmount->setEnabled(false);
    ReadableWhenDisabled(GridBoxes().txtTotalAmount);
    GridBoxes().txtTotalAmount->setAlignment(Qt::AlignCenter);
    GridBoxes().txtTotalAmount->setFont(totalFont);
    GridBoxes().grdSlips = new FlexGrid(&Slips());
    GridBoxes().grdSlips->setObjectName("grdSlips");
    GridBoxes().grdSlips->setMinimumHeight(60);
    GridBoxes().cmdNext = ui::named<QPushButton>(nullptr, "cmdNext", "&Next >>");
    GridBoxes().cmdEdit = ui::named<QPushButton>(nullptr, "cmdEdit", captions.edit);
    GridBoxes().cmdRemove = ui::named<QPushButton>(nullptr, "cmdRemove", captions.remove);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(totalCaption);
    totalRow->addWidget(GridBoxes().txtTotalAmount);
    v->addLayout(totalRow);
    v->addWidget(GridBoxes().grdSlips, 1);
    auto* slipButtons = new QHBoxLayout;
    if (nextOnTab) slipButtons->addWidget(GridBoxes().cmdNext);
    slipButtons->addWidget(GridBoxes().cmdEdit);
    slipButtons->addWidget(GridBoxes().cmdRemove);
    slipButtons->addStretch();
    v->addLayout(slipButtons);
    GridBoxes().SSTab1->addTab(slipsTab, "Charge Slips");

    auto* detailTab = new QWidget;
    auto* d = new QVBoxLayout(detailTab);
    GridBoxes().grdPentry = new FlexGrid(&Items());
    GridBoxes().grdPentry->setObjectName("grdPentry");
    GridBoxes().grdPentry->setMinimumHeight(60);
    GridBoxes().cmdRemoveDetail = ui::named<QPushButton>(nullptr, "cmdRemoveDetail", captions.removeDetail);
    d->addWidget(GridBoxes().grdPentry, 1);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addWidget(GridBoxes().cmdRemoveDetail);
    detailButtons->addStretch();
    d->addLayout(detailButtons);
    GridBoxes().SSTab1->addTab(detailTab, "Detail");
    return GridBoxes().SSTab1;
}

QGroupBox* PaymentScreen::buildTemporaryReceipts()
{
    return m_receipts.Build(this);
}

QLayout* PaymentScreen::buildTotals(double pointSize)
{
    auto* totals = new QHBoxLayout;
    auto* totalCaption = new QLabel("Total Payment");
    totalCaption->setStyleSheet("font-weight: bold;");
    QLineEdit* totalPayment = Tenders().BuildTotalPayment(pointSize);
    FormBoxes().cmdSave = ui::named<QPushButton>(nullptr, "cmdSave", "&Save");
    FormBoxes().cmdReset = ui::named<QPushButton>(nullptr, "cmdReset", "&Reset");
    FormBoxes().cmdReset->setProperty(CausesValidation, false);
    totals->addWidget(totalCaption);
    totals->addWidget(totalPayment, 1);
    totals->addWidget(FormBoxes().cmdSave);
    totals->addWidget(FormBoxes().cmdReset);
    connect(FormBoxes().cmdReset, &QPushButton::clicked, this, &PaymentScreen::reset);
    return totals;
}

void PaymentScreen::finishLayout(QLayout* body)
{
    FormBoxes().sbarMessage = ui::named<QStatusBar>(nullptr, "sbarMessage");
    FormBoxes().sbarPanel1 = ui::named<QLabel>(nullptr, "sbarPanel1");
    FormBoxes().sbarMessage->addWidget(FormBoxes().sbarPanel1, 1);
    FormBoxes().sbarMessage->setSizeGripEnabled(false);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 4, 6, 0);
    main->setSpacing(4);
    body->setContentsMargins(0, 0, 0, 0);
    main->addLayout(body, 1);
    main->addWidget(FormBoxes().sbarMessage);

    // Dense, as a cashier's screen is: everything in view on a small monitor.
    for (QLayout* layout : findChildren<QLayout*>()) {
        layout->setSpacing(3);
        if (qobject_cast<QGroupBox*>(layout->parentWidget())) layout->setContentsMargins(6, 2, 6, 2);
    }
}

// ---------------------------------------------------------------- modes of payment

bool PaymentScreen::validateSearch()
{
    return m_receipts.Check(PayorBoxes().txtIDNum->text(), Slips(), windowTitle());
}

void PaymentScreen::TakeOffAppliedReceipt(const QString& number)
{
    m_receipts.TakeOff(number);
}

bool PaymentScreen::validateWTax()
{
    if (const auto refused =
            CheckWithholdingTax(AmountBoxes().txtWTax->text(), LineBoxes().txtChargeSlip->text(),
                                AmountBoxes().txtGrossAmount->text(), AmountBoxes().txtTotalDiscount->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    if (PayorBoxes().cboPaymentCode->currentText().startsWith("CO")
        && !AmountBoxes().txtWTax->text().trimmed().isEmpty())
        ComputeLineTotals(CurrentLine());
    return true;
}

bool PaymentScreen::validateTotalAmount()
{
    if (!GridBoxes().txtTotalAmount->isEnabled() || GridBoxes().txtTotalAmount->isReadOnly()) return true;
    if (const auto refused = CheckTypedTotal(GridBoxes().txtTotalAmount->text())) {
        ShowEntryMessage(*refused);
        return false;
    }
    GridBoxes().txtTotalAmount->setText(MoneyText(GridBoxes().txtTotalAmount->text()));
    const QString code = PayorBoxes().cboPaymentCode->currentText();
    if (code.startsWith('P') || code.startsWith('D')) {
        writeCurrentLine(SlipCol::Amount, GridBoxes().txtTotalAmount->text());
        writeCurrentLine(SlipCol::Net, GridBoxes().txtTotalAmount->text());
    }
    return true;
}

bool PaymentScreen::applyTypedDiscount(bool onALine)
{
    if (!onALine) return true;
    const bool company = Codes().Text().left(2) == "CO";
    const db::Currency most = MostLineDiscount(
        ReadMoney(LineBinding().Read(SlipCol::Amount)).value_or(db::Currency()),
        company ? ReadMoney(LineBinding().Read(SlipCol::WithholdingTax)).value_or(db::Currency()) : db::Currency());
    const TypedDiscount typed = CheckTypedDiscount(AmountBoxes().txtTotalDiscount->text(), most);
    if (!typed.text) {
        ShowEntryMessage(typed.refusal);
        return false;
    }
    writeCurrentLine(SlipCol::DiscAmount, *typed.text);
    AmountBoxes().txtTotalDiscount->setText(*typed.text);
    ComputeLineTotals(CurrentLine());
    return true;
}

void PaymentScreen::proposeCashAmount()
{
    Tenders().ProposeCashAmount(GridBoxes().txtTotalAmount->text());
}

void PaymentScreen::proposeCashTendered()
{
    Tenders().ProposeCashTendered(m_receipts.Total());
}

lookups::clsAssess& PaymentScreen::AssessSearch()
{
    if (!m_assessSearch) m_assessSearch = std::make_unique<lookups::clsAssess>();
    return *m_assessSearch;
}

void PaymentScreen::focusParticularsAtEnd()
{
    LineBoxes().txtParticulars->moveCursor(QTextCursor::End);
    if (LineBoxes().txtParticulars->isEnabled() && LineBoxes().txtParticulars->isVisible())
        LineBoxes().txtParticulars->setFocus();
}

} // namespace payment
