/*
 * Runs the cash-transaction screen on top of PaymentScreen, which supplies the shared boxes,
 * look-ups and grids while this class adds the cash rules. The constructor builds the widgets,
 * Load fills the lists, and Activate adjusts the display once loading has succeeded. Keys reach
 * keyPress through eventFilter; fieldChecked judges a field's content and fieldPassed does the
 * work that follows. cmdSave_Click recomputes the totals and hands SaveHandler a view of the
 * screen. The client name and other settings in session::Working() steer many of the branches.
 */
#include "frmDataEntry.h"

#include "Calculator.h"
#include "CashReceiptNumbering.h"
#include "PaymentCodes.h"
#include "payment/PayorInfo.h"
#include "payment/SlipCheck.h"
#include "payment/save/screen/PaymentScreenSave.h"
#include "payment/SlipItems.h"
#include "frmChange.h"

#include "payment/entry/Grids.h"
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
#include "platform/ui/FocusEntry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/Module1.h"
#include "services/SqlValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsCurrentUser.h"
#include "suite/clsMenthar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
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

#include <algorithm>
#include <utility>

namespace payment::cash {

namespace {

const QString PaymentCodeHint = "[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills | "
                                "[O] Outpatient - Bills | [L] Lumpsum Payments | [V] Company Payments";

// One list with two uses: isCashCode tests the payment code against these prefixes, and the
// constructor passes them on as the codes under which the payor's text is tried as a slip. The
// match is on the beginning and is case-sensitive, so a text starting with "CASH" counts and one
// starting with "COMPANY" does not.
const QStringList CashCodes = {"CA", "CI"};

bool isCashCode(const QString& code)
{
    return std::any_of(CashCodes.cbegin(), CashCodes.cend(), [&code](const QString& c) { return code.startsWith(c); });
}

} // namespace

// The rules are handed to the base before this class's own members exist, so the lambdas that use
// txtQty, PaymentForName and the like must not be called until construction is over. The order in
// the body counts as well: buildLayout creates the boxes that the connect and bind calls then use,
// and takeKeysFirst comes last, when the fields are there.
frmDataEntry::frmDataEntry(QWidget* parent)
    : PaymentScreen(
        "frmDataEntry", "OR Data Entry", {.series = [this] { return chosenSeries(); }},
        // Under the cash codes the account box takes the payor's
        // hospital number.
        {.accountBoxTakesHospNum = [this] { return isCashCode(PayorBoxes().cboPaymentCode->currentText()); }}, {},
        // Under the cash codes the payor's text, unless the
        // walk-in "CASH", is tried as a slip, the quantity
        // closed first.
        {.slipTriedUnder = CashCodes,
         .neverASlip = "CASH",
         .beforeSlipTried = [this] { txtQty->setEnabled(false); },
         .beforeDepositQuestion = [this] { beforeDepositQuestion(); },
         .refuseBilledDeposit = [this] { return refuseBilledDeposit(); },
         .afterDepositFound = [this] { afterDepositFound(); },
         .showPayorBill = [this] { showPayorBill(); },
         .companyShortcut = [this] { return companyShortcut(); },
         .afterOwnAccountBill = [this] { afterOwnAccountBill(); },
         .paymentForName = [this] { return PaymentForName; }},
        slipRules(*this),
        // The overall discount is the screen's own line box; a
        // walk-in payor's item goes into the item grid.
        {.clearOwnBoxes = [this](bool forEdit) { clearOwnLineBoxes(forEdit); },
         .ownItemCode = [this] { return settleWalkInItem(); }},
        {.hint = PaymentCodeHint, .statesFor = FieldStatesFor},
        // A pharmacy slip's items take their stored discounts and a class
        // chosen on its line none; the FOLQ client's doctors' items take
        // the percent; a walk-in's later item is discounted on a stand-in
        // line of the boxes.  The percent box keeps two decimals; Enter on
        // the "CF" class proposes 20 percent; a class is found by its code;
        // a whole payment is the line's amount unless a lump sum's; the
        // tender covers the cash amount.
        {.discounts = {.pharmacyDiscounts = true,
                       .folqDoctorsDiscounted = true,
                       .wholePercent = false,
                       .pharmacySlipTakesNoClass = true,
                       .standInLine = true},
         .percentWithDecimals = true,
         .classCodeWithPercent = "CF",
         .classPercent = "20",
         .classFoundByCode = true,
         .wholePaymentOnLineButLumpSum = true,
         .tender = {}},
        parent)
{
    buildLayout();
    InitTable();
    InitTRGrid(AppliedReceipts());
    connect(LineBoxes().txtChargeSlip, &QLineEdit::textChanged, this, &frmDataEntry::slipTextChanged);
    bindSlipBox();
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
    top->addWidget(Form().BuildInformation(), 3);
    top->addWidget(buildShortcuts(), 2);

    auto* left = new QVBoxLayout;
    txtQty = ui::box(nullptr, "txtQty");
    // Closed from the start; Load opens the box for one client and hides it for the others.
    txtQty->setEnabled(false);
    left->addWidget(Form().BuildLineEntry(txtQty));
    QFont totalFont = font();
    totalFont.setPointSize(14);
    totalFont.setBold(true);
    left->addWidget(Form().BuildTabs({"E&dit Line", "Remove &Line", "Remo&ve Line"}, false, totalFont), 1);
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch();
    nextRow->addWidget(GridBoxes().cmdNext);
    left->addLayout(nextRow);

    auto* right = new QVBoxLayout;
    fraOverAllDiscounts = ui::named<QGroupBox>(nullptr, "fraOverAllDiscounts", "Overall Discount");
    {
        auto* g = new QGridLayout(fraOverAllDiscounts);
        cboDiscount = ui::named<QComboBox>(nullptr, "cboDiscount");
        txtPercentDiscount = ui::box(nullptr, "txtPercentDiscount");
        txtDiscount = ui::box(nullptr, "txtDiscount");
        ui::addLabelled(g, 0, 0, "Type", cboDiscount);
        ui::addLabelled(g, 1, 0, "Percent", txtPercentDiscount);
        ui::addLabelled(g, 2, 0, "Amount", txtDiscount);
    }
    right->addWidget(fraOverAllDiscounts);
    // The bank list lies on the drawee box, which it fills.
    cboBank = ui::named<QComboBox>(nullptr, "cboBank");
    right->addWidget(Tenders().Build(cboBank));
    // No step of this screen takes a card payment.
    Tenders().DisableCard();
    right->addWidget(buildTemporaryReceipts());
    ReceiptBoxes().grdTR->installEventFilter(this);
    right->addLayout(Form().BuildTotals(16));
    right->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);

    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addLayout(middle, 1);
    Form().Finish(body);

    connect(FormBoxes().cmdSave, &QPushButton::clicked, this, &frmDataEntry::cmdSave_Click);
    resize(14910 / 15, 7485 / 15);
}

QWidget* frmDataEntry::buildHeader()
{
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);

    Number().Build();

    fraNV = ui::named<QGroupBox>(nullptr, "fraNV");
    {
        auto* h = new QHBoxLayout(fraNV);
        h->setContentsMargins(4, 0, 4, 0);
        const auto series = ui::optionGroup(fraNV, {{"optNonVat", "Non-Vat"}, {"optVat", "Vat"}}, h);
        optNonVat = series[0];
        optVat = series[1];
        optNonVat->setChecked(true);
    }
    fraNV->hide();

    fraBatch = ui::named<QWidget>(nullptr, "fraBatch");
    {
        auto* h = new QHBoxLayout(fraBatch);
        h->setContentsMargins(0, 0, 0, 0);
        PayorBoxes().optBatch1 = ui::named<QRadioButton>(nullptr, "optBatch1", "1");
        PayorBoxes().optBatch1->setChecked(true);
        PayorBoxes().optBatch2 = ui::named<QRadioButton>(nullptr, "optBatch2", "2");
        h->addWidget(new QLabel("Batch"));
        h->addWidget(PayorBoxes().optBatch1);
        h->addWidget(PayorBoxes().optBatch2);
    }
    fraBatch->hide();

    PayorBoxes().cboPaymentCode = ui::named<QComboBox>(nullptr, "cboPaymentCode");
    lblIDNum = ui::named<QLabel>(nullptr, "lblIDNum", "Admission No.");
    PayorBoxes().txtIDNum = ui::box(nullptr, "txtIDNum");
    lblAccountNum = ui::named<QLabel>(nullptr, "lblAccountNum", "Acct  No.");
    PayorBoxes().txtAccountNum = ui::box(nullptr, "txtAccountNum");
    PayorBoxes().txtPatientName = ui::box(nullptr, "txtPatientName");
    PayorBoxes().txtPrincipalOR = ui::box(nullptr, "txtPrincipalOR", true);
    PayorBoxes().txtPrincipalOR->hide();
    PayorBoxes().txtRemitDate = ui::box(nullptr, "txtRemitDate", true);
    PayorBoxes().txtRemitDate->hide();

    ui::addLabelled(g, 0, 0, "OR Number", Number().Box());
    g->addWidget(fraNV, 0, 2, 1, 2);
    g->addWidget(fraBatch, 0, 4);
    ui::addLabelled(g, 1, 0, "Payment Code", PayorBoxes().cboPaymentCode, 3);
    ui::addLabelledRow(g, 2, 0, {{lblIDNum, PayorBoxes().txtIDNum}, {lblAccountNum, PayorBoxes().txtAccountNum}});
    ui::addLabelled(g, 3, 0, "PAYOR", PayorBoxes().txtPatientName, 3);
    g->addWidget(PayorBoxes().txtPrincipalOR, 4, 0);
    g->addWidget(PayorBoxes().txtRemitDate, 4, 1);

    // The clicked signal comes from a click and not from setChecked, so showSeries can check
    // either option without running these slots again. With toggled instead, chooseVat would be
    // entered a second time from inside its own work.
    connect(optVat, &QRadioButton::clicked, this, &frmDataEntry::chooseVat);
    connect(optNonVat, &QRadioButton::clicked, this, &frmDataEntry::chooseNonVat);
    // A change of batch toggles both buttons, one off and one on, and the test lets only the newly
    // chosen one be stored. Batch 1 was checked before these connections were made, so building
    // the screen does not write the working batch.
    connect(PayorBoxes().optBatch1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseBatch("1");
    });
    connect(PayorBoxes().optBatch2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseBatch("2");
    });
    // The activated signal is sent for the user's own choice, not for setCurrentIndex. Code that
    // changes the index and wants the new code applied must call choosePaymentCode itself, as Load
    // and ResetEntry do.
    connect(PayorBoxes().cboPaymentCode, &QComboBox::activated, this, &frmDataEntry::choosePaymentCode);
    return block;
}

QWidget* frmDataEntry::buildShortcuts()
{
    auto* panel = ui::named<QGroupBox>(nullptr, "fraShortcuts", "Shortcut Keys");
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
        auto* b = ui::named<QPushButton>(nullptr, key.name, key.key);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(48);
        auto* label = ui::named<QLabel>(nullptr, QString("lblShortcut%1").arg(row + 1), key.label);
        // Two keys share a grid row, each with its button to the left of its label: the key at
        // index 3 lands in row 1, button in column 2 and label in column 3. Six keys fit in rows 0
        // to 2; a seventh would meet the text placed in row 3.
        g->addWidget(label, row / 2, (row % 2) * 2 + 1);
        g->addWidget(b, row / 2, (row % 2) * 2);
        // The fifth pair is kept because Activate rewrites it when there is no separate VAT
        // series.
        if (row == 4) {
            XPButton5 = b;
            lblShortcut5 = label;
        }
        ++row;
    }
    g->addWidget(new QLabel("Other Keys:   Press ALT + [the underlined letter]"), 3, 0, 1, 4);
    // Display only.
    panel->setEnabled(false);
    return panel;
}

// ---------------------------------------------------------------- load

bool frmDataEntry::Load()
{
    // Prepares the screen for use. When the connection or the lists cannot be had it returns false
    // before SetLoaded, and Activate then does nothing.
    session::WorkingValues& w = session::Working();
    if (!openEntryConnection("cash-transaction screen")) return false;

    {
        // The guard covers this block only: the lists, the first payment code and InitTable run
        // under it, and the early return releases it too. The receipt number and the quantity are
        // filled after it has ended.
        const EntryState::Resetting filling(State());
        const bool listsRead = readLists("cash-transaction screen", [&] {
            Tenders().LoadCards(CardChoice::ActiveOnly);
            LoadBanks();
            // Emptied first, so that without a separate VAT series no revenue code counts as a VAT
            // one.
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
        if (!listsRead) return false;

        PayorBoxes().cboPaymentCode->clear();
        PayorBoxes().cboPaymentCode->addItems(PaymentCodeEntries());
        PayorBoxes().cboPaymentCode->setCurrentIndex(0);
        choosePaymentCode();

        showWorkingValues();

        InitTable();
    }

    // One client gets to type a quantity. For the rest the box is hidden, but it still holds the
    // "1" set below, and that is the quantity MarkCashItemLine writes on their lines.
    if (w.ClientName == "ZURNE") {
        txtQty->setEnabled(true);
        txtQty->setFocusPolicy(Qt::StrongFocus);
    } else {
        Tenders().OrderTabs(FormBoxes().cmdSave);
        txtQty->hide();
    }
    Number().FillWhenEmpty(this);
    txtQty->setText("1");
    setStatus("[Alt + C] Calculator | ");
    State().SetCashItemMode(false);
    State().SetLoaded();
    return true;
}

// Refreshes what may have changed while another screen was in front: the receipt number if its box
// is empty, and the server's day. Without a separate VAT series, the fifth shortcut shows F11 for
// the pharmacy discount instead of F9. That changes the label alone; functionKey answers to both
// keys whichever is shown.
void frmDataEntry::Activate()
{
    if (!State().Loaded()) return;
    const session::WorkingValues& w = session::Working();
    Number().FillWhenEmpty(this);
    Tenders().ShowServerDay();
    if (!w.SeparateVATOR) {
        XPButton5->setText("F11");
        lblShortcut5->setText("Pharmacy Discount");
    }
    // Hiding the frame does not take the overall discount out of the payment: cmdSave_Click still
    // reads txtDiscount and cboDiscount.
    fraOverAllDiscounts->setEnabled(false);
    fraOverAllDiscounts->hide();
}

// The blank first entry stands for no bank, which is why both this and afterReset select index 0.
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
    // The label goes back to its usual text first, since accountNumFocusIn may have changed it to
    // the hospital number. If Choose declines the code, no question is asked. Otherwise the
    // cashier confirms the payment type: OK moves on to the next field, and any other answer
    // leaves the focus where it is.
    lblAccountNum->setText("Acct  No.");
    if (!Codes().Choose()) return;
    const QString code = PaymentCodeOf(Codes().Text());
    const ui::Answer answer = ui::MsgBox(PaymentTypeQuestion(code), ui::Buttons::OKCancel, ui::Icon::Information,
                                         "Check Patient Type");
    if (answer == ui::Answer::OK) ui::FocusNextField(PayorBoxes().cboPaymentCode);
}

// ---------------------------------------------------------------- receipt number

ReceiptSeries frmDataEntry::chosenSeries() const
{
    // VAT needs both the separate-series setting and the VAT option; without the setting, the
    // option's state does not matter.
    return session::Working().SeparateVATOR && optVat->isChecked() ? VatSeries() : NonVatSeries();
}

// The option must be checked before ShowNext, because chosenSeries reads the option to tell which
// series is meant. If the next number cannot be shown, the screen falls back to the non-VAT
// series, so the option and the number on display still agree.
void frmDataEntry::showSeries(QRadioButton* series)
{
    series->setChecked(true);
    // The non-VAT series needs no look-up to show its counter.
    if (!Number().ShowNext(this)) chooseNonVat();
}

void frmDataEntry::chooseVat()
{
    showSeries(optVat);
}

void frmDataEntry::chooseNonVat()
{
    optNonVat->setChecked(true);
    Number().Show(NonVatSeries().Current());
}

void frmDataEntry::switchSeries()
{
    if (optVat->isChecked()) chooseNonVat();
    else chooseVat();
}

// With a separate VAT series, a slip such as "PH123" selects VAT and a slip with any other
// beginning selects non-VAT. An empty slip says nothing, so the series chosen earlier stays.
void frmDataEntry::SelectSeriesBySlip(const QString& slip)
{
    if (!session::Working().SeparateVATOR || slip.isEmpty()) return;
    showSeries(slip.startsWith("PH") ? optVat : optNonVat);
}

// Does for a line without a telling slip what SelectSeriesBySlip does for a slip: the first two
// characters of the transaction code are looked up among the VAT revenue codes. It applies to the
// codes "CA" and "CI" only, and an empty transaction code leaves the series alone.
void frmDataEntry::SelectSeriesByRevenue()
{
    const QString code = PaymentCodeOf(PayorBoxes().cboPaymentCode->currentText());
    const QString revenue = LineBoxes().txtTransCode->text().left(2);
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

// Brings the screen back to an empty payment. choosePaymentCode is called by hand because setting
// the index does not do it. In the same way, checking optNonVat does not run chooseNonVat, so that
// line alone does not refresh the receipt number shown. The grids are set up again last, after the
// boxes have been cleared.
void frmDataEntry::ResetEntry()
{
    PayorBoxes().cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();
    clearEntryFields();
    txtDiscount->setEnabled(true);
    txtDiscount->clear();
    cboDiscount->setEnabled(true);
    cboDiscount->setCurrentIndex(0);
    optNonVat->setChecked(true);
    Tenders().ReloadCards(CardChoice::ActiveOnly, windowTitle());
    InitSlipTable();
    InitTable();
}

// Closes the line's boxes once its content is settled and leads the cashier to the payment. The
// cash amount has to be enabled before it is given the focus, because a disabled widget cannot
// take it.
void frmDataEntry::CloseLineEntry()
{
    for (QWidget* w : std::initializer_list<QWidget*>{AmountBoxes().txtGrossAmount, AmountBoxes().txtTotalDiscount,
                                                      LineBoxes().txtTransCode, LineBoxes().txtItemCode,
                                                      AmountBoxes().cboClass, cboDiscount, AmountBoxes().txtPercent})
        w->setEnabled(false);
    Tenders().EnableCashAmount();
    Tenders().FocusCashAmount();
}

// ---------------------------------------------------------------- modes of payment

void frmDataEntry::recomputeTotals()
{
    // Each slip line is worked out again from its items, starting at row 1 because row 0 holds the
    // headings. In cash item mode this pass is skipped. The current line follows, and the net
    // amount comes last because it depends on the line totals.
    if (!State().CashItemMode())
        for (int row = 1; row < Slips().Rows(); ++row)
            payment::ComputeLineTotals(Slips(), Items(), row, false, Codes().Text(), {});
    Money().ComputeLineTotals(CurrentLine());
    Tenders().ComputeNetAmount();
}

void frmDataEntry::cmdSave_Click()
{
    // F2, the Save button and its Alt key all come here: what the field with
    // the focus holds is checked first, as leaving it would check it.
    if (!Checks().AllowSave()) return;
    recomputeTotals();

    // The Save handler and the save engine read the screen through this.
    class Screen : public PaymentScreenSave
    {
    public:
        // A class local to a member function has that function's access, so it can read the
        // private members of frmDataEntry. It holds only a reference to the screen, and the object
        // lives just as long as this call to Run.
        explicit Screen(frmDataEntry& f) : PaymentScreenSave(f), f(f) {}
        ReceiptEntry Entry() override
        {
            // The base fills in the common part and this adds what only the cash screen has. The
            // values are read from the boxes on each call, so an entry shows the screen as it
            // stands at that moment and does not follow later changes.
            ReceiptEntry e = PaymentScreenSave::Entry();
            e.discount = TypedAmount::Of(f.txtDiscount->text());
            e.discountType = f.cboDiscount->currentText();
            e.vatChosen = f.optVat->isChecked();
            e.nonVatChosen = f.optNonVat->isChecked();
            e.cashItemMode = f.State().CashItemMode();
            e.SlipDescription = f.SlipEntry().Loaded().SlipDescription;
            e.SlipManuGross = f.SlipEntry().Loaded().SlipManuGross;
            e.SlipManuDiscount = f.SlipEntry().Loaded().SlipManuDiscount;
            e.depositTypeCode = f.DepositTypeCode;
            return e;
        }
        std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry& entry) override
        {
            return std::make_unique<CashReceiptNumbering>(entry.vatChosen, entry.nonVatChosen);
        }
        void ShowPrinterPrompt(const QString& series) override
        {
            frmChange::Instance().ShowPrompt(&f, "Please set your printer to >>>", series);
        }
        void ShowChange() override { frmChange::Instance().ShowChange(&f); }
        void SetCashItemMode(bool on) override { f.State().SetCashItemMode(on); }
        TenderRules Tendering() override { return f.Money().GetRules().tender; }
        void ShowTender(const Tender& tender) override { f.Tenders().ShowTender(tender); }

    private:
        frmDataEntry& f;
    } screen(*this);
    // Run gets the cash line posters, so the save itself is shared and the way lines are written
    // is this screen's own.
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

// Opens the discount dialog for the admission in the ID box, then reads the hospital bill again
// into the amount of the line. The patient check comes first and has three ways to stop: a
// database error and an unsuitable patient each show a message, while an empty patient number ends
// the step silently.
void frmDataEntry::pharmacyDiscount()
{
    const QString admission = PayorBoxes().txtIDNum->text().trimmed();
    const session::WorkingValues& w = session::Working();
    // The signed-in user's own connection is preferred; the program's connection serves when there
    // is no user or the user has none.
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
        // The dialog is created by name from its factory, so its type is unknown here and the
        // patient is passed as dynamic properties. These three names must match the ones the
        // dialog reads.
        dialog.setProperty("IDNum", admission);
        dialog.setProperty("PxName", PayorBoxes().txtPatientName->text().trimmed());
        dialog.setProperty("AccountNum", PayorBoxes().txtAccountNum->text().trimmed());
    }, this);

    // An empty bill (no bill found) leaves both boxes empty rather than
    // showing an amount nobody computed.
    try {
        // The bill is read whatever came of the dialog, since its result is not looked at. The new
        // text is fetched before a box is written, so when the look-up throws, the boxes keep what
        // they showed.
        if (w.ClientName == "PLOV") {
            HospitalBillAmount = BillText(lookups::MainFunctions().GetPatientHospitalBillOnly(admission));
            AmountBoxes().txtGrossAmount->setText(HospitalBillAmount);
        } else {
            PayorBoxes().txtTotalHospbill->setText(PayorLookup::HospitalBill(admission, Details().HospNum()));
            AmountBoxes().txtGrossAmount->setText(PayorBoxes().txtTotalHospbill->text());
        }
    } catch (const db::DbException& e) {
        ui::MsgBox("The hospital bill could not be read:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
    }
}

// True means the key was used here. keyPress asks this before it looks at the field, so these keys
// work the same wherever the focus is on the screen.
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

// Names the fields whose content is checked on leaving. It has to agree with the branches of
// fieldChecked: isLineField stands for the fields validateLineField handles, and a field added
// there needs its place here as well.
bool frmDataEntry::validatesWhenLeft(QObject* watched) const
{
    return watched == Number().Box() || watched == ReceiptBoxes().txtSearch || watched == PayorBoxes().txtIDNum
           || watched == PayorBoxes().txtAccountNum || watched == PayorBoxes().txtPatientName
           || watched == LineBoxes().txtChargeSlip || isLineField(watched);
}

// Runs the check that belongs to the field and returns true only if the server step went through
// and the check accepted the content. A failed step therefore counts as a refusal, although
// accepted still holds its initial true. validateLineField works differently from the others: it
// returns whether the field is one of its own and gives its verdict through accepted.
bool frmDataEntry::fieldChecked(QWidget* field)
{
    bool accepted = true;
    const bool answered = serverStep([&] {
        if (field == Number().Box())
            accepted = Number().Validate();
        else if (field == ReceiptBoxes().txtSearch)
            accepted = validateSearch();
        else if (validateLineField(field, accepted))
            return;
        else if (field == PayorBoxes().txtIDNum)
            accepted = PayorLookups().CheckIDBox();
        else if (field == PayorBoxes().txtAccountNum)
            accepted = validateAccountNum();
        else if (field == PayorBoxes().txtPatientName)
            accepted = PayorLookups().CheckPayorBox();
        else if (field == LineBoxes().txtChargeSlip)
            accepted = validateChargeSlip();
    });
    return answered && accepted;
}

// Does the work that follows an accepted check. The focus wish left by the check is collected
// first, even when beforeUse ends the method, so it does not wait for some later field. Otherwise
// the slip box or the line field does its leaving work, and the focus is moved last so that this
// work cannot override it.
void frmDataEntry::fieldPassed(QWidget* field, bool beforeUse)
{
    QWidget* after = Checks().TakeFocusAfterCheck();
    if (beforeUse) return;
    if (field == LineBoxes().txtChargeSlip)
        SlipEntry().Left();
    else lineFieldLeft(field);
    FieldChecks::FocusAfterLeaving(after);
}

bool frmDataEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Keys are dealt with before anything else, and only while this window is active. Returning
    // true keeps the event from the field, so a function key or a refused character does not get
    // into its text.
    if (event->type() == QEvent::KeyPress && belongsHere(watched) && isActiveWindow()) {
        bool taken = false;
        // A key whose work the server refused is taken all the same.
        if (!serverStep([&] { taken = keyPress(watched, static_cast<QKeyEvent*>(event)); }) || taken) return true;
    }
    // The cash screen does its entering work on a field again when a refused
    // check gives the focus back (the amount proposed, the text selected).
    if (belongsHere(watched)) Checks().Event(watched, event);
    // Back from another screen or a message, the field was never left.
    if (ui::FocusCameBack(event)) return QWidget::eventFilter(watched, event);
    focusWork(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (watched == PayorBoxes().txtIDNum || watched == PayorBoxes().txtPatientName) {
            auto* edit = static_cast<QLineEdit*>(watched);
            // Selecting is put off until the current event is done, because the mouse press that
            // brought the focus would otherwise set the cursor and drop the selection. Passing
            // edit as context cancels the call if the box is destroyed first.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
        if (watched == PayorBoxes().txtAccountNum) accountNumFocusIn();
        if (watched == LineBoxes().txtChargeSlip) SlipEntry().FocusIn();
        lineFieldFocusIn(watched);
    }
    if (event->type() == QEvent::FocusOut && watched == PayorBoxes().txtIDNum
        && session::Working().PaymentTypeCode == "CA")
        setStatus(QString());
    return QWidget::eventFilter(watched, event);
}

// True when the key was handled here and goes no further.
bool frmDataEntry::keyPress(QObject* watched, QKeyEvent* key)
{
    if (functionKey(key->key())) return true;
    if (watched == PayorBoxes().txtPatientName) {
        // F1 runs the payor look-up first, so that the series is then chosen from the slip box as
        // the look-up leaves it. Other keys also bring the series into line with the slip but go
        // on to the box.
        if (key->key() == Qt::Key_F1) PayorLookups().PayorF1();
        SelectSeriesBySlip(LineBoxes().txtChargeSlip->text());
        if (key->key() == Qt::Key_F1) return true;
    }
    if (watched == LineBoxes().txtChargeSlip) {
        if (key->key() == Qt::Key_F1) {
            SlipEntry().F1();
            SelectSeriesBySlip(LineBoxes().txtChargeSlip->text());
            return true;
        }
        if (slipKeyRefused(key)) return true;
    }
    if (lineFieldKey(watched, key)) return true;
    if (watched == PayorBoxes().cboPaymentCode) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choosePaymentCode();
            return true;
        }
        // The letter C alone returns to the first payment code without asking anything; Enter then
        // applies it through choosePaymentCode. Ctrl and Alt are left out so that Alt+C, which the
        // status line offers for the calculator, is not taken here.
        if (key->key() == Qt::Key_C && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            PayorBoxes().cboPaymentCode->setCurrentIndex(0);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- payor

void frmDataEntry::beforeDepositQuestion()
{
    // Two clients are asked for more detail before a deposit: one for the deposit type when the
    // code starts with "D", the other for the purpose when it starts with "OT". PaymentForName is
    // emptied before the second question, so a name from an earlier payor does not reach the base
    // through its paymentForName rule.
    const QString code = PayorBoxes().cboPaymentCode->currentText();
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
}

// True means the deposit was refused and the payor boxes were emptied. An empty admission number
// is tested first, which spares the query. After the message the screen goes back to the first
// payment code, and the focus is requested through FocusAfterCheck because a field's check may
// still be running.
bool frmDataEntry::refuseBilledDeposit()
{
    if (PayorBoxes().txtIDNum->text().isEmpty() || !IsPatientBilled(PayorBoxes().txtIDNum->text())
        || PayorBoxes().cboPaymentCode->currentText() == "INPATIENT-BILL")
        return false;
    ui::MsgBox("The Account is already billed. Please use Payment Code: INPATIENT-BILL", ui::Buttons::OKOnly,
               ui::Icon::Information, "MESSAGE");
    PayorBoxes().cboPaymentCode->setCurrentIndex(0);
    choosePaymentCode();
    PayorBoxes().txtIDNum->clear();
    PayorBoxes().txtPatientName->clear();
    Checks().FocusAfterCheck(PayorBoxes().cboPaymentCode);
    return true;
}

void frmDataEntry::afterDepositFound()
{
    // PLOV's line takes the bill without its fees, but the bill box still
    // shows the whole bill; elsewhere the bill shown is the line's.
    if (session::Working().ClientName == "PLOV" && !PayorBoxes().cboPaymentCode->currentText().startsWith("OT"))
        PayorLookups().ShowBill();
    showPayorBill();
}

// The bill also becomes the amount of the line.
void frmDataEntry::showPayorBill()
{
    // For this client the line takes the bill without fees, and the text is kept in
    // HospitalBillAmount for afterOwnAccountBill. The total bill box is not touched here, so
    // afterDepositFound fills it beforehand where it is wanted.
    if (session::Working().ClientName == "PLOV") {
        HospitalBillAmount =
            BillText(lookups::MainFunctions().GetPatientHospitalBillOnly(PayorBoxes().txtIDNum->text()));
        AmountBoxes().txtGrossAmount->setText(HospitalBillAmount);
        return;
    }
    PayorLookups().ShowBill();
    AmountBoxes().txtGrossAmount->setText(PayorBoxes().txtTotalHospbill->text());
}

// A personal account is paid without a company look-up.
bool frmDataEntry::companyShortcut()
{
    // True tells the caller that the payor is settled. Setting the slip box also fires
    // slipTextChanged, which can copy "P1000" into the current slip line as its reference.
    if (PayorBoxes().txtIDNum->text() != "P1000") return false;
    PayorBoxes().txtPatientName->setText("PERSONAL");
    LineBoxes().txtChargeSlip->setText("P1000");
    LineBoxes().txtTransCode->setText("CP");
    return true;
}

void frmDataEntry::afterOwnAccountBill()
{
    // The kept text is whatever the last bill look-up stored, so this relies on showPayorBill or
    // pharmacyDiscount having run for the same payor.
    const bool plovOther =
        session::Working().ClientName == "PLOV" && PayorBoxes().cboPaymentCode->currentText().startsWith("OT");
    AmountBoxes().txtGrossAmount->setText(plovOther ? HospitalBillAmount : PayorBoxes().txtTotalHospbill->text());
}

void frmDataEntry::LockCashPayor()
{
    GridBoxes().SSTab1->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{PayorBoxes().txtPatientName, PayorBoxes().txtTotalHospbill,
                                                      LineBoxes().txtChargeSlip, LineBoxes().cmdChargeSlip})
        w->setEnabled(false);
    LineBoxes().txtChargeSlip->setText("CASH");
    Checks().FocusAfterCheck(LineBoxes().txtTransCode);
}

bool frmDataEntry::IsPatientBilled(const QString& idNum)
{
    return payment::IsPatientBilled(*session::Working().DBConnection, idNum);
}

void frmDataEntry::accountNumFocusIn()
{
    // As with the payor boxes, the text is selected only after the event that brought the focus
    // has finished.
    QTimer::singleShot(0, PayorBoxes().txtAccountNum, [this] { PayorBoxes().txtAccountNum->selectAll(); });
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
    // Under a cash code the box holds a hospital number, and an empty one is accepted because the
    // payor need not be a registered patient. Otherwise the look-up replaces the typed text with
    // the number it settled on. If that is empty, nobody was found or chosen: cash item mode is
    // switched off again and false keeps the check from passing.
    if (isCashCode(PayorBoxes().cboPaymentCode->currentText())) {
        if (PayorBoxes().txtAccountNum->text().isEmpty()) return true;
        State().SetCashItemMode(true);
        lookups::clsHospitalNumber hospitalNumber;
        hospitalNumber.Validate(PayorBoxes().txtAccountNum->text());
        PayorBoxes().txtAccountNum->setText(hospitalNumber.Code());
        PayorBoxes().txtPatientName->setText(hospitalNumber.PatientName());
        if (!PayorBoxes().txtAccountNum->text().isEmpty()) {
            LockCashPayor();
            return true;
        }
        State().SetCashItemMode(false);
        return false;
    }
    // Under any other code the number is an account, and a mode left on by an earlier cash payor
    // must not stay.
    State().SetCashItemMode(false);
    return PayorLookups().CheckAccountBox();
}

// Copies the line's boxes into the item grid, which is where a walk-in's purchases are kept;
// outside cash item mode it does nothing. The transaction code is written to both DeptCode and
// Department, since the two columns are read separately: BuildReceiptPrintSQL, for one, tells fees
// apart by DeptCode.
void frmDataEntry::MarkCashItemLine()
{
    if (!State().CashItemMode()) return;
    const int row = CurrentLine();
    if (row >= Items().Rows()) Items().SetRows(row + 1);
    Items().SetTextMatrix(row, ItemCol::Mark, "*");
    Items().SetTextMatrix(row, ItemCol::DeptCode, LineBoxes().txtTransCode->text());
    Items().SetTextMatrix(row, ItemCol::ItemCode, PayorBoxes().txtIDNum->text());
    Items().SetTextMatrix(row, ItemCol::RefNo, "CASH");
    Items().SetTextMatrix(row, ItemCol::Description, LineBoxes().txtParticulars->toPlainText());
    SetTyped(Items(), row, ItemCol::Quantity, txtQty->text());
    Items().SetTextMatrix(row, ItemCol::HospNum, PayorBoxes().txtAccountNum->text());
    Items().SetTextMatrix(row, ItemCol::Department, LineBoxes().txtTransCode->text());
    Items().SetTextMatrix(row, ItemCol::SlipRef, LineBoxes().txtChargeSlip->text());
}

// ---------------------------------------------------------------- slips

// A loaded line keeps the slip it was loaded from: the box's text is only
// what the cashier is typing until the box's check loads it or refuses it.
void frmDataEntry::slipTextChanged(const QString& text)
{
    // While the binding is muted, the text changes because a line is being shown, not because
    // someone types, and writing it back could put it on the wrong line.
    if (LineBinding().Muted()) return;
    if (State().CashItemMode()) {
        if (Slips().TextMatrix(1, SlipCol::Mark) == "*") return;
        Items().SetTextMatrix(CurrentLine(), ItemCol::SlipRef, text);
        if (CurrentLine() == 1) Slips().SetTextMatrix(1, SlipCol::Reference, text);
    } else if (CurrentLine() <= Slips().Rows() - 1 && SlipEntry().LoadedSlipOf(CurrentLine()).isEmpty()) {
        Slips().SetTextMatrix(CurrentLine(), SlipCol::Reference, text);
    }
}

// The slip box takes letters and digits only; Enter and Tab still move on.
bool frmDataEntry::slipKeyRefused(const QKeyEvent* key) const
{
    // True means the key is swallowed. Ctrl and Alt combinations pass so that shortcuts go on
    // working, and so do keys that produce no text, such as the arrows. For the rest, a single
    // character that is neither letter nor digit is enough: "7" goes through and "-" does not.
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
    // The series is settled from the slip's beginning before the slip is loaded, so the receipt
    // number on display already belongs to the right series when the lines appear.
    if (session::Working().SeparateVATOR) SelectSeriesBySlip(LineBoxes().txtChargeSlip->text());
    return SlipEntry().EnterChargeSlip();
}

// Takes the screen as an argument because it is called while the base is still being constructed.
// The lambdas keep a reference to the screen and touch its members only when they run, so they
// must not run before the constructor has finished.
SlipBox::Rules frmDataEntry::slipRules(frmDataEntry& screen)
{
    return {.loader = {},
            .packageClosesDiscount = true,
            .assessmentColumns = true,
            .draweeAfterEmptyBoxFor = "KRA",
            .linesDone = [&screen] { screen.linesDone(); },
            .takeFee = [&screen] { return screen.takeFees(); },
            .slipPosted = [&screen] { screen.lblIDNum->setText("Admission No."); }};
}

void frmDataEntry::linesDone()
{
    // This client keeps the overall discount open after the lines are loaded and also locks the
    // particulars. The cash amount is enabled but not given the focus, so the cashier can still go
    // to the discount first. For the others CloseLineEntry disables the discount list and moves
    // straight to the cash amount.
    if (session::Working().ClientName == "ZEL") {
        for (QWidget* w : std::initializer_list<QWidget*>{LineBoxes().txtParticulars, AmountBoxes().txtGrossAmount,
                                                          AmountBoxes().txtTotalDiscount, LineBoxes().txtTransCode,
                                                          AmountBoxes().cboClass, AmountBoxes().txtPercent})
            w->setEnabled(false);
        Tenders().EnableCashAmount();
        cboDiscount->setEnabled(true);
        return;
    }
    CloseLineEntry();
}

} // namespace payment::cash
