#pragma once
// The window of a selection dialog, built afresh from its design on every
// load: the design's parts lay their controls out in its panel, above a line
// and the buttons cmdView (captioned as the design says, "&View Report"
// unless it says otherwise) and "&Cancel" (cmdCancel).

#include <QDialog>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace selection {

struct SelectionDesign;
class PartsPanel;

class SelectionForm : public QDialog
{
    Q_OBJECT

public:
    SelectionForm(const SelectionDesign& design, QWidget* parent);

    PartsPanel& panel() const { return *panel_; }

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
    PartsPanel* panel_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::function<void()> view_;
    std::function<void()> cancel_;
};

} // namespace selection
