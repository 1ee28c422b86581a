#pragma once
// "Daily Summary": the figures of a cashier's day that the server does not
// hold (beginning balance, amount for deposit, card amounts collected and
// not), with the day's in-patient collection read from the server, shown in
// the cashier's report. The window stays open after each report, so the
// cashier can change a figure or the date and show it again.

#include <QDialog>

class QDateEdit;
class QLineEdit;

namespace reports {

class frmDailySummary : public QDialog
{
    Q_OBJECT
public:
    explicit frmDailySummary(QWidget* parent = nullptr);

    // The report's values by parameter name (upper case), from the boxes as
    // they stand and the given in-patient amount.
    QVariantMap ReportValues(double inpatient) const;
    // The in-patient collection of the report date: the first row's Amount,
    // 0 when there is no row or it is Null.
    double InpatientAmount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdReport_Click(int index);
    void ShowCashierReport();
    QString reportDate() const;
    // The leave check of an amount box.
    bool amountLeft(QLineEdit* box);

    QDateEdit* dtReportDate_ = nullptr;
    QLineEdit* mskBalance_ = nullptr;
    QLineEdit* mskUncollectedCC_ = nullptr;
    QLineEdit* mskCollectedCC_ = nullptr;
    QLineEdit* mskDeposit_ = nullptr;
    QLineEdit* txtEncoder_ = nullptr;
};

} // namespace reports
