#pragma once
// The refusals the server's procedures raise (raise_error in server/
// procedures/), listed once: the number, what it refuses and how the program
// takes it.  A procedure that refuses something new takes a number from this
// list, or adds one here; a test reads every procedure body and holds the
// bodies and the list to each other.  The program names the numbers it tells
// apart by the constants below, never by their digits.

namespace services {

// How a posting takes a refusal.
enum class RefusalKind {
    // A statement that failed: the cashier may try again.
    Failed,
    // Final: what is stored refuses it (a receipt, line, item or fee that
    // holds less than asked, a document that posting cannot take), so
    // trying again cannot change the answer; its text tells the cashier
    // why, and nothing of the posting is stored.
    Final,
    // A charge slip or an assessment item that a receipt's save marks paid
    // is no longer unpaid on file: the screen loads the slip again.
    SlipTaken,
};

struct ServerRefusal
{
    long number;
    RefusalKind kind;
    const char* refuses;   // what it refuses, and which procedures raise it
};

namespace refusal {
constexpr long SlipNotUnpaid = 50003;
constexpr long AssessmentItemNotUnpaid = 50004;
constexpr long NothingLeft = 50061;
constexpr long HeldOtherwise = 50063;
constexpr long ReceiptOfAnotherPatient = 50072;
constexpr long ReceiptNotStanding = 50073;
constexpr long ReceiptGivenBackSinceListed = 50074;
constexpr long TenderShortOfReceipts = 50075;
constexpr long LedgerRule = 50090;
} // namespace refusal

inline constexpr ServerRefusal ServerRefusals[] = {
    {50000, RefusalKind::Failed, "a general failure: a card, doctor or uploaded batch not as expected"},
    {50001, RefusalKind::Failed, "a number already used (receipt, refund voucher); a cash position without its date"},
    {50002, RefusalKind::Failed, "a temporary receipt not on file to apply"},
    {refusal::SlipNotUnpaid, RefusalKind::SlipTaken,
     "a charge slip not unpaid on file (spCash_MarkChargeSlip); no refund voucher in a range to recall, release "
     "or re-date (taken by the doctors' window only)"},
    {refusal::AssessmentItemNotUnpaid, RefusalKind::SlipTaken,
     "an assessment item not unpaid on file (spCash_MarkAssessment); a released refund voucher recalled (taken by "
     "the doctors' window only)"},
    {50005, RefusalKind::Failed, "a receipt not on file to reverse a line of; an assessment without a revenue code"},
    {50006, RefusalKind::Failed, "a temporary receipt not on file to post"},
    {50007, RefusalKind::Final, "a temporary receipt cancelled, posted"},
    {50008, RefusalKind::Failed, "a temporary receipt already posted as another official receipt"},
    {50009, RefusalKind::Failed, "an official receipt number already used, posting a temporary receipt"},
    {50010, RefusalKind::Failed, "a receipt not on file to cancel or adjust"},
    {50011, RefusalKind::Final, "a receipt already cancelled, cancelled or adjusted again"},
    {50012, RefusalKind::Failed, "a card transaction not on file to cancel"},
    {50013, RefusalKind::Final, "a card transaction already cancelled"},
    {50014, RefusalKind::Failed, "a card transaction's lines already reversed"},
    {50015, RefusalKind::Failed, "a card transaction's stock already returned"},
    {50020, RefusalKind::Failed, "a receipt not on file to update or adjust a line of"},
    {50021, RefusalKind::Final, "a line adjusted on a cancelled receipt"},
    {50022, RefusalKind::Failed, "a line not on file to adjust"},
    {50023, RefusalKind::Final, "a line adjusted already"},
    {50024, RefusalKind::Final, "a line holding less than its adjustment"},
    {50030, RefusalKind::Failed, "a receipt not on file to refund an item of"},
    {50031, RefusalKind::Final, "an item holding less than its refund"},
    {50032, RefusalKind::Failed, "a charge slip not on the receipt it is refunded from"},
    {50033, RefusalKind::Failed, "a receipt not on file to lower"},
    {50034, RefusalKind::Final, "a receipt cancelled, refunded"},
    {50035, RefusalKind::Final, "a receipt holding less than its refund"},
    {50036, RefusalKind::Failed, "a temporary receipt applied to an official receipt, refunded"},
    {50037, RefusalKind::Final, "a charge slip holding less than its refund"},
    {50040, RefusalKind::Failed, "a memo's item that is no line of its receipt"},
    {50041, RefusalKind::Final, "a memo of a receipt line that names no item"},
    {50042, RefusalKind::Final, "a memo of a card transaction, or of a number no receipt holds"},
    {50060, RefusalKind::Final, "a memo beyond what its line holds"},
    {50062, RefusalKind::Final,
     "a memo of more goods than its line's sale rows still have out, or of a line whose sale rows have other than "
     "its window showed out"},
    {refusal::NothingLeft, RefusalKind::Final,
     "a whole receipt or card transaction with nothing left to give back or post (cancellation, card "
     "cancellation, TR posting)"},
    {refusal::HeldOtherwise, RefusalKind::Final,
     "a whole receipt or card transaction that holds other than its window showed when it was looked up "
     "(cancellation, card cancellation: another window or terminal gave part of it back since)"},
    {50070, RefusalKind::Final,
     "a doctor's fee a refund voucher pays (its text names the fee and the voucher: to recall, or released and "
     "paid out), whatever gives it back: a refund, an adjustment, a memo, a cancellation, its temporary receipt "
     "applied"},
    {50071, RefusalKind::Final,
     "a doctor's fee no longer pending when its voucher is saved (another terminal vouchered it or gave it back "
     "since the refund window listed it)"},
    {refusal::ReceiptOfAnotherPatient, RefusalKind::Final,
     "a temporary receipt applied to an official receipt holding no line of its patient, or paying lines of "
     "others (spCash_CancelPR; its text names the receipt, its patient and the lines it cannot pay)"},
    {refusal::ReceiptNotStanding, RefusalKind::Final,
     "a temporary receipt applied to another receipt, cancelled or adjusted whole since a payment listed it "
     "(spCash_CancelPR; its text says which)"},
    {refusal::ReceiptGivenBackSinceListed, RefusalKind::Final,
     "a temporary receipt given back in part or whole (a refund, a line adjustment) since a payment listed it "
     "(spCash_CancelPR)"},
    {refusal::TenderShortOfReceipts, RefusalKind::Final,
     "an official receipt whose cash tendered is less than a temporary receipt applied to it, which is closed "
     "whole (spCash_CancelPR)"},
    {50080, RefusalKind::Failed, "a day's cash receipts already entered in the books"},
    {refusal::LedgerRule, RefusalKind::Final,
     "a posting that would leave a document against a rule of the books (spCash_LedgerCheck, asked of the "
     "documents a posting touched before its commit; its text names the rule, the document and what breaks it)"},
};

// The kind of a refusal number; Failed for a number not in the list.
RefusalKind KindOfRefusal(long number);

// Whether a refusal of a temporary receipt applied to a payment takes it off
// the payment's list: saving again with it could only be refused again.
constexpr bool TakesAppliedReceiptOff(long number)
{
    return number == refusal::ReceiptOfAnotherPatient || number == refusal::ReceiptNotStanding
           || number == refusal::ReceiptGivenBackSinceListed;
}

} // namespace services
