#pragma once
// The receivable password that once guarded the user settings. Nothing in the
// program opens it: User Settings asks the current user's own check instead.

#include <QDialog>
#include <functional>

class QLineEdit;

namespace app {

class frmUserPassword : public QDialog
{
    Q_OBJECT
public:
    // openSettings shows the user-settings screen (form type "CASHIER").
    explicit frmUserPassword(std::function<void()> openSettings, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void check();

    std::function<void()> openSettings_;
    QLineEdit* txtPassword_ = nullptr;
};

} // namespace app
