#pragma once
// "Cashier's Environment Setting": the numbers the next receipts of this
// cashier's terminal will carry (OR, VAT OR, PR and manual OR counters with
// their suffixes), the collection date and the shift. Proceed makes them the
// working values, stores the counters in the terminal record and writes the
// principal-OR record, both in one transaction.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace services {

// The terminal record as the dialog shows it (counters without their "OR" or
// "PR" letters, the suffixes the edition offers).
struct TerminalBoxes
{
    QString ORNumber;
    QString ORNumberV;
    QString PRNumber;
    QString DiagnosticNumber;
    QString ManualORNumber;
    QString Suffix;
    QString ManualSuffix;
    QString PrincipalOR;
    QString Batch;
};

class frmOptions : public QDialog
{
    Q_OBJECT

public:
    // The load of the dialog: resets ManualORMode, lays it out for one or two
    // OR series, reads the shifts and chooses the default shift from the
    // server's hour.
    explicit frmOptions(QWidget* parent = nullptr);

    // True until a Proceed has been saved.
    bool UnloadAll() const { return unloadAll_; }
    // Checks the inputs; ValidationMessage() says what is wrong, empty when
    // they are valid.
    bool InputsValid();
    const QString& ValidationMessage() const { return validationMessage_; }
    // Lays the dialog out for one OR series (no VAT receipts).
    void LoadForm();

    // Fills the boxes from the terminal record, the collection date and the
    // remittance date; the receipt type comes from the working value.
    void Fill(const TerminalBoxes& terminal, const QDateTime& collectionDate, const QDate& remitDate);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void loadShifts();
    void chooseDefaultShift();
    void cmdOR_Click(int index);
    bool save();

    bool unloadAll_ = true;
    QString validationMessage_;
    // Shift number and begin hour of each item of the shift list.
    std::vector<QString> ShiftNumbers_;
    std::vector<qint16> ShiftBeginHours_;
    // The collection date's time of day, kept as the server gave it.
    QTime collectionTime_;

    QLabel* lblORNumber_ = nullptr;
    QLabel* lblORNumberV_ = nullptr;
    QLabel* lblSuffixV_ = nullptr;
    QLineEdit* txtCashier_ = nullptr;
    QLineEdit* mskORNumber_ = nullptr;
    QLineEdit* mskSuffix_ = nullptr;
    QLineEdit* mskORNumberV_ = nullptr;
    QLineEdit* mskSuffixV_ = nullptr;
    QLineEdit* mskPRNumber_ = nullptr;
    QLineEdit* mskManualORNumber_ = nullptr;
    QLineEdit* mskManualSuffix_ = nullptr;
    QLineEdit* mskDiagnosticNumber_ = nullptr;
    QLineEdit* mskPrincipalOR_ = nullptr;
    QDateEdit* dtpCutOff_ = nullptr;
    QDateEdit* dtpRemittance_ = nullptr;
    QComboBox* cmbShift_ = nullptr;
    QComboBox* cmbReceipt_ = nullptr;
    QRadioButton* optBatch1_ = nullptr;
    QRadioButton* optBatch2_ = nullptr;
    QCheckBox* chkManualOR_ = nullptr;
    QPushButton* cmdProceed_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace services
