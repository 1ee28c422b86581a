/*
 * Turns the rows of a payment code's table into widget changes. CodeStates puts the common rows
 * before the code's own, and ApplyFieldStates carries them out in that order, so a code's row
 * overrides a common one for the same field. Rows find their widgets by object name at the time
 * they are applied.
 */
#include "FieldStates.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace payment {

namespace {

void apply(QWidget* form, const FieldState& state)
{
    QWidget* field = form->findChild<QWidget*>(state.field);
    // A name the form does not have is passed by, so one table may name fields a screen lacks.
    if (!field) return;
    if (state.enabled) field->setEnabled(*state.enabled);
    // A row can lock a box but not unlock it: false leaves the read-only state as it is.
    if (state.locked)
        if (auto* box = qobject_cast<QLineEdit*>(field)) box->setReadOnly(true);
    if (!state.text) return;
    if (auto* label = qobject_cast<QLabel*>(field)) label->setText(*state.text);
    else if (auto* box = qobject_cast<QLineEdit*>(field)) box->setText(*state.text);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(field)) multi->setPlainText(*state.text);
    else if (auto* rich = qobject_cast<QTextEdit*>(field)) rich->setPlainText(*state.text);
    else if (auto* tabs = qobject_cast<QTabWidget*>(field)) {
        // The tab is matched by its exact caption; without a match the current tab stays.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == *state.text) tabs->setCurrentIndex(i);
    }
}

} // namespace

std::vector<FieldState> EveryCodeStates(const QString& idLabel)
{
    return {
        Enable("txtPatientName", true),
        Enable("txtChargeSlip", true),
        Enable("txtAccountCode", true),
        Enable("txtTransCode", true),
        Enable("fraDiscounts", true),
        DisableAndLock("txtTotalAmount"),
        SetText(idLabel, "Admission No."),
        SetText("lblChargeSlip", "Charge Slip"),
        Enable("txtWTax", false),
    };
}

std::vector<FieldState> CodeStates(const QString& idLabel, const std::vector<FieldState>& own)
{
    std::vector<FieldState> states = EveryCodeStates(idLabel);
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

void ApplyFieldStates(QWidget* form, const std::vector<FieldState>& states, const QString& clientName)
{
    for (const FieldState& state : states)
        if (state.onlyForClient.isEmpty() || state.onlyForClient == clientName) apply(form, state);
}

} // namespace payment
