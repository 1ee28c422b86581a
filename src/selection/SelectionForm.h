#pragma once
// The window of a selection dialog, built afresh from its design on every
// load: the design's parts lay their controls out in it, in frames by name,
// above a line and the buttons cmdView (captioned as the design says,
// "&View Report" unless it says otherwise) and "&Cancel" (cmdCancel).

#include "services/environment/CollectorIDCheck.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace selection {

struct SelectionDesign;

class SelectionForm : public QDialog
{
    Q_OBJECT

public:
    SelectionForm(const SelectionDesign& design, QWidget* parent);

    // Where a part lays its controls out: the fields' column, or the frame
    // of that caption, made at the first call.
    QBoxLayout& area(const QString& frame = {});

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }

    // The collector box's check, when the design has one.
    void setCollectorCheck(services::CollectorIDCheck* check) { collectorCheck_ = check; }
    services::CollectorIDCheck* collectorCheck() const { return collectorCheck_; }
    // The code of each shift-list item, in the list's order.
    QStringList ShiftCodes;

    // Finishes the window once the parts are in: buttons, keys, focus.
    void finish(std::function<void()> view, std::function<void()> cancel);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    // The window's close box: counts as Cancel.
    void reject() override;

private:
    const SelectionDesign& design_;
    QVBoxLayout* fields_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    QPointer<services::CollectorIDCheck> collectorCheck_;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::function<void()> view_;
    std::function<void()> cancel_;
};

} // namespace selection
