#pragma once
// "Manual OR Data Entry": the payment screen of the manual OR series, on which
// a cashier keys a payment written by hand on a pre-numbered receipt.  It is
// built from the payment screens' shared parts; what is its own (the payment
// codes and their field states, the slip-grid columns, the number series) is
// data in ManualEntryData.

#include "ManualEntryData.h"

#include "payment/LineBoxBinding.h"
#include "payment/TextGrid.h"

#include "platform/db/Connection.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace payment {
class FlexGrid;
}

namespace payment::manual {

class frmManualOREntry : public QWidget
{
    Q_OBJECT
    // Read by the main window before it closes the screen (the name is
    // session::Screens::PendingEntryProperty).
    Q_PROPERTY(bool holdsPendingEntry READ HoldsPayment)
public:
    explicit frmManualOREntry(QWidget* parent = nullptr);
    ~frmManualOREntry() override;

    // Opens the screen's own connection and fills the screen.  False after a
    // failure, which has been reported; the screen is then not to be shown.
    bool Load();
    // What each activation of the screen does (also run when it is shown).
    void Activate();

    // The colour of a field with the focus (flag 1) or without it.
    static QColor FocusColor(int flag);

    // Grids.
    void InitTable();
    void InitSlipTable();
    TextGrid& Slips() { return m_slips; }
    TextGrid& Items() { return m_items; }
    TextGrid& AppliedReceipts() { return m_trList; }
    int CurrentLine() const { return m_currentLine; }

    // Every card on file, after an empty first entry.
    void LoadCards();
    // The next free number of the manual series, each used one announced.
    QString FindNextReceiptNumber();
    // Clears the screen for the next payment (the caller refills the number).
    void ResetEntry();

    bool IsResetting() const { return m_isResetting; }
    db::ConnectionPtr EntryConnection() const { return m_entryConnection; }
    // The text of the status bar's first panel.
    QString StatusText() const;
    // Whether a payment is half entered: a payor typed or a line or a
    // temporary receipt listed.
    bool HoldsPayment() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    QWidget* buildPayor();
    QWidget* buildLineEntry();
    QWidget* buildTabs();
    QWidget* buildHidden();
    void bindLineBoxes();

    bool serverStep(const std::function<void()>& step);
    void fillReceiptNumber();
    void setStatus(const QString& text);
    // The selection of the payment-code list: the code's field states, unless
    // the screen is filling or clearing itself.
    void choosePaymentCode();
    bool paymentCodeKey(QKeyEvent* key);
    void reset();
    bool validateRefNum();
    // Runs the check of a field that is being left; false keeps the focus in it.
    bool checkField(QWidget* field);
    bool belongsHere(QObject* watched) const;
    int rowOfLine() const;

    TextGrid m_slips{1};
    TextGrid m_items{1};
    TextGrid m_trList{0};
    LineBoxBinding m_lineBoxes{m_slips, [this] { return rowOfLine(); }};

    db::ConnectionPtr m_entryConnection;
    int m_currentLine = 1;
    bool m_isResetting = false;
    bool m_loaded = false;
    bool m_validating = false;
    // The field a refused check sends the focus back to: its focus-enter
    // work does not run again, as the focus never really left it.
    QPointer<QWidget> m_returningTo;

    // Payor block.
    QLineEdit* txtRefNum = nullptr;
    QComboBox* cboPaymentCode = nullptr;
    QLabel* lblAdmission = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtPatientName = nullptr;

    // Information block.
    QLineEdit* txtTotalHospbill = nullptr;
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QLineEdit* txtCollector = nullptr;
    QLineEdit* txtCollectionDate = nullptr;
    QLineEdit* txtShift = nullptr;

    // Line entry block.
    QLabel* lblChargeSlip = nullptr;
    QLineEdit* txtChargeSlip = nullptr;
    QPushButton* cmdChargeSlip = nullptr;
    QLineEdit* txtTransCode = nullptr;
    QPushButton* cmdTransactionCode = nullptr;
    QLineEdit* txtItemCode = nullptr;
    QPushButton* cmdItemCode = nullptr;
    QPlainTextEdit* txtParticulars = nullptr;
    QLineEdit* txtGrossAmount = nullptr;
    QLineEdit* txtTotalDiscount = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtWTax = nullptr;
    QGroupBox* fraDiscounts = nullptr;
    QComboBox* cboClass = nullptr;
    QLineEdit* txtPercent = nullptr;

    // Hidden controls.
    QRadioButton* optBatch1 = nullptr;
    QRadioButton* optBatch2 = nullptr;
    QLineEdit* txtAccountCode = nullptr;
    QPushButton* cmdAccountCode = nullptr;
    QRadioButton* optNone = nullptr;
    QLineEdit* txtPrincipalOR = nullptr;
    QLineEdit* txtRemitDate = nullptr;

    // Tabs and grids.
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtTotalAmount = nullptr;
    FlexGrid* grdSlips = nullptr;
    FlexGrid* grdPentry = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveDetail = nullptr;

    // Temporary receipts.
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    FlexGrid* grdTR = nullptr;
    QLineEdit* txtTRAmount = nullptr;

    // Mode of payment.
    QLineEdit* txtDraweeBank = nullptr;
    QLineEdit* txtCheckNum = nullptr;
    QDateEdit* dtpCheckDate = nullptr;
    QLineEdit* txtCheckAmount = nullptr;
    QComboBox* cboCard = nullptr;
    QLineEdit* txtApproval = nullptr;
    QDateEdit* dtpCardDate = nullptr;
    QLineEdit* txtCardAmount = nullptr;
    QLineEdit* txtCashAmount = nullptr;
    QLineEdit* txtCashTendered = nullptr;
    QLineEdit* txtChange = nullptr;

    // Totals and buttons.
    QLineEdit* txtTotalPayment = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReset = nullptr;

    QStatusBar* sbarMessage = nullptr;
    QLabel* sbarPanel1 = nullptr;
};

} // namespace payment::manual
