#pragma once
// What every look-up class shares: Validate turns a typed code into a record.
// An exact code is loaded at once; a code that is not exact but matches
// something offers the candidates in a pick list and loads the row chosen;
// a code that matches nothing says "Item does not exists.".  The look-ups
// only read, on the program's connection, and let database errors reach the
// calling screen.
//
// A class gives its statements as one function of a mode (0 the pick list's
// query, 1 the exact look-up, 2 the count, 3 the quiet exact search) and
// fills its properties from a row in Fill; the steps between are here.
// Every text is embedded with its apostrophes doubled, so that a typed
// apostrophe is looked up as it is rather than breaking the statement.
// Columns are read so that a Null gives empty text, 0, False or no date.

#include "platform/db/Recordset.h"

#include <QString>

#include <functional>

namespace lookups {

class PickListWindow;

enum LookupMode { ListMode = 0, ExactMode = 1, CountMode = 2, SearchMode = 3 };

// The SQL text of a mode with the text embedded.
using LookupStatement = std::function<QString(int mode, const QString& text)>;

// A procedure call with the mode and one text: "proc '1','text'".
QString ModeCall(const QString& procedure, int mode, const QString& text);

struct LookupPlan
{
    LookupStatement statement;
    PickListWindow* window = nullptr;  // where the candidates are offered
    QString caption;
    // Mode 1 first: exactly one row is the record.  Without it the pick list
    // opens whenever anything matches, a single match included.
    bool exactStep = true;
    // The candidates are counted as the rows of the count statement (rather
    // than read from its column RecCount).
    bool countRows = false;
    // The chosen code is handed back in the caller's text.
    bool returnChoice = false;
    // What the count under the list calls the rows (empty: the window's own
    // word for them).
    QString totalCaption = QString();
};

class LookupRecord
{
public:
    virtual ~LookupRecord() = default;

protected:
    // The shared steps of Validate.  True when a record was found or chosen,
    // and then Fill has run on it; False after the message or when the
    // cashier left the list without choosing, the properties unchanged.
    bool ValidateWith(const LookupPlan& plan, QString& code);

    // A look-up without message or pick list: fills from the first row of
    // the statement when there is one; true when there was.
    bool FindWith(const QString& sql);

    virtual void Fill(const db::Recordset& row) = 0;
};

// Opens a look-up's statement on the program's connection.
db::Recordset OpenLookup(const QString& sql);

// Shows "Item does not exists.".
void ItemDoesNotExist();

} // namespace lookups
