#pragma once
// The Save handler's view of a series screen (the manual OR screen, the
// temporary receipt screen): the payment screen's shared adapter with the
// kind's save and numbering, and what else differs between the kinds as
// data.  Neither asks for a printer or shows a change dialog: their
// receipts open in the receipt viewer.

#include "PaymentScreenSave.h"

#include "payment/save/SeriesReceiptSave.h"

#include <memory>

namespace payment {

struct SeriesSaveRules
{
    // The rules of the kind's receipts (what the Save's checks read of them).
    const SeriesReceiptKind& receipt;
    // The first letters of the payment codes whose one line needs no slip
    // (a deposit, a partial payment).
    const char* slipFreeLetters;
    PaymentCodeRules codes;
    TenderRules tender;

    // Whether the one line of a payment under `code` may stand without a slip.
    bool OneLineNeedsNoSlip(const QString& code) const
    {
        return !code.isEmpty() && QString::fromLatin1(slipFreeLetters).contains(code.front());
    }
};

template <class KindSave, class KindNumbering>
class SeriesSaveScreen : public PaymentScreenSave
{
public:
    SeriesSaveScreen(PaymentScreen& screen, const SeriesSaveRules& rules) : PaymentScreenSave(screen), m_rules(rules)
    {
    }

    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry&) override
    {
        return std::make_unique<KindNumbering>();
    }
    std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& entry, db::ConnectionPtr connection,
                                      ReceiptNumbering& numbering, const LinePosters& posters,
                                      const services::PostingContext& context) override
    {
        return std::make_unique<KindSave>(entry, std::move(connection), numbering, posters, context);
    }
    bool OneLineNeedsNoSlip(const QString& code) const override { return m_rules.OneLineNeedsNoSlip(code); }
    const PostingRules& Posting() const override { return m_rules.receipt.posting(); }
    PaymentCodeRules CodeRules() const override { return m_rules.codes; }
    TenderRules Tendering() override { return m_rules.tender; }

private:
    const SeriesSaveRules& m_rules;
};

} // namespace payment
