#pragma once
// The doctors' refund window: on its first tab the pending doctors' fees of a
// date range, optionally of one doctor and one patient, which the user tags
// and saves as numbered refund vouchers with a process date; on its second
// tab the processed vouchers.  A child window of the main window.

#include "RefundGrids.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace controls {
class FlexGrid;
}

namespace selection {
class SelectionDialog;
}

namespace doctors {

class frmDoctorsRefund : public QWidget
{
    Q_OBJECT
public:
    explicit frmDoctorsRefund(QWidget* parent = nullptr);
    ~frmDoctorsRefund() override;

    bool PendingEmpty() const { return m_pendingEmpty; }
    bool VouchersEmpty() const { return m_vouchersEmpty; }
    const QString& ProcessDate() const { return m_processDate; }
    const QString& StartNumber() const { return m_startNumber; }
    const QString& EndNumber() const { return m_endNumber; }
    TextGrid& PendingGrid() { return m_pending; }
    TextGrid& VoucherGrid() { return m_vouchers; }

    // Sum of the net amounts of every voucher computed since the window opened.
    double NetTotal() const { return m_netTotal; }

    void LoadPendingTransactions();
    bool CheckStartDate();
    bool CheckEndDate();

    void LoadVouchers();
    void ShowDetails();
    void EnableVoucherButtons();
    bool CheckStartDate2();
    bool CheckEndDate2();
    // The doctors' payroll of a chosen range stored for the bank and shown.
    void BankCopy();

    // The refund forms of a range asked for, starting at the last number used.
    void PrintRefundForms();
    // The selected voucher's form previewed, or (all) a range asked for
    // starting at the selected voucher, with the doctor filter's text.
    void PrintSelectedVoucher(bool all);
    // A summary of a date range and case asked for, in a modeless viewer.
    void PrintRefundSummary(const QString& reportFile, const QString& listing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildPreparations();
    QWidget* buildProcessed();
    void buildMenus();
    void formLoad();

    int selectedRow() const;
    void tagSelected(bool fromButton);
    void untagSelected();
    void tagAll(const QString& mark);
    void toggleSelected();
    void updateSave();
    void EnableTagButtons();

    // The typed doctor confirmed by the look-up: its code in the box, its name beside.
    bool confirmDoctor(QLineEdit* box, QLabel* name);
    // A doctor or patient refused: no name beside its box, the list it
    // filtered (the pending fees, or the vouchers) holding nothing, and the
    // refusal shown.
    void refuseFilter(QLabel* name, const QString& refusal, bool pendingList);
    void browseDoctor();
    bool validateDoctor();
    void browsePatient();
    bool validatePatient();
    bool findPatient(bool bySearchBy);
    // The check of a filter box or date as it is left (LeaveCheck).
    void checkWhenLeft(QWidget* field);
    bool leaving(QWidget* field);
    // The checks of `fields` run on what they hold unaccepted, before a list
    // is loaded by them; false at the first refusal.
    bool checkedBeforeUse(std::initializer_list<QWidget*> fields);

    void Save();
    void showUpdateNextVoucherNo();

    int selectedVoucherRow() const;
    void voucherSelectionChanged();
    void browseDoctor2();
    bool validateDoctor2();
    QWidget* buildDetails(QWidget* parent);
    // Recall, release or re-dating of a range starting at the selected
    // voucher (`fromSelection`) or at StartNumber as set.
    void changeVoucherRange(const QString& caption, const QString& okCaption, bool fromSelection);
    // The voucher-range dialog, both number boxes showing EndNumber.
    void showVoucherRange(selection::SelectionDialog& dialog);
    // Previews the forms of a range in the modal viewer, or prints them
    // directly; a range of other than voucher numbers is refused.
    void printForms(const QString& start, const QString& end, const QString& doctor, const QString& caseLetter,
                    bool direct, short copies);

    TextGrid m_pending{1};
    TextGrid m_vouchers{1};
    std::unique_ptr<RefundTags> m_tags;
    bool m_pendingEmpty = true;
    bool m_vouchersEmpty = true;
    QString m_processDate;
    QString m_startNumber, m_endNumber;
    QString m_ReportFolder;
    // The check that ran loaded the voucher list.
    bool m_vouchersLoaded = false;
    // Checks are running before a list loads: they load nothing themselves.
    bool m_checkingBeforeLoad = false;

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_txtDoctorID = nullptr;
    QPushButton* m_cmdDoctor = nullptr;
    QLabel* m_lblDoctorName = nullptr;
    QLineEdit* m_txtPatientID = nullptr;
    QPushButton* m_cmdPatient = nullptr;
    QLabel* m_lblPatientName = nullptr;
    QDateEdit* m_dtpStart = nullptr;
    QDateEdit* m_dtpEnd = nullptr;
    QRadioButton* m_optIn = nullptr;
    QRadioButton* m_optOut = nullptr;
    controls::FlexGrid* m_flexPending = nullptr;
    QPushButton* m_cmdTag = nullptr;
    QPushButton* m_cmdUntag = nullptr;
    QPushButton* m_cmdTagAll = nullptr;
    QPushButton* m_cmdUntagAll = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QMenu* m_popMenu = nullptr;

    QLineEdit* m_txtDoctorID2 = nullptr;
    QLabel* m_lblDoctorName2 = nullptr;
    QLabel* m_lblPatientNameHidden = nullptr;
    QDateEdit* m_dtpStart2 = nullptr;
    QDateEdit* m_dtpEnd2 = nullptr;
    QCheckBox* m_chkReleased = nullptr;
    QWidget* m_legend = nullptr;
    controls::FlexGrid* m_flexVouchers = nullptr;
    std::vector<QPushButton*> m_voucherButtons;   // the six that need a listed voucher
    QMenu* m_popMenu2 = nullptr;
    QWidget* m_details = nullptr;
    double m_netTotal = 0;
};

} // namespace doctors
