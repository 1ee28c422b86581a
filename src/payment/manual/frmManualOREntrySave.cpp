// The Save of the manual OR screen: the payment engine's Save handler run on
// this screen with the manual series, the manual save and posters, the one
// line of a deposit or partial payment needing no slip, a short tender
// taken and shown, and no printer prompt or change dialog.
#include "frmManualOREntry.h"

#include "ManualReceiptSave.h"

#include "payment/save/screen/SeriesSaveScreen.h"

#include <QLineEdit>
#include <QPushButton>

namespace payment::manual {

constexpr SeriesSaveRules ManualSave{
    .receipt = ManualReceipt, .slipFreeLetters = "PD", .codes = ManualCodes, .tender = ManualTender};

class frmManualOREntry::SaveScreen : public SeriesSaveScreen<ManualReceiptSave, ManualReceiptNumbering>
{
public:
    explicit SaveScreen(frmManualOREntry& f) : SeriesSaveScreen(f, ManualSave), f(f) {}

    void ShowTender(const Tender& tender) override { f.Tenders().ShowTender(tender); }

private:
    frmManualOREntry& f;
};

void frmManualOREntry::bindSave()
{
    connect(FormBoxes().cmdSave, &QPushButton::clicked, this, &frmManualOREntry::cmdSave_Click);
}

void frmManualOREntry::cmdSave_Click()
{
    if (!Checks().AllowSave()) return;
    SaveScreen screen(*this);
    SaveHandler(screen, ManualLinePosters()).Run();
}

} // namespace payment::manual
