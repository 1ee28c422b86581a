#pragma once
// "Cash Position Report": the cashier's cash position of one report date:
// the balance brought forward, plus the day's receipts, less the checks paid
// out, giving the net cash; stored and printed with ReportCashPosition.rpt.
// The opener sets ReportDate before showing it.

#include "platform/db/Currency.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace printing {

// What the dialog loads for a report date.
struct CashPosition {
    db::Currency Balance;
    QString ReceiptSeries;
    db::Currency ReceiptAmount;
    QString ReceiptNotes;
    QString CheckSeries;
    db::Currency CheckAmount;
    QString Notes;
    db::Currency NetCash() const { return Balance + ReceiptAmount - CheckAmount; }

    // The forwarded balance, the day's receipt series when the forwarded row
    // has none, and the stored notes and checks; Null amounts read as 0.
    static CashPosition Load(const QString& reportDate);
};

class frmCashPosition : public QDialog {
    Q_OBJECT
    // Setting keeps the date; reading gives the empty text.
    Q_PROPERTY(QString ReportDate READ ReportDate WRITE SetReportDate)
public:
    explicit frmCashPosition(QWidget* parent = nullptr);

    QString ReportDate() const { return QString(); }
    void SetReportDate(const QString& date);

    // Loads the position of the report date into the boxes.
    void Load();
    void ComputeNetCash();
    // Save & Print: stores the position, shows the report, closes.
    void cmdSave_Click();

    // The statement that stores the boxes' values.
    QString UpdatePositionSQL() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool CheckAmountBox(QLineEdit* box);
    void PrintCashPosition();

    QString m_reportDate;
    bool m_loaded = false;
    QLineEdit* txtBalance = nullptr;
    QLineEdit* txtReceiptSeries = nullptr;
    QLineEdit* txtReceiptAmount = nullptr;
    QPlainTextEdit* txtReceiptNotes = nullptr;
    QLineEdit* txtCheckSeries = nullptr;
    QLineEdit* txtCheckAmount = nullptr;
    QLineEdit* txtNetCash = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace printing
