#pragma once
// "MISCELLANEOUS CANCELLATION": takes back an amount of one revenue code
// outside any receipt.  The cashier picks the code (the patient look-up's
// revenue search), types the amount, and "&Save" posts one out-patient line
// with the amount negated under the receipt number "OR000000".
//
// Beyond the bare posting: the save posts only for a code the look-up found
// (the code in the box is looked up again when it was changed) and an amount
// that is a number above 0, so no empty or positive line is posted; the
// line is posted in a transaction on a connection of its own, the books
// asked of "OR000000" before the commit, a failure
// (a message of the server's included) is told the cashier and the window
// stays open, and a commit that reported an error but took effect is not
// taken for a failure.

#include <QDateTime>
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace corrections {

class frmMiscellaneousCancellation : public QDialog
{
    Q_OBJECT
public:
    explicit frmMiscellaneousCancellation(QWidget* parent = nullptr);

    // The statement that takes `amount` of the revenue code back, posted
    // by `user` under the collection date.
    static QString CancellationSQL(const QString& code, double amount, const QString& user,
                                   const QDateTime& collectionDate);

    bool ValidateCode();
    bool ValidateAmount();
    void cmdSave_Click();

private:
    // No code found: no name shown, nothing to post under.
    void showNoCode();

    QLineEdit* txtCode = nullptr;
    QPushButton* cmdCode = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

    QString m_found;  // the code the look-up found
};

} // namespace corrections
