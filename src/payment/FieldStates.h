#pragma once
// What choosing a payment code does to a payment screen's fields, kept as
// data: each screen has its own table per code and applies it here.

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace payment {

// What a code does to one field (a widget of the form by object name; a
// label's or box's text; the tab control's tab by caption).  Only what is
// given is changed; a field not named keeps its state.
struct FieldState
{
    QString field;
    std::optional<bool> enabled;
    std::optional<QString> text;   // QLabel caption, box text, or tab caption to show
    bool locked = false;           // the box takes no typing
    QString onlyForClient;         // applies only for this client code
};

// The code a screen acts on: the first two characters of the list entry.
inline QString PaymentCodeOf(const QString& entry) { return entry.left(2); }

// Whether what was entered under one code may stay under the other: the
// outpatient and inpatient cash codes take the same payors and lines; every
// other code (a company's lump sum, a deposit, a bill) has its own.
inline bool SamePaymentKind(const QString& code, const QString& other)
{
    const auto cash = [](const QString& c) { return c == "CA" || c == "CI"; };
    return code == other || (cash(code) && cash(other));
}

// The rows the tables are written with.
inline FieldState Enable(const QString& field, bool on) { return {field, on, std::nullopt, false, {}}; }
inline FieldState SetText(const QString& field, const QString& text) { return {field, std::nullopt, text, false, {}}; }
inline FieldState TextAnd(const QString& field, const QString& text, bool on) { return {field, on, text, false, {}}; }
// Disabled and closed to typing.
inline FieldState DisableAndLock(const QString& field) { return {field, false, std::nullopt, true, {}}; }

// What every payment code does first on a payment screen: the payor and line
// boxes open, the total of charges closed, the labels back to their
// captions (`idLabel`: the screen's label of the admission box).
std::vector<FieldState> EveryCodeStates(const QString& idLabel);

// The states of a code on a screen: those of every code, then the code's own.
std::vector<FieldState> CodeStates(const QString& idLabel, const std::vector<FieldState>& own);

// Puts the form's fields in the given states, in order (a field named twice
// ends in the later state); rows for another client are passed by.
void ApplyFieldStates(QWidget* form, const std::vector<FieldState>& states, const QString& clientName);

} // namespace payment
