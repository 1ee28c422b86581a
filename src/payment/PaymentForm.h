#pragma once
// The blocks of fields that the payment screens lay out alike, built with
// their object names: the payor's information, the modes of payment, the
// applied temporary receipts and the status bar.  A screen keeps the
// pointers and connects what its fields do.

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;

namespace payment {

class FlexGrid;
class TextGrid;

// "Total Hospital Bills", "User", "Credit Limit", "Comp.", "Collection Date"
// and "Shift": locked boxes, passed by Enter and Tab.
struct InformationBlock
{
    QWidget* block = nullptr;
    QLineEdit* txtTotalHospbill = nullptr;
    QLineEdit* txtCollector = nullptr;
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QLineEdit* txtCollectionDate = nullptr;
    QLineEdit* txtShift = nullptr;
};
InformationBlock BuildInformation();

// Frame "Mode Of Payment": check, credit card and cash.
struct ModeOfPaymentBlock
{
    QGroupBox* frame = nullptr;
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
};
// `draweeList`, when given, lies on the drawee box (which is then hidden)
// and fills it.
ModeOfPaymentBlock BuildModeOfPayment(QWidget* draweeList = nullptr);

// Frame "TR #": the number box with "Add", the list over `list` and the total.
struct TemporaryReceiptBlock
{
    QGroupBox* frame = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    FlexGrid* grdTR = nullptr;
    QLineEdit* txtTRAmount = nullptr;
};
TemporaryReceiptBlock BuildTemporaryReceipts(TextGrid& list);

// The status bar `sbarMessage` with its first panel, which shows the hints.
struct StatusBlock
{
    QStatusBar* sbarMessage = nullptr;
    QLabel* sbarPanel1 = nullptr;
};
StatusBlock BuildStatusBar();

} // namespace payment
