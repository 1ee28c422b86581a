#pragma once
// "OR Detailed Cancellation": a supervisor reverses chosen lines of a stored
// official receipt instead of the whole receipt.  The number is typed whole;
// a cancelled receipt or one not on file is refused; the receipt's lines are
// listed with a check box each, and "&Adjust tagged items" posts every
// tagged line with an amount, after a confirmation, as one call each of
// billing..sp_Cash_CancelORDetail_Detailed.
//
// Beyond the bare posting: the window never takes the place of the
// program's connection; the posting runs in one transaction on a connection
// of its own, and a failure rolls it all back and says so, the window
// staying usable; the collection date goes as "MM/dd/yyyy" and a line
// without a VAT as 0; with nothing tagged nothing is posted and no success
// is told; every text embedded in the calls is made safe.

#include "platform/db/Currency.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace db {
class Recordset;
}

namespace corrections {

// One listed line as billing..sp_Cash_OR_Detail gives it: what its call
// posts, kept as read, whatever the grid's cells show or however the
// grid is sorted.
struct AdjustableLine
{
    // The line of the record the result stands on.
    static AdjustableLine FromRecord(const db::Recordset& record);

    QString admNo;
    QString revenue;
    QString code;
    // None when the line holds no amount: such a line is never posted.
    std::optional<db::Currency> amount;
    QString transType;
    QString hospNo;
    QString room;
    QString discType;
    QString group;
    QString doctorId;
    double quantity = 0;
    QString chargeSlip;
    QString cashId;
    db::Currency taxWithheld;
    QString pfTaken;
    // 0 for none.
    db::Currency vTax;
};

class frmORDetailedCancellation : public QDialog
{
    Q_OBJECT
public:
    explicit frmORDetailedCancellation(QWidget* parent = nullptr);

    // The look-up of the number in the box; false when the box is empty
    // (the focus then stays in it).
    bool ValidateORNumber();
    // The 19 columns, the list left disabled.
    void InitDetailColumns();
    // The receipt's lines for the number in the box.
    void LoadDetails();
    // Confirms, then posts the tagged lines.
    void cmdCancel_Click(int index);

    // The call that adjusts one listed line: the line, its DR/CR and the
    // receipt number.
    static QString CancelDetailedSQL(const AdjustableLine& line, const QString& drCr, const QString& receiptNumber);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void headingClicked(int column);
    void enableAdjust(bool on);
    // Nothing of a receipt listed: no payor, no line, nothing to tag.
    void showNoReceipt();

    QLineEdit* txtORNumber = nullptr;
    QLineEdit* txtReceivedFrom = nullptr;
    QTreeWidget* grdDetails = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    QPushButton* cmdAdjust = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* Animation2 = nullptr;

    // The listed lines in the order read; each grid row names its own.
    std::vector<AdjustableLine> m_lines;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QString m_accepted;
    bool m_closing = false;
};

} // namespace corrections
