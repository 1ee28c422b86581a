#pragma once
// The payment codes that the cash-transaction screen offers and the state
// each one puts the screen's fields in, kept as data so that the screens
// that take a payment the same way apply the same table.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace payment::cash {

// "CA - OUTPATIENT", "CI - INPATIENT", "LUMP SUM (COMPANY)", in that order.
const QStringList& PaymentCodeEntries();

// The code the screen acts on: the first two characters of the entry.
QString PaymentCodeOf(const QString& entry);

// "OUTPATIENT - Type of payment?" and so on: the question asked after a code
// is chosen ("LUMPSUM" for any code but CA and CI).
QString PaymentTypeQuestion(const QString& code);

// What choosing a code does to one field (a widget of the form by object
// name; a label's or box's text; the tab control's tab by caption).  Only
// what is given is changed; a field not named keeps its state.
struct FieldState
{
    QString field;
    std::optional<bool> enabled;
    std::optional<QString> text;   // QLabel caption, box text, or tab caption to show
    bool locked = false;           // the box takes no typing
    QString onlyForClient;         // applies only for this client code
};

// The states for every code first, then those of the code.
std::vector<FieldState> FieldStatesFor(const QString& code);

// Puts the form's fields in the states of the code.
void ApplyFieldStates(QWidget* form, const QString& code, const QString& clientName);

} // namespace payment::cash
