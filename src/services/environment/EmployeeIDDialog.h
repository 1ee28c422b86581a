#pragma once
// The window the collector and head-cashier dialogs share: a picture at the
// left, a heading, the employee ID box with its check, the name found, a line
// and the Proceed and Cancel buttons. Proceed stays disabled until the ID box
// has passed the check.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace services {

class CollectorIDCheck;

class EmployeeIDDialog : public QDialog
{
    Q_OBJECT

public:
    // The ID check (txtCollectorID_Validate): true when the typed ID is on file.
    bool txtCollectorID_Validate();

protected:
    EmployeeIDDialog(const QString& objectName, const QString& caption, const QString& heading,
                     const QString& idLabel, const QString& nameLabel, const QString& notFoundMessage,
                     QWidget* parent);

    // What Proceed does once the ID has passed the check.
    virtual void proceed() = 0;

    QLineEdit* txtCollectorID() const { return txtCollectorID_; }
    QLineEdit* txtCollectorName() const { return txtCollectorName_; }
    QPushButton* cmdProceed() const { return cmdProceed_; }

private:
    void cmdProceed_Click();

    QLineEdit* txtCollectorID_ = nullptr;
    QLineEdit* txtCollectorName_ = nullptr;
    QPushButton* cmdProceed_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    CollectorIDCheck* check_ = nullptr;
};

} // namespace services
