#pragma once
// The posting that cancels or adjusts a stored receipt or card transaction,
// shared by the windows that offer both.

#include "DetailLine.h"

#include <functional>
#include <vector>

class QDialog;
class QPushButton;

namespace reversal {

class WholeReversal;

// Cancels or adjusts the document of `reversal` from `window`: where the
// lines the window lists (`listed`) keep their goods is looked up before the
// transaction opens, then the reversal posts in one transaction, and after a
// commit error the document's row tells whether it was stored.  When posted,
// the cashier is told "OR has been CANCELLED." (or ADJUSTED) and the window
// closes; a failure has been told by the posting and the window stays, after
// a final refusal, or a reversal found stored already without this posting,
// showing only what is still held (`refused`).
void PostCancelOrAdjust(QDialog* window, QPushButton* pressed, WholeReversal& reversal,
                        const std::vector<DetailLine>& listed, const std::function<void()>& refused);

} // namespace reversal
