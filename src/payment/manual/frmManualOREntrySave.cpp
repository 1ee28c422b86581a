// The Save of the manual OR screen: the payment engine's Save handler run on
// this screen with the manual series, the manual save and posters, the one
// line of a deposit or partial payment needing no slip, a short tender
// taken, and no printer prompt or change dialog.
#include "frmManualOREntry.h"

#include "ManualReceiptNumbering.h"
#include "ManualReceiptSave.h"

#include "payment/save/screen/PaymentScreenSave.h"

#include <QLineEdit>
#include <QPushButton>

namespace payment::manual {

class frmManualOREntry::SaveScreen : public PaymentScreenSave
{
public:
    explicit SaveScreen(frmManualOREntry& f) : PaymentScreenSave(f), f(f) {}

    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry&) override
    {
        return std::make_unique<ManualReceiptNumbering>();
    }
    std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& entry, db::ConnectionPtr connection,
                                      ReceiptNumbering& numbering, const LinePosters& posters) override
    {
        return std::make_unique<ManualReceiptSave>(entry, std::move(connection), numbering, posters);
    }
    bool OneLineNeedsNoSlip(const QString& code) const override
    {
        return code.startsWith('P') || code.startsWith('D');
    }
    const PostingRules& Posting() const override { return ManualPostingRules(); }
    PaymentCodeRules CodeRules() const override { return ManualCodes; }
    TenderRules Tendering() override { return ManualTender; }
    void ShowTender(const Tender& tender) override
    {
        f.m_tender.ShowTender(tender);
    }

private:
    frmManualOREntry& f;
};

void frmManualOREntry::bindSave()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmManualOREntry::cmdSave_Click);
}

void frmManualOREntry::cmdSave_Click()
{
    if (!fieldsAllowSave()) return;
    SaveScreen screen(*this);
    SaveHandler(screen, ManualLinePosters()).Run();
}

} // namespace payment::manual
