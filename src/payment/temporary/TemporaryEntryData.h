#pragma once
// What the temporary receipt screen keeps as data: its payment codes with
// their shortcut letters and field states, its slip-grid columns and its
// number series.

#include "payment/FieldStates.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentGrids.h"
#include "payment/entry/PaymentModes.h"
#include "payment/WorkingSeries.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace payment::temporary {

// "CASH TRANS", "DEPOSIT/PARTIAL PAYMENT", "INPATIENT-BILL", "OPD-BILL",
// "LUMP SUM (COMPANY)"; the first letter is the code the screen acts on.
QStringList PaymentCodeEntries();
inline QString PaymentCodeOfEntry(const QString& entry) { return entry.left(1); }

// C, D, I and O choose the first four entries; L reaches the lump sum by
// the list's own first-letter search.
extern const char* const PaymentCodeLetters;

// The status-bar hint of the payment-code list.
extern const char* const PaymentCodeHint;

// The states choosing a code (C, D, I, O or L) puts the fields in: those of
// every code first, then the code's own.
std::vector<FieldState> FieldStatesFor(const QString& code);

// A credit line typed under CASH TRANS is negated, a result that is not
// negative written with its leading blank.
inline constexpr PaymentCodeRules TemporaryCodes{.blankBeforeUnsigned = true};

// The tender as the Save takes it: one below the cash amount, or none, is
// saved (the receipt's change is then the tender less the charges).
inline constexpr TenderRules TemporarySaveTender{.coversCashAmount = false, .blankRefused = false};

// The slip grid: the 25 columns every payment screen has.
inline constexpr int SlipColumnCount = 25;
const std::vector<GridColumn>& SlipColumns();

// The PR series over the working values: "PR", the PR counter written with
// at least seven digits, the suffix of the OR series; or over a counter of
// the caller's.
inline constexpr WorkingSeries TemporarySeries{"PR", "0000000", &session::WorkingValues::PRNumber,
                                               &session::WorkingValues::ORSuffix};

} // namespace payment::temporary
