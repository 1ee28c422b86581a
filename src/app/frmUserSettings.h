#pragma once
// Maintenance of the users' rights rows: find an employee, tick the rights of
// one form type (the tab of FormType) and save them.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace app {

class frmUserSettings : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)

public:
    static constexpr int BoxCount = 44;
    static constexpr int SavePositions = 33;

    // applyRights re-applies the rights of the logged-in user to the main
    // window (user ID, form type value).
    using ApplyRights = std::function<void(const QString& userId, const QString& formType)>;
    explicit frmUserSettings(ApplyRights applyRights, QWidget* parent = nullptr);

    // "CASHIER", "BILLING" or "TOVA" (any case), set before the screen shows.
    const QString& FormType() const { return formType_; }
    void setFormType(const QString& formType);

    // The save statement of a user's 33 values (positions from 1; position 29
    // is the form type value and is written quoted).
    static QString SaveStatement(const QString& userId, const QString& formTypeValue, const std::vector<int>& positions);
    // Builds and runs that statement; the error's own text under "Warning!"
    // when it fails.
    bool SaveUserSettings(const QString& userId, const QString& formTypeValue, const std::vector<int>& positions);
    // Fills the tab's boxes from the user's row.
    void LoadUserSettings(const QString& userId);
    // Enables or disables the tab's boxes and OK button, and clears the boxes.
    void EnableSettingsTab(bool enabled);

    // A tab of one form type: its boxes and save positions.
    struct Tab;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Tab* tab() const;
    void search();
    void userIdEdited(const QString& text);
    void checkAll(int tabIndex, bool checked);
    void save();

    ApplyRights applyRights_;
    QString formType_;
    QLineEdit* txtUserID_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QTabWidget* tabSettings_ = nullptr;
    QCheckBox* chk_[BoxCount] = {};
    QPushButton* opt_[6] = {};
    QString foundId_;  // the employee whose rights the boxes show
};

} // namespace app
