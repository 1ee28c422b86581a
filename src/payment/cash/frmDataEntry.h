#pragma once
// "OR Data Entry": the cash-transaction screen on which a cashier enters one
// payment at a time: the payment code, the payor, the slips and typed lines,
// the modes of payment and any temporary receipts applied, up to the save.
// This window holds the fields and the three grids of the payment; the
// receipt number series, the field states of the payment codes, the grids'
// columns and the temporary-receipt look-up are plain classes it uses.

#include "CashGrids.h"
#include "EntryLists.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentModes.h"
#include "payment/SlipLoader.h"

#include "payment/LineBoxBinding.h"
#include "payment/PaymentScreen.h"

#include "platform/db/Connection.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// The widget classes are declared with the payment screens' fields.

namespace session {
struct ProfessionalFeeLine;
}

namespace lookups {
class clsAssess;
}

namespace payment::cash {

class frmDataEntry : public PaymentScreen
{
    Q_OBJECT
public:
    explicit frmDataEntry(QWidget* parent = nullptr);
    ~frmDataEntry() override;

    // Opens the screen's own connection and fills the screen.  False after a
    // failure, which has been reported; the screen is then not to be shown.
    bool Load();

    // The line being entered or edited (moved on by Next and Edit Line).
    void SetCurrentLine(int line) { Grids().SetCurrentLine(line); }

    // Receipt number series.
    void SelectSeriesBySlip(const QString& slip);
    void SelectSeriesByRevenue();
    void CloseLineEntry();

    void Activate() override;
    void ResetEntry() override;

    // Line entry: Next over a doctors' fee line (the shared buttons are
    // the payment screen's).
    void EditNextLine();

    // Modes of payment.
    void LoadBanks();

    // The Save button's click, also F2.
    void cmdSave_Click();

    // Payor block.
    // Marks row CurrentLine of the item grid as a typed item of the walk-in
    // payor (only in cash-item mode).
    void MarkCashItemLine();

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

    // Form variables shared with the save and the line entry.
    bool IsCashItemMode() const { return State().CashItemMode(); }
    void SetCashItemMode(bool on) { State().SetCashItemMode(on); }
    const VatRevenueList& VatRevenueCodes() const { return m_vatRevenueCodes; }

    QString HospitalBillAmount;
    QString DepositTypeCode;
    QString PaymentForName;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    const std::vector<GridColumn>& slipColumns() const override { return SlipColumns(); }
    void afterReset() override;


private:
    // What both fee selections write for one accepted fee: its grid cells and
    // the line boxes up to the account code; the callers add their own.
    void writeFeeLine(int line, const session::ProfessionalFeeLine& fee);

    void buildLayout();
    QWidget* buildHeader();
    QWidget* buildShortcuts();

    // The series the number box shows: the VAT series when it is chosen
    // and the client keeps one, else the non-VAT series.
    ReceiptSeries chosenSeries() const;
    // Checks a series and shows its next free number; when none can be looked
    // up the non-VAT series shows its counter, so that the number box never
    // holds a number of the series not checked.
    void showSeries(QRadioButton* series);
    void choosePaymentCode();
    void chooseVat();
    void chooseNonVat();
    void switchSeries();
    void chooseBatch(const QString& batch);
    void pharmacyDiscount();
    void startCalculator();
    void showCompanyViewer();
    bool functionKey(int key);
    bool keyPress(QObject* watched, QKeyEvent* key);
    // The fields whose check runs when they are left, and their checks.
    bool validatesWhenLeft(QObject* watched) const override;
    bool fieldChecked(QWidget* field) override;
    void fieldPassed(QWidget* field, bool beforeUse) override;
    // Every line's net and the totals worked out again from the grids.
    void recomputeTotals();

    // Payor block: where its look-ups differ from the manual screen's (the
    // steps of their rules): the deposit's questions and refusal, the bill
    // that is also the line's amount, the personal account "P1000".
    void beforeDepositQuestion();
    bool refuseBilledDeposit();
    void afterDepositFound();
    void showPayorBill();
    bool companyShortcut();
    void afterOwnAccountBill();
    void LockCashPayor();
    bool IsPatientBilled(const QString& idNum);
    void accountNumFocusIn();
    bool validateAccountNum();

    // Slip box.
    void slipTextChanged(const QString& text);
    bool slipKeyRefused(const QKeyEvent* key) const;
    bool validateChargeSlip();
    // Where the slip box differs from the other screens' (given as its
    // rules): the loaders' full rules, a loaded slip's checker and card on
    // its line, KRA's cashier going on to the drawee bank; the lines closed
    // (ZEL leaves its pharmacy discount open), and the "MD" line's fees
    // taken from the fee dialog.
    static SlipBox::Rules slipRules(frmDataEntry& screen);
    void linesDone();
    FeeOutcome takeFees();

    // Line entry (frmDataEntryLines.cpp).  The line boxes copy their text
    // into the current line through one binding; muting m_lineBoxes stops it
    // while code loads or empties the boxes.
    enum class LineBox { TransCode, Gross, Net, Particulars, AccountCode, WTax, Percent };
    void bindLineEntry();
    void lineBoxChanged(LineBox box);
    bool validateLineField(QWidget* field, bool& accepted);
    bool isLineField(QObject* watched) const;
    void lineFieldFocusIn(QObject* watched);
    bool lineFieldKey(QObject* watched, QKeyEvent* key);
    void lineFieldLeft(QWidget* field);
    bool validateTransCode();
    bool validateCompanyTransCode();
    // A walk-in payor's item code put into the item grid with its quantity,
    // rate and amount; false when the lines are no walk-in payor's items.
    bool settleWalkInItem();
    // The overall discount, the screen's own line box, emptied for a new
    // line (`forEdit` false) and open.
    void clearOwnLineBoxes(bool forEdit);
    bool validateQty();
    bool validateAccountCode();
    void changeShown(db::Currency change) override;
    void cmdAccountCode_Click();

    VatRevenueList m_vatRevenueCodes;

    // The cash screen's own fields; the others are the payment screens'.
    QGroupBox* fraNV = nullptr;
    QRadioButton* optNonVat = nullptr;
    QRadioButton* optVat = nullptr;
    QWidget* fraBatch = nullptr;
    QLabel* lblIDNum = nullptr;
    QLabel* lblAccountNum = nullptr;
    QLineEdit* txtQty = nullptr;

    // Overall discount (never shown).
    QGroupBox* fraOverAllDiscounts = nullptr;
    QComboBox* cboDiscount = nullptr;
    QLineEdit* txtPercentDiscount = nullptr;
    QLineEdit* txtDiscount = nullptr;

    // Mode of payment.
    QComboBox* cboBank = nullptr;

    // Shortcut panel.
    QPushButton* XPButton5 = nullptr;   // "F9", or "F11" without separate VAT receipts
    QLabel* lblShortcut5 = nullptr;
};

} // namespace payment::cash
