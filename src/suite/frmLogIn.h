#pragma once
// The log-in dialog: employee ID and password, three tries.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace suite {

class frmLogIn : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxTries = 3;

    // check answers whether the employee ID and password were accepted; it
    // reports its own failures.
    using Check = std::function<bool(const QString& employeeId, const QString& password)>;
    // hospital and serverName tell the user where the log-in goes.
    frmLogIn(const QString& hospital, const QString& serverName, Check check, QWidget* parent = nullptr);

    int tries() const { return tries_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onOK();

    Check check_;
    QLineEdit* txtUserID_ = nullptr;
    QLineEdit* txtPassword_ = nullptr;
    int tries_ = 0;
};

} // namespace suite
