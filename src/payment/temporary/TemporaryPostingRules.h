#pragma once
// The rules a temporary receipt's lines post by, where they differ from the
// cash receipt's, and the temporary receipt screen's posters.

#include "payment/save/PostingRules.h"
#include "payment/save/ReceiptSave.h"

namespace payment::temporary {

// The manual receipt's rules for the lines it takes: no "OT" code, no
// cash-item mode, no pharmacy rule and no sales on the walk-in line; every
// record spells the payor as the receipt's header does; an assessment's
// payment lines name no hospital number and only the in-patient department
// sends an item to its revenue's master first; the stock card books an
// item's amount before its discount; a deposit carries no deposit type.
// Its own: no record carries a withholding value, a walk-in's discount
// record is marked "Y", a bill is paid at its full amount in one record, a
// partial payment prints as "DEPOSIT", and no item prints on a line of its
// own, every one with quantity 1.  Like the cash receipt it records a typed
// line's net, posts one client's discount item by item, keeps the
// withholding codes and prints a package with quantity 1.
const PostingRules& TemporaryPostingRules();

} // namespace payment::temporary

namespace payment {

// The posters of the temporary receipt screen (tests may register
// stand-ins while they run).
LinePosters& TemporaryLinePosters();

} // namespace payment
