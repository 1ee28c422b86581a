#pragma once
// A whole stored document given back in the posting's transaction: OR
// Cancellation's three buttons, TR Posting and the card transaction's
// cancellation or adjustment.  What differs between them is data (which
// document, which kind of reversal); the order of the steps is written once:
//
//   1. the server refuses a document with nothing left, or one that holds
//      anything else than the window listed ("shown");
//   2. a receipt's lines are read as they stand, on the posting's own
//      connection, the unreal rows dropped;
//   3. the document is closed: its assessment receipt cancelled (not by a
//      correction, nor by a posting), its header cancelled or adjusted (not
//      by a posting, which the caller finishes);
//   4. its lines are given back: a receipt's one by one, each line's goods
//      first (back to the stock card, or moved under the number it is
//      posted again under) and then its detail reversed (and posted again);
//      a card transaction's by the server, its detail and then its goods.

#include "DetailLine.h"

#include "services/PostingContext.h"

#include <QString>

#include <map>
#include <vector>

namespace db {
class Connection;
}

namespace reversal {

// Which document is given back: a receipt (official or temporary) whose
// lines the program reads and gives back one by one, or a card transaction
// whose lines and goods the server gives back whole.
enum class WholeDocument { Receipt, CardTransaction };

// How it is given back.  A correction is an adjustment that leaves the
// assessment receipt as it is; a posting gives a temporary receipt's lines
// back to post them again under an official number.  A card transaction is
// only cancelled or adjusted.
enum class WholeKind { Cancel, Adjust, Correct, PostAgain };

struct WholeReversalOf
{
    WholeDocument document = WholeDocument::Receipt;
    WholeKind kind = WholeKind::Cancel;
    QString number;
    // What the window listed (HeldDocument::held), for the server to hold
    // the posting to; empty when the window carries none.
    QString shown = {};
    // A receipt's: the patient type its lines are read for.
    QString patientType = {};
    // A posting's: the official number the lines are posted again under.
    QString postAgainAs = {};
};

class WholeReversal
{
public:
    // Booked on the context's day and user.  Throws std::invalid_argument
    // for a card transaction corrected or posted again: neither exists, and
    // nothing is to be half done.
    WholeReversal(WholeReversalOf of, services::PostingContext context);
    const WholeReversalOf& Of() const { return m_of; }

    // Before the transaction opens, on the program's connection: where the
    // lines the window lists keep their goods.  A revenue code the document
    // holds by the time it posts and the list did not show is looked up
    // then.
    void Prepare(const std::vector<DetailLine>& listed);

    // The statements of the reversal sent on `connection` inside its
    // transaction, each checked; the receipt's lines given back (none for a
    // card transaction).
    std::vector<DetailLine> Post(db::Connection& connection);

    // After a commit error: whether the document stands given back the way
    // this reversal gives it back (cancelled of its kind, or posted under
    // the number), read on `connection`.
    bool Stored(db::Connection& connection) const;

private:
    struct Stock
    {
        QString location, revenue;
    };
    // Each revenue code's stock location (empty for none) and stock-card
    // revenue code, looked up once per code.
    const Stock& stockOf(const QString& revenueCode);
    void giveBack(db::Connection& connection, const DetailLine& line);

    WholeReversalOf m_of;
    services::PostingContext m_context;
    std::map<QString, Stock> m_stock;
};

} // namespace reversal
