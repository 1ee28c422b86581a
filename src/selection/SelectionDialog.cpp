/*
 * Runs one selection window from its design and keeps its results after the window is gone.
 * Loading creates the form and sets its defaults, View Report checks, stores and then runs the
 * caller's callback, and closing deletes the form. The modal and modeless showings share the same
 * form, results and callbacks.
 */
#include "SelectionDialog.h"

#include "PartsPanel.h"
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
    // The owner counts only when the window is created: once Control() has loaded it, the owner
    // given to Show is not used.
    if (form_) return *form_;
    form_ = new SelectionForm(design_, owner ? owner : QApplication::activeWindow());
    form_->finish([this] { view(); }, [this] { cancel(); });
    form_->panel().Load();
    return *form_;
}

QWidget* SelectionDialog::Control(const QString& name) { return Load().findChild<QWidget*>(name); }

bool SelectionDialog::Show(QWidget* owner, Opens opens)
{
    // A guarded pointer, since the form may be destroyed while exec runs; deleting null afterwards
    // does nothing.
    QPointer<SelectionForm> form = static_cast<SelectionForm*>(&Load(owner));
    opens_ = std::move(opens);
    viewed_ = {};
    form->setModal(true);
    const bool viewed = form->exec() == QDialog::Accepted;
    opens_ = {};
    delete form.data();
    return viewed;
}

void SelectionDialog::ShowModeless(QWidget* owner, Opens opens, std::function<void()> viewed)
{
    opens_ = std::move(opens);
    viewed_ = std::move(viewed);
    // Already up: the new callbacks are in place, and returning here keeps `finished` from being
    // connected twice.
    if (form_ && form_->isVisible()) {
        form_->raise();
        form_->activateWindow();
        return;
    }
    QPointer<SelectionForm> form = static_cast<SelectionForm*>(&Load(owner));
    form->setModal(false);
    QObject::connect(form, &QDialog::finished, form, [this, form](int result) {
        // What runs after the close may show another window: the form is
        // gone by then, and so are the callbacks of this showing.
        const std::function<void()> after = result == QDialog::Accepted ? viewed_ : std::function<void()>();
        opens_ = {};
        viewed_ = {};
        if (form) form->deleteLater();
        if (after) after();
    });
    form->show();
}

void SelectionDialog::view()
{
    if (!form_->panel().Allows()) return;
    form_->panel().View(results_);
    // The results are stored first so that the callback can read them; they stay stored even when
    // it answers false and the window remains open.
    if (opens_ && !opens_()) return;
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
