#include "frmManualOREntry.h"

#include "payment/FlexGrid.h"
#include "payment/PaymentForm.h"
#include "payment/PaymentLists.h"
#include "payment/ScreenParts.h"
#include "payment/ServerStep.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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

namespace payment::manual {

namespace {

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A label the payment codes rename.
QLabel* namedLabel(const char* name, const QString& text)
{
    auto* label = Named<QLabel>(name);
    label->setText(text);
    return label;
}

} // namespace

frmManualOREntry::frmManualOREntry(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("frmManualOREntry");
    setWindowTitle("Manual OR Data Entry");
    buildLayout();
    InitTable();
    InitTRGrid(m_trList);
    bindLineBoxes();
    ui::EntryBehaviour::install(this);
    // The form sees every key before its fields (the payment-code letters)
    // and checks the fields that validate when left.
    qApp->installEventFilter(this);
}

frmManualOREntry::~frmManualOREntry()
{
    qApp->removeEventFilter(this);
    CloseEntryConnection(m_entryConnection);
}

QColor frmManualOREntry::FocusColor(int flag)
{
    return payment::FocusColor(flag);
}

// ---------------------------------------------------------------- layout

void frmManualOREntry::buildLayout()
{
    auto* left = Named<QGroupBox>("fraEntry");
    {
        auto* v = new QVBoxLayout(left);
        v->addWidget(buildPayor());
        const InformationBlock info = BuildInformation();
        txtTotalHospbill = info.txtTotalHospbill;
        txtCollector = info.txtCollector;
        txtCreditLimit = info.txtCreditLimit;
        txtAccountName = info.txtAccountName;
        txtCollectionDate = info.txtCollectionDate;
        txtShift = info.txtShift;
        v->addWidget(info.block);
        v->addWidget(buildLineEntry());
        v->addWidget(buildHidden());
        v->addStretch();
    }
    auto* top = new QHBoxLayout;
    top->addWidget(left, 2);
    top->addWidget(buildTabs(), 3);

    const TemporaryReceiptBlock tr = BuildTemporaryReceipts(m_trList);
    txtSearch = tr.txtSearch;
    cmdSearch = tr.cmdSearch;
    grdTR = tr.grdTR;
    txtTRAmount = tr.txtTRAmount;

    const ModeOfPaymentBlock mode = BuildModeOfPayment();
    txtDraweeBank = mode.txtDraweeBank;
    txtCheckNum = mode.txtCheckNum;
    dtpCheckDate = mode.dtpCheckDate;
    txtCheckAmount = mode.txtCheckAmount;
    cboCard = mode.cboCard;
    txtApproval = mode.txtApproval;
    dtpCardDate = mode.dtpCardDate;
    txtCardAmount = mode.txtCardAmount;
    txtCashAmount = mode.txtCashAmount;
    txtCashTendered = mode.txtCashTendered;
    txtChange = mode.txtChange;
    // The three payment kinds side by side, as on the form, each box wide
    // enough for an amount.
    if (auto* v = qobject_cast<QVBoxLayout*>(mode.frame->layout())) {
        auto* row = new QHBoxLayout;
        while (v->count() > 0) row->addItem(v->takeAt(0));
        delete v;
        mode.frame->setLayout(row);
    }
    for (QLineEdit* amount : mode.frame->findChildren<QLineEdit*>()) amount->setMinimumWidth(80);
    txtSearch->setMinimumWidth(90);

    auto* totals = new QVBoxLayout;
    auto* totalCaption = Caption("Total Payment");
    totalCaption->setAlignment(Qt::AlignCenter);
    txtTotalPayment = Box("txtTotalPayment", true);
    txtTotalPayment->setEnabled(false);
    ReadableWhenDisabled(txtTotalPayment);
    txtTotalPayment->setAlignment(Qt::AlignCenter);
    QFont large = txtTotalPayment->font();
    large.setPointSizeF(13.5);
    large.setBold(true);
    txtTotalPayment->setFont(large);
    cmdSave = Button("cmdSave", "&Save");
    cmdReset = Button("cmdReset", "&Reset");
    cmdReset->setProperty(CausesValidation, false);
    totals->addWidget(totalCaption);
    totals->addWidget(txtTotalPayment);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdReset);
    totals->addLayout(buttons);
    totals->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(tr.frame, 1);
    bottom->addWidget(mode.frame, 4);
    bottom->addLayout(totals, 1);

    const StatusBlock status = BuildStatusBar();
    sbarMessage = status.sbarMessage;
    sbarPanel1 = status.sbarPanel1;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 4, 6, 0);
    main->setSpacing(4);
    main->addLayout(top, 1);
    main->addLayout(bottom);
    main->addWidget(sbarMessage);

    // Dense, as a cashier's screen is: everything in view on a small monitor.
    for (QLayout* layout : findChildren<QLayout*>()) {
        layout->setSpacing(3);
        if (qobject_cast<QGroupBox*>(layout->parentWidget())) layout->setContentsMargins(6, 2, 6, 2);
    }

    connect(cmdReset, &QPushButton::clicked, this, &frmManualOREntry::reset);
    connect(cboPaymentCode, &QComboBox::activated, this, &frmManualOREntry::choosePaymentCode);
    connect(optBatch1, &QRadioButton::clicked, this, [] { session::Working().Batch = "1"; });
    connect(optBatch2, &QRadioButton::clicked, this, [] { session::Working().Batch = "2"; });
    resize(11835 / 15, 7575 / 15);
}

QWidget* frmManualOREntry::buildPayor()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    auto* numberCaption = Caption("Manual OR #");
    numberCaption->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    txtRefNum = Box("txtRefNum", true);
    txtRefNum->setMaxLength(10);
    txtRefNum->setStyleSheet("QLineEdit { color: red; background: #FFFFC0; }");
    QFont number("Arial", 12);
    number.setBold(true);
    txtRefNum->setFont(number);
    // The number box keeps its own colours when it has the focus.
    txtRefNum->setProperty(ui::EntryBehaviour::NoEntryBehaviourProperty, true);

    cboPaymentCode = Named<QComboBox>("cboPaymentCode");
    lblAdmission = namedLabel("lblAdmission", "Admission No.");
    txtIDNum = Box("txtIDNum");
    txtAccountNum = Box("txtAccountNum");
    txtPatientName = Box("txtPatientName");

    g->addWidget(numberCaption, 0, 0);
    g->addWidget(txtRefNum, 0, 1, 1, 3);
    g->addWidget(Caption("Payment Code"), 1, 0);
    g->addWidget(cboPaymentCode, 1, 1, 1, 3);
    g->addWidget(lblAdmission, 2, 0);
    g->addWidget(txtIDNum, 2, 1);
    g->addWidget(Caption("Acct  No."), 2, 2);
    g->addWidget(txtAccountNum, 2, 3);
    g->addWidget(Caption("PAYOR"), 3, 0);
    g->addWidget(txtPatientName, 3, 1, 1, 3);
    return block;
}

QWidget* frmManualOREntry::buildLineEntry()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    lblChargeSlip = namedLabel("lblChargeSlip", "Charge Slip");
    txtChargeSlip = Box("txtChargeSlip");
    cmdChargeSlip = Button("cmdChargeSlip", "...");
    txtTransCode = Box("txtTransCode");
    cmdTransactionCode = Button("cmdTransactionCode", "...");
    txtItemCode = Box("txtItemCode");
    cmdItemCode = Button("cmdItemCode", "...");
    txtParticulars = Named<QPlainTextEdit>("txtParticulars");
    // A tab typed here would end up in the stored receipt line.
    txtParticulars->setTabChangesFocus(true);
    txtParticulars->setMaximumHeight(48);
    for (QPushButton* b : {cmdChargeSlip, cmdTransactionCode, cmdItemCode}) b->setMaximumWidth(28);
    txtGrossAmount = Box("txtGrossAmount");
    txtTotalDiscount = Box("txtTotalDiscount");
    txtNetAmount = Box("txtNetAmount");
    txtWTax = Box("txtWTax");

    fraDiscounts = Named<QGroupBox>("fraDiscounts");
    fraDiscounts->setTitle("Discounts");
    {
        auto* h = new QHBoxLayout(fraDiscounts);
        cboClass = Named<QComboBox>("cboClass");
        txtPercent = Box("txtPercent");
        auto* percent = Caption("&Percent");
        percent->setBuddy(txtPercent);
        h->addWidget(Caption("Type"));
        h->addWidget(cboClass, 3);
        h->addWidget(percent);
        h->addWidget(txtPercent, 1);
    }

    const struct { QWidget* caption; QWidget* box; QWidget* browse; } rows[] = {
        {lblChargeSlip, txtChargeSlip, cmdChargeSlip},
        {Caption("Trans. Code"), txtTransCode, cmdTransactionCode},
        {Caption("Item Code"), txtItemCode, cmdItemCode},
    };
    int row = 0;
    for (const auto& r : rows) {
        g->addWidget(r.caption, row, 0);
        g->addWidget(r.box, row, 1);
        g->addWidget(r.browse, row, 2);
        ++row;
    }
    g->addWidget(Caption("Particulars"), 3, 0);
    g->addWidget(txtParticulars, 3, 1, 1, 2);
    g->addWidget(fraDiscounts, 4, 0, 1, 5);
    const struct { const char* caption; QLineEdit* box; } amounts[] = {
        {"Item Amount", txtGrossAmount}, {"Total Discount", txtTotalDiscount},
        {"Sub Total", txtNetAmount}, {"Withholding Tax", txtWTax}};
    row = 0;
    for (const auto& a : amounts) {
        g->addWidget(Caption(a.caption), row, 3);
        g->addWidget(a.box, row++, 4);
    }
    g->setColumnStretch(1, 3);
    g->setColumnStretch(4, 2);
    return block;
}

// The controls that take part without being shown: the batch options, the
// account code, the discount options and the principal OR and remittance date.
QWidget* frmManualOREntry::buildHidden()
{
    auto* hidden = Named<QWidget>("fraHidden");
    auto* h = new QHBoxLayout(hidden);
    optBatch1 = Named<QRadioButton>("optBatch1");
    optBatch1->setText("1");
    optBatch2 = Named<QRadioButton>("optBatch2");
    optBatch2->setText("2");
    auto* batch = new QWidget;
    auto* batchRow = new QHBoxLayout(batch);
    batchRow->addWidget(Caption("Batch"));
    batchRow->addWidget(optBatch1);
    batchRow->addWidget(optBatch2);
    h->addWidget(batch);
    txtAccountCode = Box("txtAccountCode");
    cmdAccountCode = Button("cmdAccountCode", "...");
    h->addWidget(Caption("Account Code"));
    h->addWidget(txtAccountCode);
    h->addWidget(cmdAccountCode);
    auto* options = new QWidget;
    auto* optionRow = new QHBoxLayout(options);
    const struct { const char* name; const char* text; } discountOptions[] = {
        {"optNone", "&None"}, {"optGeneral", "&General"}, {"optSenior", "&Senior Citizen"}, {"optQFS", "&QFS"}};
    for (const auto& o : discountOptions) {
        auto* opt = Named<QRadioButton>(o.name);
        opt->setText(o.text);
        optionRow->addWidget(opt);
        if (!optNone) optNone = opt;
    }
    optNone->setChecked(true);
    h->addWidget(options);
    txtPrincipalOR = Box("txtPrincipalOR", true);
    txtRemitDate = Box("txtRemitDate", true);
    h->addWidget(Caption("Principal OR"));
    h->addWidget(txtPrincipalOR);
    h->addWidget(Caption("Remittance Date"));
    h->addWidget(txtRemitDate);
    hidden->hide();
    return hidden;
}

QWidget* frmManualOREntry::buildTabs()
{
    SSTab1 = Named<QTabWidget>("SSTab1");

    auto* slipsTab = new QWidget;
    auto* v = new QVBoxLayout(slipsTab);
    auto* totalCaption = Caption("Total Amount Of Charges");
    totalCaption->setAlignment(Qt::AlignCenter);
    txtTotalAmount = Box("txtTotalAmount", true);
    txtTotalAmount->setEnabled(false);
    ReadableWhenDisabled(txtTotalAmount);
    txtTotalAmount->setAlignment(Qt::AlignCenter);
    QFont bold("Tahoma");
    bold.setPointSizeF(14.25);
    bold.setBold(true);
    txtTotalAmount->setFont(bold);
    grdSlips = new FlexGrid(&m_slips);
    grdSlips->setObjectName("grdSlips");
    grdSlips->setMinimumHeight(60);
    cmdNext = Button("cmdNext", "&Next >>");
    cmdEdit = Button("cmdEdit", "&Edit Line");
    cmdRemove = Button("cmdRemove", "&Remove Line");
    v->addWidget(totalCaption);
    v->addWidget(txtTotalAmount);
    v->addWidget(grdSlips, 1);
    auto* slipButtons = new QHBoxLayout;
    slipButtons->addWidget(cmdNext);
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
    cmdRemoveDetail = Button("cmdRemoveDetail", "&Remove Line");
    d->addWidget(grdPentry, 1);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addWidget(cmdRemoveDetail);
    detailButtons->addStretch();
    d->addLayout(detailButtons);
    SSTab1->addTab(detailTab, "Detail");
    return SSTab1;
}

// Each line box writes its text into its cell of the current line.
void frmManualOREntry::bindLineBoxes()
{
    const auto column = [this](QLineEdit* box, int col) {
        m_lineBoxes.Bind(box, this, [this, box, col] { m_lineBoxes.Write(col, box->text()); });
    };
    column(txtChargeSlip, SlipCol::Reference);
    column(txtTransCode, SlipCol::Code);
    column(txtNetAmount, SlipCol::Net);
    column(txtAccountCode, SlipCol::AccountCode);
    column(txtWTax, SlipCol::WithholdingTax);
    m_lineBoxes.Bind(txtParticulars, this,
                     [this] { m_lineBoxes.Write(SlipCol::Description, txtParticulars->toPlainText()); });
    m_lineBoxes.Bind(txtPercent, this, [this] {
        if (m_lineBoxes.Write(SlipCol::DiscPercent, txtPercent->text()))
            m_lineBoxes.Write(SlipCol::DiscCode, cboClass->currentText().left(2));
    });
}

int frmManualOREntry::rowOfLine() const
{
    return m_currentLine >= 1 && m_currentLine < m_slips.Rows() ? m_currentLine : 0;
}

// ---------------------------------------------------------------- load

bool frmManualOREntry::Load()
{
    session::WorkingValues& w = session::Working();
    m_entryConnection = OpenEntryConnection(this, "manual OR screen");
    if (!m_entryConnection) return false;

    {
        m_isResetting = true;
        const auto loaded = qScopeGuard([this] { m_isResetting = false; });
        try {
            LoadCards();
            cboClass->clear();
            cboClass->addItem(QString());
            cboClass->addItems(LoadDiscountClasses(*w.DBConnection));
            cboClass->setEnabled(true);
        } catch (const db::DbException& e) {
            ui::MsgBox("The lists of the manual OR screen could not be read:\n" + e.Description(), ui::Buttons::OKOnly,
                       ui::Icon::Critical, windowTitle());
            CloseEntryConnection(m_entryConnection);
            return false;
        }

        cboPaymentCode->clear();
        cboPaymentCode->addItems(PaymentCodeEntries(w.UVAKEdition));
        cboPaymentCode->setCurrentIndex(0);
        choosePaymentCode();

        ShowWhole(txtCollector, w.CashierName);
        txtPrincipalOR->setText(w.PrincipalOR);
        txtCollectionDate->setText(text::Format(w.CutOffDate, "MM/dd/yyyy"));
        ShowWhole(txtShift, w.ShiftName);
        txtRemitDate->setText(text::Format(w.RemitDate, "MM/dd/yyyy"));
        (w.Batch == "1" ? optBatch1 : optBatch2)->setChecked(true);
        InitTable();
    }
    fillReceiptNumber();
    m_loaded = true;
    return true;
}

void frmManualOREntry::Activate()
{
    if (!m_loaded) return;
    fillReceiptNumber();
    dtpCheckDate->setDate(ServerDay());
    dtpCardDate->setDate(ServerDay());
}

void frmManualOREntry::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunOnActivation(this, [this] { Activate(); });
}

void frmManualOREntry::closeEvent(QCloseEvent* event)
{
    CloseEntryConnection(m_entryConnection);
    event->accept();
}

void frmManualOREntry::LoadCards()
{
    const QStringList cards = LoadCardNames(*session::Working().DBConnection, CardChoice::Every);
    cboCard->clear();
    cboCard->addItem(QString());
    cboCard->addItems(cards);
    cboCard->setCurrentIndex(0);
}

void frmManualOREntry::InitSlipTable()
{
    SSTab1->setCurrentIndex(0);
    InitSlipGrid(m_slips, SlipColumns());
}

void frmManualOREntry::InitTable()
{
    InitSlipTable();
    InitItemGrid(m_items, session::Working().AllowDiscount);
    m_currentLine = 1;
}

void frmManualOREntry::setStatus(const QString& text)
{
    sbarPanel1->setText(text);
}

QString frmManualOREntry::StatusText() const
{
    return sbarPanel1->text();
}

bool frmManualOREntry::HoldsPayment() const
{
    return payment::HoldsPayment(txtPatientName->text(), m_slips, m_trList);
}

bool frmManualOREntry::serverStep(const std::function<void()>& step)
{
    return ServerStep(this, step);
}

// ---------------------------------------------------------------- payment code

void frmManualOREntry::choosePaymentCode()
{
    if (m_isResetting) return;
    const QString code = PaymentCodeOf(cboPaymentCode->currentText());
    ApplyFieldStates(this, FieldStatesFor(code), session::Working().ClientName);
    session::Working().PaymentTypeCode = code;
}

// True when the key was the list's and goes no further.
bool frmManualOREntry::paymentCodeKey(QKeyEvent* key)
{
    if (isEnter(key)) {
        choosePaymentCode();
        ui::FocusNextField(cboPaymentCode);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key->text().size() != 1) return false;
    const QChar letter = key->text().at(0).toUpper();
    if (!QString("CDPIOV").contains(letter)) return false;
    // A letter past the end of the list chooses nothing; the list stays as it is.
    if (const std::optional<int> entry = EntryForLetter(letter, cboPaymentCode->count())) {
        cboPaymentCode->setCurrentIndex(*entry);
        choosePaymentCode();
    }
    return true;
}

// ---------------------------------------------------------------- receipt number

QString frmManualOREntry::FindNextReceiptNumber()
{
    return FindNextFreeNumber(ManualSeries());
}

void frmManualOREntry::fillReceiptNumber()
{
    if (txtRefNum->text().trimmed().isEmpty()) serverStep([this] { txtRefNum->setText(FindNextReceiptNumber()); });
}

bool frmManualOREntry::validateRefNum()
{
    const ReceiptSeries::Check check = ManualSeries().Validate(txtRefNum->text(), LookUpStoredReceipt);
    txtRefNum->setText(check.text);
    if (!check.usedMessage.isEmpty()) ui::MsgBox(check.usedMessage, ui::Buttons::OKOnly, ui::Icon::Information);
    if (!check.invalidMessage.isEmpty()) ui::MsgBox(check.invalidMessage, ui::Buttons::OKOnly, ui::Icon::Information);
    return check.accepted();
}

// ---------------------------------------------------------------- reset

void frmManualOREntry::reset()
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
        fillReceiptNumber();
        cboPaymentCode->setEnabled(true);
        cboPaymentCode->setCurrentIndex(0);
        choosePaymentCode();
        cboPaymentCode->setFocus();
    }
    txtGrossAmount->setEnabled(true);
    txtTotalHospbill->clear();
}

void frmManualOREntry::ResetEntry()
{
    cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();
    optNone->setChecked(true);

    for (QLineEdit* e : {txtIDNum, txtAccountNum, txtAccountName}) e->clear();
    txtIDNum->setEnabled(true);
    txtAccountNum->setEnabled(true);
    for (QLineEdit* e : {txtPatientName, txtRefNum, txtChargeSlip, txtAccountCode, txtTransCode}) e->clear();
    txtTransCode->setEnabled(false);
    txtItemCode->clear();
    txtItemCode->setEnabled(true);
    txtParticulars->clear();
    for (QLineEdit* e : {txtGrossAmount, txtPercent}) e->clear();
    txtPercent->setFocusPolicy(Qt::StrongFocus);
    txtWTax->clear();
    txtWTax->setEnabled(false);
    for (QLineEdit* e : {txtTotalDiscount, txtNetAmount, txtTotalAmount, txtCashTendered, txtDraweeBank, txtCheckNum})
        e->clear();
    cboClass->setEnabled(true);
    cboClass->setCurrentIndex(0);
    txtCheckAmount->clear();
    cboCard->clear();
    for (QLineEdit* e : {txtCardAmount, txtApproval, txtCashAmount, txtTotalPayment}) e->clear();

    InitTRGrid(m_trList);
    txtTRAmount->clear();
    txtSearch->clear();

    dtpCheckDate->setDate(ServerDay());
    dtpCardDate->setDate(ServerDay());
    txtCreditLimit->setText("OPEN");

    serverStep([this] { LoadCards(); });
    InitSlipTable();
    InitTable();
}

// ---------------------------------------------------------------- events

bool frmManualOREntry::belongsHere(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == this || isAncestorOf(widget));
}

bool frmManualOREntry::checkField(QWidget* field)
{
    bool accepted = true;
    m_validating = true;
    const bool answered = serverStep([&] {
        if (field == txtRefNum) accepted = validateRefNum();
        else if (field == cboPaymentCode) accepted = !cboPaymentCode->currentText().trimmed().isEmpty();
    });
    m_validating = false;
    if (answered && accepted) return true;
    m_returningTo = field;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return false;
}

bool frmManualOREntry::eventFilter(QObject* watched, QEvent* event)
{
    if (!belongsHere(watched)) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && watched == cboPaymentCode && isActiveWindow()
        && paymentCodeKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusIn && watched == m_returningTo) {
        m_returningTo = nullptr;
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == cboPaymentCode) setStatus(PaymentCodeHint);
        if (watched == txtRefNum && txtRefNum->text().trimmed().isEmpty()) txtRefNum->setText(ManualSeries().Current());
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == cboPaymentCode) setStatus(QString());
        if ((watched == txtRefNum || watched == cboPaymentCode) && !m_validating
            && LeavingRunsChecks(*static_cast<QFocusEvent*>(event)))
            checkField(static_cast<QWidget*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace payment::manual
