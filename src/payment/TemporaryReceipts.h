#pragma once
// Temporary receipts (PR numbers) applied to a payment: each number typed is
// looked up on the server; cancelled and posted receipts and numbers already
// listed are refused, the others are listed with their amount and added to
// the total.  The list is a TextGrid without heading row: column 0 the
// number, column 1 the amount, both as the server returns them, then the
// patient's ID number and name, out of sight.  A patient's temporary receipt
// is refused on a payment that names other patients only (MayApplyReceiptOf).

#include "payment/entry/Grids.h"

#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"

#include <QString>

namespace payment {

class TemporaryReceipts
{
public:
    enum class Outcome { Empty, NotOnFile, Cancelled, Posted, NothingLeft, OtherPatient, AlreadyAdded, Added };

    struct Result
    {
        Outcome outcome = Outcome::Empty;
        QString number;          // the number looked up, "PR" in front
        // The message for the cashier; empty for Empty and Added.
        QString message;
        ui::Icon icon = ui::Icon::None;
        QString title;           // empty: no title of its own
        // The number box is emptied (accepted or duplicate).
        bool clearBox() const { return outcome == Outcome::Added || outcome == Outcome::AlreadyAdded; }
        // The focus stays in the number box.
        bool keepFocus() const
        {
            return outcome == Outcome::NotOnFile || outcome == Outcome::Cancelled || outcome == Outcome::Posted
                   || outcome == Outcome::NothingLeft || outcome == Outcome::OtherPatient;
        }
    };

    // `screenCaption`: the title of the cancelled and posted messages.
    TemporaryReceipts(TextGrid& list, QString screenCaption);

    // Looks the typed number up on the connection ("PR" is put in front when
    // it does not begin with it) and lists it when it may be applied to the
    // payment under `idNum` holding `slips`: one given back whole (refunded,
    // its lines adjusted) is refused, and what one holds is kept with it for
    // the save.
    Result Add(const QString& typed, db::Connection& connection, const QString& idNum, const TextGrid& slips);
    // Takes a listed receipt off again (one the save refused).
    void Remove(const QString& number);

    // The sum of the amounts as plain number text ("1500.5"), empty while
    // nothing is listed.
    const QString& Total() const { return m_total; }
    void Clear();

private:
    void total();

    TextGrid& m_list;
    QString m_caption;
    QString m_total;
};

} // namespace payment
