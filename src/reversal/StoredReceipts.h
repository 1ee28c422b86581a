#pragma once
// What the windows that reverse a stored receipt share: the look-up of the
// receipt's header with its refusals, the detail grid of its lines, the
// supervisor's right over official receipts, and the check of a number box
// when the cashier leaves it.

#include "controls/FlexGrid.h"
#include "controls/TextGrid.h"
#include "services/ReceiptReversal.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace db {
class Connection;
}

namespace payment {

// The header of a stored receipt as billing..sp_Cash_LoadORNumber answers
// for it (the first row).
struct StoredReceiptHeader
{
    QString status;
    std::optional<QDateTime> cutOffDate;
    QString paymentFrom;   // empty for Null
    QString idNum;         // empty for Null
    QString hospnum;
    // "I" when the ID number reads as a number, else "O".
    QString PatientType() const;
};

// Reads the header on the program's connection; nullopt when the receipt
// is not on file.  The number is made safe.  Database errors reach the caller.
std::optional<StoredReceiptHeader> LoadReceiptHeader(const QString& number);

// The refusals of a window's look-up, each shown as given with the number
// where "%1" stands; an empty text does not refuse.
struct ReceiptRefusals
{
    QString notOnFile;         // information icon, no title
    QString cancelled;         // status "C": exclamation icon, `title`
    QString posted;            // status "P": exclamation icon, `title`
    QString title;
    // Refuses a receipt of another collection date than the working value
    // CutOffDate (information icon, no title).
    QString otherDate;
};

// Shows the refusal that applies to the header and returns true, or returns
// false when the receipt is accepted.
bool RefuseReceipt(const QString& number, const std::optional<StoredReceiptHeader>& header,
                   const ReceiptRefusals& refusals);

// What a window that gives back part of a receipt says when the receipt
// holds nothing more to give back.
QString NothingLeftToGiveBack(const QString& number);
// The server's refusal of a whole receipt, temporary receipt or card
// transaction of which nothing is left ("give back" or "post" it), as a
// posting sends it first in its transaction (billing..spCash_RefuseNothingLeft).
QString RefuseNothingLeftSQL(const QString& number, const QString& action);
// That refusal's text when nothing of `number` is left to give back, asked
// on `connection`; empty when something is.
QString NothingLeftRefusal(db::Connection& connection, const QString& number);

// Whether the user holds the supervisor's right over official receipts: a
// capital "S" in the main window's CurrentUserRights (the logged-in user's
// rights when no main window is there).
bool HasOfficialReceiptRight();

// The detail lines of a receipt (billing..spCash_ORDetail) behind the
// grid's fixed column 0: the result's column k is grid column k, row 0
// holds the result's column names.  Column 0 is 500 twips wide and columns 6
// to 12 are hidden.
class ReceiptDetailGrid
{
public:
    explicit ReceiptDetailGrid(QWidget* parent);
    controls::FlexGrid* View() const { return m_view; }
    controls::TextGrid& Grid() { return m_grid; }

    // Fills the grid for the receipt and patient type on the program's
    // connection; the number is made safe.
    void Bind(const QString& number, const QString& patientType);
    // Fills the grid with what the query answers on the program's connection.
    void BindQuery(const QString& sql);
    // The data rows, as the postings read them (row count taken once).
    std::vector<services::DetailLine> Lines() const;
    // The statement that lists the receipt's lines for the patient type.
    static QString DetailSQL(const QString& number, const QString& patientType);

private:
    controls::TextGrid m_grid;
    controls::FlexGrid* m_view;
};

// The receipt's lines as they stand now, read on `connection` (the
// posting's, inside its transaction): what the receipt still holds, in the
// rows the grid would show.
std::vector<services::DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                                  const QString& patientType);

// Where each revenue code keeps its goods (its stock location, empty for
// none, and its stock-card revenue code), looked up on the program's
// connection once per code: a posting looks up the codes its window lists
// before its transaction opens, and one its transaction meets besides when
// it meets it.
class RevenueStock
{
public:
    struct Stock
    {
        QString location, revenue;
    };
    const Stock& Of(const QString& revenueCode);

private:
    std::map<QString, Stock> m_stock;
};

// Checks `box` when the focus leaves it for another control of its window
// that validates (every one but those in `skip`), unless it holds the text
// `validate` last accepted.  A refused text keeps the focus in the box.
void ValidateOnLeave(QLineEdit* box, std::function<bool()> validate, std::vector<QWidget*> skip);
// Makes the next leave of such a box check it again, whatever it holds
// (what the check means has changed).
void RecheckOnLeave(QLineEdit* box);

// The window's action buttons "cmdCancel(0)", "cmdCancel(1)" ... with these
// captions, disabled, each calling `clicked` with its index, then "&Close"
// (which Esc presses too), added to `row`.  The Close button is the last.
std::vector<QPushButton*> AddActionButtons(QDialog* dialog, QBoxLayout* row, const QStringList& captions,
                                           const std::function<void(int)>& clicked);

// A reversing window's posting: the pressed button disabled and the
// hourglass up, `prepare` (the look-ups, before the transaction opens),
// then the statements in one transaction (services::RunPosting).  A failure
// of either is told the cashier (naming `what` and what the posting does to
// it, `done`: "cancelled", "posted" ..., titled with the window's caption)
// and the button is enabled again.  A refusal of what the receipt no
// longer holds is final: the cashier is told what is left, without an
// invitation to try again, and `refused` reloads what the window shows from
// what is still held.  True when posted.
bool PostFromWindow(QWidget* window, const QString& what, QPushButton* pressed, const std::function<void()>& prepare,
                    const std::function<void(db::Connection&)>& statements,
                    const std::function<bool(db::Connection&)>& posted, const QString& done = "posted",
                    const std::function<void()>& refused = {});

} // namespace payment
