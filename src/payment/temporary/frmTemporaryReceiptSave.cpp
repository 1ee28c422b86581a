// The Save of the temporary receipt screen: the payment engine's Save handler
// run on this screen with the PR series, the temporary save and posters, the
// one line of a deposit needing no slip, a short or blank tender taken, and
// no printer prompt or change dialog.
#include "frmTemporaryReceipt.h"

#include "TemporaryReceiptSave.h"

#include "payment/save/screen/SeriesSaveScreen.h"

#include <QPushButton>

namespace payment::temporary {

constexpr SeriesSaveRules TemporarySave{
    .receipt = TemporaryReceipt, .slipFreeLetters = "D", .codes = TemporaryCodes, .tender = TemporarySaveTender};

void frmTemporaryReceipt::bindSave()
{
    connect(FormBoxes().cmdSave, &QPushButton::clicked, this, &frmTemporaryReceipt::cmdSave_Click);
}

void frmTemporaryReceipt::cmdSave_Click()
{
    // A box whose check refuses what it holds (a slip box left with another
    // slip's number) keeps the cashier there: nothing is saved meanwhile.
    if (!Checks().AllowSave()) return;
    SeriesSaveScreen<TemporaryReceiptSave, TemporaryReceiptNumbering> screen(*this, TemporarySave);
    SaveHandler(screen, TemporaryLinePosters()).Run();
}

} // namespace payment::temporary
