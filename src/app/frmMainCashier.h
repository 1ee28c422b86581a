#pragma once
// The main window: the program starts by loading it (log-in, working values,
// first payment screen) and ends by closing it.

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QMdiArea;

namespace app {

class frmSplash;

class frmMainCashier : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QString CurrentUserRights READ CurrentUserRights WRITE setCurrentUserRights)

public:
    // connectionString: the server the log-in connects to.
    explicit frmMainCashier(QString connectionString, QWidget* parent = nullptr);
    ~frmMainCashier() override;

    // Start-up, in its fixed order. True: the program runs (the caller shows
    // the window). False: the program ends, without showing anything, when
    // the log-in was not completed or the environment dialog was cancelled
    // (silently), or when a step failed (reported in a message; Failed()).
    bool Load();
    bool Failed() const { return failed_; }

    const QString& CurrentUserRights() const { return currentUserRights_; }
    void setCurrentUserRights(const QString& rights) { currentUserRights_ = rights; }
    const QString& HelpFilePath() const { return helpFilePath_; }
    bool IsLoading() const { return isLoading_; }
    QMdiArea* mdiArea() const { return mdiArea_; }

    // A menu item by its name ("mnuDirectPrint" ...).
    QAction* menuItem(const QString& name) const;

    // Reads the cash options into the working values.
    void LoadCashOptions();

    // Start-up steps that other parts of the program put in place.
    // The cashier environment dialog: answers whether the cashier proceeded.
    // Until one is set, start-up proceeds.
    using TerminalSettingsStep = std::function<bool(frmMainCashier& mainWindow)>;
    static void setLoadTerminalSettings(TerminalSettingsStep step);
    // The user's rights on menus and toolbar. Until one is set, the design
    // state stands.
    using UserRightsStep =
        std::function<void(frmMainCashier& mainWindow, const QString& userId, const QString& formType)>;
    static void setApplyUserRights(UserRightsStep step);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenuItems();
    void readPrintSettings();
    void markPrintSettings();
    void readHospitalRecord();
    void prepareCodeLookup();
    void preparePatientLookup();
    bool LoadTerminalSettings();
    void ApplyUserRights(const QString& userId, const QString& formType);
    void showSiteMenuItems();
    void showFirstScreen();
    void endLoading();

    QString connectionString_;
    QMdiArea* mdiArea_ = nullptr;
    QPointer<frmSplash> splash_;
    QString currentUserRights_;
    QString helpFilePath_;
    bool isLoading_ = false;
    bool running_ = false;  // from a completed start-up to the confirmed exit
    bool failed_ = false;
};

// Sets the edition flags of this build.
void SetEditionFlags();
// Reads the database server's date and time into ServerDate.
void GetServerDate();
// The receipt style of the receipt-type list's position: "A", "B", or "".
QString ReceiptTypeCode(int index);
// The child screens app puts in place until their own folders register them.
void registerStandInScreens();

} // namespace app
