#pragma once
// The rules a manual official receipt's lines post by, where they differ
// from the cash receipt's, and the manual OR screen's posters.

#include "payment/save/PostingRules.h"
#include "payment/save/ReceiptSave.h"

namespace payment::manual {

// No "OT" code, no cash-item mode and no pharmacy rule: a loaded line not
// from a charge slip is a cash assessment only for a walk-in payor, and the
// walk-in line sells nothing on a pharmacy card.  Every record spells the
// payor as the receipt's header does.  A typed line records no net and its
// discount no item; an assessment's discount is always one line (no
// per-item discount of a client), its payment lines name no hospital
// number, and only the in-patient department sends an item to its revenue's
// master first; the stock card books an item's amount before its discount.
// A deposit carries no deposit type, a bill's discount record names the
// payor's room, a company's withholding codes are the other way round, and a
// package prints with its last item's quantity.
const PostingRules& ManualPostingRules();

} // namespace payment::manual

namespace payment {

// The posters of the manual OR screen (tests may register stand-ins while
// they run).
LinePosters& ManualLinePosters();

} // namespace payment
