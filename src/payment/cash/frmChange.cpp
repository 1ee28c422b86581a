/*
 * Shows an amount or a short prompt in large type and waits until it is closed. ShowChange and
 * ShowPrompt both start from load, which writes the heading and the stored change, and both end in
 * showOver, which centres the dialog and runs it. ShowPrompt replaces only the two texts, so the
 * stored change survives a prompt shown in between.
 */
#include "frmChange.h"

#include "platform/text/Format.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payment::cash {

frmChange::frmChange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frmChange");
    setModal(true);
    // The divisions come out even: the dialog is 661 by 244 pixels and the amount label 647 by
    // 163, which leaves room for the margins.
    setFixedSize(9915 / 15, 3660 / 15);
    setAutoFillBackground(true);
    setStyleSheet("QDialog#frmChange { background: #E0E0E0; }");

    Label1 = ui::named<QLabel>(this, "Label1");
    QFont heading("Verdana", 14);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setStyleSheet("color: black;");

    lblChange = ui::named<QLabel>(this, "lblChange");
    lblChange->setAlignment(Qt::AlignCenter);
    lblChange->setFixedSize(9705 / 15, 2445 / 15);
    QFont amount("Verdana");
    amount.setPixelSize(100);
    amount.setBold(true);
    lblChange->setFont(amount);
    lblChange->setStyleSheet("color: #FF0000; background: white;");

    cmdOK = ui::named<QPushButton>(this, "cmdOK", "OK");
    QFont button("Verdana", 10);
    button.setBold(true);
    cmdOK->setFont(button);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 6);
    v->addWidget(Label1);
    v->addWidget(lblChange, 0, Qt::AlignHCenter);
    v->addWidget(cmdOK, 0, Qt::AlignRight);
    load();
}

frmChange& frmChange::Instance()
{
    // Created on the first call and reused from then on, so QApplication must exist before anyone
    // asks for it.
    static frmChange* dialog = new frmChange;
    return *dialog;
}

void frmChange::load()
{
    Label1->setText("CHANGE");
    lblChange->setText(text::Format(m_change, "#########0.00"));
}

void frmChange::showOver(QWidget* owner)
{
    if (owner) {
        // Puts the dialog's centre on the owner's. The size is fixed in the constructor, so rect()
        // is already right before the first showing.
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - rect().center());
    }
    cmdOK->setFocus();
    exec();
}

void frmChange::ShowChange(QWidget* owner)
{
    load();
    showOver(owner);
}

void frmChange::ShowPrompt(QWidget* owner, const QString& heading, const QString& text)
{
    load();
    Label1->setText(heading);
    lblChange->setText(text);
    showOver(owner);
}

void frmChange::keyPressEvent(QKeyEvent* event)
{
    // Enter on the dialog itself moves on to its button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() != cmdOK) {
        ui::FocusNextField(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace payment::cash
