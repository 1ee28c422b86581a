#pragma once
// The boxes of a payment screen, by the block of the form they stand in.
// The screen builds them (each screen may add boxes of its own beside them)
// and its parts are given the ones they work on; a screen reaches them
// through the payment screen's accessors.  A box a screen does without
// stays null (the temporary receipt screen's withholding tax and applied
// receipts).

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace controls {
class FlexGrid;
}

namespace payment {

using controls::FlexGrid;

// The payment code, the payor and what the screen shows of the log-in: the
// collector, the collection date, the shift, and the batch, principal OR and
// remittance date that take part without being shown.
struct PayorBlock
{
    QLabel* lblAdmission = nullptr;
    QComboBox* cboPaymentCode = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    QLineEdit* txtPrincipalOR = nullptr;
    QLineEdit* txtRemitDate = nullptr;
    QRadioButton* optBatch1 = nullptr;
    QRadioButton* optBatch2 = nullptr;
    QLineEdit* txtTotalHospbill = nullptr;
    QLineEdit* txtCollector = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QLineEdit* txtCollectionDate = nullptr;
    QLineEdit* txtShift = nullptr;
};

// The line being typed: its slip, codes and particulars.
struct LineBlock
{
    QLabel* lblChargeSlip = nullptr;
    QLineEdit* txtChargeSlip = nullptr;
    QPushButton* cmdChargeSlip = nullptr;
    QLineEdit* txtTransCode = nullptr;
    QPushButton* cmdTransactionCode = nullptr;
    QLineEdit* txtItemCode = nullptr;
    QPushButton* cmdItemCode = nullptr;
    QPlainTextEdit* txtParticulars = nullptr;
    QLineEdit* txtAccountCode = nullptr;
    QPushButton* cmdAccountCode = nullptr;
};

// The line's amounts: its discount class and percent, its amount, discount,
// net and withholding tax.
struct AmountBlock
{
    QGroupBox* fraDiscounts = nullptr;
    QComboBox* cboClass = nullptr;
    QLineEdit* txtPercent = nullptr;
    QRadioButton* optNone = nullptr;
    QLineEdit* txtGrossAmount = nullptr;
    QLineEdit* txtTotalDiscount = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtWTax = nullptr;
};

// The slip and item tabs: their grids, the line buttons and the total of
// charges.
struct GridBlock
{
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtTotalAmount = nullptr;
    FlexGrid* grdSlips = nullptr;
    FlexGrid* grdPentry = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveDetail = nullptr;
    QPushButton* cmdNext = nullptr;
};

// The applied temporary receipts: the TR box, its Add, its list and total.
struct ReceiptBlock
{
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    FlexGrid* grdTR = nullptr;
    QLineEdit* txtTRAmount = nullptr;
};

// Save, Reset and the status bar.
struct FormBlock
{
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReset = nullptr;
    QStatusBar* sbarMessage = nullptr;
    QLabel* sbarPanel1 = nullptr;
};

} // namespace payment
