#pragma once
// "OR Data Entry": the cash-transaction screen on which a cashier enters one
// payment at a time: the payment code, the payor, the slips and typed lines,
// the modes of payment and any temporary receipts applied, up to the save.
// This window holds the fields and the three grids of the payment; the
// receipt number series, the field states of the payment codes, the grids'
// columns and the temporary-receipt look-up are plain classes it uses.

#include "CashGrids.h"
#include "EntryLists.h"
#include "LineAmounts.h"
#include "PaymentModes.h"
#include "SlipLoader.h"

#include "payment/LineBoxBinding.h"
#include "payment/ReceiptSeries.h"
#include "payment/TemporaryReceipts.h"

#include "platform/db/Connection.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace session {
struct ProfessionalFeeLine;
}

namespace lookups {
class clsAssess;
class clsRevenue;
}

namespace payment {
class FlexGrid;
}

namespace payment::cash {

class frmDataEntry : public QWidget
{
    Q_OBJECT
    // Read by the main window before it closes the screen (the name is
    // session::Screens::PendingEntryProperty).
    Q_PROPERTY(bool holdsPendingEntry READ HoldsPayment)
public:
    explicit frmDataEntry(QWidget* parent = nullptr);
    ~frmDataEntry() override;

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
    // The line being entered or edited (moved on by Next and Edit Line).
    void SetCurrentLine(int line) { m_currentLine = line; }

    // Receipt number series.
    QString FindNextReceiptNumber();
    void SelectSeriesBySlip(const QString& slip);
    void SelectSeriesByRevenue();
    // Clears the screen for the next payment (the caller refills the number).
    void ResetEntry();
    void CloseLineEntry();

    // Line entry: moving on, editing and removing lines.
    void cmdNext_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdRemoveDetail_Click();
    void ClearLineEntry();
    void ClearLineForEdit();
    void EditNextLine();
    // The line's net and the payment total brought up to date.
    void ComputeLineTotals(int line);
    // A percent given by a caller applied to the current line.
    void AutoDiscount(const QString& percent);
    void SelectDiscountClass(const QString& name);
    // The discount of slip-grid row `line` under the class code (item rows of
    // a loaded slip take their own discounts).
    db::Currency ComputeSlipDiscount(const QString& code, int line);
    db::Currency ApplyMSSDiscount(const QString& classEntry, int line);
    bool ApplyLineDiscount();

    // Modes of payment.
    void ComputeNetAmount();
    void LoadCards();
    void LoadBanks();

    // The Save button's click, also F2.
    void cmdSave_Click();

    // Payor block.
    // Marks row CurrentLine of the item grid as a typed item of the walk-in
    // payor (only in cash-item mode).
    void MarkCashItemLine();
    // An admission typed into a company payment's slip box ("I" in-patient).
    bool SearchAdmissionForCompany(const QString& patientType);

    // Doctors' fees: the fee dialog over the query, each accepted fee turned
    // into a line of the payment.  True when the cashier accepted the dialog
    // (also when no fee qualified).  ByCode: a company payment's fees, with
    // the patient's admission from the slip box as the lines' reference.
    bool SelectDoctorFees(const QString& idNum, const QString& accountNum, const QString& payor, const QString& query);
    bool SelectDoctorFeesByCode(const QString& slipText, const QString& idNum, const QString& payor,
                                const QString& query);
    // Posts the patient's pharmacy discount still to be posted under a new
    // control number (returned; nothing when there was none to post).
    std::optional<QString> InsertPharmaDiscount(const QString& idNum, const QString& discountType);

    // Slips.
    bool EnterChargeSlip();
    // `source` non-empty: the payor box tries its text as a slip.
    bool CheckSlipStatus(const QString& slip, const QString& source);
    bool PostSlipToGrid();
    bool ConfirmManualSlip();
    void RemoveSlipItems(const QString& reference);
    void DeductSlipItem(const QString& reference, db::Currency amount, db::Currency discount);
    // The values of the slip loaded last (SlipRef, SlipCheckerID ...).
    LoadedSlip& Slip() { return m_slip; }
    const LoadedSlip& Slip() const { return m_slip; }

    // Form variables shared with the save and the line entry.
    bool IsResetting() const { return m_isResetting; }
    bool IsCashItemMode() const { return m_isCashItemMode; }
    void SetCashItemMode(bool on) { m_isCashItemMode = on; }
    const VatRevenueList& VatRevenueCodes() const { return m_vatRevenueCodes; }
    db::ConnectionPtr EntryConnection() const { return m_entryConnection; }
    // The text of the status bar's first panel.
    QString StatusText() const;

    // Whether a payment is half entered: a payor typed or a line or a
    // temporary receipt listed.
    bool HoldsPayment() const;

    QString PayorRoomID, PayorHospNum, PayorAddress, PayorDcrDate;
    QString HospitalBillAmount;
    double ChargesTotal = 0;
    // The payor-box text kept as a slip number when it was loaded as one.
    QString PayorBoxSlip;
    QString CompanyClass;
    QString DepositTypeCode;
    QString PaymentForName;
    // The transaction code typed: its items flag and account code ("D" when
    // it has none, "P" for doctors' fees); the current doctor's line carries
    // withholding tax; the rate of the exam or item found for the line.
    QString RevenueWithItems;
    QString RevenueAccountCode = "D";
    bool FeeWithTax = false;
    db::Currency ItemRate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What both fee selections write for one accepted fee: its grid cells and
    // the line boxes up to the account code; the callers add their own.
    void writeFeeLine(int line, const session::ProfessionalFeeLine& fee);

    void buildLayout();
    QWidget* buildHeader();
    QWidget* buildInformation();
    QWidget* buildShortcuts();
    QWidget* buildLineEntry();
    QWidget* buildTabs();
    QWidget* buildModeOfPayment();
    QWidget* buildTemporaryReceipts();

    ReceiptSeries currentSeries() const;
    // Runs a step that asks the server: a statement the server refuses is
    // told to the cashier and the screen goes on.  False when it failed.
    bool serverStep(const std::function<void()>& step);
    // Checks a series and shows its next free number; when none can be looked
    // up the non-VAT series shows its counter, so that the number box never
    // holds a number of the series not checked.
    void showSeries(QRadioButton* series);
    void fillReceiptNumber();
    void setStatus(const QString& text);
    void choosePaymentCode();
    void chooseVat();
    void chooseNonVat();
    void switchSeries();
    void chooseBatch(const QString& batch);
    void reset();
    bool validateRefNum();
    bool validateSearch();
    void cmdSearch_Click();
    void trAmountChanged();
    void pharmacyDiscount();
    void startCalculator();
    void showCompanyViewer();
    bool functionKey(int key);
    bool keyPress(QObject* watched, QKeyEvent* key);
    bool belongsHere(QObject* watched) const;
    bool validateOnLeaving(QWidget* field);
    // Whether the field runs a check when it is left.
    bool checksOnLeaving(QObject* watched) const;
    // Runs the check of a field as leaving it does; false when it refused
    // (the focus is then sent back to it).  The refusal is remembered until
    // the field's check passes or the screen is cleared.  `after`, when
    // given, receives where a check that passed sends the focus.
    bool checkField(QWidget* field, QWidget** after);
    // Before anything saves: the check of the field with the focus, as
    // leaving it would run it; false when it refused, or when a refusal of
    // another field still stands.
    bool fieldsAllowSave();
    // Every line's net and the totals worked out again from the grids.
    void recomputeTotals();
    QDate serverDate() const;

    // Payor block.
    bool validateIDNum();
    bool depositPath();
    void billStep();
    bool companyPath();
    bool searchPatient(int kind);
    bool SearchInpatient();
    bool SearchOutpatient();
    bool SearchInpatientDeposit();
    void applyDepositFields();
    bool SearchCompany();
    bool SearchCompanyAccount();
    void LockCashPayor();
    void LoadOtherInfo(const QString& idNum);
    bool IsPatientBilled(const QString& idNum);
    void accountNumFocusIn();
    bool validateAccountNum();
    void payorF1();
    bool validatePatientName();
    QString hospitalBill(const QString& idNum, const QString& account) const;
    lookups::clsAssess& assessSearch();

    // Slip box.
    void slipTextChanged(const QString& text);
    void slipFocusIn();
    void slipF1();
    bool slipKeyRefused(const QKeyEvent* key) const;
    bool validateChargeSlip();
    void slipLostFocus();
    void cmdChargeSlip_Click();
    bool LoadChargeSlip(const QString& slip);
    bool LoadAssessment(const QString& slip);
    void showSlipMessage(const SlipMessage& message);
    void focusParticularsAtEnd();
    // Parts of the line entry that the slip line hands on to: the slip box
    // under the bill, company and fee codes, the line discount and totals.
    bool enterOtherSlip();

    // Line entry (frmDataEntryLines.cpp).  The line boxes copy their text
    // into the current line through one binding; muting m_lineBoxes stops it
    // while code loads or empties the boxes.
    enum class LineBox { TransCode, Gross, Net, Particulars, AccountCode, WTax, Percent };
    void bindLineEntry();
    void lineBoxChanged(LineBox box);
    bool writeCurrentLine(int col, const QString& text);
    QString currentLineText(int col) const;
    int slipRowOfLine() const;
    QString paymentCode() const;
    bool validateLineField(QWidget* field, bool& accepted);
    bool isLineField(QObject* watched) const;
    void lineFieldFocusIn(QObject* watched);
    bool lineFieldKey(QObject* watched, QKeyEvent* key);
    void lineFieldLeft(QWidget* field);
    bool validateTransCode();
    bool validateCompanyTransCode();
    bool validateItemCode();
    bool validateQty();
    bool validateGrossAmount();
    bool validateParticulars();
    bool validateAccountCode();
    bool validatePercent();
    bool validateWTax();
    bool validateTotalAmount();
    bool validateCashTendered();
    bool validateCashAmount();
    bool validateModeAmount(QLineEdit* box);
    // This screen's tender covers the cash amount.
    static TenderRules tenderRules() { return {}; }
    void showTender(const Tender& tender);
    void chooseClass();
    void classEnter();
    void syncItemDiscount();
    void paymentBoxChanged();
    void cmdAccountCode_Click();
    void showEntryMessage(const EntryMessage& message);
    int gridCurrentRow(FlexGrid* grid) const;
    void setGridCurrentRow(FlexGrid* grid, int row);
    void stepGridRows(TextGrid& grid, FlexGrid* view);
    lookups::clsRevenue& revenueSearch();
    std::unique_ptr<lookups::clsRevenue> m_revenueSearch;
    bool m_takingTender = false;

    // Grids and their data.
    TextGrid m_slips{1};
    TextGrid m_items{1};
    TextGrid m_trList{0};
    TemporaryReceipts m_temporaryReceipts{m_trList, "OR Data Entry"};

    db::ConnectionPtr m_entryConnection;
    VatRevenueList m_vatRevenueCodes;
    int m_currentLine = 1;
    bool m_isResetting = false;
    bool m_isCashItemMode = false;
    bool m_loaded = false;
    bool m_validating = false;
    // The field whose check refused what it holds, until it accepts.
    QPointer<QWidget> m_refusedField;
    // The line boxes' writes into the current line, muted while code fills
    // or empties the boxes.
    LineBoxBinding m_lineBoxes{m_slips, [this] { return slipRowOfLine(); }};
    LoadedSlip m_slip;
    // Where a check that passed sends the focus once it is over (a pick list
    // it showed hands the focus back to the window first).
    QWidget* m_focusAfterCheck = nullptr;
    void focusAfterCheck(QWidget* field);
    std::unique_ptr<lookups::clsAssess> m_assessSearch;

    // Header block.
    QLineEdit* txtRefNum = nullptr;
    QGroupBox* fraNV = nullptr;
    QRadioButton* optNonVat = nullptr;
    QRadioButton* optVat = nullptr;
    QWidget* fraBatch = nullptr;
    QRadioButton* optBatch1 = nullptr;
    QRadioButton* optBatch2 = nullptr;
    QComboBox* cboPaymentCode = nullptr;
    QLabel* lblIDNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLabel* lblAccountNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    QLineEdit* txtPrincipalOR = nullptr;
    QLineEdit* txtRemitDate = nullptr;

    // Information block.
    QLineEdit* txtTotalHospbill = nullptr;
    QLineEdit* txtCollector = nullptr;
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* txtAccountName = nullptr;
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
    QLineEdit* txtQty = nullptr;
    QPlainTextEdit* txtParticulars = nullptr;
    QGroupBox* fraDiscounts = nullptr;
    QComboBox* cboClass = nullptr;
    QLineEdit* txtPercent = nullptr;
    QRadioButton* optNone = nullptr;
    QLineEdit* txtGrossAmount = nullptr;
    QLineEdit* txtTotalDiscount = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtWTax = nullptr;
    QLineEdit* txtAccountCode = nullptr;
    QPushButton* cmdAccountCode = nullptr;

    // Tabs and grids.
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtTotalAmount = nullptr;
    FlexGrid* grdSlips = nullptr;
    FlexGrid* grdPentry = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveDetail = nullptr;
    QPushButton* cmdNext = nullptr;

    // Overall discount (never shown).
    QGroupBox* fraOverAllDiscounts = nullptr;
    QComboBox* cboDiscount = nullptr;
    QLineEdit* txtPercentDiscount = nullptr;
    QLineEdit* txtDiscount = nullptr;

    // Mode of payment.
    QComboBox* cboBank = nullptr;
    QLineEdit* txtDraweeBank = nullptr;
    QLineEdit* txtCheckNum = nullptr;
    QDateEdit* dtpCheckDate = nullptr;
    QLineEdit* txtCheckAmount = nullptr;
    QGroupBox* fraCard = nullptr;
    QComboBox* cboCard = nullptr;
    QLineEdit* txtApproval = nullptr;
    QDateEdit* dtpCardDate = nullptr;
    QLineEdit* txtCardAmount = nullptr;
    QLineEdit* txtCashAmount = nullptr;
    QLineEdit* txtCashTendered = nullptr;
    QLineEdit* txtChange = nullptr;

    // Temporary receipts.
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    FlexGrid* grdTR = nullptr;
    QLineEdit* txtTRAmount = nullptr;

    // Totals and buttons.
    QLineEdit* txtTotalPayment = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReset = nullptr;

    // Shortcut panel.
    QPushButton* XPButton5 = nullptr;   // "F9", or "F11" without separate VAT receipts
    QLabel* lblShortcut5 = nullptr;

    QStatusBar* sbarMessage = nullptr;
    QLabel* sbarPanel1 = nullptr;
};

} // namespace payment::cash
