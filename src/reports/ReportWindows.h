#pragma once
// What the report windows that prepare their data on the server share.

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace db {
class Connection;
}

namespace reports {

// A report window's name and caption, on a fixed-size dialog frame with
// only a title and a close button.
void SetUpReportDialog(QWidget* dialog, const char* name, const char* caption);

// A text box the user cannot type in.
QLineEdit* ReadOnlyBox(QWidget* parent, const char* name);

// The buttons "&View Report" (cmdView) and "&Cancel" (cmdCancel) at the
// right of a row added to the layout; Enter in a field does not press them.
struct ViewButtons
{
    QPushButton* view;
    QPushButton* cancel;
};
ViewButtons AddViewButtons(QWidget* parent, QBoxLayout* layout);

// Registers the report windows of the card and accounting reports
// ("frmCCReport", "frmTotalMonthlyCollection", "frmAcctgPrepare") with the
// screen registry.
void RegisterCardAndAccountingScreens();

} // namespace reports
