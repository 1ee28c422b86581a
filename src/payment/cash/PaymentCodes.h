#pragma once
// The payment codes that the cash-transaction screen offers and the state
// each one puts the screen's fields in, kept as data so that the screens
// that take a payment the same way apply the same table.

#include "payment/FieldStates.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace payment::cash {

// "CA - OUTPATIENT", "CI - INPATIENT", "LUMP SUM (COMPANY)", in that order.
const QStringList& PaymentCodeEntries();

// "OUTPATIENT - Type of payment?" and so on: the question asked after a code
// is chosen ("LUMPSUM" for any code but CA and CI).
QString PaymentTypeQuestion(const QString& code);

// The states for every code first, then those of the code.
std::vector<FieldState> FieldStatesFor(const QString& code);

// Puts the form's fields in the states of the code.
void ApplyFieldStates(QWidget* form, const QString& code, const QString& clientName);

} // namespace payment::cash
