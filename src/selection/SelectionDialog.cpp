#include "SelectionDialog.h"

#include "SelectionForm.h"

#include <QApplication>

namespace selection {

SelectionDialog::SelectionDialog(SelectionDesign design) : design_(std::move(design)) {}

SelectionDialog::~SelectionDialog()
{
    // A window loaded and never shown; without the application it is gone.
    if (QCoreApplication::instance()) delete form_.data();
}

QDialog& SelectionDialog::Load(QWidget* owner)
{
    if (form_) return *form_;
    form_ = new SelectionForm(design_, owner ? owner : QApplication::activeWindow());
    for (const PartPtr& part : design_.parts) part->build(*form_);
    form_->finish([this] { view(); }, [this] { cancel(); });
    for (const PartPtr& part : design_.parts) part->load(*form_);
    return *form_;
}

QWidget* SelectionDialog::Control(const QString& name) { return Load().findChild<QWidget*>(name); }

bool SelectionDialog::Show(QWidget* owner)
{
    QPointer<SelectionForm> form = static_cast<SelectionForm*>(&Load(owner));
    const bool viewed = form->exec() == QDialog::Accepted;
    delete form.data();
    return viewed;
}

void SelectionDialog::view()
{
    for (const PartPtr& part : design_.parts)
        if (!part->allowsView(*form_)) return;
    for (const PartPtr& part : design_.parts) part->view(*form_, results_);
    form_->done(QDialog::Accepted);
}

void SelectionDialog::cancel()
{
    for (const QString& result : design_.clearedByCancel) results_.remove(result);
    form_->done(QDialog::Rejected);
}

void SelectionDialog::Reset()
{
    delete form_.data();
    results_.clear();
}

} // namespace selection
