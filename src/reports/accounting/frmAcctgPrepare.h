#pragma once
// "Prepare Data for Accounting": hands one day's cash receipts to the
// accounting books, unless accounting has taken that day in already. The
// day is checked both when the focus leaves the date picker and again when
// "&Process" runs, so that no day reaches the books twice; the window closes
// once the day is processed.

#include <QDate>
#include <QDialog>

class QDateEdit;
class QPushButton;

namespace reports {

// The check of a day in the accounting link, and the hand-over of the day,
// both with the day written "MM/dd/yyyy" whatever the workstation's locale.
QString AcctgLinkQuery(QDate day);
QString AcctgCashReceiptsStatement(QDate day);

class frmAcctgPrepare : public QDialog
{
    Q_OBJECT
public:
    explicit frmAcctgPrepare(QWidget* parent = nullptr);

    // Whether accounting has not yet taken the day in: no link row of the
    // day, or a first row without a status. Says so when it has.
    bool IsReportDateOpen();

private:
    void cmdProcess_Click();

    QDateEdit* dtpReportDate_ = nullptr;
    QPushButton* cmdProcess_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

} // namespace reports
