#pragma once
// "Credit Card Report": the card payments prepared on the server in one of
// four ways (a day's payments, the batch to come as a preview or made
// final, or an earlier batch again), then the report "Credit Card
// Transactions" in a viewer inside the main window. The window closes once
// the report is on its way.

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class LeaveCheck;
}

namespace reports {

// The four ways of preparing the card report, in the order the window tests them.
enum class CardReportMode { Daily, Preview, Reprint, Final };

// The statement that prepares the report on the server: the day as
// "MM/dd/yyyy" for the daily report, the batch as typed (its apostrophes
// doubled, so that it reaches the server as it stands) for a reprint.
QString CardReportStatement(CardReportMode mode, const QString& day, const QString& batch);

class frmCCReport : public QDialog
{
    Q_OBJECT
public:
    explicit frmCCReport(QWidget* parent = nullptr);

    // The chosen option's mode.
    CardReportMode Mode() const;
    // The from date as "MM/dd/yyyy", as the daily mode last ran it.
    const QString& SelectedDate() const { return SelectedDate_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadPrintDate();
    bool txtBatch_Validate();
    void cmdBatch_Click();
    void cmdView_Click();
    void ShowCreditCardReport();
    QString fromDate() const;

    QRadioButton* optDaily_ = nullptr;
    QRadioButton* optPreview_ = nullptr;
    QRadioButton* optFinal_ = nullptr;
    QRadioButton* optBatch_ = nullptr;
    QDateEdit* dtpReportDate_[2] = {nullptr, nullptr};
    QLineEdit* txtBatch_ = nullptr;
    QPushButton* cmdBatch_ = nullptr;
    QLineEdit* txtReportDate_ = nullptr;
    QLineEdit* txtPrintDate_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    ui::LeaveCheck* batchCheck_ = nullptr;
    QString SelectedDate_;
};

} // namespace reports
