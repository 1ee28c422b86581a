/*
 * Tests a payment's entry just as it stands and answers with the first refusal found, or with
 * nothing. The line checks walk the slip and item grids from row 1 and stop at the first failing
 * row, so the order of the tests decides which message is shown. The tender check builds on
 * CheckCashTendered and adds the applied receipts, while the last two functions compare totals and
 * return a plain bool. No state is kept between calls, and the entry is only read.
 */
#include "SaveChecks.h"

#include "payment/entry/PaymentModes.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "services/Module1.h"

namespace payment {

namespace {

SaveRefusal lineRefusal(const QString& what, int number, const EntryMessage& message)
{
    // The trouble lies in a grid row, so no payment box is named; icon and buttons stay those of
    // the message passed in.
    return {EntryMessage{what + " " + QString::number(number) + ": " + message.text, message.icon, message.buttons},
            PaymentBox::None};
}

// The amount box's check on a line's amount as the box held it: a credit
// line of CA (and, by the rules, CI) holds it negated.
std::optional<EntryMessage> checkTypedAmount(const CellValue& amount, bool creditLine, const QString& paymentCode,
                                             const PaymentCodeRules& rules)
{
    if (!creditLine || !IsCashPaymentCode(paymentCode, rules)) return CheckLineAmount(amount, paymentCode, rules);
    const std::optional<db::Currency> held = ReadMoney(amount);
    // Text that is not money cannot be negated, so it goes on as it is and CheckLineAmount words
    // the refusal.
    if (!held) return CheckLineAmount(amount, paymentCode, rules);
    // A credit line holding -500 is checked as 500, while one holding 500 is checked as -500.
    return CheckLineAmount(CellValue(QVariant::fromValue(-*held)), paymentCode, rules);
}

// A line's discount above what it discounts (MostLineDiscount: its amount,
// less a company's withholding tax) would store a negative line, whichever
// way it came into the line: typed, a class's rates, a pharmacy's stored
// discounts.
std::optional<EntryMessage> discountAboveLine(const TextGrid& slips, int row, const QString& paymentCode)
{
    const bool company = paymentCode.left(2) == "CO";
    // With an amount of 1,000 and withholding tax of 20, a company line takes a discount of up to
    // 980; under other codes the tax is left out and the limit is 1,000.
    const db::Currency most =
        MostLineDiscount(ValueAt(slips, row, SlipCol::Amount).MoneyOrZero(),
                         company ? ValueAt(slips, row, SlipCol::WithholdingTax).MoneyOrZero() : db::Currency());
    // A discount equal to the limit passes, leaving a line of zero.
    if (ValueAt(slips, row, SlipCol::DiscAmount).MoneyOrZero() <= most) return std::nullopt;
    return DiscountAboveLineMessage(most);
}

std::optional<EntryMessage> checkMoney(const CellValue& amount, const QString& paymentCode)
{
    // Zero and negative amounts pass here; CheckLineAmount is called only to word the refusal of
    // something that is not money.
    if (ReadMoney(amount)) return std::nullopt;
    return CheckLineAmount(amount, paymentCode);
}

} // namespace

// Slip lines come first, then the marked items in cash-item mode, then the overall discount. A
// grid that is absent skips its part instead of refusing the save.
std::optional<SaveRefusal> CheckLinesToSave(const ReceiptEntry& entry, const PaymentCodeRules& rules)
{
    const QString& code = entry.paymentCode;
    if (entry.slips) {
        const TextGrid& slips = *entry.slips;
        // Row 0 is skipped, so r is also the line number the message shows.
        for (int r = 1; r < slips.Rows(); ++r) {
            if (!IsPaymentLine(slips, r, code)) continue;
            const CellValue amount = ValueAt(slips, r, SlipCol::Amount);
            // A loaded slip's amount comes from its department: it only has
            // to be money.  The walk-in purchase's line sums its items.
            const bool typed = slips.TextMatrix(r, SlipCol::Mark) != "*" && !entry.cashItemMode;
            const std::optional<EntryMessage> refused =
                typed ? checkTypedAmount(amount, slips.TextMatrix(r, SlipCol::DrCr) == "C", code, rules)
                      : checkMoney(amount, code);
            // The amount is tested before the discount: discountAboveLine reads an unreadable
            // amount as zero and would blame the discount instead.
            if (refused) return lineRefusal("Line", r, *refused);
            if (const auto above = discountAboveLine(slips, r, code)) return lineRefusal("Line", r, *above);
        }
    }
    if (entry.cashItemMode && entry.items) {
        const TextGrid& items = *entry.items;
        for (int r = 1; r < items.Rows(); ++r) {
            // On an item row the "*" selects the row for checking, whereas on a slip row it
            // exempts the amount from the typed check.
            if (items.TextMatrix(r, ItemCol::Mark) != "*") continue;
            if (const auto refused = CheckLineAmount(ValueAt(items, r, ItemCol::GrossAmount), code))
                return lineRefusal("Item", r, *refused);
            const db::Currency most = MostLineDiscount(ValueAt(items, r, ItemCol::GrossAmount).MoneyOrZero());
            if (ValueAt(items, r, ItemCol::Discount).MoneyOrZero() > most)
                return lineRefusal("Item", r, DiscountAboveLineMessage(most));
        }
    }
    if (entry.slips && entry.items && !entry.discount.Blank()) {
        // The overall discount comes off the lines' total: never below zero.
        const std::optional<db::Currency> overall = entry.discount.Money();
        const std::optional<db::Currency> lines = LinesTotal(*entry.slips, *entry.items, entry.cashItemMode, code);
        // Lines coming to 500 take an overall discount of 500 but not of 501. If either figure
        // cannot be read nothing is refused here, but ChargesAgree returns false for the same
        // entry.
        if (overall && lines && *overall > MostLineDiscount(*lines))
            return SaveRefusal{DiscountAboveLineMessage(MostLineDiscount(*lines)), PaymentBox::None};
    }
    return std::nullopt;
}

namespace {

SaveRefusal slipRefusal(const QString& text)
{
    return {EntryMessage{text, ui::Icon::Information, ui::Buttons::OKOnly}, PaymentBox::None};
}

} // namespace

// Works in two passes: each slip line is matched to its items, then each item to a line that pays
// it. The second pass finds items whose line is gone, which the first cannot see.
std::optional<SaveRefusal> CheckSlipLines(const ReceiptEntry& entry, const PostingRules& rules)
{
    // A deposit's, a bill's and a company's lines are posted whole, without
    // their items.
    if (!entry.slips || !entry.items || entry.paymentCode.isEmpty() || !PaysSlips(entry.paymentCode, rules))
        return std::nullopt;
    const TextGrid& slips = *entry.slips;
    const TextGrid& items = *entry.items;
    const QString line = "Line ";
    for (int r = 1; r < slips.Rows(); ++r) {
        const QString reference = slips.TextMatrix(r, SlipCol::Reference);
        const bool loaded = slips.TextMatrix(r, SlipCol::Mark) == "*";
        if (reference.trimmed().isEmpty()) {
            // A row with neither reference nor amount is just an empty row.
            if (ValueAt(slips, r, SlipCol::Amount).MoneyOrZero() == db::Currency()) continue;
            return slipRefusal(line + QString::number(r)
                               + " has an amount but no charge slip. Please enter the charge slip it pays, or "
                                 "remove the line.");
        }
        if (!loaded) continue;
        // Looking only at earlier rows keeps a line from matching itself and names the later of
        // the two. The earlier line counts whether or not it was loaded.
        for (int other = 1; other < r; ++other)
            if (slips.TextMatrix(other, SlipCol::Reference) == reference)
                return slipRefusal(line + QString::number(r) + " pays slip " + reference + " again (line "
                                   + QString::number(other) + "). Please remove one of the two lines.");
        // The count is kept beside the sum because a sum of zero alone does not tell whether the
        // slip has items.
        int count = 0;
        db::Currency sum;
        for (int i = 1; i < items.Rows(); ++i) {
            if (items.TextMatrix(i, ItemCol::SlipRef) != reference) continue;
            ++count;
            sum += ReadMoney(ValueAt(items, i, ItemCol::GrossAmount)).value_or(db::Currency());
        }
        const bool package = !slips.TextMatrix(r, SlipCol::PackageCode).trimmed().isEmpty();
        const std::optional<db::Currency> amount = ReadMoney(ValueAt(slips, r, SlipCol::Amount));
        // A loaded line with no items left and an amount of exactly zero is let through. An
        // unreadable amount equals neither zero nor the sum, so it does not count as removed.
        const bool removedWhole = count == 0 && amount == db::Currency();
        // Items of 300 and 200 need a line amount of 500. A package may differ from that sum, but
        // it still needs at least one item.
        if (!removedWhole && (count == 0 || (!package && amount != sum)))
            return slipRefusal(line + QString::number(r) + " does not hold the items of slip " + reference
                               + ". Please remove the line and enter the slip again.");
    }
    for (int i = 1; i < items.Rows(); ++i) {
        const QString reference = items.TextMatrix(i, ItemCol::SlipRef);
        // An item without a slip reference belongs to no line and is passed over.
        if (reference.isEmpty()) continue;
        bool paid = false;
        // In cash-item mode a matching reference is enough, since the purchase's line need not
        // carry the "*".
        for (int r = 1; r < slips.Rows() && !paid; ++r)
            paid = slips.TextMatrix(r, SlipCol::Reference) == reference
                   && (entry.cashItemMode || slips.TextMatrix(r, SlipCol::Mark) == "*");
        if (!paid)
            return slipRefusal("Item " + QString::number(i) + " of the Detail tab belongs to slip " + reference
                               + ", which no line pays. Please remove the item, or enter slip " + reference
                               + " on a line.");
    }
    return std::nullopt;
}

std::optional<AppliedReceiptRefusal> CheckAppliedReceipts(const ReceiptEntry& entry)
{
    if (!entry.appliedReceipts) return std::nullopt;
    // Stands in for an absent slip grid, so the lookup below still has a grid to read.
    const TextGrid noLines;
    const TextGrid& applied = *entry.appliedReceipts;
    const int row = ReceiptOfAnotherPatient(applied, entry.idNum, entry.slips ? *entry.slips : noLines);
    // Row 0 is a real receipt in this list, so only a negative row means that none was refused.
    if (row < 0) return std::nullopt;
    const QString number = applied.TextMatrix(row, TRCol::RefNum);
    // The number is returned beside the message to identify the receipt; this function does not
    // take it off the list itself.
    return AppliedReceiptRefusal{
        number, OtherPatientsReceiptMessage(number, applied.TextMatrix(row, TRCol::Payor),
                                            applied.TextMatrix(row, TRCol::IDNum))
                    + ReceiptTakenOff(number)};
}

QString ReceiptTakenOff(const QString& number)
{
    return "\n\nNothing was saved; " + number + " is taken off the TR # list.";
}

Tender CheckTenderToSave(const ReceiptEntry& entry, TenderRules rules)
{
    // The rules are a copy, so forcing this one leaves the caller's own rules unchanged.
    rules.coversCashAmount = true;
    Tender tender = CheckCashTendered(entry.cashTendered, entry.cashAmount, rules, true);
    // A refusal from the tender check goes out first, and without receipts there is nothing more
    // to compare.
    if (tender.message || !entry.appliedReceipts || entry.appliedReceipts->Rows() == 0) return tender;
    db::Currency receipts;
    for (int r = 0; r < entry.appliedReceipts->Rows(); ++r)
        receipts += ValueAt(*entry.appliedReceipts, r, TRCol::Amount).MoneyOrZero();
    // Receipts of 300 and 200 need a tender of at least 500, even when the cash amount is only
    // 400.
    if (entry.cashTendered.Counted() < receipts) {
        // Starting from an empty tender keeps the figures of the check that passed out of a
        // refused result.
        tender = Tender{};
        tender.message = EntryMessage{"Cash Tendered must not be lesser than the temporary receipts applied ("
                                          + text::FormatNumber(receipts) + "): each is closed whole.",
                                      ui::Icon::Exclamation};
    }
    return tender;
}

db::Currency StoredLinesTotal(const ReceiptEntry& entry)
{
    db::Currency total;
    if (!entry.slips) return total;
    const TextGrid& slips = *entry.slips;
    // The amount decides whether a line counts, but its net is what is added: 1,000 with a net of
    // 900 adds 900.
    for (int r = 1; r < slips.Rows(); ++r)
        if (ValueAt(slips, r, SlipCol::Amount).Number() != 0) total += ValueAt(slips, r, SlipCol::Net).MoneyOrZero();
    return total;
}

std::optional<SaveRefusal> CheckPaymentBoxes(const ReceiptEntry& entry)
{
    // The boxes are tested in the order cash, check, card, and the refusal names the first that
    // fails.
    if (const auto refused = CheckCashAmount(entry.cashAmount)) return SaveRefusal{*refused, PaymentBox::CashAmount};
    if (const auto refused = CheckModeAmount(entry.checkAmount)) return SaveRefusal{*refused, PaymentBox::CheckAmount};
    if (const auto refused = CheckModeAmount(entry.cardAmount)) return SaveRefusal{*refused, PaymentBox::CardAmount};
    return std::nullopt;
}

bool ChargesAgree(const ReceiptEntry& entry)
{
    // An absent grid counts as disagreement here, unlike in the line checks.
    if (!entry.slips || !entry.items) return false;
    const std::optional<db::Currency> lines = LinesTotal(*entry.slips, *entry.items, entry.cashItemMode, entry.paymentCode);
    // An overall discount comes off the lines' total as a line of its own.
    const std::optional<db::Currency> discount = entry.discount.Blank() ? db::Currency() : entry.discount.Money();
    const std::optional<db::Currency> charges = entry.totalAmount.Money();
    // With lines of 1,000 and a discount of 100, charges of 900 agree only if the stored nets also
    // come to 1,000. An unreadable figure gives false.
    return lines && discount && charges && *charges == *lines - *discount
           && *charges == StoredLinesTotal(entry) - *discount;
}

bool PaymentAgrees(const ReceiptEntry& entry)
{
    db::Currency paid;
    for (const TypedAmount* mode : {&entry.cashAmount, &entry.checkAmount, &entry.cardAmount}) {
        // A blank box adds nothing, but a filled one that is not money makes the whole comparison
        // fail.
        if (mode->Blank()) continue;
        const std::optional<db::Currency> amount = mode->Money();
        if (!amount) return false;
        paid += *amount;
    }
    const std::optional<db::Currency> payment = entry.totalPayment.Money();
    // Cash of 300 and a card amount of 200 agree with a total of 500; three blank boxes agree only
    // with zero.
    return payment && *payment == paid;
}

} // namespace payment
