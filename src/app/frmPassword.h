#pragma once
// The supervisor password check: asks for an employee ID and password and
// tells the caller, after it has closed, whether they belong to a supervisor
// of the cashiering departments.

#include <QDialog>

class QLineEdit;

namespace app {

class frmPassword : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool OKCharge READ OKCharge)
    Q_PROPERTY(QString VerifyID READ VerifyID)

public:
    explicit frmPassword(QWidget* parent = nullptr);

    // True exactly when the last attempt passed the check.
    bool OKCharge() const { return okCharge_; }
    // The trimmed ID that passed.
    const QString& VerifyID() const { return verifyId_; }
    // Kept for callers; nothing sets or reads it.
    short GetForm = 0;

    // Whether the ID and password belong to a supervisor (departments 47 and
    // 00, right codes A and S). Throws db::DbException when the employee
    // master cannot be read.
    static bool GetPassword(const QString& employeeId, const QString& password);
    // The query of that check.
    static QString CheckQuery(const QString& employeeId, const QString& password);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void check();

    QLineEdit* txtUserID_ = nullptr;
    QLineEdit* txtPassword_ = nullptr;
    bool okCharge_ = false;
    QString verifyId_;
};

} // namespace app
