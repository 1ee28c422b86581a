#pragma once
// "Total Monthly Collection": the month's receipts prepared on the server
// and proposed as a text the user may correct, with the head cashier's name,
// then the report of the month's collection in a viewer inside the main
// window. The window closes once the report is on its way.

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace reports {

class frmTotalMonthlyCollection : public QDialog
{
    Q_OBJECT
public:
    explicit frmTotalMonthlyCollection(QWidget* parent = nullptr);

    // The first day of the chosen month, "MM/01/yyyy", as last computed.
    const QString& SelectedDate() const { return SelectedDate_; }
    // The longest receipts text the report takes.
    static constexpr int ReceiptsLength = 254;

private:
    void computeSelectedDate();
    // Leaving the picker: the month's receipts prepared and proposed.
    void LoadReceipts();
    void cmdView_Click();

    QDateEdit* dtpReportDate_ = nullptr;
    QLineEdit* txtCollectorName_ = nullptr;
    QLineEdit* txtReceipt_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QString SelectedDate_;
};

} // namespace reports
