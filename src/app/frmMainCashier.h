#pragma once
// The main window: the program starts by loading it (log-in, working values,
// first payment screen) and ends by closing it.

#include "session/WorkingValues.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace app {

class frmSplash;

class frmMainCashier : public QMainWindow
{
    Q_OBJECT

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

    // The log-in's rights letters, kept in the working values for every window.
    const QString& CurrentUserRights() const { return session::Working().CurrentUserRights; }
    const QString& HelpFilePath() const { return helpFilePath_; }
    bool IsLoading() const { return isLoading_; }
    QMdiArea* mdiArea() const { return mdiArea_; }

    // A menu item or menu by its name ("mnuDirectPrint", "mnuReports" ...).
    QAction* menuItem(const QString& name) const;
    QStringList menuItemNames() const { return items_.keys(); }
    // The toolbar tlbCashier and its buttons, by position (from 1) or key.
    QToolBar* toolBar() const { return tlbCashier_; }
    QAction* toolbarButton(int position) const;
    QAction* toolbarButton(const QString& key) const;

    // What a toolbar button or one of its button menus does, by key
    // (compared in upper case); any other key does nothing.
    void tlbCashier_ButtonClick(const QString& key);
    void tlbCashier_ButtonMenuClick(const QString& key);

    // The receipt cancellation screen and the two credit-memo screens.
    void ShowORCancellation();
    void ShowCreditMemo();
    void ShowCreditMemoDeposit();

    // The user's rights on menus and toolbar (the step set below).
    void ApplyUserRights(const QString& userId, const QString& formType);

    // Reads the cash options into the working values.
    void LoadCashOptions();

    // Start-up steps that other parts of the program put in place.
    // The cashier environment dialog: answers whether the cashier proceeded.
    // Until one is set, start-up proceeds.  The step is kept in
    // session::StartupSteps, where the environment's folder sets it.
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
    void createMenus();
    void createToolBar();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> action = {});
    // A report item: it runs the launcher registered under its key.
    QAction* addReportItem(QMenu* menu, const char* key, const QString& caption);
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    void addSeparator(QMenu* menu, bool visible = true);

    // The menu actions.
    void showChild(const QString& name);
    void showModal(const QString& name);
    void runLauncher(const QString& item);
    void setDirectPrint(bool direct);
    void setPrinter(const QString& printerName);
    void cancelAdjust();
    void individualAdjustment();
    void updateCashierSettings();
    void trPosting();
    void userSettings();
    void depositEntry();
    void showHelp(bool search);
    void showAbout();
    void startCalculator();
    // Closes a payment screen when it is open, asking first when it holds a
    // payment not saved yet; false when it stays open.
    bool closePaymentScreen(const QString& name);

    void readPrintSettings();
    void markPrintSettings();
    void readHospitalRecord();
    void prepareCodeLookup();
    void preparePatientLookup();
    bool LoadTerminalSettings();
    void showSiteMenuItems();
    void showFirstScreen();
    void endLoading();

    QString connectionString_;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* tlbCashier_ = nullptr;
    QHash<QString, QAction*> items_;
    QList<QAction*> buttons_;
    QPointer<frmSplash> splash_;
    QString helpFilePath_;
    bool isLoading_ = false;
    bool running_ = false;  // from a completed start-up to the confirmed exit
    bool failed_ = false;
};

// Sets the edition flags of this build.
void SetEditionFlags();
// Reads the database server's date and time into ServerDate.
void GetServerDate();

// The program's version, shown by About: the build's (its minor number the
// schema version of the folders it makes, see the top CMakeLists.txt).
struct ProgramVersion
{
    static constexpr int Major = CASHIER_VERSION_MAJOR;
    static constexpr int Minor = CASHIER_VERSION_MINOR;
    static constexpr int Revision = CASHIER_VERSION_REVISION;
};

} // namespace app
