/*
 * Looks up one receipt by number, fills the window from it and hands its principal OR and batch to
 * a stored procedure. ValidateRefNum is the only way in: it completes the number, loads the
 * receipt and sets the owner and shown number the other steps rely on. A refused or failed look-up
 * empties both again through showNoReceipt, so a non-empty shown number means a look-up went
 * through to its end. Saving repeats the look-up when the number box no longer matches, and a
 * successful save clears the window for the next receipt.
 */
#include "frmReceiptUpdate.h"

#include "platform/ui/LeaveCheck.h"
#include "WindowParts.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corrections {

namespace {

// Selects the whole text of a box when it gets the focus.
class SelectOnFocus : public QObject
{
public:
    // The box is the filter's parent and deletes it, so a bare new without a kept pointer is
    // enough.
    explicit SelectOnFocus(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

protected:
    // The event is passed on after the selection, so the box still does its own focus handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) static_cast<QLineEdit*>(watched)->selectAll();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmReceiptUpdate::frmReceiptUpdate(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReceiptUpdate");
    setWindowTitle("Receipt Maintenance");
    // The mask comes after the added flags, so the help and minimize/maximize buttons go even when
    // the dialog's default flags include them.
    setWindowFlags((windowFlags() | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    auto* band = ui::named<QLabel>(this, "lblTitle", "Update Receipt Information");
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet("QLabel { color: white; font: bold 12pt 'Arial'; "
                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #C0C0FF, stop:1 #000080); }");

    txtRefNum = ui::box(this, "txtRefNum");
    txtAmount = ui::box(this, "txtAmount", true);
    txtPaymentFrom = ui::box(this, "txtPaymentFrom", true);
    txtCashierName = ui::box(this, "txtCashierName", true);
    auto* header = new QGridLayout;
    ui::addLabelled(header, 0, 0, "Receipt #", txtRefNum);
    ui::addLabelled(header, 1, 0, "Amount:", txtAmount);
    ui::addLabelled(header, 2, 0, "Received From:", txtPaymentFrom);
    ui::addLabelled(header, 3, 0, "Encoder:", txtCashierName);

    auto* original = ui::named<QGroupBox>(this, "fraOriginal", "Original Receipt Info");
    txtPrincipalOR = ui::box(original, "txtPrincipalOR", true);
    txtBatch = ui::box(original, "txtBatch", true);
    txtCutOffDate = ui::box(original, "txtCutOffDate", true);
    txtRemitDate = ui::box(original, "txtRemitDate", true);
    auto* inOriginal = new QGridLayout(original);
    // Label and box are hidden separately, as hiding one does not hide the other. A hidden box
    // still holds its text, which ValidateNewPrincipalOR compares with.
    ui::addLabelled(inOriginal, 0, 0, "Principal OR:", txtPrincipalOR)->hide();
    txtPrincipalOR->hide();
    ui::addLabelled(inOriginal, 1, 0, "Batch:", txtBatch)->hide();
    txtBatch->hide();
    ui::addLabelled(inOriginal, 2, 0, "Collection Date:", txtCutOffDate);
    ui::addLabelled(inOriginal, 3, 0, "Remit Date:", txtRemitDate);

    auto* changed = ui::named<QGroupBox>(this, "fraNew", "New Receipt Info");
    txtNewPrincipalOR = ui::box(changed, "txtNewPrincipalOR");
    txtNewBatch = ui::box(changed, "txtNewBatch");
    txtNewCollectionDate = ui::box(changed, "txtNewCollectionDate", true);
    txtNewRemitDate = ui::box(changed, "txtNewRemitDate", true);
    auto* inChanged = new QGridLayout(changed);
    // Hidden but in use: cmdSave_Click reads its principal OR and batch from this box and the
    // next.
    ui::addLabelled(inChanged, 0, 0, "Principal OR:", txtNewPrincipalOR)->hide();
    txtNewPrincipalOR->hide();
    ui::addLabelled(inChanged, 1, 0, "Batch:", txtNewBatch)->hide();
    txtNewBatch->hide();
    ui::addLabelled(inChanged, 2, 0, "Collection Date:", txtNewCollectionDate);
    ui::addLabelled(inChanged, 3, 0, "Remit Date:", txtNewRemitDate);
    auto* frames = new QHBoxLayout;
    frames->addWidget(original);
    frames->addWidget(changed);

    cmdSave = NewButton(this, "cmdSave", "&Save Changes");
    cmdIgnore = NewButton(this, "cmdIgnore", "&Ignore Changes");
    cmdClose = NewButton(this, "cmdClose", "&Close");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(band);
    layout->addLayout(header);
    layout->addLayout(frames);
    layout->addLayout(ButtonRow({cmdSave, cmdIgnore, cmdClose}));

    // Save sends only the number, the principal OR and the batch.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->isReadOnly()) LookReadOnly(box);

    ui::EntryBehaviour::install(this);
    // "&Save Changes" checks a changed number itself when pressed.
    ui::LeaveCheck::on(txtRefNum, [this] { return ValidateRefNum(); }).skipCheckFor({cmdSave, cmdIgnore, cmdClose});
    // Save is not among the skipped buttons here, nor for the batch: cmdSave_Click does not call
    // these two checks itself, as it does the number's.
    ui::LeaveCheck::on(txtNewPrincipalOR, [this] { return ValidateNewPrincipalOR(); }).skipCheckFor({cmdIgnore, cmdClose});
    ui::LeaveCheck::on(txtNewBatch, [this] { return ValidateNewBatch(); }).skipCheckFor({cmdIgnore, cmdClose});
    new SelectOnFocus(txtNewPrincipalOR);
    new SelectOnFocus(txtNewBatch);
    txtRefNum->setFocus();
}

// The prefix is added first, so that the rest can be cut off at a fixed place: "OR45" and "45"
// both leave "45" and give "OR0000045". A number already completed comes out unchanged, so
// repeating the look-up on it does no harm.
QString frmReceiptUpdate::CompleteNumber(const QString& typed)
{
    QString number = typed.trimmed();
    if (!number.startsWith("OR")) number = "OR" + number;
    const QString rest = number.mid(2);
    if (text::IsNumeric(rest)) number = "OR" + text::Format(services::ToDouble(rest), "0000000");
    return number;
}

// Writes the completed number back before searching, so that the box shows what was looked for,
// even when it is refused.
bool frmReceiptUpdate::ValidateRefNum()
{
    const QString number = CompleteNumber(txtRefNum->text());
    txtRefNum->setText(number);
    try {
        ui::Hourglass busy;
        m_receipt.RetrieveReceipt(number);
        if (!m_receipt.ReceiptFound()) {
            // Emptied before the message appears, so that an earlier receipt is not left on the
            // window beside a number it does not belong to.
            showNoReceipt();
            ui::MsgBox(number + " is not found on file.", ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        if (m_receipt.UserID() != session::Working().CollectorID) {
            showNoReceipt();
            ui::MsgBox("Sorry, you are not allowed to update this receipt.", ui::Buttons::OKOnly, ui::Icon::Critical);
            return false;
        }
        txtRefNum->setText(m_receipt.RefNum());
        txtPaymentFrom->setText(m_receipt.PaymentFrom());
        txtCutOffDate->setText(m_receipt.CutOffDate());
        // Kept for ValidateNewPrincipalOR, which accepts a principal OR only of this same cashier.
        m_receiptOwner = m_receipt.UserID();
        txtCashierName->setText(services::GetEmployeeFullName(m_receipt.UserID()));
        txtPrincipalOR->setText(m_receipt.PrincipalOR());
        txtBatch->setText(m_receipt.Batch());
        txtAmount->setText(text::FormatNumber(m_receipt.Amount()));
        txtRemitDate->setText(m_receipt.RemitDate());
        // The new values start as copies of the stored ones, so an untouched principal OR passes
        // its check without a query.
        txtNewPrincipalOR->setText(m_receipt.PrincipalOR());
        txtNewBatch->setText(m_receipt.Batch());
        txtNewCollectionDate->setText(m_receipt.CutOffDate());
        txtNewRemitDate->setText(m_receipt.RemitDate());
        // Set last: an exception in any step above goes to the handler with the receipt not yet
        // marked as shown.
        m_shown = m_receipt.RefNum();
        return true;
    } catch (const std::exception& e) {
        // The failure may come with some boxes already filled; this removes the partial receipt.
        showNoReceipt();
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

// An unchanged value is accepted at once. A changed one must be on file and belong to the
// receipt's owner; only then are the new dates taken from its row, the original ones staying for
// comparison.
bool frmReceiptUpdate::ValidateNewPrincipalOR()
{
    const QString principal = txtNewPrincipalOR->text().trimmed();
    if (principal == txtPrincipalOR->text().trimmed()) return true;
    try {
        db::Recordset rs = session::Working().DBConnection->OpenRecordset(
            "select * from BILLING..tbCashPrincipalOR where PrincipalOR = '" + text::SqlSafe(principal) + "'");
        if (rs.Eof()) {
            ui::MsgBox("The Principal OR entered is not found on file.", ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        const QString owner = rs.Fields("UserID").Text();
        if (owner != m_receiptOwner) {
            ui::MsgBox("The Principal OR entered is already assigned to " + services::GetEmployeeFullName(owner) + ".",
                       ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        txtNewCollectionDate->setText(rs.Fields("ReportDate").Text());
        txtNewRemitDate->setText(rs.Fields("RemitDate").Text());
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

// The trimmed text is written back because cmdSave_Click sends this box untrimmed: " 2 " becomes
// "2". The comparison is on text, so "01" is refused.
bool frmReceiptUpdate::ValidateNewBatch()
{
    txtNewBatch->setText(txtNewBatch->text().trimmed());
    if (txtNewBatch->text() == "1" || txtNewBatch->text() == "2") return true;
    ui::MsgBox("Valid values for Batch are 1 and 2 only.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
    return false;
}

void frmReceiptUpdate::cmdSave_Click()
{
    // The update is of the receipt shown: a number typed since is looked up
    // first, and nothing is sent while no receipt is shown.
    if (m_shown.isEmpty() || txtRefNum->text().trimmed() != m_shown) {
        // A successful look-up refills the new principal OR and batch, so the same click goes on
        // to send the values of the receipt just loaded.
        if (!ValidateRefNum()) {
            txtRefNum->setFocus();
            return;
        }
    }
    const QString sql = "BILLING..spCash_UpdateORMaster '" + text::SqlSafe(m_shown) + "','"
                        + text::SqlSafe(txtNewPrincipalOR->text().trimmed()) + "','"
                        + text::SqlSafe(txtNewBatch->text()) + "'";
    try {
        // Ends with the try block, so the hourglass is gone before the handler shows its message.
        ui::Hourglass busy;
        session::Working().DBConnection->Execute(sql);
    } catch (const std::exception& e) {
        ui::MsgBox("Receipt information of " + m_shown + " was not updated.\n\n" + QString::fromStdString(e.what()),
                   ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return;
    }
    ui::MsgBox("Receipt information has already been updated.", ui::Buttons::OKOnly, ui::Icon::Information);
    // Reached only when the call did not throw; a failure returns earlier and keeps the shown
    // number, so Save can be pressed again.
    ClearReceiptFields();
}

bool frmReceiptUpdate::abandon()
{
    return ui::MsgBox("Do you want to abandon the changes entered on this receipt?", ui::Buttons::YesNo,
                      ui::Icon::Question)
           == ui::Answer::Yes;
}

void frmReceiptUpdate::cmdIgnore_Click()
{
    // An empty number box skips the question, as the test stops at its first true part.
    if (txtRefNum->text().trimmed().isEmpty() || abandon()) ClearReceiptFields();
}

void frmReceiptUpdate::cmdClose_Click()
{
    // The base version is named on purpose: a plain reject() would call the override below, which
    // comes back here without end.
    if (txtRefNum->text().trimmed().isEmpty() || abandon()) QDialog::reject();
}

// Sends the dialog's own ways of closing through the same question; answering No leaves the window
// open.
void frmReceiptUpdate::reject()
{
    cmdClose_Click();
}

void frmReceiptUpdate::ClearReceiptFields()
{
    txtRefNum->clear();
    showNoReceipt();
    txtRefNum->setFocus();
}

// Leaves the number box alone, so that a refused number can be corrected; ClearReceiptFields
// empties that one itself. With the shown number cleared, the next save has to look up again.
void frmReceiptUpdate::showNoReceipt()
{
    for (QLineEdit* box : {txtAmount, txtPaymentFrom, txtCashierName, txtPrincipalOR, txtBatch, txtCutOffDate,
                           txtRemitDate, txtNewPrincipalOR, txtNewBatch, txtNewCollectionDate, txtNewRemitDate})
        box->clear();
    m_receiptOwner.clear();
    m_shown.clear();
}

} // namespace corrections
