#pragma once
// "TR Posting": turns one saved temporary receipt (a PR number) into the
// next official receipt of the terminal's computerized non-VAT series.  The
// cashier types the PR number; the dialog refuses one not on file,
// cancelled or already posted, shows its payor, report date and lines, and
// proposes the next free OR number.  "&Post TR" reverses every line under
// the PR and posts it again under the OR, moves the stock card and the
// charge slips from the PR to the OR and stores the terminal's counters, all
// in one transaction on a connection of its own; then it prints the OR,
// closes, and brings up the cash-transaction screen.
//
// Beyond the bare posting:
//   - the OR number (proposed or typed) must read as "OR", digits and the
//     series suffix, with neither spelling of its counter (seven digits, or
//     the cash screen's six) on file: checked when the box is left and again
//     inside the posting, so one official number is never issued twice;
//   - the counter stored is the higher of the typed and the proposed
//     counter, plus one, and the working value follows only after the
//     commit;
//   - the posting reverses the PR that was looked up, whatever the box
//     holds by then, and posts what the PR still holds when its transaction
//     reads it (a refund or memo made since the look-up is not posted
//     again); a PR with nothing left is refused;
//   - a failure rolls everything back and says so, the dialog stays open;
//     a printing failure after the commit says posted but not printed.

#include "reversal/ReceiptDetailGrid.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace payment::temporary {

class frmTRPosting : public QDialog
{
    Q_OBJECT
public:
    explicit frmTRPosting(QWidget* parent = nullptr);

    // The look-up of the PR in the box; false when it was refused.
    bool ValidatePRNumber();
    // The next free number of the series from the working value ORNumber on;
    // ORNumber is left at it.  Taken numbers are skipped without a word.
    QString FindNextReceiptNumber();
    // Asks, then posts.
    void cmdCancel_Click(int index);
    // The posting of the accepted PR under the number in txtORNumber.
    void PostTemporaryReceipt(int index);

    // Whether `number` is an OR of the series that is not on file (read on
    // `connection`); the counter it carries, or nullopt and the refusal.
    struct ORCheck
    {
        std::optional<double> counter;
        QString refusal;
    };
    static ORCheck CheckORNumber(const QString& number, db::Connection& connection);
    // The counter of a number written "OR", digits and the series suffix.
    static std::optional<double> ORCounter(const QString& number);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool validateORNumber();
    void printReceipt(const QString& orNumber, const std::vector<reversal::DetailLine>& lines);

    QLineEdit* txtPRNumber = nullptr;
    QLineEdit* txtReceivedFrom = nullptr;
    QLineEdit* txtORNumber = nullptr;
    QLineEdit* txtCutOffDate = nullptr;
    QPushButton* cmdPost = nullptr;
    QPushButton* cmdClose = nullptr;
    std::unique_ptr<reversal::ReceiptDetailGrid> m_details;

    QString m_acceptedPR;
    QString m_idNum;
    QString m_patientType;
};

} // namespace payment::temporary
