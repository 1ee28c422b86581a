#include "SelectionForm.h"

#include "SelectionParts.h"

#include "services/environment/CollectorIDCheck.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace selection {

SelectionForm::SelectionForm(const SelectionDesign& design, QWidget* parent)
    : QDialog(parent), design_(design)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (design.frame == SelectionDesign::Frame::Picture) flags |= Qt::MSWindowsFixedSizeDialogHint;
    else if (design.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    outer_ = new QVBoxLayout(this);
    fields_ = new QVBoxLayout;
    if (design.frame == SelectionDesign::Frame::Picture) {
        auto* picture = ui::named<QLabel>(this, "Image1");
        picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
        picture->setAlignment(Qt::AlignTop);
        auto* top = new QHBoxLayout;
        top->addWidget(picture);
        top->addLayout(fields_);
        outer_->addLayout(top);
        outer_->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        outer_->addLayout(fields_);
    }
}

QBoxLayout& SelectionForm::area(const QString& frame)
{
    if (frame.isEmpty()) return *fields_;
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (box->title() == frame) return *static_cast<QBoxLayout*>(box->layout());
    auto* box = new QGroupBox(frame, this);
    new QVBoxLayout(box);
    fields_->addWidget(box);
    return *static_cast<QBoxLayout*>(box->layout());
}

void SelectionForm::finish(std::function<void()> view, std::function<void()> cancel)
{
    view_ = std::move(view);
    cancel_ = std::move(cancel);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    cmdView_ = ui::named<QPushButton>(this, "cmdView", design_.viewCaption);
    cmdCancel_ = ui::named<QPushButton>(this, "cmdCancel", "&Cancel");
    // Enter on a button clicks it; elsewhere only a default View Report
    // answers it (keyPressEvent).
    for (QPushButton* button : {cmdView_, cmdCancel_}) button->setAutoDefault(false);
    cmdView_->setDefault(design_.viewIsDefault);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdView_);
    buttons->addWidget(cmdCancel_);
    outer_->addWidget(line);
    outer_->addLayout(buttons);

    if (collectorCheck_ && !design_.cancelChecksCollector) collectorCheck_->skipCheckFor(cmdCancel_);
    connect(cmdView_, &QPushButton::clicked, this, [this] {
        if (collectorCheck_ && !collectorCheck_->Allows()) return;
        view_();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        if (design_.cancelChecksCollector && collectorCheck_ && !collectorCheck_->Allows()) return;
        cancel_();
    });

    if (design_.formKeys) {
        setProperty(ui::EntryBehaviour::KeysOnlyProperty, true);
        ui::EntryBehaviour::install(this);
    }
}

void SelectionForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return QDialog::keyPressEvent(event);
    if (key == Qt::Key_Escape) {
        if (design_.cancelOnEscape) cancel_();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        else if (design_.viewIsDefault) cmdView_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SelectionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (design_.frame != SelectionDesign::Frame::Picture) return;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SelectionForm::reject()
{
    if (cancel_) cancel_();
    else QDialog::reject();
}

} // namespace selection
