#include "frmReceiptUpdate.h"

#include "WindowParts.h"

#include "reversal/StoredReceipts.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/Module1.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"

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

// A caption and its box in a row of the grid; both hidden when `hidden`.
void addRow(QWidget* parent, QGridLayout* grid, int row, const QString& caption, QLineEdit* box, bool hidden = false)
{
    auto* label = new QLabel(caption, parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    label->setVisible(!hidden);
    box->setVisible(!hidden);
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

// Selects the whole text of a box when it gets the focus.
class SelectOnFocus : public QObject
{
public:
    explicit SelectOnFocus(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

protected:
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
    setWindowFlags((windowFlags() | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    auto* band = new QLabel("Update Receipt Information", this);
    band->setObjectName("lblTitle");
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet("QLabel { color: white; font: bold 12pt 'Arial'; "
                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #C0C0FF, stop:1 #000080); }");

    txtRefNum = payment::NewEntryBox(this, "txtRefNum", false);
    txtAmount = payment::NewEntryBox(this, "txtAmount", true);
    txtPaymentFrom = payment::NewEntryBox(this, "txtPaymentFrom", true);
    txtCashierName = payment::NewEntryBox(this, "txtCashierName", true);
    auto* header = new QGridLayout;
    addRow(this, header, 0, "Receipt #", txtRefNum);
    addRow(this, header, 1, "Amount:", txtAmount);
    addRow(this, header, 2, "Received From:", txtPaymentFrom);
    addRow(this, header, 3, "Encoder:", txtCashierName);

    QGroupBox* original = frame(this, "fraOriginal", "Original Receipt Info");
    txtPrincipalOR = payment::NewEntryBox(original, "txtPrincipalOR", true);
    txtBatch = payment::NewEntryBox(original, "txtBatch", true);
    txtCutOffDate = payment::NewEntryBox(original, "txtCutOffDate", true);
    txtRemitDate = payment::NewEntryBox(original, "txtRemitDate", true);
    auto* inOriginal = new QGridLayout(original);
    addRow(original, inOriginal, 0, "Principal OR:", txtPrincipalOR, true);
    addRow(original, inOriginal, 1, "Batch:", txtBatch, true);
    addRow(original, inOriginal, 2, "Collection Date:", txtCutOffDate);
    addRow(original, inOriginal, 3, "Remit Date:", txtRemitDate);

    QGroupBox* changed = frame(this, "fraNew", "New Receipt Info");
    txtNewPrincipalOR = payment::NewEntryBox(changed, "txtNewPrincipalOR", false);
    txtNewBatch = payment::NewEntryBox(changed, "txtNewBatch", false);
    txtNewCollectionDate = payment::NewEntryBox(changed, "txtNewCollectionDate", true);
    txtNewRemitDate = payment::NewEntryBox(changed, "txtNewRemitDate", true);
    auto* inChanged = new QGridLayout(changed);
    addRow(changed, inChanged, 0, "Principal OR:", txtNewPrincipalOR, true);
    addRow(changed, inChanged, 1, "Batch:", txtNewBatch, true);
    addRow(changed, inChanged, 2, "Collection Date:", txtNewCollectionDate);
    addRow(changed, inChanged, 3, "Remit Date:", txtNewRemitDate);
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
    payment::ValidateOnLeave(txtRefNum, [this] { return ValidateRefNum(); }, {cmdSave, cmdIgnore, cmdClose});
    payment::ValidateOnLeave(txtNewPrincipalOR, [this] { return ValidateNewPrincipalOR(); }, {cmdIgnore, cmdClose});
    payment::ValidateOnLeave(txtNewBatch, [this] { return ValidateNewBatch(); }, {cmdIgnore, cmdClose});
    new SelectOnFocus(txtNewPrincipalOR);
    new SelectOnFocus(txtNewBatch);
    txtRefNum->setFocus();
}

QString frmReceiptUpdate::CompleteNumber(const QString& typed)
{
    QString number = typed.trimmed();
    if (!number.startsWith("OR")) number = "OR" + number;
    const QString rest = number.mid(2);
    if (text::IsNumeric(rest)) number = "OR" + text::Format(services::ToDouble(rest), "0000000");
    return number;
}

bool frmReceiptUpdate::ValidateRefNum()
{
    const QString number = CompleteNumber(txtRefNum->text());
    txtRefNum->setText(number);
    try {
        ui::Hourglass busy;
        m_receipt.RetrieveReceipt(number);
        if (!m_receipt.ReceiptFound()) {
            m_receiptOwner.clear();
            m_shown.clear();
            ui::MsgBox(number + " is not found on file.", ui::Buttons::OKOnly, ui::Icon::Information);
            return false;
        }
        if (m_receipt.UserID() != session::Working().CollectorID) {
            ui::MsgBox("Sorry, you are not allowed to update this receipt.", ui::Buttons::OKOnly, ui::Icon::Critical);
            return false;
        }
        txtRefNum->setText(m_receipt.RefNum());
        txtPaymentFrom->setText(m_receipt.PaymentFrom());
        txtCutOffDate->setText(m_receipt.CutOffDate());
        m_receiptOwner = m_receipt.UserID();
        txtCashierName->setText(services::GetEmployeeFullName(m_receipt.UserID()));
        txtPrincipalOR->setText(m_receipt.PrincipalOR());
        txtBatch->setText(m_receipt.Batch());
        txtAmount->setText(text::FormatNumber(m_receipt.Amount()));
        txtRemitDate->setText(m_receipt.RemitDate());
        txtNewPrincipalOR->setText(m_receipt.PrincipalOR());
        txtNewBatch->setText(m_receipt.Batch());
        txtNewCollectionDate->setText(m_receipt.CutOffDate());
        txtNewRemitDate->setText(m_receipt.RemitDate());
        m_shown = m_receipt.RefNum();
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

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
        if (!ValidateRefNum()) {
            txtRefNum->setFocus();
            return;
        }
    }
    const QString sql = "BILLING..spCash_UpdateORMaster '" + text::SqlSafe(m_shown) + "','"
                        + text::SqlSafe(txtNewPrincipalOR->text().trimmed()) + "','"
                        + text::SqlSafe(txtNewBatch->text()) + "'";
    try {
        ui::Hourglass busy;
        session::Working().DBConnection->Execute(sql);
    } catch (const std::exception& e) {
        ui::MsgBox("Receipt information of " + m_shown + " was not updated.\n\n" + QString::fromStdString(e.what()),
                   ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return;
    }
    ui::MsgBox("Receipt information has already been updated.", ui::Buttons::OKOnly, ui::Icon::Information);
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
    if (txtRefNum->text().trimmed().isEmpty() || abandon()) ClearReceiptFields();
}

void frmReceiptUpdate::cmdClose_Click()
{
    if (txtRefNum->text().trimmed().isEmpty() || abandon()) QDialog::reject();
}

void frmReceiptUpdate::reject()
{
    cmdClose_Click();
}

void frmReceiptUpdate::ClearReceiptFields()
{
    for (QLineEdit* box : {txtRefNum, txtAmount, txtPaymentFrom, txtCashierName, txtPrincipalOR, txtBatch,
                           txtCutOffDate, txtRemitDate, txtNewPrincipalOR, txtNewBatch, txtNewCollectionDate,
                           txtNewRemitDate})
        box->clear();
    m_receiptOwner.clear();
    m_shown.clear();
    txtRefNum->setFocus();
}

} // namespace corrections
