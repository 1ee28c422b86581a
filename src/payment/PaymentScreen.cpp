/*
 * Holds a payment entry form together: builds its layout, connects its parts, passes work between
 * them and clears them for the next payment. The boxes must be built before takeKeysFirst and
 * loadEntryScreen, which both use them. After that, typed text goes through the line binding into
 * the current grid line, a chosen payment code goes through enterCode, and a save takes the
 * payment from SaveEntry and clears up with ResetAfterSave. The parts share the grids, the current
 * line and the entry state, whose resetting flag is raised while the screen loads or clears
 * itself.
 */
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

namespace {

// The line discounts read the slip box, the client and the server.
LineDiscounts::Sources serverSources(const LineBlock& line)
{
    // These functions run later, at each discount, so they read the slip box and the session as
    // they are then. The line block is held by reference and must outlive them; here it belongs to
    // the form, a member of the same screen.
    return {.slipBox = [&line] { return line.txtChargeSlip->text(); },
            .clientName = [] { return session::Working().ClientName; },
            .pharmacyDiscount =
                [](const QString& slip, const QString& item) {
                    // The connection is fetched anew at each call. Neither this look-up nor the
                    // class rates below run on the screen's own connection, which the save's
                    // transaction holds.
                    return ReadPharmacyDiscount(*CurrentUserConnection(), slip, item);
                },
            .classRates = [](const QString& entry) { return ReadMssRates(*session::Working().DBConnection, entry); }};
}

} // namespace

// Members are built in the order the class declares them, not in the order written here. m_tender
// must come before m_receipts, m_lines before m_slipBox, which is given its FeeWithTax, and m_form
// before m_codes and m_money, which are given its blocks. Moving a declaration can hand a part
// something not yet built. The functions that capture `this` are for use once the whole screen
// exists.
PaymentScreen::PaymentScreen(const char* name, const QString& caption, ReceiptNumberBox::Rules number,
                             PayorDetails::Rules details, PayorFound::Rules payor, PayorLookup::Rules lookups,
                             SlipBox::Rules slip, LineEntry::Rules lines, PaymentCodeBox::Rules codes,
                             LineMoney::Rules amounts, QWidget* parent)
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
              m_form.Payor()),
      m_money(std::move(amounts), serverSources(m_form.Line()),
              {.slips = m_grids.Slips(),
               .items = m_grids.Items(),
               .binding = m_lineBoxes,
               .currentLine = m_grids.CurrentLineRef(),
               .cashItemMode = m_state.CashItemModeFlag(),
               .line = m_form.Line(),
               .amounts = m_form.Amounts(),
               .grids = m_form.Grids(),
               .tenders = m_tender,
               .paymentCode = [this] { return Codes().Text(); },
               .codeRules = [this] { return Lines().CodeRules(); },
               .slipRowOfLine = [this] { return slipRowOfLine(); },
               .resetting = [this] { return IsResetting(); },
               .serverStep = [this](const std::function<void()>& step) { return serverStep(step); }})
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

// Defined here because the header only declares clsAssess, and the unique_ptr needs the full type
// to delete it.
PaymentScreen::~PaymentScreen()
{
    // Taken off before the members go, so that no application event reaches the screen's filter
    // while its parts are being destroyed.
    qApp->removeEventFilter(this);
}

QColor PaymentScreen::FocusColor(int flag)
{
    // The namespace is needed: a bare FocusColor would find this method and call itself without
    // end.
    return payment::FocusColor(flag);
}

void PaymentScreen::takeKeysFirst()
{
    // The look-ups are handed the box pointers as they are now, so every block must be built
    // before this runs. The second group lets them call back for slip checks, assessments and the
    // focus without knowing the screen.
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
    // The tender rules are passed as a function, so they can be read afresh from the money rules
    // instead of being fixed at this moment.
    Tenders().WatchChange(
        this, [this] { return tendering(); }, [this](db::Currency change) { changeShown(change); });
    ui::EntryBehaviour::install(this);
    // Installed after the entry keys, because Qt calls the filter installed last first, and an
    // application filter before those of the object itself. Swapping the two lines could let a
    // field's entry keys act before the screen has seen the key.
    qApp->installEventFilter(this);
}

void PaymentScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunOnActivation(this, [this] { Activate(); });
}

void PaymentScreen::Activate()
{
    // loadEntryScreen sets the loaded state as its last step, so an activation that comes earlier
    // leaves the number and the dates alone.
    if (!State().Loaded()) return;
    Number().FillWhenEmpty(this);
    Tenders().ShowServerDay();
}

// Closing is accepted without a question, even with a payment half entered. The main window can
// ask beforehand, by the holdsPendingEntry property.
void PaymentScreen::closeEvent(QCloseEvent* event)
{
    m_state.CloseConnection();
    event->accept();
}

// ---------------------------------------------------------------- grids

void PaymentScreen::InitSlipTable()
{
    GridBoxes().SSTab1->setCurrentIndex(0);
    // slipColumns is pure virtual, so this must not be reached from this class's own constructor,
    // only from a derived screen's constructor or later.
    m_grids.InitSlips(slipColumns());
}

void PaymentScreen::InitTable()
{
    InitSlipTable();
    // The discount setting is read each time the grid is set up; a change in the session shows
    // only after the next InitTable.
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
    // The total is parsed from the text of the box, so the entry carries what the cashier sees
    // there.
    e.totalAmount = TypedAmount::Of(GridBoxes().txtTotalAmount->text());
    Tenders().Fill(e);
    e.transCode = LineBoxes().txtTransCode->text();
    Details().Fill(e);
    // The grids are passed by address, while the texts above are copies. The entry must not
    // outlive the screen, and clearing the grids also changes what the entry points to.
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
    // Enabled first, since a disabled widget cannot take the focus.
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
    // The guard lasts to the end of the method and ends the resetting state on every way out,
    // including an exception from the number look-up.
    const EntryState::Resetting resetDone(m_state);
    ResetEntry();
    PayorBoxes().cboPaymentCode->setEnabled(true);
    AmountBoxes().txtGrossAmount->setEnabled(true);
    PayorBoxes().txtTotalHospbill->clear();
    PayorBoxes().cboPaymentCode->setFocus();
    // Last, because ResetEntry has emptied the number box, and because a look-up that throws then
    // finds the rest of the screen already cleared.
    Number().Show(Number().FindNext());
}

bool PaymentScreen::HoldsPayment() const
{
    return m_grids.HoldPayment(PayorBoxes().txtPatientName->text());
}

bool PaymentScreen::belongsHere(QObject* watched) const
{
    // The application filter sees the events of every object in the program, including objects
    // that are not widgets, for which the cast gives null. isAncestorOf does not count the widget
    // itself and stops at a window's edge, so the boxes of a dialog opened over the screen are not
    // taken as its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == this || isAncestorOf(widget));
}

void PaymentScreen::focusWork(QObject* watched, QEvent* event)
{
    Codes().FocusWork(watched, event);
    // Only the arrival of the focus counts; the filter passes every other event of the box through
    // here too.
    if (watched == Number().Box() && event->type() == QEvent::FocusIn) Number().Entered();
    m_receipts.FocusWork(watched, event);
}

// ---------------------------------------------------------------- load

bool PaymentScreen::openEntryConnection(const QString& screenName)
{
    return m_state.OpenConnection(this, screenName);
}

// Only database errors are caught; any other exception goes on to the caller. What `read` filled
// before the error stays in the boxes, so a caller that gets false must give up opening the
// screen.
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
        // The block keeps the screen in its resetting state while code fills the lists and grids,
        // and ends it before the number is looked up and the screen counts as loaded.
        const EntryState::Resetting loaded(m_state);
        if (!readLists(screenName, [this] {
                Tenders().LoadCards(CardChoice::Every);
                fillDiscountClasses();
            })) {
            // A screen that fails to load gives its connection back here; closeEvent does it for
            // one that was opened.
            m_state.CloseConnection();
            return false;
        }
        PayorBoxes().cboPaymentCode->clear();
        PayorBoxes().cboPaymentCode->addItems(paymentCodes);
        // Qt sends `activated` only for a choice by the user, so selecting the first code here
        // does not run Codes().Choose().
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
    // Read before the box is cleared, so a database error leaves the old list in place.
    const QStringList classes = LoadDiscountClasses(*session::Working().DBConnection);
    AmountBoxes().cboClass->clear();
    // The blank entry at index 0 stands for no class, and the clearing methods select it by that
    // index. With three classes the box holds four entries, while the returned list holds three.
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
    // `w` refers to the session itself, so the batch shown by the buttons is also the one kept
    // there: an empty batch or "3" is stored as "2".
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
    // Only the payor's name decides whether to ask; without one the screen is cleared at once.
    if (!PayorBoxes().txtPatientName->text().isEmpty()) {
        const ui::Answer answer = ui::MsgBox(
            "Do you want to ignore the data entry made on the screen? if YES, data entered will be cleared and will "
            "not be saved. if NO, you may continue with this option.",
            ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::DefaultButton::Second);
        // The second button, No, is the default, so pressing Enter by habit keeps the entry.
        if (answer != ui::Answer::Yes) return;
    }
    {
        const EntryState::Resetting resetDone(m_state);
        ResetEntry();
        // The number box was emptied by ResetEntry, so this fills it again.
        Number().FillWhenEmpty(this);
        PayorBoxes().cboPaymentCode->setEnabled(true);
        PayorBoxes().cboPaymentCode->setCurrentIndex(0);
        PayorBoxes().cboPaymentCode->setFocus();
    }
    AmountBoxes().txtGrossAmount->setEnabled(true);
    PayorBoxes().txtTotalHospbill->clear();
    // Runs after the block above, when the screen is no longer in its resetting state.
    afterReset();
}

void PaymentScreen::ResetEntry()
{
    PayorBoxes().cboPaymentCode->setCurrentIndex(0);
    // Called directly, because setting the index from code does not send the signal that calls it.
    // It comes before the clearing, so any text it puts into the cleared boxes is emptied again.
    Codes().Choose();
    // The fields are emptied before the grids are set up. The line boxes are not muted here, so
    // emptying them may still write blanks into the current line, which the new grids then
    // replace.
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
    // Lets the box take the focus by Tab and by click again, whatever policy the last entry left
    // on it.
    AmountBoxes().txtPercent->setFocusPolicy(Qt::StrongFocus);
    // The withholding tax box is null on a screen built without it, so each use is tested.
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
    // Comes after the tender is cleared, so the dates end on the server's day whatever the
    // clearing did to them.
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
    // Taken after the clearing above and before the states can overwrite the boxes. When the
    // payment kind changed they are therefore blank.
    const QString payor = PayorBoxes().txtPatientName->text();
    const QString id = PayorBoxes().txtIDNum->text();
    applyStates();
    // Tested with the ID the states have just left, not the one kept above. If the lines were
    // brought for ID 1001 and the box now names someone else, the lines and payor go, and the
    // states are applied a second time because the clearing also wiped what they had written.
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
    // The two boxes were filled by code, so they are settled and do not count as typed text still
    // waiting for its check.
    ui::LeaveCheck::Settle({PayorBoxes().txtIDNum, PayorBoxes().txtPatientName});
}

void PaymentScreen::clearPayorAndLines()
{
    {
        // While this guard lives, emptying the bound boxes writes nothing into the current line.
        // It ends with the block, before the grids are set up and typing must reach them again.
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
    // Switched off before the grids are set up, because the row the line boxes write to depends on
    // this mode.
    State().SetCashItemMode(false);
    InitTable();
    Lines().settleLineBoxes();
    ui::LeaveCheck::Settle({PayorBoxes().txtIDNum, PayorBoxes().txtPatientName, PayorBoxes().txtAccountNum});
}

// ---------------------------------------------------------------- layout

void PaymentScreen::buildEntryScreen(const QString& numberCaption, bool withholding, QGroupBox* besideModes)
{
    // Made without a parent; Qt gives it one when the layout that holds it is set on a widget.
    auto* left = ui::named<QGroupBox>(nullptr, "fraEntry");
    {
        auto* v = new QVBoxLayout(left);
        v->addWidget(m_form.BuildPayor(numberCaption));
        v->addWidget(m_form.BuildInformation());
        v->addWidget(m_form.BuildLineEntry(nullptr, withholding));
        v->addWidget(m_form.BuildHidden());
        v->addStretch();
    }
    QFont totalFont("Tahoma");
    totalFont.setPointSizeF(14.25);
    totalFont.setBold(true);
    auto* top = new QHBoxLayout;
    top->addWidget(left, 2);
    top->addWidget(m_form.BuildTabs({"&Edit Line", "&Remove Line", "&Remove Line"}, true, totalFont), 3);

    // The three payment kinds side by side, as on the form.
    QGroupBox* mode = Tenders().BuildInRow();
    // "Total Payment" over its box and the two buttons, in the corner.
    auto* totals = static_cast<QBoxLayout*>(m_form.BuildTotals(13.5));
    // The cast above is unchecked, so BuildTotals must keep returning a box layout.
    totals->setDirection(QBoxLayout::TopToBottom);
    totals->addStretch();

    auto* bottom = new QHBoxLayout;
    // Without a group beside them, the modes and totals share the row 4 to 1; with one the shares
    // are 1, 4 and 1.
    if (besideModes) bottom->addWidget(besideModes, 1);
    bottom->addWidget(mode, 4);
    bottom->addLayout(totals, 1);

    auto* body = new QVBoxLayout;
    body->addLayout(top, 1);
    body->addLayout(bottom);
    m_form.Finish(body);

    connect(PayorBoxes().cboPaymentCode, &QComboBox::activated, this, [this] { Codes().Choose(); });
    // Comes to 789 by 505 pixels; both divisions are exact.
    resize(11835 / 15, 7575 / 15);
    InitTable();
    // Bound last, so that nothing written into the boxes while the form is built goes through the
    // binding.
    bindLineBoxes();
}

void PaymentScreen::bindLineBoxes()
{
    // `box` and `col` are captured by value, because the written functions run long after this
    // helper's parameters are gone.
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
    // The discount code is written only when the percent reached a line. It is the first two
    // characters of the class entry, so "12-SENIOR" gives "12" and the blank entry gives an empty
    // code.
    LineBinding().Bind(AmountBoxes().txtPercent, this, [this] {
        if (LineBinding().Write(SlipCol::DiscPercent, AmountBoxes().txtPercent->text()))
            LineBinding().Write(SlipCol::DiscCode, AmountBoxes().cboClass->currentText().left(2));
    });
}

QGroupBox* PaymentScreen::buildTemporaryReceipts()
{
    return m_receipts.Build(this);
}

// ---------------------------------------------------------------- modes of payment

bool PaymentScreen::validateSearch()
{
    // The receipt is checked against the ID typed now and the slips already listed, so both must
    // be in place before the TR box is left.
    return m_receipts.Check(PayorBoxes().txtIDNum->text(), Slips(), windowTitle());
}

void PaymentScreen::TakeOffAppliedReceipt(const QString& number)
{
    m_receipts.TakeOff(number);
}

void PaymentScreen::proposeCashAmount()
{
    Tenders().ProposeCashAmount(GridBoxes().txtTotalAmount->text());
}

void PaymentScreen::proposeCashTendered()
{
    // Takes the total of the applied receipts, not the text of the total box as proposeCashAmount
    // does.
    Tenders().ProposeCashTendered(m_receipts.Total());
}

lookups::clsAssess& PaymentScreen::AssessSearch()
{
    // Created once and kept, so later calls share the same object; the reference stays valid as
    // long as the screen does.
    if (!m_assessSearch) m_assessSearch = std::make_unique<lookups::clsAssess>();
    return *m_assessSearch;
}

void PaymentScreen::focusParticularsAtEnd()
{
    // The cursor moves even when the box is disabled or hidden and the focus stays where it was.
    LineBoxes().txtParticulars->moveCursor(QTextCursor::End);
    if (LineBoxes().txtParticulars->isEnabled() && LineBoxes().txtParticulars->isVisible())
        LineBoxes().txtParticulars->setFocus();
}

} // namespace payment
