#include "frmORDisplay.h"

#include "platform/db/Transaction.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "services/CurrentUserValues.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/Posting.h"
#include "session/WorkingValues.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corrections {

namespace {

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// Whether the receipt is stored cancelled the way this posting cancels it.
bool reversed(db::Connection& connection, const QString& number, const QString& kind)
{
    db::Recordset rs = connection.OpenRecordset("select Status, CancelKind from billing..tbCashORMaster where RefNum = "
                                                + text::SqlQuoted(number));
    return !rs.Eof() && rs.Fields("Status").Text() == "C" && rs.Fields("CancelKind").Text() == kind;
}

} // namespace

frmORDisplay::frmORDisplay(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmORDisplay");
    setWindowTitle("OR Already Exists");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    setProperty("CancelMode", false);
    setProperty("Caller", QString());
    QFont arial("Arial", 9);
    setFont(arial);

    auto* Frame1 = new QGroupBox("OR with the same number", this);
    Frame1->setObjectName("Frame1");
    Frame1->setStyleSheet("QGroupBox { color: blue; font-style: italic; }");
    txtORNumber = box(Frame1, "txtORNumber");
    txtCutOffDate = box(Frame1, "txtCutOffDate");
    txtReceivedFrom = box(Frame1, "txtReceivedFrom");
    auto* header = new QGridLayout(Frame1);
    header->addWidget(new QLabel("OR Number", Frame1), 0, 0);
    header->addWidget(txtORNumber, 0, 1);
    header->addWidget(new QLabel("Report date", Frame1), 0, 2);
    header->addWidget(txtCutOffDate, 0, 3);
    header->addWidget(new QLabel("Received From", Frame1), 1, 0);
    header->addWidget(txtReceivedFrom, 1, 1, 1, 3);

    auto* Frame2 = new QGroupBox("Details", this);
    Frame2->setObjectName("Frame2");
    Frame2->setStyleSheet("QGroupBox { color: blue; font-style: italic; }");
    m_details = std::make_unique<payment::ReceiptDetailGrid>(Frame2);
    auto* details = new QVBoxLayout(Frame2);
    details->addWidget(m_details->View());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"&Cancel OR", "&Adjust", "C&orrection"};
    for (int i = 0; i < 3; ++i) {
        cmdCancel[size_t(i)] = new QPushButton(captions[i], this);
        cmdCancel[size_t(i)]->setObjectName(QString("cmdCancel(%1)").arg(i));
        cmdCancel[size_t(i)]->setEnabled(false);
        cmdCancel[size_t(i)]->setVisible(i == 2);
        cmdCancel[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(cmdCancel[size_t(i)]);
        connect(cmdCancel[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdCancel_Click(i); });
    }
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    buttons->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    resize(457, 270);

    ui::EntryBehaviour::install(this);
    payment::ValidateOnLeave(txtORNumber, [this] { return ValidateORNumber(); }, {cmdClose});
    txtORNumber->setFocus();
}

void frmORDisplay::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtORNumber->setFocus();
    txtORNumber->setCursorPosition(int(txtORNumber->text().size()));
    txtORNumber->deselect();
}

bool frmORDisplay::ValidateORNumber()
{
    QString number = txtORNumber->text().trimmed();
    if (!number.startsWith("PR") && !number.startsWith("OR")) number = "OR" + number;
    txtORNumber->setText(number);
    try {
        std::optional<payment::StoredReceiptHeader> header;
        {
            payment::Hourglass busy;
            header = payment::LoadReceiptHeader(number);
        }
        const payment::ReceiptRefusals refusals{"Receipt %1 is not on file.", "%1 is already cancelled.",
                                                "%1 is already cancelled.", windowTitle(),
                                                "Cannot cancel receipt because it was already posted."};
        if (payment::RefuseReceipt(number, header, refusals)) return false;

        payment::Hourglass busy;
        txtCutOffDate->setText(header->cutOffDate ? text::FormatDefault(*header->cutOffDate) : QString());
        txtReceivedFrom->setText(header->paymentFrom);
        m_idNum = header->idNum;
        m_hospnum = header->hospnum;
        m_patientType = header->PatientType();
        m_details->Bind(number, m_patientType);
        for (QPushButton* button : cmdCancel) button->setEnabled(true);
        m_accepted = number;
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
        return false;
    }
}

void frmORDisplay::cmdCancel_Click(int index)
{
    // The reversal is of the receipt that was looked up: a number typed
    // since is looked up first.
    if (txtORNumber->text().trimmed() != m_accepted && !ValidateORNumber()) {
        txtORNumber->setFocus();
        return;
    }
    if (m_accepted.isEmpty()) return;
    if (m_accepted.startsWith("OR") && !payment::HasOfficialReceiptRight()) {
        ui::MsgBox("Sorry you are not authorized to adjust/cancel Official Receipts!", ui::Buttons::OKOnly,
                   ui::Icon::Information);
        return;
    }
    if (ui::MsgBox(QString("This will ") + (index == 0 ? "CANCEL" : "ADJUST")
                       + " the receipt. Do you want to proceed?",
                   ui::Buttons::YesNo, ui::Icon::Critical, QString(), ui::DefaultButton::Second)
        == ui::Answer::Yes)
        CancelOrAdjustOR(index);
}

void frmORDisplay::CancelOrAdjustOR(int index)
{
    const QString number = m_accepted;
    const QString safe = text::SqlSafe(number);
    const QString user = text::SqlSafe(services::CurrentEmployeeCode());
    QPushButton* pressed = cmdCancel[size_t(index)];
    pressed->setEnabled(false);

    QStringList statements;
    services::PostingResult result;
    {
        payment::Hourglass busy;
        try {
            if (index != 2) statements << "billing..spCash_CancelAssessReceipt '" + safe + "'";
            statements << (index == 0 ? "billing..spCash_CancelORHeader '" : "billing..spCash_AdjustORHeader '") + safe
                              + "', '" + user + "'";
            // The look-ups of every line are made before the transaction
            // opens, so nothing reads while it holds its locks.
            for (const services::DetailLine& line : m_details->Lines()) {
                if (!line.Real()) continue;
                const QString location = services::GetRevenueLocation(line.Column(2));
                const QString stockRevenue = services::StockCard::GetStockCardRevenueID(line.Column(2));
                if (!location.isEmpty())
                    statements << services::StockCard::BuildSaveToStockCardSQL(
                        stockRevenue, line.Column(13), number, -line.Number(14), -line.Number(25), location, QString(),
                        "CASH", false, line.Column(18), 0);
                statements << services::CancelDetailSQL(line, number, true);
            }
            const QString kind = index == 0 ? "C" : "A";
            result = services::RunPosting(
                [&](db::Connection& connection) {
                    for (const QString& sql : statements) db::ExecuteChecked(connection, sql);
                },
                [&](db::Connection& connection) { return reversed(connection, number, kind); });
        } catch (const std::exception& e) {
            result.error = QString::fromStdString(e.what());
        }
    }
    if (!result.posted()) {
        ui::MsgBox(services::PostingFailedMessage(number, result), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
        pressed->setEnabled(true);
        return;
    }
    ui::MsgBox(index == 0 ? "OR has been CANCELLED." : "OR has been ADJUSTED.", ui::Buttons::OKOnly,
               ui::Icon::Information);
    accept();
}

} // namespace corrections
