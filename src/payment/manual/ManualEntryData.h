#pragma once
// What the manual OR screen keeps as data: its payment codes with their
// shortcut letters and field states, its slip-grid columns and its receipt
// number series.

#include "payment/FieldStates.h"
#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentGrids.h"
#include "payment/entry/PaymentModes.h"
#include "payment/WorkingSeries.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace payment::manual {

// "CA - CASH TRANS/OPD", "CI - CASH TRANS/INPATIENT", "LUMP SUM (COMPANY)";
// outside the UVAK edition six more follow, the lump sum again the last.
QStringList PaymentCodeEntries(bool uvakEdition);

// The status-bar hint of the payment-code list.
extern const char* const PaymentCodeHint;

// The shortcut letters of the list: C, D, P, I, O, V choose the first to
// the sixth entry (a letter beyond the list's end chooses nothing).
extern const char* const PaymentCodeLetters;

// The states choosing a code puts the fields in: those of every code first,
// then the code's own (none for a code the screen does not know).
std::vector<FieldState> FieldStatesFor(const QString& code);

// Only "CA" negates a credit line and loads a revenue's items flag, and "OT"
// is no whole-payment code here.
inline constexpr PaymentCodeRules ManualCodes{.otIsWholePayment = false, .ciNegatesCredit = false};

// The slip grid: 26 columns, the ones every payment screen has and one
// that holds nothing.
inline constexpr int SlipColumnCount = 26;
const std::vector<GridColumn>& SlipColumns();

// A short tender is taken: the payor settles the rest later.
inline constexpr TenderRules ManualTender{false};

// The manual OR series: "OR", the counter written with at least five digits,
// the manual suffix; over the working values' manual counter unless another
// counter (a save's pending one) is given.
inline constexpr WorkingSeries ManualSeries{"OR", "00000", &session::WorkingValues::ManualORNumber,
                                            &session::WorkingValues::ManualSuffix};

} // namespace payment::manual
