/*
 * Lets a cashier check and change the receipt counters, suffixes, collection date and shift, then
 * stores them. The constructor builds the widgets, lists the shifts and picks a default one;
 * Fill() then puts the terminal record over those defaults. Both buttons and Escape lead to
 * cmdOR_Click(), which on Proceed runs InputsValid() and then save(). The session's working values
 * are shared by all these steps: the layout and the receipt type are read from them, and save()
 * changes them together with the database. Item i of the shift list belongs to entry i of
 * ShiftNumbers_ and ShiftBeginHours_, so the three must change together.
 */
#include "frmOptions.h"

#include "EnvironmentRules.h"

#include "services/CurrentUserValues.h"
#include "services/Module1.h"
#include "services/ReceiptSaveCalls.h"
#include "services/ShiftLists.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/db/Connection.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace services {
namespace {

const char* const Caption = "Cashier's Environment Setting";
const char* const DateFormat = "MM/dd/yyyy";
const int CounterLength = 64;
const int SuffixLength = 3;

// The heading, drawn twice: a yellow copy offset down and right as a shadow.
class ShadowHeading : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        // Two pixels are kept free on the right and at the bottom for the shadow: in a 200 by 30
        // label the text gets 198 by 28, and the copy moved by (2, 2) still ends inside the label.
        const QRect area = contentsRect().adjusted(0, 0, -2, -2);
        painter.setPen(QColor(Qt::yellow));
        painter.drawText(area.translated(2, 2), int(alignment()), text());
        // The normal colour is drawn second so that it lies over the yellow copy.
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, int(alignment()), text());
    }
};

// What Proceed makes the working values.
struct EnvironmentValues
{
    // The order of these fields matters: of() fills them by position.
    double ORFrom = 0, ORTo = 0, ORNumber = 0, ORNumberV = 0, PRNumber = 0, ManualORNumber = 0,
           DiagnosticNumber = 0;
    QString ORSuffix, SuffixV, ManualSuffix, CashierName, PrincipalOR, ReceiptType, Batch, Shift, ShiftName;
    QDateTime RemitDate, CutOffDate;

    static EnvironmentValues of(const session::WorkingValues& w)
    {
        // Positional initialisation: the values must stand in the order the fields are declared.
        // Two numbers or two strings swapped here would still compile and end up in the wrong
        // field.
        return {w.ORFrom, w.ORTo, w.ORNumber, w.ORNumberV, w.PRNumber, w.ManualORNumber, w.DiagnosticNumber,
                w.ORSuffix, w.SuffixV, w.ManualSuffix, w.CashierName, w.PrincipalOR, w.ReceiptType, w.Batch,
                w.Shift, w.ShiftName, w.RemitDate, w.CutOffDate};
    }
    // Used in save() both to set the new values and to put the old ones back. A field added to the
    // struct must be added here and in of(), or it would not be restored after a failure.
    void applyTo(session::WorkingValues& w) const
    {
        w.ORFrom = ORFrom;
        w.ORTo = ORTo;
        w.ORNumber = ORNumber;
        w.ORNumberV = ORNumberV;
        w.PRNumber = PRNumber;
        w.ManualORNumber = ManualORNumber;
        w.DiagnosticNumber = DiagnosticNumber;
        w.ORSuffix = ORSuffix;
        w.SuffixV = SuffixV;
        w.ManualSuffix = ManualSuffix;
        w.CashierName = CashierName;
        w.PrincipalOR = PrincipalOR;
        w.ReceiptType = ReceiptType;
        w.Batch = Batch;
        w.Shift = Shift;
        w.ShiftName = ShiftName;
        w.RemitDate = RemitDate;
        w.CutOffDate = CutOffDate;
    }
};

QLineEdit* counterBox(QWidget* parent, const char* name)
{
    auto* box = ui::box(parent, name);
    box->setMaxLength(CounterLength);
    return box;
}

QLineEdit* suffixBox(QWidget* parent, const char* name)
{
    auto* box = ui::box(parent, name);
    box->setMaxLength(SuffixLength);
    box->setMaximumWidth(60);
    return box;
}

} // namespace

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmOptions");
    setWindowTitle(Caption);
    buildControls();

    session::WorkingValues& w = session::Working();
    w.ManualORMode = false;
    // buildControls() must have run by now, as this line and LoadForm() use the widgets it
    // creates.
    chkManualOR_->setVisible(w.ClientName == QLatin1String("ZEL"));
    unloadAll_ = true;
    if (!w.SeparateVATOR) LoadForm();
    // The order of the items carries meaning: Fill() selects index 1 for receipt type "B", and
    // save() turns the index back into a code.
    cmbReceipt_->addItems({"Crosswise (Booklet)", "Lengthwise (Booklet)"});
    cmbReceipt_->setCurrentIndex(0);
    // The shifts must be loaded first, because the default is worked out from their begin hours
    // and selected in the filled list.
    loadShifts();
    chooseDefaultShift();
}

void frmOptions::buildControls()
{
    auto* heading = new ShadowHeading("OR Sequence Number", this);
    heading->setObjectName("lblHeading");
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    heading->setFont(bold);
    heading->setMinimumHeight(QFontMetrics(bold).height() + 6);

    txtCashier_ = ui::box(this, "txtCashier");
    txtCashier_->setReadOnly(true);
    txtCashier_->setFocusPolicy(Qt::NoFocus);
    mskORNumber_ = counterBox(this, "mskORNumber");
    mskSuffix_ = suffixBox(this, "mskSuffix");
    mskORNumberV_ = counterBox(this, "mskORNumberV");
    // Its mask is all fixed characters: it always holds "    V".
    mskSuffixV_ = suffixBox(this, "mskSuffixV");
    // The limit must be raised before the text is set: with the 3 characters suffixBox() allows,
    // the five-character text would be cut to blanks and the V lost.
    mskSuffixV_->setMaxLength(5);
    mskSuffixV_->setText("    V");
    mskSuffixV_->setReadOnly(true);
    mskPRNumber_ = counterBox(this, "mskPRNumber");
    mskManualORNumber_ = counterBox(this, "mskManualORNumber");
    mskManualSuffix_ = suffixBox(this, "mskManualSuffix");
    dtpCutOff_ = ui::datePicker(this, "dtpCutOff", DateFormat);
    cmbShift_ = ui::named<QComboBox>(this, "cmbShift");
    cmbShift_->setMinimumContentsLength(22);
    chkManualOR_ = ui::named<QCheckBox>(this, "chkManualOR", "Manual OR");
    // The mode goes into the working values at once, not on Proceed. The clicked signal comes from
    // the user's action and not from setChecked() in code.
    connect(chkManualOR_, &QCheckBox::clicked, this, [](bool checked) { session::Working().ManualORMode = checked; });
    cmdProceed_ = ui::named<QPushButton>(this, "cmdOR(1)", "Proceed>>");
    cmdProceed_->setDefault(true);
    cmdCancel_ = ui::named<QPushButton>(this, "cmdOR(0)", "Cancel");
    // The argument tells the shared handler which button it was: 1 saves, 0 cancels.
    connect(cmdProceed_, &QPushButton::clicked, this, [this] { cmdOR_Click(1); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdOR_Click(0); });

    // Kept from the terminal record and passed back on Proceed, never shown.
    mskDiagnosticNumber_ = counterBox(this, "MskDiagnosticNumber");
    mskPrincipalOR_ = counterBox(this, "mskPrincipalOR");
    dtpRemittance_ = ui::datePicker(this, "dtpRemittance", DateFormat);
    // A picker moves a date below its minimum up to that minimum, so the limit is set to 1601 to
    // let old stored dates through unchanged.
    for (QDateEdit* picker : {dtpCutOff_, dtpRemittance_}) picker->setMinimumDate(QDate(1601, 1, 1));
    cmbReceipt_ = ui::named<QComboBox>(this, "cmbReceipt");
    optBatch1_ = ui::named<QRadioButton>(this, "optBatch1", "Batch 1");
    optBatch2_ = ui::named<QRadioButton>(this, "optBatch2", "Batch 2");
    optBatch1_->setChecked(true);
    // These widgets are never added to the grid, so without hide() they would appear on top of the
    // dialog's other controls.
    for (QWidget* hidden : std::initializer_list<QWidget*>{mskDiagnosticNumber_, mskPrincipalOR_, dtpRemittance_,
                                                           cmbReceipt_, optBatch1_, optBatch2_})
        hidden->hide();

    lblORNumber_ = ui::named<QLabel>(this, "lblORNumber", "OR Number (NV)");
    lblORNumberV_ = ui::named<QLabel>(this, "lblORNumberV", "OR Number (V)");
    lblSuffixV_ = ui::named<QLabel>(this, "lblSuffixV", "Suffix");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // The last widget of each grid row advances the counter with row++. The cashier label, for
    // example, goes in row 0, its box also in row 0, and the next label in row 1. A widget added
    // after that last one would land a row too low.
    int row = 0;
    grid->addWidget(ui::named<QLabel>(this, "lblCashier", "Cashier"), row, 0);
    grid->addWidget(txtCashier_, row++, 1, 1, 3);
    grid->addWidget(lblORNumber_, row, 0);
    grid->addWidget(mskORNumber_, row, 1);
    grid->addWidget(ui::named<QLabel>(this, "lblSuffix", "Suffix"), row, 2);
    grid->addWidget(mskSuffix_, row++, 3);
    grid->addWidget(lblORNumberV_, row, 0);
    grid->addWidget(mskORNumberV_, row, 1);
    grid->addWidget(lblSuffixV_, row, 2);
    grid->addWidget(mskSuffixV_, row++, 3);
    grid->addWidget(ui::named<QLabel>(this, "lblPRNumber", "PR Number"), row, 0);
    grid->addWidget(mskPRNumber_, row++, 1);
    grid->addWidget(ui::named<QLabel>(this, "lblManualORNumber", "Manual OR #"), row, 0);
    grid->addWidget(mskManualORNumber_, row, 1);
    grid->addWidget(ui::named<QLabel>(this, "lblManualSuffix", "Suffix"), row, 2);
    grid->addWidget(mskManualSuffix_, row++, 3);
    grid->addWidget(ui::named<QLabel>(this, "lblCutOff", "Collection Date"), row, 0);
    grid->addWidget(dtpCutOff_, row++, 1);
    grid->addWidget(ui::named<QLabel>(this, "lblShift", "Shift"), row, 0);
    grid->addWidget(cmbShift_, row++, 1, 1, 3);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkManualOR_);
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);
    buttons->addWidget(cmdProceed_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // The window follows the layout's size hint and cannot be resized by hand, so it shrinks by
    // itself when LoadForm() hides the VAT row.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second widget right after its first, so the calls form a chain and must
    // stay in this order. The read-only VAT suffix is left out.
    setTabOrder(mskORNumber_, mskSuffix_);
    setTabOrder(mskSuffix_, mskORNumberV_);
    setTabOrder(mskORNumberV_, mskPRNumber_);
    setTabOrder(mskPRNumber_, mskManualORNumber_);
    setTabOrder(mskManualORNumber_, mskManualSuffix_);
    setTabOrder(mskManualSuffix_, dtpCutOff_);
    setTabOrder(dtpCutOff_, cmbShift_);
    setTabOrder(cmbShift_, chkManualOR_);
    setTabOrder(chkManualOR_, cmdProceed_);
    setTabOrder(cmdProceed_, cmdCancel_);
    mskORNumber_->setFocus();

    // eventFilter() compares against these same widgets; a box handled there must also be listed
    // here, or its keys never reach the filter.
    for (QWidget* watched : std::initializer_list<QWidget*>{mskORNumber_, mskSuffix_, cmbShift_, mskPrincipalOR_})
        watched->installEventFilter(this);
}

// Needs the widgets from buildControls(). The hidden VAT boxes still exist: Fill() sets them and
// save() reads them, but InputsValid() skips the VAT number while SeparateVATOR is off.
void frmOptions::LoadForm()
{
    // Hidden widgets take no room in the layout, so the rows below move up.
    lblORNumberV_->hide();
    mskORNumberV_->hide();
    lblSuffixV_->hide();
    mskSuffixV_->hide();
    // InputsValid() passes this caption to ORNumberProblem(), so the check works with the name the
    // cashier sees.
    lblORNumber_->setText("OR Number");
}

// Fills the list and both vectors in one pass, so that the same index finds a shift's text, number
// and begin hour. All three are cleared first, which makes a second call replace the shifts
// instead of appending them.
void frmOptions::loadShifts()
{
    ShiftNumbers_.clear();
    ShiftBeginHours_.clear();
    cmbShift_->clear();
    for (const ShiftRow& shift : ReadShifts()) {
        ShiftNumbers_.push_back(shift.ShiftNum);
        // A shift without a begin hour counts as starting at hour 0; leaving it out would shift
        // the later entries against the list.
        ShiftBeginHours_.push_back(shift.BeginHour.value_or(0));
        cmbShift_->addItem(shift.ShiftSched);
    }
}

// Takes date and hour from the database server in one query, so that the workstation's clock plays
// no part. At 14:30 on the server the hour is 14; with no row returned it is 0 and the date picker
// stays as it was.
void frmOptions::chooseDefaultShift()
{
    db::Recordset now =
        CurrentUserConnection().OpenRecordset("select getdate() ServerDate, datepart(hour, getdate()) ServerHour");
    const int hour = now.Eof() ? 0 : int(now.Fields("ServerHour").Integer());
    if (!now.Eof()) {
        // The collection date until the fill puts the start-up server date in.
        if (const auto serverDate = now.Fields("ServerDate").DateTime()) {
            dtpCutOff_->setDate(serverDate->date());
            // The picker edits only the date, so the time is kept apart and joined to it again in
            // save().
            collectionTime_ = serverDate->time();
        }
    }
    now.Close();
    cmbShift_->setCurrentIndex(DefaultShiftIndex(ShiftBeginHours_, hour));
}

// Overwrites what the constructor chose, apart from the shift, which it leaves alone. An invalid
// collection date keeps the server date set by chooseDefaultShift().
void frmOptions::Fill(const TerminalBoxes& terminal, const QDateTime& collectionDate, const QDate& remitDate)
{
    const session::WorkingValues& w = session::Working();
    mskORNumber_->setText(terminal.ORNumber);
    mskORNumberV_->setText(terminal.ORNumberV);
    mskPRNumber_->setText(terminal.PRNumber);
    mskDiagnosticNumber_->setText(terminal.DiagnosticNumber);
    mskManualORNumber_->setText(terminal.ManualORNumber);
    mskSuffix_->setText(terminal.Suffix);
    mskManualSuffix_->setText(terminal.ManualSuffix);
    mskPrincipalOR_->setText(terminal.PrincipalOR);
    // An empty batch counts as batch 1; a value other than "1" selects batch 2.
    const bool batch1 = terminal.Batch == QLatin1String("1") || terminal.Batch.isEmpty();
    optBatch1_->setChecked(batch1);
    optBatch2_->setChecked(!batch1);
    cmbReceipt_->setCurrentIndex(w.ReceiptType == QLatin1String("B") ? 1 : 0);
    txtCashier_->setText(GetEmployeeFullName(CurrentEmployeeCode()));
    if (collectionDate.isValid()) {
        dtpCutOff_->setDate(collectionDate.date());
        collectionTime_ = collectionDate.time();
    }
    // Without a remittance date the day after the collection date is taken, for example 1 February
    // for 31 January. The collection date must therefore already be set.
    if (remitDate.isValid()) dtpRemittance_->setDate(remitDate);
    else dtpRemittance_->setDate(dtpCutOff_->date().addDays(1));
}

// Stops at the first problem, so the message names one fault at a time. The message is assigned
// anew on each call, which clears the one from an earlier try.
bool frmOptions::InputsValid()
{
    validationMessage_ = ORNumberProblem(mskORNumber_->text(), lblORNumber_->text());
    if (validationMessage_.isEmpty() && session::Working().SeparateVATOR)
        validationMessage_ = ORNumberProblem(mskORNumberV_->text(), lblORNumberV_->text());
    if (!validationMessage_.isEmpty()) return false;
    // The shift test also protects save(), which uses the list's current index to reach into
    // ShiftNumbers_; with nothing selected that index is -1.
    if (!SuffixIsValid(mskSuffix_->text())) validationMessage_ = "Suffix must be a letter or blank.";
    else if (cmbShift_->currentIndex() < 0) validationMessage_ = "Please choose a shift.";
    return validationMessage_.isEmpty();
}

void frmOptions::cmdOR_Click(int index)
{
    // Asked before either button takes effect, so Cancel and Escape need a Yes as well; with
    // another answer the dialog stays open and nothing changes.
    if (ui::MsgBox("Please Double Check your Shifting Schedule. Are you sure it is correct?", ui::Buttons::YesNo,
                   ui::Icon::None, "SHIFT")
        != ui::Answer::Yes)
        return;
    if (index == 0) {
        unloadAll_ = true;
        reject();
        return;
    }
    if (!InputsValid()) {
        ui::MsgBox(validationMessage_, ui::Buttons::OKOnly, ui::Icon::Exclamation, "Input Error!");
        return;
    }
    // save() has already shown the reason, so there is no second message here.
    if (!save()) return;
    // Cleared only after a successful save and before the dialog closes, so that the caller finds
    // the right answer in UnloadAll().
    unloadAll_ = false;
    accept();
}

// The working values, the terminal record and the principal-OR record change
// together or not at all: on any failure the working values go back to what
// they were and the cashier is told, with the dialog still open.
bool frmOptions::save()
{
    session::WorkingValues& w = session::Working();
    // Valid as an index because cmdOR_Click() calls InputsValid() first; another caller would have
    // to do the same.
    const int shift = cmbShift_->currentIndex();
    EnvironmentValues chosen;
    chosen.ORFrom = 0;
    // The receipt range is not taken from the dialog: each save sets it to 0 through 99999999.
    chosen.ORTo = 99999999;
    chosen.ORSuffix = mskSuffix_->text();
    chosen.ManualSuffix = mskManualSuffix_->text();
    // Trimming turns the padded text of the fixed box into plain "V".
    chosen.SuffixV = mskSuffixV_->text().trimmed();
    chosen.ORNumber = CounterNumber(mskORNumber_->text(), "OR");
    chosen.ORNumberV = CounterNumber(mskORNumberV_->text(), "OR");
    chosen.DiagnosticNumber = CounterNumber(mskDiagnosticNumber_->text(), "OR");
    chosen.ManualORNumber = CounterNumber(mskManualORNumber_->text(), "OR");
    chosen.PRNumber = CounterNumber(mskPRNumber_->text(), "PR");
    chosen.CashierName = txtCashier_->text();
    chosen.PrincipalOR = mskPrincipalOR_->text();
    chosen.RemitDate = QDateTime(dtpRemittance_->date(), QTime(0, 0));
    chosen.ReceiptType = session::ReceiptTypeCode(cmbReceipt_->currentIndex());
    chosen.Batch = optBatch1_->isChecked() ? "1" : "2";
    chosen.Shift = ShiftNumbers_[size_t(shift)];
    chosen.ShiftName = cmbShift_->itemText(shift);
    // Joins the chosen day to the time kept from the server: if that was 14:30 and the cashier
    // picks the day before, the result is the day before at 14:30.
    chosen.CutOffDate = QDateTime(dtpCutOff_->date(), collectionTime_);

    // The copy must be taken before applyTo(), or a failure would restore the new values instead
    // of the old ones.
    const EnvironmentValues before = EnvironmentValues::of(w);
    // The working values change before the database does, because the statement and the record
    // below are built from them.
    chosen.applyTo(w);
    // Both records on the program's connection (the current user's own one
    // unless a screen has replaced it), so that one transaction holds both.
    db::Connection* connection = nullptr;
    try {
        // If this call throws, connection is still null and the handler below skips the rollback.
        connection = &session::programConnection();
        // The stored counters are the very numbers the program now numbers
        // its receipts with.
        const QString update = BuildUpdateReceiptSQL({
            .orFrom = w.ORFrom,
            .orTo = w.ORTo,
            .orNumber = w.ORNumber,
            .orSuffix = w.ORSuffix,
            .prNumberText = text::Format(w.PRNumber, "0"),
            .diagnosticNumberText = text::Format(w.DiagnosticNumber, "0"),
            .manualORNumber = w.ManualORNumber,
            .manualSuffix = w.ManualSuffix,
            .orNumberV = w.ORNumberV,
            .suffixV = w.SuffixV,
            .shift = w.Shift,
            .user = CurrentEmployeeCode(),
            .principalOR = w.PrincipalOR,
            .batch = w.Batch,
            .cashierName = w.CashierName,
            .receiptType = w.ReceiptType,
        });
        // Begun only after the statement has been built, so an error while building it leaves no
        // transaction open.
        connection->BeginTrans();
        connection->Execute(update);
        db::Recordset principal = connection->OpenRecordset(
            "select * from BILLING..tbCashPrincipalOR where PrincipalOR = " + text::SqlQuoted(w.PrincipalOR),
            db::LockType::Optimistic);
        // Updates the row found for this principal OR or adds one when there is none, so saving
        // the same principal OR again does not add a second row.
        if (principal.Eof()) principal.AddNew();
        principal.SetField("PrincipalOR", w.PrincipalOR);
        principal.SetField("ReportDate", w.CutOffDate);
        principal.SetField("UserID", CurrentEmployeeCode());
        principal.SetField("RemitDate", w.RemitDate);
        principal.SetField("Shift", w.Shift);
        principal.Update();
        principal.Close();
        // Only now do the counters and the principal-OR record become permanent; an exception
        // before this point leads to the rollback.
        connection->CommitTrans();
        return true;
    } catch (const std::exception& e) {
        // The exception may have come before BeginTrans(), when there is nothing to roll back.
        if (connection && connection->InTransaction()) {
            try {
                connection->RollbackTrans();
            } catch (const std::exception&) {
                // The failure below is what the cashier needs to know.
            }
        }
        // Reached even when the rollback throws, because that exception is caught above.
        before.applyTo(w);
        // The pointer form of the cast gives null for an exception of another type, whose what()
        // text is then shown instead of the database's description.
        const auto* dbError = dynamic_cast<const db::DbException*>(&e);
        const QString reason = dbError ? dbError->Description() : QString::fromLocal8Bit(e.what());
        ui::MsgBox("The cashier settings were not saved:\n" + reason, ui::Buttons::OKOnly, ui::Icon::Exclamation,
                   Caption);
        return false;
    }
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // Escape is the Cancel button, with its question.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Handled here because QDialog would call reject() on Escape straight away, without the
        // question.
        cmdOR_Click(0);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returning true ends the key press here. For Enter this matters because the key would otherwise
// go on to the dialog and press its default button, Proceed.
bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && watched == mskORNumber_) {
        // Enter in the OR number goes straight to the shift, past the fields between them that Tab
        // would visit.
        cmbShift_->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (enter && (watched == cmbShift_ || watched == mskPrincipalOR_)) {
        ui::FocusNextField(static_cast<QWidget*>(watched));
        return true;
    }
    // Applies only to a key whose text changes in upper case: "a" is entered as "A", while "A" and
    // "7" take the normal path. Ctrl and Alt combinations are left alone so that shortcuts keep
    // working.
    if (watched == mskSuffix_ && !key->text().isEmpty() && key->text() != key->text().toUpper()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // insert() acts like typing: it replaces a selection and respects the box's length limit.
        mskSuffix_->insert(key->text().toUpper());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace services
