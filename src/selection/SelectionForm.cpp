/*
 * Frames the panel of a selection dialog and turns clicks and keys into two callbacks, one to view
 * and one to cancel. The constructor sets up the window around the panel; the parts then build
 * into panel(), and finish adds the buttons last, because it asks the panel for the collector
 * check that a part registers while building. From then on the close box, the Cancel button and,
 * where the design allows it, Escape end in cancel_, though only the button may consult the
 * collector check first.
 */
#include "SelectionForm.h"

#include "PartsPanel.h"
#include "SelectionParts.h"

#include "services/environment/CollectorIDCheck.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/FormKit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace selection {

// Only a reference to the design is kept, so the design must outlive the window.
SelectionForm::SelectionForm(const SelectionDesign& design, QWidget* parent)
    : QDialog(parent), design_(design)
{
    using Frame = SelectionDesign::Frame;
    setObjectName(design.name);
    setWindowTitle(design.caption);
    const bool fixed = design.frame != Frame::Report;
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
    else if (design.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    outer_ = new QVBoxLayout(this);
    panel_ = new PartsPanel(design.parts, this);
    auto* top = new QHBoxLayout;
    if (design.frame == Frame::Picture || design.picture) {
        auto* picture = ui::named<QLabel>(this, "Image1");
        picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    }
    top->addWidget(panel_);
    outer_->addLayout(top);
    // The window then follows its layout's size hint, so a control shown or hidden later resizes
    // it.
    if (fixed) outer_->setSizeConstraint(QLayout::SetFixedSize);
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

    services::CollectorIDCheck* check = panel_->collectorCheck();
    if (check && !design_.cancelChecksCollector) check->skipCheckFor(cmdCancel_);
    // View Report runs the collector check with the parts' own (PartsPanel::Allows).
    connect(cmdView_, &QPushButton::clicked, this, [this] { view_(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        services::CollectorIDCheck* check = panel_->collectorCheck();
        // A failed check leaves the window open and cancel_ uncalled.
        if (design_.cancelChecksCollector && check && !check->Allows()) return;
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
        // Escape stops here even when the design does not cancel on it; passed on, QDialog would
        // call reject and so cancel after all.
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
    // A Report window stays where it was placed; the others are centred again at each show.
    if (design_.frame == SelectionDesign::Frame::Report) return;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SelectionForm::reject()
{
    // Once finish has set cancel_, hiding the window is left to it. It must not call reject on
    // this window, which would lead straight back here.
    if (cancel_) cancel_();
    else QDialog::reject();
}

} // namespace selection
