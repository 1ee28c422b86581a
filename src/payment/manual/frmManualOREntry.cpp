#include "frmManualOREntry.h"

#include "payment/ScreenParts.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"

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
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace payment::manual {

namespace {

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

frmManualOREntry::frmManualOREntry(QWidget* parent)
    : PaymentScreen("frmManualOREntry", "Manual OR Data Entry", parent)
{
    buildLayout();
    InitTable();
    InitTRGrid(m_trList);
    bindLineBoxes();
    bindAmountBoxes();
    bindLineCodes();
    bindSlipAndPayor();
    bindSave();
    // The form sees every key before its fields (the payment-code letters)
    // and checks the fields that validate when left.
    takeKeysFirst();
}

frmManualOREntry::~frmManualOREntry() = default;

// ---------------------------------------------------------------- layout

void frmManualOREntry::buildLayout()
{
    auto* left = Named<QGroupBox>("fraEntry");
    {
        auto* v = new QVBoxLayout(left);
        v->addWidget(buildPayor());
        v->addWidget(buildInformation());
        v->addWidget(buildLineEntry(nullptr));
        v->addWidget(buildHidden());
        v->addStretch();
    }
    QFont totalFont("Tahoma");
    totalFont.setPointSizeF(14.25);
    totalFont.setBold(true);
    auto* top = new QHBoxLayout;
    top->addWidget(left, 2);
    top->addWidget(buildTabs({"&Edit Line", "&Remove Line", "&Remove Line"}, true, totalFont), 3);

    QGroupBox* temporary = buildTemporaryReceipts();
    txtSearch->setMinimumWidth(90);
    QGroupBox* mode = buildModeOfPayment(nullptr);
    // The three payment kinds side by side, as on the form, each box wide
    // enough for an amount.
    if (auto* v = qobject_cast<QVBoxLayout*>(mode->layout())) {
        auto* row = new QHBoxLayout;
        while (v->count() > 0) row->addItem(v->takeAt(0));
        delete v;
        mode->setLayout(row);
    }
    for (QLineEdit* amount : mode->findChildren<QLineEdit*>()) amount->setMinimumWidth(70);

    // "Total Payment" over its box and the two buttons, in the corner.
    auto* totals = static_cast<QBoxLayout*>(buildTotals(13.5));
    totals->setDirection(QBoxLayout::TopToBottom);
    totals->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(temporary, 1);
    bottom->addWidget(mode, 4);
    bottom->addLayout(totals, 1);

    auto* body = new QVBoxLayout;
    body->addLayout(top, 1);
    body->addLayout(bottom);
    finishLayout(body);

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
    buildNumberBox();
    txtRefNum->setMaxLength(10);
    cboPaymentCode = Named<QComboBox>("cboPaymentCode");
    lblAdmission = Named<QLabel>("lblAdmission");
    lblAdmission->setText("Admission No.");
    txtIDNum = Box("txtIDNum");
    txtAccountNum = Box("txtAccountNum");
    txtPatientName = Box("txtPatientName");

    g->addWidget(numberCaption, 0, 0);
    g->addWidget(txtRefNum, 0, 1, 1, 3);
    g->addWidget(Caption("Payment Code"), 1, 0);
    g->addWidget(cboPaymentCode, 1, 1, 1, 3);
    PlaceRow(g, 2, 0, {{lblAdmission, txtIDNum}, {Caption("Acct  No."), txtAccountNum}});
    g->addWidget(Caption("PAYOR"), 3, 0);
    g->addWidget(txtPatientName, 3, 1, 1, 3);
    return block;
}

// The controls that take part without being shown: the batch options and the
// principal OR and remittance date (the account code and the discount options
// are hidden in the line entry).
QWidget* frmManualOREntry::buildHidden()
{
    auto* hidden = Named<QWidget>("fraHidden");
    auto* h = new QHBoxLayout(hidden);
    optBatch1 = Named<QRadioButton>("optBatch1");
    optBatch1->setText("1");
    optBatch2 = Named<QRadioButton>("optBatch2");
    optBatch2->setText("2");
    txtPrincipalOR = Box("txtPrincipalOR", true);
    txtRemitDate = Box("txtRemitDate", true);
    for (QWidget* w : std::initializer_list<QWidget*>{Caption("Batch"), optBatch1, optBatch2, Caption("Principal OR"),
                                                      txtPrincipalOR, Caption("Remittance Date"), txtRemitDate})
        h->addWidget(w);
    hidden->hide();
    return hidden;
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

// ---------------------------------------------------------------- load

bool frmManualOREntry::Load()
{
    session::WorkingValues& w = session::Working();
    if (!openEntryConnection("manual OR screen")) return false;
    {
        m_isResetting = true;
        const auto loaded = qScopeGuard([this] { m_isResetting = false; });
        if (!readLists("manual OR screen", [this] {
                LoadCards();
                fillDiscountClasses();
            })) {
            CloseEntryConnection(m_entryConnection);
            return false;
        }
        cboPaymentCode->clear();
        cboPaymentCode->addItems(PaymentCodeEntries(w.UVAKEdition));
        cboPaymentCode->setCurrentIndex(0);
        choosePaymentCode();
        showWorkingValues();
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

void frmManualOREntry::LoadCards()
{
    fillCards(CardChoice::Every);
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

// ---------------------------------------------------------------- reset

void frmManualOREntry::ResetEntry()
{
    cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();
    clearEntryFields();
    txtAccountNum->setEnabled(true);
    reloadCards(CardChoice::Every);
    InitSlipTable();
    InitTable();
}

// ---------------------------------------------------------------- events

bool frmManualOREntry::checkField(QWidget* field)
{
    bool accepted = true;
    m_validating = true;
    const bool answered = serverStep([&] {
        if (field == txtRefNum) accepted = validateRefNum();
        else if (field == cboPaymentCode) accepted = !cboPaymentCode->currentText().trimmed().isEmpty();
        else if (!validateLineCode(field, accepted) && !validateSlipOrPayor(field, accepted))
            validateAmountField(field, accepted);
    });
    m_validating = false;
    if (answered && accepted) {
        amountFieldLeft(field);
        slipOrPayorLeft(field);
        return true;
    }
    takeFocusAfterCheck();
    m_returningTo = field;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return false;
}

bool frmManualOREntry::validatesWhenLeft(QObject* watched) const
{
    const std::initializer_list<const QObject*> fields{
        txtRefNum,    cboPaymentCode, txtPercent,    txtTotalDiscount, txtGrossAmount,  txtTotalAmount,
        txtWTax,      txtCheckAmount, txtCardAmount, txtCashAmount,    txtCashTendered, txtSearch,
        txtTransCode, txtItemCode,    txtParticulars};
    return std::find(fields.begin(), fields.end(), watched) != fields.end() || checksSlipOrPayor(watched);
}

bool frmManualOREntry::eventFilter(QObject* watched, QEvent* event)
{
    if (!belongsHere(watched)) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && watched == cboPaymentCode && isActiveWindow()
        && paymentCodeKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && isActiveWindow()
        && (particularsKey(watched, static_cast<QKeyEvent*>(event))
            || slipOrPayorKey(watched, static_cast<QKeyEvent*>(event))
            || amountFieldKey(watched, static_cast<QKeyEvent*>(event))))
        return true;
    if (event->type() == QEvent::FocusIn && watched == m_returningTo) {
        m_returningTo = nullptr;
    } else {
        focusWork(watched, event);
        if (event->type() == QEvent::FocusIn) {
            amountFieldFocusIn(watched);
            lineCodeFocusIn(watched);
            slipOrPayorFocusIn(watched);
        }
    }
    if (event->type() == QEvent::FocusOut && validatesWhenLeft(watched) && !m_validating
        && LeavingRunsChecks(*static_cast<QFocusEvent*>(event)))
        checkField(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

} // namespace payment::manual
