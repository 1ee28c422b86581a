// The Save of the temporary receipt screen: the payment engine's Save handler
// run on this screen with the PR series, the temporary save and posters, the
// one line of a deposit needing no slip, a short or blank tender taken, and
// no printer prompt or change dialog.
#include "frmTemporaryReceipt.h"

#include "TemporaryReceiptNumbering.h"
#include "TemporaryReceiptSave.h"

#include "payment/save/screen/PaymentScreenSave.h"

#include <QPushButton>

namespace payment::temporary {

class frmTemporaryReceipt::SaveScreen : public PaymentScreenSave
{
public:
    explicit SaveScreen(frmTemporaryReceipt& f) : PaymentScreenSave(f) {}

    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry&) override
    {
        return std::make_unique<TemporaryReceiptNumbering>();
    }
    std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& entry, db::ConnectionPtr connection,
                                      ReceiptNumbering& numbering, const LinePosters& posters) override
    {
        return std::make_unique<TemporaryReceiptSave>(entry, std::move(connection), numbering, posters);
    }
    bool OneLineNeedsNoSlip(const QString& code) const override { return code.startsWith('D'); }
    const PostingRules& Posting() const override { return TemporaryPostingRules(); }
    PaymentCodeRules CodeRules() const override { return TemporaryCodes; }
    TenderRules Tendering() override { return TemporarySaveTender; }
};

void frmTemporaryReceipt::bindSave()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmTemporaryReceipt::cmdSave_Click);
}

void frmTemporaryReceipt::cmdSave_Click()
{
    // A box whose check refuses what it holds (a slip box left with another
    // slip's number) keeps the cashier there: nothing is saved meanwhile.
    if (!fieldsAllowSave()) return;
    SaveScreen screen(*this);
    SaveHandler(screen, TemporaryLinePosters()).Run();
}

} // namespace payment::temporary
