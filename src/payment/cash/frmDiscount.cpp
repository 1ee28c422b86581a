/*
 * Reads a patient's pharmacy discount from the billing database each time the dialog is shown, and
 * writes back the amount typed. The patient is passed through setters into one store shared by all
 * instances; load() copies number and name from there into the read-only boxes, so the setters
 * must be called before the dialog is shown. Saving takes the number from the box, checks the
 * amount and closes the dialog only when the database call succeeded. Reading and saving both use
 * the connection chosen by currentUserConnection().
 */
#include "frmDiscount.h"

#include "PharmaDiscount.h"

#include "session/WorkingValues.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "suite/clsCurrentUser.h"

#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace payment::cash {

namespace {

struct Values
{
    QString idNum, pxName, accountNum, hospNum;
};

// Built on first use and kept until the program ends, so values set through one dialog are still
// there for the next. The reference lets the setters write into it directly.
Values& values()
{
    static Values kept;
    return kept;
}

// The signed-in user's own connection is preferred. The session's connection is used when there is
// no user or the user has none.
db::ConnectionPtr currentUserConnection()
{
    const session::WorkingValues& w = session::Working();
    return w.CurrentUser && w.CurrentUser->SQLConnection() ? w.CurrentUser->SQLConnection() : w.DBConnection;
}

void message(const QString& text)
{
    ui::MsgBox(text, ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
}

} // namespace

QString frmDiscount::IDNum() const { return values().idNum; }
// Changes the shared store only. A dialog already on screen keeps showing its old patient until
// load() runs again.
void frmDiscount::SetIDNum(const QString& value) { values().idNum = value; }
QString frmDiscount::PxName() const { return values().pxName; }
void frmDiscount::SetPxName(const QString& value) { values().pxName = value; }
QString frmDiscount::AccountNum() const { return values().accountNum; }
void frmDiscount::SetAccountNum(const QString& value) { values().accountNum = value; }
QString frmDiscount::Hospnum() const { return values().hospNum; }
void frmDiscount::SetHospnum(const QString& value) { values().hospNum = value; }

frmDiscount::frmDiscount(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmDiscount");
    setWindowTitle("Cash and Card Discount");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtIDNum = ui::box(this, "txtIDNum");
    txtIDNum->setReadOnly(true);
    txtPxName = ui::box(this, "txtPxName");
    txtPxName->setReadOnly(true);
    txtAmount = ui::box(this, "txtAmount");
    txtAmount->setAlignment(Qt::AlignCenter);
    // Works on a copy of the box's own font, so the doubled size follows whatever base size is in
    // force.
    QFont large = txtAmount->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    txtAmount->setFont(large);

    cmdSave = ui::named<QPushButton>(this, "cmdSave", "&SAVE");
    cmdCancel = ui::named<QPushButton>(this, "cmdCancel", "&CANCEL");
    // In a dialog Qt makes push buttons automatic defaults, and Enter in the amount box would then
    // press one of them. Switched off, a save needs the button itself.
    for (QPushButton* button : {cmdSave, cmdCancel}) button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow("Patient No.:", txtIDNum);
    form->addRow("Patient Name:", txtPxName);
    form->addRow("Pharmacy Discount:", txtAmount);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, 200);

    connect(cmdSave, &QPushButton::clicked, this, &frmDiscount::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Installed last, when all boxes and buttons exist.
    ui::EntryBehaviour::install(this);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Reading again then would overwrite an amount being typed.
void frmDiscount::showEvent(QShowEvent* event)
{
    // Each showing, also of the free window opened again from the toolbar,
    // reads the patient's discount afresh.
    if (!event->spontaneous()) load();
    QDialog::showEvent(event);
}

void frmDiscount::load()
{
    const QString idNum = IDNum().trimmed();
    try {
        // The number goes into the statement as a quoted literal, so it passes through SqlSafe
        // first. No row in the answer means no recorded discount, and the box is emptied.
        const db::Recordset discount = currentUserConnection()->OpenRecordset(
            "Billing..spCash_GetPharmaDiscount '" + text::SqlSafe(idNum) + "'");
        if (discount.Eof()) txtAmount->clear();
        else if (discount.Fields("Amount").Number() != 0)
            txtAmount->setText(text::FormatDefault(discount.Fields("Amount").Number()));
    } catch (const db::DbException& e) {
        ui::MsgBox("The pharmacy discount could not be read:\n" + e.Description(), ui::Buttons::OKOnly,
                   ui::Icon::Critical, "MESSAGE");
    }
    // Outside the try block, so the patient is shown even when the discount could not be read.
    txtIDNum->setText(IDNum());
    txtPxName->setText(PxName());
}

void frmDiscount::cmdSave_Click()
{
    // Taken from the box and not from the shared store, which another opening may have changed:
    // the amount is saved for the patient on screen.
    const QString idNum = txtIDNum->text().trimmed();
    if (idNum.isEmpty()) {
        message("Please Indicate patient's Number.");
        return;
    }
    // An empty result means the text is not an acceptable amount; nothing is sent and the dialog
    // stays open for correction.
    const auto amount = PharmaDiscountAmount(txtAmount->text());
    if (!amount) {
        message("Please check entered amount!");
        return;
    }
    const session::WorkingValues& w = session::Working();
    // Without a signed-in user the discount is saved with an empty employee code.
    const QString employee = w.CurrentUser ? w.CurrentUser->EmployeeCode() : QString();
    try {
        currentUserConnection()->Execute(SaveCashCardDiscountCall(idNum, *amount, employee));
    } catch (const db::DbException& e) {
        ui::MsgBox("The discount was not saved:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   "MESSAGE");
        // The dialog stays open with the typed amount, so the save can be tried again.
        return;
    }
    message("Discount successfully saved.");
    // Reached only after a successful save, so an accepted result tells the opener that the
    // discount was stored.
    accept();
}

} // namespace payment::cash
