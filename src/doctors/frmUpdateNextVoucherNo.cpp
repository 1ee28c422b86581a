/*
 * Shows the stored last voucher number in a small dialog and stores the one typed in its place.
 * The constructor loads the number and remembers it; save passes both the typed and the loaded
 * text to StoreLastVoucherNumber and turns its outcome into a message or a close.
 */
#include "frmUpdateNextVoucherNo.h"

#include "RefundNumbering.h"

#include "platform/db/Error.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "session/WorkingValues.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace doctors {

frmUpdateNextVoucherNo::frmUpdateNextVoucherNo(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmUpdateNextVoucherNo");
    setWindowTitle("Update Voucher Number");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Integer division gives 312 by 79, and the added 30 makes the fixed height 109.
    setFixedSize(4680 / 15, 1185 / 15 + 30);

    auto* frame = new QGroupBox(this);
    auto* label = new QLabel("Last Voucher Number:", frame);
    QFont bold("MS Sans Serif", 10);
    bold.setBold(true);
    label->setFont(bold);
    m_txtVoucherNo = new QLineEdit("RF0000000001", frame);
    m_txtVoucherNo->setObjectName("txtVoucherNo");
    QFont boxFont("MS Sans Serif", 8);
    boxFont.setBold(true);
    m_txtVoucherNo->setFont(boxFont);
    auto* inFrame = new QHBoxLayout(frame);
    inFrame->addWidget(label);
    inFrame->addWidget(m_txtVoucherNo);

    auto* cmdSave = ui::named<QPushButton>(this, "cmdSave", "&Save");
    auto* cmdCancel = ui::named<QPushButton>(this, "cmdCancel", "&Cancel");
    auto* cmdHelp = ui::named<QPushButton>(this, "cmdHelp", "&Help");
    connect(cmdSave, &QPushButton::clicked, this, &frmUpdateNextVoucherNo::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // With no row, the box keeps its preset text and m_loaded stays empty. A database error is not
    // caught here and leaves the constructor, so the opener has to handle it.
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(NextVoucherSQL());
    if (!rs.Eof()) {
        m_loaded = rs.Fields("NextVoucherNo").Text();
        m_txtVoucherNo->setText(m_loaded);
    }
}

void frmUpdateNextVoucherNo::save()
{
    const QString typed = m_txtVoucherNo->text();
    // An empty box is ignored without a message, and the dialog stays open.
    if (typed.isEmpty()) return;
    StoreOutcome outcome;
    QString highest;
    try {
        // The last argument receives the number named in the BelowUsed message.
        outcome = StoreLastVoucherNumber(*session::Working().DBConnection, typed, m_loaded, &highest);
    } catch (const db::DbException& e) {
        ui::MsgBox("The last voucher number was not stored: " + e.Description(), ui::Buttons::OKOnly,
                   ui::Icon::Critical, "Warning");
        // After a database error the dialog stays open with the typed text, so Save can be pressed
        // again.
        return;
    }
    switch (outcome) {
    case StoreOutcome::Refused:
        ui::MsgBox("The last voucher number is RF followed by eight digits, as RF00000125.", ui::Buttons::OKOnly,
                   ui::Icon::Exclamation, "Input Error!");
        m_txtVoucherNo->setFocus();
        return;
    case StoreOutcome::BelowUsed:
        ui::MsgBox("The last voucher number cannot be lower than " + highest
                       + ", the highest voucher number already used.",
                   ui::Buttons::OKOnly, ui::Icon::Exclamation, "Input Error!");
        m_txtVoucherNo->setFocus();
        return;
    // An unchanged number closes the dialog as accepted, just like a stored one; the two refusals
    // above keep it open with the focus in the box.
    case StoreOutcome::Stored:
    case StoreOutcome::Unchanged: accept(); return;
    }
}

} // namespace doctors
