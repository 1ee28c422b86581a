/*
 * Builds the shared ID window and leads a click on Proceed to the derived class. A
 * CollectorIDCheck fills the name and enables the button when the focus leaves the ID box. The
 * click confirms that the pass still belongs to the text in the box and then calls proceed().
 * Cancel rejects the dialog here, while accepting it is left to proceed().
 */
#include "EmployeeIDDialog.h"

#include "CollectorIDCheck.h"

#include "platform/db/Error.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace services {

EmployeeIDDialog::EmployeeIDDialog(const QString& objectName, const QString& caption, const QString& heading,
                                   const QString& idLabel, const QString& nameLabel,
                                   const QString& notFoundMessage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);

    auto* picture = ui::named<QLabel>(this, "Image1");
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    auto* label1 = ui::named<QLabel>(this, "Label1", heading);
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    auto* label2 = ui::named<QLabel>(this, "Label2", idLabel);
    txtCollectorID_ = ui::box(this, "txtCollectorID");
    auto* label3 = ui::named<QLabel>(this, "Label3", nameLabel);
    txtCollectorName_ = ui::box(this, "txtCollectorName");
    // Read-only, because the name is filled in by the check from the ID.
    txtCollectorName_->setReadOnly(true);
    txtCollectorName_->setMinimumWidth(220);

    cmdProceed_ = ui::named<QPushButton>(this, "cmdProceed", "&Proceed");
    cmdProceed_->setEnabled(false);
    // Qt makes push buttons in a dialog auto-default, which lets Enter press one that nobody
    // chose. With this off on both buttons, a derived class picks the default itself with
    // setDefault.
    cmdProceed_->setAutoDefault(false);
    cmdCancel_ = ui::named<QPushButton>(this, "cmdCancel", "&Cancel");
    cmdCancel_->setAutoDefault(false);
    connect(cmdProceed_, &QPushButton::clicked, this, &EmployeeIDDialog::cmdProceed_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // With the Month shape an empty box is looked up too, so it cannot pass merely for being
    // empty.
    check_ = new CollectorIDCheck(txtCollectorID_, txtCollectorName_, CollectorIDCheck::Shape::Month, notFoundMessage,
                                  cmdProceed_);
    // Without this, a wrong ID would hold the focus in the box and the user could not cancel.
    check_->skipCheckFor(cmdCancel_);

    auto* fields = new QGridLayout;
    fields->addWidget(label2, 0, 0);
    fields->addWidget(txtCollectorID_, 0, 1);
    fields->addWidget(label3, 1, 0);
    fields->addWidget(txtCollectorName_, 1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(label1);
    right->addLayout(fields);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(right);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdProceed_);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // The window keeps the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtCollectorID_->setFocus();
}

// Goes straight to Validate, so a database error is thrown to the caller instead of being shown.
bool EmployeeIDDialog::txtCollectorID_Validate() { return check_->Validate(); }

void EmployeeIDDialog::cmdProceed_Click()
{
    // The ID may have been changed after its check without leaving the box.
    try {
        // Passed spares a second query while the text is unchanged. If "12" was checked and the
        // box now holds "13", Passed is false and Validate looks up "13"; when it refuses, it has
        // already shown the message.
        if (!check_->Passed() && !check_->Validate()) {
            txtCollectorID_->setFocus();
            return;
        }
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        return;
    }
    proceed();
}

} // namespace services
