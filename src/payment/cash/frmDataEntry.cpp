#include "frmDataEntry.h"

#include "Calculator.h"
#include "CashReceiptNumbering.h"
#include "PaymentCodes.h"
#include "PayorInfo.h"
#include "payment/save/SaveHandler.h"
#include "SlipCheck.h"
#include "payment/SlipItems.h"
#include "frmChange.h"

#include "payment/Grids.h"
#include "payment/PaymentLists.h"
#include "payment/ScreenParts.h"
#include "payment/ServerStep.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "lookups/clsAssess.h"
#include "lookups/clsDepositType.h"
#include "lookups/clsHospitalNumber.h"
#include "lookups/clsMain.h"
#include "lookups/clsOtherCharges.h"
#include "lookups/clsRevenue.h"
#include "lookups/frmCompanyViewing.h"
#include "platform/db/Connection.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsCurrentUser.h"
#include "suite/clsMenthar.h"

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
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace payment::cash {

namespace {

const QString PaymentCodeHint = "[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills | "
                                "[O] Outpatient - Bills | [L] Lumpsum Payments | [V] Company Payments";

} // namespace

frmDataEntry::frmDataEntry(QWidget* parent)
    : PaymentScreen("frmDataEntry", "OR Data Entry", parent)
{
    buildLayout();
    InitTable();
    InitTRGrid(m_trList);
    connect(txtChargeSlip, &QLineEdit::textChanged, this, &frmDataEntry::slipTextChanged);
    connect(cmdChargeSlip, &QPushButton::clicked, this, &frmDataEntry::cmdChargeSlip_Click);
    bindLineEntry();
    // The form sees every key before its fields (function keys, the
    // payment-code letters) and checks the fields that validate when left.
    takeKeysFirst();
}

frmDataEntry::~frmDataEntry() = default;

// ---------------------------------------------------------------- layout

void frmDataEntry::buildLayout()
{
    auto* top = new QHBoxLayout;
    top->addWidget(buildHeader(), 3);
    top->addWidget(buildInformation(), 3);
    top->addWidget(buildShortcuts(), 2);

    auto* left = new QVBoxLayout;
    txtQty = Box("txtQty");
    txtQty->setEnabled(false);
    left->addWidget(buildLineEntry(txtQty));
    QFont totalFont = font();
    totalFont.setPointSize(14);
    totalFont.setBold(true);
    left->addWidget(buildTabs({"E&dit Line", "Remove &Line", "Remo&ve Line"}, false, totalFont), 1);
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch();
    nextRow->addWidget(cmdNext);
    left->addLayout(nextRow);

    auto* right = new QVBoxLayout;
    fraOverAllDiscounts = Named<QGroupBox>("fraOverAllDiscounts");
    fraOverAllDiscounts->setTitle("Overall Discount");
    {
        auto* g = new QGridLayout(fraOverAllDiscounts);
        cboDiscount = Named<QComboBox>("cboDiscount");
        txtPercentDiscount = Box("txtPercentDiscount");
        txtDiscount = Box("txtDiscount");
        PlaceRow(g, 0, 0, {{Caption("Type"), cboDiscount}});
        PlaceRow(g, 1, 0, {{Caption("Percent"), txtPercentDiscount}});
        PlaceRow(g, 2, 0, {{Caption("Amount"), txtDiscount}});
    }
    right->addWidget(fraOverAllDiscounts);
    // The bank list lies on the drawee box, which it fills.
    cboBank = Named<QComboBox>("cboBank");
    right->addWidget(buildModeOfPayment(cboBank));
    // No step of this screen takes a card payment.
    fraCard->setEnabled(false);
    right->addWidget(buildTemporaryReceipts());
    connect(cmdSearch, &QPushButton::clicked, this, &frmDataEntry::cmdSearch_Click);
    connect(txtTRAmount, &QLineEdit::textChanged, this, &frmDataEntry::trAmountChanged);
    grdTR->installEventFilter(this);
    right->addLayout(buildTotals(16));
    right->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);

    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addLayout(middle, 1);
    finishLayout(body);

    connect(cmdSave, &QPushButton::clicked, this, &frmDataEntry::cmdSave_Click);
    resize(14910 / 15, 7485 / 15);
}

QWidget* frmDataEntry::buildHeader()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    buildNumberBox();

    fraNV = Named<QGroupBox>("fraNV");
    {
        auto* h = new QHBoxLayout(fraNV);
        h->setContentsMargins(4, 0, 4, 0);
        optNonVat = Named<QRadioButton>("optNonVat");
        optNonVat->setText("Non-Vat");
        optNonVat->setChecked(true);
        optVat = Named<QRadioButton>("optVat");
        optVat->setText("Vat");
        h->addWidget(optNonVat);
        h->addWidget(optVat);
    }
    fraNV->hide();

    fraBatch = Named<QWidget>("fraBatch");
    {
        auto* h = new QHBoxLayout(fraBatch);
        h->setContentsMargins(0, 0, 0, 0);
        optBatch1 = Named<QRadioButton>("optBatch1");
        optBatch1->setText("1");
        optBatch1->setChecked(true);
        optBatch2 = Named<QRadioButton>("optBatch2");
        optBatch2->setText("2");
        h->addWidget(Caption("Batch"));
        h->addWidget(optBatch1);
        h->addWidget(optBatch2);
    }
    fraBatch->hide();

    cboPaymentCode = Named<QComboBox>("cboPaymentCode");
    lblIDNum = Named<QLabel>("lblIDNum");
    lblIDNum->setText("Admission No.");
    txtIDNum = Box("txtIDNum");
    lblAccountNum = Named<QLabel>("lblAccountNum");
    lblAccountNum->setText("Acct  No.");
    txtAccountNum = Box("txtAccountNum");
    txtPatientName = Box("txtPatientName");
    txtPrincipalOR = Box("txtPrincipalOR", true);
    txtPrincipalOR->hide();
    txtRemitDate = Box("txtRemitDate", true);
    txtRemitDate->hide();

    g->addWidget(Caption("OR Number"), 0, 0);
    g->addWidget(txtRefNum, 0, 1);
    g->addWidget(fraNV, 0, 2, 1, 2);
    g->addWidget(fraBatch, 0, 4);
    g->addWidget(Caption("Payment Code"), 1, 0);
    g->addWidget(cboPaymentCode, 1, 1, 1, 3);
    g->addWidget(lblIDNum, 2, 0);
    g->addWidget(txtIDNum, 2, 1);
    g->addWidget(lblAccountNum, 2, 2);
    g->addWidget(txtAccountNum, 2, 3);
    g->addWidget(Caption("PAYOR"), 3, 0);
    g->addWidget(txtPatientName, 3, 1, 1, 3);
    g->addWidget(txtPrincipalOR, 4, 0);
    g->addWidget(txtRemitDate, 4, 1);

    connect(optVat, &QRadioButton::clicked, this, &frmDataEntry::chooseVat);
    connect(optNonVat, &QRadioButton::clicked, this, &frmDataEntry::chooseNonVat);
    connect(optBatch1, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseBatch("1"); });
    connect(optBatch2, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseBatch("2"); });
    connect(cboPaymentCode, &QComboBox::activated, this, &frmDataEntry::choosePaymentCode);
    return block;
}

QWidget* frmDataEntry::buildShortcuts()
{
    auto* panel = Named<QGroupBox>("fraShortcuts");
    panel->setTitle("Shortcut Keys");
    auto* g = new QGridLayout(panel);
    const struct { const char* name; const char* key; const char* label; } keys[] = {
        {"XPButton1", "F2", "SAVE"},
        {"XPButton2", "F3", "CALCULATOR"},
        {"XPButton3", "F12", "EXIT"},
        {"XPButton4", "F5", "VIEW COMPANY"},
        {"XPButton5", "F9", "Switch OR Sequence"},
    };
    int row = 0;
    for (const auto& key : keys) {
        auto* b = Button(key.name, key.key);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(48);
        auto* label = Named<QLabel>(QString("lblShortcut%1").arg(row + 1).toLatin1().constData());
        label->setText(key.label);
        g->addWidget(label, row / 2, (row % 2) * 2 + 1);
        g->addWidget(b, row / 2, (row % 2) * 2);
        if (row == 4) {
            XPButton5 = b;
            lblShortcut5 = label;
        }
        ++row;
    }
    g->addWidget(Caption("Other Keys:   Press ALT + [the underlined letter]"), 3, 0, 1, 4);
    // Display only.
    panel->setEnabled(false);
    return panel;
}

// ---------------------------------------------------------------- load

bool frmDataEntry::Load()
{
    session::WorkingValues& w = session::Working();
    if (!openEntryConnection("cash-transaction screen")) return false;

    m_isResetting = true;
    const bool listsRead = readLists("cash-transaction screen", [&] {
        LoadCards();
        LoadBanks();
        m_vatRevenueCodes = {};
        if (w.SeparateVATOR) {
            fraNV->show();
            m_vatRevenueCodes = VatRevenueList::Load(*w.DBConnection);
        }
        const QStringList classes = fillDiscountClasses();
        cboDiscount->clear();
        cboDiscount->addItems(classes);
        cboDiscount->setEnabled(true);
    });
    if (!listsRead) {
        m_isResetting = false;
        return false;
    }

    cboPaymentCode->clear();
    cboPaymentCode->addItems(PaymentCodeEntries());
    cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();

    showWorkingValues();

    InitTable();
    m_isResetting = false;

    if (w.ClientName == "ZURNE") {
        txtQty->setEnabled(true);
        txtQty->setFocusPolicy(Qt::StrongFocus);
    } else {
        setTabOrder(txtCashAmount, txtCashTendered);
        setTabOrder(txtCashTendered, txtChange);
        setTabOrder(txtChange, cmdSave);
        txtQty->hide();
    }
    fillReceiptNumber();
    txtQty->setText("1");
    setStatus("[Alt + C] Calculator | ");
    m_isCashItemMode = false;
    m_loaded = true;
    return true;
}

void frmDataEntry::Activate()
{
    if (!m_loaded) return;
    const session::WorkingValues& w = session::Working();
    fillReceiptNumber();
    dtpCheckDate->setDate(serverDate());
    dtpCardDate->setDate(serverDate());
    if (!w.SeparateVATOR) {
        XPButton5->setText("F11");
        lblShortcut5->setText("Pharmacy Discount");
    }
    fraOverAllDiscounts->setEnabled(false);
    fraOverAllDiscounts->hide();
}

QDate frmDataEntry::serverDate() const
{
    return ServerDay();
}

void frmDataEntry::LoadCards()
{
    fillCards(CardChoice::ActiveOnly);
}

void frmDataEntry::LoadBanks()
{
    const QStringList banks = LoadBankNames(*session::Working().DBConnection);
    cboBank->clear();
    cboBank->addItem(QString());
    cboBank->addItems(banks);
    cboBank->setCurrentIndex(0);
}

// ---------------------------------------------------------------- payment code

void frmDataEntry::choosePaymentCode()
{
    lblAccountNum->setText("Acct  No.");
    if (m_isResetting) return;
    const QString code = PaymentCodeOf(cboPaymentCode->currentText());
    ApplyFieldStates(this, code, session::Working().ClientName);
    session::Working().PaymentTypeCode = code;
    const ui::Answer answer = ui::MsgBox(PaymentTypeQuestion(code), ui::Buttons::OKCancel, ui::Icon::Information,
                                         "Check Patient Type");
    if (answer == ui::Answer::OK) ui::FocusNextField(cboPaymentCode);
}

// ---------------------------------------------------------------- receipt number

ReceiptSeries frmDataEntry::currentSeries() const
{
    return session::Working().SeparateVATOR && optVat->isChecked() ? VatSeries() : NonVatSeries();
}

void frmDataEntry::showSeries(QRadioButton* series)
{
    series->setChecked(true);
    // The non-VAT series needs no look-up to show its counter.
    if (!serverStep([this] { txtRefNum->setText(FindNextReceiptNumber()); })) chooseNonVat();
}

void frmDataEntry::chooseVat()
{
    showSeries(optVat);
}

void frmDataEntry::chooseNonVat()
{
    optNonVat->setChecked(true);
    txtRefNum->setText(NonVatSeries().Current());
}

void frmDataEntry::switchSeries()
{
    if (optVat->isChecked()) chooseNonVat();
    else chooseVat();
}

void frmDataEntry::SelectSeriesBySlip(const QString& slip)
{
    if (!session::Working().SeparateVATOR || slip.isEmpty()) return;
    showSeries(slip.startsWith("PH") ? optVat : optNonVat);
}

void frmDataEntry::SelectSeriesByRevenue()
{
    const QString code = PaymentCodeOf(cboPaymentCode->currentText());
    const QString revenue = txtTransCode->text().left(2);
    if (!session::Working().SeparateVATOR || (code != "CA" && code != "CI") || revenue.isEmpty()) return;
    showSeries(m_vatRevenueCodes.Occurs(revenue) ? optVat : optNonVat);
}

void frmDataEntry::chooseBatch(const QString& batch)
{
    session::Working().Batch = batch;
}

// ---------------------------------------------------------------- reset

void frmDataEntry::afterReset()
{
    cboBank->setCurrentIndex(0);
}

QString frmDataEntry::paymentCodeHint() const
{
    return PaymentCodeHint;
}

void frmDataEntry::ResetEntry()
{
    m_refusedField = nullptr;
    cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();
    clearEntryFields();
    txtDiscount->setEnabled(true);
    txtDiscount->clear();
    ChargesTotal = 0;
    cboDiscount->setEnabled(true);
    cboDiscount->setCurrentIndex(0);
    optNonVat->setChecked(true);
    PayorRoomID.clear();
    PayorHospNum.clear();
    PayorAddress.clear();
    PayorDcrDate.clear();
    reloadCards(CardChoice::ActiveOnly);
    InitSlipTable();
    InitTable();
}

void frmDataEntry::CloseLineEntry()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrossAmount, txtTotalDiscount, txtTransCode, txtItemCode,
                                                      cboClass, cboDiscount, txtPercent})
        w->setEnabled(false);
    txtCashAmount->setEnabled(true);
    txtCashAmount->setFocus();
}

// ---------------------------------------------------------------- modes of payment

void frmDataEntry::recomputeTotals()
{
    if (!m_isCashItemMode)
        for (int row = 1; row < m_slips.Rows(); ++row)
            payment::ComputeLineTotals(m_slips, m_items, row, false, paymentCode(), {});
    ComputeLineTotals(m_currentLine);
    ComputeNetAmount();
}

void frmDataEntry::cmdSave_Click()
{
    // F2, the Save button and its Alt key all come here: what the field with
    // the focus holds is checked first, as leaving it would check it.
    if (!fieldsAllowSave()) return;
    recomputeTotals();

    // The Save handler and the save engine read the screen through this.
    class Screen : public ReceiptSaveScreen
    {
    public:
        explicit Screen(frmDataEntry& f) : f(f) {}
        ReceiptEntry Entry() override
        {
            ReceiptEntry e;
            e.payor = f.txtPatientName->text();
            e.receiptNumber = f.txtRefNum->text();
            e.paymentCode = f.cboPaymentCode->currentText();
            e.idNum = f.txtIDNum->text();
            e.totalAmount = f.txtTotalAmount->text();
            e.totalPayment = f.txtTotalPayment->text();
            e.cashAmount = f.txtCashAmount->text();
            e.cashTendered = f.txtCashTendered->text();
            e.checkAmount = f.txtCheckAmount->text();
            e.checkNum = f.txtCheckNum->text();
            e.draweeBank = f.txtDraweeBank->text();
            e.checkDate = f.dtpCheckDate->date();
            e.cardAmount = f.txtCardAmount->text();
            e.card = f.cboCard->currentText();
            e.approval = f.txtApproval->text();
            e.cardDate = f.dtpCardDate->date();
            e.discount = f.txtDiscount->text();
            e.discountType = f.cboDiscount->currentText();
            e.vatChosen = f.optVat->isChecked();
            e.nonVatChosen = f.optNonVat->isChecked();
            e.slips = &f.m_slips;
            e.items = &f.m_items;
            e.appliedReceipts = &f.m_trList;
            e.cashItemMode = f.m_isCashItemMode;
            e.slipDescription = f.m_slip.Description;
            e.slipManuGross = f.m_slip.ManuGross;
            e.slipManuDiscount = f.m_slip.ManuDiscount;
            e.accountNum = f.txtAccountNum->text();
            e.transCode = f.txtTransCode->text();
            e.payorRoomID = f.PayorRoomID;
            e.payorHospnum = f.PayorHospNum;
            e.depositTypeCode = f.DepositTypeCode;
            return e;
        }
        db::ConnectionPtr EntryConnection() override { return f.m_entryConnection; }
        std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry& entry) override
        {
            return std::make_unique<CashReceiptNumbering>(entry.vatChosen, entry.nonVatChosen);
        }
        void DisableTotalAmount() override { f.txtTotalAmount->setEnabled(false); }
        void FocusPayor() override
        {
            f.txtPatientName->setEnabled(true);
            f.txtPatientName->setReadOnly(false);
            f.txtPatientName->setFocus();
        }
        void FocusChargeSlip() override
        {
            if (f.txtChargeSlip->isEnabled()) f.txtChargeSlip->setFocus();
        }
        void SetReceiptNumber(const QString& number) override { f.txtRefNum->setText(number); }
        QString FindNextReceiptNumber() override { return f.FindNextReceiptNumber(); }
        void ShowPrinterPrompt(const QString& series) override
        {
            frmChange::Instance().ShowPrompt(&f, "Please set your printer to >>>", series);
        }
        void ShowChange() override { frmChange::Instance().ShowChange(&f); }
        void ResetForNextPayment() override
        {
            // The number look-up may fail (the caller carries on with an
            // empty number box): the screen must still leave its resetting
            // state, or the payment-code list would never answer again.
            f.m_isResetting = true;
            const auto resetDone = qScopeGuard([this] { f.m_isResetting = false; });
            f.ResetEntry();
            f.cboPaymentCode->setEnabled(true);
            f.txtGrossAmount->setEnabled(true);
            f.txtTotalHospbill->clear();
            f.cboPaymentCode->setFocus();
            f.txtRefNum->setText(f.FindNextReceiptNumber());
        }
        void SetCashItemMode(bool on) override { f.m_isCashItemMode = on; }
        TenderRules Tendering() override { return tenderRules(); }
        void FocusPaymentBox(PaymentBox box) override
        {
            QLineEdit* target = box == PaymentBox::CashAmount     ? f.txtCashAmount
                                : box == PaymentBox::CashTendered ? f.txtCashTendered
                                : box == PaymentBox::CheckAmount  ? f.txtCheckAmount
                                : box == PaymentBox::CardAmount   ? f.txtCardAmount
                                                                  : nullptr;
            if (target && target->isVisible() && target->isEnabled()) target->setFocus();
        }
        void ShowTender(const Tender& tender) override { f.showTender(tender); }

    private:
        frmDataEntry& f;
    } screen(*this);
    SaveHandler(screen, CashLinePosters()).Run();
}

// ---------------------------------------------------------------- temporary receipts

// ---------------------------------------------------------------- keys

void frmDataEntry::startCalculator()
{
    StartCalculator();
}

void frmDataEntry::showCompanyViewer()
{
    lookups::frmCompanyViewing viewer(this);
    viewer.exec();
}

void frmDataEntry::pharmacyDiscount()
{
    const QString admission = txtIDNum->text().trimmed();
    const session::WorkingValues& w = session::Working();
    db::ConnectionPtr connection = w.CurrentUser && w.CurrentUser->SQLConnection() ? w.CurrentUser->SQLConnection()
                                                                                    : w.DBConnection;
    std::optional<CheckedPatient> patient;
    try {
        patient = CheckPatient(*connection, admission);
    } catch (const db::DbException& e) {
        ui::MsgBox("The patient could not be checked:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
        return;
    }
    if (!patient) {
        ui::MsgBox("Pharmacy Discount Entry is for In-Patient/Out-Patient only.", ui::Buttons::OKOnly,
                   ui::Icon::Information, "MESSAGE");
        return;
    }
    if (patient->idNum.isEmpty()) return;

    // The discount dialog registered under its name (the one the toolbar
    // opens), given this patient.
    session::Screens::showModal("frmDiscount", [&](QWidget& dialog) {
        dialog.setProperty("IDNum", admission);
        dialog.setProperty("PxName", txtPatientName->text().trimmed());
        dialog.setProperty("AccountNum", txtAccountNum->text().trimmed());
    }, this);

    // An empty bill (no bill found) leaves both boxes empty rather than
    // showing an amount nobody computed.
    auto billText = [](const QString& bill) {
        return bill.trimmed().isEmpty() ? QString() : text::FormatNumber(services::ToDouble(bill));
    };
    try {
        if (w.ClientName == "PLOV") {
            HospitalBillAmount = billText(lookups::MainFunctions().GetPatientHospitalBillOnly(admission));
            txtGrossAmount->setText(HospitalBillAmount);
        } else {
            txtTotalHospbill->setText(billText(lookups::MainFunctions().GetPatientHospitalBill(admission, PayorHospNum)));
            txtGrossAmount->setText(txtTotalHospbill->text());
        }
    } catch (const db::DbException& e) {
        ui::MsgBox("The hospital bill could not be read:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
    }
}

bool frmDataEntry::functionKey(int key)
{
    switch (key) {
    case Qt::Key_F2: cmdSave_Click(); return true;
    case Qt::Key_F3: startCalculator(); return true;
    case Qt::Key_F5: showCompanyViewer(); return true;
    case Qt::Key_F9: switchSeries(); return true;
    case Qt::Key_F11: pharmacyDiscount(); return true;
    default: return false;
    }
}

bool frmDataEntry::checksOnLeaving(QObject* watched) const
{
    return watched == txtRefNum || watched == txtSearch || watched == txtIDNum || watched == txtAccountNum
           || watched == txtPatientName || watched == txtChargeSlip || isLineField(watched);
}

bool frmDataEntry::checkField(QWidget* field, QWidget** after)
{
    m_validating = true;
    const bool ok = validateOnLeaving(field);
    m_validating = false;
    QWidget* next = std::exchange(m_focusAfterCheck, nullptr);
    if (after) *after = next;
    if (ok) {
        if (m_refusedField == field) m_refusedField = nullptr;
        return true;
    }
    m_refusedField = field;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return false;
}

bool frmDataEntry::fieldsAllowSave()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && belongsHere(focused) && checksOnLeaving(focused) && !checkField(focused, nullptr)) return false;
    if (m_refusedField && !(m_refusedField->isVisible() && m_refusedField->isEnabled())) m_refusedField = nullptr;
    if (!m_refusedField) return true;
    // A field refused what it holds and the cashier went on by the mouse:
    // nothing is saved until it accepts.
    QWidget* refused = m_refusedField;
    QTimer::singleShot(0, refused, [refused] { refused->setFocus(); });
    return false;
}

// Runs the check of a field that validates when it is left; false keeps the
// focus in it.  Buttons marked as not causing validation (Reset) skip it.
bool frmDataEntry::validateOnLeaving(QWidget* field)
{
    bool accepted = true;
    const bool answered = serverStep([&] {
        if (field == txtRefNum) accepted = validateRefNum();
        else if (field == txtSearch) accepted = validateSearch();
        else if (validateLineField(field, accepted)) return;
        else if (field == txtIDNum) accepted = validateIDNum();
        else if (field == txtAccountNum) accepted = validateAccountNum();
        else if (field == txtPatientName) accepted = validatePatientName();
        else if (field == txtChargeSlip) accepted = validateChargeSlip();
    });
    return answered && accepted;
}

bool frmDataEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && belongsHere(watched) && isActiveWindow()) {
        bool taken = false;
        // A key whose work the server refused is taken all the same.
        if (!serverStep([&] { taken = keyPress(watched, static_cast<QKeyEvent*>(event)); }) || taken) return true;
    }
    focusWork(watched, event);
    if (event->type() == QEvent::FocusIn && watched == grdTR && txtSearch->isVisible())
        QTimer::singleShot(0, txtSearch, [this] { txtSearch->setFocus(); });
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtIDNum || watched == txtPatientName) {
            auto* edit = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
        if (watched == txtAccountNum) accountNumFocusIn();
        if (watched == txtChargeSlip) slipFocusIn();
        lineFieldFocusIn(watched);
    }
    if (event->type() == QEvent::FocusOut && watched == txtIDNum && session::Working().PaymentTypeCode == "CA")
        setStatus(QString());
    if (event->type() == QEvent::FocusOut && checksOnLeaving(watched) && !m_validating) {
        if (LeavingRunsChecks(*static_cast<QFocusEvent*>(event))) {
            auto* field = static_cast<QWidget*>(watched);
            QWidget* after = nullptr;
            const bool ok = checkField(field, &after);
            if (ok && field == txtChargeSlip) slipLostFocus();
            else if (ok) lineFieldLeft(field);
            if (ok && after) QTimer::singleShot(0, after, [after] { after->setFocus(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// True when the key was handled here and goes no further.
bool frmDataEntry::keyPress(QObject* watched, QKeyEvent* key)
{
    if (functionKey(key->key())) return true;
    if (watched == txtPatientName) {
        if (key->key() == Qt::Key_F1) payorF1();
        SelectSeriesBySlip(txtChargeSlip->text());
        if (key->key() == Qt::Key_F1) return true;
    }
    if (watched == txtChargeSlip) {
        if (key->key() == Qt::Key_F1) {
            slipF1();
            return true;
        }
        if (slipKeyRefused(key)) return true;
    }
    if (lineFieldKey(watched, key)) return true;
    if (watched == cboPaymentCode) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choosePaymentCode();
            return true;
        }
        if (key->key() == Qt::Key_C && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            cboPaymentCode->setCurrentIndex(0);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- payor

namespace {

db::ConnectionPtr userConnection()
{
    const session::WorkingValues& w = session::Working();
    return w.CurrentUser && w.CurrentUser->SQLConnection() ? w.CurrentUser->SQLConnection() : w.DBConnection;
}

bool isCashCode(const QString& code)
{
    return code.startsWith("CA") || code.startsWith("CI");
}

} // namespace

QString frmDataEntry::hospitalBill(const QString& idNum, const QString& account) const
{
    return BillText(lookups::MainFunctions().GetPatientHospitalBill(idNum, account));
}

lookups::clsAssess& frmDataEntry::assessSearch()
{
    if (!m_assessSearch) m_assessSearch = std::make_unique<lookups::clsAssess>();
    return *m_assessSearch;
}

bool frmDataEntry::validateIDNum()
{
    switch (IDBoxPathFor(cboPaymentCode->currentText())) {
    case IDBoxPath::Deposit:
        return depositPath();
    case IDBoxPath::Inpatient:
        if (!SearchInpatient()) return false;
        billStep();
        return true;
    case IDBoxPath::Outpatient:
        if (!SearchOutpatient()) return false;
        billStep();
        return true;
    case IDBoxPath::Company:
        return companyPath();
    case IDBoxPath::None:
        break;
    }
    return true;
}

bool frmDataEntry::depositPath()
{
    const QString code = cboPaymentCode->currentText();
    const QString& client = session::Working().ClientName;
    if (client == "KRA" && code.startsWith('D')) {
        lookups::clsDepositType depositType;
        depositType.Validate(QString());
        DepositTypeCode = depositType.Code();
    }
    PaymentForName.clear();
    if (client == "QAVROT" && code.startsWith("OT")) {
        lookups::clsOtherCharges otherCharges;
        if (otherCharges.Validate(QString())) PaymentForName = otherCharges.Revenue();
    }
    if (ui::MsgBox("In Patient Deposit?", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
        if (!txtIDNum->text().isEmpty() && IsPatientBilled(txtIDNum->text()) && code != "INPATIENT-BILL") {
            ui::MsgBox("The Account is already billed. Please use Payment Code: INPATIENT-BILL", ui::Buttons::OKOnly,
                       ui::Icon::Information, "MESSAGE");
            cboPaymentCode->setCurrentIndex(0);
            choosePaymentCode();
            txtIDNum->clear();
            txtPatientName->clear();
            focusAfterCheck(cboPaymentCode);
            return true;
        }
        if (!SearchInpatientDeposit()) return false;
    } else if (!SearchOutpatient()) {
        return false;
    }
    if (!code.startsWith("OT")) {
        txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), txtAccountNum->text()));
        txtGrossAmount->setText(txtTotalHospbill->text());
    }
    billStep();
    return true;
}

// Runs only after a look-up found the payor: a bill for an ID nobody chose
// would be shown as the payor's.
void frmDataEntry::billStep()
{
    if (session::Working().ClientName == "PLOV") {
        HospitalBillAmount = BillText(lookups::MainFunctions().GetPatientHospitalBillOnly(txtIDNum->text()));
        txtGrossAmount->setText(HospitalBillAmount);
        return;
    }
    txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), txtAccountNum->text()));
    txtGrossAmount->setText(txtTotalHospbill->text());
}

bool frmDataEntry::companyPath()
{
    if (txtIDNum->text() == "P1000") {
        txtPatientName->setText("PERSONAL");
        txtChargeSlip->setText("P1000");
        txtTransCode->setText("CP");
        return true;
    }
    if (!SearchCompany()) return false;
    txtTransCode->setText(CompanyClass == "Q" ? "PB" : "CP");
    return true;
}

bool frmDataEntry::searchPatient(int kind)
{
    const auto lookup = session::Working().PatientLookup;
    if (!lookup || !lookup->PatientListing(kind, txtIDNum->text())) return false;
    if (kind == suite::clsMenthar::Inpatients) {
        const suite::InpatientRecord& p = lookup->Inpatient();
        txtIDNum->setText(p.IDNumber);
        txtPatientName->setText(p.LastName + ", " + p.FirstName);
    } else {
        const suite::OutpatientRecord& p = lookup->Outpatient();
        txtIDNum->setText(p.IDNumber);
        txtPatientName->setText(p.LastName + ", " + p.FirstName);
    }
    LoadOtherInfo(txtIDNum->text());
    return true;
}

bool frmDataEntry::SearchInpatient()
{
    return searchPatient(suite::clsMenthar::Inpatients);
}

bool frmDataEntry::SearchOutpatient()
{
    if (!searchPatient(suite::clsMenthar::Outpatients)) return false;
    if (IDBoxPathFor(cboPaymentCode->currentText()) == IDBoxPath::Deposit) applyDepositFields();
    return true;
}

bool frmDataEntry::SearchInpatientDeposit()
{
    if (!searchPatient(suite::clsMenthar::Inpatients)) return false;
    applyDepositFields();
    return true;
}

void frmDataEntry::applyDepositFields()
{
    txtIDNum->setEnabled(true);
    txtAccountNum->setEnabled(true);
    txtPatientName->setEnabled(false);
    txtChargeSlip->clear();
    txtChargeSlip->setEnabled(false);
    txtAccountCode->setText("3");
    txtAccountCode->setEnabled(false);
    const DepositLine line = DepositLineFor(session::Working().PaymentTypeCode, PaymentForName);
    txtTransCode->setText(line.transCode);
    txtTransCode->setEnabled(false);
    txtParticulars->setPlainText(line.particulars);
    fraDiscounts->setEnabled(false);
    cmdNext->setEnabled(false);
    txtTotalAmount->setEnabled(true);
    txtTotalAmount->setReadOnly(false);
}

bool frmDataEntry::SearchAdmissionForCompany(const QString& patientType)
{
    const bool inpatient = patientType == "I";
    const auto lookup = session::Working().PatientLookup;
    const QString criteria = AdmissionCriteria(txtChargeSlip->text(), inpatient);
    if (!lookup || !lookup->PatientListing(inpatient ? suite::clsMenthar::Inpatients : suite::clsMenthar::Outpatients,
                                           criteria))
        return false;
    QString last, first, admitted, discharged;
    if (inpatient) {
        const suite::InpatientRecord& p = lookup->Inpatient();
        txtChargeSlip->setText(p.IDNumber);
        last = p.LastName, first = p.FirstName, admitted = p.AdmDate, discharged = p.DcrDate;
    } else {
        const suite::OutpatientRecord& p = lookup->Outpatient();
        txtChargeSlip->setText(p.IDNumber);
        last = p.LastName, first = p.FirstName, admitted = p.AdmDate, discharged = p.DcrDate;
    }
    LoadOtherInfo(txtChargeSlip->text());
    txtParticulars->setPlainText(AdmissionParticulars(last, first, admitted, discharged));
    txtPatientName->setEnabled(false);
    txtAccountCode->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtTransCode, fraDiscounts, cboClass, txtPercent, cmdNext,
                                                      txtTotalDiscount, txtTotalAmount})
        w->setEnabled(true);
    txtTotalAmount->setReadOnly(false);
    focusAfterCheck(txtTransCode);
    return true;
}

bool frmDataEntry::SearchCompany()
{
    const auto lookup = session::Working().CodeLookup;
    if (lookup) lookup->SearchMode = true;
    if (!lookup || !lookup->SearchListing(suite::clsCodeSearch::Company, txtIDNum->text())) {
        CompanyClass.clear();
        return false;
    }
    const suite::CompanyRecordType& company = lookup->CompanyRecord();
    txtIDNum->setText(company.ResultCode);
    txtPatientName->setText(company.CompanyName);
    CompanyClass = company.Class;
    txtChargeSlip->setText(cboPaymentCode->currentText().startsWith("CO") ? QString() : company.ResultCode);
    return true;
}

bool frmDataEntry::SearchCompanyAccount()
{
    const auto lookup = session::Working().CodeLookup;
    if (lookup) lookup->SearchMode = true;
    if (!lookup || !lookup->SearchListing(suite::clsCodeSearch::Company, txtAccountNum->text())) return false;
    const suite::CompanyRecordType& company = lookup->CompanyRecord();
    txtAccountNum->setText(company.ResultCode);
    txtAccountName->setText(company.CompanyName);
    txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), txtAccountNum->text()));
    return true;
}

void frmDataEntry::LockCashPayor()
{
    SSTab1->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{txtPatientName, txtTotalHospbill, txtChargeSlip, cmdChargeSlip})
        w->setEnabled(false);
    txtChargeSlip->setText("CASH");
    focusAfterCheck(txtTransCode);
}

void frmDataEntry::LoadOtherInfo(const QString& idNum)
{
    const std::optional<OtherInfo> info = GetOtherInfo(*userConnection(), idNum);
    if (!info) {
        // Nothing of the previous payor may stay with this one.
        PayorRoomID.clear();
        PayorHospNum.clear();
        PayorAddress.clear();
        PayorDcrDate.clear();
        txtCreditLimit->setText("OPEN");
        txtAccountName->clear();
        txtAccountNum->clear();
        return;
    }
    PayorRoomID = info->RoomID;
    PayorHospNum = info->Hospnum;
    PayorAddress = info->Address;
    PayorDcrDate = info->DcrDate;
    txtCreditLimit->setText(CreditLimitText(info->CreditLimit));
    txtAccountName->setText(info->Company);
    txtAccountNum->setText(isCashCode(cboPaymentCode->currentText()) ? info->Hospnum : info->AccountNum);
}

void frmDataEntry::focusAfterCheck(QWidget* field)
{
    if (m_validating) m_focusAfterCheck = field;
    else QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

bool frmDataEntry::IsPatientBilled(const QString& idNum)
{
    return payment::cash::IsPatientBilled(*session::Working().DBConnection, idNum);
}

void frmDataEntry::accountNumFocusIn()
{
    QTimer::singleShot(0, txtAccountNum, [this] { txtAccountNum->selectAll(); });
    if (session::Working().PaymentTypeCode == "CA") {
        setStatus("Type Hospital # or Last Name then Press ENTER key.");
        lblAccountNum->setText("Hosp. No.");
    } else {
        setStatus(QString());
        lblAccountNum->setText("Acct  No.");
        txtQty->setEnabled(false);
    }
}

bool frmDataEntry::validateAccountNum()
{
    const QString code = cboPaymentCode->currentText();
    if (isCashCode(code)) {
        if (txtAccountNum->text().isEmpty()) return true;
        m_isCashItemMode = true;
        lookups::clsHospitalNumber hospitalNumber;
        hospitalNumber.Validate(txtAccountNum->text());
        txtAccountNum->setText(hospitalNumber.Code());
        txtPatientName->setText(hospitalNumber.PatientName());
        if (!txtAccountNum->text().isEmpty()) {
            LockCashPayor();
            return true;
        }
        m_isCashItemMode = false;
        return false;
    }
    m_isCashItemMode = false;
    const QString typed = txtAccountNum->text().trimmed();
    if (!typed.isEmpty() && !text::IsNumeric(typed)) {
        if (SearchCompanyAccount()) return true;
        txtAccountName->clear();
        return false;
    }
    if (typed.isEmpty() || typed == PayorHospNum.trimmed()) {
        txtAccountName->clear();
        txtTotalHospbill->setText(hospitalBill(txtIDNum->text(), PayorHospNum));
        const bool plovOther = session::Working().ClientName == "PLOV" && code.startsWith("OT");
        txtGrossAmount->setText(plovOther ? HospitalBillAmount : txtTotalHospbill->text());
    }
    return true;
}

void frmDataEntry::MarkCashItemLine()
{
    if (!m_isCashItemMode) return;
    const int row = m_currentLine;
    if (row >= m_items.Rows()) m_items.SetRows(row + 1);
    m_items.SetTextMatrix(row, ItemCol::Mark, "*");
    m_items.SetTextMatrix(row, ItemCol::DeptCode, txtTransCode->text());
    m_items.SetTextMatrix(row, ItemCol::ItemCode, txtIDNum->text());
    m_items.SetTextMatrix(row, ItemCol::RefNo, "CASH");
    m_items.SetTextMatrix(row, ItemCol::Description, txtParticulars->toPlainText());
    m_items.SetTextMatrix(row, ItemCol::Quantity, txtQty->text());
    m_items.SetTextMatrix(row, ItemCol::HospNum, txtAccountNum->text());
    m_items.SetTextMatrix(row, ItemCol::Department, txtTransCode->text());
    m_items.SetTextMatrix(row, ItemCol::SlipRef, txtChargeSlip->text());
}

void frmDataEntry::focusParticularsAtEnd()
{
    txtParticulars->moveCursor(QTextCursor::End);
    if (txtParticulars->isEnabled() && txtParticulars->isVisible()) txtParticulars->setFocus();
}

void frmDataEntry::payorF1()
{
    txtPatientName->clear();
    lookups::clsAssess& search = assessSearch();
    search.SetPatientName(txtPatientName->text().trimmed());
    serverStep([&] {
        if (!search.ShowForm()) return;
        txtChargeSlip->setText(search.ResultCode());
        txtChargeSlip->setVisible(true);
        if (EnterChargeSlip()) focusParticularsAtEnd();
    });
}

bool frmDataEntry::validatePatientName()
{
    PayorBoxSlip = txtPatientName->text();
    if (txtPatientName->text().trimmed().isEmpty()) {
        return ui::MsgBox("Please type the payor's name.", ui::Buttons::OKCancel, ui::Icon::Exclamation)
               != ui::Answer::OK;
    }
    if (isCashCode(cboPaymentCode->currentText()) && txtPatientName->text() != "CASH") {
        txtQty->setEnabled(false);
        if (!CheckSlipStatus(txtPatientName->text(), "name")) return false;
        if (!PayorBoxSlip.isEmpty()) txtChargeSlip->setText(PayorBoxSlip);
    }
    return true;
}

// ---------------------------------------------------------------- slips

void frmDataEntry::slipTextChanged(const QString& text)
{
    if (m_lineBoxes.Muted()) return;
    if (m_isCashItemMode) {
        m_items.SetTextMatrix(m_currentLine, ItemCol::SlipRef, text);
        if (m_currentLine == 1) m_slips.SetTextMatrix(1, SlipCol::Reference, text);
    } else if (m_currentLine <= m_slips.Rows() - 1) {
        m_slips.SetTextMatrix(m_currentLine, SlipCol::Reference, text);
    }
}

void frmDataEntry::slipFocusIn()
{
    const QString& code = session::Working().PaymentTypeCode;
    if (code == "IN" || code == "OP") setStatus("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");
    else if (code == "CA") setStatus("Press F1 to Load Cash Assessments.");
    else if (code == "CO") setStatus("Type Admission # or Last Name then Press ENTER key.");
    else setStatus(QString());
}

void frmDataEntry::slipF1()
{
    lookups::clsAssess& search = assessSearch();
    search.SetPatientName(txtPatientName->text().left(3).trimmed());
    serverStep([&] {
        if (!search.ShowForm()) return;
        txtChargeSlip->setText(search.ResultCode());
        txtChargeSlip->setVisible(true);
        if (EnterChargeSlip()) focusParticularsAtEnd();
    });
    SelectSeriesBySlip(txtChargeSlip->text());
}

// The slip box takes letters and digits only; Enter and Tab still move on.
bool frmDataEntry::slipKeyRefused(const QKeyEvent* key) const
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab) return false;
    if (k == Qt::Key_Backspace) return true;
    const QString text = key->text();
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (!c.isLetterOrNumber()) return true;
    return false;
}

bool frmDataEntry::validateChargeSlip()
{
    if (session::Working().SeparateVATOR) SelectSeriesBySlip(txtChargeSlip->text());
    return EnterChargeSlip();
}

void frmDataEntry::slipLostFocus()
{
    QWidget* next = nullptr;
    if (!txtChargeSlip->text().isEmpty()) {
        if (!txtTransCode->isEnabled()) return;
        if (!txtGrossAmount->text().isEmpty()) {
            txtParticulars->setEnabled(true);
            next = txtParticulars;
        } else {
            next = txtTransCode;
        }
    } else {
        QWidget* candidate = session::Working().ClientName == "KRA" ? static_cast<QWidget*>(txtDraweeBank) : txtCashAmount;
        if (candidate->isEnabled()) next = candidate;
    }
    if (next) QTimer::singleShot(0, next, [next] { next->setFocus(); });
}

void frmDataEntry::cmdChargeSlip_Click()
{
    if (txtChargeSlip->isEnabled()) txtChargeSlip->setFocus();
    ui::FocusNextField(QApplication::focusWidget() ? QApplication::focusWidget() : cmdChargeSlip);
}

bool frmDataEntry::EnterChargeSlip()
{
    const QString slip = txtChargeSlip->text();
    if (slip.isEmpty()) {
        if (m_slips.Rows() == 2) {
            if (!m_slips.TextMatrix(1, SlipCol::Reference).trimmed().isEmpty()) return true;
            ui::MsgBox("Please enter the charge slip to be paid.", ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        if (session::Working().ClientName == "ZEL") {
            for (QWidget* w : std::initializer_list<QWidget*>{txtParticulars, txtGrossAmount, txtTotalDiscount,
                                                              txtTransCode, cboClass, txtPercent})
                w->setEnabled(false);
            txtCashAmount->setEnabled(true);
            cboDiscount->setEnabled(true);
            return true;
        }
        CloseLineEntry();
        return true;
    }

    const QString code = cboPaymentCode->currentText();
    if (code.startsWith("CO") || code.startsWith('L') || code.startsWith('I') || code.startsWith('O'))
        return enterOtherSlip();

    for (int line = 1; line < m_slips.Rows(); ++line) {
        if (line == m_currentLine || m_slips.TextMatrix(line, SlipCol::Reference) != slip) continue;
        ui::MsgBox("Charge Slip is already entered at line number " + QString::number(line) + ".",
                   ui::Buttons::OKOnly, ui::Icon::Information);
        return false;
    }
    if (slip == PayorBoxSlip) return true;
    if (!CheckSlipStatus(slip, QString())) return false;
    txtTransCode->setEnabled(true);
    return true;
}

void frmDataEntry::showSlipMessage(const SlipMessage& message)
{
    ui::MsgBox(message.text, ui::Buttons::OKOnly, message.icon);
}

bool frmDataEntry::CheckSlipStatus(const QString& slip, const QString& source)
{
    SlipCheckSteps steps;
    steps.assessStatus = [](const QString& s) { return ReadAssessStatus(*session::Working().DBConnection, s); };
    steps.show = [this](const SlipMessage& m) { showSlipMessage(m); };
    steps.loadAssessment = [this](const QString& s) { return LoadAssessment(s); };
    steps.loadChargeSlip = [this](const QString& s) { return LoadChargeSlip(s); };
    steps.postSlipToGrid = [this] { return PostSlipToGrid(); };
    steps.confirmManualSlip = [this] { return ConfirmManualSlip(); };
    steps.setItemCodeEnabled = [this](bool on) { txtItemCode->setEnabled(on); };
    steps.forgetPayorBoxSlip = [this] { PayorBoxSlip.clear(); };
    BusyCursor busy;
    return payment::cash::CheckSlipStatus(slip, source, steps);
}

bool frmDataEntry::LoadChargeSlip(const QString& slip)
{
    SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName);
    return loader.LoadChargeSlip(slip, m_slips.TextMatrix(m_currentLine, SlipCol::Reference),
                                 [this](const SlipMessage& m) { showSlipMessage(m); });
}

bool frmDataEntry::LoadAssessment(const QString& slip)
{
    SlipLoader loader(*session::Working().DBConnection, m_items, m_slip, session::Working().ClientName);
    const bool loaded = loader.LoadAssessment(slip, m_slips.TextMatrix(m_currentLine, SlipCol::Reference));
    if (loader.PackageLoaded())
        for (QWidget* w : std::initializer_list<QWidget*>{cboClass, txtPercent, txtTotalDiscount}) w->setEnabled(false);
    return loaded;
}

bool frmDataEntry::PostSlipToGrid()
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const QString payor = txtPatientName->text();
    ui::Answer answer = ui::Answer::No;
    if (payor == ".") {
        answer = ui::Answer::Yes;
    } else if (payor != m_slip.PayeeName) {
        answer = ui::MsgBox("Change Payee Name from [" + payor + "] to [" + m_slip.PayeeName + "]?",
                            ui::Buttons::YesNoCancel, ui::Icon::Question);
    }
    QApplication::restoreOverrideCursor();
    if (answer == ui::Answer::Cancel) return false;
    if (answer == ui::Answer::Yes) txtPatientName->setText(m_slip.PayeeName);

    const int line = m_currentLine;
    if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
    auto set = [&](int col, const QString& value) { m_slips.SetTextMatrix(line, col, value); };
    set(SlipCol::Mark, "*");
    set(SlipCol::Reference, m_slip.Ref);
    set(SlipCol::Code, QString());
    set(SlipCol::Description,
        m_slip.Description + " " + (m_slip.CreditTrans == "Y" ? m_slip.OriginalSlip : m_slip.Ref));
    set(SlipCol::Amount, text::FormatNumber(m_slip.Amount));
    set(SlipCol::DiscAmount, "0.00");
    set(SlipCol::AccountCode, m_slip.AccountCode);
    set(SlipCol::FromCharge, m_slip.FromCharge);
    set(SlipCol::IDNum, m_slip.IDNum);
    set(SlipCol::SourceID, m_slip.DepartmentID);
    set(SlipCol::CreditTrans, m_slip.CreditTrans);
    set(SlipCol::OriginalSlip, m_slip.OriginalSlip);
    set(SlipCol::PackageCode, m_slip.PackageCode);
    set(SlipCol::Checker, m_slip.CheckerID);
    set(SlipCol::CardNum, m_slip.CardNum);
    set(SlipCol::CardType, m_slip.CardTypeID);
    set(SlipCol::CardDiscPercent, m_slip.CardDiscPercent);
    set(SlipCol::CardPrice, services::sql::Number(m_slip.CardPrice));

    txtParticulars->setPlainText(m_slips.TextMatrix(line, SlipCol::Description));
    txtGrossAmount->setText(text::FormatNumber(m_slip.Amount));
    txtNetAmount->setText(text::FormatNumber(m_slip.Amount));
    lblIDNum->setText("Admission No.");
    txtIDNum->setText(m_slip.IDNum);
    txtAccountCode->setText(m_slip.AccountCode);
    txtTransCode->setEnabled(false);
    txtGrossAmount->setEnabled(false);
    txtTotalDiscount->setText(services::sql::Number(m_slip.PharmaDiscount));
    txtPercent->setText(services::sql::Number(m_slip.DiscountType));

    SelectDiscountClass(m_slip.DiscountName);
    set(SlipCol::MSS, m_slip.DiscountName);
    set(SlipCol::DiscPercent, services::sql::Number(m_slip.DiscountType));
    set(SlipCol::DiscCode, m_slip.DiscountName.left(2));

    set(SlipCol::DiscAmount, text::FormatNumber(ComputeSlipDiscount(m_slips.TextMatrix(line, SlipCol::DiscCode), line)));
    txtTotalDiscount->setText(text::FormatNumber(ComputeSlipDiscount(m_slips.TextMatrix(line, SlipCol::DiscCode), line)));
    ComputeLineTotals(line);
    return true;
}

bool frmDataEntry::ConfirmManualSlip()
{
    if (ui::MsgBox("Charge Slip not found on computer records. Is this a manual charge slip?", ui::Buttons::YesNo,
                   ui::Icon::Question)
        != ui::Answer::Yes)
        return false;
    const int line = m_currentLine;
    if (line >= m_slips.Rows()) m_slips.SetRows(line + 1);
    m_slips.SetTextMatrix(line, SlipCol::Reference, txtChargeSlip->text());
    for (int col : {int(SlipCol::Mark), int(SlipCol::CreditTrans), int(SlipCol::FromCharge), int(SlipCol::IDNum)})
        m_slips.SetTextMatrix(line, col, QString());
    txtTransCode->setEnabled(true);
    txtGrossAmount->setEnabled(true);
    return true;
}

} // namespace payment::cash
